/*
 * Exercises the record manager against the copies of a player's data that it keeps in step: the
 * local key-value store, a remote database and a game centre. The fixture plays the Java side, so
 * a call that the manager sends over the bridge is answered by calling the bridge's callback with
 * a value from the fixture's fields, and pushed children land in a map. A listener joins the
 * states of the account check into a line of words that tests compare as a whole. A test therefore
 * sets the answers first, then starts a check and settles it. Store, manager and bridge are shared
 * objects, so the steps inside a test build on one another.
 */
#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Shop/PurchaseList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Static/RecordTbl.h"
#include "Classes/Implementary/GameRecord/GameCentreStore.h"
#include "Classes/Implementary/GameRecord/GameRecordManager.h"
#include "Classes/Implementary/Screen/GameScreen.h"
#include "Classes/Implementary/Screen/ViewLogic.h"
#include "Classes/Shared/Record/RecordManager.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Tests/Support/DataTest.h"
#include "Tests/Support/GameTest.h"

using engine::JavaValue;
using testing::ElementsAre;
using enum ERecordId;

namespace {

engine::KeyValueStore& Store() { return engine::KeyValueStore::Shared(); }
GameRecordManager& Records() { return Common::SharedRecord(); }
PlatformInterface& Bridge() { return Common::SharedPlatform(); }
const std::string& Text(const JavaValue& value) { return std::get<std::string>(value); }

// No row of the record table has this id.
constexpr auto kNoSuchRecord = ERecordId{11};

// The words that the check's states are noted by, in the order of their values.
constexpr const char* kStateNames[] = {"null",     "connecting", "checking",      "checking-error",
                                       "discover", "loading",    "loading-error", "complete"};

// A remote database of one account, whose answers the test sets.
class RecordTest : public DataTest {
 protected:
  // The answers capture the fixture and read its fields when they are called, so a test may change
  // a field between two logins without scripting the bridge again.
  void SetUp() override {
    DataTest::SetUp();
    Answer("CheckDatabaseConnect", [this](auto&) { Bridge().HandleCheckDatabaseConnectCallbackFunc(online_); });
    Answer("CheckUserGroup", [this](auto&) { Bridge().HandleCheckUserGroupCallbackFunc(group_); });
    Answer("CheckUser", [this](auto&) { Bridge().HandleCheckUserCallbackFunc(user_check_); });
    Answer("FindValidGroup", [this](auto&) { Bridge().HandleFindValidGroupCallbackFunc(free_group_); });
    Answer("LoadUserData", [this](auto&) { Bridge().HandleLoadUserDataCompleteFunc(loads_); });
    Answer("PushUserDataChild", [this](auto& call) { remote_[Text(call[0])] = call[1]; });
    // A key that the map lacks gets no callback at all, which is how a missing child looks to the
    // manager. A present one must hold an int, since std::get throws on a text.
    Answer("HandleLoadUserIntData", [this](auto& call) {
      if (remote_.contains(Text(call[0])))
        Bridge().HandleLoadUserIntDataCallbackFunc(std::get<int>(remote_[Text(call[0])]));
    });
    Answer("HandleLoadUserStringData", [this](auto& call) {
      if (remote_.contains(Text(call[0]))) Bridge().HandleLoadUserStringDataCallbackFunc(Text(remote_[Text(call[0])]));
    });
    // This call hands its result straight back to the caller, so it is scripted without Answer,
    // which would return an empty value. An absent key gives false, a present one whatever the
    // bridge's check says of the number.
    java_.On("CheckLoadUserIntData", [this](auto& call) {
      return remote_.contains(Text(call[0])) &&
             Bridge().CheckLoadUserIntDataCallbackFunc(std::get<int>(remote_[Text(call[0])]));
    });
    // A space goes before each word but the first, so a check that passes through the states 1, 2
    // and 7 reads "connecting checking complete".
    Records().SetUserDatabaseCheckListener([this](EDatabaseCheckState state) {
      states_ += std::string(states_.empty() ? "" : " ") + kStateNames[ToInt(state)];
    });
  }

  // Wraps an answer that has no result into a handler that returns an empty value. The function is
  // captured by copy, because the handler is called long after this reference has ended.
  void Answer(const char* method, const std::function<void(const ScriptedJava::Arguments&)>& answer) {
    java_.On(method, [answer](auto& call) {
      answer(call);
      return JavaValue{};
    });
  }

