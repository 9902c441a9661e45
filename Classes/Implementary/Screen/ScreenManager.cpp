/*
 * Carries out each switch of screen. LoadingAndGoToScreen notes the target and shows the loading
 * screen; GoToScreen does the switch itself, in a fixed order: Begin creates the next screen, the
 * running one is told to close its views, the new views are added, and End shows the result and
 * makes it current. The next screen is therefore set only between Begin and End. The hand-over and
 * the loading targets live in the shared manager and so outlast the screens.
 */
#include "Classes/Implementary/Screen/ScreenManager.h"

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EViewId.h"
#include "Classes/Implementary/Data/Static/StaticChapterTbl.h"
#include "Classes/Implementary/Data/Static/StaticMapTbl.h"
#include "Classes/Implementary/GameAudio/GameAudioManager.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/Loading/LoadingView.h"
#include "Classes/Implementary/Screen/ScreenViews.h"
#include "Classes/Implementary/Screen/View.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Stage.h"

using namespace engine;

namespace {

constexpr int kGameLayerTag = 1;
constexpr float kFadeSeconds = 0.4f;
constexpr float kLogoFadeSeconds = 1.0f;

}  // namespace

ScreenManager::ScreenManager() = default;

ScreenManager::~ScreenManager() = default;

ScreenManager& ScreenManager::SharedSceneManager() {
  static ScreenManager manager;
  return manager;
}

void ScreenManager::Clear() {
  // With no running screen the view manager is not cleared either.
  if (!current_scene_) return;
  // Our skeleton runtime draws every skeleton by itself, so there is no shared draw batch to destroy here.
  current_scene_->StopAllActions();
  current_scene_->RemoveAllChildren();
  current_scene_.reset();
  // Views must go while the services that their Dispose calls are still there.
  ViewManager::SharedViewManager().Clear();
}

EViewId ScreenManager::GetCurMapLayoutId() const {
  const MapInfo* map = User().GetMapList().GetCurMap();
  // Falls back to kMap1 so that there is a layout to open even without a current map; the kitchen
  // below does the same when no chapter is selected.
  return map ? map->static_map().view_id() : EViewId::kMap1;
}

EViewId ScreenManager::GetCurChapterContentLayoutId() const {
  const ChapterInfo* chapter = RuntimeInfo::SharedRuntimeInfo().GetSelectChapterInfo();
  return chapter ? chapter->static_chapter().view_id() : EViewId::kKitchen1;
}

void ScreenManager::SetLoadScreen(EGameScreenID id, bool native) {
  // The old target becomes the previous one in the same step: after loading kGameMap and then
  // kGamePlay, previous is kGameMap and current is kGamePlay.
  previous_loading_screen_ = std::exchange(current_loading_screen_, id);
  is_loading_native_ = native;
}

void ScreenManager::CallLoadingCompleteFunc() const { Call(loading_complete_); }

void ScreenManager::LoadingAndGoToScreen(EGameScreenID target, bool reset_appoint, bool /*unused*/) {
  Common::SharedAudio().StopAll();
  if (reset_appoint) ResetScreenAppointState();
  RuntimeInfo::SharedRuntimeInfo().set_is_real_loading(true);
  SetLoadScreen(target, false);
  // Drops the callback of an earlier loading. A caller that wants one for this loading must set it
  // after this call, or it is lost here.
  SetLoadingCompleteFunc({});
  GoToLoadingScreen();
}

void ScreenManager::LoadingAndGoToPreviousScreen(bool reset_appoint, bool /*unused*/) {
  // The target is passed by value, as SetLoadScreen overwrites the previous one. The two change
  // places, so calling this twice leads back to the screen it started from.
  LoadingAndGoToScreen(previous_loading_screen_, reset_appoint);
}

void ScreenManager::GoToScreen(EGameScreenID id) {
  // Relies on the order of the enum: a new screen must stand between kLogo and kMapSelect, or the
  // request is ignored and the running screen stays.
  if (id < EGameScreenID::kLogo || id > EGameScreenID::kMapSelect) return;
  scene_id_ = id;
  Begin();
  CloseRunningLayouts();
  for (const EViewId view : ViewsToOpen(id)) OpenLayout(view);
  End();
}

