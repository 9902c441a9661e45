#include <SDL.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "Classes/Implementary/Data/Dynamic/Growth/StrategyInfo.h"
#include "Classes/Implementary/Data/Dynamic/Growth/StrategyList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Classes/Shared/Tools/Platform/AdsController.h"
#include "Classes/Shared/Tools/Platform/EAdResultCode.h"
#include "Classes/Shared/Tools/Platform/EPopAdType.h"
#include "Classes/Shared/Tools/Platform/EPurchaseResultCode.h"
#include "Classes/Shared/Tools/Platform/PlatformSettings.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Files/Files.h"
#include "Engine/Input/InputListener.h"
#include "Engine/Java/Java.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Host/Desktop/DesktopGame.h"
#include "Host/Desktop/EventLoop.h"
#include "Tests/Support/EveryBridgeCall.h"
#include "Tests/Support/GameTest.h"
#include "Tests/Support/ScopedVariable.h"

using namespace engine;
using namespace testing;

namespace {

class DesktopGameTest : public GameTest {
 protected:
  static PlatformInterface& bridge() { return PlatformInterface::SharedPlatformInterface(); }

  // Notes the first argument of each answer.
  auto Note() {
    return [this]<class First>(const First& first, const auto&...) {
      if constexpr (std::is_enum_v<First>) {
        heard_.push_back(std::to_string(static_cast<int>(first)));
      } else {
        heard_.push_back(fmt::format("{}", first));
      }
    };
  }
  AdCallback NoteAdvert() {
    return [this](EAdPlatformType /*network*/, EAdResultCode result) { Note()(result); };
  }
  // An enumerator as Note writes it down.
  static std::string Code(auto value) { return std::to_string(ToInt(value)); }
  std::vector<std::string> Heard(float seconds = 1) {
    Wait(seconds);
    return std::exchange(heard_, {});
  }

