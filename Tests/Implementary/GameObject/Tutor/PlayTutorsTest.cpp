#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodList.h"
#include "Classes/Implementary/Data/Enums/ELevelLimitType.h"
#include "Classes/Implementary/Data/Enums/EMachineAudioIndex.h"
#include "Classes/Implementary/Data/Ids/EFunctionPropId.h"
#include "Classes/Implementary/Data/Static/StaticLevelTbl.h"
#include "Classes/Implementary/Data/Static/StaticMachineTbl.h"
#include "Classes/Implementary/GameObject/BaseFood/BaseFoodCollection.h"
#include "Classes/Implementary/GameObject/BaseFood/GameBaseFood.h"
#include "Classes/Implementary/GameObject/Machine/ProductMachine.h"
#include "Classes/Implementary/GameObject/MakingFood/MakingFoodCollection.h"
#include "Classes/Implementary/GameObject/Mission/FoodMissionCollection.h"
#include "Classes/Implementary/GameObject/Mission/GameFoodMission.h"
#include "Classes/Implementary/Screen/Play/GameMenu.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Engine/Base/Clock.h"
#include "Tests/Implementary/GameObject/Tutor/TutorTest.h"
#include "Tests/Support/KitchenFixture.h"
#include "Tests/Support/Listening.h"

namespace {

using enum ETutorId;
using tutor::Level;

// The player leaves the game for a while and comes back.
void GoAwayAndBack(Driver& driver) {
  driver.game().EnterBackground();
  engine::Clock::Advance(16);
  driver.game().EnterForeground();
  driver.Wait(1);
}

struct Lesson {
  ETutorId id;
  int level;
  std::string tips;
  // The booster that a revive lesson spends when the player holds one.
  EFunctionPropId revive = EFunctionPropId::kNone;
  // How the orders are drawn after a touch outside has cut the lesson short.
  EGameLevelDifficultType cut_short = EGameLevelDifficultType::kDefault;
};

std::string NameOf(const testing::TestParamInfo<Lesson>& lesson) { return std::to_string(ToInt(lesson.param.id)); }

// On levels that the player has won before, so that no new dish interrupts.
class PlayTutorsTest : public TutorTest, public testing::WithParamInterface<Lesson> {
 protected:
  void Start(ETutorId id, int level) {
    ASSERT_TRUE(Arrive(121, {id}, [] {
      for (const EFunctionPropId prop : {EFunctionPropId::kCake, EFunctionPropId::kSugar}) {
        User().GetFunctionPropList().function_prop_info_for_id(ToInt(prop))->Unlock();
      }
    }));
    EnterLevel(level);
  }

