// What a full save costs over the smallest one: every record against a single one, from the cache to the disk.
#include <fmt/core.h>

#include <cstdlib>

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

}  // namespace

int main() {
  const ScratchFolder folder;
  engine::Files::Shared().set_resource_root(BRAZELO_BUILD_DIR "/resources");
  if (!ConfigManager::SharedConfigManager().LoadConfig() || !KeyValueStore::Shared().Open(folder.path() / "save.db"))
    return EXIT_FAILURE;

  const RecordTbl& catalogue = RecordTbl::SharedRecordTbl();
  const auto flush_all = [&] {
    for (const auto& [id, record] : catalogue.records()) Change(*record);
    Flush();
  };
  const auto flush_one = [&] {
    Change(*catalogue.record(ERecordId::kPlayer));
    Flush();
  };
  const auto [all, one] = TimeInTurns(kRounds, flush_all, flush_one);
  KeyValueStore::Shared().Close();
  fmt::print("save.flush {:.2f} ms\n", all);
  fmt::print("save.flush.ratio {:.2f} times\n", all / one);
}
