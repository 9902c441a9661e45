#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Events/RankPlayerList.h"
#include "Classes/Implementary/Data/Dynamic/Events/RankingInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EActivitySubType.h"
#include "Classes/Implementary/Data/Enums/EActivityType.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/Data/Static/RankPlayersTbl.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Tests/Support/GameTest.h"
#include "Tests/Support/ModelTest.h"
#include "Tests/Support/ShippedEvents.h"

namespace {

// The remote rows of these tests ask for no picture.
std::string NoPhoto(const std::string& /*user_id*/) { return ""; }

using testing::ElementsAre;

constexpr int kRank = events::kHostCup;

class RankPlayerListTest : public ModelTest {
 protected:
  // Monday noon; the event began at midnight.
  void SetUp() override { StartEvent(); }
  // `online` as for Start.
  void StartEvent(std::string_view online = "") {
    Start("include veteran", online);
    WinAll(109, 112);
    // 15 points a level, five levels in its 200 seconds online, then 1000 seconds off.
    AddRows(RankPlayersTbl::SharedRankPlayersTbl(),
            R"([{"ID": 1, "Name": "Steady", "AbilityScorePercent": 50, "LevelSuccessRate": 101,
      "LevelIntervalTime": 40, "ActiveTime": 1100, "OnlineTime": 200, "OfflineTime": 1000}])");
    Restart();
    event().StartActivity();
  }

  static RankPlayerList& ranks() { return User().GetRankPlayerList(); }
  static ActivityInfo& event() { return *User().GetActivityList().activity(kRank); }
  static RankPlayerInfo& steady() { return *ranks().rank_player_info(1); }

  // The first `count` agents get 1000, 990, 980... and the others nothing.
  static void GiveScores(int count) {
    for (int i = 0; i < RankPlayersTbl::SharedRankPlayersTbl().rank_players_tbl_size(); ++i) {
      ranks().rank_player_info_for_index(i)->set_cur_state(ERankPlayerState::kOffline);
      ranks().rank_player_info_for_index(i)->set_cur_score(i < count ? 1000 - 10 * i : 0);
    }
  }

  // The ranks shown: "*" for a medal, brackets for the player.
  static std::string Board() {
    std::string board;
    for (const RankingInfo& row : ranks().GetRankingInfos()) {
      board +=
          fmt::format("{}{}{}{} ", row.is_user ? "[" : "", row.ranking, row.is_top ? "*" : "", row.is_user ? "]" : "");
    }
    return board;
  }
};

// An index outside the board is a mistake that only a developer's build reports.
TEST_F(RankPlayerListTest, AnAgentOutsideTheBoardIsNoneAndToldOnlyToADeveloper) {
  const int outside = ranks().rank_player_infos().size();
  EXPECT_EQ(ranks().rank_player_info_for_index(outside), nullptr);
  EXPECT_EQ(log().TakeComplaints(), "");
  User().set_is_dev(true);
  EXPECT_EQ(ranks().rank_player_info_for_index(-1), nullptr);
  EXPECT_THAT(log().TakeComplaints(),
              testing::StartsWith(
                  "Classes/Implementary/Data/Dynamic/UserInfoSettings.cpp function:CheckConditionForDevAssert line:"));
  User().set_is_dev(false);
}

TEST_F(RankPlayerListTest, AgentsPlayOnWhileTheGameIsClosed) {
  // 35 whole rounds, and 100 seconds of the next.
  EXPECT_EQ(steady().cur_score(), (35 * 5 + 2) * 15);
  EXPECT_TRUE(steady().IsOnline());
  EXPECT_EQ(steady().level_left_time(), 20);
  Restart();
  Restart("clock +19s");
  EXPECT_EQ(steady().cur_score(), (35 * 5 + 2) * 15);
  Restart("clock +181s");
  EXPECT_EQ(steady().cur_score(), 36 * 5 * 15);
  EXPECT_TRUE(steady().IsOffline());
}

