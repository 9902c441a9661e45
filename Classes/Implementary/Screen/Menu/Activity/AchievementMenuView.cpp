/*
 * Runs two popups: a scrolling list of chapter tasks whose finished steps can be claimed, and a
 * notice that announces a completed task or chapter. A claim passes through TakeReward, which asks
 * the economy for the reward, CelebrateStep, which plays the medal over the row, and FinishStep,
 * which fills the row again. The list is disabled from the accepted claim until FinishStep, and
 * its rows share one medal animation and one icon effect. The notice can be left by its panel or
 * by its button, and each way out carries its own continuation.
 */
#include "Classes/Implementary/Screen/Menu/Activity/AchievementMenuView.h"

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterWorkInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterWorkList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Ids/EAudioId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/GameStringTbl.h"
#include "Classes/Implementary/Data/Static/StaticChapterWorkTbl.h"
#include "Classes/Implementary/GameObject/Economy/EconomyManager.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/GameObject/Tutor/ETutorId.h"
#include "Classes/Implementary/GameObject/Tutor/TutorManager.h"
#include "Classes/Implementary/Screen/Map/GameChapterView.h"
#include "Classes/Implementary/Screen/Map/GameMapView.h"
#include "Classes/Implementary/Screen/Map/HubSupport.h"
#include "Classes/Implementary/Screen/Menu/ChapterWorkRows.h"
#include "Classes/Implementary/Screen/Menu/FrameMenuView.h"
#include "Classes/Implementary/Screen/Menu/SettingMenuView.h"
#include "Classes/Implementary/Screen/Play/PlayCommon.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Engine/Animation/Armature.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/ParticleSystem.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Text.h"

using namespace engine;

namespace {

const std::string& Str(EStringId id) { return GameStringTbl::SharedGameStringTbl().str(id); }

void UnlockMap() {
  if (GameMapView* map = Views().GetGameMapView()) map->UnlockUI();
}

}  // namespace

// The list, the icon effect and the medal are looked up under the board of works_, so that panel
// has to be bound before them.
void AchievementMenuView::InitView(Node* root) {
  VerifyRoot(root, "AchievementMenuView");
  works_.Bind(root, "Panel_chapter_work");
  fulfil_.Bind(root, "Panel_fulfil", "Node_bg");
  Bind(list_, works_.board(), "ScrollView_works")->set_scroll_bar_color(SettingMenuView::kScrollBarColor);
  Bind(icon_effect_, works_.board(), "effect_icon");
  grade_ani_.InitAniEventObj(works_.Find<Armature>("ani_grade"), true);
}

void AchievementMenuView::RefreshTexts() {
  works_.SetText("Image_title/Text_title", EStringId::kAchievements);
  works_.SetText("Image_template/Button_reward/Text_words", EStringId::kCollect);
  works_.SetText("Image_template/Image_done/Text_done", EStringId::kDone);
  SetText(fulfil_.board(), "Image_title", "Text_title", EStringId::kWellDone);
}

void AchievementMenuView::RefreshData() {
  works_.Hide();
  fulfil_.Hide();
  // This widget is only the pattern from which the scroll list makes its rows, so it is kept out
  // of sight itself.
  works_.Find("Image_template").Hide();
  icon_effect_.Hide();
  grade_ani_.HideAni();
}

// The list is tried first. For the notice the panel itself is pressed, so the key takes the same
// path as a tap and runs the `dismissed` listener of ListenToFulfil.
bool AchievementMenuView::OnBackKeyPressed() {
  if (works_.PressIfShown()) return true;
  if (fulfil_.visible()) fulfil_.panel()->Press();
  return fulfil_.visible();
}

// When the panel refuses to open, nothing is wired or filled and `done` is dropped. Otherwise a
// tap on the panel and the close image share one callback, which holds its own copy of `done`.
void AchievementMenuView::EnterChapterWork(const Callback& done, int mode) {
  if (!works_.Enter()) return;
  const Callback close = [=, this] { ExitChapterWork(done); };
  AddTouchListenerNormal(works_.panel(), close);
  works_.OnClose(close);
  works_.EaseInClose();
  RefreshChapterWorks(mode);
}

