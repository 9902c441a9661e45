/*
 * Runs the cake producer: a batch can be collected once the countdown is at 0 and the stock has
 * room, and collecting starts the next period. The level picks a row of the grade table, which
 * gives the capacity, batch size, waiting time and price. The stock itself belongs to the cake
 * prop, while the player keeps only the level, the date stamp and the countdown worked out from
 * it.
 */
#include <fmt/format.h>

#include <algorithm>

#include "Classes/Implementary/Data/Dynamic/Figures.h"
#include "Classes/Implementary/Data/Dynamic/Lookups.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EFunctionPropId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/CakeGradeTbl.h"
#include "Classes/Implementary/Data/Static/GameStringTbl.h"
#include "Classes/Shared/Tools/Utils.h"

namespace {

// The top level stands for all beyond it. Every value is 0 before the tables are loaded.
template <typename Value>
Value CakeValue(int level, Value (CakeGrade::*column)() const) {
  const CakeGradeTbl& table = CakeGradeTbl::SharedCakeGradeTbl();
  // The row count is checked first, so an empty table is not asked for a row. With 10 rows, level
  // 11 reads row 10.
  const CakeGrade* grade =
      table.cake_grade_size() == 0 ? nullptr : table.cake_grade(std::min(level, table.cake_grade_size()));
  return grade ? (grade->*column)() : Value{};
}

}  // namespace

void PlayerInfo::CatchUpCake() {
  // An empty stamp means that no period has been started, so there is nothing to catch up with.
  if (cake_stamp_.empty()) return;
  const int elapsed = Utils::getSecondsDistanceDate(cake_stamp_);
  // A stamp that is not in the past, as after the clock was set back, cannot measure the wait.
  // Starting a full period from now keeps the player from waiting until that date comes round.
  if (elapsed <= 0) {
    RestartCakeTimer();
  } else {
    // With a period of 600 seconds, 450 elapsed leave 150, and 700 leave 0, which means ready.
    // Only one batch is ever waiting, however long the player was away.
    cake_left_ = static_cast<float>(std::max(CakeValue(cake_level_, &CakeGrade::reward_duration) - elapsed, 0));
  }
}

void PlayerInfo::RestartCakeTimer() {
  // The stamp is set before the save so that the stored row carries the new period, and the
  // notification is checked last, when the countdown is already up to date.
  cake_stamp_ = Utils::getSystemTimeFormatForDay();
  cake_left_ = static_cast<float>(CakeValue(cake_level_, &CakeGrade::reward_duration));
  SavePlayerInfo();
  User().CheckCakeRewardNotification();
}

int PlayerInfo::GetCakeLvMax() const { return CakeGradeTbl::SharedCakeGradeTbl().cake_grade_size(); }
FunctionPropInfo* PlayerInfo::GetCurCakeProp() const {
  return User().GetFunctionPropList().function_prop_info_for_id(EFunctionPropId::kCake);
}

int PlayerInfo::GetCurCakeNum() const {
  const FunctionPropInfo* cake = GetCurCakeProp();
  // A missing prop counts as an empty stock.
  return cake ? cake->GetStack() : 0;
}

int PlayerInfo::GetCurCakeTotalNum() const { return CakeValue(cake_level_, &CakeGrade::max); }
// At the top level this equals the current capacity, because CakeValue stops at the last row; the
// next batch size behaves the same way.
int PlayerInfo::GetNextCakeTotalNum() const { return CakeValue(cake_level_ + 1, &CakeGrade::max); }
int PlayerInfo::GetCurCakeProductNum() const { return CakeValue(cake_level_, &CakeGrade::get); }
int PlayerInfo::GetNextCakeProductNum() const { return CakeValue(cake_level_ + 1, &CakeGrade::get); }
int PlayerInfo::GetNextCakeGradeUpCost() const {
  // Needs the test for the top level, since the lookup would otherwise give the last row's price
  // again.
  return IsCurCakeLvMax() ? 0 : GemPrice(CakeValue(cake_level_ + 1, &CakeGrade::economy_id));
}

bool PlayerInfo::LevelUpCurCake() {
  if (IsCurCakeLvMax()) return false;
  // The running countdown is not touched; the new level's waiting time applies when it is next
  // worked out or restarted.
  ++cake_level_;
  SavePlayerInfo();
  return true;
}

bool PlayerInfo::UnlockCake() {
  FunctionPropInfo* cake = GetCurCakeProp();
  if (!cake || !cake->Unlock()) return false;
  // Without a stamp and with nothing left to wait, the first batch can be collected at once if the
  // stock has room.
  cake_stamp_.clear();
  cake_left_ = 0;
  return true;
}

bool PlayerInfo::GetCurCakeReward() {
  FunctionPropInfo* cake = GetCurCakeProp();
  if (!cake || !CanGetCurCakeReward()) return false;
  // With a capacity of 10, a stock of 8 and a batch of 5, 2 cakes are added. The other 3 are not
  // kept for later, as a full period starts right after.
  cake->RewardProp(std::min(GetCurCakeProductNum(), GetCurCakeLessReward()));
  RestartCakeTimer();
  return true;
}

std::string PlayerInfo::GetCurCakeLevelStr() const {
  return GameText(EStringId::kLevelPrefix) + std::to_string(cake_level_);
}
std::string PlayerInfo::GetCurCakeNumStr() const { return fmt::format("{}/{}", GetCurCakeNum(), GetCurCakeTotalNum()); }
int PlayerInfo::GetCurCakeNumPercent() const { return Percent(GetCurCakeNum(), GetCurCakeTotalNum()); }
std::string PlayerInfo::GetCurCakeProductNumStr() const {
  return GameText(EStringId::kCakesPerBatch, GetCurCakeProductNum());
}
std::string PlayerInfo::GetNextCakeProductNumStr() const {
  return GameText(EStringId::kCakesPerBatch, GetNextCakeProductNum());
}

std::string PlayerInfo::GetCurCakeRewardLessTips() const {
  return GameStringTbl::SharedGameStringTbl().sign2_str(EStringId::kCakeStoreNearlyFull, GetCurCakeTotalNum(),
                                                        GetCurCakeLessReward(), "#", "^");
}

std::string PlayerInfo::GetCurCakeRewardTime() const { return DurationText(cake_left_); }
bool PlayerInfo::IsNearlyCurCakeTimeOut() const { return IsLastMinute(cake_left_); }
float PlayerInfo::GetCurCakeTimeUpdateDelta() const { return CountdownRefreshDelay(cake_left_); }
