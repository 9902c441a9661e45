// Opening and closing the chapter panel, and switching its pages.

#include "Classes/Implementary/ActivityManager/ActivityManager.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/GameObject/Tutor/TutorManager.h"
#include "Classes/Implementary/Screen/Map/GameChapterView.h"
#include "Classes/Implementary/Screen/Map/HubSupport.h"
#include "Classes/Implementary/Screen/Menu/ETipsDirection.h"
#include "Classes/Implementary/Screen/Menu/FrameMenuView.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Engine/Actions/Actions.h"

using namespace engine;
using namespace hub;

namespace {

constexpr float kDetailFadeSeconds = 0.2f;
// Lets the list finish scrolling before anything is played over a cell.
constexpr float kAfterScrollSeconds = 0.3f;
// The pages' grid: at least three full rows of three, laid a row a step over a board (points, seconds).
constexpr int kGridLeastCells = 9;
constexpr int kGridColumns = 3;
constexpr int kGridLeftMargin = 33;
constexpr Vec2 kGridSpacing = {15, 20};
constexpr float kGridStepSeconds = 0.01f;
constexpr Vec2 kBoardOffset = {0, -10};

}  // namespace

void GameChapterView::EnterChapterInfo(int chapter_id, EChapterInfoSubType page, int level_id) {
  store_.need_show_chapter = false;
  if (!Verify(User().GetChapterList().chapter(chapter_id))) return;
  if (!MenuIn(store_.store_bg, store_.img_store_bg, {}, kMenuInSound, true, false, {}, true)) return;

  for (const Page* each : {&levels_, &basefoods_, &machines_}) each->node.Hide();
  levels_.list->RemoveAllChildren();
  EaseInClose(store_.img_store_close);
  RefreshChapterInfo(chapter_id, page, level_id);
  if (FrameMenuView* hud = Views().GetMenuFrameView()) hud->HideBtnsUI();
  ResetCloseCoinLessMenuNum();
}

bool GameChapterView::EnterChapterInfoOnLevel(const LevelInfo& level) {
  if (is_show_store_bg()) return false;
  ChooseLevel(level);
  EnterChapterInfo(level.chapter_id(), EChapterInfoSubType::kLevels, level.level_id());
  return true;
}

void GameChapterView::ExitChapterInfo(Callback done) {
  const auto closed = [this, done = std::move(done)] {
    StopChapterLevelHardItemAllActions();
    Call(done);
  };
  MenuOut(store_.store_bg, store_.img_store_bg, closed, kMenuOutSound, true, true);
}

void GameChapterView::AfterPanelClosed(Callback then) {
  if (is_show_store_bg()) return ExitChapterInfo(std::move(then));
  then();
}

void GameChapterView::RefreshChapterInfo(int chapter_id, EChapterInfoSubType page, int level_id) {
  ChapterInfo* chapter = User().GetChapterList().chapter(chapter_id);
  if (!Verify(chapter)) return;
  RuntimeInfo::SharedActivityManager().ClearCurPlayParty();
  if (chapter_id != Runtime().cur_chapter_cls_id()) {
    Runtime().ClearEnterChapterInfo();
    Runtime().set_cur_chapter_cls_id(chapter_id);
  }
  RefreshTabMarks(chapter);
  SelectChapterSubInfo(
      chapter_id, page, [this] { store_.img_store_close->set_enabled(true); }, level_id);
}

