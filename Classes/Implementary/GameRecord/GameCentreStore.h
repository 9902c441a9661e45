#pragma once

#include <functional>
#include <string>

#include "Classes/Implementary/GameRecord/RemoteValue.h"

// The platform's game centre, as the record manager sees it. This one asks the bridge, which has no such service on
// Android; tests put one with a memory in its place.
class GameCentreStore {
 public:
  virtual ~GameCentreStore() = default;

  virtual bool IsLoggedIn() const;
  virtual void Fetch(int record_count, const std::function<void(bool)>& done);
  virtual void FetchComplete();
  virtual bool HasRecords() const;
  virtual RemoteValue Get(const std::string& key, ERecordType type) const;
  virtual void Set(const std::string& key, const RemoteValue& value);
};
