#include <gtest/gtest.h>

#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Enums/ELevelConditionType.h"
#include "Classes/Implementary/Data/Enums/ELevelLimitType.h"
#include "Classes/Implementary/Data/Ids/EConstantID.h"
#include "Classes/Implementary/Data/Ids/EFunctionPropId.h"
#include "Classes/Implementary/Data/Static/AniTbl.h"
#include "Classes/Implementary/Data/Static/FunctionPropTbl.h"
#include "Classes/Implementary/GameObject/FunctionProp/FunctionPropCollection.h"
#include "Classes/Implementary/GameObject/FunctionProp/GameFunctionProp.h"
#include "Classes/Implementary/GameObject/GameAniEventObject.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/Machine/MachineCollection.h"
#include "Classes/Implementary/GameObject/Machine/MatchMachine.h"
#include "Classes/Implementary/GameObject/Mission/FoodMissionCollection.h"
#include "Classes/Implementary/Screen/EGameScreenID.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Shared/Tools/ShaderCollection.h"
#include "Engine/Render/Material.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Tests/Driver/Cook.h"
#include "Tests/Support/KitchenFixture.h"

using namespace engine;
using namespace kitchen;

namespace {

using namespace grill;
using enum EFunctionPropId;

class BoostersTest : public KitchenFixture {
 protected:
  static int Stock(EFunctionPropId id) { return Boosters().game_prop(id)->info()->GetStack(); }

  void TapBooster(EFunctionPropId id) {
    Tap(Boosters().game_prop(id));
    Wait(0.4f);
  }

  static float SugarSeconds() { return WholeConstant(EConstantID::kSugarSeconds); }