 private:
  std::vector<std::string> heard_;
};

TEST_F(DesktopGameTest, OfflineEveryMethodExistsAndNothingSucceeds) {
  ASSERT_TRUE(Boot());
  EXPECT_FALSE(bridge().CanPlayVideo() || bridge().HasGiftAD() || bridge().HasOffer() || bridge().HasMore() ||
               bridge().CanShowPop(EPopAdType::kMain) || bridge().FacebookLogout() || bridge().FirebaseLogout() ||
               bridge().IsFullScreen() || bridge().IsSupportVibrateAction());
  bridge().PlayVideoAD(NoteAdvert());
  bridge().PurchaseItem("brazelo.club_week", Note(), {});
  bridge().FacebookLogin(Note());
  bridge().VisitorLogin(Note());
  bridge().CheckDatabaseConnect(Note());
  bridge().CheckUser("group", "user", Note());
  bridge().PushUserDataEnd("group", "user", Note());
  bridge().GetServerTime(Note());
  // The user check answers 2 for an error, and the clock 0 when no site answered.
  EXPECT_THAT(Heard(), ElementsAre(Code(EAdResultCode::kUnavailable), Code(EPurchaseResultCode::kFailed), "1", "",
                                   "false", "2", "false", "0"));
  EXPECT_EQ(game().CountJavaCalls("purchaseSub"), 1);

  MakeEveryBridgeCall(bridge());
  EXPECT_FALSE(log().Saw("isHaved = false"));
  EXPECT_FALSE(log().Saw("secret-token"));
  EXPECT_TRUE(Java::HasMethod({"AdsManager", "showIconAD", "(IIII)V"}) &&
              Java::HasMethod({"AdsManager", "iconAdClick", "()V"}));
}

TEST_F(DesktopGameTest, FilesStayInTheSaveFolderAndSharesGoToItsOutbox) {
  ASSERT_TRUE(Boot());
  EXPECT_EQ(bridge().GetSDCardPath("../../table.json"), save_dir() / "files/table.json");
  bridge().ShareTxt("one");
  bridge().ShareTxt("two");
  EXPECT_EQ(Files::Shared().Read((save_dir() / "outbox/text.txt").string()), "one");
  EXPECT_EQ(Files::Shared().Read((save_dir() / "outbox/2-text.txt").string()), "two");
}

TEST_F(DesktopGameTest, TheSettingsFileAnswersByNameAndABrokenOneChangesNothing) {
  ASSERT_TRUE(
      Play("settings {'remote_config': {'n': 7, 'f': 0.5, 'on': true, 't': [{'ID': 1}]}, 'online_params': {'p': 3}, "
           "'full_screen': true, 'graded_vibration': true}"));
  ASSERT_TRUE(Boot());
  EXPECT_TRUE(bridge().IsFullScreen() && bridge().IsSupportVibrateAction());
  EXPECT_EQ(bridge().GetRemoteConfigInt("n"), 7);
  EXPECT_EQ(bridge().GetRemoteConfigFloat("f"), 0.5f);
  EXPECT_TRUE(bridge().GetRemoteConfigBool("on"));
  EXPECT_EQ(bridge().GetRemoteConfigString("t"), R"([{"ID":1}])");
  EXPECT_EQ(bridge().GetOnlineParam("p"), "3");

  ASSERT_TRUE(Play("quit\nsettings {'remote_config': {'n': 7}, 'time_sites': 5}\nallow are ignored\nlaunch"));
  EXPECT_TRUE(log().Saw("\"time_sites\" is unknown or has the wrong type"));
  EXPECT_FALSE(bridge().ExsitRemoteConfig("n"));
  EXPECT_TRUE(bridge().ExsitRemoteConfig("growth_strategies")) << "the shipped values apply";

  // The clock check always asks as the same browser; a file that still names one keeps its other settings.
  ASSERT_TRUE(Play("quit\nsettings {'user_agent': 'me', 'online_params': {'p': 4}}\nlaunch"));
  EXPECT_TRUE(log().Saw("\"user_agent\" no longer changes anything"));
  EXPECT_EQ(bridge().GetOnlineParam("p"), "4");
}

TEST_F(DesktopGameTest, ALogFileThatIsALinkIsLeftAloneAndWhatItPointsAtIsNotWritten) {
  const std::filesystem::path other = save_dir() / "other.txt";
  ASSERT_TRUE(Files::Write(other, "kept\n"));
  std::filesystem::create_symlink(other, save_dir() / "brazelo.log");
  testing::internal::CaptureStderr();
  ASSERT_TRUE(Boot());
  ASSERT_TRUE(Play("background\nforeground\nquit"));
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(fmt::format("The game keeps no log file: {} is a link",
                                                                            (save_dir() / "brazelo.log").string())));
  EXPECT_EQ(Files::Shared().Read(other.string()), "kept\n");
  EXPECT_TRUE(std::filesystem::is_symlink(save_dir() / "brazelo.log"));
}

// The game stores the area code as it stands inside the login days, a list with separators of its own: only the
// platform's form, two or three letters, is taken from the settings, and anything else gives the system's.
TEST_F(DesktopGameTest, AnAreaCodeFromTheSettingsIsTakenOnlyInThePlatformsForm) {
  const ScopedVariable languages("LANGUAGE", nullptr);
  const ScopedVariable locale("LANG", "en_GB.UTF-8");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"US,9,9}.{7", "GB"}, {std::string(1 << 20, 'A'), "GB"}, {"USAF", "GB"}, {"cn", "cn"}, {"CHN", "CHN"}};
  for (const auto& [given, answer] : cases) {
    ASSERT_TRUE(Files::Write(save_dir() / "settings.json", fmt::format(R"({{"area_code": "{}"}})", given)));
    ASSERT_TRUE(Boot());
    EXPECT_EQ(bridge().GetAreaCode(), answer);
    EXPECT_TRUE(answer != "GB" || log().Saw("\"area_code\" is not two or three letters"));
    Utils::Strings login_days;
    Utils::SplitString(KeyValueStore::Shared().GetString("login_days"), login_days);
    ASSERT_THAT(login_days, SizeIs(8)) << given.substr(0, 16);
    EXPECT_EQ(login_days[6], answer);
    EXPECT_EQ(login_days[7], "") << "no level was left unfinished";
    ASSERT_TRUE(Play("quit"));
  }
}

