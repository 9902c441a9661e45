/*
 * Ends a level, judges it, and keeps and pays what it earned. CheckLevelOver stops play once the
 * limit is reached, LevelOver waits a moment, and CheckLevelResult repeats until orders and combo
 * have settled before it chooses LevelSuccess or LevelFaild. A win adds to reward_income_ and
 * reward_exp_ and saves them as an unpaid record; GetLevelReward pays them, clears them and saves
 * again. RestoreUnpaidReward loads a record that was saved but not yet paid. The progress figures
 * and texts are computed from the counters in play_.
 */
#include <algorithm>
#include <vector>

#include "Classes/Implementary/ActivityManager/ActivityManager.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityInfo.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Figures.h"
#include "Classes/Implementary/Data/Dynamic/Growth/LabelList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapList.h"
#include "Classes/Implementary/Data/Dynamic/StoredRow.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EActivitySubType.h"
#include "Classes/Implementary/Data/Enums/EActivityType.h"
#include "Classes/Implementary/Data/Enums/EChapterSubType.h"
#include "Classes/Implementary/Data/Enums/ELevelConditionType.h"
#include "Classes/Implementary/Data/Enums/ELevelObjectiveType.h"
#include "Classes/Implementary/Data/Enums/ELevelProgressType.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/GameStringTbl.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthFeatureId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthParamId.h"
#include "Classes/Implementary/Data/Static/StaticActivityTbl.h"
#include "Classes/Implementary/Data/Static/StaticChapterTbl.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Classes/Implementary/GameObject/FunctionProp/FunctionPropCollection.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/Level/LevelFeatures.h"
#include "Classes/Implementary/GameObject/Machine/MachineCollection.h"
#include "Classes/Implementary/GameObject/Mission/FoodMissionCollection.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/GameObject/Tutor/ETutorId.h"
#include "Classes/Implementary/GameObject/Tutor/TutorManager.h"
#include "Classes/Implementary/Screen/GameScreen.h"
#include "Classes/Implementary/Screen/Play/Game/GameContent.h"
#include "Classes/Implementary/Screen/Play/GameMenu.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Shared/Tools/EnumCast.h"

using namespace engine;
using namespace kitchen;

namespace {

// Seconds from the end of play to the first judgement; a running combo can stretch them.
constexpr float kWaitAfterTime = 3.0f;
constexpr float kWaitAfterGuests = 2.0f;
constexpr float kWaitForBusyOrders = 2.0f;
constexpr int kDeciles = 10;
// How the growth feature says "won after a revive"; a plain win is 0.
constexpr int kWonAfterRevive = 3;
// How the growth feature names experience won in a level.
constexpr int kExpFromLevel = 0;

// In a winning streak, a task is counted for each of these that the play did not break.
constexpr ELevelConditionType kSingleConditions[] = {ELevelConditionType::kGuest, ELevelConditionType::kDustbin,
                                                     ELevelConditionType::kFood, ELevelConditionType::kSubmit};
// Relies on the known objectives lying between kTurnover and kCombo in the enum. A type added
// outside that range could not be won, because IsFullfilLevelObjective asks here first.
bool IsKnownObjective(ELevelObjectiveType type) {
  return type >= ELevelObjectiveType::kTurnover && type <= ELevelObjectiveType::kCombo;
}

// The numeric value of a kind minus one is its slot in goods_, which has four slots, so these
// kinds must keep the values 1 to 4.
constexpr EActivitySubType kGoodsKinds[] = {EActivitySubType::kCombo, EActivitySubType::kCustomer,
                                            EActivitySubType::kDish, EActivitySubType::kDrink};

}  // namespace

// Returns true just when this call ended the level.
bool GameLevel::CheckLevelOver() {
  // A paused level does not end: coins that land under the pause sheet may send the last guest away, and an end then
  // would put its lock over the sheet's Continue while its judgement waits for orders that the pause holds, so neither
  // would ever go on. Resuming checks again. GameLevelTest's ALastGuestWhoLeavesDuringAPause... shows it.
  if (!play_.is_running || play_.is_pause || IsResultRunning()) return false;
  // Comes before the limit check, so the kitchen can close for lack of time although the level
  // does not end yet. LevelClose may then be called again by later checks.
  if (IsLevelDurationLimitSoon(0) && Content()) Content()->LevelClose();
  if (!IsFullfilLevelLimit()) return false;
  LevelOver();
  return true;
}

