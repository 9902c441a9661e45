#pragma once

#include <source_location>
#include <string>
#include <vector>

#include "Classes/Implementary/Screen/EGameScreenID.h"
#include "Classes/Implementary/Screen/GameScreen.h"
#include "Classes/Implementary/Screen/LoadingMsg.h"
#include "Classes/Implementary/Screen/ScreenAppointState.h"
#include "Engine/Base/Callback.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"

namespace engine {
class Node;
}
enum class EStringId : int;
enum class ETipsDirection : int;
enum class ETipsHandType : int;
enum class EShopItemId : int;
enum class ETutorId : int;
enum class ETutorStepIndex : int;
enum class EViewId : int;

// Switches screens. It knows which views each screen shows and what they need loaded, fades from one GameScreen to
// the next, and carries the hand-over state between them. The game switches through LoadingAndGoToScreen.
class ScreenManager : public engine::Ref {
 public:
  static ScreenManager& SharedSceneManager();
  ~ScreenManager() override;
  void Clear();

  // Null only before the first switch and after Clear.
  GameScreen* current_scene() const { return current_scene_.get(); }
  GameScreen* next_scene() const { return next_scene_.get(); }
  EGameScreenID current_scene_id() const { return scene_id_; }
  bool IsCurSceneGameMap() const { return scene_id_ == EGameScreenID::kGameMap; }
  bool IsCurSceneGamePlay() const { return scene_id_ == EGameScreenID::kGamePlay; }
  bool IsCurSceneDecoration() const { return scene_id_ == EGameScreenID::kDecorate; }
  bool IsCurLoadingGamePlayScreen() const { return current_loading_screen_ == EGameScreenID::kGamePlay; }
  // The seconds of the last fade.
  float scene_translate_duration() const { return scene_translate_duration_; }
  EViewId GetCurMapLayoutId() const;
  EViewId GetCurChapterContentLayoutId() const;
  EViewId GetCurChapterBgLayoutId() const { return {}; }

  // Switching.
  // The last flag changes nothing.
  void LoadingAndGoToScreen(EGameScreenID target, bool reset_appoint, bool /*unused*/ = false);
  void LoadingAndGoToPreviousScreen(bool reset_appoint, bool /*unused*/ = false);
  // At once, with no loading.
  void GoToScreen(EGameScreenID id);
  void GoToLogoScreen() { GoToScreen(EGameScreenID::kLogo); }
  void GoToLoadingScreen() { GoToScreen(EGameScreenID::kLoading); }
  void GoToGameMapScreen() { GoToScreen(EGameScreenID::kGameMap); }
  void GoToGamePlayScreen() { GoToScreen(EGameScreenID::kGamePlay); }
  void GoToGameDecorateScreen() { GoToScreen(EGameScreenID::kDecorate); }
  void GoToEditorLevelScreen() { GoToScreen(EGameScreenID::kEditorLevel); }
  void GoToEditorGrowthScreen() { GoToScreen(EGameScreenID::kEditorGrowth); }
  void GoToGameMapSelectScreen() { GoToScreen(EGameScreenID::kMapSelect); }
  // Moves the loading view onto the running screen, and back.
  void BorrowLoadingView();
  void ReverLoadingView();

  // The game has no mini games: these call neither callback and change nothing.
  void EnterMiniGameForCoin(const engine::Callback& done, const engine::Callback& cancelled);
  void EnterMiniGameForItem(const EShopItemId& item, const engine::Callback& done, const engine::Callback& cancelled);
  void EnterMiniGame(const engine::Callback& done, const engine::Callback& cancelled);
  void ExitMiniGame();

  // The hand-over lives until it is set or reset again.
  ScreenAppointState& screen_appoint_state() { return appoint_state_; }
  void SetScreenAppointState(EScreenAppointStateType type, int obj_id = 0, int tag = -1) {
    appoint_state_ = {type, obj_id, tag};
  }
  void ResetScreenAppointState() { appoint_state_ = {}; }

