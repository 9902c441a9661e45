#include "Engine/Audio/EffectStarts.h"

#include <execinfo.h>

#include <utility>

#include "Engine/Base/Dispatch.h"

namespace engine {
namespace {

bool is_watching = false;
const void* current_subject = nullptr;
// This frame's starts only: a start is compared with those of its own frame alone, so the watch stays small and
// cheap however long the run.
std::vector<EffectStarts::Start> this_frame;
std::vector<EffectStarts::Again> found;

}  // namespace

EffectStarts::Subject::Subject(const void* subject) : outer_(std::exchange(current_subject, subject)) {}

EffectStarts::Subject::~Subject() { current_subject = outer_; }

void EffectStarts::Watch(bool on) {
  is_watching = on;
  this_frame.clear();
  found.clear();
}

bool EffectStarts::watching() { return is_watching; }

bool EffectStarts::IsOneEvent(const Start& first, const Start& again) {
  // A subject parts the rounds of a loop from one another. A start outside every subject is the hand-off's own, and
  // nothing parts it from what the same hand-off starts for a subject: a handler that sounds an effect and then calls
  // into a subject's scope that sounds it too is one event twice.
  const bool either_for_none = !first.subject || !again.subject;
  return first.cause == again.cause && (first.subject == again.subject || either_for_none);
}

void EffectStarts::Note(const std::string& path) {
  if (!is_watching) return;
  if (!this_frame.empty() && this_frame.front().frame != Dispatch::frame()) this_frame.clear();
  Start start{path, Dispatch::frame(), Dispatch::count(), current_subject};
  backtrace(start.calls.data(), kDepth);
  for (const Start& earlier : this_frame) {
    if (earlier.path == path) found.push_back({earlier, start, IsOneEvent(earlier, start)});
  }
  this_frame.push_back(std::move(start));
}

std::vector<EffectStarts::Again> EffectStarts::TakeAgain() { return std::exchange(found, {}); }

}  // namespace engine
