/*
 * Settles an account with the remote database as a chain of callbacks. A check stores the account,
 * waits for a connection, finds the account's group, and loads the remote copy if there is one.
 * From there it either completes by itself or stops in kDiscoverData until the player picks a
 * copy. Both choices end in the same step, which uploads the local records and turns the state to
 * kComplete, and that state is what opens the regular flushes. A failed lookup or load stops the
 * chain in an error state instead. The group and user id held by User() address the remote calls
 * of these steps, so they must be set before the step that uses them.
 */
#include <algorithm>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/RecordTbl.h"
#include "Classes/Implementary/GameRecord/GameRecordManager.h"
#include "Classes/Implementary/GameRecord/RemoteValue.h"
#include "Classes/Implementary/Screen/GameScreen.h"
#include "Classes/Implementary/Screen/Msgbox/MsgBoxView.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Engine/Base/Log.h"

using namespace engine;

namespace {

// The answers of a user check.
constexpr int kKnownAccount = 0;
constexpr int kNewAccount = 1;

PlatformInterface& Platform() { return Common::SharedPlatform(); }

// Recorded on both sides: the local copy lets a later start-up check skip the lookup, and the
// remote one lets the lookup find the group.
void AdoptGroup(const std::string& group) {
  User().SetFirebaseUserGroup(group);
  Platform().SetUserGroup(User().firebase_user_id(), group);
}

}  // namespace

void GameRecordManager::TurnState(EDatabaseCheckState state) {
  // Stored before the listener runs, so a listener that queries the manager sees the new state.
  // The reset to kNull goes around this method and is not announced.
  state_ = state;
  Call(check_listener_, state);
}

void GameRecordManager::CheckDatabaseConnect(ResultListener listener) {
  if (listener) SetDatabaseConnectListener(std::move(listener));
  Platform().CheckDatabaseConnect(lifetime_.Guard([this](bool connected) {
    is_connected_database_ = connected;
    // The listener is looked up when the answer arrives, so one set while the check is running
    // receives it.
    Call(connect_listener_, connected);
  }));
}

void GameRecordManager::BeginAccountCheck(const std::string& user_id, const std::string& name,
                                          const std::string& photo_url, bool visitor, CheckListener listener) {
  if (listener) SetUserDatabaseCheckListener(std::move(listener));
  // Must come before any step, since the steps take the user id from User() and not from their
  // arguments.
  User().SetFirebaseUserInfo(user_id, name, photo_url);
  is_visitor_ = visitor;
  // Closes uploads until this check completes; a state left from an earlier account would let a
  // flush go out for the new one.
  turn_state_null();
}

// After a failed check the listener stays, so that the next one that succeeds takes the step.
void GameRecordManager::WhenConnected(const Callback& step) {
  // With a connection already there, the step runs at once and kConnecting is never announced.
  if (is_connected_database_) return step();
  turn_state_connecting();
  CheckDatabaseConnect([this, step](bool connected) {
    if (!connected) return;
    step();
    // Cleared after success, or each later connection check would run the step again.
    SetDatabaseConnectListener(nullptr);
  });
}

// Asks which group the account is registered in.
void GameRecordManager::LookUpGroup(const Callback& on_found, const Callback& on_none) {
  Platform().CheckUserGroup(User().firebase_user_id(), lifetime_.Guard([on_found, on_none](const std::string& group) {
    if (group.empty()) {
      // Dropped before going on, so that later steps don't use an outdated group: RegisterGroup
      // sees none and looks for a new one.
      User().ClearFirebaseUserGroup();
      return on_none();
    }
    AdoptGroup(group);
    on_found();
  }));
}

// An account without a group either has data from before there were groups, or is new and gets a group.
void GameRecordManager::CheckOldAccount(const Callback& on_known, const Callback& on_new) {
  Platform().CheckUser("", User().firebase_user_id(), lifetime_.Guard([this, on_known, on_new](int answer) {
    if (answer == kKnownAccount) return on_known();
    // Any answer but 0 and 1, such as 2 or -1, ends in kCheckingError and is not taken for a new
    // account, whose path would upload over whatever is there.
    if (answer != kNewAccount) return turn_state_check_error();
    // False, because a new account has no ungrouped data to discard. A known one keeps no group
    // for now: its copy is loaded without one, and RegisterGroup moves it later.
    FindGroup(false, on_new, [this] { turn_state_check_error(); });
  }));
}

// Asks for a group that has room for the account.
void GameRecordManager::FindGroup(bool discard_ungrouped, const Callback& on_found, const Callback& on_none) {
  Platform().FindValidGroup(lifetime_.Guard([discard_ungrouped, on_found, on_none](const std::string& group) {
    if (group.empty()) return on_none();
    // Only done once a group was offered, so an account that gets none keeps its ungrouped data.
    if (discard_ungrouped) Platform().RemoveDiscardUser("", User().firebase_user_id(), nullptr);
    AdoptGroup(group);
    on_found();
  }));
}

