/*
 * Advances a running level frame by frame, tells when its limit is reached and keeps its running
 * totals. Tick passes the frame time to orders, food sources, machines and slots, then to the
 * combo. Serving enters through FinishFood, whose delivery callback calls StepCombo. StepCombo
 * raises the combo and restarts the timer that TickCombo runs down, and both pay out through
 * CashCombo. Nearly all of this state sits in play_, so the order in which these methods read and
 * reset the combo count and its time matters.
 */
#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Events/DayWorkList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/DayWorkLogicType.h"
#include "Classes/Implementary/Data/Enums/EActivitySubType.h"
#include "Classes/Implementary/Data/Enums/EChapterSubType.h"
#include "Classes/Implementary/Data/Ids/EAudioId.h"
#include "Classes/Implementary/Data/Ids/EConstantID.h"
#include "Classes/Implementary/Data/Static/AudioTbl.h"
#include "Classes/Implementary/Data/Static/ConstantTbl.h"
#include "Classes/Implementary/Data/Static/StaticChapterTbl.h"
#include "Classes/Implementary/Data/Static/StaticMachineTbl.h"
#include "Classes/Implementary/GameAudio/GameAudioManager.h"
#include "Classes/Implementary/GameObject/BaseFood/BaseFoodCollection.h"
#include "Classes/Implementary/GameObject/FunctionProp/FunctionPropCollection.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/Machine/MachineCollection.h"
#include "Classes/Implementary/GameObject/MakingFood/GameMakingFood.h"
#include "Classes/Implementary/GameObject/MakingFood/MakingFoodCollection.h"
#include "Classes/Implementary/GameObject/Mission/FoodMissionCollection.h"
#include "Classes/Implementary/GameObject/Mission/GameFoodMission.h"
#include "Classes/Implementary/GameObject/Role/GameGuest.h"
#include "Classes/Implementary/Screen/Play/Game/GameContent.h"
#include "Classes/Implementary/Screen/Play/GameMenu.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Classes/Shared/Tools/FitResolution.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Node.h"
#include "Engine/UI/Text.h"

using namespace engine;
using namespace kitchen;

namespace {

// A guest needs this long at the counter, at the least.
constexpr float kShortestVisit = 3.0f;
// Seconds that a running combo must still have for automatic serving to hold a dish back for it.
constexpr float kComboWaitMargin = 0.5f;

void CountDayWork(DayWorkLogicType type, int key = 0) { User().GetDayWorkList().UpdateDayWorkInfo(type, key, 1); }

// The walk is a share of the design width divided by the guest speed: 600 units at speed 300 take
// 2 seconds. A speed of zero gives 0 instead of a division by zero.
float AverageWalkSeconds() {
  const float speed = WholeConstant(EConstantID::kGuestWalkSpeed);
  return speed > 0 ? Common::SharedFitResolution().editor_resolution().width * GameLevel::kAverageWalkShare / speed : 0;
}

}  // namespace

void GameLevel::Tick(float dt) {
  if (play_.is_running && !play_.is_pause) {
    // The check comes before the subtraction, so the frame that uses up the time still runs in
    // full. With 0.01 left and a dt of 0.016 the time drops to -0.006, and the next tick calls
    // CheckLevelOver. While sugar lasts, the time stands still.
    if (IsLevelDurationLimit() && play_.time_left <= 0) {
      CheckLevelOver();
    } else if (IsLevelDurationLimit() && !Boosters().IsSugarDuration()) {
      play_.time_left -= dt;
    }
    Orders().MissionTick(dt);
    Sources().BaseFoodTick(dt);
    Machines().MachineTick(dt);
    Slots().MakingTick(dt);
  }
  // It runs on while the level is paused or over: the wait for the result lets a last combo be cashed.
  TickCombo(dt);
}

// A guest limit needs both conditions: with the last guest counted off, orders may still be open,
// and the level waits for them. A level with neither limit is never fulfilled here.
bool GameLevel::IsFullfilLevelLimit() const {
  if (IsLevelDurationLimit()) return play_.time_left <= 0;
  return IsLevelGuestLimit() && play_.guests_left <= 0 && Orders().IsAllPosMissionOver();
}

