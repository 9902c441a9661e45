// The chapter tasks with their notices, and the daily task.

#include "Classes/Implementary/Data/Dynamic/Events/DayWorkInfo.h"
#include "Classes/Implementary/Data/Dynamic/Events/DayWorkList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EIncentiveAdPosType.h"
#include "Classes/Implementary/Data/Dynamic/Profile/VipDaySignInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterWorkInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterWorkList.h"
#include "Classes/Implementary/Data/Enums/EGameObjectType.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Static/GameStringTbl.h"
#include "Classes/Implementary/Data/Static/StaticChapterWorkTbl.h"
#include "Classes/Implementary/Data/Static/StaticDayWorkTbl.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Classes/Implementary/GameObject/Economy/EconomyManager.h"
#include "Classes/Implementary/GameObject/Tutor/TutorManager.h"
#include "Classes/Implementary/Screen/Map/GameMapView.h"
#include "Classes/Implementary/Screen/Map/HubSupport.h"
#include "Classes/Implementary/Screen/Menu/ChapterWorkRows.h"
#include "Classes/Implementary/Screen/Menu/DevelopMenuView.h"
#include "Classes/Implementary/Screen/Menu/FrameMenuView.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Scene/ParticleSystem.h"
#include "Engine/UI/CheckBox.h"
#include "Engine/UI/LoadingBar.h"
#include "Engine/UI/ScrollView.h"

using namespace engine;
using namespace hub;

namespace {

// The daily task's progress shows three steps.
constexpr int kDayWorkSteps = 3;
// Passed as both the start and the end scale, so the card slides without growing or shrinking.
constexpr Vec2 kFullScale{1, 1};
// Added to the card's initial position to get its open one: from x 500 it would slide to x 50.
constexpr Vec2 kDayWorkCardSlide{-450, 0};
constexpr float kDayWorkCardInSeconds = 0.4f;
constexpr float kDayWorkCardOutSeconds = 0.36f;
// In points.
constexpr int kDayWorkDescriptionFont = 28;

// Puts the same question box around both kinds of change: `number` is the count of free changes
// left or the price in gems, depending on `question`.
void ConfirmDayWorkChange(EStringId question, int number, Callback yes) {
  Tell(question, number, std::move(yes), nullptr, true, true, true, false, EStringId::kChangeDayWork);
}

// For gems, or for a video where one may be watched for it.
void OfferPaidDayWorkChange(const Callback& changed) {
  const int price = User().GetDayWorkList().GetChangeWorkGemCost();
  const auto pay = [changed] { Economy().ChangeCurDayworkForBuy(changed, {}); };
  MsgBoxView* box = Views().GetMsgBoxView();
  // Without the message box, or with no video to offer, the plain question with the same price and
  // the same payment takes over.
  if (!box || !User().CheckDayWorkUpdateVideo()) return ConfirmDayWorkChange(EStringId::kChangeDayWorkCost, price, pay);

  // Paying gems while a video could have been watched is recorded as declining the video. Once
  // none is available there was nothing to decline, so nothing is recorded.
  const auto pay_instead = [pay] {
    pay();
    if (User().CheckDayWorkUpdateVideo()) RecordVideoDeclined(EIncentiveAdPosType::kDayWorkUpdate);
  };
  // When no video can be started at the tap the economy shows only its message and runs no continuation of ours;
  // the lock taken here is then released with the offer's cancellation, which also comes for a video closed early.
  const auto watch = [changed] {
    Screen().LockUi();
    // The new task is drawn before the lock is lifted, so the player cannot tap the card while it
    // still shows the old one.
    const auto watched = [changed] {
      changed();
      Screen().UnlockUi();
    };
    Economy().ChangeCurDayworkForFree(watched, [] { Screen().UnlockUi(); });
  };
  box->EnterMsgWithFree(EStringId::kChangeDayWorkCost, price, pay_instead, watch, {}, true, true,
                        EStringId::kChangeDayWork);
}

}  // namespace