// The last level of an online period must not count as paid in the next one.
TEST_F(RankPlayerListTest, AnAgentBackOnlineWhileAwayPassesItsFirstLevelOnTime) {
  Restart("clock +1120s");
  ASSERT_TRUE(steady().IsOnline()) << "for 20 seconds";
  const std::int64_t score = steady().cur_score();
  Restart("clock +30s");
  EXPECT_EQ(steady().cur_score(), score + 15);
  EXPECT_EQ(steady().level_left_time(), 30);
}

// A row without a positive interval could neither divide the time that passed nor book a positive count of levels:
// such an agent plays a level a second.
TEST_F(RankPlayerListTest, AnAgentWithNoLevelIntervalPlaysALevelASecond) {
  AddRows(RankPlayersTbl::SharedRankPlayersTbl(),
          R"([{"ID": 901, "Name": "Idle", "AbilityScorePercent": 50, "LevelSuccessRate": 101,
      "LevelIntervalTime": 0, "ActiveTime": 10, "OnlineTime": 200, "OfflineTime": 10},
    {"ID": 902, "Name": "Backwards", "AbilityScorePercent": 50, "LevelSuccessRate": 101,
      "LevelIntervalTime": -40, "ActiveTime": 10, "OnlineTime": 200, "OfflineTime": 10}])");
  Restart("clock +1h");
  const RankPlayerInfo& idle = *ranks().rank_player_info(901);
  const RankPlayerInfo& backwards = *ranks().rank_player_info(902);
  ASSERT_TRUE(idle.IsRunning());
  // Thirteen hours since the event began, online for 200 seconds of every 210.
  EXPECT_NEAR(idle.total_level_num(), 13 * 3600 * 200 / 210, 200);
  EXPECT_EQ(idle.cur_score(), idle.total_level_num() * 15);
  EXPECT_EQ(backwards.total_level_num(), idle.total_level_num());
  EXPECT_EQ(backwards.cur_score(), idle.cur_score());
}

TEST_F(RankPlayerListTest, TickingAgentsAreSavedAtMostEveryFiveSeconds) {
  const std::string before = Stored(ERecordId::kRankAgents);
  steady().LevelPass();
  for (int second = 0; second < 4; ++second) ranks().Tick(1);
  EXPECT_EQ(Stored(ERecordId::kRankAgents), before);
  for (int second = 0; second < 2; ++second) ranks().Tick(1);
  EXPECT_NE(Stored(ERecordId::kRankAgents), before);
  for (int second = 0; second < 100; ++second) ranks().Tick(1);
  EXPECT_TRUE(steady().IsOffline());
}

TEST_F(RankPlayerListTest, TheBoardKeepsTheMedalsAndAWindowRoundThePlayer) {
  const struct {
    int agents, score, show;
    const char* board;
  } cases[] = {
      {0, 5, 4, "[1*] "},
      {2, 5000, 4, "[1*] 2* 3 "},
      {2, 5, 4, "1* 2 [3*] "},
      {4, 0, 4, "1* 2* 3* 4 "},
      {20, 990, 4, "1* [2*] 3* 4 5 6 7 8 "},
      {20, 895, 4, "1* 2* 3* 10 11 [12] 13 14 "},
      {20, 5, 4, "1* 2* 3* 17 18 19 20 [21] "},
      {20, 895, -9, "1* 2* 3* [12] "},
  };
  for (const auto& c : cases) {
    GiveScores(c.agents);
    ranks().GetRankingInfosForTotalAgents(3, c.show, c.score);
    EXPECT_EQ(Board(), c.board);
  }
}

TEST_F(RankPlayerListTest, AnEventThatRanOutWhileAwayStillPaysItsRankOnce) {
  User().GetActivityList().AddActivityProgress(EActivityType::kRank, EActivitySubType::kCustomer, 1);
  Restart("clock +6d");
  ASSERT_TRUE(event().CanGetRankReward());
  const std::int64_t rank = ranks().user_cur_ranking();
  Restart("clock +1h");
  EXPECT_EQ(ranks().user_cur_ranking(), rank);
  EXPECT_NE(event().GetCurRankReward(), nullptr);
  EXPECT_TRUE(event().GetRankReward());
  EXPECT_FALSE(event().GetRankReward() || event().IsAlive());
  EXPECT_TRUE(ranks().IsRankNull());
}

