#pragma once

#include <string>
#include <vector>

#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapInfo.h"

class LevelInfo;

// Every map, those of the parties included, and which one the player is on.
class MapList {
 public:
  MapList() = default;
  MapList(const MapList&) = delete;
  MapList& operator=(const MapList&) = delete;
  ~MapList() { Clear(); }

  bool Initialize();
  void Clear();
  void Tick(float seconds);
  void CheckMapKeys();
  void ReadMapInfo();
  void SaveMapInfo() const;
  bool CheckMapInfoNeedDiscover(const std::string& remote) const;

  int Size() const { return maps_.size(); }
  MapInfo* map(int id) const { return maps_.Find(id); }
  const std::vector<MapInfo*>& maps() const { return maps_.all(); }
  // 0 until the player goes to a map.
  int cur_map_id() const { return cur_map_id_; }
  MapInfo* GetCurMap() const;
  // The first open map that still has keys to win, else the last.
  MapInfo* GetCurProgressMap() const;
  MapInfo* GetVersionLastMap() const;
  MapInfo* GetPreMap(int id) const;
  MapInfo* GetNextMap(int id) const;
  MapInfo* GetMapForChapterID(int chapter_id) const;

  // Both switch the wallet to that map's coins.
  void GoCurMap();
  void GoMap(int id);

  // Each asks the current (or given) map, and then one other.
  LevelInfo* GetLastDishLevel() const;
  LevelInfo* GetLastLoveLevel() const;
  LevelInfo* GetLastPlayLevel(int map_id) const;
  LevelInfo* GetLastReplayLevel(int map_id) const;

  bool CheckMapsAchievement() const;
  bool HasLeftKeys(int keys) const;
  void ForceSetUserMapCoin(int coins);

 private:
  std::vector<MapInfo*> GetOpenMainMaps() const;
  LevelInfo* FindLevel(const MapInfo* preferred, LevelInfo* (MapInfo::*query)() const) const;

  InfoMap<MapInfo> maps_;
  int cur_map_id_ = 0;
};