// Brackets nested without end, in either place that settings come from, are refused as any broken settings are: in the
// log, and the game starts on the shipped values.
TEST_F(DesktopGameTest, SettingsNestedWithoutEndAreIgnoredAsBrokenOnes) {
  const std::string deep =
      R"({"remote_config": {"n": 7, "t": )" + std::string(100000, '[') + std::string(100000, ']') + "}}";
  const std::filesystem::path own = save_dir() / "settings.json";
  const std::filesystem::path elsewhere = save_dir() / "elsewhere.json";
  ASSERT_TRUE(Files::Write(own, deep) && Files::Write(elsewhere, deep));
  log().Allow("nested deeper than 128 levels");
  for (const auto& [file, options] : {std::pair{own, std::string()}, {elsewhere, "--settings " + elsewhere.string()}}) {
    ASSERT_TRUE(Boot(options));
    EXPECT_TRUE(log().Saw(fmt::format("The settings in {} are ignored: at character", file.string())));
    EXPECT_FALSE(bridge().ExsitRemoteConfig("n"));
    EXPECT_TRUE(bridge().ExsitRemoteConfig("growth_strategies")) << "the shipped values apply";
    ASSERT_TRUE(Play("quit"));
  }
}

// With no store, an offer that pops up by itself could never be bought. The shipped settings close them (1 is
// "no" in the tables' stored form).
TEST_F(DesktopGameTest, OfflineOffersDoNotPopUpUnlessTheSettingsOpenThem) {
  const auto open_offers = [] {
    std::vector<int> open;
    for (const EGrowthStrategyId id : {EGrowthStrategyId::kNewUserGiftPop, EGrowthStrategyId::kGiftRevivePop,
                                       EGrowthStrategyId::kNewUserGiftShopStayPop, EGrowthStrategyId::kGiftNormalPop,
                                       EGrowthStrategyId::kPiggyPop}) {
      const StrategyInfo* strategy = User().GetGrowthStrategyList().strategy(id);
      if (strategy == nullptr || strategy->IsOpen()) open.push_back(ToInt(id));
    }
    return open;
  };
  ASSERT_TRUE(Boot());
  EXPECT_THAT(open_offers(), IsEmpty());

  // Where the settings keep only one closed, the normal gift's pop-up (strategy 17), the tables' own settings open
  // the others.
  ASSERT_TRUE(
      Play("quit\nsettings {'remote_config': {'growth_strategies': [{'StrategyID': 17, 'Name': 'Event pack "
           "pop-up', 'SolutionsIds': '{170}', 'SolutionsWeights': '{1}', 'IsOpen': 1, 'LifeCount': -1, "
           "'LifeProtected': 1, 'LoopCount': -1, 'ActiveType': 0, 'ActiveData': 1, 'TriggerType': 0, "
           "'TriggerData': 0, 'IntervalType': 1, 'IntervalData': 2}]}}"));
  ASSERT_TRUE(Boot());
  EXPECT_THAT(open_offers(),
              ElementsAre(ToInt(EGrowthStrategyId::kNewUserGiftPop), ToInt(EGrowthStrategyId::kGiftRevivePop),
                          ToInt(EGrowthStrategyId::kNewUserGiftShopStayPop), ToInt(EGrowthStrategyId::kPiggyPop)));
}

TEST_F(DesktopGameTest, NotificationsAreKeptByIdAndLogged) {
  ASSERT_TRUE(Boot());
  bridge().AddDeviceNotify(907, "Soup", "is cold", 0, ENotifyTimeType::kCountdown, 60, false, false);
  bridge().AddDeviceNotify(907, "Broth", "is warm", 0, ENotifyTimeType::kCountdown, 90, false, false);
  bridge().RemoveDeviceNotify(907);
  bridge().RemoveDeviceNotify(907);
  bridge().RemoveDeviceNotify(908);
  Wait(0.1f);
  EXPECT_TRUE(log().Saw("Notification 907 is due in 60 s: Soup - is cold"));
  EXPECT_TRUE(log().Saw("Notification 907 is due in 90 s: Broth - is warm"));
  EXPECT_TRUE(log().Saw("Notification 907 is cancelled: Broth")) << "the later one replaced the earlier";
  EXPECT_FALSE(log().Saw("907 is cancelled: Soup"));
  EXPECT_FALSE(log().Saw("908 is cancelled")) << "one that was never set is cancelled quietly";
}