// Moves to kOver first, because CheckLevelResult gives up in any other state. The screen locked
// here is unlocked again by LevelSuccess or by the revive offer in LevelFaild.
void GameLevel::LevelOver() {
  fsm_.Go(EState::kOver);
  play_.is_running = false;
  Orders().EndLevel();
  Machines().PauseMachines();
  LockScreen();
  const float combo_wait = IsWorthOfComboNum() ? play_.combo_time_left : 0;
  // The longer wait wins. In a timed level a worthwhile combo with 4.5 seconds left delays the
  // judgement by 4.5 seconds, and one with 1 second left leaves it at 3.
  Later(std::max(IsLevelDurationLimit() ? kWaitAfterTime : kWaitAfterGuests, combo_wait),
        [this] { CheckLevelResult(); });
}

// Returns true once a result was chosen. False means that the state has moved on, that another
// check is scheduled, or that the limit is no longer reached.
bool GameLevel::CheckLevelResult() {
  if (!is_level_state_over()) return false;
  // The last dish may have started a combo after play ended, or the wait may end a frame before the combo does. Judged
  // now, the win would take its reward before that combo is cashed, and the combo's coins would never be paid.
  const bool is_combo_due = IsLessCombo() && play_.combo_time_left > 0;
  const bool is_busy = Orders().IsCurMissionsBusy();
  if (is_busy || is_combo_due) {
    // Busy orders are asked about again at a fixed interval, while a combo alone is waited out for
    // exactly its remaining time. The new check goes through the same tests, so an order that
    // finishes into a fresh combo is waited for again.
    Later(is_busy ? kWaitForBusyOrders : play_.combo_time_left, [this] { CheckLevelResult(); });
    return false;
  }
  if (!IsFullfilLevelLimit()) return false;
  if (IsFullfilLevelObjective()) {
    LevelSuccess();
  } else {
    LevelFaild(false);
  }
  return true;
}

void GameLevel::LevelSuccess() {
  // A second call must not add the reward or count the tasks twice.
  if (is_level_state_success()) return;
  // Taken once, before the state changes and the level is passed, so that the saved level, the
  // income and the chapter tasks use the same sum.
  const int total_reward = GetTotalReward();
  fsm_.Go(EState::kSuccess);
  // Progress and replay are read before PassLevel records the win; read afterwards, the old
  // progress could not be compared with the new one.
  const ELevelProgressType old_progress = level_info_->cur_progress();
  const bool was_replay = level_info_->is_replay();
  LevelList& levels = User().GetLevelList();
  levels.CheckAdGiftGot();
  if (GameMenu* hud = Hud()) hud->GameSuccess();
  if (GameContent* content = Content(); Verify(content)) content->GameSuccess();
  levels.PassLevel(level_info_->cls_id(), grade(), total_reward, IsNeedUpdatePartyChapterCurIndex());
  MarkNewItems(chapter_info()->id());
  reward_income_ += total_reward;
  // Experience is for reaching a higher progress than before. Winning again without raising it
  // brings coins but no experience.
  if (level_info_->cur_progress() > old_progress) reward_exp_ += level_info_->GetCurRewardExp();
  // Saved as soon as both sums are complete, so a game closed before the player collects still has
  // the reward on record.
  KeepUnpaidReward();
  UnlockScreen();
  if (grade() > ELevelProgressType::kGrade1) Tutors().FulfilTutor(ETutorId::kHigherGrade);
  CountComboChapterWork();
  CountLoveChapterWork();
  CountSuccessChapterWorks(total_reward);
  CollectSuccessFeatures(was_replay);
}

// Reports a win to the chapter tasks, then lets the chapter and its map check their achievements.
void GameLevel::CountSuccessChapterWorks(int total_reward) {
  CountChapterWork(EChapterSubType::kIncome, level_info_->chapter_id(), total_reward);
  if (User().GetLevelList().IsContinuousSuccess()) {
    for (const ELevelConditionType condition : kSingleConditions) {
      // A breach stays in broken_conditions after a revive, so a revived win does not extend the
      // streak for that condition, although it still counts towards the two general win streaks
      // below.
      if (!play_.broken_conditions.contains(condition))
        CountChapterWork(EChapterSubType::kConditionStreak, ToInt(condition));
    }
    CountChapterWork(EChapterSubType::kWinStreak, 0);
    CountChapterWork(EChapterSubType::kDailyWinStreak, 0);
  }
  CountChapterWork(EChapterSubType::kLevelGrade, level_info_->cls_id(), ToInt(grade()));
  chapter_info()->CheckChapterAchievement();
  if (MapInfo* map = chapter_info()->GetMapInfo()) map->CheckMapAchievement();
  std::vector<int> used_props;
  User().GetLevelList().GetUserdPropIds(used_props);
  for (const int prop_id : used_props) CountChapterWork(EChapterSubType::kPropUsedInWin, prop_id);
}

