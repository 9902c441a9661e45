#pragma once

#include <string>
#include <vector>

#include "Engine/Base/Ref.h"

class ChapterInfo;
class EconomyInfo;
class FunctionPropInfo;
class LevelInfo;
class MapInfo;
class PurchaseInfo;
class RankGroup;
class RewardInfo;
class StaticActivity;
class StaticRes;
enum class EActivitySubType : int;
enum class EActivityType : int;

// The player's state of one timed event. A life is one scheduled run of it, by the device's clock; the player joins a
// life when its help is first shown, and it is then running. Progress climbs a ladder of objectives, each with a
// reward. A life whose time is up stays alive while a reward is due.
class ActivityInfo : public engine::Ref {
 public:
  // A party is big, and is announced ahead, when its final objective is above this.
  static constexpr int kBigPartyLevels = 15;
  static constexpr int kBigPartyNoticeHours = 72;

  static ActivityInfo* Create(int id);
  bool Init(int id);
  void Tick(float seconds);

  const StaticActivity& static_activity() const { return *static_activity_; }
  int id() const;
  EActivityType type() const;
  bool is_runnning() const { return is_runnning_; }
  void set_is_runnning(bool running) { is_runnning_ = running; }
  const std::string& life_start_date() const { return life_start_date_; }
  void set_life_start_date(const std::string& stamp) { life_start_date_ = stamp; }
  int cur_progress() const { return cur_progress_; }
  void set_cur_progress(int progress) { cur_progress_ = progress; }
  bool is_cur_continue() const { return is_cur_continue_; }
  void set_is_cur_continue(bool go_on) { is_cur_continue_ = go_on; }
  int reward_get_count() const { return reward_get_count_; }
  void set_reward_get_count(int count) { reward_get_count_ = count; }
  int life_count() const { return life_count_; }
  void set_life_count(int count) { life_count_ = count; }
  std::vector<int>& purchase_gift_ids() { return purchase_gift_ids_; }
  const std::vector<int>& purchase_gift_ids_const() const { return purchase_gift_ids_; }
  int sort_index() const { return sort_index_; }
  void set_sort_index(int index) { sort_index_ = index; }
  float life_left_secs() const { return static_cast<float>(life_left_secs_); }

  // The schedule. A "Limit" that holds keeps a life from starting, or lets it end.

  long GetLifeLeftSecs() const;
  bool IsOpen() const;
  bool IsDevParty() const;
  bool CheckLifeLimit(bool for_start) const;
  bool CheckActivityTypeLimit() const;
  bool CheckProgressLevelLimit() const;
  bool CheckLifeDateLimit() const { return GetLifeLeftSecs() <= 0; }
  // Makes the single parties of one slot take turns.
  bool CheckMainLinePartyWeekLifeStartLimit() const;
  bool CanPlayLevels() const;
  bool IsLifeDateOut() const;
  // The clock was set back to before the life began.
  bool IsLifeDateError() const;
  LevelInfo* GetLevelLimitInfo() const;
  void CheckActivityNotification() const;

  // Lives.

  bool CanStartLife() const { return !IsAlive() && !CheckLifeLimit(true); }
  bool StartLife();
  bool CanEndLife() const;
  bool EndLife(bool force);
  bool CheckLifeStart() { return StartLife(); }
  bool CheckLifeEnd();
  // Ends and starts as due; returns whether it is then alive.
  bool CheckLife();
  bool HasLife(bool running_only) const;
  // Alive and not joined yet.
  bool CheckNewActivity() const;
  bool StartActivity();
  bool EndActivity();
  bool CheckActivity();

  bool IsAlive() const { return !life_start_date_.empty(); }
  bool IsRunning() const { return IsAlive() && is_runnning_; }
  bool IsTimeOut() const { return IsAlive() && life_left_secs_ <= 0; }
  bool IsNearlyTimeOut() const;
  bool IsRunningTimeOut() const { return IsRunning() && IsTimeOut(); }
  bool IsRunningNearlyTimeOut() const { return IsRunning() && IsNearlyTimeOut(); }
  float GetActivityTimeUpdateDelta() const;
  float GetGiftTimeUpdateDelta() const;
  std::string GetCurLeftTimeStr() const;
  std::string GetGiftTimeStr() const { return GetCurLeftTimeStr(); }

  // Announcements.

  bool IsBigParty(int levels = kBigPartyLevels) const;
  // Starts the life when the date has come.
  bool CheckBigPartyComing(int hours = kBigPartyNoticeHours, int levels = kBigPartyLevels);
  // The seconds until a fixed date's midnight, however far off: `hours` is not read.
  long GetBigPartyCommingSecs(int hours = kBigPartyNoticeHours, int levels = kBigPartyLevels) const;
  float GetBigPartyComingTimeUpdateDelta() const;
  std::string GetBigPartyComingTimeStr() const;
  bool IsComingAfterSomeLevels(int levels) const;

