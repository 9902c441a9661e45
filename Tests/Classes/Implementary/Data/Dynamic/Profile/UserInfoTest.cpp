/*
 * Starts games from scripted records, remote settings and a set clock, and checks the account-wide
 * state: login days, versions, language, developer switches, adverts, offers, notifications and
 * the recovery of lost or damaged records. The script goes to Start, so its records are there
 * before the first read; Restart then shows what was saved and what is settled just once. Calls to
 * the platform are observed through the recorded Java calls and the log. The version comparison
 * needs no game, while the video test boots one and lets time pass until the answers come.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <tuple>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Events/AchievementList.h"
#include "Classes/Implementary/Data/Dynamic/Events/RankPlayerList.h"
#include "Classes/Implementary/Data/Dynamic/Growth/FeatureList.h"
#include "Classes/Implementary/Data/Dynamic/Lookups.h"
#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EIncentiveAdPosType.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/VipDaySignInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/WealthPackage.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterWorkList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Dynamic/ValueRange.h"
#include "Classes/Implementary/Data/Enums/EChapterSubType.h"
#include "Classes/Implementary/Data/Ids/EFunctionPropId.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthFeatureId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthParamId.h"
#include "Classes/Implementary/GameObject/Tutor/ETutorId.h"
#include "Classes/Implementary/GameRecord/GameRecordManager.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Classes/Shared/Tools/Platform/AdsController.h"
#include "Classes/Shared/Tools/Platform/EAdPlatformType.h"
#include "Classes/Shared/Tools/Platform/EAdResultCode.h"
#include "Tests/Support/GameTest.h"
#include "Tests/Support/ModelTest.h"
#include "Tests/Support/ShippedEvents.h"

namespace {

using UserInfoTest = ModelTest;
using testing::EndsWith;
using testing::StartsWith;

// Dereferences the lookup without a check, so the type must have an entry under the key 0.
ChapterWorkInfo& Task(EChapterSubType type) { return *User().GetChapterWorkList().GetChapterWorkInfoForKey(type, 0); }

TEST_F(UserInfoTest, CountsLoginDaysAndReportsEachToTheTasksOnce) {
  Start();
  EXPECT_TRUE(User().IsGame1stLogin());
  // Each row moves the clock on from the row before. After 12 hours a new day has begun: days and
  // streak go to 2 and the day's launches restart at 1. Two days later one day was missed, so the
  // streak is back at 1. The last date adds no day, yet streak and launches begin again.
  const struct {
    const char* clock;
    int days, in_a_row, launches;
  } launches[] = {{"clock +1h", 1, 1, 2},
                  {"clock +12h", 2, 2, 1},
                  {"", 2, 2, 2},
                  {"clock +2d", 3, 1, 1},
                  {"clock 2026-03-01", 3, 1, 1}};
  for (const auto& launch : launches) {
    Restart(launch.clock);
    EXPECT_EQ(std::tuple(User().game_days(), User().continuous_login_days(), User().day_game_times()),
              std::tuple(launch.days, launch.in_a_row, launch.launches));
    // The task stays one behind because the day of the first login is not reported to it.
    EXPECT_EQ(Task(EChapterSubType::kLoginDay).cur_progress(), launch.days - 1);
  }
}

TEST_F(UserInfoTest, ADailyStreakIsWipedOnceADay) {
  Start();
  User().GetChapterWorkList().UpdateChapterWorkInfo(EChapterSubType::kDailyWinStreak, 0, 2);
  Restart("clock +1d");
  // Comes after the new day's wipe. The 1 found at the end means that the old 2 was wiped and that
  // the second start of the day wiped nothing; a wipe at each start would leave 0.
  User().GetChapterWorkList().UpdateChapterWorkInfo(EChapterSubType::kDailyWinStreak, 0, 1);
  Restart();
  EXPECT_EQ(Task(EChapterSubType::kDailyWinStreak).cur_progress(), 1);
}

TEST_F(UserInfoTest, AnUpdatedPlayerStaysAnOldOne) {
  // The number is made of the first two parts, so the stored 1.29 reads as 129.
  Start("store start_version_number 110\nstore version_code \"v 1.29.1.1.0\"");
  EXPECT_TRUE(User().is_version_update_now());
  EXPECT_EQ(User().GetPreVersionNumber(), 129);
  EXPECT_EQ(User().GetCurVersionNumber(), 130);
  Restart();
  // The version that the player began with outlives the update and keeps the player from counting
  // as new. The update itself is reported only at the start that finds the older text.
  EXPECT_EQ(User().start_version_number(), 110);
  EXPECT_FALSE(User().is_version_new_user());
  EXPECT_FALSE(User().is_version_update_now());
}

// A version text written with a broken format reads as the oldest, so the build counts as an update.
TEST_F(UserInfoTest, ADamagedVersionTextReadsAsTheOldest) {
  Start("store start_version_number 110\nstore version_code \"v 1.''x.3955.2.0\"");
  // One damaged part makes the whole text read as 0; the leading 1, which could still be read,
  // does not count by itself.
  EXPECT_EQ(User().GetPreVersionNumber(), 0);
  EXPECT_TRUE(User().is_version_update_now());
}

// Loading another save starts the game again from the logo; the remote settings were dropped for this build
// at its first start, and what the growth strategies have begun since is kept.
TEST_F(UserInfoTest, ANewGrowthConfigurationDropsTheRemoteSettingsOnce) {
  Start("store version_code \"v 1.29.1.1.0\"");
  Store(ERecordId::kGrowthStrategies, "[{5,50,-1,3,0,0,0,-1}]");
  // Clearing and checking the version again is what loading another save does. The row was stored
  // after the first start, so finding it unchanged means that the drop did not run a second time.
  User().Clear();
  User().CheckVersionUpdate();
  EXPECT_EQ(Stored(ERecordId::kGrowthStrategies), "[{5,50,-1,3,0,0,0,-1}]");
}

// A language that this build does not offer, such as one stored by another build, would leave every text empty.
TEST_F(UserInfoTest, AStoredLanguageThatIsNotOfferedGivesWayToOneThatIs) {
  Start("store 34 3");
  EXPECT_TRUE(User().IsLangueJoin(User().GetCurLangue()));
  // The replacement is written back to the record, so the stored and the live language agree.
  EXPECT_EQ(Common::SharedRecord().GetRecord(ERecordId::kLangue, 0), User().cur_langue_id());
  EXPECT_FALSE(GameText(EStringId::kUnitMinutes).empty());
}

// Each part counts as a number, and an unknown or damaged version text as the oldest.
TEST(UserInfoVersionTest, AVersionIsLaterByItsFirstPartThatDiffers) {
  // An equal version is not later. As text, 1.4 would sort after 1.30; as numbers 4 is below 30,
  // and the large parts behind it no longer matter. A text without the leading v counts as
  // unknown.
  const struct {
    const char* version;
    bool is_later;
  } kCases[] = {{"v 1.31.0.0.0", true},     {"v 2.0.0.0.0", true},      {"v 1.30.3956.2.0", true},
                {"v 1.30.3955.2.1", true},  {"v 1.30.3955.2.0", false}, {"v 1.4.9999.9.9", false},
                {"v 1.29.9999.9.9", false}, {"1.0.0", false},           {"", false}};
  for (const auto& version : kCases)
    EXPECT_EQ(UserInfo::IsLaterVersion(version.version, "v 1.30.3955.2.0"), version.is_later) << version.version;
}

TEST_F(UserInfoTest, DeveloperSwitchesLastOnlyInADeveloperBuild) {
  Start();
  User().set_is_dev(true);
  Store(ERecordId::kDevInfo, fmt::format("{{0,1,1,1,0,1,1,1,0,{}}}", events::kLanternNight));
  User().ReadDevInfo();
  EXPECT_TRUE(User().is_free() && User().IsDevParty(events::kLanternNight));
  EXPECT_FALSE(User().is_ch() || User().is_all_open() || User().is_ai_make());

  User().set_is_dev(false);
  // Outside a developer build the row is not just passed over but written afresh with its
  // defaults, so old switches do not wait there for the next developer build.
  User().ReadDevInfo();
  EXPECT_EQ(Stored(ERecordId::kDevInfo), "{1,1,1,1,1,1,1,1,1,0,(100.000000|100.000000),1,1,1}");
}

TEST_F(UserInfoTest, AnAccountWithListMarksReadsBackInPlace) {
  Start();
  // Commas and braces mark the fields of a record. Left as they are, they would shift or cut the
  // fields behind them.
  User().SetFirebaseUserInfo("id7", "Doe, {J}", "https://example.com/a,b{c}");
  Restart();
  EXPECT_EQ(User().firebase_user_id(), "id7");
  // In the name each mark becomes a space; with the space already there, three follow Doe. The
  // address gets percent codes instead, so it keeps its meaning.
  EXPECT_EQ(User().firebase_user_name(), "Doe   J ");
  EXPECT_EQ(User().firebase_user_photourl(), "https://example.com/a%2Cb%7Bc%7D");
  EXPECT_THAT(User().GetFeedbackVersionInfo(), StartsWith("v 1.30."));
}

TEST_F(UserInfoTest, RemovedAdvertsStayRemovedAcrossRestarts) {
  Start();
  AdsController& ads = Common::SharedAdsController();
  // Drops the calls made during the start, so that the counts below come from this test alone.
  game().ClearJavaCalls();
  ads.ShowBannerAd();
  ASSERT_EQ(game().CountJavaCalls("showBannerAD"), 1);

  User().RemoveAds();
  // A banner on the screen is taken down at once, without waiting for a restart.
  EXPECT_EQ(game().CountJavaCalls("hideBannerAD"), 1);
  Restart();
  EXPECT_TRUE(User().is_remove_ads());
  game().ClearJavaCalls();
  // The refusal comes before the platform is called, hence a count of 0 and not a show followed by
  // a hide.
  ads.ShowBannerAd();
  EXPECT_EQ(game().CountJavaCalls("showBannerAD"), 0);
}

TEST_F(UserInfoTest, TheRatingPromptWaitsForItsLevels) {
  // Two levels are asked for, so winning 101 is not enough and 102 brings the prompt.
  Start("", R"("rate_first_levels": "2")");
  Win(101);
  Restart();
  EXPECT_FALSE(User().CanPopRate());
  Win(102);
  EXPECT_TRUE(User().CanPopRate());
  User().RateGoto();
  EXPECT_EQ(game().CountJavaCalls("comment"), 1);
  // Going to the rating page settles the prompt; no answer from the page is awaited.
  EXPECT_FALSE(User().CanPopRate());

  EXPECT_TRUE(User().GetFacebookReward());
  Restart();
  // The reward is given once and that is remembered, so its button goes as well.
  EXPECT_FALSE(User().GetFacebookReward() || User().CheckFacebookBtn());
}

TEST_F(UserInfoTest, TheSubscriptionOfferIsTunedRemotelyOrByItsConstants) {
  Start("", R"("subscription_level_limit": "9")");
  // The remote number wins where there is one. The next value was not sent and comes from the
  // constants table.
  EXPECT_EQ(User().GetSubcriptionLevelLimit(), 9);
  EXPECT_EQ(User().GetNewSubcriptionUserShowDay(), 2) << "constant 36";
}

TEST_F(UserInfoTest, NotificationsFollowWhatIsDue) {
  Start("clock 2026-12-30 12:00", R"("new_chapter_date": "202701025")");
  // The setting names 2 January 2027, three days after 30 December. Whole days are counted, so the
  // start at noon takes nothing off.
  EXPECT_EQ(User().GetChapterList().CheckDownloadNewChapterNotifycation(), 3 * 86'400);
  EXPECT_FALSE(log().Saw("AddCountdownNotification: id = 2 "));
  // With full energy there is nothing to announce. Using a unit puts the refill in the future, and
  // that schedules it.
  User().GetPlayerInfo().ConsumeEnergy();
  EXPECT_TRUE(log().Saw("AddCountdownNotification: id = 2 "));

  Restart("clock 2028-01-01");
  // The release date has passed, so there is nothing left to announce and the chapter can be
  // downloaded.
  EXPECT_FALSE(User().CheckDownloadChapterNotification());
  EXPECT_TRUE(User().GetChapterList().chapter(5)->CanDownload());

  // An id without a row is cancelled but never scheduled, and the report names the operation asked.
  constexpr int kNoSuchNotification = 999;
  User().AddNotification(kNoSuchNotification, 60);
  EXPECT_TRUE(log().Saw("RemoveCountdownNotification: id = 999 "));
  EXPECT_FALSE(log().Saw("AddCountdownNotification: id = 999 "));
  User().AddNotificationForConfigSecond(kNoSuchNotification);
  // The expression has to match the whole text, so these two places, in this order, are the only
  // complaints.
  EXPECT_THAT(
      log().TakeComplaints(),
      testing::MatchesRegex("[^ ]*/UserInfoNotifications.cpp function:AddNotification line:[0-9]+\n"
                            "[^ ]*/UserInfoNotifications.cpp function:AddNotificationForConfigSecond line:[0-9]+\n"));
}