void GameChapterView::SelectChapterSubInfo(int chapter_id, EChapterInfoSubType page, Callback done, int level_id) {
  const Page& chosen = page == basefoods_.type ? basefoods_ : page == machines_.type ? machines_ : levels_;
  if (chosen.node.visible()) return;
  ChapterInfo* chapter = User().GetChapterList().chapter(chapter_id);
  if (!Verify(chapter)) return;

  store_.img_store_bg->set_tag(ToInt(chosen.type));
  SetText(store_.text_store_title, chapter->GetChapterName(), true, false, kTitleFontSize);
  for (const char* name : {"Image_element1", "Image_element2"}) {
    RefreshImageRes(GetChild<ImageView>(store_.img_store_bg, name), chapter->GetChapterElementRes());
  }
  for (const Page* each : {&levels_, &basefoods_, &machines_}) {
    each->node.SetVisible(each == &chosen);
    // A page that is still building would go on to its ready step under the page shown: select its own detail, point
    // the hand at its hidden cells and unlock the tabs while the new page is still being laid out.
    each->list->StopAllActions();
    GetChild(GetMenuBtnFrame(each->type), "Image_select").SetVisible(each == &chosen);
    if (each != &chosen) GetChild(GetMenuBtnFrame(each->type), "Image_icon")->set_scale(1);
  }
  StopPageEffects();
  LockMenuBtns();

  if (&chosen == &levels_) {
    BuildLevelsPage(chapter, done, level_id);
  } else {
    BuildItemsPage(chosen, chapter, done, level_id);
  }
}

void GameChapterView::CellGrid(ScrollView* list, Widget* cell_template, int count, const ItemCallback& fill,
                               const std::function<Widget*()>& scroll_target, Widget* extra) const {
  InitScrollItemsForSubstep(list, cell_template, count, kGridLeastCells, kGridColumns, kGridLeftMargin, kGridSpacing,
                            kGridColumns, kGridStepSeconds, fill, {}, scroll_target, true,
                            store_.img_store_board_template, kBoardOffset, extra);
}

void GameChapterView::CellGrid(ScrollView* list, Widget* cell_template, int listed, int added,
                               const std::function<Widget*(int index)>& existing_item, const ItemCallback& fill,
                               const std::function<Widget*()>& scroll_target, Widget* extra) const {
  AddScrollItemsForSubstep(list, cell_template, listed, added, kGridLeastCells, kGridColumns, kGridLeftMargin,
                           kGridSpacing, listed + added, 0, existing_item, fill, {}, {}, scroll_target, true,
                           store_.img_store_board_template, kBoardOffset, extra);
}

void GameChapterView::BuildLevelsPage(ChapterInfo* chapter, const Callback& done, int level_id) {
  Runtime().FindActivityLevel(chapter);
  Runtime().FindEnterLevel(chapter);
  levels_.list->set_enabled(false);

  Widget* extra = nullptr;
  if (!chapter->is_get_reward()) {
    extra = pages_.layout_store_leveladd_template;
  } else if (chapter->ExistHardLevel()) {
    extra = pages_.layout_store_levelhard_template;
  }
  CellGrid(
      levels_.list, levels_.cell_template, chapter->GetChapterCurLevelsNum(),
      [this, chapter](int index, Widget* cell) { FillLevelsCell(chapter, index, cell); },
      [this, chapter, done, level_id] { return LevelsPageReady(chapter, done, level_id); }, extra);
}

// After the levels comes the chapter's next goal: more levels, then its reward, then its hard level. The taken reward
// is asked first, as it is what chose the extra cell's template: a record whose reward is taken while its progress is
// short of the last group would otherwise fill the hard level's cell as a cell that opens more levels.
void GameChapterView::FillLevelsCell(ChapterInfo* chapter, int index, Widget* cell) {
  if (index < chapter->GetChapterCurLevelsNum()) {
    RefreshChapterLevelInfo(chapter, index, cell);
  } else if (chapter->is_get_reward()) {
    RefreshChapterLevelHard(chapter, cell);
  } else if (chapter->IsLastChapterGroupLevels()) {
    RefreshChapterLevelReward(chapter, cell);
  } else {
    RefreshChapterLevelOpen(chapter, cell);
  }
}

