#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/ELevelConditionType.h"
#include "Classes/Implementary/Data/Enums/ELevelProgressType.h"
#include "Classes/Implementary/Data/Ids/EFunctionPropId.h"
#include "Classes/Implementary/Data/Ids/EViewId.h"
#include "Classes/Implementary/GameObject/Level/EGameLevelDifficultType.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/Mission/EFoodMissionPosType.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/GameScreen.h"
#include "Classes/Implementary/Screen/Play/Game/GameContent.h"
#include "Classes/Implementary/Screen/Play/GameMenu.h"
#include "Classes/Implementary/Screen/Play/PlayCommon.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Implementary/Screen/View.h"
#include "Classes/Implementary/Screen/ViewLogic.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/Panel.h"
#include "Engine/UI/Widget.h"
#include "Tests/Driver/WidgetPath.h"
#include "Tests/Support/GameTest.h"
#include "Tests/Support/KitchenFixture.h"

using namespace engine;

namespace {

using grill::kChapter;

GameMenu& Hud() { return *ViewManager::SharedViewManager().GetGameMenuView(); }

class GameMenuTest : public GameTest {
 protected:
  testing::AssertionResult Start(std::string_view steps = "include at_work", std::string_view options = "") {
    testing::AssertionResult result = Play(steps);
    if (result) result = Boot(options);
    return result ? Play("wait Image_pause") : result;
  }

  testing::AssertionResult Reenter(int level_id) {
    Level().ExitLevel();
    Level().EnterLevel(kChapter, level_id, ELevelProgressType::kUnlocked, true);
    ScreenManager::SharedSceneManager().LoadingAndGoToScreen(EGameScreenID::kGamePlay, true);
    return Play("expect gone Image_info\nwait Image_pause");
  }
};

TEST_F(GameMenuTest, PausingStopsTheClockAndTheComboTimer) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(driver().WaitUntil([&] { return Play("cook 1") && Level().cur_combo_num() > 0; }));
  Hud().GamePause();
  const float clock = Level().cur_limit_time();
  ASSERT_TRUE(Play("wait 20\nexpect pause\nexpect Image_combo1"));
  EXPECT_EQ(Level().cur_limit_time(), clock);

  ASSERT_TRUE(Play("back\nexpect gone pause\nexpect gone Image_combo1"));
  EXPECT_NE(Level().cur_limit_time(), clock);
}

// The served-guests counter keeps to the foot of the screen on its right, clear of the boosters, at every shape.
TEST_F(GameMenuTest, TheServedGuestsCounterStaysOnScreen) {
  ASSERT_TRUE(Start());
  for (const float width : {960.0f, 1280.0f, 1600.0f}) {
    ASSERT_TRUE(Play("relaunch --size " + std::to_string(static_cast<int>(width)) + "x720\nwait Image_pause"));
    const Node* info = Hud().node_level_info().get();
    const Rect goods = Hud().img_goods_activity_icon().node()->WorldBoundingBox();
    EXPECT_GE(goods.min_x(), 0) << width;
    EXPECT_LE(goods.max_x(), width) << width;
    EXPECT_GE(goods.min_y(), 0) << width;
    EXPECT_GT(goods.min_x(), width / 2) << width;
    for (const char* booster : {"Image_cake", "Image_sugar"}) {
      EXPECT_FALSE(goods.Intersects(ViewLogic::GetChild(info, booster)->WorldBoundingBox())) << width << booster;
    }
  }
}

TEST_F(GameMenuTest, ACloseThatIsRefusedMidEntranceLeavesTheOfferUsable) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Play("cook 15"));
  int declined = 0;
  Hud().EnterLevelRevive({}, [&] { ++declined; });
  Wait(2);
  Node* sheet = FindTopmost("level_prop/Node_bg");
  sheet->set_scale(0.9f);
  ASSERT_TRUE(Play("tap level_prop/Image_close\nwait 1"));
  sheet->set_scale(1);
  EXPECT_EQ(declined, 0);
  ASSERT_TRUE(Play("tap level_prop/Image_close\nexpect gone level_prop"));
  EXPECT_EQ(declined, 1);
}

