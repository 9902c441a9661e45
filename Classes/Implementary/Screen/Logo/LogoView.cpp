/*
 * Holds the start on the logo until the services have answered and the player's data is settled.
 * GoToLoadingScreen is the gate: it waits for the SDK and the remote configuration, then starts at
 * most one account check per pass. The answer to a check marks the checks as done and comes back
 * to the gate, directly or through a message box. timed_out_ and checks_done_ both let the gate
 * skip the checks, and a timer on img_logo_ sets the first if nothing answers. Once through, the
 * gate queues the start-up steps.
 */
#include "Classes/Implementary/Screen/Logo/LogoView.h"

#include "Classes/Implementary/Auth/AuthManager.h"
#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/GameRecord/GameRecordManager.h"
#include "Classes/Implementary/Screen/GameScreen.h"
#include "Classes/Implementary/Screen/Msgbox/MsgBoxView.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Engine/Base/Log.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/Panel.h"
#include "Engine/UI/Text.h"

using namespace engine;

namespace {

constexpr float kRetrySeconds = 0.1f;
constexpr float kServiceWaitSeconds = 2;
constexpr float kDatabaseTimeoutSeconds = 10.1f;
// The developer's step log spans the screen less this much (points).
constexpr float kLogInset = 20;

void ClearLoginListeners() {
  Common::SharedAuth().SetLoginResultListener({});
  Common::SharedAuth().SetLoginGameCentreListener({});
}

void ClearRecordListeners() {
  Common::SharedRecord().SetUserDatabaseCheckListener({});
  Common::SharedRecord().SetFetchGameCentreRecordsListener({});
}

void LogLogin(std::string_view what) {
  if (User().is_dev()) Log("----c++-----LogoView::CheckFirebaseLogin---{}", what);
}

}  // namespace

// Two nodes share the name Image_logo, one inside the other. The outer frame and the inner picture
// are bound apart because each carries its own delayed actions, and one can be stopped without the
// other.
void LogoView::InitView(Node* root) {
  VerifyRoot(root, "LogoView");
  Bind(img_logo_frame_, root, "Image_logo");
  Bind(img_logo_, img_logo_frame_, "Image_logo").Hide();
  img_logo_->set_auto_size(true);
  img_logo_->LoadPicture(User().GetCurLangueLogo());
  Bind(text_log_, root, "Text_log").Hide();
  text_log_->set_content_size({design_size().width - kLogInset, text_log_->height()});
  Bind(layout_ch_, root, "Panel_ch").Hide();
}

void LogoView::RefreshData() {
  layout_ch_.SetVisible(User().is_ch());
  img_logo_.SetVisible(!User().is_ch());
  text_log_.SetVisible(User().is_dev());
  text_log_->set_text("");
}

// Resets the wait counters and checks_done_, so that a second visit to this screen goes through
// the whole gate again.
void LogoView::Open() {
  sdk_wait_ = 0;
  config_wait_ = 0;
  checks_done_ = false;
  if (User().is_ch()) {
    // Setting the time-out at once makes the gate skip the account checks; the waits for the
    // services still apply.
    timed_out_ = true;
  } else {
    current_scene_world()->ShowWaiting();
    Common::SharedRecord().CheckDatabaseConnect();
    CheckDatabaseConnectTimeout([this] {
      // With a test user the time-out alone does not move the screen on. Otherwise the listeners
      // are cleared first, so that a late answer cannot enter the gate a second time.
      if (User().IsFirebaseTest()) return;
      ClearListeners();
      GoToLoadingScreen();
    });
  }
  GoToLoadingScreen();
}

void LogoView::Close() {
  ClearDatabaseConnectTimeout();
  ClearListeners();
  img_logo_frame_->StopAllActions();
}

