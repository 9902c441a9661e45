/*
 * Passes the game's requests about user groups, stored user data, rank lists and remote
 * configuration to Java, and brings the answers back. A request first moves its continuation into
 * a member slot, then makes the Java call; the matching Handle method later calls what the slot
 * holds. A slot holds one continuation, so a new request of the same kind displaces one that is
 * still waiting. Some answers are posted and run later, while others, among them those that return
 * a value to Java, run at once on the thread that delivers them.
 */
#include "Classes/Shared/Tools/Platform/JavaCall.h"
#include "Classes/Shared/Tools/Platform/JavaClasses.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Engine/Base/Log.h"

using namespace engine;
using java_class::kDatabase;

namespace {

constexpr const char* kUserNameKey = "username";

// Adds the key to the call's detail text: method "CheckLoadUserIntData" with key "level" gives
// "CheckLoadUserIntData key = level".
JavaCall KeyCall(std::string_view method, const std::string& key) {
  return JavaCall(kDatabase, method).WithDetail(fmt::format("{} key = {}", method, key));
}

// The words carry their own separator, since nothing is put between them and the value:
// "HandleCheckUserCallbackFunc----result : " with 1 ends in "result : 1".
template <class Value>
void Trace(std::string_view words, const Value& value) {
  Log("----c++-----PlatformInterface::{}{}", words, value);
}

// Answers as they are to run on the game thread, traced under `words`. The first empties the stored continuation
// before it calls it; the second keeps it for the answers to come.
template <class Signature, class Value>
Callback TracedAnswer(std::string_view words, std::function<Signature>& stored, Value value) {
  // The closure runs after the Handle method has returned, so it owns a copy of the value. The
  // words are only a view, so callers must pass text that lives on, such as a literal. The slot is
  // held by reference and read when the closure runs: a continuation stored in between is the one
  // that gets the answer.
  return [words, &stored, value] {
    Trace(words, value);
    CallOnce(stored, value);
  };
}

// Takes the slot as const because this kind of answer leaves it filled. The slot must outlive the
// posted closure here too.
template <class Signature, class Value>
Callback TracedKeptAnswer(std::string_view words, const std::function<Signature>& stored, Value value) {
  return [words, &stored, value] {
    Trace(words, value);
    Call(stored, value);
  };
}

}  // namespace

void PlatformInterface::CheckUserGroup(String user_id, TextCallback done) {
  on_user_group_ = std::move(done);
  JavaCall(kDatabase, "CheckUserGroup").Run(user_id);
}

void PlatformInterface::FindValidGroup(TextCallback done) {
  on_valid_group_ = std::move(done);
  JavaCall(kDatabase, "FindValidGroup").Run();
}

void PlatformInterface::SetUserGroup(String user_id, String group) {
  // Both texts must be filled; with either one empty, no call is made and the stored group stays
  // as it was.
  if (!user_id.empty() && !group.empty()) JavaCall(kDatabase, "SetUserGroup").Run(user_id, group);
}

void PlatformInterface::CheckDatabaseConnect(BoolCallback done) {
  // This slot survives its answer, so the same continuation can hear of several connection results
  // until another request replaces it.
  on_connection_ = std::move(done);
  JavaCall(kDatabase, "CheckDatabaseConnect").Run();
}

void PlatformInterface::CheckUser(String group, String user_id, IntCallback done) {
  on_user_check_ = std::move(done);
  JavaCall(kDatabase, "CheckUser").Run(group, user_id);
}

void PlatformInterface::ConnectDatabase(String group, String user_id, String name, BoolCallback done) {
  // Connecting is done by writing the name under the "username" key, so the rules of
  // SetUserStringData hold here: an empty user id sends nothing, and the answer arrives through
  // on_value_written_.
  SetUserStringData(group, user_id, kUserNameKey, name, std::move(done));
}

void PlatformInterface::CreateNewUser(String group, String user_id, String name, BoolCallback done) {
  ConnectDatabase(group, user_id, name, std::move(done));
}

void PlatformInterface::RemoveDiscardUser(String group, String user_id, BoolCallback done) {
  on_user_removed_ = std::move(done);
  // The last argument tells Java whether anyone waits for the answer. It is read from the slot,
  // because `done` has already been moved from.
  JavaCall(kDatabase, "RemoveUserData", "RemoveDiscardUser").Run(group, user_id, on_user_removed_ != nullptr);
}

void PlatformInterface::LoadUserData(String group, String user_id, BoolCallback done) {
  on_data_loaded_ = std::move(done);
  JavaCall(kDatabase, "LoadUserData").Run(group, user_id);
}

void PlatformInterface::HandleLoadUserStringData(String key, TextCallback done) {
  // Stored before the call, so that the slot is ready even if Java answers before Run returns.
  on_text_value_ = std::move(done);
  JavaCall(kDatabase, "HandleLoadUserStringData").Run(key);
}

