/*
 * Moves typed record values between three places: the device store, a cache of values waiting for
 * upload, and the remote batch. A set goes through one typed path that writes the device at once
 * and then either queues the value or drops its queued predecessor; a get looks in the cache
 * first, then on the device. The flush sends the queue as one batch, and only that batch's success
 * removes what it carried. Remote traffic depends on the account being settled, while device
 * writes do not.
 */
#include "Classes/Implementary/GameRecord/GameRecordManager.h"

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Static/RecordTbl.h"
#include "Classes/Implementary/GameRecord/GameCentreStore.h"
#include "Classes/Shared/Record/RecordManager.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Classes/Shared/Tools/SharedInstance.h"
#include "Engine/Base/Log.h"

namespace {

constexpr float kFlushSeconds = 60;

SharedInstance<GameRecordManager> instance;

RecordManager& Store() { return RecordManager::SharedRecordManager(); }

const Record* FindRecord(ERecordId id) { return RecordTbl::SharedRecordTbl().record(id); }

// The type check behind the typed calls: a record asked for under another type counts as unknown,
// so Set stores nothing and the store is not read.
const Record* FindRecord(ERecordId id, ERecordType type) {
  const Record* record = FindRecord(id);
  return record && record->type() == type ? record : nullptr;
}

// A text with this mark is never written, restored or believed.
constexpr std::string_view kTaintMark = "''x";

// The mark counts anywhere in the text, not just at its start.
bool IsTainted(const std::string& text) { return text.find(kTaintMark) != std::string::npos; }

// A marked text on the device is treated as if it were missing, but is left in the store.
std::string ReadText(const std::string& key, const std::string& fallback) {
  std::string text = Store().GetString(key, fallback);
  return IsTainted(text) ? fallback : text;
}

// Only the field that matches the record's type is read, so the value must be of that type. Set
// checks this; WriteRecordCache relies on its caller.
void WriteToStore(const Record& record, const RecordCache& value) {
  switch (record.type()) {
    case ERecordType::kBool:
      return Store().SetBool(record.name(), value.bool_cache);
    case ERecordType::kInt:
      return Store().SetInt(record.name(), value.int_cache);
    case ERecordType::kFloat:
      return Store().SetFloat(record.name(), value.float_cache);
    case ERecordType::kString:
      return Store().SetString(record.name(), value.string_cache);
    case ERecordType::kNone:
      return;
  }
}

RecordCache ReadFromStore(const Record& record, const RecordCache& fallback) {
  switch (record.type()) {
    case ERecordType::kBool:
      return RecordCache(Store().GetBool(record.name(), fallback.bool_cache));
    case ERecordType::kInt:
      return RecordCache(Store().GetInt(record.name(), fallback.int_cache));
    case ERecordType::kFloat:
      return RecordCache(Store().GetFloat(record.name(), fallback.float_cache));
    default:
      return RecordCache(ReadText(record.name(), fallback.string_cache));
  }
}

}  // namespace

GameRecordManager& GameRecordManager::SharedGameRecordManager() { return instance.Get(); }

// Nothing is flushed here: entries still waiting for upload are dropped with the instance. Those
// that came through SetRecord have already been handed to the store.
void GameRecordManager::PurgeGameRecordManager() {
  RecordManager::PurgeRecordManager();
  instance.Purge();
}

GameRecordManager::GameRecordManager() : game_centre_(std::make_unique<GameCentreStore>()) {}

// Defined here because the header only declares GameCentreStore, and the unique_ptr needs the
// complete type to delete it.
GameRecordManager::~GameRecordManager() = default;

void GameRecordManager::SetRecord(ERecordId id, bool value, bool cache) { Set(id, RecordCache(value), cache); }
void GameRecordManager::SetRecord(ERecordId id, int value, bool cache) { Set(id, RecordCache(value), cache); }
void GameRecordManager::SetRecord(ERecordId id, float value, bool cache) { Set(id, RecordCache(value), cache); }

void GameRecordManager::SetRecord(ERecordId id, const std::string& value, bool cache) {
  Set(id, RecordCache(value), cache);
}

// The fallback does two jobs in these getters: it is the answer when nothing is stored, and its
// type is the one the record is checked against.
bool GameRecordManager::GetRecord(ERecordId id, bool fallback) const {
  return Get(id, RecordCache(fallback)).bool_cache;
}

int GameRecordManager::GetRecord(ERecordId id, int fallback) const { return Get(id, RecordCache(fallback)).int_cache; }

float GameRecordManager::GetRecord(ERecordId id, float fallback) const {
  return Get(id, RecordCache(fallback)).float_cache;
}