TEST_F(GameMenuTest, AnOfferThatCannotOpenLeavesTheOpenOneOnItsOwnPage) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Play("cook 15"));
  Hud().EnterLevelRevive({}, {});
  Wait(2);
  ASSERT_TRUE(Hud().is_show_level_prop());
  // The shared panel is up already, so the booster offer is refused and must not turn the revive page over.
  Hud().EnterLevelProp(EFunctionPropId::kDoubleFoodIncome);
  Wait(1);
  const Node* revive = ViewLogic::GetChild(Hud().editor_root(), "level_prop/Node_bg/Image_revive");
  const Node* booster = ViewLogic::GetChild(Hud().editor_root(), "level_prop/Node_bg/Image_prop");
  ASSERT_TRUE(revive && booster);
  EXPECT_TRUE(revive->visible());
  EXPECT_FALSE(booster->visible());
}

TEST_F(GameMenuTest, ABoosterThatHasRunOutIsSoldOverThePauseSheet) {
  ASSERT_TRUE(Start("include at_work\nstore shop_item_stacks [{108,3}]"));
  ASSERT_TRUE(Play("cook 15\ntap Image_pause\ntap pause/Panel_prop2\nwait level_prop"));
  // The offer's gem button fades in from its own size, not from the double size of the other entrances.
  const Node* add = ViewLogic::GetChild(Hud().editor_root(), "level_prop/Node_bg/Image_totalgem/Image_add");
  ASSERT_NE(add, nullptr);
  EXPECT_EQ(add->scale(), 1);
  EXPECT_EQ(add->opacity(), 0);
  EXPECT_TRUE(Play(R"(
      wait 2
      shot booster_offer
      tap level_prop/Button_get
      expect gone level_prop
      expect text pause/Panel_prop2/Text_num 3)"));
}

TEST_F(GameMenuTest, AHardLevelShowsItsStagesAndCostsNoEnergy) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Reenter(User().GetChapterList().chapter(kChapter)->GetHardLevel()->level_id()));
  EXPECT_TRUE(Play(R"(
      expect Node_hard
      expect no Node_limit
      expect no Image_info/Image_condition
      cook 40
      shot hard_level
      wait Image_revive 200
      tap level_prop/Image_close
      expect result_faild/Button_back
      wait 2
      shot hard_level_over
      expect no result_faild/Button_replay
      background
      expect record player has {3,11,1,5,)"));
}

TEST_F(GameMenuTest, TheDebugPanelSetsTheDifficulty) {
  ASSERT_TRUE(Start("include at_work", "--developer"));
  User().set_is_debug(true);
  ASSERT_TRUE(Reenter(7));
  ASSERT_TRUE(Play("drag Slider_difficult by 85,0\nshot debug_panel\nexpect text Text_difficult 7"));
  EXPECT_EQ(Level().difficult_type(), EGameLevelDifficultType::kScarce3Of3);
}

TEST_F(GameMenuTest, AKitchenThatIsResetInPlacePlaysAgain) {
  ASSERT_TRUE(Start("include taught"));
  ASSERT_TRUE(Play("cook 5"));
  for (const auto restart : {&GameMenu::GameReplay, &GameMenu::GameNext}) {
    (Hud().*restart)();
    EXPECT_TRUE(Play("expect gone Image_info"));
    Hud().EnterLevelInfo();
  }
  Level().ExitLevel();
  ViewManager::SharedViewManager().GetGameContentView()->Reset();
  Wait(1);
}

// The sparkle of a button that leads on ends in its continuation, with or without the tutorial overlay to show it on;
// a missing button or an empty continuation is no reason to fail.
TEST_F(GameMenuTest, AButtonsSparkleGoesOnWhateverIsMissing) {
  ASSERT_TRUE(Start());
  int went_on = 0;
  const Callback go_on = [&] { ++went_on; };
  EXPECT_NO_THROW(play::ClickEffect(nullptr, {}));
  play::ClickEffect(nullptr, go_on);
  EXPECT_EQ(went_on, 1);

  const Node* button = FindTopmost("Image_pause");
  ASSERT_NE(button, nullptr);
  EXPECT_NO_THROW(play::ClickEffect(button, {}));
  play::ClickEffect(button, go_on);
  Wait(2);
  EXPECT_EQ(went_on, 2);
}

// Going away in the moment between the play screen's entrance and the start of play opens no pause sheet: one opened
// then would lie under the lock that a level with a new dish puts up at its start, which only the dish's walkthrough
// lifts, and that never comes while the level is paused.
TEST_F(GameMenuTest, GoingAwayJustBeforePlayStartsLeavesTheLevelPlayable) {
  ASSERT_TRUE(Play("include veteran"));
  ASSERT_TRUE(Boot());
  ASSERT_TRUE(Play("include quiet_map\ntap Image_chapter1\ntap Button_start"));
  ScreenManager& screens = ScreenManager::SharedSceneManager();
  ASSERT_TRUE(driver().WaitUntil([&] {
    const GameScreen* screen = screens.current_scene();
    const GameMenu* hud = ViewManager::SharedViewManager().GetGameMenuView();
    return screens.IsCurSceneGamePlay() && screen && !screen->IsLock() && hud && !hud->is_show_pause() &&
           Level().is_level_state_enter();
  }));
  game().EnterBackground();
  game().EnterForeground();
  EXPECT_FALSE(Hud().is_show_pause());
  EXPECT_TRUE(Play("wait Image_pause\ntap Image_pause\nexpect pause\ntap pause/Button_continue\nexpect gone pause"));
}

}  // namespace

