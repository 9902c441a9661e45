/*
 * Answers questions about a chapter's kitchen: which foods, machines and decorations it has, which
 * of them can still be upgraded and which one to suggest. The items belong to the user's lists,
 * which are asked again by chapter id on each query; the chapter caches none of them. The tests at
 * the top serve the three kinds of item alike. SuggestUpgrade returns an index into the list it
 * was given, so the matching getter must look it up in the same list.
 */
#include <algorithm>

#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/DecorateList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Queries.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Shared/Tools/Utils.h"

namespace {

constexpr auto kNeedsUpgrade = [](const auto* item) { return !item->IsLevelMax() && item->IsPassConditionLevel(); };

// The need is tested first, so an item at its top level is not asked for the cost of a next one.
constexpr auto kLacksCoins = [](const auto* item) {
  return kNeedsUpgrade(item) && User().GetEconomyList().IsCoinCostLess(item->GetNextCoinCost());
};

// Picks the lowest item that needs an upgrade, the earliest on a tie. If that one cannot be
// upgraded now the answer is -1, and no other candidate is tried. With levels 3, 1, 1 the result
// is 1, an index in the full list and not among the candidates.
template <typename Item>
int SuggestUpgrade(const std::vector<Item*>& items) {
  const std::vector<Item*> candidates = Filter(items, kNeedsUpgrade);
  const auto lowest = std::ranges::min_element(candidates, {}, &Item::cur_level);
  // Without candidates min_element returns end, which must be ruled out before the dereference.
  return lowest != candidates.end() && (*lowest)->CanLevelUp() ? Utils::GetVectorElementIndex(items, *lowest) : -1;
}

std::vector<MachineInfo*> MachinesOf(const ChapterInfo& chapter, bool upgradable_only) {
  std::vector<MachineInfo*> machines;
  chapter.GetMachines(machines, upgradable_only);
  return machines;
}

}  // namespace

std::vector<BaseFoodInfo*> ChapterInfo::GetBaseFoods() const {
  std::vector<BaseFoodInfo*> foods;
  User().GetBaseFoodList().GetChapterBaseFoods(id(), foods);
  return foods;
}
void ChapterInfo::GetDefaultBasefoods(std::vector<BaseFoodInfo*>& out) const {
  User().GetBaseFoodList().GetChapterDefaultBaseFoods(id(), out);
}
int ChapterInfo::GetBaseFoodsNum() const { return SizeOf(GetBaseFoods()); }
BaseFoodInfo* ChapterInfo::GetBaseFood(int index) const { return AtOrNull(GetBaseFoods(), index); }
int ChapterInfo::GetBasefoodIndex(const BaseFoodInfo* food) const {
  return Utils::GetVectorElementIndex(GetBaseFoods(), food);
}
// all_of is true on an empty list, so a released chapter without foods counts as complete.
bool ChapterInfo::IsAllBaseFoodLevelMax() const {
  return !IsComingSoon() && std::ranges::all_of(GetBaseFoods(), &BaseFoodInfo::IsLevelMax);
}
bool ChapterInfo::NeedLevelUpBaseFood() const { return std::ranges::any_of(GetBaseFoods(), kNeedsUpgrade); }
int ChapterInfo::GetNeedLevelUpBaseFoodIndex() const { return SuggestUpgrade(GetBaseFoods()); }
// True as soon as one needed upgrade costs more than the coins held, even if another can be paid
// for.
bool ChapterInfo::CanNotLevelUpBaseFoodForCoin() const { return std::ranges::any_of(GetBaseFoods(), kLacksCoins); }
bool ChapterInfo::IsChapterBaseFoodUiNew() const {
  return std::ranges::any_of(GetBaseFoods(), &BaseFoodInfo::is_ui_new);
}

void ChapterInfo::GetMachines(std::vector<MachineInfo*>& out, bool upgradable_only) const {
  User().GetMachineList().GetChapterMachines(id(), out, upgradable_only);
}
// Indices below this count fit GetMachine with upgradable_only true; the unfiltered list may be
// numbered differently.
int ChapterInfo::GetMachinesNum(bool /*upgradable_only*/) const { return SizeOf(MachinesOf(*this, true)); }
MachineInfo* ChapterInfo::GetMachine(int index, bool upgradable_only) const {
  return AtOrNull(MachinesOf(*this, upgradable_only), index);
}
int ChapterInfo::GetMachineIndex(const MachineInfo* machine, bool upgradable_only) const {
  return Utils::GetVectorElementIndex(MachinesOf(*this, upgradable_only), machine);
}
bool ChapterInfo::IsAllMachineLevelMax() const {
  return !IsComingSoon() && std::ranges::all_of(MachinesOf(*this, true), &MachineInfo::IsLevelMax);
}
bool ChapterInfo::NeedLevelUpMachine() const { return std::ranges::any_of(MachinesOf(*this, true), kNeedsUpgrade); }
// The index counts upgradable machines, which is why GetNeedLevelUpMachine passes true to
// GetMachine.
int ChapterInfo::GetNeedLevelUpMachineIndex() const { return SuggestUpgrade(MachinesOf(*this, true)); }
bool ChapterInfo::CanNotLevelUpMachineForCoin() const {
  return std::ranges::any_of(MachinesOf(*this, true), kLacksCoins);
}
bool ChapterInfo::IsChapterMachineUiNew() const {
  return std::ranges::any_of(MachinesOf(*this, true), &MachineInfo::is_ui_new);
}

std::vector<DecorateInfo*> ChapterInfo::GetDecorates() const {
  std::vector<DecorateInfo*> decorations;
  User().GetDecorateList().GetChapterDecorations(id(), decorations);
  return decorations;
}
int ChapterInfo::GetDecoratesNum() const { return SizeOf(GetDecorates()); }
DecorateInfo* ChapterInfo::GetDecorate(int index) const { return AtOrNull(GetDecorates(), index); }
bool ChapterInfo::NeedLevelUpDecorate() const { return std::ranges::any_of(GetDecorates(), kNeedsUpgrade); }
int ChapterInfo::GetNeedLevelUpDecorateIndex() const { return SuggestUpgrade(GetDecorates()); }