void LogoView::GoToLoadingScreen() {
  if (KeepWaiting(User().IsSdkInitWaiting(), sdk_wait_)) return;
  if (KeepWaiting(!User().IsRemoteConfigGotResult(), config_wait_)) return;
  // The checks are tried from left to right and stop at the first that returns true, meaning it
  // has started something and will call back. If each one returns false there is nothing to ask,
  // and the start goes on in this same call.
  if (!timed_out_ && !checks_done_ && (CheckLogin() || CheckTestUserDatabase() || CheckGameCentre())) return;

  current_scene_world()->HideWaiting();
  Step(
      "Step List", kStepSeconds, [this] { return QueueStartUp(); }, false);
}

// Retries the gate every 0.1 seconds while a service is pending, for about 20 tries or 2 seconds,
// and then lets it pass without an answer. Each service has its own counter, so the two waits
// together can take about 4 seconds.
bool LogoView::KeepWaiting(bool pending, float& waited) {
  if (!pending || waited >= kServiceWaitSeconds) return false;
  waited += kRetrySeconds;
  Delay(kRetrySeconds, [this] { GoToLoadingScreen(); });
  return true;
}

// Returns false, starting nothing, when a user id exists already or a visitor may not log in.
bool LogoView::CheckLogin() {
  User().CheckVisitorLogin();
  if (User().ExistFirebaseUserID() || !User().CanVisitorLogin()) return false;
  Common::SharedAuth().CheckFirebaseLogin(Guard([this](ELoginResultType result) { OnLoginResult(result); }));
  Log("----c++-----LogoView::CheckLogin---");
  return true;
}

// A successful account login with a posted database does not go on yet: it hands over to the
// database check, with the time-out still running. The other results handled here mark the checks
// as done. The login listeners are dropped in each case, so one answer is taken.
void LogoView::OnLoginResult(ELoginResultType result) {
  if (result == ELoginResultType::kAccountSuccess && User().is_posted_database()) {
    Common::SharedRecord().SetUserDatabaseCheckListener(
        Guard([this](EDatabaseCheckState state) { OnDatabaseChecked(state); }));
  } else if (result == ELoginResultType::kAccountSuccess) {
    LogLogin("Success-!UserInfo::SharedUserInfo()->is_posted_database()");
    CompleteAndGoOn();
  } else if (result == ELoginResultType::kAccountFailed) {
    CheckLoginComplete();
    FirbaseInernetError();
  } else if (result == ELoginResultType::kVisitorSuccess || result == ELoginResultType::kVisitorFailed) {
    CompleteAndGoOn();
  }
  ClearLoginListeners();
}

void LogoView::OnDatabaseChecked(EDatabaseCheckState state) {
  const auto log = [](std::string_view name) {
    LogLogin(fmt::format("SetUserDatabaseCheckListener-EDatabaseCheckState_{}", name));
  };
  switch (state) {
    case EDatabaseCheckState::kComplete:
      log("Complete");
      CompleteAndGoOn();
      break;
    case EDatabaseCheckState::kDiscoverData:
      log("DiscoverData");
      // When there is nothing to decide here, the listener stays in place for a later state.
      // Otherwise the waiting sign goes away and the callback enters the gate once the choice is
      // made; the checks are marked as done now, so that they are not repeated.
      if (!Common::SharedRecord().CheckDatabaseDiscoverResult({}, Guard([this] { GoToLoadingScreen(); }))) return;
      current_scene_world()->HideWaiting();
      CheckLoginComplete();
      break;
    case EDatabaseCheckState::kLoadingDataError:
    case EDatabaseCheckState::kCheckingError:
      log(state == EDatabaseCheckState::kCheckingError ? "CheckError" : "LoadingDataError");
      CompleteWithError();
      break;
    default:
      return;
  }
  ClearRecordListeners();
}

bool LogoView::CheckTestUserDatabase() {
  if (!User().IsFirebaseTest()) return false;
  // The time limit is lifted, so this load may take as long as it needs.
  ClearDatabaseConnectTimeout();
  const auto on_loaded = [this](bool loaded) {
    if (loaded) {
      Common::SharedRecord().UpdateAllRecord();
    } else {
      // A failed load clears the test id before the gate is entered again; the start goes on
      // either way.
      User().set_firebase_test_id("");
    }
    CompleteAndGoOn();
  };
  Common::SharedRecord().CheckTestDataLoad(User().firebase_test_group(), User().firebase_test_id(), Guard(on_loaded));
  return true;
}

