#include "Classes/Implementary/ActivityManager/ActivityManager.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Events/RankPlayerList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterWorkInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterWorkList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EGameObjectType.h"
#include "Classes/Implementary/Data/Enums/ELevelProgressType.h"
#include "Classes/Implementary/Data/Ids/EFunctionPropId.h"
#include "Classes/Implementary/Data/Ids/EViewId.h"
#include "Classes/Implementary/Data/Static/RankGroupTbl.h"
#include "Classes/Implementary/Data/Static/StaticActivityTbl.h"
#include "Classes/Implementary/Data/Static/StaticChapterWorkTbl.h"
#include "Classes/Implementary/GameObject/FunctionProp/FunctionPropCollection.h"
#include "Classes/Implementary/GameObject/Level/CustomLevelData.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/Level/LevelDataGenerator.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/GameScreen.h"
#include "Classes/Implementary/Screen/Menu/Activity/AchievementMenuView.h"
#include "Classes/Implementary/Screen/Menu/Activity/EventMenuView.h"
#include "Classes/Implementary/Screen/Menu/Activity/GoodsActivityGameView.h"
#include "Classes/Implementary/Screen/Menu/Activity/GoodsActivityMenuView.h"
#include "Classes/Implementary/Screen/Menu/Activity/LevelsActivityGameView.h"
#include "Classes/Implementary/Screen/Menu/Activity/LevelsActivityMenuView.h"
#include "Classes/Implementary/Screen/Menu/Activity/MultiplePartyGameView.h"
#include "Classes/Implementary/Screen/Menu/Activity/MultiplePartyMenuView.h"
#include "Classes/Implementary/Screen/Menu/Activity/RankActivityGameView.h"
#include "Classes/Implementary/Screen/Menu/Activity/RankActivityMenuView.h"
#include "Classes/Implementary/Screen/Menu/Activity/SinglePartyGameView.h"
#include "Classes/Implementary/Screen/Menu/Activity/SinglePartyMenuView.h"
#include "Classes/Implementary/Screen/Menu/Activity/WelcomePartyMenuView.h"
#include "Classes/Implementary/Screen/Menu/TutorView.h"
#include "Classes/Implementary/Screen/ScreenViews.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Engine/Actions/ActionManager.h"
#include "Engine/Files/Files.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/LayoutLoader.h"
#include "Engine/UI/ScrollView.h"
#include "Tests/Driver/WidgetPath.h"
#include "Tests/Support/GameTest.h"
#include "Tests/Support/ShippedEvents.h"

using namespace engine;

namespace {

using events::kBeachParty, events::kDishDash, events::kHostCup, events::kHotStreak, events::kPizzaCarnival,
    events::kGrandTour;
// A kind of event that no party chapter belongs to.
constexpr auto kNoSuchParty = static_cast<EActivitySubType>(999);

class EventScreensTest : public GameTest {
 protected:
  // Reaches the map on that day, with every event that greets the player joined and closed.
  void BootOn(const std::string& date, const std::string& save = "party_goer") {
    ASSERT_TRUE(Play("include " + save + "\nclock " + date + " 12:00"));
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(Play("wait Panel_help\ndismiss Image_close\nwait Text_time"));
  }

  static ActivityInfo& Event(int id) { return *User().GetActivityList().activity(id); }
  static ViewManager& views() { return ViewManager::SharedViewManager(); }

  // No view id builds the achievement menu, so it is built over the map by hand, as a screen would.
  static RefPtr<AchievementMenuView> BuildAchievementMenu(Node*& root) {
    root = LayoutLoader::Load("layouts/AchievementMenuView.json");
    ViewLogic::current_scene_world()->game_layer()->AddChild(root, 10);
    const RefPtr<AchievementMenuView> menu = Make<AchievementMenuView>(EViewId::kNone);
    menu->InitView(root);
    menu->RefreshTexts();
    menu->RefreshData();
    return menu;
  }