// A lost rank state lets a check of the life start the board again after the event ran out.
TEST_F(RankPlayerListTest, ARankRewardIsPaidOnceEvenFromABoardStillActive) {
  User().GetActivityList().AddActivityProgress(EActivityType::kRank, EActivitySubType::kCustomer, 30);
  Store(ERecordId::kRankState, "");
  Restart("clock +6d");
  ASSERT_TRUE(event().IsAlive()) << "its first objective's reward is due";
  User().GetActivityList().CheckNewRunningActivity();
  ranks().CheckUserRanking();
  ASSERT_TRUE(ranks().IsRankActive());
  ASSERT_TRUE(event().CanGetRankReward());
  EXPECT_TRUE(event().GetRankReward());
  EXPECT_FALSE(event().GetRankReward());
}

// The game may be killed before the next tick saves: a new board and the board at its end are stored at once.
TEST_F(RankPlayerListTest, ANewBoardAndAFinalRankSurviveAKill) {
  ASSERT_GT(steady().cur_score(), 0);
  event().EndLife(true);
  ASSERT_TRUE(ranks().RankActive(kRank));
  Restart();
  EXPECT_EQ(steady().cur_score(), 0) << "the last event's score";

  event().StartActivity();
  User().GetActivityList().AddActivityProgress(EActivityType::kRank, EActivitySubType::kCustomer, 5000);
  steady().set_cur_state(ERankPlayerState::kOffline);
  steady().set_cur_score(100000);
  ASSERT_TRUE(ranks().RankStop());
  const std::int64_t rank = ranks().user_cur_ranking();
  ASSERT_GT(rank, 1);
  Restart();
  EXPECT_EQ(ranks().user_cur_ranking(), rank);
}

TEST_F(RankPlayerListTest, ADamagedBoardStateLetsTheNextLifeCheckStartTheBoardAgain) {
  Store(ERecordId::kRankState, "{7,3,3}");
  Restart();
  EXPECT_TRUE(ranks().IsRankNull());
  event().CheckLife();
  EXPECT_TRUE(ranks().IsRankActive());
}

// A stored agent of no known state keeps its score and sits out the rest of the board's life.
TEST_F(RankPlayerListTest, AnAgentStoredInNoKnownStateKeepsItsScoreAndSitsOut) {
  Store(ERecordId::kRankAgents, "[{9,450,,,10,20}]");
  Restart();
  for (int second = 0; second < 2000; ++second) ranks().Tick(1);
  EXPECT_EQ(steady().cur_score(), 450);
  EXPECT_EQ(steady().total_level_num(), 20);
  EXPECT_FALSE(steady().IsRunning());
}

// Agents that an update adds join a running board; a board that has stopped keeps the ranks it ended with.
TEST_F(RankPlayerListTest, ABoardStoppedBeforeItsEndTakesInNoNewAgents) {
  User().GetActivityList().AddActivityProgress(EActivityType::kRank, EActivitySubType::kCustomer, 1);
  AddRows(RankPlayersTbl::SharedRankPlayersTbl(),
          R"([{"ID": 999, "Name": "Late", "AbilityScorePercent": 50, "LevelSuccessRate": 101,
      "LevelIntervalTime": 40, "ActiveTime": 10, "OnlineTime": 200, "OfflineTime": 10}])");
  ASSERT_TRUE(ranks().RankStop());
  const std::int64_t rank = ranks().user_cur_ranking();
  ASSERT_GT(rank, 0);
  Restart();
  EXPECT_TRUE(ranks().rank_player_info(999)->IsUnActive());
  EXPECT_EQ(ranks().user_cur_ranking(), rank);

  ranks().RankDispose();
  event().CheckLife();
  EXPECT_TRUE(ranks().rank_player_info(999)->IsRunning()) << "a new board takes every agent";
}

// The count of rows to show comes from the remote parameters, where any number may stand.
class RankPlayerListRemoteCountTest : public RankPlayerListTest {
 protected:
  void SetUp() override { StartEvent(R"("rank_show_num": "2147483647")"); }
};