TEST_F(UserInfoTest, TellsWhetherARemoteCopyIsAhead) {
  Start();
  // One lead is enough, even where other fields are behind. Experience counts only at an equal
  // level, so {2,99} does not lead {3,10}, but a cake level of 2 in the sixth field does. For
  // levels, 51 against 50 in the fifth field leads despite the lower second field, while the 9,9
  // is ignored. For maps, fewer coins at equal keys lead: 200 against 300.
  const struct {
    ERecordId record;
    const char* local;
    const char* remote;
    bool is_ahead;
  } cases[] = {
      {ERecordId::kPlayer, "{3,10}", "", false},
      {ERecordId::kPlayer, "", "{1,0}", true},
      {ERecordId::kPlayer, "{3,10}", "{2,99}", false},
      {ERecordId::kPlayer, "{3,10}", "{2,0,1,5,,2}", true},
      {ERecordId::kLevels, "[{1,1,0,0,50,1,0,0}]", "[{1,1,9,9,50,1,0,0}]", false},
      {ERecordId::kLevels, "[{1,1,0,0,50,1,0,0}]", "[{2,0,0,10,1,0,0}]", true},
      {ERecordId::kLevels, "[{1,2,0,0,50,1,0,0}]", "[{1,1,0,0,51,1,0,0}]", true},
      {ERecordId::kMaps, "[{1,5,0,,1,300}]", "[{1,4,0,,2,300}]", false},
      {ERecordId::kMaps, "[{1,5,0,,1,300}]", "[{1,5,0,,1,200}]", true},
      {ERecordId::kMaps, "[{1,5,0,,1,300}]", "[{1,5,0,,1,300}.{2,0,1,,0,100}]", true},
      // A copy with no rows that can be read holds nothing that the device lacks, even when the device's own is unread.
      {ERecordId::kLevels, "damaged", "damaged", false},
      {ERecordId::kMaps, "damaged", "damaged", false},
  };
  for (const auto& c : cases) {
    Store(c.record, c.local);
    EXPECT_EQ(User().CheckStringRecordNeedDiscover(c.record, c.remote), c.is_ahead)
        << c.local << " against " << c.remote;
  }
}