// The replay flag is passed in because by now the win is recorded, and LevelSuccess read the flag
// before that.
void GameLevel::CollectSuccessFeatures(bool was_replay) {
  using enum EGrowthParamId;
  const LevelList& levels = User().GetLevelList();
  CollectFeature(EGrowthFeatureId::kLevelResult,
                 DescribeCurrentPlay()
                     .With(kLevelsPlayed, levels.total_play_level_count())
                     .With(kLevelResult, level_info_->IsCurPlayingRevived() ? kWonAfterRevive : 0)
                     .With(kGradeFailures, level_info_->cur_grade_failed_count())
                     .WithFlag(kIsReplay, was_replay)
                     .With(kEnergy, User().GetPlayerInfo().GetCurEnergyAnalytiscData())
                     .WithFlag(kIsActivityLevel, IsActivityLevel())
                     .With(kMainPropsLeft, User().GetFunctionPropList().GetMainPropsLeftNum())
                     .With(kHardLevelsPassed, chapter_info()->pass_difficulty_levels_num())
                     .With(kMapKeys, chapter_info()->GetMapCurKeyNum())
                     .With(kAttribution, User().GetGrowthLabelList().adjust_attribute_id())
                     .With(kGradeEdgedCount, level_info_->cur_grade_edged_count())
                     .With(kRunLevelsEntered, levels.onece_game_enter_level_count())
                     .WithFlag(kGotKey, level_info_->is_key_get())
                     .With(kLevelsFlow, levels.user_levels_flow()));
  if (!IsHardLevel()) return;
  CollectFeature(EGrowthFeatureId::kLevelProgress,
                 {{kChapter, chapter_info()->id()}, {kLevelProgress, GetLevelProgressForParamValue()}});
}

// Fails the play and offers a revive; on_condition tells the HUD whether a broken condition or a
// missed objective was the cause.
void GameLevel::LevelFaild(bool on_condition) {
  // Several paths can report the same failure, such as a tip's timeout and a direct call, and the
  // revive must be offered once.
  if (is_level_state_faild()) return;
  fsm_.Go(EState::kFaild);
  // The tutor may call this later, so it is tied to the lifetime of the play.
  const Callback offer_revive = play_lifetime_.Guard([on_condition] {
    UnlockScreen();
    if (GameMenu* hud = Hud()) hud->GameFaild(on_condition);
    if (GameContent* content = Content(); Verify(content)) content->GameFaild();
  });
  // If the tutor has advice to show, the callback is left to it; otherwise the offer is made at
  // once. The screen is unlocked inside the callback, so dropping both calls would leave it
  // locked.
  if (!Tutors().CheckTutor(ETutorId::kUpgradeAdvice, {}, {}, offer_revive, 0, true)) offer_revive();
  CountComboChapterWork();
  CountLoveChapterWork();
}

void GameLevel::CountLoveChapterWork() {
  if (!IsLevelObjectiveLove()) return;
  // A revived play ends more than once: each end reports the hearts won since the one before, or the task would
  // count them again.
  CountChapterWork(EChapterSubType::kLove, chapter_info()->id(), play_.love - play_.love_reported);
  // A play that ends with 5 hearts and, after a revive, ends again with 8 reports 5 and then 3.
  play_.love_reported = play_.love;
}

// An unknown objective type is not fulfilled whatever its number; without that test a progress of
// 0 would meet an objective of 0.
bool GameLevel::IsFullfilLevelObjective() const {
  return IsKnownObjective(GetLevelObjectiveType()) && GetLevelCurProgress() >= GetLevelObjective();
}

// The one source of progress for the win test, the progress share and the texts, so these cannot
// disagree. An unknown type counts as 0.
int GameLevel::GetLevelCurProgress() const {
  switch (GetLevelObjectiveType()) {
    case ELevelObjectiveType::kTurnover:
      return GetTurnover();
    case ELevelObjectiveType::kFee:
      return play_.love;
    case ELevelObjectiveType::kFood:
      return play_.dishes;
    case ELevelObjectiveType::kCombo:
      return play_.turnover;
    default:
      return 0;
  }
}

// Without an objective above 0 the share is 0: the division would give the bar and the hard level's steps a NaN or an
// infinity to compare.
float GameLevel::GetLevelProgress() const { return ObjectivePercent(GetLevelCurProgress(), GetLevelObjective()); }