  void ExpectPlayGoesOn() {
    EXPECT_TRUE(driver().WaitUntil([] { return tutor::Runtime().IsNormalPlaying() && !IsLocked(); }, 8));
    EXPECT_TRUE(Play("wait Image_mission"));
  }
};

using LevelStartTutorsTest = PlayTutorsTest;

TEST_P(LevelStartTutorsTest, ExplainsTheLevelAndLetsItRun) {
  ASSERT_NO_FATAL_FAILURE(Start(GetParam().id, GetParam().level));
  Follow(GetParam().id, GetParam().tips);
  ExpectPlayGoesOn();
}

TEST_P(LevelStartTutorsTest, ATouchOutsideEndsItAndLetsTheLevelRun) {
  ASSERT_NO_FATAL_FAILURE(Start(GetParam().id, GetParam().level));
  for (int tip = 0; tip < 3 && Tutors().IsTutorRunning(); ++tip) {
    Wait(5);
    driver().Tap({5, 400});
  }
  Wait(1);
  EXPECT_TRUE(User().IsPassTutor(GetParam().id));
  EXPECT_EQ(Level().difficult_type(), GetParam().cut_short);
  ExpectPlayGoesOn();
}

INSTANTIATE_TEST_SUITE_P(
    Each, LevelStartTutorsTest,
    testing::Values(Lesson{kWelcome, 101, "t"}, Lesson{kServeAndCombo, 102, "toooo"}, Lesson{kLoveObjective, 105, "oo"},
                    Lesson{kTimeLimit, 103, "o"}, Lesson{kComboObjective, 109, "to"}, Lesson{kNoGuestGone, 106, "o"},
                    Lesson{kNoDustbin, 113, "o"}, Lesson{kNoScorch, 110, "o"}, Lesson{kNoSubmitError, 114, "o"},
                    Lesson{kUseCake, 107, "oo"},
                    Lesson{kUseFreeze, 107, "o", EFunctionPropId::kNone, EGameLevelDifficultType::kScarce1Of1}),
    NameOf);

// The lesson paused the level: coming back to the game must not set it running under the tip.
TEST_F(PlayTutorsTest, ALessonKeepsItsLevelPausedWhenThePlayerComesBack) {
  ASSERT_NO_FATAL_FAILURE(Start(kServeAndCombo, 102));
  ASSERT_TRUE(driver().WaitUntil(AwaitsTouch, 40));
  GoAwayAndBack(driver());
  EXPECT_TRUE(Level().is_pause());
  EXPECT_TRUE(AwaitsTouch());
  Follow(kServeAndCombo, "toooo");
  ExpectPlayGoesOn();
}

using ReviveTutorsTest = PlayTutorsTest;

TEST_P(ReviveTutorsTest, BuysARevivalAfterALostLevel) {
  ASSERT_NO_FATAL_FAILURE(Start(GetParam().id, GetParam().level));
  const int gems = User().GetEconomyList().user_economy().gems;
  Follow(GetParam().id, GetParam().tips, 400);
  ExpectPlayGoesOn();
  EXPECT_LT(User().GetEconomyList().user_economy().gems, gems);
}

// A new player starts with some revives; the lesson spends one of those before any gems.
TEST_P(ReviveTutorsTest, SpendsARevivalBoosterHeldBeforeGems) {
  ASSERT_NO_FATAL_FAILURE(Start(GetParam().id, GetParam().level));
  FunctionPropInfo& booster = *User().GetFunctionPropList().function_prop_info_for_id(ToInt(GetParam().revive));
  ASSERT_TRUE(booster.AddProp(1));
  const int gems = User().GetEconomyList().user_economy().gems;
  const int held = booster.GetStack();
  Follow(GetParam().id, GetParam().tips, 400);
  ExpectPlayGoesOn();
  EXPECT_EQ(User().GetEconomyList().user_economy().gems, gems);
  EXPECT_EQ(booster.GetStack(), held - 1);
}

INSTANTIATE_TEST_SUITE_P(Each, ReviveTutorsTest,
                         testing::Values(Lesson{kReviveCondition, 106, "o", EFunctionPropId::kConditionRevive},
                                         Lesson{kReviveGuests, 101, "o", EFunctionPropId::kGuestRevive},
                                         Lesson{kReviveTime, 103, "o", EFunctionPropId::kDurationRevive}),
                         NameOf);

TEST_F(PlayTutorsTest, AdviceComesBeforeTheOfferToRevive) {
  ASSERT_NO_FATAL_FAILURE(Start(kUpgradeAdvice, 103));
  Follow(kUpgradeAdvice, "o", 200);
  EXPECT_TRUE(Play("expect enabled Button_ok"));
}

// The advice points at the level's bar: the cover is cut away round the bar's own picture, and dims the rest.
class BarAdviceTest : public TutorTest, public testing::WithParamInterface<const char*> {};

TEST_P(BarAdviceTest, LeavesTheLevelsBarUndimmed) {
  ASSERT_TRUE(ArriveOnMap(driver(), 121, {kUpgradeAdvice}, {}, "", fmt::format("--size {}", GetParam())))
      << driver().error();
  EnterLevel(103);
  ASSERT_TRUE(driver().WaitUntil([] { return Tutors().IsTutorRunning(kUpgradeAdvice) && AwaitsTouch(); }, 200));
  Wait(0.4f);
  driver().Screenshot(fmt::format("tutorial_05_{}", GetParam()));
  const engine::Vec2 pixels_per_unit = engine::Stage::Shared().view_scales();
  const auto pixel = [&](const engine::Bitmap& screen, engine::Vec2 at) {
    at *= pixels_per_unit;
    return screen.pixel(static_cast<int>(at.x), screen.height() - 1 - static_cast<int>(at.y));
  };
  const engine::Vec2 on_bar = Overlay()->target_rect().center();
  const engine::Vec2 on_kitchen = engine::Stage::Shared().design_size().center();
  const engine::Bitmap covered = engine::Stage::Shared().Screenshot();
  Overlay()->HideForceTips();
  const engine::Bitmap bare = engine::Stage::Shared().Screenshot();
  EXPECT_EQ(pixel(covered, on_bar), pixel(bare, on_bar));
  EXPECT_NE(pixel(covered, on_kitchen), pixel(bare, on_kitchen));
}

INSTANTIATE_TEST_SUITE_P(Screens, BarAdviceTest, testing::Values("960x720", "1280x720", "1600x720"));

TEST_F(PlayTutorsTest, ScorchedFoodTakesADoubleTapAndTheNextTipASingleOne) {
  ASSERT_NO_FATAL_FAILURE(Start(kScorchedFood, 107));
  Wait(5);
  RuntimeInfo::SharedBaseFoodCollection().game_basefood(grill::kPatty)->TouchFood();
  ASSERT_TRUE(driver().WaitUntil(AwaitsTouch, 40));
  for (int slow_tap = 0; slow_tap < 2; ++slow_tap) {
    driver().Tap(Overlay()->target_rect().center());
    Wait(0.5f);
  }
  EXPECT_TRUE(Level().is_level_state_pause());

  Follow(kScorchedFood, "o");
  EXPECT_FALSE(RuntimeInfo::SharedMakingFoodCollection().GetScorchedMakingFood());
  ExpectPlayGoesOn();
}

// The combo step's box is as wide as the hole, which keeps four fifths of that as its height, and it stands right of
// the meter's dial so that the whole gauge lies inside.
TEST_F(PlayTutorsTest, TheComboStepsHoleTakesTheWholeMeter) {
  ASSERT_NO_FATAL_FAILURE(Start(kServeAndCombo, 102));
  ASSERT_TRUE(driver().WaitUntil(AwaitsTouch, 40));
  Overlay()->EndForceTips();
  tutor::Screens().HandleTutor(kServeAndCombo, ETutorStepIndex::kCombo, {}, {}, false);
  const engine::Rect hole = Overlay()->target_rect();
  EXPECT_EQ(hole.size, engine::Size(300, 240));
  const engine::Node* meter = FindTopmost("Node_combo");
  ASSERT_NE(meter, nullptr);
  const engine::Vec2 middle = meter->ConvertToWorldSpace({100, 0});
  EXPECT_NEAR(hole.center().x, middle.x, 0.5f);
  EXPECT_NEAR(hole.center().y, middle.y, 0.5f);
  for (const char* part : {"Node_combo/Image_dial", "Node_combo/Image_gauge"}) {
    const engine::Rect box = FindTopmost(part)->WorldBoundingBox();
    EXPECT_TRUE(hole.Contains(box.origin) && hole.Contains({box.max_x(), box.max_y()})) << part;
  }
}

// The serve that makes a combo of three lights the stars with the combo's sound, then restarts the combo timer, where
// the lesson's combo step holds three stars lit: those are heard once, as the serve lights them.
TEST_F(PlayTutorsTest, TheLessonsComboIsHeardOnceAsTheServeLightsIt) {
  ASSERT_NO_FATAL_FAILURE(Start(kServeAndCombo, 102));
  FollowTips(
      [] { return Tutors().IsTutorRunning(kServeAndCombo) && !Tutors().IsTutorRunningStep(ETutorStepIndex::kCombo); },
      "combo_sound");
  ASSERT_TRUE(Tutors().IsTutorRunningStep(ETutorStepIndex::kCombo));
  const int once = listening::Listen(EAudioId::kCombo3);
  ASSERT_GT(once, 1000);

  GameMenu& hud = *ViewManager::SharedViewManager().GetGameMenuView();
  hud.RefreshComboTips(3);
  hud.UpdateComboDuration(Level().GetComboTime());
  EXPECT_NEAR(listening::Loudest(), once, once / 10);
  EXPECT_TRUE(Play("expect Image_combo3\nexpect gone Image_combo4"));
}

// Every level at which a kitchen gets a new ingredient.
class NewDishTest : public TutorTest, public testing::WithParamInterface<int> {
 protected:
  static FunctionPropInfo& Sugar() {
    return *User().GetFunctionPropList().function_prop_info_for_id(ToInt(EFunctionPropId::kSugar));
  }