std::string GameRecordManager::GetRecord(ERecordId id, const std::string& fallback) const {
  return Get(id, RecordCache(fallback)).string_cache;
}

void GameRecordManager::Set(ERecordId id, const RecordCache& value, bool cache) {
  const Record* record = FindRecord(id, value.cache_type);
  if (!record || IsTainted(value.string_cache)) return;
  // A cached value reaches the device too, with the rest of the frame's writes, so that a kill keeps what the screen
  // showed; the entry stays pending for the next upload batch.
  WriteToStore(*record, value);
  if (cache) {
    PushRecordToCache(id, value);
  } else {
    // A direct write must also drop the queued value. With 5 queued and 8 written directly, reads
    // would otherwise still give 5, and the next flush would put 5 back on the device.
    RemoveRecordCache(id);
  }
}

RecordCache GameRecordManager::Get(ERecordId id, const RecordCache& fallback) const {
  if (RecordCache pending; ReadRecordCache(id, pending)) return pending;
  const Record* record = FindRecord(id, fallback.cache_type);
  return record ? ReadFromStore(*record, fallback) : fallback;
}

void GameRecordManager::SetRecordForSubName(ERecordId id, const std::string& sub_name, const std::string& value,
                                            bool upload) {
  const Record* record = FindRecord(id, ERecordType::kString);
  if (!record) return;
  const std::string key = record->name() + sub_name;
  Store().SetString(key, value);
  // Sent at once and outside the batch: the cache is keyed by id alone and has no place for the
  // sub-name.
  if (upload && record->allow_upload() && is_connected_database_ && IsAccountSettled()) {
    Common::SharedPlatform().SetUserStringData(User().GetCurFirebaseUserGroup(), User().firebase_user_id(), key, value,
                                               nullptr);
  }
}

std::string GameRecordManager::GetRecordForSubName(ERecordId id, const std::string& sub_name,
                                                   const std::string& fallback) const {
  const Record* record = FindRecord(id, ERecordType::kString);
  return record ? ReadText(record->name() + sub_name, fallback) : fallback;
}

void GameRecordManager::DeleteRecordForKey(ERecordId id) {
  const Record* record = FindRecord(id);
  if (!record) return;
  DeleteLocally(*record);
  // The local deletion above happens in any case; the remote one needs a connection and a settled
  // account.
  if (is_connected_database_ && IsAccountSettled()) {
    Common::SharedPlatform().EraseUserData(User().GetCurFirebaseUserGroup(), User().firebase_user_id(), record->name());
  }
}

void GameRecordManager::DeleteLocally(const Record& record) {
  Store().DeleteValueForKey(record.name());
  // Without this the queued value would go on answering reads, and the next flush would store it
  // again.
  RemoveRecordCache(record.id());
}

void GameRecordManager::ResetAllRecord() {
  for (const auto& [id, record] : RecordTbl::SharedRecordTbl().records()) {
    if (id != ERecordId::kVersionCode && id != ERecordId::kLangue) Store().DeleteValueForKey(record->name());
  }
}

// Each push takes a new revision, even for an equal value, so a running upload can tell this entry
// from the one it sent. The count is not reset when the cache is cleared, so a late completion
// can't match newer entries.
void GameRecordManager::PushRecordToCache(ERecordId id, const RecordCache& entry) { cache_[id] = {entry, ++revision_}; }

// `entry` is left untouched when the answer is false.
bool GameRecordManager::ReadRecordCache(ERecordId id, RecordCache& entry) const {
  const auto found = cache_.find(id);
  if (found == cache_.end() || !FindRecord(id)) return false;
  entry = found->second.value;
  return true;
}

bool GameRecordManager::RemoveRecordCache(ERecordId id) { return cache_.erase(id) > 0; }

// The device is written for every known record; only uploadable ones go on to the batch and the
// game centre. Pass `upload` only between the start and the end of a batch.
void GameRecordManager::WriteRecordCache(ERecordId id, const RecordCache& entry, bool upload) {
  const Record* record = FindRecord(id);
  if (!record) return;
  WriteToStore(*record, entry);
  if (!record->allow_upload()) return;
  if (upload) PushToBatch(*record, entry);
  if (User().is_platform_record_complete()) CopyToGameCentre(*record, entry);
}