// If the menu does not open, `done` is dropped without being run, so a caller that depends on it
// has to check beforehand, as open_list in RefreshFulfil does. Once open, the panel and the close
// button share one `close`, which hands `done` to the closing.
void FrameMenuView::EnterChapterWork(Callback done, int focus_class_id) {
  if (!MenuIn(tasks_.chapter_work, tasks_.img_chapter_work_bg, {}, kMenuInSound, true, false, {}, true)) return;
  const auto close = [this, done = std::move(done)] { ExitChapterWork(done); };
  AddTouchListenerNormal(tasks_.chapter_work, close);
  OfferClose(tasks_.img_chapter_work_close, close);
  RefreshChapterWorks(focus_class_id);
}

void FrameMenuView::ExitChapterWork(Callback done) {
  MenuOut(tasks_.chapter_work, tasks_.img_chapter_work_bg, done, kMenuOutSound, true, true);
}

void FrameMenuView::RefreshChapterWorks(int focus_class_id) {
  // Seeing the list is what completes this tutorial step, so it is marked on each refresh.
  RuntimeInfo::SharedTutorManager().FulfilTutor(ETutorId::kChapterTask);
  std::vector<ChapterWorkInfo*> tasks;
  User().GetChapterWorkList().GetAllWorks(tasks, focus_class_id);
  // ClaimChapterWork turns scrolling off until its celebration ends; a list filled anew must
  // scroll whatever state the last one left.
  tasks_.scroll_chapter_works->set_enabled(true);
  // The row builder keeps its own copy of `tasks`, so an index still means the same task when a
  // row is filled after this method has returned.
  InitScrollDaynamicItemsList(
      tasks_.scroll_chapter_works, tasks_.img_chapter_work_template, static_cast<int>(tasks.size()), 0, 0,
      [this, tasks](int index, Widget* row) { RefreshChapterWork(tasks[index], index, row); }, {}, {});
}

// Fills one row, both when the list is built and again after a claim. The old button animation is
// stopped first, since the same row may have lost its reward or moved on to a next step.
void FrameMenuView::RefreshChapterWork(ChapterWorkInfo* task, int index, Widget* row) {
  const bool claimable = task->CanGetCurReward();
  chapter_works::FillRow(*task, row);
  const auto claim = GetChild<Button>(row, "Button_reward");
  claim->StopAllActions();
  claim.SetVisible(claimable);
  if (claimable)
    OfferButton(
        claim, [this, task, index, row] { ClaimChapterWork(task, index, row); }, 0);
}

// A claim runs in steps: the economy pays, CelebrateChapterWork plays over the row, and when the
// stamp is finished the row is refreshed and scrolling comes back. If the economy refuses, the
// method returns before anything is disabled, so the row stays usable.
void FrameMenuView::ClaimChapterWork(ChapterWorkInfo* task, int index, Widget* row) {
  // The RefPtr keeps the row alive until the callbacks are done with it, even if the list drops
  // its rows in the meantime.
  const Callback paid = Guard([this, task, index, row = RefPtr(row)] { CelebrateChapterWork(task, index, row); });
  if (!Economy().GetChapterWorkReward(task->static_chapter_work().cls_id(), paid, GetChild(row, "Image_done"))) return;
  const auto claim = GetChild<Button>(row, "Button_reward");
  claim->set_enabled(false);
  tasks_.scroll_chapter_works->set_enabled(false);
  ClickEffect(claim);
}

