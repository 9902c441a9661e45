/*
 * Runs a loading as a chain of short delayed steps. Open waits for the scene change and then calls
 * LoadScreen, which fetches the item list and resets the counters; LoadingEachFrame handles one
 * item or one id, moves the cursors on and schedules itself again. Past the last item,
 * FinishLoading shows 100 percent, runs the completion function and switches screen after a pause.
 * cur_item_ walks the list, sub_index_ walks the ids inside one item, and steps_done_ against
 * total_steps_ feeds the bar. The steps are tied to steps_, so ending it cuts the chain.
 */
#include "Classes/Implementary/Screen/Loading/LoadingView.h"

#include <algorithm>

#include "Classes/Implementary/ActivityManager/ActivityManager.h"
#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityInfo.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Growth/FeatureValues.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EGameProgressType.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/GameStringTbl.h"
#include "Classes/Implementary/Data/Static/StaticActivityTbl.h"
#include "Classes/Implementary/GameAudio/GameAudioManager.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/GameRecord/GameRecordManager.h"
#include "Classes/Implementary/Screen/Loading/ResourceLoader.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Random.h"
#include "Engine/UI/LoadingBar.h"
#include "Engine/UI/Panel.h"
#include "Engine/UI/Text.h"

using namespace engine;

namespace {

constexpr char kTrace[] = "LOADING";
constexpr float kPauseSeconds = 0.2f;
constexpr float kStepSeconds = 0.01f;
// The native advert asks for this much room (points), and the bar and tips move down out of its way.
constexpr Size kNativeAdSize = {320, 250};
constexpr Vec2 kMoveForAd = {0, -180};
// How long the advert shows on its own loading screen (seconds).
constexpr float kNativeAdSeconds = 5;

}  // namespace

void LoadingView::InitView(Node* root) {
  VerifyRoot(root, "LoadingView");
  Bind(img_bg_, root, "Image_bg");
  Node* group = GetChild(root, "Node_loading");
  loading_group_.InitObj(group, true);
  Bind(panel_ad_, root, "Panel_ad").Hide();
  Bind(bar_, group, "Image_bar/LoadingBar_loading");
  Bind(text_words_, group, "Image_bar/Text_words");
  Bind(text_tips_, group, "Text_tips");
  Bind(text_notice_, group, "Text_notice");
  Bind(img_logo_, root, "Image_logo")->set_auto_size(true);
  img_logo_->LoadPicture(User().GetCurLangueLogo());
}

void LoadingView::RefreshTexts() {
  SetText(text_words_, EStringId::kLoading);
  SetText(text_notice_, EStringId::kLoadingNotice);
  SetText(text_tips_, "");
}

void LoadingView::RefreshData() {
  hide_text_notice();
  bar_->set_percent(0);
  RefreshLoadingTipsPos();
  // The logo is shown before CheckLoadingRes, which may hide it again in favour of a party
  // picture; in the reverse order the logo would come back over that picture.
  show_img_logo();
  CheckLoadingRes();
}

// Swaps the background for the party's own picture, but only on the way to the level or the map
// while a party is being played. A missing party and a party without a picture both end as kNone
// and leave the usual background and logo.
void LoadingView::CheckLoadingRes() {
  ActivityManager& events = RuntimeInfo::SharedActivityManager();
  const EGameScreenID target = Screens().GetLoadingScreenId();
  if ((target != EGameScreenID::kGamePlay && target != EGameScreenID::kGameMap) || !events.IsCurPlayParty()) return;
  const ActivityInfo* party = events.GetCurPlayParty();
  const auto picture = party ? party->static_activity().loading_img_res_id() : EResId::kNone;
  if (picture == EResId::kNone) return;
  RefreshImageResId(img_bg_, picture);
  hide_img_logo();
}

// Without the real-loading flag the view only hides its background and starts no load. The flag is
// cleared once LoadScreen has run, so it must be set again before another Open can load.
void LoadingView::Open() {
  const bool real = RuntimeInfo::SharedRuntimeInfo().is_real_loading();
  img_bg_.SetVisible(real);
  if (!real) return;
  // A second loading asked for on the way enters this view again: its load starts afresh, for the target asked for
  // last, and the first one's steps stop, so that only one of them goes on to a screen.
  steps_.End();
  StepAfter(Screens().scene_translate_duration(), [this] {
    LoadScreen();
    RuntimeInfo::SharedRuntimeInfo().set_is_real_loading(false);
  });
  Common::SharedAudio().StopAll();
}

