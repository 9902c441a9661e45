/*
 * Holds the characters and hands them out by id or by position. The list is empty until Initialize
 * fills it, and again after Clear.
 */
#pragma once

#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Dynamic/Profile/RoleInfo.h"

// Every character; their ids run from 1 without gaps.
class RoleList {
 public:
  bool Initialize();
  void Clear() { role_infos_.Clear(); }

  int size() const { return role_infos().size(); }
  RoleInfo* role(int id) const { return role_infos().Find(id); }
  RoleInfo* role_for_index(int index) const;

  const InfoMap<RoleInfo>& role_infos() const { return role_infos_; }

 private:
  InfoMap<RoleInfo> role_infos_;
};