  // Arrives before `level` with a sugar booster in hand, and makes the level end with its first guest, the one walked
  // through: served or gone, that guest ends the level while the walkthrough holds it paused, so the end comes at the
  // walkthrough's resume.
  testing::AssertionResult ArriveForALevelThatEndsUnderIt(int level) {
    auto arrived = Arrive(level, {}, [] {
      Sugar().Unlock();
      Sugar().AddProp(1);
    });
    StaticLevel& row = *StaticLevelTbl::SharedStaticLevelTbl().static_levels_modify().at(level);
    row.set_levels_limit_type(std::vector<int>(3, ToInt(ELevelLimitType::kGuests)));
    row.set_levels_limit(std::vector<int>(3, 1));
    return arrived;
  }

  // From the level's end to its result the player taps the sugar booster: the screen stays locked and none is spent.
  // The sugar is the booster that an open screen would lose there; the cake wants a waiting guest to land on, and the
  // level's only guest is gone by then.
  void ExpectNoBoosterSpentUntilTheResult() {
    ASSERT_TRUE(Level().is_level_state_over());
    const engine::Node* button = FindTopmost("Image_sugar");
    ASSERT_NE(button, nullptr);
    const int held = Sugar().GetStack();
    bool unlocked = false;
    EXPECT_TRUE(driver().WaitUntil(
        [&] {
          unlocked |= !IsLocked();
          driver().Tap(button->WorldBoundingBox().center());
          return !Level().is_level_state_over();
        },
        10));
    EXPECT_FALSE(unlocked);
    EXPECT_EQ(Sugar().GetStack(), held) << "a sugar was spent on a level that is over";
    EXPECT_TRUE(Level().is_level_state_success() || Level().is_level_state_faild());
  }
};

TEST_P(NewDishTest, IsWalkedThroughByFollowingTheHand) {
  ASSERT_TRUE(Arrive(GetParam(), {}));
  EnterLevel(GetParam());
  const auto running = [] { return Tutors().is_new_food_tutor_running(); };
  ASSERT_TRUE(driver().WaitUntil(running, 30));
  MainFoodInfo* dish = Tutors().cur_tutor_cur_food();
  // A step that finds nothing to point at ends the walkthrough as well, so the serve itself is watched for.
  bool served = false;
  bool was_ready = false;
  const auto watch = [&] {
    const bool ready = Tutors().GetNewFoodCurTutorID(dish) == EGameNewFoodTutorId::kServe;
    served |= std::exchange(was_ready, ready) && !ready;
    return running() && Tutors().cur_tutor_cur_food() == dish;
  };
  const std::string tips = FollowTips(watch, fmt::format("new_dish_{}", GetParam()));
  EXPECT_THAT(tips, testing::MatchesRegex("o{1,8}"));
  EXPECT_FALSE(dish->CheckLevelNewFood(GetParam() % 100, true));
  // A new topping gets one hint; any other dish is made and served.
  EXPECT_TRUE(dish->IsNeedForceTutor(GetParam() % 100) ? served : tips.size() == 1);
  EXPECT_TRUE(running() || (!IsLocked() && !Level().is_level_state_pause()));
}

// A touch that starts the cooker sets going both the next step and the step after the cooking, which land together
// when the food is done: each step's tip is heard once. The kitchen is hushed until a tip is up, so that what is heard
// is the tip alone.
TEST_F(NewDishTest, EachTipIsHeardOnceWhereTwoStepsBringItTogether) {
  ASSERT_TRUE(Arrive(304, {}));
  EnterLevel(304);
  ASSERT_TRUE(driver().WaitUntil(AwaitsTouch, 30));
  const int once = listening::Listen(EAudioId::kTutorTip);
  ASSERT_GT(once, 1000);
  const auto running = [] { return Tutors().is_new_food_tutor_running(); };
  const auto hush_until_a_tip = [&] {
    if (!running() || Overlay()->is_show_tips()) return true;
    Common::SharedAudio().StopAllEffect();
    listening::Loudest();
    return false;
  };

  std::vector<int> heard;
  while (heard.size() < 8 && driver().WaitUntil(AwaitsTouch, 30) && running()) {
    driver().Tap(Overlay()->target_rect().center());
    ASSERT_TRUE(driver().WaitUntil([] { return !Overlay()->is_show_tips(); }, 5));
    ASSERT_TRUE(driver().WaitUntil(hush_until_a_tip, 30));
    if (!running()) break;
    heard.push_back(listening::Loudest());
  }
  ASSERT_GE(heard.size(), 3U);
  for (std::size_t tip = 0; tip < heard.size(); ++tip) EXPECT_NEAR(heard[tip], once, once / 10) << "tip " << tip + 2;
}

// The touch that starts the product machine sets going both the next step, which waits out the machine, and the step
// after the machine's time: the two land in the very frame that the machine rings its product done. What is heard
// then is the serve tip once and the ring once, two sounds of their own, however loud together.
TEST_F(NewDishTest, TheServeTipIsHeardOnceWithTheProductsRing) {
  ASSERT_TRUE(Arrive(112, {}));
  EnterLevel(112);
  ASSERT_TRUE(driver().WaitUntil(AwaitsTouch, 30));
  MainFoodInfo* dish = Tutors().cur_tutor_cur_food();
  ASSERT_EQ(Tutors().GetNewFoodCurTutorID(dish), EGameNewFoodTutorId::kStartProduct);
  const ProductMachine* producer = Tutors().GetNewFoodProductMachine(dish);
  ASSERT_NE(producer, nullptr);
  const EAudioId ring = producer->static_machine().audio_id(EMachineAudioIndex::kFinish);
  const int tip_and_ring = listening::Listen({EAudioId::kTutorTip, ring});
  ASSERT_GT(tip_and_ring, listening::Listen(EAudioId::kTutorTip) * 3 / 2);

  driver().Tap(Overlay()->target_rect().center());
  ASSERT_TRUE(driver().WaitUntil([] { return !Overlay()->is_show_tips(); }, 5));
  ASSERT_TRUE(driver().WaitUntil(
      [] {
        if (Overlay()->is_show_tips()) return true;
        Common::SharedAudio().StopAllEffect();
        listening::Loudest();
        return false;
      },
      30));
  EXPECT_EQ(Tutors().GetNewFoodCurTutorID(dish), EGameNewFoodTutorId::kServe);
  EXPECT_NEAR(listening::Loudest(), tip_and_ring, tip_and_ring / 10);
}

TEST_F(NewDishTest, AStepWithNothingToPointAtEndsTheWalkthroughOnce) {
  ASSERT_TRUE(Arrive(201, {}));
  EnterLevel(201);
  ASSERT_TRUE(driver().WaitUntil(AwaitsTouch));
  Overlay()->EndForceTips();
  int ends = 0;
  for (const auto kind : {EGameNewFoodTutorId::kToppingHint, EGameNewFoodTutorId::kTakeStoredTopping}) {
    Tutors().HandleNewFoodTutor(
        nullptr, Tutors().cur_tutor_cur_food(), [&] { ++ends; }, kind, "");
  }
  EXPECT_EQ(ends, 0);
  Wait(1);
  EXPECT_EQ(ends, 1);
}

TEST_F(NewDishTest, ATouchOutsideEndsItHalfWay) {
  ASSERT_TRUE(Arrive(301, {}));
  EnterLevel(301);
  int tips = 0;
  FollowTips([&] { return !AwaitsTouch() || ++tips < 5; }, "new_dish_skipped");
  Wait(3);
  ASSERT_TRUE(AwaitsTouch());
  driver().Tap({5, 400});
  Wait(3);
  EXPECT_FALSE(Tutors().is_new_food_tutor_running() || AwaitsTouch() || IsLocked());
  EXPECT_TRUE(Play("tap Image_pause"));
}

// Coming back to the game leaves the level held, so nothing in the kitchen goes on under the tip: a dish left to
// scorch would have its lesson offered.
TEST_F(NewDishTest, IsStillHeldWhenThePlayerComesBack) {
  ASSERT_TRUE(Arrive(201, {}));
  EnterLevel(201);
  ASSERT_TRUE(driver().WaitUntil(AwaitsTouch, 30));
  GoAwayAndBack(driver());
  EXPECT_TRUE(Level().is_pause());
  EXPECT_TRUE(Tutors().is_new_food_tutor_running() && AwaitsTouch());
}

// A lesson offered during the walkthrough, as for a dish that scorches while a cooker runs, would take the overlay
// from it: the walkthrough would never end, and the level's pause button and next orders would wait on it for good.
TEST_F(NewDishTest, NoLessonTakesTheOverlayFromIt) {
  ASSERT_TRUE(Arrive(201, {kScorchedFood}));
  EnterLevel(201);
  ASSERT_TRUE(driver().WaitUntil(AwaitsTouch, 30));
  EXPECT_FALSE(Tutors().CheckTutor(kScorchedFood, {}, {}, {}, 0, true));
  const auto running = [] { return Tutors().is_new_food_tutor_running(); };
  FollowTips(running, "new_dish_under_a_lesson");
  EXPECT_FALSE(running() || Tutors().IsTutorRunning() || IsLocked());
  EXPECT_TRUE(Play("tap Image_pause"));
}

// The kitchen is asked for another new dish as soon as a walkthrough is skipped, and that one must keep the screen.
TEST_F(NewDishTest, ASecondDishWalkedThroughAfterASkipKeepsTheScreenLocked) {
  ASSERT_TRUE(Arrive(401, {}));
  EnterLevel(401);
  ASSERT_TRUE(driver().WaitUntil(AwaitsTouch, 30));
  MainFoodInfo* first = Tutors().cur_tutor_cur_food();
  MainFoodInfo* second = User().GetMainFoodList().mainfood_info(421);
  ASSERT_TRUE(second && second->CheckLevelNewFood(1, true));
  // The same order now also asks for a second dish that is new at this level.
  GameFoodMission* order = nullptr;
  for (GameFoodMission* each : RuntimeInfo::SharedFoodMissionCollection().GetPosMissions()) {
    for (int place = 0; place < each->GetMissionFoodsSize(); ++place) {
      if (each->GetMissionFood(place) == first) {
        each->SetMissionFood(place, second);
        order = each;
      }
    }
  }
  ASSERT_NE(order, nullptr);
  driver().Tap(Overlay()->target_rect().center());
  ASSERT_TRUE(driver().WaitUntil(AwaitsTouch, 30));
  Wait(3);
  driver().Tap({5, 400});
  Wait(0.5f);
  ASSERT_EQ(Tutors().cur_tutor_cur_food(), second);
  EXPECT_TRUE(IsLocked());
  EXPECT_TRUE(driver().WaitUntil(AwaitsTouch, 20));
  EXPECT_TRUE(IsLocked());
}

// The level's only guest is the one walked through: serving the dish ends the level, and the end, held back while
// the walkthrough paused the level, comes as the walkthrough resumes it. The screen must stay locked until the result,
// or a booster could be spent on a level that is over.
TEST_F(NewDishTest, ALevelThatEndsWithItStaysLockedUntilTheResult) {
  ASSERT_TRUE(ArriveForALevelThatEndsUnderIt(201));
  EnterLevel(201);
  const auto running = [] { return Tutors().is_new_food_tutor_running(); };
  ASSERT_TRUE(driver().WaitUntil(running, 30));
  bool ended_under_it = false;
  const std::string tips = FollowTips(
      [&] {
        ended_under_it |= running() && Level().IsResultRunning();
        return running();
      },
      "new_dish_last_guest");
  ASSERT_FALSE(tips.empty());
  ASSERT_FALSE(ended_under_it);
  ExpectNoBoosterSpentUntilTheResult();
}

// The walked-through guest gives up while the level is held, and the player then ends the walkthrough with a touch
// outside its tip: the resume ends the level, and its lock must hold until the result as when the walkthrough ends
// by itself.
TEST_F(NewDishTest, AnEarlyEndThatEndsTheLevelKeepsItLocked) {
  ASSERT_TRUE(ArriveForALevelThatEndsUnderIt(201));
  EnterLevel(201);
  ASSERT_TRUE(driver().WaitUntil(AwaitsTouch, 30));
  driver().Tap(Overlay()->target_rect().center());
  ASSERT_TRUE(driver().WaitUntil(AwaitsTouch, 30));
  const std::vector<GameFoodMission*> orders = RuntimeInfo::SharedFoodMissionCollection().GetPosMissions();
  ASSERT_EQ(orders.size(), 1U);
  orders.front()->MissionTimeOut();
  ASSERT_TRUE(Level().is_pause() && !Level().IsResultRunning());
  Wait(3);
  driver().Tap({5, 400});
  ASSERT_TRUE(driver().WaitUntil([] { return !Tutors().is_new_food_tutor_running(); }, 5));
  ExpectNoBoosterSpentUntilTheResult();
}

// The manager outlives a game that ends under a walkthrough: the game launched next must find none running, or it
// would offer no lesson and no walkthrough again.
TEST_F(NewDishTest, AGameThatEndsUnderItLeavesNoneForTheNextLaunch) {
  ASSERT_TRUE(Arrive(201, {}));
  EnterLevel(201);
  ASSERT_TRUE(driver().WaitUntil(AwaitsTouch, 30));
  ASSERT_TRUE(Play("relaunch\nwait 3"));
  EXPECT_FALSE(Tutors().is_new_food_tutor_running());
  EXPECT_EQ(Tutors().cur_tutor_cur_food(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Each, NewDishTest,
                         testing::Values(112, 116, 201, 202, 203, 206, 208, 210, 214, 217, 301, 302, 304, 308, 312, 316,
                                         401, 403, 406, 411, 415),
                         testing::PrintToStringParamName());

}  // namespace