  // Loading targets. A previous one of kNone marks the first loading since the player model was cleared.
  void SetLoadScreen(EGameScreenID id, bool native);
  EGameScreenID GetLoadingScreenId() const { return current_loading_screen_; }
  EGameScreenID GetPreviousSceneId() const { return previous_loading_screen_; }
  EGameScreenID current_loading_screen() const { return current_loading_screen_; }
  EGameScreenID previous_loading_screen() const { return previous_loading_screen_; }
  void set_current_loading_screen(EGameScreenID id) { current_loading_screen_ = id; }
  void set_previous_loading_screen(EGameScreenID id) { previous_loading_screen_ = id; }
  bool is_loading_native() const { return is_loading_native_; }
  void set_is_loading_native(bool native) { is_loading_native_ = native; }
  void SetLoadingCompleteFunc(engine::Callback complete) { loading_complete_ = std::move(complete); }
  void CallLoadingCompleteFunc() const;

  // Loading lists.
  // Everything to unload and load between the previous and the current loading screen, in the order to do it.
  // `kitchen`, if given, is filled with the entered level's pictures and must outlive the list.
  void GetScreenLoadMsgs(std::vector<LoadingMsg>& list, LoadRes* kitchen) const;
  void GetScreenUnLoadRes(EGameScreenID screen, std::vector<LoadingMsg>& list) const;
  void GetScreenLoadRes(EGameScreenID screen, std::vector<LoadingMsg>& list) const;
  static void GetViewLoadRes(EViewId view, std::vector<LoadingMsg>& list, bool load);
  // A resource that is listed already keeps its place and takes the new flag.
  static void AddLoadingMsg(std::vector<LoadingMsg>& list, const LoadingMsg& msg);
  static int GetScreenLoadMsgsTotalNum(const std::vector<LoadingMsg>& list);
  static bool ExistViewLoadResLoad(const std::vector<LoadingMsg>& list, int res_id);

  // The tutorials' step script, in Tutor/.
  void HandleTutor(ETutorId id, ETutorStepIndex step, const engine::Callback& next, const engine::Callback& pass,
                   bool outside);
  // Shows one step of a new dish's walkthrough: on the node if there is one, else on the highlight. The two inserts
  // replace "#" and "^" in the text.
  void HandleNewFoodTutor(engine::Node* node, const engine::Rect& highlight, ETipsHandType hand,
                          ETipsDirection direction, EStringId text, const std::string& first_insert,
                          const std::string& second_insert, const engine::Callback& touched,
                          const engine::Callback& outside, const engine::Rect& second_highlight);

 private:
  // Until the first fade, the views time their entrances as if after one this long (seconds).
  static constexpr float kFirstTranslateSeconds = 1.4f;

  ScreenManager();

  void Begin();
  void CloseRunningLayouts();
  void OpenLayout(EViewId id);
  void CloseLayout(EViewId id);

  void End();
  // A missing loading view is told at `where`, the switch that fades.
  void FadeToNextScreen(const std::source_location& where);

  EGameScreenID scene_id_ = EGameScreenID::kNone;
  float scene_translate_duration_ = kFirstTranslateSeconds;
  bool is_loading_native_ = false;
  EGameScreenID previous_loading_screen_ = EGameScreenID::kNone;
  EGameScreenID current_loading_screen_ = EGameScreenID::kNone;
  engine::RefPtr<GameScreen> current_scene_;
  engine::RefPtr<GameScreen> next_scene_;
  engine::WeakPtr<engine::Node> borrowed_parent_;
  ScreenAppointState appoint_state_;
  engine::Callback loading_complete_;
};

inline ScreenManager& Screens() { return ScreenManager::SharedSceneManager(); }

// The screen on show takes no taps while it is locked; with no screen these do nothing.
inline void LockScreen() {
  if (GameScreen* screen = Screens().current_scene()) screen->LockUi();
}
inline void UnlockScreen() {
  if (GameScreen* screen = Screens().current_scene()) screen->UnlockUi();
}
// The same for the sign that an answer from the platform is awaited.
inline void ShowWaiting() {
  if (GameScreen* screen = Screens().current_scene()) screen->ShowWaiting();
}
inline void HideWaiting() {
  if (GameScreen* screen = Screens().current_scene()) screen->HideWaiting();
}