// Goes on even if the account gets no group.
void GameRecordManager::RegisterGroup(const Callback& then) {
  // This may discard the ungrouped remote copy, so callers must have taken what they want from it
  // before.
  if (!User().ExsitFirbaseUserGroup()) return FindGroup(true, then, then);
  Platform().SetUserGroup(User().firebase_user_id(), User().firebase_user_group());
  then();
}

// The loaded copy stays with the bridge, where CheckUserDataDiscover compares it and
// UpdateAllRecord takes it over; both need this load to have succeeded.
void GameRecordManager::LoadRemoteCopy(const Callback& on_loaded) {
  turn_state_loadingdata();
  Platform().LoadUserData(User().firebase_user_group(), User().firebase_user_id(),
                          lifetime_.Guard([this, on_loaded](bool loaded) {
                            if (!loaded) return turn_state_loadingdata_error();
                            on_loaded();
                          }));
}

void GameRecordManager::CheckUserDatabase(const std::string& user_id, const std::string& name,
                                          const std::string& photo_url, CheckListener listener) {
  BeginAccountCheck(user_id, name, photo_url, false, std::move(listener));
  WhenConnected([this] { CheckUserDatabaseGroup(); });
}

void GameRecordManager::CheckUserDatabaseGroup() {
  turn_state_checking();
  // Asks the remote side even if a group is known locally, since another account may have just
  // logged in.
  LookUpGroup([this] { CheckUserDataLoad(); }, [this] { CheckOldUserDatabase(); });
}

void GameRecordManager::CheckOldUserDatabase() {
  // A new account has no remote copy to choose from, so the local records go up without a
  // question, and there is no caller to notify.
  CheckOldAccount([this] { CheckUserDataLoad(); }, [this] { HandleUploadUserDataOnly(nullptr); });
}

void GameRecordManager::CheckUserDataLoad() {
  // The chain rests here until CheckDatabaseDiscoverResult puts the question to the player.
  LoadRemoteCopy([this] { turn_state_discoverdata(); });
}

void GameRecordManager::CheckAuthDatabase(const std::string& user_id, const std::string& name,
                                          const std::string& photo_url, CheckListener listener) {
  BeginAccountCheck(user_id, name, photo_url, false, std::move(listener));
  // For a test account the check ends here with the state at kNull, so flushes stay on the device.
  if (!User().IsFirebaseTest()) WhenConnected([this] { CheckAuthDatabaseGroup(); });
}

void GameRecordManager::CheckAuthDatabaseGroup() {
  turn_state_checking();
  if (User().ExsitFirbaseUserGroup()) return ChooseAuthLoad();
  LookUpGroup([this] { ChooseAuthLoad(); }, [this] { CheckOldAuthDatabase(); });
}

void GameRecordManager::CheckOldAuthDatabase() {
  CheckOldAccount([this] { ChooseAuthLoad(); }, [this] { turn_state_complete(); });
}

// Until this device has posted its records, the player is always asked.
void GameRecordManager::ChooseAuthLoad() {
  if (!User().is_posted_database()) return CheckUserDataLoad();
  LoadAuthDatabase();
}

void GameRecordManager::LoadAuthDatabase() {
  LoadRemoteCopy([this] {
    // The player is asked only if some remote record is ahead; otherwise the local records simply
    // replace the copy.
    if (CheckUserDataDiscover()) return turn_state_discoverdata();
    // The group comes first because the upload is addressed by it, and the state turns last so
    // that no flush starts a batch in between.
    RegisterGroup([this] {
      UploadAllRecord();
      turn_state_complete();
    });
  });
}

void GameRecordManager::CheckVisitorDatabase(const std::string& user_id, bool visitor, CheckListener listener) {
  BeginAccountCheck(user_id, "", "", visitor, std::move(listener));
  if (visitor && User().ExistFirebaseUserID() && User().ExsitFirbaseUserGroup()) {
    // The group is cleared only after this call, which needs it to address the data.
    Platform().RemoveDiscardUser(User().firebase_user_group(), user_id, nullptr);
    User().ClearFirebaseUserGroup();
  }
}

void GameRecordManager::CheckVisitorDatabaseGroup() {
  turn_state_checking();
  const Callback complete = [this] { turn_state_complete(); };
  if (User().ExsitFirbaseUserGroup()) return complete();
  // Getting no group is an error here, whereas RegisterGroup goes on without one.
  LookUpGroup(complete, [this, complete] { FindGroup(true, complete, [this] { turn_state_check_error(); }); });
}

void GameRecordManager::CheckOldVisitorDatabase() {
  const Callback complete = [this] { turn_state_complete(); };
  // Known or new makes no difference to a visitor, though a new one first gets a group; other
  // answers still end in the error state.
  CheckOldAccount(complete, complete);
}

bool GameRecordManager::CheckUserDataDiscover() const {
  // Stops at the first record that is ahead: one is enough to ask.
  return std::ranges::any_of(UploadableRecords(), [](const Record* record) {
    // Generic, because the bridge passes a number or a text; FromRemoteValue turns either back
    // into the record's own type before the comparison.
    const auto is_ahead = [id = record->id(), type = record->type()](const auto& value) {
      return IsAhead(id, FromRemoteValue(type, value));
    };
    return TravelsAsInt(record->type()) ? Platform().CheckLoadUserIntData(record->name(), is_ahead)
                                        : Platform().CheckLoadUserStringData(record->name(), is_ahead);
  });
}