TEST_F(UserInfoTest, ALostRecordRaisesProgressOnceAndLowersNothing) {
  // The rows belong to one account. 303 is a level of chapter 3, 99999 is no level, and version
  // 131 is later than this build's 130.
  Start("", R"("lost_records": [
    {"ID": 1, "Version": 120, "UID": "a@example.com", "LevelProgress": 303, "CurCoin": 800, "CurGem": 40},
    {"ID": 2, "Version": 125, "UID": "a@example.com", "LevelProgress": 99999, "CurCoin": 0, "CurGem": 0},
    {"ID": 3, "Version": 131, "UID": "a@example.com", "LevelProgress": 421, "CurCoin": 0, "CurGem": 0}])");
  // Three wins give level 101 its three stars, which the restore must leave alone.
  for (int grade = 0; grade < 3; ++grade) Win(101);
  // No address is saved yet, so there is no row to match.
  EXPECT_FALSE(User().CheckLostRecord(true, false));
  User().SaveUserEmail("a@example.com");
  // Rows are taken up one a call: 120 first, then 125, which counts as done although its level
  // does not exist. The third call finds just the row for version 131 and leaves it.
  EXPECT_TRUE(User().CheckLostRecord(true, false));
  EXPECT_TRUE(User().CheckLostRecord(true, true)) << "a row that names no level";
  EXPECT_FALSE(User().CheckLostRecord(true, false));

  Restart();
  // All levels up to 303 count as passed, so 304 is next. Chapter 2 lies wholly behind that point
  // and gets its machines at the top; chapter 3 is reached only in part and does not get all its
  // foods there.
  EXPECT_EQ(User().GetLevelList().GetCurProgressLevel()->cls_id(), 304);
  EXPECT_EQ(User().GetLevelList().level(101)->GetStars(), 3);
  EXPECT_EQ(User().GetEconomyList().user_economy(), (WealthPackage{800, 40, 0}));
  EXPECT_EQ(User().GetMapList().map(1)->user_coin(), 5000);
  EXPECT_TRUE(User().GetChapterList().chapter(2)->IsAllMachineLevelMax());
  EXPECT_FALSE(User().GetChapterList().chapter(3)->IsAllBaseFoodLevelMax());
  EXPECT_GT(User().GetPlayerInfo().cur_player_level(), 5);
  EXPECT_TRUE(User().IsPassTutor(ETutorId::kDailyTask));
  EXPECT_TRUE(User().GetFunctionPropList().function_prop_info_for_id(EFunctionPropId::kSugar)->is_unlock());
  EXPECT_THAT(Stored(ERecordId::kLostRecordVersions), EndsWith("120,125}"));

  // The developer's test restore applies a row whose version is restored already, and writes the list again.
  Store(ERecordId::kLostRecordVersions, "");
  User().set_is_dev(true);
  User().set_firebase_test_id("a@example.com");
  EXPECT_TRUE(User().CheckLostRecordForTest());
  EXPECT_THAT(Stored(ERecordId::kLostRecordVersions), EndsWith("120,125}"));
}

