// The cells of the levels page.

#include <algorithm>

#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapInfo.h"
#include "Classes/Implementary/Data/Enums/ELevelProgressType.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/GameObject/Economy/EconomyManager.h"
#include "Classes/Implementary/GameObject/Tutor/TutorManager.h"
#include "Classes/Implementary/Screen/Map/GameChapterView.h"
#include "Classes/Implementary/Screen/Map/GameMapView.h"
#include "Classes/Implementary/Screen/Map/HubSupport.h"
#include "Classes/Shared/Tools/EnumCast.h"

using namespace engine;
using namespace hub;

namespace {

// Tags that no level has.
constexpr int kAddCellTag = 324465465;
constexpr int kRewardCellTag = 234395893;
// Opened levels pop in one after the other (seconds).
constexpr float kRevealStagger = 0.2f;
// A goal that can be taken rocks harder than a key (degrees).
constexpr float kGoalRockDegrees = 5;

// Lock state is asked first, then replay, and only then the grade, so a locked or replay level
// never shows its grade. Progress beyond kGrade3 is cut back to kGrade3, which keeps the index
// from running past the tables' last entry on the high side.
EResId LevelPicture(const ChapterInfo& chapter, const LevelInfo& level) {
  using enum EResId;
  static constexpr EResId kOrdinary[] = {kLevelGrade0, kLevelGrade1, kLevelGrade2, kLevelGrade3};
  // The last entry is the ordinary picture, so at index 3 an activity level looks the same as any
  // other level.
  static constexpr EResId kEvent[] = {kEventLevelGrade0, kEventLevelGrade1, kEventLevelGrade2, kLevelGrade3};
  if (!level.IsLevelUnlock()) return kLevelLocked;
  if (level.is_replay()) return kLevelReplay;
  const int grade = std::min(ToInt(level.cur_progress()), ToInt(ELevelProgressType::kGrade3));
  return chapter.IsActivityLevel(&level) ? kEvent[grade] : kOrdinary[grade];
}

// The level already entered is refused, so tapping it again does not restart its selection. A hard
// level skips the progress test. The others are compared by id, which relies on ids rising in play
// order: with the frontier at id 105, levels 104 and 105 can be chosen and 106 cannot. Without a
// frontier no ordinary level can be chosen.
bool IsSelectable(const LevelInfo& level) {
  if (level.level_id() == Runtime().cur_enter_level_id()) return false;
  if (level.IsHardLevel()) return true;
  const LevelInfo* frontier = level.GetChapterInfo()->GetProgressLevel();
  return frontier && level.level_id() <= frontier->level_id();
}

}  // namespace

void GameChapterView::RefreshChapterLevelInfo(ChapterInfo* chapter, int index, Widget* cell) {
  LevelInfo* level = chapter->GetLevel(index);
  if (!Verify(level, "RefreshChapterLevelInfo")) return;
  StopEffectCellItem(cell);
  // The tag is how GetChapterLevelItem finds this cell later, so a cell without its level's id
  // could not be selected, scrolled to or enabled.
  cell->set_tag(level->level_id());
  SetChildText(cell, "Image_name/Text_name", level->GetLevelName());
  // The key starts hidden because RefreshChapterLevelKey is skipped for a locked level; a refilled
  // cell would otherwise keep the key it showed before.
  GetChild(cell, "Image_key").Hide();
  RefreshImageResId(GetChild<ImageView>(cell, "Image_icon"), LevelPicture(*chapter, *level));
  if (!level->IsLevelLock()) RefreshChapterLevelKey(level, cell, true);
  BindLevelCell(cell, level, index);
}

void GameChapterView::RefreshChapterLevelHard(ChapterInfo* chapter, Widget* cell) {
  LevelInfo* level = chapter->GetHardLevel();
  if (!Verify(level, "RefreshChapterLevelHard")) return;
  cell->set_tag(level->level_id());
  // Filling the cell is what opens the hard level. The change is saved at once, and a level that
  // is already unlocked skips both the change and the save.
  if (!level->IsLevelUnlock()) {
    level->LevelOpen();
    level->LevelUnlock();
    User().GetLevelList().SaveLeveslInfo();
  }
  // Index -1 says that the level has no place in the chapter's ordinary list. BindLevelCell tests
  // for it, so the hard level is not taken for the current one while no level is entered.
  BindLevelCell(cell, level, -1);
  RefreshChapterLevelHardTime(chapter, cell);
}

