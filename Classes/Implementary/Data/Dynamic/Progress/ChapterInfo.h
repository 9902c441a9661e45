#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Base/Ref.h"

class ActivityInfo;
class BaseFoodInfo;
class DecorateInfo;
class KitchenItemInfo;
class LevelInfo;
class MachineInfo;
class MapInfo;
class RewardInfo;
class StaticChapter;
class StaticRes;
enum class ELevelProgressType : int;
enum class EShopItemId : int;

// The player's state of one restaurant. Its levels open group by group as the map gathers keys; the last group leads to
// the chapter reward, which opens the hard level. A party chapter instead follows the progress of its event.
// Operations named ForID, and those that enter and pass, take a level id; the others a class id or an index.
class ChapterInfo : public engine::Ref {
 public:
  // Open from the start.
  static constexpr int kFirstChapterId = 1;

  static ChapterInfo* Create(int id);
  bool Init(int id);
  // The chapter list calls it every frame; nothing of a chapter runs on the clock.
  void Tick(float /*seconds*/) {}
  // The last of them that the player has reached, else the first.
  static ChapterInfo* FindProgressChapter(const std::vector<ChapterInfo*>& chapters);

  const StaticChapter& static_chapter() const { return *static_chapter_; }
  int id() const;
  bool is_open() const { return is_open_; }
  void set_is_open(bool open) { is_open_ = open; }
  bool is_get_reward() const { return is_get_reward_; }
  void set_is_get_reward(bool taken) { is_get_reward_ = taken; }
  // The level that the chapter proposes; -1 in a finished party chapter.
  int cur_level_index() const { return cur_level_index_; }
  int pass_difficulty_levels_num() const { return pass_difficulty_levels_num_; }
  void set_pass_difficulty_levels_num(int count) { pass_difficulty_levels_num_ = count; }
  int last_replay_level_id() const { return last_replay_level_id_; }
  // The level that counts for the running levels event.
  const LevelInfo* activity_level() const { return activity_level_; }
  void set_activity_level(LevelInfo* level) { activity_level_ = level; }
  void SetActivityLevel(LevelInfo* level) { set_activity_level(level); }
  bool IsActivityLevel(const LevelInfo* level) const { return level && level == activity_level(); }
  bool IsMainLineChapter() const;
  bool IsPartyChapter() const;
  bool IsMainLinePartyChapter() const;

  std::string GetChapterName() const;
  const StaticRes* GetChapterIcon() const;
  const StaticRes* GetChapterElementRes() const;
  std::string GetChapterOpenTips() const;
  int GetComboValue(int combo) const;

  // Opening.

  bool IsComingSoon() const;
  bool IsNoCondition() const;
  bool IsConditionFulfil() const;
  bool CheckChapterCanOpen() const { return !is_open_ && IsConditionFulfil(); }
  // Does not look at the keys.
  void OpenChapter(bool save);
  bool CanDownload() const;
  long GetCanDownloadSecs() const;
  std::string GetConditionNeedStr() const;

  // Level groups. Opening or listing "group g" means the group after g, so -1 is the first.

  bool InitialChapterLevelsOpen();
  bool CheckChapterLevelsOpen() const;
  // Both return the size of the group opened, or 0. Only the first saves.
  int OpenChapterLevels();
  int OpenChapterLevels(int group);
  // Appends the levels of the group after `group` to `out`.
  void GetChapterGroupLevels(int group, std::vector<LevelInfo*>& out) const;
  int GetChapterLevelsOpenLimit() const;
  std::string GetChapterLevelsOpenLimitStr() const;
  int GetChapterLevelsGroupIndex() const { return GetChapterLevelsGroupIndex(GetChapterLevelsPassNum()); }
  int GetChapterLevelsGroupIndex(int level_count) const;
  // These two mean group g itself.
  int GetChapterGroupLevelsNum(int group) const;
  int GetChapterGroupLevelsStartLevelIndex(int group) const;
  // Closes levels that lie beyond the group being played.
  bool CheckChapterLevelsVerify();
  bool IsLastChapterGroupLevels() const;
  bool IsChapterLevelsAllOpen() const;
  // Counts from the first level to the first one that does not qualify.
  int GetChapterLevelsUnlockNum() const;
  int GetChapterLevelsPassNum() const;
  int GetChapterCurLevelsNum() const;
  int GetChapterLevelsGradePassNum() const;