// The icon effect and the stamp exist once for the whole list, so they are moved over the claimed
// row before they play. Scrolling must stay off meanwhile, or the row would slide away from under
// them.
void FrameMenuView::CelebrateChapterWork(ChapterWorkInfo* task, int index, Widget* row) {
  PlaceOver(tasks_.effect_chapter_work_icon, GetChild(row, "Image_icon"));
  tasks_.effect_chapter_work_icon.Show();
  tasks_.effect_chapter_work_icon->Restart();
  PlaySound(EAudioId::kChapterWorkComplete);

  GameAniEventObject& grade = tasks_.ani_chapter_work_grade;
  grade.SetVisible(true);
  PlaceOver(grade.node(), GetNumberedChild(row, "CheckBox_level", task->cur_index()));
  grade.StopAni();
  // Stopped now, the rig starts the stamp from its first frame on the next one.
  DelayTimeFunc(0, Guard([this, task, index, row = RefPtr(row)] {
                  // Only at the end of the stamp is the row filled again, so its old state stays
                  // visible under the animation. The menu's mark is checked last, as this may have
                  // been the final reward waiting.
                  PlayOnce(tasks_.ani_chapter_work_grade, EAniId::kTaskStepClaimed, [this, task, index, row] {
                    tasks_.ani_chapter_work_grade.StopAni();
                    tasks_.scroll_chapter_works->set_enabled(true);
                    chapter_works::CheckHigherAwards(task->static_chapter_work());
                    RefreshChapterWork(task, index, row);
                    CheckChapterWorksMark();
                  });
                }),
                grade.node());
}

// The list answers with an index, and -1 stands for no reward waiting, so index 0 still shows the
// mark.
void FrameMenuView::CheckChapterWorksMark() {
  GetChild(menu_.img_achievement, "Image_mark")
      .SetVisible(User().GetChapterWorkList().GetAllWorksGetRewardIndex() != -1);
}

// True means a notice was due and `done` went with it. False means `done` was not used and the
// caller has to carry on by itself, as the callback in ExitFulfil's caller does with `after_last`.
bool FrameMenuView::CheckChapterWorkTips(Callback done) {
  const ChapterWorkInfo* task = User().GetChapterWorkList().GetCompleteTipsChapterWork();
  if (task) EnterFulfil(EGameObjectType::kChapterWork, task->static_chapter_work().cls_id(), std::move(done));
  return task != nullptr;
}

// Opens the notice, fills it, and then lets its parts appear: first the stars, then the medal,
// then the button.
void FrameMenuView::EnterFulfil(EGameObjectType kind, int class_id, Callback done) {
  if (!MenuIn(tasks_.fulfil, tasks_.node_fulfil_bg, {}, EAudioId::kNone, false, false, {}, true)) return;
  RefreshFulfil(kind, class_id, std::move(done));
  for (int star = 1; star <= chapter_works::kNoticeStars; ++star)
    EaseInButton(GetNumberedChild<Widget>(tasks_.node_fulfil_bg, "Image_star", star));
  // The tween returns the time the button's delay is counted from, so a change to the medal's
  // timing moves the button along with it.
  const float medal_delay = Tweens().UIRewardBtnEaseIn(GetChild<Widget>(tasks_.node_fulfil_bg, "Panel_info/Image_flag"),
                                                       chapter_works::kNoticeMedalDelay, true);
  EaseInButton(tasks_.btn_fulfil_go, medal_delay + chapter_works::kNoticeButtonAfterMedal);
}

// Only the chapter work kind finds a task; for another kind, or an unknown class, `task` is null
// and the notice gets neither text nor listeners.
void FrameMenuView::RefreshFulfil(EGameObjectType kind, int class_id, Callback done) {
  const ChapterWorkList& tasks = User().GetChapterWorkList();
  ChapterWorkInfo* task =
      kind == EGameObjectType::kChapterWork ? tasks.chapter_work_info(ChapterWorkTypeOf(class_id)) : nullptr;
  if (!Verify(task)) return;
  SetChildText(tasks_.node_fulfil_bg, "Panel_info/Text_words",
               GameStringTbl::SharedGameStringTbl().str(EStringId::kTaskCompleted) + " " + task->GetName());
  // The label matches what the button leads to: another notice while more are waiting, or the list
  // with the rewards after the last one.
  SetText(tasks_.btn_fulfil_go, "Text_words",
          tasks.HasMoreCompleteTipsCjapterWork(class_id) ? EStringId::kWellDone : EStringId::kCollect);
  PlaySound(EAudioId::kFulfil);

  // Each notice hands `done` to the next; `after_last` runs when there is none.
  const auto leave = [this, task, done](const Callback& after_last) {
    // Must come before the next check, which would otherwise find this same task again. With tasks
    // A and B finished, leaving A marks it and opens B with the same `done`; leaving B finds
    // nothing more and runs `after_last`.
    task->TipsComplete();
    ExitFulfil([done, after_last] {
      if (!Runtime().CheckChapterWorkTips(done)) Call(after_last);
    });
  };
  const auto open_list = [this, done] {
    if (GameMapView* map = Views().GetGameMapView()) map->UnlockUI();
    // Over another menu the list cannot open, and `done` must not be lost with it.
    if (Screen().IsCurUIShow()) return Call(done);
    EnterChapterWork(done, 0);
  };
  // A tap beside the button leaves without opening the list, as `done` itself is the last step
  // here. Once the button is pressed it is disabled, and this check keeps the same notice from
  // being left twice.
  AddTouchListenerNormal(tasks_.fulfil, [this, leave, done] {
    if (tasks_.btn_fulfil_go->enabled()) leave(done);
  });
  // The notices share one button, and pressing it on the previous notice left it disabled.
  ResetControl(tasks_.btn_fulfil_go);
  AddClickListener(tasks_.btn_fulfil_go, [this, leave, open_list] {
    tasks_.btn_fulfil_go->set_enabled(false);
    ClickEffect(tasks_.btn_fulfil_go, Guard([leave, open_list] { leave(open_list); }));
  });
}