void AchievementMenuView::RefreshChapterWorks(int mode) {
  RuntimeInfo::SharedTutorManager().FulfilTutor(ETutorId::kChapterTask);
  std::vector<ChapterWorkInfo*> works;
  User().GetChapterWorkList().GetAllWorks(works, mode);
  // TakeReward disables the list and FinishStep enables it. Enabling it here as well keeps a newly
  // filled list from inheriting the disabled state of a claim that did not get that far.
  list_->set_enabled(true);
  // The row callback copies the vector, because `works` is gone once this method returns. Only the
  // pointers are copied, so the tasks must live as long as the list may fill rows.
  InitScrollDaynamicItemsList(list_, works_.Find<Widget>("Image_template"), static_cast<int>(works.size()), 0, 0,
                              [=, this](int index, Widget* item) { RefreshChapterWork(works[index], index, item); }, {},
                              {});
}

// Runs for a new row and again from FinishStep for a row already on screen, so it sets the
// button's visibility both ways instead of relying on the template's state.
void AchievementMenuView::RefreshChapterWork(ChapterWorkInfo* work, int /*index*/, Widget* item) {
  const bool claimable = work->CanGetCurReward();
  chapter_works::FillRow(*work, item);
  const auto claim = GetChild<Widget>(item, "Button_reward");
  claim.SetVisible(claimable);
  if (!claimable) return;
  // After a claim the button is still disabled by TakeReward. It is brought back to rest before it
  // is wired for the next step.
  ResetControl(claim);
  AddClickListener(claim, [=, this] { TakeReward(*work, *item); });
  Common::SharedActionCollection().UIBtnEaseIn(claim, 0, true, false);
}

// May open above the task list, since EnterOver is refused only while the notice itself is up. A
// refusal leaves the notice that is showing, with its texts and listeners, untouched.
void AchievementMenuView::EnterFulfil(EGameObjectType type, int id, const Callback& done) {
  if (!fulfil_.EnterOver(EAudioId::kNone)) return;
  RefreshFulfil(type, id, done);
  for (int star = 1; star <= chapter_works::kNoticeStars; ++star) fulfil_.EaseIn("Image_star" + std::to_string(star));
  // The call returns the delay it used for the flag. The button's delay is counted from that, so
  // the button keeps following the flag if the flag's timing changes.
  const float flag_delay = Common::SharedActionCollection().UIRewardBtnEaseIn(
      fulfil_.Find<Widget>("Panel_info/Image_flag"), chapter_works::kNoticeMedalDelay, false);
  fulfil_.EaseIn("Button_go", flag_delay + chapter_works::kNoticeButtonAfterMedal);
}

void AchievementMenuView::RefreshFulfil(EGameObjectType type, int id, const Callback& done) {
  if (type == EGameObjectType::kChapter) RefreshChapterFulfil(id, done);
  if (type == EGameObjectType::kChapterWork) RefreshWorkFulfil(id, done);
  hub::PlaySound(EAudioId::kFulfil);
}

// The answer says whether a task was waiting to be announced. The task is marked as told only when
// the player leaves the notice, in RefreshWorkFulfil.
bool AchievementMenuView::CheckChapterWorkTips(const Callback& done) {
  const ChapterWorkInfo* work = User().GetChapterWorkList().GetCompleteTipsChapterWork();
  if (work) EnterFulfil(EGameObjectType::kChapterWork, work->static_chapter_work().cls_id(), done);
  return work != nullptr;
}

void AchievementMenuView::TakeReward(ChapterWorkInfo& work, Widget& item) {
  // The reward arrives later, through this callback, so it holds a counted reference to the row.
  // The task is held by plain reference and must outlive the claim.
  const Callback granted = Guard([this, &work, held = RefPtr<Widget>(&item)] { CelebrateStep(work, *held); });
  const int id = work.static_chapter_work().cls_id();
  // The economy is asked before any control is disabled. If it refuses, the row and the list stay
  // usable as they were.
  if (!RuntimeInfo::SharedEconomyManager().GetChapterWorkReward(id, granted, GetChild(&item, "Image_done"))) return;
  const auto claim = GetChild<Widget>(&item, "Button_reward");
  list_->set_enabled(false);
  claim->set_enabled(false);
  play::ClickEffect(claim, {});
}

void AchievementMenuView::CelebrateStep(ChapterWorkInfo& work, Widget& item) {
  // Other movement events are ignored; the claim goes on only when the animation completes. The
  // callback holds its own reference to the row, as the one in TakeReward may be released by then.
  const auto on_movement = [this, &work, held = RefPtr<Widget>(&item)](EMovementEvent event) {
    if (event == EMovementEvent::kComplete) FinishStep(work, *held);
  };
  // The medal is a single node, moved over the CheckBox_level child that carries the number of the
  // task's current index.
  hub::PlaceOver(grade_ani_.node(), GetNumberedChild(&item, "CheckBox_level", work.cur_index()));
  grade_ani_.StopAll();
  Delay(0, [=, this] { grade_ani_.PlayMovementEventAni(EAniId::kTaskStepClaimed, on_movement); });
  hub::PlaceOver(icon_effect_, GetChild(&item, "Image_icon"));
  icon_effect_.Show();
  // The same particle system serves each claim, so it is started anew and not just shown.
  icon_effect_->Restart();
  hub::PlaySound(EAudioId::kChapterWorkComplete);
}