// A tip flies to the objective as an upright copy of the order's fee mark showing the love picture, and none flies
// for nothing.
TEST_F(GameMenuTest, ATipFliesAsAnUprightCopyOfTheFeeMark) {
  ASSERT_TRUE(Start());
  GameContent& content = *ViewManager::SharedViewManager().GetGameContentView();
  Panel* order = content.CloneMissionLayout(EFoodMissionPosType::kSecond);
  ASSERT_NE(order, nullptr);
  Node* root = Hud().editor_root();
  const int icons = root->child_count();
  int landed = 0;
  content.GetLove(order, 0, [&] { ++landed; });
  EXPECT_EQ(landed, 1);
  EXPECT_EQ(root->child_count(), icons);

  content.GetLove(order, 2, [&] { ++landed; });
  ASSERT_EQ(root->child_count(), icons + 1);
  const auto* love = dynamic_cast<const ImageView*>(root->children().back().get());
  ASSERT_NE(love, nullptr);
  EXPECT_TRUE(love->visible());
  EXPECT_EQ(love->rotation(), 0);
  EXPECT_EQ(love->scale(), 1);
  EXPECT_TRUE(love->picture_path().ends_with("icons/level/love.png")) << love->picture_path();
  EXPECT_FALSE(ViewLogic::GetChild(order, "Image_mission/Image_bar/Image_fee").visible());
  Wait(3);
  EXPECT_EQ(landed, 2);
  EXPECT_EQ(root->child_count(), icons);
  order->RemoveFromParent();
}

// A broken rule rocks its sign over every view for the given time; a rule with no sign of its own leaves no stray
// copy of the condition icon behind.
TEST_F(GameMenuTest, ABrokenRulesSignGoesAwayAndAnUnknownRuleShowsNone) {
  ASSERT_TRUE(Start());
  const View* overlay = ViewManager::SharedViewManager().GetLayout(EViewId::kTutor, true);
  ASSERT_NE(overlay, nullptr);
  Node* layer = overlay->ui();
  const int signs = layer->child_count();
  int done = 0;
  Hud().EffectConditionFailed(ELevelConditionType::kDustbinGuest, Rect{{100, 100}, {50, 50}}, 1, [&] { ++done; });
  EXPECT_EQ(layer->child_count(), signs);

  Hud().EffectConditionFailed(ELevelConditionType::kDustbin, Rect{{100, 100}, {50, 50}}, 1, [&] { ++done; });
  EXPECT_EQ(layer->child_count(), signs + 1);
  Wait(1.5);
  EXPECT_EQ(layer->child_count(), signs);
  EXPECT_EQ(done, 1);
}

// The combo timer turns about the origin of the combo display, over the middle of its dial.
TEST_F(GameMenuTest, TheComboTimerStandsOnTheOriginOfTheComboDisplay) {
  ASSERT_TRUE(Start());
  const Node* combo = ViewLogic::GetChild(Hud().node_level_info(), "Node_combo");
  ASSERT_NE(combo, nullptr);
  const ProgressTimer* timer = nullptr;
  for (const RefPtr<Node>& child : combo->children()) {
    if (const auto* found = dynamic_cast<const ProgressTimer*>(child.get())) timer = found;
  }
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->position(), Vec2(0, 0));
  EXPECT_EQ(timer->anchor_point(), Vec2(0.5f, 0.5f));
  const Vec2 dial = ViewLogic::GetChild(combo, "Image_dial")->WorldPosition();
  EXPECT_NEAR(timer->WorldPosition().x, dial.x, 1.5f);
  EXPECT_NEAR(timer->WorldPosition().y, dial.y, 1.5f);
}
