/*
 * Keeps the piggy bank, a store of gems that grows by steps and is paid out through a purchase.
 * piggy_level_ picks a row of the grade table, that row names a product, and the gems in the
 * product's payout are the full mark for piggy_progress_. AddCurPiggyProgress fills the piggy
 * while its growth strategy is active, and GetCurPiggyReward empties it and moves on to the next
 * level. PromotePiggy sets the lowest level the player has earned and must run again when the
 * tutorial or the first purchase is done. The pop-up methods pass their questions on to the growth
 * strategy list.
 */
#include <fmt/format.h>

#include <algorithm>

#include "Classes/Implementary/Data/Dynamic/Figures.h"
#include "Classes/Implementary/Data/Dynamic/Growth/StrategyList.h"
#include "Classes/Implementary/Data/Dynamic/Growth/StrategyTag.h"
#include "Classes/Implementary/Data/Dynamic/Lookups.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/PurchaseList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthStrategyId.h"
#include "Classes/Implementary/Data/Static/PiggyGradeTbl.h"
#include "Classes/Implementary/GameObject/Tutor/ETutorId.h"

namespace {

// The first piggy is the tutorial's; the second is the first that is for sale.
constexpr int kTutorialPiggy = 1;
constexpr int kFirstSoldPiggy = 2;
// A piggy stops filling once it holds this many times what it pays out.
constexpr int kFillLimitInPayouts = 2;

int TopPiggy() { return PiggyGradeTbl::SharedPiggyGradeTbl().GetPiggyGradeMax(); }

// A level without a row reads as 0 in whichever column is asked for.
int PiggyValue(int level, int (PiggyGrade::*column)() const) {
  const PiggyGrade* grade = PiggyGradeTbl::SharedPiggyGradeTbl().piggy_grade(level);
  return grade ? (grade->*column)() : 0;
}

PurchaseInfo* ProductOf(int level) {
  return User().GetPurchaseList().GetPurchaseInfo(PiggyValue(level, &PiggyGrade::purchase_id));
}

}  // namespace

// Raises the level to the least the player has earned and never lowers it to that: 1 before the
// piggy tutorial, 2 after it, 3 once the first sold piggy was bought. The save stands before the
// cap, so a stored 5 with a table of 4 rows is used as 4 here without being written back by this
// method.
void PlayerInfo::PromotePiggy() {
  const PurchaseInfo* first_sold = GetDefaultPiggyPurchaseInfo();
  int earned = User().IsPassTutor(ETutorId::kPiggyBank) ? kFirstSoldPiggy : kTutorialPiggy;
  if (first_sold && first_sold->HadPurchased()) earned = kFirstSoldPiggy + 1;
  if (piggy_level_ < earned) {
    piggy_level_ = earned;
    SavePlayerInfo();
  }
  // The stored level may stand above a shorter table; the piggy is shown at the table's top until it grows.
  piggy_level_ = std::min(piggy_level_, TopPiggy());
}

PurchaseInfo* PlayerInfo::GetDefaultPiggyPurchaseInfo() const { return ProductOf(kFirstSoldPiggy); }
PurchaseInfo* PlayerInfo::GetCurPiggyPurchaseInfo() const { return ProductOf(piggy_level_); }
int PlayerInfo::GetCurPiggyProgressLimit() const { return PiggyValue(piggy_level_, &PiggyGrade::limit_gem); }

// Follows the product to its shop item and on to the payout. A gap anywhere in that chain gives 0.
int PlayerInfo::GetCurPiggyProgressMax() const {
  const PurchaseInfo* product = GetCurPiggyPurchaseInfo();
  const ShopItemInfo* item = product ? product->GetShopItemInfo() : nullptr;
  const EconomyInfo* content = item ? item->GetEconomyInfo() : nullptr;
  return content ? content->GetPayout().gems : 0;
}

int PlayerInfo::GetCurPiggyRealGetGem() const { return std::min(piggy_progress_, GetCurPiggyProgressMax()); }

// The limit is tested before the gain, so the last gain may pass it. With a payout of 100 and a
// gain of 15, a progress of 195 still grows to 210, and then nothing more is added.
int PlayerInfo::GetCurPiggyAddGem() const {
  return piggy_progress_ >= kFillLimitInPayouts * GetCurPiggyProgressMax()
             ? 0
             : PiggyValue(piggy_level_, &PiggyGrade::level_gem);
}

void PlayerInfo::AddCurPiggyProgress() {
  if (!CheckPiggyActive(true)) return;
  piggy_progress_ += GetCurPiggyAddGem();
  SavePlayerInfo();
}

int PlayerInfo::GetCurPiggyProgressPercent(int gems) const { return Percent(gems, GetCurPiggyProgressMax()); }
float PlayerInfo::GetCurPiggyProgressSignRatio() const {
  return Fraction(GetCurPiggyProgressLimit(), GetCurPiggyProgressMax());
}
std::string PlayerInfo::GetCurPiggyProgressStr(int gems) const {
  return fmt::format("{}/{}", gems, GetCurPiggyProgressMax());
}

std::string PlayerInfo::GetCurPiggyProgressTips() const {
  if (IsCurPiggyProgrssTotalFulfil()) return GameText(EStringId::kPiggyFullTips);
  return NumberedText(EStringId::kPiggyFillingTips, GetCurPiggyProgressSignStr(), GetCurPiggyProgressMaxStr());
}

// The surplus is worked out before the level goes up, because the figures of the current piggy
// follow piggy_level_. At the top of the table the level stays and the same piggy fills again.
bool PlayerInfo::GetCurPiggyReward() {
  if (!IsCurPiggyProgrssFulfil()) return false;
  piggy_progress_ = std::max(GetCurPiggyProgressOver(), 0);
  if (piggy_level_ < TopPiggy()) ++piggy_level_;
  SavePlayerInfo();
  return true;
}

// Levels 1 and 2 share skin 0; level 3 takes skin 1.
int PlayerInfo::GetCurPiggyAniSkinIndex() const { return std::max(piggy_level_ - kFirstSoldPiggy, 0); }

bool PlayerInfo::CheckPiggyActive(bool log) const {
  return User().GetGrowthStrategyList().CheckStrategyTagActive(EGrowthStrategyId::kPiggyActive, log);
}
StrategyTag* PlayerInfo::GetPiggyStrategyTag() const {
  return User().GetGrowthStrategyList().CheckStrategyTag(EGrowthStrategyId::kPiggyActive);
}
bool PlayerInfo::CanTriggerPiggyPop(bool log) const {
  return IsCurPiggyProgrssFulfil() &&
         User().GetGrowthStrategyList().CanHandleStrategyTag(EGrowthStrategyId::kPiggyPop, log);
}
bool PlayerInfo::TriggerPiggyPop() {
  return User().GetGrowthStrategyList().HandleStrategyTag(EGrowthStrategyId::kPiggyPop) != nullptr;
}
bool PlayerInfo::CanTriggerSubscribeMenuPop(bool log) const {
  return User().GetPurchaseList().GetVipTypeFeatureParamValueIndex() == 0 &&
         User().GetGrowthStrategyList().CanHandleStrategyTag(EGrowthStrategyId::kSubscribeMenuPop, log);
}
bool PlayerInfo::TriggerSubscribeMenuPop() {
  return User().GetGrowthStrategyList().HandleStrategyTag(EGrowthStrategyId::kSubscribeMenuPop) != nullptr;
}