  // Progress.

  bool IsActivityProgress() const;
  bool IsActivityProgressNull() const { return IsActivityProgress() && cur_progress_ == 0; }
  bool IsActivityProgressNewGroup() const;
  bool CanAddProgress() const;
  // A sub type of none counts for every event.
  bool AddProgress(EActivitySubType sub_type, int amount);
  // Passes up the reward in hand for the next objective.
  bool ContinueRun();
  // Back to nothing, or for a party to its last gift.
  void GiveUpProgress();
  bool is_give_up() const { return is_give_up_; }
  bool IsGiveUpProgress() const { return is_give_up() && cur_progress_ == 0; }
  void GiveUpProgressComplete() { is_give_up_ = false; }
  // The highest objective reached, or -1.
  int GetCurProgressOverIndex() const;
  int GetCurProgressRunningIndex() const { return GetCurProgressOverIndex() + 1; }
  int GetProgress2FeatureParamIndexValue() const;
  int GetTotalProgress() const;
  int GetObjectiveSize() const;
  bool IsProgressFulfilIndex(int index) const;
  bool IsCurProgressFulfil() const { return IsFulfilledAt(cur_progress_); }
  bool IsCurProgressAlmostFulfil() const { return IsFulfilledAt(cur_progress_ + 1); }
  bool IsCurProgressFinalFulfil() const { return cur_progress_ >= GetTotalProgress(); }

  // Claims.

  bool IsAnyRewardGot() const { return reward_get_count_ > 0; }
  bool IsRewardGot(int index) const { return index != -1 && reward_get_count_ > index; }
  bool IsCurProgressRewardGot() const { return IsRewardGot(GetCurProgressOverIndex()); }
  bool IsUnGetReward() const;
  bool CanGetReward() const { return CanGetFinalReward() || CanGetNormalReward() || CanGetRankReward(); }
  bool CanGetNormalReward() const { return IsUnGetReward() && !IsCurProgressFinalFulfil() && IsCurProgressFulfil(); }
  bool CanGetFinalReward() const { return IsUnGetReward() && IsCurProgressFinalFulfil(); }
  bool IsGotFinalReward() const;
  // Counts one claim. The caller pays GetCurRewardInfo, which it must read first: a claim may end the life.
  bool GetReward();
  int GetNextRewardIndex() const { return reward_get_count_ < GetObjectiveSize() ? reward_get_count_ : -1; }
  bool CanRewardShow(int index) const;

  // The rank list; other kinds of event do nothing here.

  bool RankActive();
  bool RankStop();
  bool RankReward();
  bool RankDispose();
  bool IsRankActive() const;
  bool IsRankStop() const;
  bool CheckForceRankActive();
  bool CheckActivityRank();
  bool CanGetRankReward() const;
  const RankGroup* GetCurRankGroup() const;
  int GetCurRankGroupID() const;
  RewardInfo* GetCurRankReward() const;
  bool GetRankReward();

  // Gift packs. A single pack stays on offer; a pair, until both are bought.

  bool HasGift() const;
  bool HasGift2() const;
  void ClearPurchaseGiftIds() { purchase_gift_ids_.clear(); }
  void AddPurchaseGiftID(int purchase_id);
  bool HasPurchasedGift(int purchase_id) const;
  bool HasPurchasedGift1() const;
  bool HasPurchasedGift2() const;
  PurchaseInfo* GetGiftPurchase() const;
  PurchaseInfo* GetGiftPurchase2() const;
  bool CheckGiftNormalPop() const;
  void HandleGiftNormalPop() const;
  bool CheckGiftRevivePop() const;
  void HandleGiftRevivePop() const;

  // While running, adds the guests that the event brings and `ids` lacks.
  void GetRoleIds(std::vector<int>& ids) const;
  // Every event ships with the game; none has resources to download.
  bool NeedResource() const { return false; }
  void SetResourcePath() const;

  // Texts, pictures and the progress bar.

  std::string GetActivityName() const;
  std::string GetObjectiveName() const;
  std::string GetObjectiveTips() const;
  std::string GetObjectiveDesc(int index) const;
  std::string GetObjectiveDetail() const;
  std::string GetCurRewardTips() const;
  std::string GetCurProgressStr(int index) const;
  std::string GetCurRewardGemStr() const;
  const StaticRes* GetIconRes() const;
  const StaticRes* GetElementRes() const;
  // Looked up on first use and kept.
  const StaticRes* GetGiftIconRes() const;
  const StaticRes* gift_icon_res() const { return gift_icon_res_; }
  const StaticRes* GetRewardBoxRes(int index) const;
  const StaticRes* GetRewardBoxOpenRes(int index) const;
  const StaticRes* GetCurRewardBoxRes() const;
  const StaticRes* GetCurRewardBoxOpenRes() const;
  float GetProgressRealPercent() const;
  // Each objective gets an equal share of the bar. `offset` is taken off the progress first.
  float GetProgressRatio(int offset = 0) const;
  float GetProgressPercent(int offset = 0) const { return GetProgressRatio(offset) * 100; }
  float GetReward1Ratio() const;
  float GetReward2Ratio() const { return 2 * GetReward1Ratio(); }
  float GetRewardLastRatio() const;
  // Between two side buttons on the map.
  static constexpr float GetUIDistance() { return 130; }