bool LogoView::CheckGameCentre() {
  if (!Common::SharedPlatform().IsIOS()) return false;
  Common::SharedAuth().LoginGameCentre(Guard([this](bool success) { OnGameCentreLogin(success); }));
  return true;
}

// Complete platform records are fetched to be compared, and a user who is not new to this version
// has the records fetched and checked. Otherwise no fetch is needed, and only a failed login shows
// the error message.
void LogoView::OnGameCentreLogin(bool success) {
  GameRecordManager& records = Common::SharedRecord();
  if (success && User().is_platform_record_complete()) {
    records.FetchGameCentreRecords(Guard([this](bool fetched) { OnGameCentreRecordsCompared(fetched); }));
  } else if (success && !User().is_version_new_user()) {
    records.FetchGameCentreRecords(Guard([this](bool fetched) { OnGameCentreRecordsFetched(fetched); }));
  } else {
    success ? CompleteAndGoOn() : CompleteWithError();
    ClearRecordListeners();
  }
}

void LogoView::OnGameCentreRecordsCompared(bool fetched) {
  // If the comparison leaves a choice to the player, its callback enters the gate later. In the
  // other cases the gate is entered from here.
  if (fetched &&
      Common::SharedRecord().CheckGameCentreRecordsDiscoverResult({}, Guard([this] { GoToLoadingScreen(); }))) {
    current_scene_world()->HideWaiting();
    CheckLoginComplete();
  } else {
    CompleteAndGoOn();
  }
  ClearRecordListeners();
}

void LogoView::OnGameCentreRecordsFetched(bool fetched) {
  if (fetched) Common::SharedRecord().CheckGameCentreRecords();
  fetched ? CompleteAndGoOn() : CompleteWithError();
  ClearRecordListeners();
}

// Clearing the timer also puts timed_out_ back to false, so checks_done_ is what lets the gate
// pass from now on.
void LogoView::CheckLoginComplete() {
  ClearDatabaseConnectTimeout();
  checks_done_ = true;
}

void LogoView::CompleteAndGoOn() {
  CheckLoginComplete();
  GoToLoadingScreen();
}

void LogoView::CompleteWithError() {
  CheckLoginComplete();
  FirbaseDatabaseError();
}

void LogoView::FirbaseDatabaseError() {
  current_scene_world()->HideWaiting();
  const Callback retry = Guard([this] {
    current_scene_world()->ShowWaiting();
    GoToLoadingScreen();
  });
  // Both closing the box and pressing its button retry. The checks are already marked as done, so
  // the retry passes them and the start goes on without the database.
  ShowMessage(EStringId::kDatabaseError, retry, retry, true, false, true, true, EStringId::kNone);
}

void LogoView::ShowMessage(EStringId text, const Callback& on_ok, const Callback& on_close, bool show_npc,
                           bool npc_happy, bool close_first, bool background_is_ok, EStringId ok_label) {
  MsgBoxView::Tell(text, on_ok, on_close, show_npc, npc_happy, close_first, background_is_ok, ok_label);
}

void LogoView::CheckDatabaseConnectTimeout(Callback on_timeout) {
  ClearDatabaseConnectTimeout();
  const Callback expire = [this, on_timeout = std::move(on_timeout)] {
    timed_out_ = true;
    Call(on_timeout);
  };
  // The timer hangs on img_logo_, apart from the queued steps on img_logo_frame_, so clearing it
  // leaves the start-up chain running.
  DelayTimeFunc(kDatabaseTimeoutSeconds, Guard(expire), img_logo_);
}

void LogoView::ClearDatabaseConnectTimeout() {
  img_logo_->StopAllActions();
  timed_out_ = false;
}

void LogoView::ClearListeners() {
  ClearLoginListeners();
  ClearRecordListeners();
}