bool GameRecordManager::CheckDatabaseDiscoverResult(Callback on_choose, Callback on_done) {
  // Outside kDiscoverData no box is opened and neither callback will run.
  return is_database_state_discoverdata() && HandleDiscoverData(on_choose, on_done);
}

bool GameRecordManager::HandleDiscoverData(const Callback& on_choose, const Callback& on_done) {
  return AskWhichCopy(
      on_choose, [this, on_done] { HandleLoadAndUploadUserData(on_done); },
      [this, on_done] { HandleUploadUserDataOnly(on_done); });
}

bool GameRecordManager::AskWhichCopy(const Callback& on_choose, const Callback& keep_remote,
                                     const Callback& keep_local) {
  GameScreen* screen = ScreenManager::SharedSceneManager().current_scene();
  MsgBoxView* box = ViewManager::SharedViewManager().GetMsgBoxView();
  // Without a screen or a box nothing is asked, and the caller learns it from the false.
  if (!Verify(screen && box)) return false;

  const auto choice = [&](const Callback& keep) {
    // Both callbacks are captured by value, since the player answers long after this function has
    // returned.
    return lifetime_.Guard([on_choose, keep] {
      ShowWaiting();
      Call(on_choose);
      keep();
    });
  };
  screen->CloseAllUI();
  box->EnterMsgWithYNForJustChoose(EStringId::kChooseSavedGame, choice(keep_remote), choice(keep_local), true,
                                   EStringId::kNone, EStringId::kNone);
  return true;
}

void GameRecordManager::HandleLoadAndUploadUserData(const Callback& on_done) {
  // Restoring comes first: RegisterGroup may discard the remote copy, and FinishChoice uploads
  // whatever is local by then.
  UpdateAllRecord();
  User().CheckLostRecord(false, true);
  RegisterGroup([this, on_done] { FinishChoice(on_done); });
}

void GameRecordManager::HandleUploadUserDataOnly(const Callback& on_done) {
  RegisterGroup([this, on_done] {
    // Puts the queued values on the device and empties the queue without a batch, because the full
    // upload that follows reads them from there and sends them anyway.
    WriteAllRecordCache(false, true);
    FinishChoice(on_done);
  });
}

void GameRecordManager::FinishChoice(const Callback& on_done) {
  // UploadAllRecord doesn't ask for a settled account, so it can run before the state turns. The
  // state then turns before `on_done` is scheduled, so that the caller finds the account complete.
  UploadAllRecord();
  User().PostDatabase();
  turn_state_complete();
  CallSoon(on_done);
}

void GameRecordManager::CallSoon(const Callback& callback) {
  // Scheduled with no delay rather than called directly, so the caller's code doesn't run inside
  // the chain that is still finishing.
  if (callback) ViewLogic::DelayTimeFunc(0, callback);
}

void GameRecordManager::UpdateAllRecord() {
  for (const Record* record : UploadableRecords()) {
    const auto restore = [this, record](const auto& value) {
      Restore(*record, FromRemoteValue(record->type(), value));
    };
    if (TravelsAsInt(record->type())) {
      Platform().HandleLoadUserIntData(record->name(), restore);
    } else {
      Platform().HandleLoadUserStringData(record->name(), restore);
    }
  }
}

void GameRecordManager::UploadAllRecord() {
  if (!User().ExistFirebaseUserID()) return;
  Platform().PushUserDataStart();
  for (const Record* record : UploadableRecords()) {
    // Records that were never set go up too, marked as such, so the remote copy covers the whole
    // list.
    const RecordCache value = GetForUpload(*record);
    PushToBatch(*record, value);
    CopyToGameCentre(*record, value);
  }
  // The bridge keeps one completion, so a flush that is still waiting for its own will never hear it.
  is_batch_in_flight_ = false;
  // No completion is passed, so entries still in the cache stay there and go up once more with the
  // next flush.
  Platform().PushUserDataEnd(User().firebase_user_group(), User().firebase_user_id(), nullptr);
}

bool GameRecordManager::RemoveUserDatabase() {
  if (!User().ExistFirebaseUserID()) return false;
  // Sent before the account is forgotten, because the group and the id are needed to address it.
  // The local records stay.
  Platform().RemoveDiscardUser(User().firebase_user_group(), User().firebase_user_id(), nullptr);
  User().ForgetFirebaseAccount();
  return true;
}

void GameRecordManager::CheckTestDataLoad(const std::string& group, const std::string& user_id,
                                          ResultListener on_loaded) {
  if (!group.empty()) return Platform().LoadUserData(group, user_id, std::move(on_loaded));
  Platform().CheckUserGroup(user_id, [user_id, on_loaded](const std::string& found) {
    if (!found.empty()) User().set_firebase_test_group(found);
    // Loads even if no group was found; the empty group then addresses data kept outside the
    // groups.
    Platform().LoadUserData(found, user_id, on_loaded);
  });
}