// The larger of two bounds decides. With a walk of 2 seconds and a mission count of 1, the end is
// soon below 2 + 3 = 5 seconds. With a count of 4 it is soon from 4 * 2 = 8 seconds down.
bool GameLevel::IsLevelDurationLimitSoon(float delay) const {
  if (!IsLevelDurationLimit()) return false;
  const float left = play_.time_left - delay;
  const float walk = AverageWalkSeconds();
  return play_.time_left <= 0 || left <= walk * static_cast<float>(Orders().GetPosTypeMissionsNum()) ||
         left < walk + kShortestVisit;
}

void GameLevel::UpdateGuestGone() {
  if (play_.guests_left < 1) return;
  --play_.guests_left;
  if (Verify(Hud())) Hud()->UpdateLevelLimitInfo(false);
  // The closing is announced on the step from 2 to 1, while one guest is still to be counted, not
  // when the count reaches 0.
  if (IsLevelGuestLimit() && play_.guests_left == 1 && Content()) Content()->LevelClose();
}

bool GameLevel::IsNoLimit() const {
  return static_cast<float>(User().GetLevelList().total_play_level_count()) <
         ConstantTbl::SharedConstantTbl().constant_value_float(EConstantID::kNoLimitLevelCount);
}

std::string GameLevel::GetLevelLimitStr() const {
  if (IsLevelGuestLimit()) return std::to_string(play_.guests_left);
  if (!IsLevelDurationLimit()) return {};
  // Hard levels count up and others count down. With a limit of 60 and 45.5 left, a hard level
  // shows 14 and another shows 45, since the cast drops the fraction.
  const float shown = IsHardLevel() ? static_cast<float>(GetLevelLimit()) - play_.time_left : play_.time_left;
  return Utils::toStringForTime00Int(static_cast<int>(shown));
}

// The combo is stepped before on_delivered runs, so that callback already sees the new count and
// timer. The lambda copies on_delivered because delivery may outlast this call, and it holds this,
// so the level must still exist by then. When no order takes the food, the result is null and
// neither day work nor sound follows.
GameFoodMission* GameLevel::FinishFood(GameMakingFood* slot, int main_food_id, const MissionCallback& on_served,
                                       const MissionCallback& on_delivered) {
  GameFoodMission* order =
      Orders().FinishFood(slot, main_food_id, on_served, [this, on_delivered](GameFoodMission* mission, int place) {
        StepCombo();
        Call(on_delivered, mission, place);
      });
  if (!order) return nullptr;
  CountDayWork(DayWorkLogicType::kDish, main_food_id);
  Common::SharedAudio().PlayEffect(EAudioId::kFoodHandOver);
  return order;
}

// A turnover level takes the income of a failed mission too, while other levels take only that of
// a successful one. Love and day work always need success.
void GameLevel::UpdateCurObjective(GameFoodMission* mission) {
  const bool is_success = mission->IsMissionSuccess();
  if (is_success || IsLevelObjectiveTurover()) play_.turnover += mission->GetMissionTurnover();
  if (!is_success) return;
  ++play_.love;
  CountDayWork(DayWorkLogicType::kObjective);
}

void GameLevel::CountFoods(GameFoodMission* /*mission*/, int /*place*/) {
  ++play_.dishes;
  CountDayWork(DayWorkLogicType::kFood);
}

void GameLevel::CountTotalFoods(GameFoodMission* mission, int place) {
  CountGoods(EActivitySubType::kDish, mission->GetMissionTipsDetail(place));
}

void GameLevel::CountTotalDrink(GameMakingFood* slot, GameFoodMission* mission, int place) {
  if (slot && slot->GetMachineInfo()->static_machine().is_auto_product_machine()) {
    CountGoods(EActivitySubType::kDrink, mission->GetMissionTipsDetail(place));
  }
}

// A mission without a guest still counts; only the flying picture is left out, as it has no node
// to start from.
void GameLevel::CountTotalGuest(GameFoodMission* mission) {
  CountGoods(EActivitySubType::kCustomer, mission->guest() ? mission->guest()->role_node().node() : nullptr);
}

void GameLevel::CountGoods(EActivitySubType kind, Node* from) {
  if (IsHardLevel()) return;
  // Kinds are numbered from 1 and the array from 0, so a kind of value 1 lands in goods_[0].
  ++goods_[ToInt(kind) - 1];
  if (Content() && from) Content()->AddActivityGoods(kind, from, {});
}

