#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/PurchaseList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EGameObjectType.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/EScreenAppointStateType.h"
#include "Classes/Implementary/Screen/GameScreen.h"
#include "Classes/Implementary/Screen/Map/EChapterInfoSubType.h"
#include "Classes/Implementary/Screen/Map/GameChapterView.h"
#include "Classes/Implementary/Screen/Menu/AdRewardMenuView.h"
#include "Classes/Implementary/Screen/Menu/FacebookMenuView.h"
#include "Classes/Implementary/Screen/Menu/FrameMenuView.h"
#include "Classes/Implementary/Screen/Menu/RateMenuView.h"
#include "Classes/Implementary/Screen/Menu/Shop/PiggyMenuView.h"
#include "Classes/Implementary/Screen/Menu/Shop/ShopView.h"
#include "Classes/Implementary/Screen/Menu/WelcomeView.h"
#include "Classes/Implementary/Screen/Msgbox/MsgBoxView.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Engine/Input/InputListener.h"
#include "Tests/Implementary/GameObject/Tutor/TutorTest.h"
#include "Tests/Support/KitchenFixture.h"

using namespace engine;
using namespace kitchen;

namespace {

using enum EScreenAppointStateType;

class RuntimeInfoTest : public KitchenFixture {
 protected:
  void SetUp() override {
    BootToMap();
    Wait(3);
    CloseEverything();
  }

  void CloseEverything() {
    for (int i = 0; i < 10 && Screen()->IsCurUIShow(); ++i) ASSERT_TRUE(Play("back\nwait 2"));
  }

  // Runs the chain as if the map had been reached with that hand-over.
  void EnterMap(EScreenAppointStateType type, int obj_id = 0, int tag = -1) {
    done_ = 0;
    Runtime().set_cur_chapter_cls_id(grill::kChapter);
    Runtime().set_cur_enter_level_id(0);
    ScreenManager::SharedSceneManager().SetScreenAppointState(type, obj_id, tag);
    Runtime().HandleMapEnter([this] { ++done_; });
    Wait(2);
  }

  // Turns down the pop-ups that stand before the chain's end.
  void Decline() {
    for (int i = 0; i < 5 && done_ == 0; ++i) ASSERT_TRUE(Play("back\nwait 2"));
  }