  // Each gives the states that the check went through, one word a state.
  std::string LogIn() {
    Records().CheckUserDatabase("chef", "Chef", "");
    return Settle();
  }
  std::string StartUp() {
    Records().CheckAuthDatabase("chef", "Chef", "");
    return Settle();
  }
  std::string Settle() {
    Deliver();
    // Taking the words also empties them, so the next check is compared without the states of the
    // one before.
    return std::exchange(states_, "");
  }

  // Pushes are answered in SetUp but their completion is not, so a batch stays out until a test
  // ends it here. That leaves room to write records or ask for another flush in between.
  void CompleteBatch(bool success) {
    Bridge().HandlePushUserDataEndCompleteFunc(success);
    Deliver();
  }
  // Pending means that the cache still holds an entry for the record. The entry's contents are
  // read and thrown away.
  static bool IsPending(ERecordId id) {
    RecordCache entry;
    return Records().ReadRecordCache(id, entry);
  }

  bool online_ = true;
  // Empty stands for an account without a group, which sends the check on to user_check_ and, when
  // that is 1, to free_group_.
  std::string group_;
  int user_check_ = 1;
  std::string free_group_ = "g1";
  bool loads_ = true;
  // Holds what the manager has pushed, by key, and also feeds the load answers, so a test can
  // plant a value here as if another device had uploaded it.
  std::map<std::string, JavaValue> remote_;
  std::string states_;
};

TEST_F(RecordTest, WritesReachTheStoreAtOnceAndStayPendingForTheUpload) {
  Records().SetRecord(kCoin, 5);
  EXPECT_EQ(Store().GetInt("coin"), 5) << "the frame's commit takes it to the disk";
  EXPECT_TRUE(IsPending(kCoin));
  // Changes the store behind the manager's back, so that the two copies differ: a read of 5 must
  // come from the cache, and a 5 in the store later on must have been written anew.
  Store().SetInt("coin", 4);
  EXPECT_EQ(Records().GetRecord(kCoin, 0), 5) << "reads see the cache first";

  Records().TickRecordCache(59.9f);
  EXPECT_FALSE(Records().CheckRecordCacheWrite());
  // The ticks add up: 59.9 is still too early for a write, and 59.9 + 0.5 = 60.4 is past the
  // limit.
  Records().TickRecordCache(0.5f);
  EXPECT_TRUE(Records().CheckRecordCacheWrite());
  EXPECT_EQ(Store().GetInt("coin"), 5);
  EXPECT_TRUE(IsPending(kCoin) && Records().CheckRecordCacheWrite()) << "without an account nothing is dropped";

  // With false as the last argument the value skips the cache and the older pending entry goes
  // too. Were that entry left, the read below would still give 5.
  Records().SetRecord(kCoin, 6, false);
  EXPECT_FALSE(IsPending(kCoin));
  EXPECT_EQ(Records().GetRecord(kCoin, 0), 6);
}

TEST_F(RecordTest, RefusesWrongTypesUnknownIdsAndMarkedTexts) {
  // The coin record holds an int, so a float is neither stored nor read: the read gives back its
  // own fallback of 2.5.
  Records().SetRecord(kCoin, 1.5f);
  Records().SetRecord(kNoSuchRecord, 3);
  EXPECT_EQ(Records().GetRecord(kCoin, 2.5f), 2.5f);
  EXPECT_EQ(Records().GetRecord(kNoSuchRecord, -1), -1);

  Records().SetRecord(kPlayer, "good");
  // A text that contains the mark ''x is refused when written, so "good" stays. The levels text
  // below is put into the store directly to show that reading refuses the mark as well.
  Records().SetRecord(kPlayer, "a''xb");
  EXPECT_EQ(Records().GetRecord(kPlayer, ""), "good");
  Store().SetString("levels", "''x");
  EXPECT_EQ(Records().GetRecord(kLevels, "fallback"), "fallback");
}

TEST_F(RecordTest, AResetKeepsOnlyTheVersionAndTheLanguage) {
  Records().SetRecord(kVersionCode, "v");
  Records().SetRecord(kLangue, 2);
  Records().SetRecord(kMusicOn, false);
  Records().WriteAllRecordCache(false, true);
  Records().ResetAllRecord();
  // ElementsAre compares the whole contents in order, so a leftover music setting or any other
  // third key would fail here.
  EXPECT_THAT(Store().values(), ElementsAre(testing::Key("langue"), testing::Key("version_code")));
}

TEST_F(RecordTest, SafeStringsNoticeTampering) {
  RecordManager& store = RecordManager::SharedRecordManager();
  // A verification text of forty hex digits is stored beside the value under the key with
  // "_verify" added. The plain SetString further down changes the value but not that text, so the
  // two no longer match and the read falls back to "?".
  store.SetSafeString("key", "value");
  EXPECT_EQ(store.GetSafeString("key", "?"), "value");
  EXPECT_THAT(Store().GetString("key_verify"), testing::MatchesRegex("[0-9a-f]{40}"));
  store.SetString("key", "valuf");
  EXPECT_EQ(store.GetSafeString("key", "?"), "?");
}

TEST_F(RecordTest, ACompletedBatchDropsOnlyWhatItCarried) {
  ASSERT_EQ(LogIn(), "connecting checking complete");
  Records().SetRecord(kCoin, 1);
  Records().SetRecord(kGem, 1);
  Records().WriteAllRecordCache(true, false);
  // A failed batch drops nothing from the cache and frees the way for the next one, which carries
  // coin and gem again.
  CompleteBatch(false);
  EXPECT_TRUE(IsPending(kGem));

  Records().WriteAllRecordCache(true, false);
  // The second batch went out with coin 1 and gem 1. Coin then becomes 2, but the flush that
  // follows sends nothing while that batch is out, so the remote copy stays at 1.
  Records().SetRecord(kCoin, 2);
  Records().WriteAllRecordCache(true, false);
  EXPECT_EQ(remote_["coin"], JavaValue(1)) << "one batch at a time";
  Records().SetRecord(kCoin, 3);
  // Success drops gem, whose value is the one that was sent, but keeps coin, which has moved from
  // 1 to 3 since. Dropping entries by key alone would lose the 3.
  CompleteBatch(true);
  EXPECT_FALSE(IsPending(kGem));
  EXPECT_EQ(Records().GetRecord(kCoin, 0), 3);
  // Written while the batch was out, so it has not gone up yet: the next batch takes it.
  ASSERT_TRUE(IsPending(kCoin));
  Records().WriteAllRecordCache(true, false);
  EXPECT_EQ(remote_["coin"], JavaValue(3));
}

TEST_F(RecordTest, ADeletedRecordIsGoneFromTheDiskAtTheEndOfTheFrame) {
  const std::string path = scratch_.path() / "save.db";
  ASSERT_TRUE(Store().Open(path));
  // Written past the cache, so that the first commit surely has a coin on the disk for the
  // deletion to remove.
  Records().SetRecord(kCoin, 5, false);
  ASSERT_TRUE(Store().Commit());
  Records().DeleteRecordForKey(kCoin);
  // As the host commits after every frame; a kill once the store's writer has written it must not bring the record
  // back.
  ASSERT_TRUE(Store().Commit());
  ASSERT_TRUE(Store().WaitUntilWritten());
  // A second store opened on the same file sees what a newly started process would see, without
  // the first store's memory.
  engine::KeyValueStore after_a_kill;
  ASSERT_TRUE(after_a_kill.Open(path));
  EXPECT_FALSE(after_a_kill.Has("coin"));
  Store().Abandon();
}

// The full upload takes the bridge's one completion, so a flush still waiting for its own never hears it: later
// flushes must still reach the remote copy.
TEST_F(RecordTest, AFullUploadLeavesNoFlushWaitingForEver) {
  ASSERT_EQ(LogIn(), "connecting checking complete");
  Records().SetRecord(kCoin, 1);
  Records().WriteAllRecordCache(true, false);
  Records().UploadAllRecord();
  // One completion arrives for two uploads, the flush and the full one.
  CompleteBatch(true);
  Records().SetRecord(kCoin, 2);
  Records().WriteAllRecordCache(true, false);
  EXPECT_EQ(remote_["coin"], JavaValue(2));
}

TEST_F(RecordTest, ALoginEndsAsTheDatabaseAnswers) {
  struct Case {
    const char* group;
    int user_check;
    const char* free_group;
    bool loads;
    const char* states;
  };
  // Connecting beforehand keeps the word "connecting" out of the rows below, which would otherwise
  // differ between the first login and the later ones.
  Records().CheckDatabaseConnect();
  Deliver();
  // A known group leads straight to loading, which ends in discover or in an error. Without a
  // group the user check decides: 0 goes to loading, 2 fails, and 1 needs a free group, so it
  // fails on an empty one and completes with "g". The completing row comes last because it uploads
  // the records.
  for (const Case& c : {Case{"g", 9, "", true, "checking loading discover"},
                        {"g", 9, "", false, "checking loading loading-error"},
                        {"", 0, "", true, "checking loading discover"},
                        {"", 2, "g", true, "checking checking-error"},
                        {"", 1, "", true, "checking checking-error"},
                        {"", 1, "g", true, "checking complete"}}) {
    std::tie(group_, user_check_, free_group_, loads_) = std::tie(c.group, c.user_check, c.free_group, c.loads);
    // Looked at before each login, so it proves that none of the rows ahead of the last one pushed
    // anything.
    EXPECT_TRUE(remote_.empty());
    EXPECT_EQ(LogIn(), c.states);
  }
  // Gem was never set here, yet it goes up as a marker value, which lets a later restore tell
  // "never stored" from a real amount. The language stays out of the upload.
  EXPECT_EQ(remote_["gem"], JavaValue(kNeverStored));
  EXPECT_EQ(remote_["rated"], JavaValue(1));
  EXPECT_FALSE(remote_.contains("langue"));
  EXPECT_TRUE(User().is_posted_database());
}

TEST_F(RecordTest, ALaterConnectionResumesThePendingCheck) {
  // Offline, the check stops at connecting and is kept. The next connection carries it on to its
  // end, and a further one finds nothing to resume and reports no state.
  online_ = false;
  group_ = "g";
  EXPECT_EQ(LogIn(), "connecting");
  online_ = true;
  Records().CheckDatabaseConnect();
  EXPECT_EQ(Settle(), "checking loading discover");
  Records().CheckDatabaseConnect();
  EXPECT_EQ(Settle(), "");
}

TEST_F(RecordTest, AStartUpAsksOnlyWhenTheRemoteCopyMayBeAhead) {
  EXPECT_EQ(StartUp(), "connecting checking complete") << "a new account";
  EXPECT_TRUE(remote_.empty());
  // The connection of the first start still stands, so "connecting" does not come up again.
  EXPECT_EQ(StartUp(), "checking loading discover") << "nothing posted yet";

  User().PostDatabase();
  EXPECT_EQ(StartUp(), "checking loading complete");
  EXPECT_EQ(StartUp(), "checking loading complete") << "gems that were never stored are not ahead";
  // Fifty gems in the remote copy against none stored here make that copy the one ahead, so the
  // player is asked.
  remote_["gem"] = 50;
  EXPECT_EQ(StartUp(), "checking loading discover");
}

// A visitor's check removes the remote data and the group without reporting a state. After that a
// flush that asks for an upload pushes nothing, and the second removal returns false because the
// first has already done the work.
TEST_F(RecordTest, AVisitorLosesItsGroupAndUploadsNothing) {
  User().SetFirebaseUserGroup("g");
  Records().CheckVisitorDatabase("guest", true);
  EXPECT_EQ(Settle(), "");
  EXPECT_EQ(java_.CallsOf("RemoveUserData").size(), 1u);
  EXPECT_FALSE(User().ExsitFirbaseUserGroup());

  Records().CheckVisitorDatabaseGroup();
  EXPECT_EQ(Settle(), "checking complete");
  Records().CheckOldVisitorDatabase();
  EXPECT_EQ(Settle(), "complete");
  Records().SetRecord(kCoin, 1);
  Records().WriteAllRecordCache(true, false);
  EXPECT_TRUE(remote_.empty());
  EXPECT_TRUE(Records().RemoveUserDatabase());
  EXPECT_FALSE(Records().RemoveUserDatabase());
}

TEST_F(RecordTest, ARestoreWritesThroughAndDeletesWhatWasNeverStored) {
  // A record of floats, which the shipped table has none of.
  constexpr auto kSpeed = ERecordId{99};
  ASSERT_TRUE(RecordTbl::SharedRecordTbl().Load(File("[{'ID': 99, 'Name': 'speed', 'Type': 2, 'AllowUpload': 0}]")));
  Records().SetRecord(kSpeed, 3.14159265f);
  ASSERT_EQ(LogIn(), "connecting checking complete");
  // A float travels as text with six significant digits, so 3.14159265 goes up as "3.14159" and
  // comes back from the restore below as 3.14159f.
  EXPECT_EQ(remote_["speed"], JavaValue("3.14159"));

  // Gem now has 9 in the store and 10 in the cache, while the login uploaded it as never stored.
  // The restore has to clear both, or one of them would show through in place of the fallback -1.
  Records().SetRecord(kGem, 9, false);
  Records().SetRecord(kGem, 10);
  Records().SetRecord(kCoin, 10);
  Records().SetRecord(kPlayer, "mine");
  remote_["coin"] = 77;
  // A marked text is refused from the remote copy too, so the local "mine" outlives the restore.
  remote_["player"] = "''x";
  Records().UpdateAllRecord();
  EXPECT_EQ(Records().GetRecord(kGem, -1), -1);
  EXPECT_EQ(Records().GetRecord(kCoin, 0), 77);
  EXPECT_EQ(Records().GetRecord(kPlayer, ""), "mine");
  EXPECT_EQ(Records().GetRecord(kSpeed, 0.0f), 3.14159f);
  // Records that a restore deletes came from the remote copy's own state, so no erase is sent back
  // to it.
  EXPECT_TRUE(java_.CallsOf("EraseUserData").empty());
}

TEST_F(RecordTest, SubNamesAndDeletionsReachASettledAccount) {
  // The first pass runs without an account and must send nothing. The login at its end settles
  // one, and the second pass then sends one call of each kind. The calls are counted over the
  // whole test, so a count of 1 also shows that the first pass's changes were not sent later by
  // these calls.
  for (const size_t remote_calls : {0u, 1u}) {
    Records().SetRecordForSubName(kLevels, "_2", "text", true);
    EXPECT_EQ(Records().GetRecordForSubName(kLevels, "_2", ""), "text");
    Records().SetRecord(kActivities, "[]");
    Records().DeleteRecordForKey(kActivities);
    EXPECT_EQ(Records().GetRecord(kActivities, "gone"), "gone");
    EXPECT_EQ(java_.CallsOf("SetUserStringData").size(), remote_calls);
    EXPECT_EQ(java_.CallsOf("EraseUserData").size(), remote_calls);
    LogIn();
  }
}

// A game centre held in a map. It is always logged in and answers a fetch at once with success, so
// tests need not wait for it.
class MemoryGameCentre : public GameCentreStore {
 public:
  // The manager owns the store from here on. The returned reference is for looking into the map
  // and holds as long as the manager keeps this store.
  static MemoryGameCentre& Install() {
    auto owned = std::make_unique<MemoryGameCentre>();
    MemoryGameCentre& store = *owned;
    Records().set_game_centre(std::move(owned));
    return store;
  }