void GameRecordManager::WriteAllRecordCache(bool upload, bool clear) {
  if (cache_.empty()) return;
  // While a batch is in flight or the account is unsettled, the flush still writes the device but
  // sends nothing, and the entries wait for a later one.
  const bool send = upload && !is_batch_in_flight_ && IsAccountSettled();
  if (send) {
    is_batch_in_flight_ = true;
    Common::SharedPlatform().PushUserDataStart();
  }
  for (const auto& [id, pending] : cache_) WriteRecordCache(id, pending.value, send);
  // Closed only after the loop, because the completion erases from the cache that the loop walks.
  if (send) CloseUploadBatch();
  if (clear) {
    cache_.clear();
    cache_seconds_ = 0;
    is_batch_in_flight_ = false;
  }
}

void GameRecordManager::CloseUploadBatch() {
  // `sent` is the newest revision at the time of sending. If it is 7 and a record is set again
  // during the upload, that entry gets 8 and survives the erase. After a failure the entries and
  // the gathered time both stay, so the next check tries again.
  const auto on_end = [this, sent = revision_](bool success) {
    is_batch_in_flight_ = false;
    if (!success) return;
    std::erase_if(cache_, [sent](const auto& entry) { return entry.second.revision <= sent; });
    cache_seconds_ = 0;
  };
  Common::SharedPlatform().PushUserDataEnd(User().GetCurFirebaseUserGroup(), User().GetCurFirebaseUserID(),
                                           lifetime_.Guard(on_end));
  if (User().is_dev()) engine::Log("----c++-----GameRecordManager::WriteAllStringRecordCache");
}

void GameRecordManager::TickRecordCache(float dt) {
  // Time stops gathering once the threshold is reached: 59.9 plus a frame of 0.2 gives 60.1, and
  // it stays there until a successful batch or a clearing flush sets it to 0.
  if (cache_seconds_ < kFlushSeconds) cache_seconds_ += dt;
}

// True means that the time was up, not that anything was sent: the cache may be empty or the
// account unsettled.
bool GameRecordManager::CheckRecordCacheWrite() {
  if (cache_seconds_ < kFlushSeconds) return false;
  WriteAllRecordCache(true, false);
  return true;
}

// While the player still has to choose a copy the state is not complete, so a flush can't
// overwrite the remote copy before the answer.
bool GameRecordManager::IsAccountSettled() const {
  return User().ExistFirebaseUserID() && !is_visitor_ && is_database_state_complete();
}

std::vector<const Record*> GameRecordManager::UploadableRecords() {
  std::vector<const Record*> uploadable;
  for (const auto& [id, record] : RecordTbl::SharedRecordTbl().records()) {
    if (record->allow_upload()) uploadable.push_back(record);
  }
  return uploadable;
}

// Reads through the cache, so a queued value goes up rather than an older one. The fallback marks
// a number that was never set, so that Restore on another device deletes the record instead of
// storing a made-up value.
RecordCache GameRecordManager::GetForUpload(const Record& record) const {
  RecordCache never_stored;
  never_stored.cache_type = record.type();
  never_stored.int_cache = kNeverStored;
  never_stored.float_cache = kNeverStored;
  return Get(record.id(), never_stored);
}

void GameRecordManager::PushToBatch(const Record& record, const RecordCache& value) {
  // The visit picks the bridge's overload for whichever alternative, number or text, the value
  // travels as.
  std::visit([&](const auto& remote) { Common::SharedPlatform().PushUserDataChild(record.name(), remote); },
             ToRemoteValue(record.type(), value));
}

// A copy that the player keeps replaces the pending value too: left in the cache, that older local value would win
// every read and be written back over the copy at the next flush. A number that went up as never stored stands for
// a record that the other side never had, so it is deleted here rather than kept as -100000 coins or gems.
void GameRecordManager::Restore(const Record& record, const RecordCache& value) {
  if (IsNeverStored(value)) {
    DeleteLocally(record);
  } else {
    // Set refuses a marked text before it touches anything, so such a remote value leaves both the
    // stored and the queued local one as they were.
    Set(record.id(), value, false);
  }
}

bool GameRecordManager::IsAhead(ERecordId id, const RecordCache& remote) {
  // A remote value that was never stored or that carries the mark can't count as progress, so it
  // is ruled out before the comparison for its type.
  if (IsNeverStored(remote) || IsTainted(remote.string_cache)) return false;
  switch (remote.cache_type) {
    case ERecordType::kBool:
      return User().CheckBoolRecordNeedDiscover(id, remote.bool_cache);
    case ERecordType::kInt:
      return User().CheckIntRecordNeedDiscover(id, remote.int_cache);
    case ERecordType::kFloat:
      return User().CheckFloatRecordNeedDiscover(id, remote.float_cache);
    default:
      return User().CheckStringRecordNeedDiscover(id, remote.string_cache);
  }
}