  // Keys, the reward and the hard level.

  MapInfo* GetMapInfo() const;
  int GetMapChapterIndex() const;
  int GetMapCurKeyNum() const;
  // Leaves out a key that is still flying to the counter.
  int GetMapCurKeyNumDisplay() const { return GetMapCurKeyNum() - (IsChapterCurKeyGet() ? 1 : 0); }
  bool IsChapterCurKeyGet() const;
  // Like the counts of the leading levels, it ends at a level that the level list lacks.
  int GetChapterCurKeysNum() const;
  int GetTotalKeysNum() const;
  int GetChapterAllKeysNum() const { return GetTotalKeysNum(); }
  std::string GetChapterRewardLimitStr() const;
  void AddKey();
  bool CanGetReward() const;
  // Marks the reward taken; the caller pays it.
  bool GetReward();
  RewardInfo* GetRewardInfo() const;

  bool ExistHardLevel() const;
  LevelInfo* GetHardLevel() const;
  bool IsHardLevel(int cls_id) const;
  bool IsHardLevelForLevelID(int level_id) const;
  bool IsHardLevelActive() const { return ExistHardLevel() && is_open_ && is_get_reward_; }

  // Playing.

  void EnterLevel(int level_id, bool update_index);
  void PassLevel(int level_id, bool update_index);
  void UpdateCurLevelIndex(int index);
  int GetCurLevelClsId() const;
  int GetCurLevelLevelId() const;
  LevelInfo* GetCurLevel() const;

  // Levels in play order. The hard level is not among them; only GetLevelForID finds it.

  std::vector<LevelInfo*> GetLevels() const;
  int GetLevelSize() const;
  LevelInfo* GetLevel(int index) const;
  int GetLevelClsId(int index) const;
  int GetLevelIndex(int cls_id) const;
  LevelInfo* GetLevelForID(int level_id) const;
  int GetLevelIndexForID(int level_id) const;
  LevelInfo* GetPreLevel(int cls_id) const;
  // Stops at the first level.
  LevelInfo* GetPreLevel(int cls_id, int places) const;
  // Null when the next level is closed; the last level is its own next.
  LevelInfo* GetNextLevel(int cls_id) const;
  LevelInfo* GetNextCanGradeUpLevel(int cls_id) const;
  bool IsLastLevel(int level_id) const;
  bool IsChapterLastLevel(int cls_id) const;

  bool IsAllLevelPass(ELevelProgressType grade) const;
  int GetAllLevelPassNum(ELevelProgressType grade) const;
  int GetChapterCurStars() const;
  bool IsOneLevelPass() const { return GetOneHighGradeLevel() != nullptr; }
  int GetLevelProgressCount() const { return GetChapterLevelsUnlockNum(); }
  // The frontier: the first level not yet passed, else the last one unlocked.
  LevelInfo* GetProgressLevel() const;
  LevelInfo* FindKeyLevel(bool skip_progress_level) const;
  // The level most worth playing.
  LevelInfo* FindLevel() const;
  LevelInfo* GetUnProgressMaxLevel() const;
  LevelInfo* GetOneHighGradeLevel() const;
  LevelInfo* GetChapterGradeUpLevel() const;
  LevelInfo* GetFailedCountMaxLevel() const;
  LevelInfo* GetLastDishLevel() const;
  LevelInfo* GetLastLoveLevel() const;
  LevelInfo* GetLastPlayLevel() const;

  // Replay levels: fully graded ones, marked at random to be played once more.

  bool CheckReplayLevels();
  LevelInfo* FindReplayLevel(const std::vector<LevelInfo*>& candidates) const;
  bool HasReplayLevel() const { return GetReplayLevel() != nullptr; }
  int GetReplayLevelNum() const;
  LevelInfo* GetReplayLevel() const;
  LevelInfo* GetLastReplayLevel() const;

  // Returns whether a chapter task advanced.
  bool CheckChapterAchievement() const;

  // Forced progress; the first two return the experience that it stands for.

  int ForcePassTilLevel(const LevelInfo& target, bool save);
  int ForcePassAllLevels(bool key_grade, bool leave_last_unplayed, bool save);
  void ForceResetAllLevels();
  int GetPassedLevelsExp() const;

  // Party chapters. A party's steps are its levels, with a gift after each group. The step arithmetic comes from the
  // chapter alone, so those queries take any party, none included; the others need the party and answer as though
  // nothing qualified without one.

