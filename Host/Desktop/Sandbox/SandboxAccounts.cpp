/*
 * Plays the login services and the remote player database out of the sandbox's own store. Logins
 * are stored flags; a player's values lie under a prefix made of group and user, and rank scores
 * under their list's path. Database answers depend on IsOnline, so a test can take the database
 * away. LoadUserData takes a snapshot into loaded_ that the per-key load calls read, so it has to
 * come before them.
 */
#include <cstdlib>

#include "Host/Desktop/HostAnswers.h"
#include "Host/Desktop/Sandbox/Sandbox.h"

using namespace engine;
using namespace java_class;

namespace {

using String = DesktopServices::String;

const std::string kPlayerId = "sandbox-player";
const std::string kPlayerName = "Test Chef";
const std::string kVisitorId = "sandbox-visitor";
const std::string kGroup = "sandbox-group";
const std::string kNothing;

constexpr const char* kSocialSignedIn = "login/social";
constexpr const char* kAccountSignedIn = "login/account";
constexpr const char* kVisitorKnown = "login/visitor";

std::string GroupKey(String user) { return "groups/" + user; }
// UserPrefix("g1", "ann") gives "users/g1/ann/". The closing slash keeps a search for "ann" from
// finding the values of "anna".
std::string UserPrefix(String group, String user) { return "users/" + group + "/" + user + "/"; }
int ToInt(String text) { return static_cast<int>(std::strtol(text.c_str(), nullptr, 10)); }

}  // namespace

// Standing looks at the last chosen answer without using it up. With none chosen it gives the
// first in the list, so the database is online by default.
bool Sandbox::IsOnline() const { return host_.context().questions.Standing("database") == "online"; }

void Sandbox::AnswerAccount() const {
  Java::CallNative(kLogin, "firebaseLoginCallback", kPlayerId, kPlayerName, kNothing);
}

void Sandbox::AddLogins() {
  // Gives true so that it can close the && in FacebookLogout. The handlers hold copies of it,
  // since they outlive this method.
  const auto remember = [this](const char* key, bool value) {
    memory_.SetBool(key, value);
    Commit();
    return true;
  };
  host_.Add(kLogin, "isFacebookLoggedin", [this] { return memory_.GetBool(kSocialSignedIn); });
  host_.Add(kLogin, "FacebookLogin", [this, remember] {
    host_.Later([this, remember] {
      const bool agreed = Ask("login", "Sign in as " + kPlayerName + "?") == "success";
      // Stored before the callback, so a game that asks isFacebookLoggedin from there hears true.
      // A refusal leaves the flag as it was.
      if (agreed) remember(kSocialSignedIn, true);
      Java::CallNative(kLogin, "facebookLoginCallback", agreed ? kLoginSucceeded : kLoginFailed);
    });
  });
  host_.Add(kLogin, "FirebaseLogin", [this, remember](bool /*was_visitor*/) {
    remember(kAccountSignedIn, true);
    AnswerAccount();
  });
  host_.Add(kLogin, "CheckFirebaseLogin", [this] {
    const bool signed_in = memory_.GetBool(kAccountSignedIn);
    if (signed_in) AnswerAccount();
    return signed_in;
  });
  host_.Add(kLogin, "FacebookLogout",
            [this, remember] { return Ask("logout", "Sign out?") == "success" && remember(kSocialSignedIn, false); });
  host_.Add(kLogin, "FirebaseLogout", [remember] { return remember(kAccountSignedIn, false); });
  host_.Add(kLogin, "VisitorLogin", [this, remember] {
    if (!IsOnline()) return Java::CallNative(kLogin, "firebaseVisitorLoginCallback", kNothing, false);
    // The flag is read before it is set, so the last argument is true on the first online login
    // only. The offline answer above leaves the flag alone.
    Java::CallNative(kLogin, "firebaseVisitorLoginCallback", kVisitorId, !memory_.GetBool(kVisitorKnown));
    remember(kVisitorKnown, true);
  });
}

void Sandbox::AddUsers() {
  host_.Add(kDatabase, "CheckDatabaseConnect", [this] { AnswerDatabase("CheckDatabaseConnectComplete", IsOnline()); });
  host_.Add(kDatabase, "CheckUserGroup", [this](String user) {
    AnswerDatabase("CheckUserGroupComplete", IsOnline() ? memory_.GetString(GroupKey(user)) : kNothing);
  });
  host_.Add(kDatabase, "FindValidGroup",
            [this] { AnswerDatabase("FindValidGroupComplete", IsOnline() ? kGroup : kNothing); });
  host_.Add(kDatabase, "SetUserGroup", [this](String user, String group) {
    if (!IsOnline()) return;
    memory_.SetString(GroupKey(user), group);
    Commit();
  });
  host_.Add(kDatabase, "CheckUser", [this](String group, String user) {
    // One stored value makes a user known; a group set by SetUserGroup does not. Offline, this
    // result goes unused.
    const int found = ValuesUnder(UserPrefix(group, user)).empty() ? kUserUnknown : kUserExists;
    AnswerDatabase("CheckUserComplete", IsOnline() ? found : kUserCheckFailed);
  });
  host_.Add(kDatabase, "RemoveUserData", [this](String group, String user, bool wants_answer) {
    if (IsOnline()) {
      const std::string prefix = UserPrefix(group, user);
      // ValuesUnder gives a copy with the prefix cut off: the loop can delete as it goes, and has
      // to put the prefix back. Scores and names for the rank lists stay.
      for (const auto& [key, value] : ValuesUnder(prefix)) memory_.Delete(prefix + key);
      memory_.Delete(GroupKey(user));
      Commit();
    }
    if (wants_answer) AnswerDatabase("RemoveUserDataComplete", IsOnline());
  });
}

