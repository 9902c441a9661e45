/*
 * Reports effects that were started again, with the functions that asked for them. Recording in
 * EffectStarts is on while an EffectWatch lives; Check takes what was gathered and turns each call
 * stack into a short chain of names. A name costs a run of addr2line, so names_ keeps each one by
 * its address.
 */
#include "Tests/Driver/EffectWatch.h"

#include <dlfcn.h>
#include <fmt/core.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "Engine/Base/Log.h"

using engine::EffectStarts;

namespace {

// Enough of the path to tell two callers apart without a screenful.
constexpr int kCallerFrames = 4;

// Matches any part of the name, so methods of these classes are passed over as well.
bool IsInAudioLayer(const std::string& name) {
  for (const char* layer : {"EffectStarts", "AudioEngine", "AudioManager", "backtrace"}) {
    if (name.find(layer) != std::string::npos) return true;
  }
  return false;
}

// Through addr2line, since the build keeps no symbols in its dynamic table; a return address is one past its call.
std::string Symbolize(void* address) {
  Dl_info info{};
  if (!dladdr(address, &info) || !info.dli_fname) return fmt::format("{}", address);
  // The file knows only offsets from its own start, so the address it was loaded at is taken off.
  const auto offset = reinterpret_cast<uintptr_t>(address) - reinterpret_cast<uintptr_t>(info.dli_fbase) - 1;
  const std::string command = fmt::format("addr2line -f -C -e '{}' {:#x} 2>/dev/null", info.dli_fname, offset);
  const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::array<char, 512> line{};
  // With -f the function's name is the first line; the source position after it is not read.
  if (!pipe || !std::fgets(line.data(), line.size(), pipe.get())) return fmt::format("{}", address);
  std::string name = line.data();
  if (!name.empty() && name.back() == '\n') name.pop_back();
  return name == "??" ? fmt::format("{}+{:#x}", info.dli_fname, offset) : name;
}

}  // namespace

EffectWatch::EffectWatch() { EffectStarts::Watch(true); }

EffectWatch::~EffectWatch() { EffectStarts::Watch(false); }

const std::string& EffectWatch::NameOf(void* address) {
  const auto known = names_.find(address);
  // References into a map stay valid as it grows, so the returned name may be held while others
  // are added.
  return known != names_.end() ? known->second : names_[address] = Symbolize(address);
}

std::string EffectWatch::CallerOf(const EffectStarts::Start& start) {
  std::string caller;
  int shown = 0;
  for (void* address : start.calls) {
    // An empty address ends the stack. Audio frames that are skipped do not count towards the
    // four.
    if (!address || shown == kCallerFrames) break;
    const std::string& name = NameOf(address);
    if (IsInAudioLayer(name)) continue;
    caller += (shown++ ? " < " : "") + name;
  }
  return caller;
}

void EffectWatch::Check() {
  for (const EffectStarts::Again& again : EffectStarts::TakeAgain()) {
    const std::string callers = fmt::format("{} in frame {}\n  first: {}\n  again: {}", again.again.path,
                                            again.again.frame, CallerOf(again.first), CallerOf(again.again));
    if (again.one_event) {
      ++doubles_;
      engine::LogError("An effect started twice for one event: {}", callers);
    } else {
      ++coincidences_;
      // Printed and not logged, so LogWatch does not take it for a complaint.
      fmt::print("An effect started again by another event at the same moment: {}\n", callers);
    }
  }
}