  int GetPartyChapterProgressSize(const ActivityInfo* party) const;
  int GetPartyChapterLevelIndex(const ActivityInfo* /*party*/, int step) const;
  int GetPartyChapterLevelProgressIndex(const ActivityInfo* /*party*/, int level_index) const;
  LevelInfo* GetPartyChapterLevelInfo(const ActivityInfo* party, int step) const;
  int GetPartyChapterGiftIndex(const ActivityInfo* /*party*/, int step) const;
  RewardInfo* GetPartyChapterGiftReward(const ActivityInfo* party, int step) const;
  bool CanPartyChapterGetGift(const ActivityInfo* party, int step) const;
  LevelInfo* GetPartyChapterProgressLevel(const ActivityInfo* party) const;
  bool IsPartyChapterProgressLevel(const ActivityInfo* party, const LevelInfo* level) const;
  int GetPartyChapterCurLevelIndex(const ActivityInfo* party) const;
  void CheckPartyChapterLevelsInfo(const ActivityInfo* party, bool reset_index);
  // Lends the kitchen the upgrades that a party level names, until ResetPartyChapterSrc. Takes the names it finds out
  // of the list.
  void CheckPartyChapterSrc(std::vector<EShopItemId>& shop_item_ids) const;
  void ResetPartyChapterSrc() const;

  // The kitchen. "NeedLevelUp" asks for an unlocked item below its top; the one suggested is the lowest of them, and
  // none (or -1) when the player cannot pay for it.

  int GetBaseFoodsNum() const;
  BaseFoodInfo* GetBaseFood(int index) const;
  int GetBasefoodIndex(const BaseFoodInfo* food) const;
  std::vector<BaseFoodInfo*> GetBaseFoods() const;
  // Appends to `out`.
  void GetDefaultBasefoods(std::vector<BaseFoodInfo*>& out) const;
  bool IsAllBaseFoodLevelMax() const;
  bool NeedLevelUpBaseFood() const;
  int GetNeedLevelUpBaseFoodIndex() const;
  BaseFoodInfo* GetNeedLevelUpBaseFood() const { return GetBaseFood(GetNeedLevelUpBaseFoodIndex()); }
  bool CanNotLevelUpBaseFoodForCoin() const;
  bool IsChapterBaseFoodUiNew() const;

  // Counts the upgradable machines, whatever the flag.
  int GetMachinesNum(bool /*upgradable_only*/) const;
  MachineInfo* GetMachine(int index, bool upgradable_only) const;
  int GetMachineIndex(const MachineInfo* machine, bool upgradable_only) const;
  // Appends to `out`.
  void GetMachines(std::vector<MachineInfo*>& out, bool upgradable_only) const;
  bool IsAllMachineLevelMax() const;
  bool NeedLevelUpMachine() const;
  int GetNeedLevelUpMachineIndex() const;
  MachineInfo* GetNeedLevelUpMachine() const { return GetMachine(GetNeedLevelUpMachineIndex(), true); }
  bool CanNotLevelUpMachineForCoin() const;
  bool IsChapterMachineUiNew() const;

  int GetDecoratesNum() const;
  DecorateInfo* GetDecorate(int index) const;
  bool NeedLevelUpDecorate() const;
  int GetNeedLevelUpDecorateIndex() const;
  DecorateInfo* GetNeedLevelUpDecorate() const { return GetDecorate(GetNeedLevelUpDecorateIndex()); }

 private:
  bool HasGroupAfter(int group) const;
  // The levels in play order up to the first that fails the test, or that the level list lacks.
  std::vector<LevelInfo*> GetLeadingLevels(const std::function<bool(const LevelInfo&)>& test) const;
  // Both stop at the first level that is not.
  std::vector<LevelInfo*> GetOpenLevels() const;
  std::vector<LevelInfo*> GetPassedLevels() const;
  std::vector<KitchenItemInfo*> GetUpgradableItems() const;
  std::vector<DecorateInfo*> GetDecorates() const;
  // The level at an index of the level ids, null past them.
  LevelInfo* GetPartyLevelAt(int index) const;

  const StaticChapter* static_chapter_ = nullptr;
  int cur_level_index_ = 0;
  bool is_open_ = false;
  bool is_get_reward_ = false;
  int pass_difficulty_levels_num_ = 0;
  int last_replay_level_id_ = 0;
  const LevelInfo* activity_level_ = nullptr;
};