  // Rewards, by objective; "current" is the highest objective reached.

  // An index outside the objectives is a caller's mistake, and logged. The current and the next reward are null,
  // quietly, while there is none.
  RewardInfo* GetRewardInfo(int index) const;
  RewardInfo* GetFinalRewardInfo() const { return GetRewardInfo(GetObjectiveSize() - 1); }
  RewardInfo* GetCurRewardInfo() const { return RewardInfoOrNull(GetCurProgressOverIndex()); }
  RewardInfo* GetNextRewardInfo() const { return RewardInfoOrNull(GetNextRewardIndex()); }
  EconomyInfo* GetRewardEconomy(int index) const;
  int GetRewardGem(int index) const;
  int GetRewardPropSize(int index) const;
  int GetRewardPropId(int index, int prop) const;
  FunctionPropInfo* GetRewardProp(int index, int prop) const;
  int GetRewardPropNum(int index, int prop) const;
  EconomyInfo* GetCurRewardEconomy() const;
  int GetCurRewardGem() const;
  int GetCurRewardPropsSize() const;
  int GetCurRewardPropId(int prop) const;
  FunctionPropInfo* GetCurRewardProp(int prop) const;
  int GetCurRewardPropNum(int prop) const;
  FunctionPropInfo* GetCurRewardEnergyProp() const;
  std::vector<int> GetCurRewardPropsIds() const;
  std::vector<int> GetCurRewardPropsNum() const;
  int GetTotalRewardGem() const;
  // Adds every objective's boosters to two parallel lists.
  void GetTotalRewardProps(std::vector<int>& ids, std::vector<int>& nums) const;

  // Parties, which have a map of their own.

  MapInfo* GetPartyMap() const;
  int GetPartyTotalLevelsSize() const;
  ChapterInfo* GetSinglePartyChapter() const;
  ChapterInfo* GetSinglePartyMainLineChapter() const;
  LevelInfo* GetSinglePartyCurLevel() const;
  ChapterInfo* GetBranchPartyMainChapter() const;
  int GetBranchPartySubChapterNum() const;
  ChapterInfo* GetBranchPartySubChapter(int index) const;
  int GetMultiplePartyChapterNum() const;
  ChapterInfo* GetMultiplePartyChapter(int index) const;
  // Appends every chapter of the party's map.
  void GetMultiplePartyChapters(std::vector<ChapterInfo*>& chapters) const;
  // The unfinished chapter that is furthest behind.
  ChapterInfo* GetMultiplePartyCanPlayChapter() const;
  LevelInfo* GetMultiplePartyCurLevel(const LevelInfo* level) const;
  LevelInfo* GetMultiplePartyNextLevel(const LevelInfo* level) const;
  bool IsMainLineParty() const;
  bool IsNeedUseChapterCurIndexParty() const;
  LevelInfo* GetPartyProgressLevel(const ChapterInfo* chapter) const;
  void CheckPartyChapterLevelsInfo(bool reset_index) const;

 private:
  bool IsUntouched() const { return !IsTimeOut() && !IsAnyRewardGot() && cur_progress_ == 0; }
  bool IsFulfilledAt(int progress) const;
  bool IsRank() const;
  int GetLastGiftProgress() const;
  static void Save();
  void ResetRun();
  void CollectProgressFeature(int objective) const;
  RewardInfo* RewardInfoOrNull(int index) const { return index == -1 ? nullptr : GetRewardInfo(index); }
  std::vector<ChapterInfo*> GetPartyChapters() const;
  std::vector<ChapterInfo*> GetPartyChapters(EActivityType kind) const;

  const StaticActivity* static_activity_ = nullptr;
  std::string life_start_date_;  // The scheduled start; empty between lives.
  double life_left_secs_ = 0;    // With days left, a float is too coarse to count one frame.
  int life_count_ = 0;
  bool is_runnning_ = false;
  int cur_progress_ = 0;
  bool is_cur_continue_ = false;
  bool is_give_up_ = false;
  int reward_get_count_ = 0;
  std::vector<int> purchase_gift_ids_;
  int sort_index_ = -1;
  mutable const StaticRes* gift_icon_res_ = nullptr;
};
