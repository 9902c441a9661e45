#include "Classes/Implementary/Screen/GameScreen.h"

#include <algorithm>
#include <ranges>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EViewId.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/GameLock/GameLockView.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Implementary/Screen/View.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Engine/Base/Log.h"
#include "Engine/Input/InputListener.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/Scene/Stage.h"
#include "Engine/UI/Panel.h"

using namespace engine;

namespace {

constexpr std::uint8_t kMenuShadowOpacity = 150;
constexpr int kBackKeyCode = 6;

// The views among `ids` that are on a screen, from the lowest z-order up or the highest down; equals keep their order.
template <class Compare>
std::vector<RefPtr<View>> SortedViews(const std::vector<EViewId>& ids, Compare compare) {
  std::vector<RefPtr<View>> views;
  for (const EViewId id : ids) {
    if (View* view = Views().GetLayout(id, true)) views.emplace_back(view);
  }
  std::ranges::stable_sort(views, compare, [](const RefPtr<View>& view) { return view->zorder(); });
  return views;
}

bool HasMenus(EViewId id) {
  constexpr EViewId kWithout[] = {EViewId::kLogo, EViewId::kLoading, EViewId::kGameLock, EViewId::kEditorLevel,
                                  EViewId::kEditorGrowth};
  return std::ranges::count(kWithout, id) == 0;
}

Panel* AsMenuBackground(Node* node) {
  auto* panel = dynamic_cast<Panel*>(node);
  const bool coloured = panel && panel->background() && !panel->background()->texture();
  return coloured && panel->visible() ? panel : nullptr;
}

void PurgeTextures() {
  TextureCache::Shared().PurgeUnused();
  if (!User().is_dev()) return;
  Log("------c++--------GameScreen: cached textures begin");
  Log("{}", TextureCache::Shared().Description());
  Log("------c++--------GameScreen: cached textures end");
}

}  // namespace

GameScreen* GameScreen::Create(EGameScreenID id) { return Make<GameScreen>(id); }

Node* GameScreen::game_layer() const { return GetChildByTag(game_layer_tag_); }

void GameScreen::TranslateCloseAll() {
  for (const EViewId id : layouts_) AddTranslate({id, EHandleType::kClose});
}

void GameScreen::OnEnter() {
  Scene::OnEnter();
  // Our skeleton runtime draws every skeleton by itself, with no shared draw batch to drop between screens.

  // An entering view may switch screens, which adds records.
  const std::vector<ViewRecord> records = records_;
  for (const ViewRecord& record : records) {
    if (record.type() != EHandleType::kOpen) continue;
    View* view = Views().AddLayout(record.id());
    if (!Verify(view, "layout is null !")) continue;
    const bool purges = &record == &records.back() && record.id() != EViewId::kLoading;
    AddLayer(view, purges ? Callback(PurgeTextures) : Callback());
  }

  // Each entering listens afresh, so a screen entered again hears each key once.
  if (key_listener_) RemoveListener(key_listener_);
  key_listener_ = InputListener::Create();
  key_listener_->on_key = [this](EKey key) {
    Log("-----c++-----onKeyReleased---keyCode: {}", key == EKey::kBack ? kBackKeyCode : static_cast<int>(key));
    if (key == EKey::kBack) OnBackKey();
    return key == EKey::kBack;
  };
  AddListener(key_listener_);
}

void GameScreen::OnExit() {
  Scene::OnExit();
  // The game was closed in the middle of a switch, and the views have gone with it.
  if (!ScreenManager::SharedSceneManager().current_scene()) return;
  for (const ViewRecord& record : records_) {
    if (record.type() != EHandleType::kClose) continue;
    const View* view = Views().GetLayout(record.id(), false);
    if (!Verify(view, "layout is null !")) continue;
    // A screen asked for while this one was still coming, such as a second loading, has entered the view since and
    // shows it now: closing it here would take it from that screen.
    if (view->screen() != this) continue;
    view->logic()->Exit([id = record.id()] { Views().RemoveLayout(id); });
  }
}

void GameScreen::AddLayer(View* view, const Callback& done) {
  Node* layer = game_layer();
  if (!Verify(view && layer, "layout is null !")) return;
  view->set_screen(this);
  view->logic()->Enter(done);
  view->ui()->RemoveFromParent();
  layer->AddChild(view->ui(), static_cast<int>(view->zorder()));
}

