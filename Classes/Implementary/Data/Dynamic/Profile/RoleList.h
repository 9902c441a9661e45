#pragma once

#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Dynamic/Profile/RoleInfo.h"

// Every character; their ids run from 1 without gaps.
class RoleList {
 public:
  bool Initialize();
  void Clear() { roles_.Clear(); }

  int size() const { return roles_.size(); }
  RoleInfo* role(int id) const { return roles_.Find(id); }
  RoleInfo* role_for_index(int index) const;

 private:
  InfoMap<RoleInfo> roles_;
};
