/*
 * Lays a party chapter out as one row of steps, levels with a gift after each group, and answers
 * queries by step, level or gift index. The static chapter gives the layout, which is rebuilt from
 * the group sizes on each query, while the activity passed in holds the progress and the state of
 * the gifts. Step index and level index differ as soon as the first gift is behind, so callers
 * must convert between them. The last functions ready the levels and kitchen items for party play
 * and give the items their own levels back.
 */
#include <algorithm>
#include <functional>
#include <iterator>

#include "Classes/Implementary/Data/Dynamic/Events/ActivityInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/KitchenItemInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/Queries.h"
#include "Classes/Implementary/Data/Dynamic/Shop/RewardInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/ELevelProgressType.h"
#include "Classes/Implementary/Data/Ids/EShopItemId.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/StaticActivityTbl.h"
#include "Classes/Implementary/Data/Static/StaticChapterTbl.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Log.h"

namespace {

// One step of a party: a level or a gift, by its index; the other is -1.
struct PartyStep {
  // Both stay -1 for a step outside the chapter, so a caller needs to test just the index it
  // wants.
  int level = -1;
  int gift = -1;
};

// Levels and gifts are numbered separately across all groups. Group sizes 2 and 3 give level 0,
// level 1, gift 0, level 2, level 3, level 4, gift 1: seven steps. A group of size 0 still adds
// its gift.
std::vector<PartyStep> StepsOf(const StaticChapter& chapter) {
  std::vector<PartyStep> steps;
  int level = 0;
  int gift = 0;
  for (const int group_size : chapter.open_levels_nums()) {
    for (int i = 0; i < group_size; ++i) steps.push_back({.level = level++});
    steps.push_back({.gift = gift++});
  }
  return steps;
}

PartyStep StepAt(const StaticChapter& chapter, int step) {
  const std::vector<PartyStep> steps = StepsOf(chapter);
  return step >= 0 && step < SizeOf(steps) ? steps[step] : PartyStep{};
}

}  // namespace

// Steps count the entries of the level ids, one that the level list lacks among them: that step has no level, and the
// steps after it keep theirs.
LevelInfo* ChapterInfo::GetPartyLevelAt(int index) const {
  return index >= 0 && index < GetLevelSize() ? GetLevel(index) : nullptr;
}

// Counts one step for each objective of the activity and one for each level, without going through
// StepsOf; the two lengths agree as long as the activity has one objective per level group.
int ChapterInfo::GetPartyChapterProgressSize(const ActivityInfo* party) const {
  if (!engine::Verify(party)) return 0;
  return party->GetObjectiveSize() + GetLevelSize();
}
int ChapterInfo::GetPartyChapterLevelIndex(const ActivityInfo* /*party*/, int step) const {
  return StepAt(*static_chapter_, step).level;
}
int ChapterInfo::GetPartyChapterGiftIndex(const ActivityInfo* /*party*/, int step) const {
  return StepAt(*static_chapter_, step).gift;
}

// The inverse of GetPartyChapterLevelIndex: with groups of 2 and 3, level 2 is at step 3.
int ChapterInfo::GetPartyChapterLevelProgressIndex(const ActivityInfo* /*party*/, int level_index) const {
  // Gift steps carry level -1, so a search for -1 would stop at the first gift instead of finding
  // nothing.
  if (level_index < 0) return -1;
  return FindIndex(StepsOf(*static_chapter_), [level_index](PartyStep step) { return step.level == level_index; });
}

LevelInfo* ChapterInfo::GetPartyChapterLevelInfo(const ActivityInfo* party, int step) const {
  return GetPartyLevelAt(GetPartyChapterLevelIndex(party, step));
}

RewardInfo* ChapterInfo::GetPartyChapterGiftReward(const ActivityInfo* party, int step) const {
  if (!engine::Verify(party)) return nullptr;
  const int gift = GetPartyChapterGiftIndex(party, step);
  // A level step and a step out of range both have gift -1 and so no reward.
  return gift == -1 ? nullptr : party->GetRewardInfo(gift);
}

bool ChapterInfo::CanPartyChapterGetGift(const ActivityInfo* party, int step) const {
  if (!engine::Verify(party)) return false;
  const int gift = GetPartyChapterGiftIndex(party, step);
  return party->IsProgressFulfilIndex(gift) && !party->IsRewardGot(gift);
}

// The activity's progress serves directly as a level index, not as a step index. Once it reaches
// the number of levels there is no current level and the result is null.
LevelInfo* ChapterInfo::GetPartyChapterProgressLevel(const ActivityInfo* party) const {
  if (!engine::Verify(party)) return nullptr;
  return GetPartyLevelAt(party->cur_progress());
}

bool ChapterInfo::IsPartyChapterProgressLevel(const ActivityInfo* party, const LevelInfo* level) const {
  // Without the test of level, a null level would equal the null progress level of a finished
  // party.
  return level && level == GetPartyChapterProgressLevel(party);
}

int ChapterInfo::GetPartyChapterCurLevelIndex(const ActivityInfo* party) const {
  const LevelInfo* level = GetPartyChapterProgressLevel(party);
  return level ? GetLevelIndexForID(level->level_id()) : -1;
}

void ChapterInfo::CheckPartyChapterLevelsInfo(const ActivityInfo* party, bool reset_index) {
  if (!engine::Verify(party) || !party->static_activity().is_party()) return;
  // Collected before anything is changed, so that the level list is saved only when some level
  // really had to be put back.
  const std::vector<LevelInfo*> stale = Filter(GetLevels(), std::not_fn(&LevelInfo::IsLevelProgressMin));
  for (LevelInfo* level : stale) level->set_cur_progress(ELevelProgressType::kUnlocked);
  if (!stale.empty()) User().GetLevelList().SaveLeveslInfo();
  if (reset_index) {
    cur_level_index_ = 0;
    User().GetChapterList().SaveChapterInfo();
  }
}

// Base foods come before machines, and CheckPartyChapterSrc matches shop ids in that order.
std::vector<KitchenItemInfo*> ChapterInfo::GetUpgradableItems() const {
  std::vector<KitchenItemInfo*> items;
  std::ranges::copy(GetBaseFoods(), std::back_inserter(items));
  std::vector<MachineInfo*> machines;
  GetMachines(machines, true);
  std::ranges::copy(machines, std::back_inserter(items));
  return items;
}

// Uses up the caller's list: an id matched to an item is removed, at most one per item, and the
// walk ends when the last one is gone.
void ChapterInfo::CheckPartyChapterSrc(std::vector<EShopItemId>& shop_item_ids) const {
  for (KitchenItemInfo* item : GetUpgradableItems()) {
    item->set_cur_party_level(1);
    const EShopItemId found = item->FindShopItemID(shop_item_ids, true);
    if (found != EShopItemId::kNone && Utils::RemoveVectorElement(shop_item_ids, found) && shop_item_ids.empty())
      return;
  }
}

// Covers the same items as CheckPartyChapterSrc, so no party level outlasts the party.
void ChapterInfo::ResetPartyChapterSrc() const {
  for (KitchenItemInfo* item : GetUpgradableItems()) item->ResetCurPartyLevel();
}