void FrameMenuView::ExitFulfil(Callback done) {
  MenuOut(tasks_.fulfil, tasks_.node_fulfil_bg, done, kMenuOutSound, true, true);
}

// Draws the button for three cases: all tasks done, a task in progress or complete, and no task at
// all. `task` is null in the first and the last, and `all_done` tells them apart.
void FrameMenuView::RefreshDayWorkBtn() {
  const DayWorkList& tasks = User().GetDayWorkList();
  const bool all_done = tasks.IsEndDayWork();
  const DayWorkInfo* task = all_done ? nullptr : tasks.GetCurDayWorkInfo();
  const int grade = task ? ToInt(task->static_daywork().grade_type()) : 0;
  // Steps below the current grade are ticked: at grade 2 only box 1 is, without a task the grade
  // is 0 and none is, and when all is done all three are.
  for (int step = 1; step <= kDayWorkSteps; ++step)
    GetNumberedChild<CheckBox>(daywork_.btn_daywork, "CheckBox_work", step)->set_selected(all_done || step < grade);

  const Bound<ImageView>& gift = daywork_.img_daywork_gift;
  gift->StopAllActions();
  gift.SetVisible(task && tasks.IsCurDayWorkComplete());
  if (gift.visible()) Breathe(gift);
  const Bound<ImageView>& progress = daywork_.img_daywork_progress;
  progress.SetVisible(!all_done);
  GetChild<LoadingBar>(progress, "LoadingBar_progress")
      ->set_percent(task ? static_cast<float>(tasks.GetCurDayWorkPercent()) : 0);
  RefreshDayWorkTime();
}

// Updates the clock and schedules itself again, at the interval the task list asks for. Stopping
// the text's actions first keeps a single timer running however often RefreshDayWorkBtn calls
// this.
void FrameMenuView::RefreshDayWorkTime() {
  const DayWorkList& tasks = User().GetDayWorkList();
  daywork_.text_daywork_time->StopAllActions();
  SetText(daywork_.text_daywork_time, tasks.GetCurDayWorkLeftTimeStr());
  DelayTimeFunc(
      tasks.GetCurDayWorkTimeUpdateDelta(), [this] { RefreshDayWorkTime(); }, daywork_.text_daywork_time);
}

// One button, four meanings, and their order matters: a complete task pays its reward even while
// the card is open, and the card opens or closes only for an unfinished one. Whether the card is
// open is read from the visibility of its background.
void FrameMenuView::PressDayWork() {
  const DayWorkList& tasks = User().GetDayWorkList();
  if (tasks.IsEndDayWork()) {
    Tell(EStringId::kDayWorkAllDone, tasks.GetCurDayWorkLeftTimeStr(), nullptr, nullptr, true, true, true, true,
         EStringId::kNone);
  } else if (tasks.IsCurDayWorkComplete()) {
    Economy().GetDayworkReward(Guard([this] { RefreshDayWorkBtn(); }));
  } else if (daywork_.img_daywork_menu_bg.visible()) {
    ExitDayWorkMenu();
  } else {
    EnterDayWorkMenu();
  }
}

