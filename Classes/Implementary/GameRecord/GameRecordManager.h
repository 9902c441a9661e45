#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/GameRecord/EDatabaseCheckState.h"
#include "Classes/Implementary/GameRecord/RecordCache.h"
#include "Engine/Base/Callback.h"

class GameCentreStore;
class Record;

// The typed store of every player record. Every write reaches the device by the end of its frame; a cached one also
// waits in a cache, which reads see first, until a flush sends it, for a settled account, to the remote database. It
// also settles that account after a login, lets the player choose between the local and the remote copy, and keeps a
// copy in the platform's game centre.
class GameRecordManager {
 public:
  using ResultListener = std::function<void(bool success)>;
  using CheckListener = std::function<void(EDatabaseCheckState)>;

  static GameRecordManager& SharedGameRecordManager();
  static void PurgeGameRecordManager();

  GameRecordManager();
  ~GameRecordManager();

  // Typed records. A call whose type is not the record's stores nothing and reads the fallback.

  void SetRecord(ERecordId id, bool value, bool cache = true);
  void SetRecord(ERecordId id, int value, bool cache = true);
  void SetRecord(ERecordId id, float value, bool cache = true);
  void SetRecord(ERecordId id, const std::string& value, bool cache = true);
  bool GetRecord(ERecordId id, bool fallback) const;
  int GetRecord(ERecordId id, int fallback) const;
  float GetRecord(ERecordId id, float fallback) const;
  std::string GetRecord(ERecordId id, const std::string& fallback) const;
  // Without these, a string literal would choose the bool forms.
  void SetRecord(ERecordId id, const char* value, bool cache = true) { SetRecord(id, std::string(value), cache); }
  std::string GetRecord(ERecordId id, const char* fallback) const { return GetRecord(id, std::string(fallback)); }

  // A text under the record's storage name followed by `sub_name`; never cached.
  void SetRecordForSubName(ERecordId id, const std::string& sub_name, const std::string& value, bool upload);
  std::string GetRecordForSubName(ERecordId id, const std::string& sub_name, const std::string& fallback) const;
  // Removes the record here and remotely.
  void DeleteRecordForKey(ERecordId id);
  // Deletes everything stored but the version and the language. The cache is left alone.
  void ResetAllRecord();

  // The write cache.

  void PushRecordToCache(ERecordId id, const RecordCache& entry);
  bool ReadRecordCache(ERecordId id, RecordCache& entry) const;
  bool RemoveRecordCache(ERecordId id);
  // With `upload`, the value also joins the upload batch that is open.
  void WriteRecordCache(ERecordId id, const RecordCache& entry, bool upload);
  // Entries stay in the cache until an upload of them succeeds, or `clear` drops them.
  void WriteAllRecordCache(bool upload, bool clear);
  void TickRecordCache(float dt);
  void Tick(float dt) { TickRecordCache(dt); }
  // Flushes, with upload, once a minute has gathered.
  bool CheckRecordCacheWrite();

  // The remote account. In each call, an empty listener leaves the present one in place.

  void SetDatabaseConnectListener(ResultListener listener) { connect_listener_ = std::move(listener); }
  void SetUserDatabaseCheckListener(CheckListener listener) { check_listener_ = std::move(listener); }
  void CheckDatabaseConnect(ResultListener listener = nullptr);
  // After the player has logged in.
  void CheckUserDatabase(const std::string& user_id, const std::string& name, const std::string& photo_url,
                         CheckListener listener = nullptr);
  // At start-up, for an account that is still signed in.
  void CheckAuthDatabase(const std::string& user_id, const std::string& name, const std::string& photo_url,
                         CheckListener listener = nullptr);
  void CheckVisitorDatabase(const std::string& user_id, bool visitor, CheckListener listener = nullptr);
  // Settle a visitor's group. A visitor's check does not go this far, so visitors upload nothing.
  void CheckVisitorDatabaseGroup();
  void CheckOldVisitorDatabase();
  // Asks which copy to keep, if a remote one waits; answers whether it asked.
  bool CheckDatabaseDiscoverResult(engine::Callback on_choose, engine::Callback on_done);
  // Overwrites the uploadable records with the loaded remote copy.
  void UpdateAllRecord();
  void UploadAllRecord();
  // Removes the account's remote data and forgets the account; false without one.
  bool RemoveUserDatabase();
  // For developers: loads another account's remote copy.
  void CheckTestDataLoad(const std::string& group, const std::string& user_id, ResultListener on_loaded);