void LoadingView::StepAfter(float seconds, Callback step) { DelayTimeFunc(seconds, steps_.Guard(std::move(step))); }

// Prepares one load from scratch. The counters and the item list must be complete before the first
// LoadingEachFrame, which is why that step is scheduled near the end.
void LoadingView::LoadScreen() {
  Log("----------LoadingView------------LoadScreen");
  HandleNativeAdLoading();
  finished_ = false;
  Common::SharedPlatform().PerformanceAnalyticInit(kTrace);
  Common::SharedPlatform().PerformanceAnalyticStart(kTrace);
  // No previous loading screen marks the first loading of a run. BeginGameRun fills the value in,
  // so later loadings take the other branch until the start-up resets it to kNone.
  if (Screens().previous_loading_screen() == EGameScreenID::kNone) {
    BeginGameRun();
  } else if (Screens().GetLoadingScreenId() == EGameScreenID::kGameMap) {
    Common::SharedRecord().CheckRecordCacheWrite();
  }
  User().GetActivityList().CheckActivityResourcePath();

  items_.clear();
  // The items hold plain LoadRes pointers, so what they point to has to outlive the last step;
  // kitchen_res_ is a member and not a local for that reason.
  Screens().GetScreenLoadMsgs(items_, &kitchen_res_);
  cur_item_ = 0;
  item_count_ = static_cast<int>(items_.size());
  // A load that was cut short inside an id list leaves sub_index_ set. Without this reset,
  // StartSubResLoad would think a list is under way and keep the old position and count for the
  // new one.
  EndSubResLoad();
  steps_done_ = 0;
  total_steps_ = ScreenManager::GetScreenLoadMsgsTotalNum(items_);
  StepAfter(kPauseSeconds, [this] { LoadingEachFrame(); });
  RefreshLoadingTipsContent();
}

void LoadingView::BeginGameRun() {
  User().InitializeGame({});
  Screens().set_previous_loading_screen(Screens().current_loading_screen());
  User().GameBegin();
  CollectFeature(EGrowthFeatureId::kGameStart, {{EGrowthParamId::kStartKind, 0}});
  User().StepCurGameProgress(EGameProgressType::kLoading);
  if (Screens().IsCurLoadingGamePlayScreen()) User().StepCurGameProgress(EGameProgressType::kFirstScreen);
}

// The bar is drawn before the item is handled, so it shows the steps already finished. The end is
// noticed one call after the last item, when cur_item_ has reached item_count_.
void LoadingView::LoadingEachFrame() {
  LoadingEffect();
  if (cur_item_ >= item_count_) {
    FinishLoading();
    return;
  }
  const LoadingMsg item = items_[static_cast<size_t>(cur_item_)];
  // A false result does not stop the chain: the cursor moves on and the step is counted all the
  // same.
  Verify(HandleItem(item));
  Advance(item);
  ++steps_done_;
  StepAfter(kStepSeconds, [this] { LoadingEachFrame(); });
}

bool LoadingView::HandleItem(const LoadingMsg& item) {
  if (!IsIdList(item)) return HandleResource(item);
  // The id list is split again on each step; only sub_index_ and sub_count_ are kept between
  // steps. StartSubResLoad does nothing while a list is under way, so the index below picks the
  // next id.
  std::vector<int> ids;
  Utils::SplitStringToInt(item.res->file(), ids);
  // An empty list would have its first id read past its end; it takes its one step with nothing to do.
  if (ids.empty()) return true;
  StartSubResLoad(static_cast<int>(ids.size()));
  return HandleListedResource(item, ids[sub_index_]);
}

// Moves on by one id or one item. With a list of three ids, sub_index_ goes 0, 1, 2 and cur_item_
// stays put; the third call raises it to 3, which ends the list and moves to the next item. An
// item that is no list, or a list without ids, has sub_index_ at -1 and moves on at once.
void LoadingView::Advance(const LoadingMsg& item) {
  if (IsSubResLoadNow()) {
    StepSubResLoad();
    if (!IsSubResFufil()) return;
    EndSubResLoad();
  }
  ++cur_item_;
  if (item.load) Common::SharedPlatform().PerformanceAnalyticStep(kTrace, item.res->res_type_name(), item.res->id());
}

