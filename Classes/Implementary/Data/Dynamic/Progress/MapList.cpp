/*
 * Creates the maps from the static table, fills them from the player's stored rows and writes them
 * all back together. MapFields sets the order of a row's fields for loading, saving and the
 * comparison with a remote copy. GoMap picks the current map and passes its coins to the wallet;
 * until it is called, GetCurMap goes by progress. The progress queries look only at open main
 * maps, in list order.
 */
#include "Classes/Implementary/Data/Dynamic/Progress/MapList.h"

#include <functional>

#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/Queries.h"
#include "Classes/Implementary/Data/Dynamic/StoredRow.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/StaticMapTbl.h"
#include "Engine/Base/Log.h"

namespace {

// The fields of a map's stored row, after its id.
struct MapFields {
  // Has to match the number of fields that Read takes, as both the loading and the remote
  // comparison pass it on to StoredRow.
  static constexpr int kCount = 5;

  int keys = 0;
  bool is_open = false;
  std::string cool_down;
  int last_chapter = 0;
  int coins = 0;

  // ReadMapInfo takes a true result as a sign that the row holds coins, which is why they stay
  // last.
  bool Read(StoredRow& row) { return row.Read(keys, is_open, cool_down, last_chapter, coins); }
};

// The values go in by position. Keys, last chapter and coins are all int, so swapping two of them
// would still compile; the binding in SaveMapInfo relies on the same order.
MapFields FieldsOf(const MapInfo& map) {
  return {map.cur_key_num(), map.is_open(), map.hard_level_record(), map.last_play_chapter_id(), map.user_coin()};
}

}  // namespace

// The maps have to exist before the rows are read, because each row is matched to its map by id.
bool MapList::Initialize() {
  maps_.Fill(StaticMapTbl::SharedStaticMapTbl().static_maps(), "Initialize...MapInfo is null !");
  ReadMapInfo();
  engine::Log("----c++-----MapList::Initialize");
  return true;
}

// The current id goes back to 0 along with the maps, so that GetCurMap does not look for a map
// that is gone.
void MapList::Clear() {
  maps_.Clear();
  cur_map_id_ = 0;
}

void MapList::Tick(float seconds) {
  for (MapInfo* info : maps_) info->Tick(seconds);
}

void MapList::CheckMapKeys() {
  for (MapInfo* info : GetOpenMainMaps()) info->CheckCurKeys();
}

// Without stored rows, the maps keep the state that Init gave them and nothing is written.
void MapList::ReadMapInfo() {
  StoredRow::Rows rows = StoredRow::LoadAll(ERecordId::kMaps);
  if (rows.empty()) return;
  bool changed = false;
  bool has_coins = false;
  int position = 0;
  for (StoredRow& row : rows) {
    MapInfo* info = map(row.ReadId(MapFields::kCount, ++position));
    // A row whose id matches no map is skipped, and the next save drops it, since SaveMapInfo
    // writes only the maps in the list.
    if (!info) continue;
    // Starting from the map's present values means that a field Read does not set stays as it was.
    MapFields fields = FieldsOf(*info);
    has_coins |= fields.Read(row);
    info->set_cur_key_num(fields.keys);
    // The first map opens by no condition, so nothing could open it again: a row that closes it would leave the
    // player without a map to play on.
    info->set_is_open(fields.is_open || info->id() == MapInfo::kFirstMapId);
    changed |= info->ReadHardLevelCoollingDown(fields.cool_down);
    info->set_last_play_chapter_id(fields.last_chapter);
    info->set_user_coin(fields.coins);
  }
  // Before maps had their own coins, they were all in the wallet.
  if (MapInfo* current = GetCurMap(); current && !has_coins) {
    // One row with coins is enough to rule this out. It has to come after the loop, since
    // GetCurMap judges by the keys and open flags just read.
    current->set_user_coin(User().GetEconomyList().user_economy().coins);
    changed = true;
  }
  if (changed) SaveMapInfo();
}

void MapList::SaveMapInfo() const {
  StoredRow::Rows rows;
  for (const MapInfo* info : maps_) {
    const auto [keys, is_open, cool_down, last_chapter, coins] = FieldsOf(*info);
    rows.push_back(StoredRow::Of(info->id(), keys, is_open, cool_down, last_chapter, coins));
  }
  StoredRow::SaveAll(ERecordId::kMaps, rows);
}

// The remote copy is ahead if it has more keys, a different number of coins or a map open that is
// closed here. With equal keys, 100 coins here and 80 there count as ahead; fewer keys there with
// all else equal do not.
bool MapList::CheckMapInfoNeedDiscover(const std::string& remote) const {
  return StoredRow::IsRemoteAhead(
      ERecordId::kMaps, remote, MapFields::kCount, [](StoredRow& local_row, StoredRow& remote_row) {
        MapFields here;
        MapFields there;
        // Spending is progress too, so any other number of coins counts.
        return here.Read(local_row) && there.Read(remote_row) &&
               (here.keys < there.keys || here.coins != there.coins || (!here.is_open && there.is_open));
      });
}