void PlatformInterface::HandleLoadUserIntData(String key, IntCallback done) {
  on_int_value_ = std::move(done);
  KeyCall("HandleLoadUserIntData", key).Run(key);
}

bool PlatformInterface::CheckLoadUserStringData(String key, std::function<bool(String)> predicate) {
  // The answer is wanted as this method's own return value, so the predicate has to be in place
  // before Ask. Java reaches it through CheckLoadUserStringDataCallbackFunc, which is not posted
  // and gives the verdict straight back.
  text_predicate_ = std::move(predicate);
  return KeyCall("CheckLoadUserStringData", key).Ask<bool>(key);
}

bool PlatformInterface::CheckLoadUserIntData(String key, std::function<bool(int)> predicate) {
  int_predicate_ = std::move(predicate);
  return KeyCall("CheckLoadUserIntData", key).Ask<bool>(key);
}

std::string PlatformInterface::GetUserData(String group, String user_id, String key) {
  return JavaCall(kDatabase, "GetUserData").Ask<std::string>(group, user_id, key);
}

void PlatformInterface::EraseUserData(String group, String user_id, String key) {
  // Only the user id is checked; an empty group or key is passed on to Java as it is.
  if (!user_id.empty()) JavaCall(kDatabase, "EraseUserData").Run(group, user_id, key);
}

void PlatformInterface::SetUserStringData(String group, String user_id, String key, String value, BoolCallback done) {
  // Leaves before the slot is touched: with no user id `done` is dropped uncalled, and a
  // continuation from an earlier write keeps waiting.
  if (user_id.empty()) return;
  // The text, int and bool writers share this slot, and so do ConnectDatabase and CreateNewUser. A
  // write begun before the last one is answered takes over the slot, and the first answer to come
  // then goes to the newer continuation.
  on_value_written_ = std::move(done);
  // For key "username" and value "Ann" the note reads "SetUserStringData
  // key(username)-value(Ann)".
  JavaCall(kDatabase, "SetUserStringData")
      .WithNote(fmt::format("SetUserStringData key({})-value({})", key, value))
      .Run(group, user_id, key, value, on_value_written_ != nullptr);
}

void PlatformInterface::SetUserIntData(String group, String user_id, String key, int value, BoolCallback done) {
  if (user_id.empty()) return;
  on_value_written_ = std::move(done);
  JavaCall(kDatabase, "SetUserIntData").Run(group, user_id, key, value, on_value_written_ != nullptr);
}

void PlatformInterface::SetUserBoolData(String group, String user_id, String key, bool value, BoolCallback done) {
  if (user_id.empty()) return;
  on_value_written_ = std::move(done);
  JavaCall(kDatabase, "SetUserBoolData").Run(group, user_id, key, value, on_value_written_ != nullptr);
}

// A batch is sent in order: this call, then one PushUserDataChild for each value, then
// PushUserDataEnd. The children carry only key and value; the group and user they belong to are
// named at the end.
void PlatformInterface::PushUserDataStart() { JavaCall(kDatabase, "PushUserDataStart").Run(); }

void PlatformInterface::PushUserDataChild(String key, int value) {
  JavaCall(kDatabase, "PushUserDataChild").Run(key, value);
}

void PlatformInterface::PushUserDataChild(String key, String value) {
  JavaCall(kDatabase, "PushUserDataChild").Run(key, value);
}

void PlatformInterface::PushUserDataEnd(String group, String user_id, BoolCallback done) {
  // The batch has its own slot, so a single write made meanwhile does not displace this
  // continuation.
  on_batch_end_ = std::move(done);
  JavaCall(kDatabase, "PushUserDataEnd").Run(group, user_id, on_batch_end_ != nullptr);
}

void PlatformInterface::HandleCheckUserGroupCallbackFunc(String group) {
  Post(TracedAnswer("HandleCheckUserGroupCallbackFunc----group : ", on_user_group_, group));
}

void PlatformInterface::HandleFindValidGroupCallbackFunc(String group) {
  Post(TracedAnswer("HandleFindValidGroupCallbackFunc----group : ", on_valid_group_, group));
}

void PlatformInterface::HandleCheckDatabaseConnectCallbackFunc(bool is_success) {
  // Kept rather than emptied, unlike the group answers above, so a later report still finds its
  // listener.
  Post(TracedKeptAnswer("HandleCheckDatabaseConnectCallbackFunc----is_success : ", on_connection_, is_success));
}

void PlatformInterface::HandleCheckUserCallbackFunc(int result) {
  Post(TracedKeptAnswer("HandleCheckUserCallbackFunc----result : ", on_user_check_, result));
}

void PlatformInterface::HandleRemoveDiscardUserCallbackFunc(bool is_success) {
  Post(TracedAnswer("void HandleRemoveDiscardUserCallbackFunc(bool is_success);----is_success : ", on_user_removed_,
                    is_success));
}