void GameChapterView::BindLevelCell(Widget* cell, LevelInfo* level, int index) {
  GetChild(cell, "Image_select").Hide();
  UnselectEffectCellItem(cell);
  // While no level is entered, the chapter's current index decides: with cur_level_index at 4,
  // only the cell filled with index 4 is selected. Once a level is entered its id decides, and
  // that can also pick the hard level.
  const bool selected = Runtime().IsNoEnterLevel() ? index >= 0 && index == level->GetChapterInfo()->cur_level_index()
                                                   : level->level_id() == Runtime().cur_enter_level_id();
  // The detail opens without its sound here, as the selection comes from filling the cell and not
  // from a tap.
  if (selected) {
    EnterLevelDetail(false);
    RefreshChapterLevelDetail(level, index, cell);
  }

  // A refused tap returns before anything is disabled. An accepted one hides the old detail and
  // disables the ordinary level cells while the selection changes; the callback passed after this
  // one to AddTouchListener enables them again.
  const auto select = [this, cell, level, index] {
    if (!IsSelectable(*level)) return;
    ExitLevelDetail();
    SetLevelsItemEnable(false);
    SelectLevel(level, index, cell);
    StopEffectCellItem(cell);
  };
  AddTouchListener(
      cell, {}, select, [this] { SetLevelsItemEnable(true); }, {}, true, kClickSound, true);
}

void GameChapterView::SelectLevel(LevelInfo* level, int index, Widget* cell) {
  // On a tap this id still names the previous choice, since IsSelectable has refused the level
  // already entered. It must be read before the detail is refreshed for the new level.
  UnselectEffectCellItem(GetChapterLevelItem(Runtime().cur_enter_level_id()));
  EnterLevelDetail(true);
  RefreshChapterLevelDetail(level, index, cell);
}

void GameChapterView::SelectAndCentreLevel(ChapterInfo* chapter, LevelInfo* level) {
  // A null level, or one without a cell on the page, leaves the selection and the scroll position
  // alone, so callers can pass the result of a search directly.
  Widget* cell = level ? GetChapterLevelItem(level->level_id()) : nullptr;
  if (!cell) return;
  SelectLevel(level, chapter->GetLevelIndexForID(level->level_id()), cell);
  ScrollToItem(levels_.list, cell, true, 0, kScrollSeconds);
}

void GameChapterView::RefreshChapterLevelHardTime(ChapterInfo* chapter, Widget* cell) {
  const MapInfo* map = chapter->GetMapInfo();
  const auto clock = GetChild(cell, "Image_time");
  // Each call queues the next one on the clock itself. Clearing the clock's actions first keeps a
  // single chain running when the cell is refreshed from elsewhere.
  clock->StopAllActions();
  clock.SetVisible(map && !map->CanHardLevelEnter(chapter));
  if (!clock.visible()) return;
  // The clock is visible only if the map was found, so the return above also covers a null map
  // here.
  SetChildText(clock, "Text_time", map->GetHardLevelCoollingDownStr());
  DelayTimeFunc(
      0, [this, chapter, cell] { RefreshChapterLevelHardTime(chapter, cell); }, clock);
}

// The countdown has to be cut when the panel closes, which ExitChapterInfo does through this
// method. The cell is looked up in the selected chapter, and without one there is nothing to stop.
void GameChapterView::StopChapterLevelHardItemAllActions() {
  if (const Widget* cell = GetChapterLevelHardItem()) GetChild(cell, "Image_time", false)->StopAllActions();
}

void GameChapterView::RefreshChapterLevelOpen(ChapterInfo* chapter, Widget* cell) {
  // The goal cell stands for no level, so a fixed tag replaces the level id;
  // GetChapterLevelAddItem looks for exactly this tag.
  cell->set_tag(kAddCellTag);
  FillGoalCell(cell, chapter->GetChapterLevelsOpenLimitStr(), chapter->CheckChapterLevelsOpen(),
               [this, chapter] { HandleChapterLevelOpen(chapter); });
}

void GameChapterView::RefreshChapterLevelReward(ChapterInfo* chapter, Widget* cell) {
  cell->set_tag(kRewardCellTag);
  FillGoalCell(cell, chapter->GetChapterRewardLimitStr(), chapter->CanGetReward(),
               [this, chapter] { HandleChapterLevelReward(chapter); });
}