  int done_ = 0;
};

TEST_F(RuntimeInfoTest, EachHandOverEndsOnceAndOpensItsOwnPage) {
  using enum EChapterInfoSubType;
  const struct {
    EScreenAppointStateType type;
    int obj_id;
    int tag;
    std::optional<EChapterInfoSubType> page;
    int level;
  } cases[] = {{kSuccessContinue, 3, -1, kLevels, 3},
               {kSuccessBack, 3, -1, {}, 0},
               {kFailedBack, 3, -1, {}, 0},
               {kPauseQuit, 3, -1, {}, 0},
               {kFailedPromote, 0, ToInt(EGameObjectType::kBaseFood), kBaseFoods, 0},
               {kFailedPromote, 0, ToInt(EGameObjectType::kMachine), kMachines, 0},
               {kFailedPromote, 2, ToInt(EGameObjectType::kLevel), kLevels, 2},
               {kDayWork, grill::kChapter, 5, kLevels, 5}};
  for (const auto& [type, obj_id, tag, page, level] : cases) {
    SCOPED_TRACE(testing::Message() << "hand-over " << ToInt(type) << ", tag " << tag);
    EnterMap(type, obj_id, tag);
    Decline();
    EXPECT_EQ(done_, 1);
    ASSERT_EQ(Runtime().IsShowLevelSelectMenu(), page.has_value());
    EXPECT_TRUE(!page || Views().GetChapterView()->cur_page() == page);
    EXPECT_TRUE(level == 0 || Runtime().cur_enter_level_id() == level);
    CloseEverything();
  }

  // A chapter task handed over waits in the HUD's task panel, and the chain ends when the panel closes.
  EnterMap(kChapterTask, 1);
  EXPECT_EQ(done_, 0);
  EXPECT_TRUE(Views().GetMenuFrameView()->IsCurUIShow());
  EXPECT_FALSE(Runtime().IsShowLevelSelectMenu());
  Decline();
  EXPECT_EQ(done_, 1);
}

TEST_F(RuntimeInfoTest, AMissedPurchaseHoldsTheChainUntilItsBoxIsClosed) {
  EnterMap(kSuccessBack);
  Decline();
  const int gems = User().GetEconomyList().user_economy().gems;
  User().GetPurchaseList().SetMissPurchase("brazelo.gems_handful", "");
  EnterMap(kSuccessBack);
  EXPECT_TRUE(Views().GetMsgBoxView()->is_show_msg());
  EXPECT_GT(User().GetEconomyList().user_economy().gems, gems);
  EXPECT_EQ(done_, 0);
  Decline();
  EXPECT_EQ(done_, 1);
}

TEST_F(RuntimeInfoTest, TheLevelToEnterIsChosenOnlyWhenThereIsNone) {
  ChapterInfo* chapter = User().GetChapterList().chapter(grill::kChapter);
  Runtime().set_cur_enter_level_id(2);
  Runtime().FindEnterLevel(chapter);
  EXPECT_EQ(Runtime().cur_enter_level_id(), 2);
  Runtime().ExitLevel();
  Runtime().FindEnterLevel(chapter);
  EXPECT_EQ(Runtime().cur_enter_level_id(), chapter->FindKeyLevel(false)->level_id());
}

TEST_F(RuntimeInfoTest, ARatingIsDueEveryFifthTimeAndAShakeNeedsAFirstSample) {
  std::string due;
  for (int i = 0; i < 10; ++i) due += Runtime().IsNeedRate() ? 'x' : '.';
  EXPECT_EQ(due, "....x....x");

  EXPECT_FALSE(Runtime().is_shake({.y = 2}));
  Runtime().use_acc({.y = 0.5f});
  Runtime().use_acc({.y = 2});
  EXPECT_FALSE(Runtime().is_shake({.x = 3, .y = 1.3f}));
  EXPECT_TRUE(Runtime().is_shake({.y = -0.5f}));
  Runtime().stop_acc();
  EXPECT_FALSE(Runtime().is_shake({.y = -0.5f}));
}

// A remote row of a pop-up offer's strategy, in the tables' stored form (an `IsOpen` of 1 is "no").
std::string OfferStrategy(int id, bool open, int interval_days) {
  return fmt::format(
      "{{'StrategyID': {0}, 'Name': 'offer {0}', 'SolutionsIds': '{{{0}0}}', 'SolutionsWeights': '{{1}}', 'IsOpen': "
      "{1}, "
      "'LifeCount': -1, 'LifeProtected': 1, 'LoopCount': -1, 'ActiveType': 0, 'ActiveData': 1, 'TriggerType': 0, "
      "'TriggerData': 0, 'IntervalType': 1, 'IntervalData': {2}}}",
      id, open ? 0 : 1, interval_days);
}

// A full piggy bank whose pop-up is due at once, with the starter and event packs kept shut so that the piggy is the
// offer that comes up after a level.
std::string PiggyDue() {
  return fmt::format(
      "store player {{3,11,1,5,,1,,,0,1,500}}\n"
      "settings {{'remote_config': {{'growth_config_version': '2.0', 'growth_strategies': [{}, {}, {}, {}, {}], "
      "'growth_solutions': [{{'SolutionID': 180, 'Name': 'always', 'StrategyID': 18, 'Conditions': '[{{(1)}}]', "
      "'Data': 0, 'IntervalType': 0, 'IntervalData': 0}}]}}}}",
      OfferStrategy(13, false, 1), OfferStrategy(14, false, 1), OfferStrategy(16, false, 1),
      OfferStrategy(17, false, 2), OfferStrategy(18, true, 2));
}

using RuntimeOffersTest = TutorTest;

// Winning the level that brings the cake leads into the shop, and the chain of the level's end goes on from there
// with the shop still open.
TEST_F(RuntimeOffersTest, APiggyBankThatCannotShowOverTheShopLeavesTheChainToGoOn) {
  ASSERT_TRUE(Arrive(107, {ETutorId::kGetCake}, {}, PiggyDue()));
  ASSERT_TRUE(User().GetPlayerInfo().CanTriggerPiggyPop(false));
  const int gems = User().GetEconomyList().user_economy().gems;
  User().GetPurchaseList().SetMissPurchase("brazelo.gems_handful", "");

  EnterLevel(107);
  ASSERT_TRUE(Play("cook win\ntap result_success/Image_back"));
  Follow(ETutorId::kGetCake, "oo");
  Wait(3);
  ASSERT_TRUE(Views().GetShopView()->IsCurUIShow());
  const PiggyMenuView& piggy = *Views().GetPiggyMenuView();
  EXPECT_FALSE(piggy.is_show_piggy_menu());
  EXPECT_TRUE(User().GetPlayerInfo().CanTriggerPiggyPop(false)) << "the pop-up was not shown, so it is still due";
  // The chain's system tips deliver what was bought and left pending.
  EXPECT_TRUE(Views().GetMsgBoxView()->is_show_msg());
  EXPECT_GT(User().GetEconomyList().user_economy().gems, gems);
  ASSERT_TRUE(Play("back\nwait 2\nback\nwait 2"));
  EXPECT_FALSE(Screens().current_scene()->IsCurUIShow());
  EXPECT_FALSE(IsLocked());

  // With nothing in its way, the next level's end shows it and waits for it to close.
  int done = 0;
  Screens().SetScreenAppointState(EScreenAppointStateType::kFailedBack, 107, -1);
  Runtime().HandleMapEnter([&] { ++done; });
  Wait(2);
  EXPECT_TRUE(piggy.is_show_piggy_menu());
  EXPECT_EQ(done, 0);
  ASSERT_TRUE(Play("back\nwait 2"));
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(User().GetPlayerInfo().CanTriggerPiggyPop(false));
}

// How the player gets back to the map from a level.
constexpr std::string_view kWon = "cook win\ntap result_success/Image_back";
constexpr std::string_view kLost =
    "cook 5\nwait Image_revive 200\ntap level_prop/Image_close\ntap result_faild/Image_back";

// An offer that is due while the cake walkthrough keeps the shop open on a map entry. `settings` make it due from the
// launch on, `prepare` once the game runs. `level` is played (none for 0) and left as `ending` says, with the
// walkthrough due on the map entry that follows; without one, the walkthrough is taken up again at the launch. On a
// later entry handed over as `again`, with nothing in the way, the offer shows.
struct LateOffer {
  std::string name;
  std::string settings;
  std::function<void()> prepare;
  std::function<bool()> shows;
  std::function<bool()> due;
  int arrive = 107;
  int level = 107;
  std::string_view ending = kWon;
  EScreenAppointStateType again = kSuccessBack;
  // The sandbox's host offers videos.
  std::string_view launch;
};

// All the pop-up offers kept shut but the one under test, with the remote values given.
std::string OffersShut(const std::string& online = "") {
  return fmt::format(
      "settings {{'remote_config': {{'growth_config_version': '2.0', 'growth_strategies': [{}, {}, {}, {}, {}]}}, "
      "'online_params': {{{}}}}}",
      OfferStrategy(13, false, 1), OfferStrategy(14, false, 1), OfferStrategy(16, false, 1),
      OfferStrategy(17, false, 2), OfferStrategy(18, false, 2), online);
}

std::string Name(const testing::TestParamInfo<LateOffer>& info) { return info.param.name; }

class RuntimeLateOffersTest : public TutorTest, public testing::WithParamInterface<LateOffer> {};

// Each of these refuses to open over the shop: the chain goes on past it, and it stays due for a later map entry.
TEST_P(RuntimeLateOffersTest, AnOfferThatCannotShowOverTheShopLeavesTheChainToGoOn) {
  const LateOffer& offer = GetParam();
  ASSERT_TRUE(Arrive(offer.arrive, {ETutorId::kGetCake}, {}, offer.settings, offer.launch));
  Call(offer.prepare);
  const int gems = User().GetEconomyList().user_economy().gems;
  User().GetPurchaseList().SetMissPurchase("brazelo.gems_handful", "");

  if (offer.level != 0) {
    EnterLevel(offer.level);
    ASSERT_TRUE(Play(offer.ending));
  }
  ASSERT_TRUE(offer.due()) << "the offer is due on the map entry";
  Follow(ETutorId::kGetCake, "oo");
  Wait(3);
  ASSERT_TRUE(Views().GetShopView()->IsCurUIShow());
  EXPECT_FALSE(offer.shows());
  EXPECT_TRUE(offer.due()) << "the offer was not shown, so it is still due";
  // The chain's system tips deliver what was bought and left pending.
  EXPECT_TRUE(Views().GetMsgBoxView()->is_show_msg());
  EXPECT_GT(User().GetEconomyList().user_economy().gems, gems);
  ASSERT_TRUE(Play("back\nwait 2\nback\nwait 2"));
  EXPECT_FALSE(Screens().current_scene()->IsCurUIShow());
  EXPECT_FALSE(IsLocked());

  // With nothing in its way, a later map entry shows it and waits for it to close.
  int done = 0;
  Screens().SetScreenAppointState(offer.again, offer.level, -1);
  Runtime().HandleMapEnter([&] { ++done; });
  Wait(2);
  EXPECT_TRUE(offer.shows());
  EXPECT_EQ(done, 0);
  ASSERT_TRUE(Play("back\nwait 2"));
  EXPECT_FALSE(offer.shows());
  EXPECT_EQ(done, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Offers, RuntimeLateOffersTest,
    testing::Values(
        LateOffer{.name = "Rating",
                  .settings = OffersShut(),
                  .prepare = [] { User().set_rate_pop_levels(0); },
                  .shows = [] { return Views().GetRateMenuView() && Views().GetRateMenuView()->is_show_rate(); },
                  .due = [] { return User().CanPopRate(); }},
        LateOffer{
            .name = "Sharing",
            .settings = OffersShut("'facebook_menu_feature_count': '0', 'facebook_menu_game_days': '99999'"),
            .shows = [] { return Views().GetFacebookMenuView() && Views().GetFacebookMenuView()->is_show_facebook(); },
            .due = [] { return User().CheckFacebookMenu(); }},
        // The gift that a won level leaves comes first of all.
        LateOffer{
            .name = "FreeGift",
            .settings = OffersShut(),
            .shows = [] { return Views().GetAdRewardMenuView() && Views().GetAdRewardMenuView()->is_show_ad_reward(); },
            .due = [] { return User().GetLevelList().HasAdGift(); },
            .launch = "--sandbox"},
        // The free coins come after a loss, to a player short of coins; the level that brings the cake was won before.
        LateOffer{
            .name = "FreeCoins",
            .settings = OffersShut(),
            .prepare =
                [] {
                  User().GetChapterList().ForcePassTilLevel(*User().GetLevelList().level(108));
                  User().GetEconomyList().set_user_economy({0, User().GetEconomyList().user_economy().gems});
                },
            .shows = [] { return Views().GetAdRewardMenuView() && Views().GetAdRewardMenuView()->is_show_ad_reward(); },
            .due = [] { return User().CheckFreeCoinVideo(); },
            .level = 108,
            .ending = kLost,
            .again = kFailedBack,
            .launch = "--sandbox"},
        // The first launch after an update greets the player before any event menu.
        LateOffer{.name = "Welcome",
                  .settings = OffersShut() + "\nstore version_code \"v 1.29.3955.2.0\"",
                  .shows = [] { return Views().GetWelcomeView() && Views().GetWelcomeView()->is_show_welcome(); },
                  .due = [] { return Runtime().HasWelcome(); },
                  .arrive = 108,
                  .level = 0,
                  .again = kNormal}),
    Name);

}  // namespace