// With an objective of 250 a tenth is 25: a progress of 60 gives 2, while 50 gives 1, because a
// shared bound goes to the lower range. 250 gives 9 and 251 gives 10.
int GameLevel::GetLevelProgressForParamValue() const {
  // Whole tenths of the objective: each bound is the one before it plus a tenth, both bounds belong to a range, and
  // below an objective of ten every tenth is 0.
  const int progress = GetLevelCurProgress();
  const int tenth = GetLevelObjective() / kDeciles;
  for (int decile = 0; decile < kDeciles; ++decile) {
    if (progress >= decile * tenth && progress <= (decile + 1) * tenth) return decile;
  }
  // Reached by any progress above ten whole tenths. As the tenth is rounded down, that can be
  // short of the objective: with 255 the last bound is 250, so 252 already gives 10.
  return kDeciles;
}

std::string GameLevel::GetLevelCurProgressStr() const { return std::to_string(GetLevelCurProgress()); }

// Empty for an unknown objective, so that GetLevelProgressStr then shows the current number alone.
std::string GameLevel::GetLevelObjectiveProgressStr() const {
  return IsKnownObjective(GetLevelObjectiveType()) ? Numbered("/", GetLevelObjective()) : "";
}

std::string GameLevel::GetLevelProgressStr() const { return GetLevelCurProgressStr() + GetLevelObjectiveProgressStr(); }

// While income is doubled, half of the turnover counts as the prop's share. The division drops the
// remainder: 300 and 301 both give 150.
int GameLevel::GetPropReward() const { return Boosters().IsDoubleFoodIncome() ? play_.turnover / 2 : 0; }

std::string GameLevel::GetComboRewardStr() const { return Numbered("+", play_.combo_coins); }

std::string GameLevel::GetPropRewardStr() const { return Numbered("+", GetPropReward()); }

std::string GameLevel::GetLoveRewardStr() const {
  return Numbered("+", play_.love) + " " + GameStringTbl::SharedGameStringTbl().str(EStringId::kLoveRewardUnit);
}

const StaticRes* GameLevel::GetLevelCoinRes() const {
  // The map's own coin is used for main line chapters; with no chapter, another kind of chapter or
  // no current map, the common coin icon is taken.
  const MapInfo* map =
      chapter_info() && chapter_info()->IsMainLineChapter() ? User().GetMapList().GetCurMap() : nullptr;
  return map ? map->GetMapCoinIcon() : StaticResTbl::SharedStaticResTbl().static_res(EResId::kIconCoin);
}

// Grants at most one step per call and returns true when it did. A progress that jumps past two
// thresholds needs two calls to collect both rewards.
bool GameLevel::CheckHardLevelReward() {
  if (!IsHardLevel()) return false;
  const StaticChapter& chapter = chapter_info()->static_chapter();
  // hard_reward_step is the last step granted, so the candidate is the one after it, and a step
  // beyond the chapter's table ends the rewards.
  const int step = play_.hard_reward_step + 1;
  if (step >= chapter.hard_level_reward_size()) return false;
  if (GetLevelProgress() < static_cast<float>(chapter.hard_level_progress(step))) return false;
  GameMenu* hud = Hud();
  // The HUD hears of the new step before the play's counters change, and refreshes the objective
  // after they have.
  if (hud) hud->RefreshHardLevelReward(step);
  play_.hard_reward_step = step;
  play_.hard_reward_coins += chapter.hard_level_reward(step);
  if (hud) hud->RefreshCurObjective();
  return true;
}

// Adds the table's rewards from step 0 up to and including the last one granted: rewards of 10, 20
// and 30 with step 1 give 30. A step below 0 gives 0.
int GameLevel::GetHardLevelRewardCoins() const {
  int coins = 0;
  for (int step = 0; step <= play_.hard_reward_step; ++step)
    coins += chapter_info()->static_chapter().hard_level_reward(step);
  return coins;
}

int GameLevel::GetCurActivityGoodsNum() const {
  const ActivityInfo* event = User().GetActivityList().GetProgressGoodsActivity(false);
  // Without an event the kind is 0, which the range check below turns into a count of 0. A kind of
  // 2 reads goods_[1].
  const int kind = event ? ToInt(event->static_activity().sub_type()) : 0;
  return kind >= 1 && kind <= std::ssize(goods_) ? goods_[kind - 1] : 0;
}

void GameLevel::set_level_reward_income(int income) {
  reward_income_ = income;
  KeepUnpaidReward();
}

void GameLevel::HandleAdIncome() {
  // Set rather than added, so repeating the call with the same reward does not raise it further.
  ad_income_ = reward_income_;
  KeepUnpaidReward();
}