void GameScreen::AddDynamicLayer(EViewId id, const Callback& done) {
  // A continuation of the screen being left can still run while the loading screen is the current one: the fade
  // keeps the old screen's actions going. The loading's list takes the old screen's views away, so a view opened
  // here would be gone before this screen closes it; a popup that is still due comes with the next screen.
  if (screen_id() == EGameScreenID::kLoading) return;
  View* view = Views().AddLayout(id);
  if (!Verify(view, "layout is null !")) return;
  AddLayer(view, done);
  AddLayout(id);
}

void GameScreen::Broadcast(const std::function<void(ViewLogic&)>& operation) const {
  // By index: a view may open another meanwhile.
  for (size_t index = 0; index < layouts_.size(); ++index) {  // NOLINT(modernize-loop-convert)
    if (const RefPtr<View> view = Views().GetLayout(layouts_[index], true)) operation(*view->logic());
  }
}

void GameScreen::Tick(float seconds) {
  Broadcast([seconds](ViewLogic& view) { view.Tick(seconds); });
}

void GameScreen::PauseGame() { Broadcast(&ViewLogic::ViewPause); }

void GameScreen::ResumeGame() { Broadcast(&ViewLogic::ViewResume); }

void GameScreen::RefreshTexts() { Broadcast(&ViewLogic::RefreshAllTexts); }

void GameScreen::AdjustAllUI() { Broadcast(&ViewLogic::AdjustUI); }

void GameScreen::TouchScreen(const Vec2& point) {
  Broadcast([&point](ViewLogic& view) { view.TouchScreen(point); });
}

void GameScreen::HideBtnsUI() { Broadcast(&ViewLogic::HideBtnsUI); }

void GameScreen::ShowBtnsUI() {
  if (!IsCurUIShow()) Broadcast(&ViewLogic::ShowBtnsUI);
}

void GameScreen::StopAllUI() { Broadcast(&ViewLogic::Close); }

bool GameScreen::IsCurUIShow() const {
  bool shown = false;
  Broadcast([&shown](ViewLogic& view) { shown = shown || view.IsCurUIShow(); });
  return shown;
}

bool GameScreen::CloseAllUI() {
  bool closed = false;
  Broadcast([&closed](ViewLogic& view) { closed = view.CloseAllUI() || closed; });
  return closed;
}

bool GameScreen::OnBackKeyPressed() {
  return std::ranges::any_of(SortedViews(layouts_, std::greater{}),
                             [](const RefPtr<View>& view) { return view->logic()->OnBackKeyPressed(); });
}

void GameScreen::OnBackKey() {
  const ScreenManager& screens = ScreenManager::SharedSceneManager();
  if (screens.current_scene() != this || IsLock()) return;
  if (screens.IsCurSceneGamePlay()) {
    OnBackKeyPressed();
  } else if (screens.IsCurSceneGameMap() && !OnBackKeyPressed()) {
    Common::SharedPlatform().ExitAD([] { RuntimeInfo::SharedRuntimeInfo().ExitGame(); });
  }
}

void GameScreen::LockUi() {
  if (GameLockView* overlay = Views().GetLockView()) overlay->show_game_lock();
}

void GameScreen::UnlockUi() {
  if (GameLockView* overlay = Views().GetLockView()) overlay->hide_game_lock();
}

bool GameScreen::IsLock() const {
  const GameLockView* overlay = Views().GetLockView();
  return overlay && overlay->is_show_game_lock();
}

void GameScreen::ShowWaiting(EStringId text) {
  if (GameLockView* overlay = Views().GetLockView()) overlay->EnterPruchaseLock(text);
}

void GameScreen::HideWaiting() {
  if (GameLockView* overlay = Views().GetLockView()) overlay->ExitPruchaseLock();
}

bool GameScreen::IsWaitingShow() const {
  const GameLockView* overlay = Views().GetLockView();
  return overlay && overlay->is_show_game_purchase_lock();
}

void GameScreen::RefreshCurMenusBgShadow() {
  std::uint8_t opacity = kMenuShadowOpacity;
  const std::vector<RefPtr<View>> views = SortedViews(layouts_, std::less{});
  for (const View* view : views | std::views::reverse) {
    if (!HasMenus(view->layout_id())) continue;
    for (Node* child : view->ui()->children() | std::views::reverse) {
      if (Panel* background = AsMenuBackground(child)) background->set_background_opacity(std::exchange(opacity, 0));
    }
  }
}

void GameScreen::RefreshLayout() { static_cast<void>(Views().GetMenuFrameView()); }

void GameScreen::ExitGame() {
  Stage::Shared().Pause();
  Stage::Shared().Quit();
}