  // The fragment shader that a picture draws with; empty for the ordinary one.
  static std::string ShaderOf(Node* picture) {
    const Material* material = ShaderCollection::SharedShaderCollection().GetRealShaderNode(picture)->material();
    return material ? material->name() : "";
  }
};

TEST_F(BoostersTest, AttachedBoostersAreSpentAtTheStartAndCookServeAndDouble) {
  BootToMap();
  const std::vector ids{kMomentCookFinish, kDoubleFoodIncome, kSubmitFoodHelper, kNoCookFailed};
  std::vector<int> stocks;
  for (const EFunctionPropId id : ids) stocks.push_back(Stock(id));
  // The fixture gives one of each.
  Start({.boosters = ids});
  for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(Stock(ids[i]), stocks[i]);
  // The leaves fall on the board under a movement subscription of their own.
  const GameAniEventObject* leaf = Machines().game_machine(kBoard)->match_machine()->GetYeZiAni(0);
  ASSERT_TRUE(leaf);
  const EAniId falling = Boosters().game_prop(kDoubleFoodIncome)->info()->function_prop().ani_scene_id();
  EXPECT_EQ(leaf->event_movement_info().movement_id(), AniTbl::SharedAniTbl().ani(falling)->ani_name());

  TapSource(kPatty);
  EXPECT_TRUE(Slot(kGrill, 0)->IsProduct());
  Wait(20);
  EXPECT_TRUE(Slot(kGrill, 0)->IsProduct()) << "it never scorches";
  TapSource(kBun);
  TapSlot(kGrill, 0);
  WaitUntil([] { return Level().is_level_state_success(); });
  EXPECT_EQ(Level().cur_turnover(), 2 * FindDish(kBurger)->GetTurnover());
  EXPECT_EQ(Level().NativeTurnover(), FindDish(kBurger)->GetTurnover());
}

TEST_F(BoostersTest, TheCakeRefillsTheLeastPatientGuestUnlessItWouldComeTooLate) {
  Start({.orders = {{kBurger}, {kBurger}}, .boosters = {kCake, kCake}});
  WaitForOrders(2);
  const int stock = Stock(kCake);
  Order(1).set_cur_mission_time(10);
  TapBooster(kCake);
  WaitUntil([] { return Order(1).IsTimeFull(); }, 2);
  EXPECT_FALSE(Order(0).IsTimeFull());
  EXPECT_EQ(Stock(kCake), stock - 1);
  WaitUntil([] { return !Orders().IsMissionUseCake(&Order(1)); });

  Order(0).set_cur_mission_time(1.2f);
  TapBooster(kCake);
  EXPECT_EQ(Stock(kCake), stock - 1);

  // An order that has lost its patience bar gives a cake nowhere to land, and none is spent on it.
  Order(0).set_cur_mission_time(10);
  Order(0).GetMissionTimer()->RemoveFromParent();
  Wait(0.1f);
  ASSERT_FALSE(Order(0).GetMissionTimer());
  TapBooster(kCake);
  EXPECT_EQ(Stock(kCake), stock - 1);
}

TEST_F(BoostersTest, SugarFreezesClockPatienceAndArrivalsAndWaitsOutAPause) {
  Start({.orders = {{kBurger}, {kBurger}},
         .limit_type = ELevelLimitType::kDuration,
         .limit = 90,
         .appear = 8,
         .boosters = {kSugar, kSugar}});
  WaitForOrders(1);
  const int stock = Stock(kSugar);
  Tap(Boosters().GetSugarProp());
  WaitUntil([] { return Boosters().IsSugarDuration(); });
  const float time = Level().cur_limit_time();
  Wait(2);
  EXPECT_FALSE(Cook::TapOn(*Boosters().GetSugarProp())) << "its button is off meanwhile";
  Widget* button = Boosters().GetSugarProp()->widget_node();
  EXPECT_EQ(ShaderOf(button), "shaders/SpriteGrey.fsh") << "its plate is grey";
  EXPECT_EQ(ShaderOf(FindChild(button, "Image_icon")), "") << "under an icon in colour";
  Level().LevelPause();
  Wait(30);
  Level().LevelResume();
  Wait(SugarSeconds() - 2.2f);
  EXPECT_EQ(Level().cur_limit_time(), time);
  EXPECT_TRUE(Order(0).IsTimeFull());
  EXPECT_TRUE(Order(1).is_mission_state_active());
  EXPECT_NEAR(TimeUntil([] { return !Boosters().IsSugarDuration(); }), 0.2f, 0.07f);
  EXPECT_EQ(ShaderOf(button), "");
  WaitForOrders(2);
  EXPECT_EQ(Stock(kSugar), stock - 1);
}

// The pause sheet shows the boosters on buttons of its own, and the sugar's end must still wait with the level.
TEST_F(BoostersTest, SugarWaitsOutAPauseTakenFromTheSheet) {
  Start({.orders = {{kBurger}}, .limit_type = ELevelLimitType::kDuration, .limit = 90, .boosters = {kSugar}});
  WaitForOrders(1);
  TapBooster(kSugar);
  ASSERT_TRUE(Play("tap Image_pause\nwait 30\ntap pause/Button_continue"));
  EXPECT_TRUE(Boosters().IsSugarDuration());
  Wait(SugarSeconds());
  EXPECT_FALSE(Boosters().IsSugarDuration());
}

// Leaving the pause sheet draws the play buttons afresh. A sugar at work keeps its button off, and a second one,
// however it is asked for, is not spent: its end would come with the first one's and cut its time short.
TEST_F(BoostersTest, ASugarAtWorkCannotBeTakenAgain) {
  Start({.orders = {{kBurger}}, .limit_type = ELevelLimitType::kDuration, .limit = 90, .boosters = {kSugar, kSugar}});
  WaitForOrders(1);
  const int stock = Stock(kSugar);
  TapBooster(kSugar);
  ASSERT_TRUE(Play("tap Image_pause\nwait 1\ntap pause/Button_continue\nwait 1"));
  GameFunctionProp& sugar = *Boosters().GetSugarProp();
  EXPECT_FALSE(Cook::TapOn(sugar)) << "its button is still off";
  sugar.HandleMomentPropTouchListener(sugar.widget_node());
  EXPECT_EQ(Stock(kSugar), stock - 1);
}

// The end of the sugar waits on its button; leaving the level takes the button, and the sugar ends with it.
TEST_F(BoostersTest, SugarStopsWithTheLevelThatUsedIt) {
  Start({.orders = {{kBurger}}, .boosters = {kSugar}});
  WaitForOrders(1);
  TapBooster(kSugar);
  ASSERT_TRUE(Boosters().IsSugarDuration());
  // As the result panel replays a level: out, in again, and the play screen anew.
  const LevelInfo& level = *Level().level_info();
  Level().ExitLevel();
  Level().EnterLevel(level.chapter_id(), level.level_id(), level.cur_progress(), true);
  ScreenManager::SharedSceneManager().LoadingAndGoToScreen(EGameScreenID::kGamePlay, true);
  WaitUntil([] { return Level().is_running(); });
  EXPECT_FALSE(Boosters().IsSugarDuration());
}

TEST_F(BoostersTest, SugarThatEndsDuringABrokenConditionLosesNoGuest) {
  Start({.orders = {{kBurger}, {kBurger}},
         .condition = ELevelConditionType::kDustbin,
         .appear = 8,
         .boosters = {kSugar}});
  WaitForOrders(1);
  TapBooster(kSugar);
  TapSource(kBun);
  DoubleTap(Slot(kBoard, 0));
  Wait(SugarSeconds() + 15);
  ASSERT_TRUE(Level().is_level_state_faild());
  EXPECT_TRUE(Order(1).is_mission_state_active());
  Level().HandleConditionReviveSuccess();
  WaitForOrders(2);
}

// Taking the revive wakes every guest, also those whom the sugar had stopped on their way.
TEST_F(BoostersTest, ARevivalDuringSugarSendsTheWaitingGuestsOn) {
  Start({.orders = {{kBurger}, {kBurger}},
         .condition = ELevelConditionType::kDustbin,
         .appear = 6,
         .boosters = {kSugar}});
  WaitForOrders(1);
  TapBooster(kSugar);
  TapSource(kBun);
  DoubleTap(Slot(kBoard, 0));
  WaitUntil([] { return Level().is_level_state_faild(); });
  Level().HandleConditionReviveSuccess();
  WaitUntil([] { return !Order(1).is_mission_state_active(); }, 10);
  EXPECT_TRUE(Boosters().IsSugarDuration());
}

}  // namespace
