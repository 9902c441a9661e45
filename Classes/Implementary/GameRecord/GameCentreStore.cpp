/*
 * Passes game centre requests straight to the platform bridge and keeps no state between calls.
 * Numbers and texts travel through separate bridge calls, so reading and writing each choose a
 * channel.
 */
#include "Classes/Implementary/GameRecord/GameCentreStore.h"

#include "Classes/Implementary/Auth/AuthManager.h"
#include "Classes/Implementary/Common/Common.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"

bool GameCentreStore::IsLoggedIn() const { return Common::SharedAuth().is_game_centre_login(); }

void GameCentreStore::Fetch(int record_count, const std::function<void(bool)>& done) {
  Common::SharedPlatform().FetchGameCentreRecords(record_count, done);
}

void GameCentreStore::FetchComplete() { Common::SharedPlatform().FetchGameCentreRecordsComplete(); }

bool GameCentreStore::HasRecords() const { return Common::SharedPlatform().HasGameCentreRecords(); }

RemoteValue GameCentreStore::Get(const std::string& key, ERecordType type) const {
  // Get chooses by record type but Set by the alternative held, so a value must be built for its
  // record's type or it is read back through the other channel.
  if (TravelsAsInt(type)) return Common::SharedPlatform().GetGameCentreIntRecord(key);
  return Common::SharedPlatform().GetGameCentreStringRecord(key);
}

void GameCentreStore::Set(const std::string& key, const RemoteValue& value) {
  if (const int* number = std::get_if<int>(&value)) {
    Common::SharedPlatform().SetGameCentreIntRecord(key, *number);
  } else {
    Common::SharedPlatform().SetGameCentreStringRecord(key, std::get<std::string>(value));
  }
}
