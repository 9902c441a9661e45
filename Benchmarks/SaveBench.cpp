// What a full save costs: the frame's share, which only hands the changes to the writer, and the whole way to the disk
// against the smallest save's.
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "Benchmarks/Stopwatch.h"
#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/ConfigManager.h"
#include "Classes/Implementary/Data/Static/RecordTbl.h"
#include "Classes/Implementary/GameRecord/GameRecordManager.h"
#include "Engine/Files/Files.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Tests/Driver/ScratchFolder.h"

using engine::KeyValueStore;

namespace {

constexpr int kRounds = 200;
// About the average of a long-time player's text records.
constexpr size_t kTextLength = 400;

// Every value is new, since the store skips one that has not changed.
void Change(const Record& record) {
  static int serial = 0;
  GameRecordManager& records = Common::SharedRecord();
  if (record.type() == ERecordType::kBool) records.SetRecord(record.id(), !records.GetRecord(record.id(), false));
  if (record.type() == ERecordType::kInt) records.SetRecord(record.id(), ++serial);
  if (record.type() == ERecordType::kFloat) records.SetRecord(record.id(), static_cast<float>(++serial) / 4);
  if (record.type() == ERecordType::kString)
    records.SetRecord(record.id(), fmt::format("{:0{}}", ++serial, kTextLength));
}

void Flush() {
  Common::SharedRecord().WriteAllRecordCache(false, true);
  if (!KeyValueStore::Shared().Commit()) std::exit(EXIT_FAILURE);
}

// The writer is waited for after each save, so that the next one meets an idle disk and the time includes the disk's.
void WaitForTheDisk() {
  if (!KeyValueStore::Shared().WaitUntilWritten()) std::exit(EXIT_FAILURE);
}

double Median(std::vector<double> times) {
  std::ranges::sort(times);
  return times[times.size() / 2];
}

}  // namespace

int main() {
  const ScratchFolder folder;
  engine::Files::Shared().set_resource_root(BRAZELO_BUILD_DIR "/resources");
  if (!ConfigManager::SharedConfigManager().LoadConfig() || !KeyValueStore::Shared().Open(folder.path() / "save.db"))
    return EXIT_FAILURE;

  const RecordTbl& catalogue = RecordTbl::SharedRecordTbl();
  // What a frame pays for the full save: its changes and the hand-over.
  std::vector<double> frame_times;
  const auto flush_all = [&] {
    const auto start = std::chrono::steady_clock::now();
    for (const auto& [id, record] : catalogue.records()) Change(*record);
    Flush();
    frame_times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    WaitForTheDisk();
  };
  const auto flush_one = [&] {
    Change(*catalogue.record(ERecordId::kPlayer));
    Flush();
    WaitForTheDisk();
  };
  const auto [all, one] = TimeInTurns(kRounds, flush_all, flush_one);
  KeyValueStore::Shared().Close();
  fmt::print("save.frame {:.3f} ms\n", Median(frame_times));
  fmt::print("save.flush {:.2f} ms\n", all);
  fmt::print("save.flush.ratio {:.2f} times\n", all / one);
}