TEST_F(UserInfoTest, ADamagedRecordNeitherStopsTheStartNorCostsAnother) {
  Start("include veteran");
  log().Allow(" function:");  // any assertion: each ends with its place
  // The wins, the upgrade and the saves give the records below some contents, since cutting an
  // empty text in half would damage nothing.
  WinAll(109, 118);
  User().GetBaseFoodList().LevelUp(101);
  Restart();
  User().GetRankPlayerList().SaveRankPlayersInfo(true);
  User().GetAchievementList().SaveAchievementInfo();
  User().GetMachineList().SaveMachineInfo();
  User().GetVipDaySignInfo().SaveDaySubInfo();

  using enum ERecordId;
  for (const ERecordId record :
       {kPassedTutors, kFunctionProps, kLevelsGlobal, kRandomWeights, kPlayer,    kDayWorks,     kAchievements,
        kChapters,     kLevels,        kBaseFoods,    kMachines,      kDecorates, kChapterWorks, kMaps,
        kDaySign,      kLoginDays,     kActivities,   kRankAgents,    kRankState, kVipDaySign}) {
    const std::string whole = Stored(record);
    // Three kinds of damage: a text cut in half, a list with negative numbers, a word and an
    // unclosed row, and a single row with a word among its numbers.
    for (const std::string& damaged : {whole.substr(0, whole.size() / 2), std::string("[{-7,-7,-7,x,-7,-7,-7,-7}.{}.{"),
                                       std::string("{99,99,x,99,9,99}")}) {
      SCOPED_TRACE(fmt::format("record {} = {}", ToInt(record), damaged));
      Store(record, damaged);
      Restart();
      User().Tick(1);
      // The gems and the win on level 118 show that the damage stays in its own record. For
      // kLevels the win is not asked for, because it is kept in the very record that was damaged.
      EXPECT_EQ(User().GetEconomyList().user_economy().gems, 100);
      EXPECT_TRUE(record == kLevels || User().GetLevelList().level(118)->IsLevelOncePass());
    }
    // Puts the record back so that the next one is damaged alone.
    Store(record, whole);
  }
}