// During a party play, income and experience are not paid here, yet they are cleared like the
// others, and event progress is added in both cases.
bool GameLevel::GetLevelReward() {
  if (!RuntimeInfo::SharedActivityManager().IsCurPlayParty()) PayIncomeAndExp();
  // Cleared after the payment, which reads these sums, and before the save below. A second call
  // then pays no coins or experience, and RestoreUnpaidReward turns down a record with an income
  // of 0.
  reward_income_ = 0;
  ad_income_ = 0;
  reward_exp_ = 0;
  AddEventProgress();
  // In the frame of the payment, so that the disk has either the reward unpaid or paid.
  KeepUnpaidReward();
  return true;
}

void GameLevel::KeepUnpaidReward() const {
  // With nothing to collect, an empty row replaces the earlier record, so an old reward does not
  // come back.
  if (!CanGetLevelIncomeReward() || !level_info_) return StoredRow().Save(ERecordId::kUnpaidLevelReward);
  // RestoreUnpaidReward reads these fields back by position, so a field added or moved here has to
  // change there as well.
  StoredRow::Of(level_info_->cls_id(), reward_income_, ad_income_, reward_exp_, goods_[0], goods_[1], goods_[2],
                goods_[3], User().GetActivityList().cur_play_party_id(), IsActivityLevel())
      .Save(ERecordId::kUnpaidLevelReward);
}

// Reads into locals first: the members stay untouched unless the row is complete, its level still
// exists and its income is above 0.
void GameLevel::RestoreUnpaidReward() {
  StoredRow row = StoredRow::Load(ERecordId::kUnpaidLevelReward);
  int level_id = 0;
  int income = 0;
  int ad_income = 0;
  int exp = 0;
  std::array<int, 4> goods{};
  int party_id = 0;
  bool is_activity_level = false;
  if (!row.Read(level_id, income, ad_income, exp, goods[0], goods[1], goods[2], goods[3], party_id, is_activity_level))
    return;
  LevelInfo* level = User().GetLevelList().level(level_id);
  if (!level || income <= 0) return;
  level_info_ = level;
  reward_income_ = income;
  ad_income_ = ad_income;
  reward_exp_ = exp;
  goods_ = goods;
  // As they stood when the level was won: a party pays its own way, and an event level adds to its event.
  if (party_id != 0) RuntimeInfo::SharedActivityManager().SetCurPlayParty(party_id);
  if (is_activity_level && chapter_info()) chapter_info()->SetActivityLevel(level);
}

// Must run while the sums still hold the reward. The final income decides the coins paid, but
// reward_income_ decides whether there is a payment at all.
void GameLevel::PayIncomeAndExp() {
  if (reward_income_ > 0) User().GetEconomyList().EconomyForceProduce({.coins = GetLevelFinalIncome()});
  if (reward_exp_ > 0) {
    User().GetPlayerInfo().AddPlayerExp(reward_exp_);
    CollectFeature(EGrowthFeatureId::kExpGain,
                   {{EGrowthParamId::kExpSource, kExpFromLevel}, {EGrowthParamId::kExpAmount, reward_exp_}},
                   reward_exp_);
  }
  // Does not depend on income or experience: any level other than a hard one adds to this
  // progress.
  if (!IsHardLevel()) User().GetPlayerInfo().AddCurPiggyProgress();
}

void GameLevel::AddEventProgress() {
  ActivityList& events = User().GetActivityList();
  ActivityInfo* party = RuntimeInfo::SharedActivityManager().GetCurPlayParty();
  // The order matters: AddPartyProgress does its work inside this condition and is called for any
  // current party, while the chapter moves on just when that call succeeds.
  if (party && events.AddPartyProgress(party) && IsNeedUpdatePartyChapterCurIndex() && chapter_info()) {
    // The index moves to the level after the one just won: winning the level at index 4 sets 5. It
    // is saved at once.
    chapter_info()->UpdateCurLevelIndex(chapter_info()->static_chapter().level_index(level_info_->cls_id()) + 1);
    User().GetChapterList().SaveChapterInfo();
  }
  if (IsActivityLevel()) events.AddActivityProgress(EActivityType::kLevels, EActivitySubType::kNone, 1);
  // Goods go to a single type of event. kGoods is tried first, and kRank gets them just when
  // kGoods cannot take progress.
  for (const EActivityType type : {EActivityType::kGoods, EActivityType::kRank}) {
    if (!events.CanAddActivityProgress(type)) continue;
    for (const EActivitySubType kind : kGoodsKinds) events.AddActivityProgress(type, kind, goods_[ToInt(kind) - 1]);
    return;
  }
}