void LoadingView::StartSubResLoad(int count) {
  if (IsSubResLoadNow()) return;
  sub_index_ = 0;
  sub_count_ = count;
}

void LoadingView::EndSubResLoad() {
  sub_index_ = -1;
  sub_count_ = 0;
}

void LoadingView::FinishLoading() {
  finished_ = true;
  Common::SharedPlatform().PerformanceAnalyticEnd(kTrace);
  cur_item_ = item_count_ - 1;
  // With finished_ set this shows 100 whatever the step count came to.
  LoadingEffect();
  if (Screens().is_loading_native()) {
    Common::SharedPlatform().HideNativeAd();
    RefreshLayoutForNative();
  }
  Screens().CallLoadingCompleteFunc();
  // The target is read when the pause ends, not now, so a change made by the completion function
  // or during the pause still counts.
  StepAfter(kPauseSeconds, [] { Screens().GoToScreen(Screens().current_loading_screen()); });
}

void LoadingView::LoadingEffect() {
  float percent = finished_ ? 100 : 0;
  // The share is held within 0..100: an id list without ids counts no step in the total but takes one, so the steps
  // taken can overtake the total, and a list of such items alone has a total of 0 to divide by.
  if (!finished_ && total_steps_ > 0) {
    percent = std::min(static_cast<float>(steps_done_) / static_cast<float>(total_steps_) * 100, 100.0f);
  }
  // The bar takes the fraction while the text drops it: 3 of 8 steps give 37.5 on the bar and 37
  // in the text.
  bar_->set_percent(percent);
  text_words_->set_text(fmt::format("{}({}/100)", GameStringTbl::SharedGameStringTbl().str(EStringId::kLoading),
                                    static_cast<int>(percent)));
  RefreshLoadingTipsPos();
}

void LoadingView::RefreshLoadingTipsContent() {
  std::vector<EStringId> tips = {EStringId::kLoadingTipCombo, EStringId::kLoadingTipIngredients,
                                 EStringId::kLoadingTipMachines, EStringId::kLoadingTipTrash,
                                 EStringId::kLoadingTipPatience};
  if (User().is_loaded()) User().GetFunctionPropList().GetUnlockPropsTipsIds(tips);
  // The upper bound is taken after the call above, so tips it adds to the list can be drawn too.
  SetText(text_tips_, tips[Random::Int(0, static_cast<int>(tips.size()) - 1)]);
}

// An advert from before is hidden first, whatever follows. When no advert is wanted or none is
// ready, the bar and tips go back to their initial place.
void LoadingView::HandleNativeAdLoading() {
  PlatformInterface& platform = Common::SharedPlatform();
  platform.HideNativeAd();
  if (!Screens().is_loading_native() || !platform.HasNativeAd()) {
    RefreshLayoutForNative();
    return;
  }
  panel_ad_->set_content_size(kNativeAdSize);
  Rect place(panel_ad_->ConvertToWorldSpace({0, 0}), panel_ad_->content_size());
  platform.ShowNativeAd(place);
  // The panel takes the size held in place after the call, which need not be the size asked for.
  panel_ad_->set_content_size(place.size);
  RefreshLayoutForAd();
}

void LoadingView::RefreshLayoutForNative() { loading_group_.GoInitialPos(); }

// The offset is added to the initial position and not to the current one, so repeated calls do not
// push the group further down.
void LoadingView::RefreshLayoutForAd() { loading_group_.GoPos(loading_group_.initial_pos() + kMoveForAd); }

// The flag has to be set first, because HandleNativeAdLoading reads it to decide whether to show
// an advert. The closing delay is not tied to steps_, so a load that starts afresh does not cancel
// it, and done runs last, after the background and the advert are hidden.
void LoadingView::ShowNativeAdLoading(Callback done) {
  Screens().set_is_loading_native(true);
  HandleNativeAdLoading();
  show_img_bg();
  Delay(kNativeAdSeconds, [this, done = std::move(done)] {
    hide_img_bg();
    Common::SharedPlatform().HideNativeAd();
    Call(done);
  });
}