using VideoAdTest = GameTest;

TEST_F(VideoAdTest, AVideoReachesItsCallerAndTheGrowthFeaturesAndBlocksOtherOffers) {
  ASSERT_TRUE(Play("include veteran"));
  ASSERT_TRUE(Boot("--sandbox"));
  // The offer has to be open first; otherwise its being closed at the end would prove nothing.
  ASSERT_TRUE(User().CheckLevelRewardVideo());
  std::vector<EAdResultCode> answers;
  // The callback runs during Wait(), so the list it captures by reference must live until then.
  // The other offer is asked about only when the video has opened, and must be closed at that
  // moment.
  User().ShowVideoAd(EIncentiveAdPosType::kLevelReward, [&](EAdPlatformType, EAdResultCode code) {
    answers.push_back(code);
    EXPECT_TRUE(code != EAdResultCode::kOpened || !User().CheckFreeCoinVideo());
  });
  Wait(10);
  // The match also fixes the number of answers: one opening and one reward, in this order.
  EXPECT_THAT(answers, testing::ElementsAre(EAdResultCode::kOpened, EAdResultCode::kRewarded));
  const FeatureInfo* videos = User().GetGrowthFeatureList().feature(EGrowthFeatureId::kVideoAd);
  // The reports count the level reward's place as 3, and a video watched to the end as stage 3.
  EXPECT_EQ(videos->GetFeatureDataParamCount(ValueRange{-1, -1},
                                             {{EGrowthParamId::kVideoPosition, 3}, {EGrowthParamId::kVideoStage, 3}}),
            1);

  User().set_is_no_ad(true);
  EXPECT_FALSE(User().CheckLevelRewardVideo() || User().CheckSuccessPopAd());
}

}  // namespace