// Puts the shared medal away and gives the list back before the row is filled again. If the next
// step is already earned, RefreshChapterWork shows the claim button once more.
void AchievementMenuView::FinishStep(ChapterWorkInfo& work, Widget& item) {
  grade_ani_.StopAll();
  grade_ani_.HideAni();
  list_->set_enabled(true);
  chapter_works::CheckHigherAwards(work.static_chapter_work());
  // RefreshChapterWork does not read the index, so -1 serves as a filler.
  RefreshChapterWork(&work, -1, &item);
  if (FrameMenuView* frame = Views().GetMenuFrameView()) frame->CheckChapterWorksMark();
}

void AchievementMenuView::RefreshChapterFulfil(int chapter_id, const Callback& done) {
  const ChapterInfo* chapter = User().GetChapterList().chapter(chapter_id);
  fulfil_.SetText("Button_go/Text_words", EStringId::kOpenChapter);
  // A chapter that the table lacks has no name, and reading one would crash. No caller in the game asks for such a
  // notice: no view id builds this menu, and nothing asks it for a chapter's.
  if (Verify(chapter))
    fulfil_.SetText("Panel_info/Text_words", Str(EStringId::kChapterReady) + chapter->GetChapterName());
  // Captures only the id and finds the views when it runs, so it needs nothing of this menu once
  // the notice has closed.
  const auto show_lock = [chapter_id] {
    UnlockMap();
    if (GameChapterView* chapters = Views().GetChapterView()) chapters->EnterChapterLockInfo(chapter_id, {});
  };
  // `done` follows a dismissal only. The button leads to the chapter's lock panel in its place.
  ListenToFulfil([=, this] { ExitFulfil(done); }, [=, this] { ExitFulfil(show_lock); });
}

void AchievementMenuView::RefreshWorkFulfil(int work_id, const Callback& done) {
  const ChapterWorkList& works = User().GetChapterWorkList();
  ChapterWorkInfo* work = works.chapter_work_info(ChapterWorkTypeOf(work_id));
  // A task that the list lacks has no name and no flag, and following it would crash, here and on the way out. Our
  // own caller never passes one: the notice of a new task is asked for with a task found in the list.
  if (Verify(work)) fulfil_.SetText("Panel_info/Text_words", Str(EStringId::kTaskCompleted) + " " + work->GetName());
  // The label tells where the button leads: with more new tasks to come it only moves on to the
  // next notice, and after the last one it opens the list, where the reward is collected.
  fulfil_.SetText("Button_go/Text_words",
                  works.HasMoreCompleteTipsCjapterWork(work_id) ? EStringId::kWellDone : EStringId::kCollect);

  // Either way out shows the next task that is new; `otherwise` follows the last.
  const auto leave = [=, this](const Callback& otherwise) {
    // Marked before the exit, so that the check which follows looks for a task other than this
    // one. With two new tasks, leaving the first shows the second, and leaving the second calls
    // `otherwise`.
    if (work) work->TipsComplete();
    ExitFulfil([=] {
      if (!RuntimeInfo::SharedRuntimeInfo().CheckChapterWorkTips(done)) Call(otherwise);
    });
  };
  // Hands `done` on to the list, so the caller's continuation waits until the list is closed too.
  const Callback open_list = [=, this] {
    UnlockMap();
    EnterChapterWork(done, 0);
  };
  ListenToFulfil([=] { leave(done); }, [=] { leave(open_list); });
}

// Lets one way out win. The button's enabled state doubles as the flag: pressing it disables it,
// and from then on taps on the panel are ignored while the click effect plays. `go` runs as the
// continuation of that effect.
void AchievementMenuView::ListenToFulfil(const Callback& dismissed, const Callback& go) {
  const auto button = fulfil_.Find<Widget>("Button_go");
  AddTouchListenerNormal(fulfil_.panel(), [=] {
    if (button->enabled()) dismissed();
  });
  fulfil_.OnClick("Button_go", [=, this] {
    button->set_enabled(false);
    play::ClickEffect(button, Guard(go));
  });
}
