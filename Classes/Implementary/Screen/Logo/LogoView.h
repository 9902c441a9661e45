#pragma once

#include <functional>
#include <string>

#include "Classes/Implementary/Screen/ViewLogic.h"

enum class EDatabaseCheckState : int;
enum class EGameScreenID : int;
enum class ELoginResultType : int;

// The first screen. Behind the logo it waits for the platform's services and settles whose data to play with; then it
// runs the start-up as a chain of short steps, which ends in the first loading.
class LogoView : public ViewLogic {
 public:
  // Returns the text for the developer's step log.
  using StepFunction = std::function<std::string()>;

  using ViewLogic::ViewLogic;

  void InitView(engine::Node* root) override;
  void RefreshData() override;
  void Open() override;
  void Close() override;

  void show_layout_ch() { layout_ch_.Show(); }
  void hide_layout_ch() { layout_ch_.Hide(); }
  void show_img_logo() { img_logo_.Show(); }
  void hide_img_logo() { img_logo_.Hide(); }
  void show_text_log() { text_log_.Show(); }
  void hide_text_log() { text_log_.Hide(); }
  bool is_show_text_log() const { return text_log_.visible(); }

  // Queues a step `delay` seconds after the one queued before it, or, with `reset`, from now.
  void Step(const std::string& name, float delay, StepFunction function, bool reset);

 private:
  static constexpr float kStepSeconds = 0.1f;

  // The gate: every wait and check comes back here until nothing is left to settle.
  void GoToLoadingScreen();
  bool KeepWaiting(bool pending, float& waited);
  bool CheckLogin();
  void OnLoginResult(ELoginResultType result);
  void OnDatabaseChecked(EDatabaseCheckState state);
  bool CheckTestUserDatabase();
  bool CheckGameCentre();
  void OnGameCentreLogin(bool success);
  void OnGameCentreRecordsCompared(bool fetched);
  void OnGameCentreRecordsFetched(bool fetched);
  void CheckLoginComplete();
  void CheckGameCentreComplete() { CheckLoginComplete(); }
  void CompleteAndGoOn();
  void CompleteWithError();
  void FirbaseDatabaseError();
  // The platform's internet check fails with the same message as the database.
  void FirbaseInernetError() { FirbaseDatabaseError(); }
  void CheckDatabaseConnectTimeout(engine::Callback on_timeout);
  void ClearDatabaseConnectTimeout();
  static void ClearListeners();
  static void ShowMessage(EStringId text, const engine::Callback& on_ok, const engine::Callback& on_close,
                          bool show_npc, bool npc_happy, bool close_first, bool background_is_ok, EStringId ok_label);

  void QueueStep(const std::string& name, const std::string& result, engine::Callback work, bool reset = false);
  std::string QueueStartUp();
  void QueueFirstScreen();
  void LeaveFor(EGameScreenID screen);

  Bound<engine::Panel> layout_ch_;
  Bound<engine::ImageView> img_logo_frame_;  // carries the queued steps
  Bound<engine::ImageView> img_logo_;        // carries the database time-out
  Bound<engine::Text> text_log_;
  int step_index_ = 0;
  float step_delay_ = 0;
  float sdk_wait_ = 0;
  float config_wait_ = 0;
  bool timed_out_ = false;
  bool checks_done_ = false;
};