// Slides the card from its initial position to the open one. The button is off until the slide
// ends, so a second tap cannot start the closing halfway.
void FrameMenuView::EnterDayWorkMenu() {
  daywork_.btn_daywork->set_enabled(false);
  const Vec2 home = daywork_.daywork_menu.initial_pos();
  Tweens().MenuIn(daywork_.daywork_menu.node(), kFullScale, home, kFullScale, home + kDayWorkCardSlide,
                  act::Do([this] { daywork_.btn_daywork->set_enabled(true); }), 0, kDayWorkCardInSeconds);
  daywork_.img_daywork_menu_bg.Show();
  RefreshDayWorkMenu();
}

// Slides from wherever the card is now back to its initial position. The missing node is checked
// before the button is disabled, since without a tween nothing would enable it again.
void FrameMenuView::ExitDayWorkMenu() {
  Node* menu = daywork_.daywork_menu.node();
  if (!menu) return;
  daywork_.btn_daywork->set_enabled(false);
  const auto back_home = [this] {
    daywork_.btn_daywork->set_enabled(true);
    // Hidden only after the slide, so the card stays visible while it moves; from here on
    // PressDayWork takes it as closed.
    daywork_.img_daywork_menu_bg.Hide();
  };
  Tweens().MenuOut(menu, kFullScale, menu->position(), kFullScale, daywork_.daywork_menu.initial_pos(),
                   act::Do(back_home), 0, false, kDayWorkCardOutSeconds);
}

// Without a current task the card keeps its last content. HasDayWork() is asked before the task is
// fetched.
void FrameMenuView::RefreshDayWorkMenu() {
  const DayWorkList& tasks = User().GetDayWorkList();
  const DayWorkInfo* task = tasks.HasDayWork() ? tasks.GetCurDayWorkInfo() : nullptr;
  if (!task) return;
  const auto icon = GetChild<Sprite>(daywork_.img_daywork_menu_bg, "Sprite_icon");
  if (const StaticRes* picture = task->static_daywork().GetIconRes()) icon->LoadPicture(picture->res_file());
  SetText(GetChild<Text>(daywork_.img_daywork_menu_bg, "Text_desc"), task->GetDescribe(), true, false,
          kDayWorkDescriptionFont);
  SetChildText(daywork_.img_daywork_menu_bg, "Text_progress", tasks.GetCurDayWorkProgressStr());
  AddTouchListener(GetChild<Widget>(daywork_.img_daywork_menu_bg, "Image_go"), [] { Runtime().FindDayWorkPlace(); });
  AddTouchListener(GetChild<Widget>(daywork_.img_daywork_menu_bg, "Image_change"), [this] { AskChangeDayWork(); });
}

// Tries the ways to change the task in order: the development menu for a free user, then the free
// VIP changes, then gems or a video. `changed` redraws both the button and the card, as both show
// the current task.
void FrameMenuView::AskChangeDayWork() {
  const Callback changed = Guard([this] {
    RefreshDayWorkBtn();
    RefreshDayWorkMenu();
  });
  if (User().is_free()) {
    if (DevelopMenuView* menu = Views().GetDevelopMenuView()) menu->EnterDayWorks(changed);
    return;
  }
  if (const int free_changes = User().GetVipDaySignInfo().VipChangeDayWorkCount(); free_changes > 0) {
    // The free change is counted only when the economy reports the change as made, so answering no
    // to the question costs nothing.
    const auto counted = [changed] {
      User().GetVipDaySignInfo().UpdateVipChangeDayWorkCount();
      changed();
    };
    return ConfirmDayWorkChange(EStringId::kChangeDayWorkFree, free_changes,
                                [counted] { Economy().ChangeCurDayworkForVip(counted, {}); });
  }
  OfferPaidDayWorkChange(changed);
}