// Either way the cell gets a tap action: a goal that is reached is taken, while one out of reach
// opens the panel that tells what is still needed.
void GameChapterView::FillGoalCell(Widget* cell, const std::string& keys, bool reached, Callback take) {
  SetChildText(cell, "Image_limit/Text_limit", keys);
  SetGrey(GetChild(cell, "Image_limit"), !reached);
  const auto icon = GetChild(cell, "Image_icon");
  if (reached) {
    AddTouchListener(cell, std::move(take));
    Rock(icon, kGoalRockDegrees);
  } else {
    AddTouchListener(cell, [this] { EnterLevelKeyInfo(); });
    Breathe(icon);
  }
}

// The chest bursts open in the cell's place, with the page locked.
void GameChapterView::PlayGoalCell(Widget* cell, EAniId ani, Callback then) {
  if (!Verify(cell, "the level list has no goal cell")) return;
  effects_.ani_level_open.SetVisible(true);
  PlaceOver(effects_.ani_level_open.node(), GetChild(cell, "Image_icon"));
  // The page stays locked when the effect ends. Whatever is passed as the last step must lead to
  // UnlockLevelsPage, or the list and the tabs stay disabled.
  LockLevelsPage();
  // The reference keeps the cell alive until the delayed burst hides it, even if the list drops it
  // in between.
  const auto burst = [this, cell = RefPtr(cell), ani, then = std::move(then)] {
    cell->set_visible(false);
    GetChild(levels_.detail, "Button_start").Hide();
    PlaySound(EAudioId::kChapterLevelOpen);
    PlayOnce(effects_.ani_level_open, ani, then);
  };
  DelayTimeFunc(0, burst, effects_.ani_level_open.node());
}

void GameChapterView::HandleChapterLevelOpen(ChapterInfo* chapter) {
  PlayGoalCell(GetChapterLevelAddItem(), EAniId::kLevelGroupOpen, [this, chapter] {
    OpenChapterLevelsItem(chapter, GetChapterLevelAddItem(), [this, chapter] {
      ExitLevelDetail();
      // The progress level is asked for only after the new group has been opened and revealed, so
      // the search already sees the added levels.
      SelectAndCentreLevel(chapter, chapter->GetProgressLevel());
      UnlockLevelsPage();
    });
  });
}

void GameChapterView::OpenChapterLevelsItem(ChapterInfo* chapter, Widget* add_cell, Callback done) {
  if (add_cell) add_cell->RemoveFromParent();
  // The count is taken before and after the opening, and the difference is what gets revealed.
  // With 9 levels before and 12 after, the new indexes are 9, 10 and 11.
  const int listed = chapter->GetChapterCurLevelsNum();
  chapter->OpenChapterLevels();
  const int count = chapter->GetChapterCurLevelsNum();
  if (count == listed) {
    // With no new cell to reveal, nothing would ever unlock the page; a fresh one does.
    levels_.node.Hide();
    // The page was hidden first because SelectChapterSubInfo returns at once for a page that is
    // visible. On this path the callback is not run; LevelsPageReady takes care of the unlocking.
    return SelectChapterSubInfo(chapter->id(), levels_.type, {}, 0);
  }

  Runtime().FindActivityLevel(chapter);
  // The grid puts every cell back in its slot, also the one that its selection has lowered.
  UnselectEffectCellItem(GetChapterLevelItem(Runtime().cur_enter_level_id()));
  const auto fill = [this, chapter, count](int index, Widget* cell) {
    FillLevelsCell(chapter, index, cell);
    // New levels stay hidden until RevealOpenedLevels brings them in. Only the extra cell, whose
    // index lies past the last level, shows immediately.
    cell->set_visible(index >= count);
  };
  // The reveal is handed over as the grid's scroll target, so it also returns the cell to scroll
  // to.
  const auto reveal = [this, chapter, listed, done = std::move(done)] {
    return RevealOpenedLevels(chapter, listed, done);
  };
  const auto existing_cell = [this, chapter, listed](int index) {
    return index < listed ? GetChapterLevelItemForIndex(chapter, index) : nullptr;
  };
  CellGrid(levels_.list, levels_.cell_template, listed, count - listed, existing_cell, fill, reveal,
           chapter->is_get_reward() ? nullptr : pages_.layout_store_leveladd_template.get());
}

// Pops the new cells in one by one, and returns the last.
Widget* GameChapterView::RevealOpenedLevels(ChapterInfo* chapter, int first, const Callback& done) {
  const int count = chapter->GetChapterCurLevelsNum();
  Widget* cell = nullptr;
  for (int index = first; index < count; ++index) {
    cell = GetChapterLevelItemForIndex(chapter, index);
    // Delays count from the first new cell: for indexes 9, 10 and 11 they are 0, 0.2 and 0.4
    // seconds. Only the last cell carries the callback, so an empty range would never call it;
    // OpenChapterLevelsItem handles that case beforehand.
    Tweens().UIRewardBtnEaseIn(cell, kRevealStagger * static_cast<float>(index - first), true,
                               index == count - 1 ? done : Callback(), [] { PlaySound(EAudioId::kLevelItemOpen); });
  }
  return cell;
}