Widget* GameChapterView::LevelsPageReady(ChapterInfo* chapter, const Callback& done, int level_id) {
  // A new grade comes first even when another level was asked for: the start button stays hidden while a grade waits,
  // so a page that scrolled to the level asked for would leave nothing to start.
  if (Widget* graded = GetChapterGradeUpLevelItem()) {
    Delay(kAfterScrollSeconds, [this] { TriggerNewGradeLevelEffect(); });
    Call(done);
    return graded;
  }

  Widget* target = level_id != 0 ? GetChapterLevelItem(level_id) : GetEnterLevelItem(chapter);
  const bool tutoring = CheckPropTutor();
  if (level_id == 0 && chapter->CanGetReward()) {
    target = GetChapterLevelRewardItem();
    Delay(kAfterScrollSeconds, [this] {
      if (const Widget* cell = GetChapterLevelRewardItem())
        PointHandAt(cell->WorldBoundingBox().center(), ETipsDirection::kAboveRight);
    });
  }
  Call(done);
  if (!tutoring) UnlockLevelsPage();
  return target;
}

Widget* GameChapterView::GetEnterLevelItem(ChapterInfo* chapter) const {
  const int level_id = Runtime().cur_enter_level_id();
  if (chapter->IsHardLevelForLevelID(level_id)) return GetChapterLevelItem(level_id);
  const int index = chapter->GetLevelIndexForID(level_id);
  return GetChapterLevelItemForIndex(chapter, std::min(index, chapter->GetChapterCurLevelsNum() - 1));
}

// A tutorial that starts takes over the page's lock.
bool GameChapterView::CheckPropTutor() {
  return RuntimeInfo::SharedTutorManager().CheckPropTutor(Guard([this] { UnlockLevelsPage(); }));
}

void GameChapterView::LockLevelsPage() {
  LockMenuBtns();
  levels_.list->set_enabled(false);
}

void GameChapterView::UnlockLevelsPage() {
  UnlockMenuBtns();
  levels_.list->set_enabled(true);
}

void GameChapterView::EnterLevelDetail(bool sound) { ShowDetail(levels_, sound); }
void GameChapterView::ExitLevelDetail() { levels_.detail.Hide(); }
void GameChapterView::EnterBaseFoodDetail(bool sound) { FadeInDetail(basefoods_, sound); }
void GameChapterView::ExitBaseFoodDetail() { FadeOutDetail(basefoods_); }
void GameChapterView::EnterMachineDetail(bool sound) { FadeInDetail(machines_, sound); }
void GameChapterView::ExitMachineDetail() { FadeOutDetail(machines_); }

void GameChapterView::ShowDetail(const Page& page, bool sound) {
  for (const Page* each : {&levels_, &basefoods_, &machines_}) each->detail.SetVisible(each == &page);
  if (sound) PlaySound(EAudioId::kDetailOpen);
}

void GameChapterView::FadeInDetail(const Page& page, bool sound) {
  ShowDetail(page, sound);
  Tweens().FadeInNode(page.detail, true, kDetailFadeSeconds, {}, true);
}

void GameChapterView::FadeOutDetail(const Page& page) {
  Tweens().FadeOutNode(page.detail, kDetailFadeSeconds, act::Do([&page] { page.detail.Hide(); }), true);
}

ImageView* GameChapterView::GetMenuBtn(EChapterInfoSubType page) const {
  return dynamic_cast<ImageView*>(store_.node_store_btns->GetChildByTag(ToInt(page)));
}

Node* GameChapterView::GetMenuBtnFrame(EChapterInfoSubType page) const {
  return store_.node_store_btns_frame->GetChildByTag(ToInt(page));
}

ImageView* GameChapterView::GetMenuIcon(EChapterInfoSubType page) const {
  return GetChild<ImageView>(GetMenuBtnFrame(page), "Image_icon");
}

void GameChapterView::LockMenuBtns() { EnableMenuBtns(false); }
void GameChapterView::UnlockMenuBtns() { EnableMenuBtns(true); }

void GameChapterView::EnableMenuBtns(bool enable) {
  for (const Page* page : {&levels_, &basefoods_, &machines_}) Bound(GetMenuBtn(page->type))->set_enabled(enable);
  store_.img_store_close->set_enabled(enable);
}