TEST_F(DesktopGameTest, F5ShakesTheDeviceOneWayAndThenTheOther) {
  ASSERT_TRUE(Boot());
  std::vector<float> shakes;
  InputListener* listener = InputListener::Create();
  listener->on_acceleration = [&shakes](const Acceleration& shake) { shakes.push_back(shake.x); };
  Stage::Shared().scene()->AddListener(listener);
  SDL_Event press{};
  press.type = SDL_KEYDOWN;
  press.key.keysym.sym = SDLK_F5;
  HandleInput(press);
  HandleInput(press);
  ASSERT_EQ(shakes.size(), 2);
  EXPECT_NE(shakes[0], 0);
  EXPECT_EQ(shakes[1], -shakes[0]);
}

TEST(DesktopLanguageTest, TheGameFollowsTheSystemLanguage) {
  const ScopedVariable languages("LANGUAGE", nullptr);
  for (const auto& [variable, language] : {std::pair{"zh_CN.UTF-8", "zh"}, std::pair{"fr_FR.UTF-8", "fr"}}) {
    const ScopedVariable locale("LANG", variable);
    EXPECT_EQ(PreferredLanguage(), language) << variable;
  }
}

TEST_F(DesktopGameTest, TheExitQuestionEndsTheGameOnlyWhenConfirmed) {
  ASSERT_TRUE(Boot());
  int exits = 0;
  ASSERT_TRUE(Play("answer exit stay"));
  for (const int expected : {0, 1}) {
    bridge().ExitAD([&] { ++exits; });
    Wait(0.1f);
    EXPECT_EQ(exits, expected);
    EXPECT_EQ(game().wants_to_quit(), expected == 1);
  }
}

TEST_F(DesktopGameTest, AWriteThatFailsIsReportedAndLeavesTheEarlierSave) {
  ASSERT_TRUE(Boot());
  ASSERT_TRUE(Play("background\nforeground"));
  const int gems = User().GetEconomyList().user_economy().gems;
  User().GetEconomyList().EconomyForceProduce({.gems = 50});
  // Before the disk fills: the writer may meet it before the next step.
  ASSERT_TRUE(Play("allow cannot be saved\nallow could not be written"));

  // No file may grow, as on a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  const rlimit full{0, before.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full);
  const AssertionResult closed = Play("quit");
  setrlimit(RLIMIT_FSIZE, &before);
  ASSERT_TRUE(closed);
  EXPECT_TRUE(log().Saw("The earlier save is unharmed"));

  ASSERT_TRUE(Boot());
  EXPECT_EQ(User().GetEconomyList().user_economy().gems, gems);
}

// The writer tries a failed save again by itself; the player hears of each outage once, and of a new one after a save
// has landed again.
TEST_F(DesktopGameTest, EachOutageOfTheSaveIsToldOnce) {
  ASSERT_TRUE(Boot());
  ASSERT_TRUE(Play("allow cannot be saved\nallow could not be written"));
  for (const int outage : {1, 2}) {
    ASSERT_TRUE(Play("hold"));
    User().GetEconomyList().EconomyForceProduce({.gems = 50});
    ASSERT_TRUE(Play("wait 1 paced"));
    EXPECT_EQ(log().Count("The game cannot be saved"), outage);
    ASSERT_TRUE(Play("release\nwait 3 paced"));
    EXPECT_EQ(log().Count("The store is written again"), outage);
  }
}

// The store would say only that it is "readonly", and that the earlier save is unharmed, which has gone with it.
TEST_F(DesktopGameTest, ASaveFolderRemovedWhileThePlayerPlaysIsSaidToBeGone) {
  ASSERT_TRUE(Boot());
  // The store's writer may still be writing the start-up's commits, making and deleting files that a removal would
  // trip over; and once the folder has gone, the writer may meet its loss at a checkpoint of its own and say so from
  // its thread at any moment.
  KeyValueStore::Shared().WaitUntilWritten();
  ASSERT_TRUE(Play("allow cannot be saved\nallow could not be written"));
  std::filesystem::remove_all(save_dir());
  User().GetEconomyList().EconomyForceProduce({.gems = 50});
  ASSERT_TRUE(Play("background"));
  // The store's writer finds it out, and the game hears of it at its next commit.
  KeyValueStore::Shared().WaitUntilWritten();
  ASSERT_TRUE(Play("wait 0.1"));
  EXPECT_TRUE(log().Saw(fmt::format("The save folder {} is gone", save_dir().string())));
  EXPECT_FALSE(log().Saw("readonly") || log().Saw("unharmed"));
  ASSERT_TRUE(Play("quit"));
  std::filesystem::create_directories(save_dir());
}

