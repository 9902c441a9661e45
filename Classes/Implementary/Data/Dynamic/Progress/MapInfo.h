#pragma once

#include <string>
#include <vector>

#include "Engine/Base/Ref.h"

class ChapterInfo;
class ChapterWorkInfo;
class LevelInfo;
class StaticMap;
class StaticRes;
enum class ELevelProgressType : int;

// The player's state of one map: the keys that open its chapters and the next map, its own coins, and the one
// cool-down that its hard levels share. A chapter's "number" is its place on the map, not its id.
class MapInfo : public engine::Ref {
 public:
  // Always open.
  static constexpr int kFirstMapId = 1;

  static MapInfo* Create(int id);
  bool Init(int id);
  void Tick(float seconds) { TickHardLevelCoollongDown(seconds); }

  const StaticMap& static_map() const { return *static_map_; }
  int id() const;
  bool IsMainMap() const;
  bool is_open() const { return is_open_; }
  void set_is_open(bool open) { is_open_ = open; }
  int cur_key_num() const { return cur_key_num_; }
  void set_cur_key_num(int keys) { cur_key_num_ = keys; }
  int last_play_chapter_id() const { return last_play_chapter_id_; }
  void set_last_play_chapter_id(int number) { last_play_chapter_id_ = number; }
  int user_coin() const { return user_coin_; }
  void set_user_coin(int coins) { user_coin_ = coins; }

  // Puts this map's coins into the wallet, and follows them from then on.
  void EnterMap();
  std::string GetMapName() const;
  const StaticRes* GetMapIcon() const;
  const StaticRes* GetMapCoinIcon() const;

  // Keys.

  // Recounts them from the levels.
  void CheckCurKeys();
  void AddKey();
  int GetAllKeysNum() const;
  bool IsAllKeysGot() const { return is_open_ && GetLeftKeys() <= 0; }
  int GetLeftKeys() const { return GetAllKeysNum() - cur_key_num_; }
  std::string GetCurKeyStr() const { return std::to_string(cur_key_num_); }
  std::string GetOpenLimitKeysStr() const;
  LevelInfo* GetCanGetKeyLevel(bool from_first) const;

  // Opening; the keys that count are those of the map before.

  bool IsComingSoon() const;
  bool IsConditionFulfil() const;
  bool CanOpen() const { return !is_open_ && IsConditionFulfil(); }
  bool OpenMap();
  bool CanDownload() const;
  std::string GetMapOpenTips() const;
  MapInfo* GetPreMap() const;
  MapInfo* GetNextMap() const;

  // Chapters and their levels.

  std::vector<ChapterInfo*> GetChapters() const;
  int GetChapterSize() const;
  int GetChapterIndex(int chapter_id) const;
  ChapterInfo* GetChapter(int index) const;
  ChapterInfo* GetChapterForClsID(int chapter_id) const;
  ChapterInfo* GetChapterForChapterID(int number) const;
  int GetChapterClsIDFromChapterID(int number) const;
  void EnterChapter(int number);
  ChapterInfo* GetCurChapter() const;
  ChapterInfo* GetCurProgressChapter() const;
  ChapterInfo* GetCanOpenChapter() const;
  ChapterInfo* GetNextOpenChapter() const;
  ChapterInfo* GetNextLockChapter() const;
  // The last one that is not coming soon.
  ChapterInfo* GetLastChapter() const;
  ChapterInfo* GetCanPlayChapter() const;
  LevelInfo* GetCanPlayLevel() const;
  LevelInfo* GetLastDishLevel() const;
  LevelInfo* GetLastLoveLevel() const;
  LevelInfo* GetLastPlayLevel() const;
  LevelInfo* GetLastReplayLevel() const;
  bool HasReplayLevel() const { return GetReplayLevelNum() > 0; }
  int GetReplayLevelNum() const;

  // Progress.

  int GetMapCurStars() const;
  bool IsAllChapterPass(ELevelProgressType grade) const;
  bool IsAllChapterRewardGet() const;
  bool IsLastChapterOpen() const;
  int GetAllChapterPassNum(ELevelProgressType grade) const;
  int GetAllChapterPassNumMax() const;
  int GetAllChapterPassNumPercent(ELevelProgressType grade) const;
  std::string GetAllChapterPassNumStr(ELevelProgressType grade) const;
  bool IsAllChapterAchivementFulfil(ELevelProgressType grade) const;
  int GetAllChapterPassNumGrade() const;
  bool CheckMapAchievement() const;
  ChapterWorkInfo* GetMapChapterWorkInfo() const;

  // The hard levels' cool-down.

  const std::string& hard_level_record() const { return hard_level_record_; }
  void PlayHardLevel();
  bool IsHardLevelCoollingDown() const { return !hard_level_record_.empty(); }
  bool CanHardLevelEnter(const ChapterInfo* chapter) const;
  void TickHardLevelCoollongDown(float seconds);
  void HardLevelCoollongDownFulfil(bool save);
  // Returns whether the maps need saving.
  bool ReadHardLevelCoollingDown(const std::string& stamp);
  float GetHardLevelCoollingDownUpdateDelta() const;
  std::string GetHardLevelCoollingDownStr() const;
  int GetResetHardLevelCoollingDownGem() const;
  std::string GetHardLevelResetCoollingDownCostStr() const;
  std::string GetHardLevelResetCoollingDownCostTips() const;

 private:
  std::vector<ChapterInfo*> GetOpenChapters() const;

  const StaticMap* static_map_ = nullptr;
  bool is_open_ = false;
  int cur_key_num_ = 0;
  int last_play_chapter_id_ = 0;
  int user_coin_ = 0;
  std::string hard_level_record_;  // When the cool-down began; empty while none runs.
  float cool_down_left_ = 0;
};
