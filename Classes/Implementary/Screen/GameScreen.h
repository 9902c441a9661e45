#pragma once

#include <vector>

#include "Classes/Implementary/Screen/EGameScreenID.h"
#include "Classes/Implementary/Screen/ViewRecord.h"
#include "Engine/Base/Callback.h"
#include "Engine/Scene/Scene.h"

class View;
class ViewLogic;
enum class EStringId : int;

// The game's only scene class. It puts the views that ScreenManager queued on its game layer, takes them off when it
// is left, and passes on to them whatever concerns them all: ticks, pauses, touches and the back key.
class GameScreen : public engine::Scene {
 public:
  static GameScreen* Create(EGameScreenID id);
  explicit GameScreen(EGameScreenID id) : screen_id_(id) {}

  void OnEnter() override;
  void OnExit() override;

  EGameScreenID screen_id() const { return screen_id_; }
  int game_layer_tag() const { return game_layer_tag_; }
  void set_game_layer_tag(int tag) { game_layer_tag_ = tag; }
  engine::Node* game_layer() const;

  void AddLayout(EViewId id) { layouts_.push_back(id); }
  void ClearLayouts() { layouts_.clear(); }
  void AddTranslate(const ViewRecord& record) { records_.push_back(record); }
  void ClearTranslate() { records_.clear(); }
  void TranslateCloseAll();

  // `done` runs when the view has opened.
  void AddLayer(View* view, const engine::Callback& done);
  // Opens a view that is not in the screen's own list; it closes with the screen.
  void AddDynamicLayer(EViewId id, const engine::Callback& done = {});

  // Passed on to every view.
  void Tick(float seconds);
  void PauseGame();
  void ResumeGame();
  void RefreshTexts();
  void AdjustAllUI();
  void TouchScreen(const engine::Vec2& point);
  void HideBtnsUI();
  // Does nothing while a menu is open.
  void ShowBtnsUI();
  void StopAllUI();
  bool IsCurUIShow() const;
  bool CloseAllUI();
  // Offers the key from the topmost view down, until one takes it.
  bool OnBackKeyPressed();

  // Passed on to the lock overlay, when the screen has one. The lock is a flag, not a counter.
  void LockUi();
  void UnlockUi();
  bool IsLock() const;
  void ShowWaiting(EStringId text = {});
  void HideWaiting();
  bool IsWaitingShow() const;

  // Darkens the background of the topmost open menu and clears those below it.
  void RefreshCurMenusBgShadow();
  void ExitGame();
  // The frame view lays itself out; nothing else on the screen has a layout to refresh.
  void RefreshLayout();
  // The screen has no UI of its own beside its views: these do nothing.
  bool QuitUI() { return false; }
  void ShowUI() {}
  void HideUI() {}

 private:
  void OnBackKey();
  void Broadcast(const std::function<void(ViewLogic&)>& operation) const;

  std::vector<ViewRecord> records_;
  std::vector<EViewId> layouts_;
  int game_layer_tag_ = 0;
  engine::InputListener* key_listener_ = nullptr;
  EGameScreenID screen_id_;
};