void GameChapterView::HandleChapterLevelReward(ChapterInfo* chapter) {
  PlayGoalCell(GetChapterLevelRewardItem(), EAniId::kChapterRewardOpen, [this, chapter] {
    AfterPanelClosed([this, chapter] {
      Economy().GetChapterCompleteReward(chapter, Guard([this, chapter] { LeadOnAfterReward(chapter); }));
    });
  });
}

// With the chapter done, shows what comes next: a new chapter, the next map, or the next key.
void GameChapterView::LeadOnAfterReward(ChapterInfo* chapter) {
  // Unlocking comes before the checks, as several of them return early and none of the later steps
  // unlocks the page.
  UnlockLevelsPage();
  const MapInfo* map = CurMap();
  // A chapter that can be opened comes first; the check then shows its panel itself, and nothing
  // else may follow.
  if (!map || CheckChapterUnlockTips({})) return;

  const MapInfo* next = map->GetNextMap();
  if (map->IsAllKeysGot() && next && !next->is_open()) {
    AfterPanelClosed([this, next] {
      if (CheckNextMapTutor()) return;
      if (!next->CanOpen()) return EnterMapLockInfo();
      if (GameMapView* map_view = Views().GetGameMapView()) map_view->ScrollToEntrance(true, {});
    });
  } else if (map->GetCurProgressChapter() != chapter) {
    AfterPanelClosed([this] { FindChapterLevelKey(false); });
  }
}

Widget* GameChapterView::GetCell(const Page& page, int tag) {
  // The result is null when no child has the tag or the child is not a widget, so callers have to
  // test it.
  return dynamic_cast<Widget*>(page.list->GetChildByTag(tag));
}

Widget* GameChapterView::GetChapterLevelItem(int level_id) const { return GetCell(levels_, level_id); }
Widget* GameChapterView::GetChapterLevelAddItem() const { return GetCell(levels_, kAddCellTag); }
Widget* GameChapterView::GetChapterLevelRewardItem() const { return GetCell(levels_, kRewardCellTag); }

Widget* GameChapterView::GetChapterLevelItemForIndex(ChapterInfo* chapter, int index) const {
  const LevelInfo* level = index >= 0 ? chapter->GetLevel(index) : nullptr;
  return level ? GetChapterLevelItem(level->level_id()) : nullptr;
}

Widget* GameChapterView::GetChapterGradeUpLevelItem() const {
  const ChapterInfo* chapter = Runtime().GetSelectChapterInfo();
  const LevelInfo* level = chapter ? chapter->GetChapterGradeUpLevel() : nullptr;
  return level ? GetChapterLevelItem(level->level_id()) : nullptr;
}

Widget* GameChapterView::GetChapterLevelHardItem() const {
  const ChapterInfo* chapter = Runtime().GetSelectChapterInfo();
  const LevelInfo* level = chapter && chapter->ExistHardLevel() ? chapter->GetHardLevel() : nullptr;
  return level ? GetChapterLevelItem(level->level_id()) : nullptr;
}

// Only the ordinary levels are switched; the goal cell and the hard level's cell keep their state.
// Without a selected chapter the count is 0 and nothing happens.
void GameChapterView::SetLevelsItemEnable(bool enable) {
  ChapterInfo* chapter = Runtime().GetSelectChapterInfo();
  for (int index = 0, count = chapter ? chapter->GetChapterCurLevelsNum() : 0; index < count; ++index) {
    Widget* cell = GetChapterLevelItemForIndex(chapter, index);
    if (User().CheckConditionForDevAssert(cell != nullptr)) cell->set_enabled(enable);
  }
}

void GameChapterView::RefreshChapterLevelKey(LevelInfo* level, Widget* cell, bool animate) {
  const auto key = GetChild(cell, "Image_key");
  // A key just won stays until it has flown to the goal cell.
  if (level->is_new_grade() && level->IsLevelExsitKey(level->cur_progress()))
    return key.SetVisible(GetChapterLevelAddItem() != nullptr);
  key.SetVisible(level->HasKey());
  if (level->HasKey() && animate) Rock(key);
}
