#include <algorithm>

#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Static/RecordTbl.h"
#include "Classes/Implementary/GameRecord/GameCentreStore.h"
#include "Classes/Implementary/GameRecord/GameRecordManager.h"

using namespace engine;

namespace {

RecordCache ReadCopy(const GameCentreStore& store, const Record& record) {
  return FromRemoteValue(record.type(), store.Get(record.name(), record.type()));
}

}  // namespace

void GameRecordManager::set_game_centre(std::unique_ptr<GameCentreStore> store) { game_centre_ = std::move(store); }

void GameRecordManager::FetchGameCentreRecords(ResultListener listener) {
  SetFetchGameCentreRecordsListener(std::move(listener));
  game_centre_->Fetch(RecordTbl::SharedRecordTbl().records_size(),
                      lifetime_.Guard([this](bool fetched) { Call(fetch_listener_, fetched); }));
}

void GameRecordManager::CheckGameCentreRecords() {
  if (User().is_platform_record_complete()) return;
  UpdateGameCentreRecords();
  User().CompletePlatformRecords();
  game_centre_->FetchComplete();
}

void GameRecordManager::UpdateGameCentreRecords() {
  if (!game_centre_->HasRecords()) return;
  for (const Record* record : UploadableRecords()) Restore(*record, ReadCopy(*game_centre_, *record));
}

void GameRecordManager::UploadGameCentreAllRecords() {
  for (const Record* record : UploadableRecords()) CopyToGameCentre(*record, GetForUpload(*record));
}

void GameRecordManager::CopyToGameCentre(const Record& record, const RecordCache& value) {
  if (game_centre_->IsLoggedIn()) game_centre_->Set(record.name(), ToRemoteValue(record.type(), value));
}

bool GameRecordManager::CheckGameCentreRecordsDiscover() const {
  // A store without records reads 0 and the empty text for every row, and a local record that is still empty takes
  // any copy as ahead, the empty text too: a game centre that holds no copy at all would offer the keep-which-copy
  // box at the start of a fresh game. Such a store holds nothing to be ahead with.
  if (!game_centre_->HasRecords()) return false;
  return std::ranges::any_of(UploadableRecords(), [this](const Record* record) {
    return IsAhead(record->id(), ReadCopy(*game_centre_, *record));
  });
}

bool GameRecordManager::CheckGameCentreRecordsDiscoverResult(Callback on_choose, Callback on_done) {
  return HandleGameCentreRecordsDiscoverData(on_choose, on_done);
}

bool GameRecordManager::HandleGameCentreRecordsDiscoverData(const Callback& on_choose, const Callback& on_done) {
  if (!CheckGameCentreRecordsDiscover()) return false;
  const auto finish = [this, on_done] {
    UploadGameCentreAllRecords();
    CallSoon(on_done);
  };
  const auto keep_remote = [this, finish] {
    UpdateGameCentreRecords();
    finish();
  };
  const auto keep_local = [this, finish] {
    WriteAllRecordCache(false, true);
    finish();
  };
  return AskWhichCopy(on_choose, keep_remote, keep_local);
}