void GameLevel::StepCombo() {
  GameMenu* hud = Hud();
  if (CanCombo()) {
    // A combo whose time has just run out is cashed already, though its count stands for one more tick: a dish served
    // then starts a new one, or the four just cashed would be paid again as five.
    if (IsAllCombo() || play_.combo_time_left <= 0) play_.combo_num = 0;
    ++play_.combo_num;
    if (Verify(hud)) hud->RefreshComboTips(play_.combo_num);
    // A full combo is paid at once. Shorter ones wait for TickCombo, whose IsLessCombo test leaves
    // the full one out so that it is not paid twice.
    if (play_.combo_num == kFullCombo) CashCombo();
    if (IsWorthOfComboNum()) {
      CountGoods(EActivitySubType::kCombo, hud ? hud->text_level_combo_income().get() : nullptr);
      if (hud && IsLevelObjectiveCombo() && !IsHardLevel()) hud->RefreshCurObjective();
    }
  } else {
    Common::SharedAudio().PlayEffect(EAudioId::kServe);
  }
  if (hud && IsLevelObjectiveTurover()) hud->RefreshCurObjective();
  // The timer restarts only here, after the expiry test above has read its old value. It restarts
  // even when combos are not allowed.
  play_.combo_time_left = GetComboTime();
  if (hud) hud->UpdateComboDuration(play_.combo_time_left);
}

void GameLevel::TickCombo(float dt) {
  if (play_.combo_num <= 0) return;
  if (play_.combo_time_left <= 0) {
    play_.combo_num = 0;
    play_.combo_time_left = 0;
    return;
  }
  play_.combo_time_left -= dt;
  // The tick that uses up the time pays the combo but leaves its count standing. The next tick
  // takes the branch above and zeroes it, which keeps the payment from repeating.
  if (play_.combo_time_left > 0 || !IsLessCombo()) return;
  CashCombo();
  if (GameMenu* hud = Hud()) hud->RefreshCurObjective();
}

// Reads the value from the current count, so it must run before combo_num is reset. Only combo
// levels feed the turnover and double it: a value of 50 adds 100 under double income, but 50 to
// combo_coins elsewhere.
void GameLevel::CashCombo() {
  const int value = GetCurComboValue();
  if (IsLevelObjectiveCombo()) {
    play_.turnover += Boosters().IsDoubleFoodIncome() ? 2 * value : value;
  } else {
    play_.combo_coins += value;
  }
  if (GameMenu* hud = Hud()) hud->RefreshComboValue(value);
  CountChapterWork(EChapterSubType::kCombo, play_.combo_num);
}

bool GameLevel::CanWaitCombo(GameMakingFood* slot) const {
  if (Boosters().IsComboSlowlyUsed() || CheckWaitingComboLimitForLevelType() ||
      Machines().ExistAlmostCookFailedFood(slot, true) || Orders().ExsitFoodMissionTimeLow(slot) ||
      IsLevelDurationLimitSoon(0)) {
    return false;
  }
  // Without a combo, waiting depends on fewer foods running than a full combo needs. A combo of 1
  // never waits. From 2 on it waits with 0.6 seconds left, but not with 0.5.
  if (play_.combo_num == 0) return Orders().GetRunningMissionsFoodNum() < kFullCombo;
  return play_.combo_num > 1 && play_.combo_time_left > kComboWaitMargin;
}

bool GameLevel::IsShowComboTips() const { return play_.combo_num >= kFirstPaidCombo; }

bool GameLevel::IsWorthOfComboNum() const { return IsShowComboTips() && play_.combo_num <= kFullCombo; }

bool GameLevel::IsLessCombo() const { return IsShowComboTips() && play_.combo_num < kFullCombo; }

// Without a chapter this is false, so StepCombo does not wrap the count for that reason. With a
// maximum of 5, the sixth dish starts again at 1.
bool GameLevel::IsAllCombo() const {
  return chapter_info() && play_.combo_num >= chapter_info()->static_chapter().combo_max();
}

bool GameLevel::IsAlmostAllCombo() const {
  return chapter_info() && play_.combo_num + 1 == chapter_info()->static_chapter().combo_max();
}

int GameLevel::GetCurComboValue() const { return chapter_info() ? chapter_info()->GetComboValue(play_.combo_num) : 0; }

float GameLevel::GetComboTime() const {
  return WholeConstant(Boosters().IsComboSlowlyUsed() ? EConstantID::kSlowComboTime : EConstantID::kComboTime);
}

int GameLevel::GetCurComboDurationPrecent() const {
  const float full = GetComboTime();
  return full > 0 ? static_cast<int>(play_.combo_time_left / full * 100) : 0;
}