void ScreenManager::Begin() {
  next_scene_ = GameScreen::Create(scene_id_);
  // The screen is told the tag under which its game layer is added next, so both lines must use
  // the same one.
  next_scene_->set_game_layer_tag(kGameLayerTag);
  next_scene_->AddChild(Layer::Create(), 0, kGameLayerTag);
}

void ScreenManager::CloseRunningLayouts() {
  if (current_scene_) current_scene_->TranslateCloseAll();
}

void ScreenManager::OpenLayout(EViewId id) {
  // Opening works on the next screen and so only between Begin and End, while CloseLayout works on
  // the running one.
  if (!Verify(next_scene_, "next_scene_ is NULL !")) return;
  next_scene_->AddLayout(id);
  next_scene_->AddTranslate({id, EHandleType::kOpen});
}

void ScreenManager::CloseLayout(EViewId id) {
  if (!Verify(current_scene_, "current_scene_ is NULL !")) return;
  current_scene_->AddTranslate({id, EHandleType::kClose});
}

void ScreenManager::EnterMiniGameForCoin(const Callback& /*done*/, const Callback& /*cancelled*/) {}

void ScreenManager::EnterMiniGameForItem(const EShopItemId& /*item*/, const Callback& /*done*/,
                                         const Callback& /*cancelled*/) {}

void ScreenManager::EnterMiniGame(const Callback& /*done*/, const Callback& /*cancelled*/) {}

void ScreenManager::ExitMiniGame() {}

void ScreenManager::End() {
  if (!Verify(next_scene_, "next_scene_ is NULL !")) return;
  if (current_scene_) {
    // current_scene_ must still be the old screen here, because the fade reads its id and keeps it
    // for the clean-up.
    FadeToNextScreen(std::source_location::current());
  } else {
    Stage::Shared().ShowScene(next_scene_);
  }
  current_scene_ = std::exchange(next_scene_, nullptr);
  Common::SharedPlatform().SetOrientationOnChangeListener([this](EOrientationType) {
    // Looked up when the orientation changes, so it is the screen on show at that moment that
    // adjusts, and after Clear there is none.
    if (current_scene_) current_scene_->AdjustAllUI();
  });
}

void ScreenManager::FadeToNextScreen(const std::source_location& where) {
  const bool from_logo = current_scene_->screen_id() == EGameScreenID::kLogo;
  scene_translate_duration_ = from_logo ? kLogoFadeSeconds : kFadeSeconds;
  Stage::Shared().ShowScene(next_scene_, scene_translate_duration_);
  if (!from_logo) {
    const View* loading = ViewManager::SharedViewManager().AddLayout(EViewId::kLoading);
    if (Verify(loading, {}, where)) loading->logic_cast<LoadingView>()->show_img_bg();
  }
  // The old screen keeps its children until the fade is over. The lambda holds its own reference,
  // since End replaces current_scene_ right after this; reading the member later would empty the
  // new screen instead.
  ViewLogic::DelayTimeFunc(
      scene_translate_duration_, [old = current_scene_] { old->RemoveAllChildren(); }, next_scene_);
}

void ScreenManager::BorrowLoadingView() {
  const View* loading = ViewManager::SharedViewManager().GetLayout(EViewId::kLoading, false);
  // Before the first screen there is no game layer to lend it to: the view would be taken off its parent and then
  // added to nothing.
  if (!loading || !current_scene_) return;
  // Must be noted before the view is taken off its parent. A second borrow without a return would
  // note the game layer instead, and the original parent would be forgotten.
  borrowed_parent_ = loading->ui()->parent();
  loading->ui()->RemoveFromParent();
  current_scene_->game_layer()->AddChild(loading->ui());
}

void ScreenManager::ReverLoadingView() {
  const View* loading = ViewManager::SharedViewManager().GetLayout(EViewId::kLoading, false);
  if (!loading) return;
  loading->ui()->RemoveFromParent();
  // The parent is held weakly and may be gone by now; the view then stays without one.
  if (Node* parent = borrowed_parent_.get()) parent->AddChild(loading->ui());
  borrowed_parent_ = nullptr;
}