  bool IsLoggedIn() const override { return true; }
  void Fetch(int /*record_count*/, const std::function<void(bool)>& done) override { done(true); }
  bool HasRecords() const override { return !values.empty(); }
  // What the bridge answers for a key that the game centre lacks.
  RemoteValue Get(const std::string& key, ERecordType type) const override {
    if (const auto found = values.find(key); found != values.end()) return found->second;
    // An absent number therefore looks the same as a stored 0 to the caller.
    return TravelsAsInt(type) ? RemoteValue(0) : RemoteValue(std::string());
  }
  void Set(const std::string& key, const RemoteValue& value) override { values[key] = value; }

  std::map<std::string, RemoteValue> values;
};

TEST_F(RecordTest, TheGameCentresCopyIsAppliedOnceAndThenKeptUpToDate) {
  MemoryGameCentre& centre = MemoryGameCentre::Install();
  bool fetched = false;
  Records().FetchGameCentreRecords([&](bool success) { fetched = success; });
  EXPECT_TRUE(fetched);
  Records().SetRecord(kCoin, 40);
  Records().UploadGameCentreAllRecords();

  Records().SetRecord(kCoin, 1);
  Records().SetRecord(kGem, 2);
  // The first check after the fetch applies the centre's copy: coin goes back from 1 to 40, and
  // gem, which was not stored when the copy was uploaded, is deleted.
  Records().CheckGameCentreRecords();
  EXPECT_EQ(Records().GetRecord(kCoin, 0), 40) << "the pending value must not hide it";
  EXPECT_EQ(Records().GetRecord(kGem, -1), -1);

  Records().SetRecord(kCoin, 41);
  // A second check must not apply the copy again, or coin would fall from 41 back to 40. The flush
  // then brings the centre up to 41.
  Records().CheckGameCentreRecords();
  Records().WriteAllRecordCache(false, false);
  EXPECT_EQ(centre.values["coin"], RemoteValue(41));
}

// What the last level still owes is this device's own: no batch, full upload, restore or game-centre copy
// carries it.
// Once the store has finished a purchase it never reports it again, so what it granted goes up to the remote copy
// first: a later restore from that copy would otherwise bring back a wallet without it.
TEST_F(RecordTest, AFinishedPurchaseIsUploadedBeforeTheStoreForgetsIt) {
  ASSERT_EQ(LogIn(), "connecting checking complete");
  Records().SetRecord(kGem, 150);
  bool is_uploaded_first = false;
  // Reads the remote copy at the very moment of the consume call, since looking after
  // FinishTransaction could not tell which of the two came first.
  Answer("consumeAsync", [&](auto&) { is_uploaded_first = remote_["gem"] == JavaValue(150); });
  PurchaseList::FinishTransaction("t");
  EXPECT_TRUE(is_uploaded_first);
}

TEST_F(RecordTest, TheUnpaidLevelRewardStaysOnTheDevice) {
  MemoryGameCentre& centre = MemoryGameCentre::Install();
  // Set before the login so that the full upload meets it, and again afterwards so that the batch
  // does.
  Records().SetRecord(kUnpaidLevelReward, "{1,2}");
  ASSERT_EQ(LogIn(), "connecting checking complete");
  Records().SetRecord(kUnpaidLevelReward, "{3,4}");
  Records().SetRecord(kCoin, 5);
  Records().WriteAllRecordCache(true, false);
  Records().UploadGameCentreAllRecords();
  EXPECT_EQ(remote_["coin"], JavaValue(5));
  EXPECT_EQ(centre.values["coin"], RemoteValue(5));
  EXPECT_FALSE(remote_.contains("unpaid_level_reward"));
  EXPECT_FALSE(centre.values.contains("unpaid_level_reward"));

  // Planted as if some other copy had uploaded it; the restore has to pass over it and keep {3,4}.
  remote_["unpaid_level_reward"] = "{9,9}";
  Records().UpdateAllRecord();
  EXPECT_EQ(Records().GetRecord(kUnpaidLevelReward, ""), "{3,4}");
}

using RecordChoiceTest = GameTest;

// The choice is made in a dialog, so this test boots the whole game and taps the buttons. No
// dialog comes up while the centre is empty, nor when both copies are equal after the upload.
TEST_F(RecordChoiceTest, ThePlayerChoosesWhichCopyStays) {
  ASSERT_TRUE(Boot());
  MemoryGameCentre& centre = MemoryGameCentre::Install();
  Records().SetRecord(kGem, 3);
  EXPECT_FALSE(Records().CheckGameCentreRecordsDiscoverResult(nullptr, nullptr))
      << "a game centre without records holds no copy, let alone one ahead of this";
  Records().UploadGameCentreAllRecords();
  EXPECT_FALSE(Records().CheckGameCentreRecordsDiscoverResult(nullptr, nullptr));

  // "No" keeps the 3 gems and overwrites the centre with them, while "yes" brings in the centre's
  // 500. Both amounts are set again in each turn, because the turn before has made the copies
  // equal.
  for (const auto& [button, gems] : {std::pair{"Button_no", 3}, {"Button_yes", 500}}) {
    Records().SetRecord(kGem, 3);
    centre.values["gem"] = 500;
    std::string steps;
    // The second callback has to take down the waiting screen itself. Its word is added after the
    // first callback's, which the comparison with "chosen, done" checks.
    const auto done = [&] {
      steps += "done";
      ViewLogic::current_scene_world()->HideWaiting();
    };
    ASSERT_TRUE(Records().CheckGameCentreRecordsDiscoverResult([&] { steps += "chosen, "; }, done));
    ASSERT_TRUE(Play(std::string("tap ") + button + "\nwait 2"));
    EXPECT_EQ(steps, "chosen, done");
    EXPECT_EQ(Records().GetRecord(kGem, 0), gems);
    EXPECT_EQ(centre.values["gem"], RemoteValue(gems));
  }
}

}  // namespace