TEST_F(DesktopGameTest, ASaveFileRemovedWhileThePlayerPlaysIsSaidToBeGone) {
  ASSERT_TRUE(Boot());
  KeyValueStore::Shared().WaitUntilWritten();
  ASSERT_TRUE(Play("allow cannot be saved\nallow could not be written"));
  std::filesystem::remove(save_dir() / "save.db");
  User().GetEconomyList().EconomyForceProduce({.gems = 50});
  ASSERT_TRUE(Play("background"));
  // The store's writer finds it out, and the game hears of it at its next commit.
  KeyValueStore::Shared().WaitUntilWritten();
  ASSERT_TRUE(Play("wait 0.1"));
  EXPECT_TRUE(log().Saw(fmt::format("The save file {} is gone", (save_dir() / "save.db").string())));
  EXPECT_FALSE(log().Saw("unharmed"));
  ASSERT_TRUE(Play("quit"));
}

TEST_F(DesktopGameTest, ASandboxVideoCoversTheGameFromOpenedToItsOutcome) {
  ASSERT_TRUE(Boot("--sandbox"));
  AdsController& ads = AdsController::SharedAdsController();
  ads.ShowVideoAd(NoteAdvert(), true);
  EXPECT_THAT(Heard(0.2f), ElementsAre(Code(EAdResultCode::kOpened)));
  game().EnterForeground();
  EXPECT_TRUE(game().is_in_background());
  EXPECT_THAT(Heard(), ElementsAre(Code(EAdResultCode::kRewarded)));
  EXPECT_FALSE(game().is_in_background() || ads.IsAdsNow());

  ASSERT_TRUE(Play("answer video closed\nanswer video unavailable"));
  ads.ShowVideoAd(NoteAdvert(), true);
  EXPECT_THAT(Heard(), ElementsAre(Code(EAdResultCode::kOpened), Code(EAdResultCode::kClosed)));
  ads.ShowVideoAd(NoteAdvert(), true);
  EXPECT_THAT(Heard(), ElementsAre(Code(EAdResultCode::kUnavailable)));
  EXPECT_FALSE(game().ChooseNextAnswer("video", "rewound"));
}

TEST_F(DesktopGameTest, TheSandboxDatabaseKeepsUsersAndRanks) {
  ASSERT_TRUE(Boot("--sandbox"));
  bridge().PushUserDataStart();
  bridge().PushUserDataChild("gems", 12);
  bridge().PushUserDataChild("name", "Ada");
  bridge().PushUserDataEnd("group", "ada", {});
  bridge().UploadUserRankScore("", "activity_rank", "ada", "Ada", "", 150);
  bridge().UploadUserRankScore("", "activity_rank", "bob", "Bob", "", 20);
  ASSERT_TRUE(Play("quit"));
  ASSERT_TRUE(Boot("--sandbox"));

  bridge().LoadUserData("group", "ada", {});
  bridge().HandleLoadUserIntData("gems", Note());
  bridge().HandleLoadUserStringData("name", Note());
  bridge().HandleLoadUserStringData("never stored", Note());
  bridge().CheckUser("group", "nobody", Note());
  EXPECT_TRUE(bridge().CheckLoadUserIntData("gems", [](int gems) { return gems == 12; }));
  EXPECT_THAT(Heard(), ElementsAre("12", "Ada", "1"));

  bridge().CheckRankList("", "activity_rank", 50, [this](auto& user, auto&&...) { return Note()(user), true; }, Note(),
                         {});
  EXPECT_THAT(Heard(), ElementsAre("0", "ada", "1"));

  ASSERT_TRUE(Play("answer database offline"));
  bridge().RemoveDiscardUser("group", "ada", Note());
  ASSERT_TRUE(Play("answer database online"));
  EXPECT_THAT(Heard(), ElementsAre("false"));
  EXPECT_EQ(bridge().GetUserData("group", "ada", "name"), "Ada");
}

}  // namespace