// Commits once for all the values. Offline they are dropped, and the game learns of it only if it
// wants an answer.
void Sandbox::Write(String group, String user, const Values& values, const char* callback, bool wants_answer) {
  if (IsOnline()) {
    for (const auto& [key, value] : values) memory_.SetString(UserPrefix(group, user) + key, value);
    Commit();
  }
  if (wants_answer) AnswerDatabase(callback, IsOnline());
}

void Sandbox::AddWrites() {
  const auto set = [this](String group, String user, String key, String value, bool wants_answer) {
    Write(group, user, {{key, value}}, "SetUserDataComplete", wants_answer);
  };
  host_.Add(kDatabase, "SetUserStringData", set);
  host_.Add(kDatabase, "SetUserIntData", [set](String group, String user, String key, int value, bool wants_answer) {
    set(group, user, key, std::to_string(value), wants_answer);
  });
  host_.Add(kDatabase, "SetUserBoolData", [set](String group, String user, String key, bool value, bool wants_answer) {
    set(group, user, key, value ? "true" : "false", wants_answer);
  });
  host_.Add(kDatabase, "EraseUserData", [this](String group, String user, String key) {
    if (!IsOnline()) return;
    memory_.Delete(UserPrefix(group, user) + key);
    Commit();
  });

  // A push gathers in batch_ between start and end, and nothing is stored before the end. A key
  // given twice keeps its last value.
  host_.Add(kDatabase, "PushUserDataStart", [this] { batch_.clear(); });
  host_.Add(kDatabase, "PushUserDataChild", [this](String key, int value) { batch_[key] = std::to_string(value); });
  host_.Add(kDatabase, "PushUserDataChild", [this](String key, String value) { batch_[key] = value; });
  host_.Add(kDatabase, "PushUserDataEnd", [this](String group, String user, bool wants_answer) {
    // The batch is emptied even when offline, so its values cannot slip into the next push.
    Write(group, user, std::exchange(batch_, {}), "PushUserDataComplete", wants_answer);
  });
}

void Sandbox::AddReads() {
  host_.Add(kDatabase, "LoadUserData", [this](String group, String user) {
    // A later write does not show in loaded_ until the next load. Offline it becomes empty, so the
    // per-key calls below find nothing.
    loaded_ = IsOnline() ? ValuesUnder(UserPrefix(group, user)) : Values{};
    AnswerDatabase("LoadUserDataComplete", IsOnline());
  });
  host_.Add(kDatabase, "GetUserData", [this](String group, String user, String key) {
    return IsOnline() ? memory_.GetString(UserPrefix(group, user) + key) : kNothing;
  });
  host_.Add(kDatabase, "HandleLoadUserStringData", [this](String key) {
    // A missing key brings no callback at all; contains also keeps operator[] from adding an empty
    // entry.
    if (loaded_.contains(key)) AnswerDatabase("HandleLoadUserStringDataValueSet", loaded_[key]);
  });
  host_.Add(kDatabase, "HandleLoadUserIntData", [this](String key) {
    if (loaded_.contains(key)) AnswerDatabase("HandleLoadUserIntDataValueSet", ToInt(loaded_[key]));
  });
  host_.Add(kDatabase, "CheckLoadUserStringData", [this](String key) {
    return loaded_.contains(key) &&
           Java::CallNative<bool>(kDatabase, "HandleLoadUserStringDataValueCheck", loaded_[key]);
  });
  host_.Add(kDatabase, "CheckLoadUserIntData", [this](String key) {
    return loaded_.contains(key) &&
           Java::CallNative<bool>(kDatabase, "HandleLoadUserIntDataValueCheck", ToInt(loaded_[key]));
  });
}

void Sandbox::AddRanks() {
  host_.Add(kDatabase, "UploadUserRankScore",
            [this](String /*address*/, String path, String user, String name, String /*photo*/, std::int64_t score) {
              if (!IsOnline()) return;
              memory_.SetString("scores/" + path + "/" + user, std::to_string(score));
              memory_.SetString("names/" + user, name);
              Commit();
            });
  host_.Add(kDatabase, "CheckRankList", [this](String /*address*/, String path, std::int64_t floor) {
    AnswerDatabase("RankListGetState", IsOnline() ? kRankListStart : kRankListFailed);
    if (!IsOnline()) return;
    // The rows are direct calls: they wait until the game has had the start, which is posted.
    constexpr float kRowsDelay = 0.1f;
    const auto send_rows = [this, path, floor] {
      // Rows come in the order of the user ids, as the map sorts them, and not by score. A floor
      // of 100 lets 100 through and skips 99.
      for (const auto& [user, text] : ValuesUnder("scores/" + path + "/")) {
        const std::int64_t score = ToInt(text);
        if (score < floor) continue;
        Java::CallNative<bool>(kDatabase, "RankListGetPerInfo", user, memory_.GetString("names/" + user), score,
                               std::int64_t{0}, std::int64_t{0});
      }
      AnswerDatabase("RankListGetState", kRankListEnd);
    };
    host_.Later(send_rows, kRowsDelay);
  });
}