void PlatformInterface::HandleLoadUserDataCompleteFunc(bool is_success) {
  Post(TracedAnswer("HandleLoadUserDataCompleteFunc----is_success : ", on_data_loaded_, is_success));
}

void PlatformInterface::HandleSetUserDataCompleteFunc(bool is_success) {
  Post(TracedAnswer("HandleSetUserDataCompleteFunc----result: ", on_value_written_, is_success));
}

void PlatformInterface::HandlePushUserDataEndCompleteFunc(bool is_success) {
  Post(TracedAnswer("HandlePushUserDataEndCompleteFunc----result: ", on_batch_end_, is_success));
}

void PlatformInterface::HandleLoadUserStringDataCallbackFunc(String value) {
  // Not posted: the continuation runs on the calling thread, before control goes back to Java. The
  // slot is emptied first, so a continuation may ask for another value from inside itself.
  Trace("HandleLoadUserStringDataCallbackFunc----", value);
  CallOnce(on_text_value_, value);
}

void PlatformInterface::HandleLoadUserIntDataCallbackFunc(int value) {
  Trace("HandleLoadUserIntDataCallbackFunc----", value);
  CallOnce(on_int_value_, value);
}

bool PlatformInterface::CheckLoadUserStringDataCallbackFunc(String value) {
  // The slot is tested first because calling an empty std::function throws; with no predicate the
  // check fails.
  return text_predicate_ && text_predicate_(value);
}

bool PlatformInterface::CheckLoadUserIntDataCallbackFunc(int value) { return int_predicate_ && int_predicate_(value); }

void PlatformInterface::CheckRankList(String address, String path, std::int64_t score_floor, RankRowReceiver rows,
                                      IntCallback state, RankPhotoProvider photo_path) {
  // All three slots are filled before the call, since one rank request answers through rows,
  // states and photo paths. Passing an empty function clears what an earlier request left there.
  on_rank_row_ = std::move(rows);
  on_rank_state_ = std::move(state);
  rank_photo_path_ = std::move(photo_path);
  JavaCall(kDatabase, "CheckRankList").Run(address, path, score_floor);
}

void PlatformInterface::UploadUserRankScore(String address, String path, String user_id, String name, String photo_url,
                                            std::int64_t score) {
  JavaCall(kDatabase, "UploadUserRankScore").Run(address, path, user_id, name, photo_url, score);
}

bool PlatformInterface::HandleCheckRankListGetCallback(String user_id, String name, std::int64_t first,
                                                       std::int64_t second, std::int64_t third) {
  // Runs at once because Java takes the receiver's bool as the result; with no receiver that
  // result is false.
  return on_rank_row_ && on_rank_row_(user_id, name, first, second, third);
}

void PlatformInterface::HandleCheckRankListStateCallback(int state) {
  // Posted, while rows are delivered directly, so a state may reach the game later than rows that
  // Java sends after it. The slot is kept, so one request can report several states.
  Post([=, this] { Call(on_rank_state_, state); });
}

std::string PlatformInterface::HandleCheckRankListPhotoGotCallBack(String user_id) {
  return rank_photo_path_ ? rank_photo_path_(user_id) : "";
}

void PlatformInterface::InitRemoteConfig(bool is_developer) {
  JavaCall(kDatabase, "InitRemoteConfig").Run(is_developer);
}

void PlatformInterface::FetchRemoteConfig(BoolCallback done) {
  // Emptied by its answer, so each fetch has to bring its own continuation.
  on_remote_config_ = std::move(done);
  JavaCall(kDatabase, "FetchRemoteConfig").Run();
}

bool PlatformInterface::ExsitRemoteConfig(String name) {
  // This and the typed getters below ask Java directly and return its answer, with no slot
  // involved. The type given to Ask must match what the Java method returns.
  return JavaCall(kDatabase, "ExsitRemoteConfig").Ask<bool>(name);
}

std::string PlatformInterface::GetRemoteConfigString(String name) {
  return JavaCall(kDatabase, "GetRemoteConfigString").Ask<std::string>(name);
}

int PlatformInterface::GetRemoteConfigInt(String name) {
  return JavaCall(kDatabase, "GetRemoteConfigInt").Ask<int>(name);
}

bool PlatformInterface::GetRemoteConfigBool(String name) {
  return JavaCall(kDatabase, "GetRemoteConfigBool").Ask<bool>(name);
}

float PlatformInterface::GetRemoteConfigFloat(String name) {
  return JavaCall(kDatabase, "GetRemoteConfigFloat").Ask<float>(name);
}

void PlatformInterface::HandleFetchRemoteConfigCallbackFunc(bool is_success) {
  Post(TracedAnswer("HandleFetchRemoteConfigCallbackFunc----result: ", on_remote_config_, is_success));
}