  bool is_connected_database() const { return is_connected_database_; }
  EDatabaseCheckState database_state() const { return state_; }
  bool is_database_state_null() const { return state_ == EDatabaseCheckState::kNull; }
  bool is_database_state_connecting() const { return state_ == EDatabaseCheckState::kConnecting; }
  bool is_database_state_checking() const { return state_ == EDatabaseCheckState::kChecking; }
  bool is_database_state_checking_error() const { return state_ == EDatabaseCheckState::kCheckingError; }
  bool is_database_state_discoverdata() const { return state_ == EDatabaseCheckState::kDiscoverData; }
  bool is_database_state_loadingdata() const { return state_ == EDatabaseCheckState::kLoadingData; }
  bool is_database_state_loadingdata_error() const { return state_ == EDatabaseCheckState::kLoadingDataError; }
  bool is_database_state_complete() const { return state_ == EDatabaseCheckState::kComplete; }

  // The game centre's copy.

  void set_game_centre(std::unique_ptr<GameCentreStore> store);
  void SetFetchGameCentreRecordsListener(ResultListener listener) { fetch_listener_ = std::move(listener); }
  void FetchGameCentreRecords(ResultListener listener);
  // Applies the copy, once for each installation.
  void CheckGameCentreRecords();
  void UpdateGameCentreRecords();
  void UploadGameCentreAllRecords();
  // Whether the copy is ahead of the local records.
  bool CheckGameCentreRecordsDiscover() const;
  // Asks which copy to keep, if the game centre's is ahead; answers whether it asked.
  bool CheckGameCentreRecordsDiscoverResult(engine::Callback on_choose, engine::Callback on_done);

 private:
  struct Pending {
    RecordCache value;
    // Tells an upload's completion whether the entry was set again meanwhile.
    uint64_t revision = 0;
  };

  void Set(ERecordId id, const RecordCache& value, bool cache);
  RecordCache Get(ERecordId id, const RecordCache& fallback) const;
  void DeleteLocally(const Record& record);
  bool IsAccountSettled() const;
  void CloseUploadBatch();

  static std::vector<const Record*> UploadableRecords();
  RecordCache GetForUpload(const Record& record) const;
  static void PushToBatch(const Record& record, const RecordCache& value);
  void CopyToGameCentre(const Record& record, const RecordCache& value);
  void Restore(const Record& record, const RecordCache& value);
  static bool IsAhead(ERecordId id, const RecordCache& remote);
  bool AskWhichCopy(const engine::Callback& on_choose, const engine::Callback& keep_remote,
                    const engine::Callback& keep_local);
  static void CallSoon(const engine::Callback& callback);

  void TurnState(EDatabaseCheckState state);
  void turn_state_null() { state_ = EDatabaseCheckState::kNull; }
  void turn_state_connecting() { TurnState(EDatabaseCheckState::kConnecting); }
  void turn_state_checking() { TurnState(EDatabaseCheckState::kChecking); }
  void turn_state_check_error() { TurnState(EDatabaseCheckState::kCheckingError); }
  void turn_state_discoverdata() { TurnState(EDatabaseCheckState::kDiscoverData); }
  void turn_state_loadingdata() { TurnState(EDatabaseCheckState::kLoadingData); }
  void turn_state_loadingdata_error() { TurnState(EDatabaseCheckState::kLoadingDataError); }
  void turn_state_complete() { TurnState(EDatabaseCheckState::kComplete); }

  void BeginAccountCheck(const std::string& user_id, const std::string& name, const std::string& photo_url,
                         bool visitor, CheckListener listener);
  void WhenConnected(const engine::Callback& step);
  void LookUpGroup(const engine::Callback& on_found, const engine::Callback& on_none);
  void CheckOldAccount(const engine::Callback& on_known, const engine::Callback& on_new);
  void FindGroup(bool discard_ungrouped, const engine::Callback& on_found, const engine::Callback& on_none);
  void RegisterGroup(const engine::Callback& then);
  void LoadRemoteCopy(const engine::Callback& on_loaded);
  void CheckUserDatabaseGroup();
  void CheckOldUserDatabase();
  void CheckUserDataLoad();
  void CheckAuthDatabaseGroup();
  void CheckOldAuthDatabase();
  void ChooseAuthLoad();
  void LoadAuthDatabase();
  bool CheckUserDataDiscover() const;
  bool HandleDiscoverData(const engine::Callback& on_choose, const engine::Callback& on_done);
  void HandleLoadAndUploadUserData(const engine::Callback& on_done);
  void HandleUploadUserDataOnly(const engine::Callback& on_done);
  void FinishChoice(const engine::Callback& on_done);
  bool HandleGameCentreRecordsDiscoverData(const engine::Callback& on_choose, const engine::Callback& on_done);

  EDatabaseCheckState state_ = EDatabaseCheckState::kNull;
  bool is_connected_database_ = false;
  ResultListener connect_listener_;
  CheckListener check_listener_;
  bool is_visitor_ = false;
  std::map<ERecordId, Pending> cache_;
  uint64_t revision_ = 0;
  float cache_seconds_ = 0;
  bool is_batch_in_flight_ = false;
  ResultListener fetch_listener_;
  std::unique_ptr<GameCentreStore> game_centre_;
  engine::Lifetime lifetime_;
};