std::vector<MapInfo*> MapList::GetOpenMainMaps() const {
  return Filter(maps_, [](const MapInfo* info) { return info->is_open() && info->IsMainMap(); });
}

MapInfo* MapList::GetCurMap() const { return cur_map_id_ == 0 ? GetCurProgressMap() : map(cur_map_id_); }

// If the first of three open maps has all its keys and the second does not, the second is
// returned; if all are finished, the third. With no playable map the index is -1 and AtOrNull
// gives null.
MapInfo* MapList::GetCurProgressMap() const {
  const std::vector<MapInfo*> playable = Filter(GetOpenMainMaps(), std::not_fn(&MapInfo::IsComingSoon));
  MapInfo* unfinished = FindFirst(playable, std::not_fn(&MapInfo::IsAllKeysGot));
  return unfinished ? unfinished : AtOrNull(playable, SizeOf(playable) - 1);
}

// A next_map_id of 0 marks the end of the chain of main maps. Until that map is open, the last
// open one stands in.
MapInfo* MapList::GetVersionLastMap() const {
  const std::vector<MapInfo*> open = GetOpenMainMaps();
  MapInfo* last = FindFirst(open, [](const MapInfo* info) { return info->static_map().next_map_id() == 0; });
  return last ? last : AtOrNull(open, SizeOf(open) - 1);
}

// Maps link only forwards, so the one before is found by searching for the main map that names
// this id as its next.
MapInfo* MapList::GetPreMap(int id) const {
  return FindFirst(maps_,
                   [id](const MapInfo* info) { return info->IsMainMap() && info->static_map().next_map_id() == id; });
}

MapInfo* MapList::GetNextMap(int id) const {
  const MapInfo* info = map(id);
  return info && info->IsMainMap() ? map(info->static_map().next_map_id()) : nullptr;
}

MapInfo* MapList::GetMapForChapterID(int chapter_id) const {
  return FindFirst(maps_,
                   [chapter_id](const MapInfo* info) { return info->static_map().exsit_chapter_id(chapter_id); });
}

// If no map was chosen yet, this fixes the map found by progress as the current one.
void MapList::GoCurMap() {
  if (const MapInfo* current = GetCurMap()) GoMap(current->id());
}

// An unknown id changes nothing: the current map and the wallet stay as they are.
void MapList::GoMap(int id) {
  MapInfo* info = map(id);
  if (!info) return;
  cur_map_id_ = id;
  info->EnterMap();
  User().GetLevelList().set_last_play_map_id(id);
}

// Only one other map is asked, the first open main map that is not the preferred one. A null
// preferred map goes straight to that step.
LevelInfo* MapList::FindLevel(const MapInfo* preferred, LevelInfo* (MapInfo::*query)() const) const {
  if (LevelInfo* level = preferred ? (preferred->*query)() : nullptr) return level;
  const MapInfo* other = FindFirst(GetOpenMainMaps(), [preferred](const MapInfo* info) { return info != preferred; });
  return other ? (other->*query)() : nullptr;
}

LevelInfo* MapList::GetLastDishLevel() const { return FindLevel(GetCurMap(), &MapInfo::GetLastDishLevel); }
LevelInfo* MapList::GetLastLoveLevel() const { return FindLevel(GetCurMap(), &MapInfo::GetLastLoveLevel); }
LevelInfo* MapList::GetLastPlayLevel(int map_id) const { return FindLevel(map(map_id), &MapInfo::GetLastPlayLevel); }
LevelInfo* MapList::GetLastReplayLevel(int map_id) const {
  return FindLevel(map(map_id), &MapInfo::GetLastReplayLevel);
}

// DoForAll does not stop at the first true, so every map gets to report its achievement.
bool MapList::CheckMapsAchievement() const { return DoForAll(maps_, &MapInfo::CheckMapAchievement); }

bool MapList::HasLeftKeys(int keys) const {
  int left = 0;
  for (const MapInfo* info : maps_) {
    if (info->is_open() && info->IsMainMap()) left += info->GetLeftKeys();
    if (left >= keys) return true;
  }
  return false;
}

// Raises coins to a minimum and never lowers them. With 8000 given, the progress map goes from
// 6000 to 8000, another map from 1000 to 5000, and one with 5200 stays. The wallet is not touched
// here; EnterMap passes coins to it.
void MapList::ForceSetUserMapCoin(int coins) {
  constexpr int kOtherMapCoins = 5000;
  const MapInfo* current = GetCurProgressMap();
  const bool changed = DoForAll(GetOpenMainMaps(), [&](MapInfo* info) {
    const int least = info == current ? coins : kOtherMapCoins;
    if (info->user_coin() >= least) return false;
    info->set_user_coin(least);
    return true;
  });
  if (changed) SaveMapInfo();
}