TEST_F(RankPlayerListRemoteCountTest, AShowCountAtTheLimitStillGivesTheWholeBoard) {
  User().GetActivityList().AddActivityProgress(EActivityType::kRank, EActivitySubType::kCustomer, 5);
  for (const auto& [agents, board] : {std::pair{0, "[1*] "}, {4, "1* 2* 3* 4 [5] "}}) {
    GiveScores(agents);
    ASSERT_TRUE(ranks().PostActivityRankingInfos(3, ranks().GetActivityRankShowNum(), [](bool) {}));
    EXPECT_EQ(Board(), board) << agents << " agents";
  }
}

TEST_F(GameTest, RemoteRowsAreFilledUpWithWeakerAgents) {
  ASSERT_TRUE(Play("include veteran"));
  ASSERT_TRUE(Boot());
  RankPlayerList& ranks = User().GetRankPlayerList();
  ranks.rank_player_info(1)->set_cur_state(ERankPlayerState::kOnline);
  ranks.rank_player_info(1)->set_cur_score(30);
  User().SetFirebaseUserInfo("me", "", "");
  std::vector<bool> answers;
  ranks.UpdateRunningRannkPlayers(
      3, 5, 50, 150, [&](bool is_remote) { answers.push_back(is_remote); }, NoPhoto);
  Wait(1);  // The offline host fails the query.
  EXPECT_EQ(ranks.GetRankingInfosSize(), 2);

  PlatformInterface& platform = Common::SharedPlatform();
  platform.HandleCheckRankListStateCallback(0);
  Wait(0.1f);
  platform.HandleCheckRankListGetCallback("me", "", 150, 0, 2);
  platform.HandleCheckRankListGetCallback("../../evil", "Eve", 900, 1, 2);
  platform.HandleCheckRankListStateCallback(1);
  Wait(0.1f);
  EXPECT_THAT(answers, ElementsAre(false, true));
  ASSERT_EQ(ranks.GetRankingInfosSize(), 3);
  EXPECT_EQ(ranks.GetRankingInfo(0)->photo_path, "");
  EXPECT_THAT(ranks.GetRankingUserInfo()->photo_path, testing::EndsWith("/FBPlayerPhoto/me.png"));
  EXPECT_EQ(ranks.user_cur_ranking(), 2);
  EXPECT_EQ(ranks.GetRankingInfo(2)->ranking, 3);
}

// The remote board's window keeps the medal places and the player's own row, and reads no row that is not there,
// whatever place the remote answer gives the player.
TEST_F(GameTest, TheRemoteWindowKeepsTheMedalsAndThePlayer) {
  ASSERT_TRUE(Play("include veteran"));
  ASSERT_TRUE(Boot());
  RankPlayerList& ranks = User().GetRankPlayerList();
  User().SetFirebaseUserInfo("me", "", "");
  PlatformInterface& platform = Common::SharedPlatform();
  const struct {
    int player_place, show;  // The player's place from 1, or 0 for a board without the player.
    const char* board;
  } cases[] = {
      {0, 3, "1* 2* 3* "},
      {2, 3, "1* [2*] 3* "},
      {6, 0, "1* 2* 3* 5 [6] "},
      {50, 3, "41 42 43 47 48 49 [50] "},
  };
  for (const auto& c : cases) {
    ranks.UpdateRunningRannkPlayers(
        3, c.show, 0, 100, [](bool) {}, NoPhoto);
    Wait(1);  // The offline host fails the query.
    platform.HandleCheckRankListStateCallback(0);
    Wait(0.1f);
    // Ten rows from the lowest up; the player's, when it is there, stands at its place.
    for (int row = 9; row >= 0; --row) {
      const int place = c.player_place > 10 ? c.player_place - 9 + row : row + 1;
      const bool mine = place == c.player_place;
      platform.HandleCheckRankListGetCallback(mine ? "me" : fmt::format("u{}", row), "", 1000 - row, 0, place);
    }
    platform.HandleCheckRankListStateCallback(1);
    Wait(0.1f);
    std::string board;
    for (const RankingInfo& row : ranks.GetRankingInfos()) {
      board +=
          fmt::format("{}{}{}{} ", row.is_user ? "[" : "", row.ranking, row.is_top ? "*" : "", row.is_user ? "]" : "");
    }
    EXPECT_EQ(board, c.board) << c.player_place << " " << c.show;
  }
}

}  // namespace