  int calls_ = 0;
  const Callback count_ = [this] { ++calls_; };
};

TEST_F(EventScreensTest, SideButtonsStackAndAnOpenMenuRefusesAllButRewardPanels) {
  BootOn("2026-03-27", "event_goer");
  GoodsActivityMenuView& goods = *views().GetGoodsActivityMenuView();
  LevelsActivityMenuView& levels = *views().GetLevelsActivityMenuView();
  EXPECT_EQ(std::abs(goods.img_activity().node()->position_y() - levels.img_activity().node()->position_y()), 130);

  goods.EnterHelp({}, {});
  levels.EnterHelp(count_, count_);
  levels.EnterInfo(true);
  EXPECT_FALSE(levels.is_show_help() || levels.is_show_img_info() || levels.is_show_img_activity());

  // Nothing is due, and the button is the panel's only way out.
  levels.EnterReward(count_);
  ASSERT_TRUE(Play("tap Panel_reward/Button_get\nexpect gone Panel_reward"));
  EXPECT_EQ(calls_, 1);
}

// Each element that lands bumps the side button, and the next lands before the bump is over.
TEST_F(EventScreensTest, ElementsFlyingInLeaveTheSideButtonAtItsOwnSize) {
  BootOn("2026-03-27", "event_goer");
  LevelsActivityMenuView& levels = *views().GetLevelsActivityMenuView();
  const Vec2 size = levels.img_activity().node()->scale_xy();
  ASSERT_GT(views().GetTutorView()->RefreshLevelsElementGetAni(20, count_), 0);
  ASSERT_TRUE(Play("wait 1.5\nshot event_elements_landing\nwait 3"));
  EXPECT_EQ(calls_, 1);
  EXPECT_EQ(levels.img_activity().node()->scale_xy(), size);
}

TEST_F(EventScreensTest, TheLevelsBoardShowsOnlyWhatLiesAheadAndTheKeepPanelIgnoresTheBackKey) {
  BootOn("2026-03-07", "event_goer");
  LevelsActivityMenuView& levels = *views().GetLevelsActivityMenuView();
  Event(kHotStreak).set_cur_progress(3);
  levels.EnterInfo(false);
  ASSERT_TRUE(Play(R"(expect text Image_info/Text_cur 3
                      expect no Image_info/Image_reward1
                      expect disabled Image_info/Image_reward2
                      expect no Image_info/Button_start)"));

  // With tips, a box toggles its reward tip, and a tap on another box moves it there.
  levels.ExitInfo();
  levels.EnterInfo(true);
  EXPECT_FALSE(levels.is_show_node_info_reward());
  ASSERT_TRUE(Play("tap Image_info/Image_reward2\nwait 1"));
  EXPECT_TRUE(levels.is_show_node_info_reward());
  ASSERT_TRUE(Play("tap Image_info/Image_reward3\nwait 1"));
  EXPECT_TRUE(levels.is_show_node_info_reward());
  ASSERT_TRUE(Play("tap Image_info/Image_reward3\nwait 1"));
  EXPECT_FALSE(levels.is_show_node_info_reward());
  levels.ExitInfo();

  levels.EnterKeep(count_);
  EXPECT_FALSE(levels.OnBackKeyPressed());
  EXPECT_TRUE(levels.CloseAllUI());
  EXPECT_FALSE(levels.CloseAllUI());
  EXPECT_EQ(calls_, 0);
}

TEST_F(EventScreensTest, AHelpPanelClosesWhenItsTimeRunsOut) {
  BootOn("2026-03-08", "event_goer");
  ASSERT_TRUE(Play("background\nclock 2026-03-08 23:59\nforeground\nwait 3"));
  views().GetLevelsActivityMenuView()->EnterHelp(count_, count_);
  ASSERT_TRUE(Play("expect text Panel_help/Text_time has 00m5\nwait 60\nexpect gone Panel_help"));
  EXPECT_EQ(calls_, 0);
}

TEST_F(EventScreensTest, TheGoodsRewardPanelHandsOnAfterAPlainClose) {
  BootOn("2026-03-23", "event_goer");
  views().GetGoodsActivityMenuView()->EnterReward(count_);
  ASSERT_TRUE(Play("tap Panel_info/Image_close\nexpect gone Panel_info"));
  EXPECT_EQ(calls_, 1);
  EXPECT_FALSE(Event(kDishDash).IsAnyRewardGot());
}

TEST_F(EventScreensTest, OnceTheRankTimeIsUpTheInfoPanelOffersOnlyTheFinalRanksReward) {
  BootOn("2026-03-03", "event_goer");
  ActivityInfo& rank = Event(kHostCup);
  ASSERT_TRUE(rank.IsRankActive());
  // The player has scored short of the first objective, and the time runs out while the map shows.
  rank.set_cur_progress(25);
  User().GetRankPlayerList().CheckUserRanking();
  rank.Tick(static_cast<float>(rank.life_left_secs()));
  ASSERT_TRUE(rank.IsRunningTimeOut());
  ASSERT_FALSE(rank.CanGetNormalReward() || rank.CanGetFinalReward());
  ASSERT_TRUE(rank.CanGetRankReward());

  RankActivityMenuView& menu = *views().GetRankActivityMenuView();
  menu.EnterInfo(count_, count_);
  EXPECT_TRUE(menu.is_show_btn_info_reward());
  EXPECT_FALSE(menu.is_show_btn_info_start());
  ASSERT_TRUE(Play(R"(tap Panel_info/Button_reward
                      tap Panel_reward/Button_get
                      wait 1)"));
  EXPECT_FALSE(rank.CanGetRankReward());
  // The side button's own countdown saw the time run out too, and showed the prize panel over the claim; that
  // one pays nothing twice and closes.
  ASSERT_TRUE(Play("tap Panel_reward/Button_reward\nexpect gone Panel_reward\nwait 3"));
  EXPECT_EQ(calls_, 1);
}

// The player's own row is pinned to the list's edge exactly while its place in the list is out of sight: seven rows
// fill the list, an eighth is made below it, and the rest are made as the list scrolls.
TEST_F(EventScreensTest, TheOwnRankRowIsPinnedOnlyWhileItsPlaceIsOutOfSight) {
  BootOn("2026-03-03", "event_goer");
  ActivityInfo& rank = Event(kHostCup);
  RankPlayerList& board = User().GetRankPlayerList();
  RankActivityMenuView& menu = *views().GetRankActivityMenuView();
  const auto score_at = [&board](int index) {
    for (int score = 1000; score > 0; --score) {
      if (board.GetRankingInfosForTotalAgents(RankingInfo::kMedals, board.GetActivityRankShowNum(), score) == index)
        return score;
    }
    return 0;
  };
  for (const auto& [index, pinned] : {std::pair{-1, false}, {0, false}, {4, false}, {7, true}, {10, true}}) {
    rank.set_cur_progress(index < 0 ? 0 : score_at(index));
    menu.EnterInfo({}, {});
    ASSERT_TRUE(Play("wait 1"));
    ASSERT_EQ(board.GetRankingUserInfoIndex(), index);
    EXPECT_EQ(menu.is_show_img_info_rank_user(), pinned) << index;
    if (pinned) {
      const Node& list = *FindTopmost("ScrollView_rank");
      EXPECT_LT(FindTopmost("Image_rank_user")->position_y(), list.BoundingBox().center().y) << index;
      EXPECT_TRUE(Play("expect text Image_rank_user/Text_rank " + std::to_string(board.GetRankingUserInfo()->ranking)));
    }
    menu.ExitInfo({});
    ASSERT_TRUE(Play("wait 1"));
  }

  // Held at a stronger swell while the rows come in again: the first rows, both in sight, are not pinned.
  for (const int index : {0, 1}) {
    rank.set_cur_progress(score_at(index));
    menu.EnterInfo({}, {});
    ASSERT_TRUE(Play("wait 1"));
    ASSERT_EQ(board.GetRankingUserInfoIndex(), index);
    Node& panel = *FindTopmost("Panel_info/Image_bg");
    panel.set_scale(1.3f);
    menu.RefreshInfoRankPlayers();
    EXPECT_FALSE(menu.is_show_img_info_rank_user()) << index;
    panel.set_scale(1);
    menu.ExitInfo({});
    ASSERT_TRUE(Play("wait 1"));
  }

  // The ranking tab tapped as the panel pops in: the rows come in again while it grows past its size, and the first
  // row is in sight all along.
  rank.set_cur_progress(score_at(0));
  menu.EnterInfo({}, {});
  const Node& panel = *FindTopmost("Panel_info/Image_bg");
  const Node& list = *FindTopmost("ScrollView_rank");
  // Held, so that the rows made again cannot take its place in memory.
  const RefPtr<Node> first_rows = list.children().front();
  driver().Frame();
  driver().Tap(FindTopmost("Panel_info/Image_rank")->WorldBoundingBox().center());
  for (int frame = 0; frame < 30 && list.children().front() == first_rows.get(); ++frame) driver().Frame();
  ASSERT_NE(list.children().front(), first_rows.get());
  ASSERT_GT(panel.scale_y(), 1);
  ASSERT_TRUE(Play("wait 1"));
  EXPECT_FALSE(menu.is_show_img_info_rank_user());
}

TEST_F(EventScreensTest, APartyOfThreeGroupsPutsAGiftAfterEachAndComesBackFromItsHelp) {
  BootOn("2026-03-07");
  ActivityInfo& party = Event(kPizzaCarnival);
  party.set_cur_progress(3);
  party.set_reward_get_count(1);
  SinglePartyMenuView& menu = *views().GetSinglePartyMenuView();
  menu.EnterInfo(&party, count_);
  ASSERT_TRUE(Play("expect ScrollView_levels/#4/Image_select\nwait 1"));
  EXPECT_EQ(calls_, 1);
  for (const int gift : {3, 7, 11}) EXPECT_FALSE(menu.GetSubInfoItem(gift)->GetChildByName("Image_name")->visible());
  EXPECT_EQ(menu.GetSubInfoItem(3)->GetChildByName("Image_icon")->opacity(), 150);

  ASSERT_TRUE(Play(R"(tap Panel_info/Image_help
                      wait Node_party9
                      wait 2
                      shot party_help_three_gifts
                      back
                      expect ScrollView_levels/#4/Image_select)"));
  EXPECT_EQ(User().GetActivityList().cur_play_party_id(), kPizzaCarnival);
  ASSERT_TRUE(Play("tap Panel_info/Image_close\nexpect gone Panel_info"));
  EXPECT_FALSE(User().GetActivityList().IsCurPlayParty());
}

// The help panel's gifts breathe until they are taken, also when the panel shows again after a gift was taken.
TEST_F(EventScreensTest, AGiftTakenSinceTheHelpLastShowedStopsBreathing) {
  BootOn("2026-03-07");
  ActivityInfo& party = Event(kPizzaCarnival);
  SinglePartyMenuView& menu = *views().GetSinglePartyMenuView();
  menu.EnterHelp(&party, {}, {});
  ASSERT_TRUE(Play("wait Node_party9/Image_gift1\nwait 1"));
  Node* gift = FindShown("Node_party9/Image_gift1").front();
  EXPECT_GT(ActionManager::Shared().Count(gift), 0);

  ASSERT_TRUE(Play("tap Panel_help/Image_close\nexpect gone Panel_help"));
  party.set_reward_get_count(1);
  menu.EnterHelp(&party, {}, {});
  ASSERT_TRUE(Play("wait Node_party9/Image_gift1\nwait 1"));
  EXPECT_EQ(ActionManager::Shared().Count(gift), 0);
  EXPECT_GT(ActionManager::Shared().Count(FindShown("Node_party9/Image_gift2").front()), 0);
}

// A level that recommends no booster starts its booster row at its left end, and the bubble stays away as the row
// moves, whatever the level shown before it recommended.
TEST_F(EventScreensTest, APartyLevelWithoutARecommendationForgetsTheLastOne) {
  BootOn("2026-03-07");
  ActivityInfo& party = Event(kPizzaCarnival);
  SinglePartyMenuView& menu = *views().GetSinglePartyMenuView();
  menu.EnterInfo(&party, {});
  ASSERT_TRUE(Play("wait 1"));
  Node* row = menu.node_info_detail()->GetChildByName("Image_prop");
  Node* bubble = row->GetChildByName("Image_tips");
  auto* list = dynamic_cast<ScrollView*>(row->GetChildByName("ListView_props"));
  ASSERT_TRUE(bubble && list);
  const FunctionPropCollection& boosters = RuntimeInfo::SharedFunctionPropCollection();
  ASSERT_NE(boosters.game_prop(bubble->tag()), nullptr);

  // The booster is not earned any more, as if the level that opens it had never been passed.
  LevelInfo* opener = User()
                          .GetFunctionPropList()
                          .function_prop_info_for_id(static_cast<EFunctionPropId>(bubble->tag()))
                          ->GetOpenLevel();
  ASSERT_NE(opener, nullptr);
  opener->set_cur_progress(ELevelProgressType::kUnlocked);
  ASSERT_TRUE(Play("tap Panel_info/Image_close\nexpect gone Panel_info"));
  menu.EnterInfo(&party, {});
  ASSERT_TRUE(Play("wait 1\nshot party_detail_boosters"));
  EXPECT_EQ(boosters.game_prop(bubble->tag()), nullptr);
  EXPECT_EQ(list->inner_position().x, 0);
  list->ScrollToPercent(50, 0.2f);
  Wait(0.5f);
  EXPECT_FALSE(bubble->visible());
}

// A party that ends while the side buttons are put away has no countdown of its own left to hide its button.
TEST_F(EventScreensTest, APartyThatEndedWhileTheButtonsWereAwayLeavesNoButton) {
  BootOn("2026-03-07");
  ActivityInfo& beach = Event(kBeachParty);
  // Running beside the carnival, as if its week had come too.
  beach.set_life_start_date(Event(kPizzaCarnival).life_start_date());
  beach.set_is_runnning(true);
  ASSERT_TRUE(beach.IsActivityProgress());
  SinglePartyMenuView& menu = *views().GetSinglePartyMenuView();
  menu.ShowBtnsUI();
  const auto shown = [&](int id) { return menu.GetActivityBtn(&Event(id))->visible(); };
  ASSERT_TRUE(shown(kBeachParty) && shown(kPizzaCarnival));

  menu.HideBtnsUI();
  beach.set_is_runnning(false);
  ASSERT_FALSE(beach.CanGetReward());
  menu.ShowBtnsUI();
  EXPECT_TRUE(menu.is_show_node_activity_btns());
  EXPECT_TRUE(shown(kPizzaCarnival));
  EXPECT_FALSE(shown(kBeachParty));
}

// The grid takes taps while a passed level's effect plays; when it ends, the next level is the one chosen.
TEST_F(EventScreensTest, AfterALevelsEffectTheTourMarksOnlyTheNextLevel) {
  BootOn("2026-03-17");
  MultiplePartyMenuView& menu = *views().GetMultiplePartyMenuView();
  ActivityInfo& tour = Event(kGrandTour);
  menu.EnterInfo({});
  ASSERT_TRUE(Play("expect Node_detail/Button_start\nwait 1"));
  LevelInfo* passed = tour.GetMultiplePartyChapter(0)->GetCurLevel();
  LevelInfo* next = tour.GetMultiplePartyChapter(1)->GetCurLevel();
  LevelInfo* tapped = tour.GetMultiplePartyChapter(2)->GetCurLevel();
  ASSERT_TRUE(passed && next && tapped);
  menu.TriggerLevelComplete(passed, next, menu.GetSubInfoItem(passed->cls_id()), count_);
  Wait(0.2f);
  menu.SelectLevel(&tour, tapped, false);
  ASSERT_TRUE(Play("wait 4\nshot tour_after_level_effect"));
  const std::vector<Node*> marks = FindShown("ScrollView_levels/Image_select");
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0]->parent(), menu.GetSubInfoItem(next->cls_id()));
}

// At the first level of a group there is no progress to run back, and the warning must still let the player go.
TEST_F(EventScreensTest, QuittingAPartyLevelWithNothingToRunBackStillLeaves) {
  ASSERT_TRUE(Play(R"(include party_goer
                      clock 2026-03-04 12:00
                      store activities [{3,2026060000000,0,0,1,0,1,{}}]
                      launch
                      tap Panel_help/Button_start
                      tap Node_detail/Button_start
                      cook 3
                      tap Image_pause
                      expect pause/Button_back)"));
  int kept = 0;
  views().GetSinglePartyGameView()->EnterQuit(Callback([&kept] { ++kept; }), count_);
  ASSERT_TRUE(Play("tap Panel_quit/Button_quit\nexpect gone Panel_quit\nwait 1"));
  EXPECT_EQ(calls_, 1);
  EXPECT_EQ(kept, 0);
}

// The quit board's tag is where the warning keeps the level it showed, for the run back and for the lost panel.
TEST_F(EventScreensTest, TheQuitBoardsTagHoldsTheLevelTheWarningShowed) {
  ASSERT_TRUE(Play(R"(include party_goer
                      clock 2026-03-04 12:00
                      store day_sign {202606201,0,1,1,1,1,1,1}
                      store activities [{3,2026060000000,0,0,1,0,1,{}}]
                      launch
                      tap Panel_help/Button_start
                      tap Node_detail/Button_start
                      cook win
                      tap Panel_success/Button_continue
                      wait Image_player_info
                      dismiss Panel_levelup/Button_get Panel_fulfil/Button_go
                      wait Node_detail/Button_start
                      tap Node_detail/Button_start
                      cook 3
                      tap Image_pause
                      tap pause/Button_back
                      wait Panel_quit)"));
  const Node* board = FindTopmost("Panel_quit/Image_bg/Image_progress");
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->tag(), 1);
  // Kept, the warning leads back to the pause sheet, and opens again from there with both buttons answering.
  ASSERT_TRUE(Play(R"(tap Panel_quit/Button_keep
                      expect gone Panel_quit
                      tap pause/Button_back
                      expect enabled Panel_quit/Button_keep
                      expect enabled Panel_quit/Button_quit)"));
  views().GetSinglePartyGameView()->RefreshData();
  EXPECT_EQ(board->tag(), 0);
}

// A party level ends in the result view of its party's kind. While parties run, the play screen builds the views of
// the kinds that run, as it always has; a played party that has ended by then still gets its own, and a level outside
// parties gets the plain one only.
TEST_F(EventScreensTest, APartyLevelHasItsPartysResultViewEvenOnceThePartyHasEnded) {
  BootOn("2026-03-07");
  ActivityManager& events = RuntimeInfo::SharedActivityManager();
  const auto built_for = [&](int party) {
    events.SetCurPlayParty(party);
    std::string built;
    for (const EViewId view : ViewsToOpen(EGameScreenID::kGamePlay)) {
      if (view == EViewId::kSinglePartyGame) built += " single";
      if (view == EViewId::kMultiplePartyGame) built += " multiple";
      if (view == EViewId::kGameResult) built += " plain";
    }
    return built;
  };
  constexpr int kNoParty = 0;
  ASSERT_TRUE(events.HasSingleParty() && events.HasMultipleParty());
  EXPECT_EQ(built_for(kPizzaCarnival), " single multiple");
  EXPECT_EQ(built_for(kGrandTour), " single multiple");
  EXPECT_EQ(built_for(kNoParty), " plain");

  // Monday: the carnival is over, the tour goes on.
  ASSERT_TRUE(Play("background\nclock 2026-03-09 12:00\nforeground\nwait 2"));
  ASSERT_TRUE(!events.HasSingleParty() && events.HasMultipleParty());
  EXPECT_EQ(built_for(kPizzaCarnival), " single multiple");
  EXPECT_EQ(built_for(kGrandTour), " multiple");

  // Friday: no party runs.
  ASSERT_TRUE(Play("background\nclock 2026-03-13 12:00\nforeground\nwait 2"));
  ASSERT_TRUE(!events.HasSingleParty() && !events.HasMultipleParty());
  EXPECT_EQ(built_for(kPizzaCarnival), " single plain");
  EXPECT_EQ(built_for(kGrandTour), " multiple");
  EXPECT_EQ(built_for(kNoParty), " plain");
}

TEST_F(EventScreensTest, TheMultiplePartyPaysItsGiftAndAsksForEnergy) {
  BootOn("2026-03-17");
  MultiplePartyMenuView& menu = *views().GetMultiplePartyMenuView();
  Event(kGrandTour).set_cur_progress(5);
  menu.EnterReward(count_);
  ASSERT_TRUE(Play("wait 2\nshot tour_reward\ntap Panel_reward/Button_get\nexpect gone Panel_reward"));
  EXPECT_EQ(calls_, 1);
  EXPECT_TRUE(Event(kGrandTour).IsRewardGot(0));

  while (User().GetPlayerInfo().HasEnergy()) User().GetPlayerInfo().ConsumeEnergy();
  menu.EnterInfo({});
  ASSERT_TRUE(Play(
      "expect disabled Image_progress/Image_gift1\ntap Node_detail/Button_start\nexpect gone Node_detail\nwait 1"));
  EXPECT_TRUE(ViewLogic::current_scene_world()->IsCurUIShow());
  EXPECT_FALSE(menu.IsCurUIShow());
}

TEST_F(EventScreensTest, APartyWithoutItsChaptersOrWithoutAPartyLeavesItsPlacesEmpty) {
  BootOn("2026-03-07");
  log().Allow("RefreshInfo");
  log().Allow("WelcomePartyMenuView.cpp function:PlaceRoles");
  auto& row = const_cast<StaticActivity&>(Event(kPizzaCarnival).static_activity());
  row.set_sub_type(kNoSuchParty);
  views().GetSinglePartyMenuView()->EnterInfo(&Event(kPizzaCarnival), {});
  ASSERT_TRUE(Play("wait 2\nexpect no Panel_template\ntap Panel_info/Image_close"));

  Node* root = LayoutLoader::Load("layouts/WelcomePartyMenuView.json");
  Make<WelcomePartyMenuView>(EViewId::kNone)->InitView(root);
  EXPECT_EQ(root->FindDescendant("Node_role")->child_count(), 0);
}

TEST_F(EventScreensTest, AMissingRankRewardOrPartyChapterLeavesItsRowOrCellEmpty) {
  BootOn("2026-03-17");
  log().Allow("RankActivityMenuViewTabs.cpp function:FillRewardRow");
  log().Allow("MultiplePartyMenuView.cpp function:RefreshInfoSubInfo");
  const std::string table = save_dir() / "rank_groups.json";
  Files::Write(table, R"([{"ID": 1, "Type": 1, "RangeStart": 1, "RangeEnd": 1, "RewardID": -1},
                          {"ID": 2, "Type": 1, "RangeStart": 2, "RangeEnd": -1, "RewardID": 9002020}])");
  RankGroupTbl::SharedRankGroupTbl().Clear();
  RankGroupTbl::SharedRankGroupTbl().Load(table);
  views().GetRankActivityMenuView()->EnterInfo({}, count_);
  ASSERT_TRUE(Play(R"(tap Panel_info/Image_reward
                      expect Image_reward_group2/Image_gem
                      expect no Image_reward_group1/Image_gem
                      tap Panel_info/Image_close
                      expect gone Panel_info)"));
  EXPECT_EQ(calls_, 1);
  EXPECT_TRUE(log().Saw("RankActivityMenuViewTabs.cpp function:FillRewardRow"));

  const_cast<StaticActivity&>(Event(kGrandTour).static_activity()).set_sub_type(kNoSuchParty);
  views().GetMultiplePartyMenuView()->EnterInfo({});
  ASSERT_TRUE(Play("wait 2\nexpect no Node_detail"));
  EXPECT_TRUE(log().Saw("MultiplePartyMenuView.cpp function:RefreshInfoSubInfo"));
}

TEST_F(EventScreensTest, APartyLevelWithNoDishesToChooseFromStillRecordsItsLoss) {
  BootOn("2026-03-17");
  views().GetMultiplePartyMenuView()->EnterInfo({});
  ASSERT_TRUE(Play("tap Node_detail/Button_start\nwait Image_pause\nwait 2"));
  RuntimeInfo::SharedLevelDataGenerator().GetCurCustomLevel()->Clear();
  const LevelInfo& level = *RuntimeInfo::SharedGameLevel().level_info();
  views().GetMultiplePartyGameView()->EnterFailed();
  views().GetMultiplePartyGameView()->EnterFailed();
  EXPECT_EQ(level.cur_grade_failed_count(), 1);
}

TEST_F(EventScreensTest, TheAchievementMenuAnnouncesATaskAndPaysItsStep) {
  BootOn("2026-03-02", "event_goer");
  Node* root = nullptr;
  const RefPtr<AchievementMenuView> menu = BuildAchievementMenu(root);
  EXPECT_FALSE(menu->CheckChapterWorkTips(count_));

  // Not the first, a map's task, which would be checked again and found unearned.
  std::vector<ChapterWorkInfo*> shown;
  User().GetChapterWorkList().GetAllWorks(shown, 0);
  ChapterWorkInfo& work = *shown.at(1);
  work.set_cur_progress(work.GetProgressMax());
  work.set_is_new_complete(true);
  ASSERT_TRUE(menu->CheckChapterWorkTips(count_));
  ASSERT_TRUE(Play("tap Panel_fulfil/Button_go\nexpect gone Panel_fulfil\nwait ScrollView_works\nwait 3"));
  EXPECT_TRUE(menu->OnBackKeyPressed());
  Wait(1);
  EXPECT_EQ(calls_, 1);
  root->RemoveFromParent();
}

// Only a caller with an id that the tables lack asks for these notices, and none in the game does; such a notice says
// so, names nothing, and still leads on to the task list and hands back.
TEST_F(EventScreensTest, AnAchievementNoticeOfAChapterOrTaskThatIsNotThereStillHandsBack) {
  BootOn("2026-03-02", "event_goer");
  Node* root = nullptr;
  const RefPtr<AchievementMenuView> menu = BuildAchievementMenu(root);
  constexpr int kNoSuchId = 999;
  log().Allow("AchievementMenuView.cpp function:RefreshChapterFulfil");
  log().Allow("AchievementMenuView.cpp function:RefreshWorkFulfil");
  log().Allow("ChapterWorkList.cpp function:chapter_work_info");
  // A touch dismisses the notice only while its go button takes touches: not while it eases in, from 1.1 s on.
  menu->EnterFulfil(EGameObjectType::kChapter, kNoSuchId, count_);
  ASSERT_TRUE(Play("wait 1.2\ntap 20,20\nexpect Panel_fulfil\nwait 0.8\nexpect enabled Panel_fulfil/Button_go"));
  ASSERT_TRUE(Play("tap 20,20\nexpect gone Panel_fulfil\nwait 1"));
  EXPECT_EQ(calls_, 1);
  menu->EnterFulfil(EGameObjectType::kChapterWork, kNoSuchId, count_);
  ASSERT_TRUE(Play("tap Panel_fulfil/Button_go\nexpect gone Panel_fulfil\nwait ScrollView_works\nwait 3"));
  EXPECT_TRUE(menu->OnBackKeyPressed());
  Wait(1);
  EXPECT_EQ(calls_, 2);
  EXPECT_TRUE(log().Saw("AchievementMenuView.cpp function:RefreshChapterFulfil"));
  EXPECT_TRUE(log().Saw("AchievementMenuView.cpp function:RefreshWorkFulfil"));
  root->RemoveFromParent();
}

TEST_F(EventScreensTest, AViewWithoutItsLayoutSaysSoOnceAndCarriesOn) {
  BootOn("2026-03-07");
  const std::pair<std::string, std::string> kViews[] = {
      {"TutorView", BuiltWithoutLayout<TutorView>()},
      {"GoodsActivityMenuView", BuiltWithoutLayout<GoodsActivityMenuView>()},
      {"GoodsActivityGameView", BuiltWithoutLayout<GoodsActivityGameView>()},
      {"AchievementMenuView", BuiltWithoutLayout<AchievementMenuView>()},
      {"LevelsActivityMenuView", BuiltWithoutLayout<LevelsActivityMenuView>()},
      {"LevelsActivityGameView", BuiltWithoutLayout<LevelsActivityGameView>()},
      {"RankActivityMenuView", BuiltWithoutLayout<RankActivityMenuView>()},
      {"RankActivityGameView", BuiltWithoutLayout<RankActivityGameView>()},
      {"SinglePartyMenuView", BuiltWithoutLayout<SinglePartyMenuView>()},
      {"SinglePartyGameView", BuiltWithoutLayout<SinglePartyGameView>()},
      {"MultiplePartyMenuView", BuiltWithoutLayout<MultiplePartyMenuView>()},
      {"MultiplePartyGameView", BuiltWithoutLayout<MultiplePartyGameView>()},
      {"WelcomePartyMenuView", BuiltWithoutLayout<WelcomePartyMenuView>()},
  };
  for (const auto& [name, complaints] : kViews) {
    // At the view's own InitView, also for a view built on the quit warning.
    EXPECT_THAT(complaints, testing::StartsWith("Assert failed: " + name + ": ui::Layout* null !\n" +
                                                "Classes/Implementary/Screen/Menu/"))
        << name;
    EXPECT_THAT(complaints, testing::HasSubstr("/" + name + ".cpp function:InitView line:")) << name;
  }
}

}  // namespace
