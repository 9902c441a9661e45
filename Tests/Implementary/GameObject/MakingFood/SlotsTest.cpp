#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/ELevelConditionType.h"
#include "Classes/Implementary/Data/Ids/EFunctionPropId.h"
#include "Classes/Implementary/Data/Static/StaticBaseFoodTbl.h"
#include "Classes/Implementary/Data/Static/StaticMachineTbl.h"
#include "Classes/Implementary/Data/Static/StaticMainFoodTbl.h"
#include "Classes/Implementary/GameObject/BaseFood/BaseFoodCollection.h"
#include "Classes/Implementary/GameObject/FunctionProp/FunctionPropCollection.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/Machine/GameMachine.h"
#include "Classes/Implementary/GameObject/Machine/MachineCollection.h"
#include "Classes/Implementary/GameObject/Machine/MatchMachine.h"
#include "Classes/Implementary/GameObject/MakingFood/GameMakingFood.h"
#include "Classes/Implementary/GameObject/MakingFood/MakingFoodCollection.h"
#include "Classes/Implementary/GameObject/MakingFood/MatchMakingFood.h"
#include "Classes/Implementary/GameObject/MakingFood/ProcessMakingFood.h"
#include "Classes/Implementary/GameObject/MakingFood/ProductMakingFood.h"
#include "Classes/Implementary/GameObject/MakingFood/TransferMakingFood.h"
#include "Classes/Implementary/GameObject/MakingFood/VectorMakingFood.h"
#include "Classes/Implementary/GameObject/Mission/GameFoodMission.h"
#include "Engine/Audio/EffectStarts.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/UI/ImageView.h"
#include "Tests/Driver/Cook.h"
#include "Tests/Support/KitchenFixture.h"

using namespace engine;
using namespace kitchen;

namespace {

using testing::ElementsAre;
using SlotsTest = KitchenFixture;

const std::vector<int>& OnPlate(int machine_id, int index) {
  return Slots().game_makingfood(machine_id, index)->match_making_food()->cur_match_base_food_ids();
}

// Runs a step of the developer's helper, with the developer flag on for it alone: the effects it starts more than once
// must each be an event of their own, and there must be some, or the step showed nothing.
void ExpectEachStartAgainItsOwnEvent(const std::function<void()>& step, const char* together) {
  User().set_is_dev(true);
  EffectStarts::Watch(true);
  step();
  const std::vector<EffectStarts::Again> again = EffectStarts::TakeAgain();
  EffectStarts::Watch(false);
  User().set_is_dev(false);
  ASSERT_FALSE(again.empty()) << together;
  for (const EffectStarts::Again& start : again) EXPECT_FALSE(start.one_event) << start.again.path;
}

TEST_F(SlotsTest, APlateTakesOnlyWhatCompletesAListedDish) {
  Start({});
  TapSource(grill::kLettuce);
  EXPECT_TRUE(Slot(grill::kBoard, 0)->IsEmpty()) << "a topping is no base";
  TapSource(grill::kBun);
  TapSource(grill::kLettuce);
  EXPECT_THAT(OnPlate(grill::kBoard, 0), ElementsAre(grill::kBun)) << "bun and lettuce is no dish";

  MakeBurger();
  TapSource(grill::kLettuce);
  TapSource(grill::kLettuce);
  TapSource(grill::kCheese);
  EXPECT_THAT(OnPlate(grill::kBoard, 0), ElementsAre(grill::kBun, grill::kPatty, grill::kLettuce, grill::kCheese));
  EXPECT_THAT(OnPlate(grill::kBoard, 1), ElementsAre(grill::kBun));

  // It is drawn in recipe order, cheese under lettuce, each layer on the thickness of the one below.
  const Node& plate = *Slot(grill::kBoard, 0)->node();
  const auto height = [&](int layer) { return FindChild(&plate, Numbered("Image_base_food_", layer))->position_y(); };
  EXPECT_EQ(height(4) - height(3), FindIngredient(grill::kCheese)->static_basefood().thickness());
}

TEST_F(SlotsTest, ASingleLevelSelfFillingBoardTakesStepsThatAreNoDishes) {
  BootToMap("--fixtures");
  // Its only dish is the noodles with all three toppings.
  constexpr int kOneLevelBoard = 9251;  // the row of the file
  ASSERT_TRUE(StaticMachineTbl::SharedStaticMachineTbl().Load("data/one_level_board.json"));
  GameMachine* board = MatchMachine::Create(MachineInfo::Create(kOneLevelBoard));
  std::vector<int> ids{noodles::kNoodles};
  EXPECT_TRUE(MatchMakingFood::PushCurMatchBaseFood(board, noodles::kEgg, ids));
  EXPECT_EQ(MatchMakingFood::CheckMainFood(board, ids), 0);
  EXPECT_FALSE(MatchMakingFood::PushCurMatchBaseFood(board, noodles::kTeaTopping, ids));
}

TEST_F(SlotsTest, ABowlGoesThroughThePotAndWaitsOnTheTray) {
  Start({.chapter = noodles::kChapter, .orders = {{noodles::kDumplings}, {noodles::kEggRamen}}, .appear = 15});
  WaitUntil([] { return !Slot(noodles::kBowls, 0)->IsEmpty(); });
  TapSource(noodles::kEgg);
  TapSlot(noodles::kBowls, 0);
  auto& pot = *Slot<ProcessMakingFood>(noodles::kPots, 0);
  ASSERT_EQ(pot.main_food(), FindDish(noodles::kEggRamen));
  WaitUntil([&] { return pot.is_state_finished(); });
  Tap(&pot);
  EXPECT_TRUE(pot.IsEmpty());
  EXPECT_EQ(Slot<VectorMakingFood>(noodles::kTray, 0)->CheckMainFood(), noodles::kEggRamen);

  WaitForOrders(2);
  // The developer auto-make sends raw bowls to the pot, never one that has been there.
  User().set_is_dev(true);
  User().set_is_ai_make(true);
  Slots().CheckHelperProcess();
  User().set_is_dev(false);
  EXPECT_TRUE(pot.IsEmpty());
  TapSlot(noodles::kTray, 0);
  WaitUntil([] { return Order(1).is_mission_state_complete(); });
  EXPECT_TRUE(Slot(noodles::kTray, 0)->IsEmpty());
}

// The finger that served the pot may come up while the level is paused, when the slot no longer hears it; the next
// food on that pot must still stand at its full size.
TEST_F(SlotsTest, APotServedUnderAFingerThatNeverCameUpCooksAtFullSize) {
  Start({.chapter = noodles::kChapter, .orders = {{noodles::kEggRamen}, {noodles::kEggRamen}}});
  auto& pot = *Slot<ProcessMakingFood>(noodles::kPots, 0);
  ASSERT_TRUE(pot.StartMakingMainFood(FindDish(noodles::kEggRamen)));
  pot.FinishMakingFood();
  WaitForOrders(1);
  const std::optional<Cook::Tap> tap = Cook::TapOn(pot);
  ASSERT_TRUE(tap);
  Input::Shared().TouchBegan(tap->point);
  driver().Wait(0.5f);
  ASSERT_TRUE(pot.IsEmpty()) << "the press served the ramen";
  Level().LevelPause();
  Input::Shared().TouchEnded(tap->point);
  driver().Wait(0.5f);
  Level().LevelResume();
  driver().Wait(0.5f);

  ASSERT_TRUE(pot.StartMakingMainFood(FindDish(noodles::kEggRamen)));
  driver().Wait(0.5f);
  EXPECT_EQ(pot.node()->scale_xy(), pot.initial_scale());
}

// A dish whose recipe is shorter than that of the dish cooked before it shows none of the earlier one's ingredients.
TEST_F(SlotsTest, APotShowsOnlyTheIngredientsOfTheDishInIt) {
  Start({.chapter = noodles::kChapter, .orders = {{noodles::kRamen}}});
  auto& pot = *Slot<ProcessMakingFood>(noodles::kPots, 0);
  const auto shown = [&] {
    int count = 0;
    for (int layer = 1; layer <= 6; ++layer) {
      const Node* image = FindChild(pot.node(), Numbered("Image_base_food_", layer));
      count += image && image->visible();
    }
    return count;
  };
  struct ShortRecipe {
    StaticMainFood& row;
    std::vector<int> kept = row.base_food_ids();
    ~ShortRecipe() { row.set_base_food_ids(kept); }
  } plain{const_cast<StaticMainFood&>(FindDish(noodles::kRamen)->static_mainfood())};
  plain.row.set_base_food_ids({noodles::kNoodles});

  ASSERT_TRUE(pot.StartMakingMainFood(FindDish(noodles::kEggRamen)));
  EXPECT_EQ(shown(), 2);
  pot.Reset();
  ASSERT_TRUE(pot.StartMakingMainFood(FindDish(noodles::kRamen)));
  EXPECT_EQ(shown(), 1);
  pot.FinishMakingFood();
  EXPECT_EQ(shown(), 1);
}

TEST_F(SlotsTest, ADishCooksAndScorchesEvenWhenThePotLacksItsPictures) {
  Start({.chapter = noodles::kChapter, .orders = {{noodles::kEggRamen}}, .condition = ELevelConditionType::kFood});
  log().Allow("function:GetChild ");
  auto& pot = *Slot<ProcessMakingFood>(noodles::kPots, 0);
  for (int layer = 1; layer <= 6; ++layer) pot.node()->RemoveChildByName(Numbered("Image_base_food_", layer));
  WaitUntil([] { return !Slot(noodles::kBowls, 0)->IsEmpty(); });
  TapSource(noodles::kEgg);
  TapSlot(noodles::kBowls, 0);
  EXPECT_NE(Slot<MatchMakingFood>(noodles::kBowls, 0)->CheckMainFood(), noodles::kEggRamen)
      << "the pot took the dish, so the bowl must not keep it";
  ASSERT_EQ(pot.main_food(), FindDish(noodles::kEggRamen));
  WaitUntil([] { return Level().IsConditionFailed(); }, 60);
  EXPECT_TRUE(pot.is_state_faild());
}

TEST_F(SlotsTest, AProducedItemIsServedWithItsTopping) {
  Start({.chapter = noodles::kChapter, .orders = {{noodles::kToppedTea}}});
  Tap(Machines().game_machine(noodles::kTeaUrn));
  auto& cup = *Slot<ProductMakingFood>(noodles::kTeaUrn, 0);
  ASSERT_TRUE(cup.is_state_making());
  EXPECT_TRUE(cup.GetFoodImg(nullptr)->visible()) << "the cup shows while it fills";
  TapSource(noodles::kTeaTopping);
  WaitUntil([&] { return cup.is_state_finished(); });
  WaitForOrders(1);
  Tap(&cup);
  EXPECT_TRUE(cup.is_state_finished()) << "the topping came too early, and plain tea is not wanted";
  Wait(0.5f);
  TapSource(noodles::kTeaTopping);
  // What the cup can serve, as the orders and the difficulty see it.
  EXPECT_EQ(cup.GetMainFood(), FindDish(noodles::kToppedTea));
  Tap(&cup);
  WaitUntil([] { return Level().is_level_state_success(); });
}

TEST_F(SlotsTest, ACupThatIsServedAndWaitsForItsOrderIsNoLongerFilled) {
  Start({.chapter = noodles::kChapter, .orders = {{noodles::kToppedTea}, {noodles::kToppedTea}}});
  Tap(Machines().game_machine(noodles::kTeaUrn));
  auto& cup = *Slot<ProductMakingFood>(noodles::kTeaUrn, 0);
  WaitUntil([&] { return cup.is_state_finished(); });
  Wait(0.5f);
  TapSource(noodles::kTeaTopping);
  WaitForOrders(2);
  Tap(&cup);
  ASSERT_TRUE(cup.is_state_submit());
  EXPECT_EQ(cup.AutoMatch({FindDish(noodles::kToppedTea)}), nullptr);
}

TEST_F(SlotsTest, ACookedToppingReachesThePlateOverTheRack) {
  Start({.chapter = pizzeria::kChapter, .orders = {{pizzeria::kToppedPizza}}});
  TapSource(pizzeria::kDough);
  TapSource(pizzeria::kCookedTopping);
  WaitUntil([] { return Slot(pizzeria::kPan, 0)->IsProduct(); });
  TapSlot(pizzeria::kPan, 0);
  auto& rack = *Slot<TransferMakingFood>(pizzeria::kRack, 0);
  Tap(&rack);
  EXPECT_TRUE(rack.is_state_fill()) << "there is no base to put it on yet";

  WaitUntil([] { return Slot(pizzeria::kOven, 0)->IsProduct(); });
  Wait(0.5f);
  TapSlot(pizzeria::kOven, 0);
  auto& plate = *Slot<MatchMakingFood>(pizzeria::kBoard, 0);
  Tap(&rack);
  EXPECT_EQ(plate.CheckMainFood(), pizzeria::kToppedPizza);
  EXPECT_TRUE(rack.IsEmpty());
}

TEST_F(SlotsTest, AnAutomaticFillThatCannotFinishTakesNothing) {
  Start({.chapter = pizzeria::kChapter, .orders = {{pizzeria::kToppedPizza}}});
  TapSource(pizzeria::kDough);
  WaitUntil([] { return Slot(pizzeria::kOven, 0)->IsProduct(); });
  EXPECT_FALSE(Slot<MatchMakingFood>(pizzeria::kBoard, 0)->ProductForCheckBasefood(FindDish(pizzeria::kToppedPizza)));
  EXPECT_TRUE(Slot(pizzeria::kOven, 0)->IsProduct());
}

TEST_F(SlotsTest, ASlotWhoseMachineThePlayerLacksStepsRoundIt) {
  Start({});
  log().Allow("MakingBaseFood");
  constexpr int kNoSuchMachine = 999999;
  RefPtr<ProcessMakingFood> pot = ProcessMakingFood::Create(kNoSuchMachine, 0);
  EXPECT_FALSE(pot->MakingBaseFood(nullptr));
  EXPECT_FALSE(pot->PlayMakingAni());
  RefPtr<ProductMakingFood> oven = ProductMakingFood::Create(kNoSuchMachine, 0);
  EXPECT_EQ(oven->GetMainFood(), nullptr);
  EXPECT_FALSE(oven->DoubleTouchFood());
}

TEST_F(SlotsTest, BinningADishCallsOffOnlyTheWrongDishCheckThatIsPending) {
  Start({.orders = {{grill::kJuice}}, .condition = ELevelConditionType::kSubmit});
  const GameMakingFood* plate = Slot(grill::kBoard, 0);
  MakeBurger();
  DoubleTap(plate);
  Wait(1);
  EXPECT_FALSE(Level().IsConditionFailed());

  // No check is pending for a bare bun, so binning it must not excuse the next wrong dish.
  TapSource(grill::kBun);
  DoubleTap(plate);
  MakeBurger();
  Tap(plate);
  EXPECT_NEAR(TimeUntil([] { return Level().IsConditionFailedForSubmit(); }), 0.4f, 0.07f);
}

// The plate's own dish is struck off the wanted list first, and the plate may then grow into one still wanted.
TEST_F(SlotsTest, TheDeveloperAutoMatchLetsTheFullestPlateCompleteADishStillWanted) {
  Start({.orders = {{grill::kBurger, grill::kLettuceBurger}}});
  WaitForOrders(1);
  MakeBurger();
  User().set_is_dev(true);
  User().set_is_ai_match(true);
  EXPECT_TRUE(Machines().CheckHelperMatch());
  User().set_is_dev(false);
  EXPECT_THAT(OnPlate(grill::kBoard, 0), ElementsAre(grill::kBun, grill::kPatty, grill::kLettuce));
  EXPECT_TRUE(Slot(grill::kBoard, 1)->IsEmpty());
}

// Each unit that the auto-feed puts down in one tick goes onto a slot of its own, and the sound report hears each as
// an event of its own rather than one event sounded again; so does each cooked unit that it puts onto a plate.
TEST_F(SlotsTest, TheDeveloperAutoFeedPutsEachUnitOnASlotOfItsOwnAndSoundsForEach) {
  Start({.orders = {{grill::kBurger}, {grill::kBurger}}});
  WaitForOrders(2);
  User().set_is_ai_match(true);
  User().set_is_ai_make(true);
  ExpectEachStartAgainItsOwnEvent([] { Sources().BaseFoodTick(0); }, "two buns and two patties sound in the same tick");

  GameMachine* board = Machines().game_machine(grill::kBoard);
  GameMachine* cooker = Machines().game_machine(grill::kGrill);
  ASSERT_GE(board->open_slot_count(), 2);
  ASSERT_GE(cooker->open_slot_count(), 2);
  for (int i = 0; i < board->open_slot_count(); ++i) EXPECT_THAT(OnPlate(grill::kBoard, i), ElementsAre(grill::kBun));
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(Slot(grill::kGrill, i)->IsEmpty()) << "a patty on grill slot " << i;

  // The two patties, cooked, go onto the two buns in one helper step: two foods placed.
  WaitUntil([] { return Slot<ProcessMakingFood>(grill::kGrill, 1)->IsProduct(); });
  User().set_is_ai_make(false);
  ExpectEachStartAgainItsOwnEvent([] { EXPECT_TRUE(Machines().CheckHelperMatch()); },
                                  "two patties sound in the same step");
  for (int i = 0; i < 2; ++i) EXPECT_THAT(OnPlate(grill::kBoard, i), ElementsAre(grill::kBun, grill::kPatty));
}

// In the tick where the developer's helper puts patties on the grill, the fryer may start its batch of its own: the
// same sizzle from two machines, each at work on its own.
TEST_F(SlotsTest, TheGrillThatTheHelperFeedsAndTheFryerThatStartsInThatTickSizzleEachForItself) {
  Start({.orders = {{grill::kBurger, grill::kFries}}});
  WaitForOrders(1);
  User().set_is_ai_make(true);
  ExpectEachStartAgainItsOwnEvent(
      [] {
        Sources().BaseFoodTick(0);
        Machines().MachineTick(0);
      },
      "the grill and the fryer sizzle in the same tick");

  ASSERT_TRUE(Slot(grill::kFryer, 0)->IsProduct() || !Slot(grill::kFryer, 0)->IsEmpty()) << "the fryer started";
  ASSERT_FALSE(Slot(grill::kGrill, 0)->IsEmpty()) << "a patty on the grill";
}

// The developer's helper sends every bowl that waits for the pot in one step: each bowl is a food set cooking, and
// the pots' boil at once is two foods' and not one food's heard twice.
TEST_F(SlotsTest, TwoBowlsThatTheHelperSendsToThePotsInOneStepBoilEachForItself) {
  Start({.chapter = noodles::kChapter, .orders = {{noodles::kEggRamen}, {noodles::kEggRamen}}, .appear = 15});
  WaitUntil([] { return !Slot(noodles::kBowls, 0)->IsEmpty() && !Slot(noodles::kBowls, 1)->IsEmpty(); });
  TapSource(noodles::kEgg);
  TapSource(noodles::kEgg);
  for (int i = 0; i < 2; ++i) EXPECT_THAT(OnPlate(noodles::kBowls, i), ElementsAre(noodles::kNoodles, noodles::kEgg));
  WaitForOrders(2);
  User().set_is_ai_make(true);
  ExpectEachStartAgainItsOwnEvent([] { EXPECT_TRUE(Slots().CheckHelperProcess()); }, "two pots boil in the same step");
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(Slot(noodles::kPots, i)->IsEmpty()) << "a bowl in pot " << i;
}

TEST_F(SlotsTest, TheDeveloperAutoPlayWinsInEveryKitchen) {
  for (const int chapter : {1, 2, 3, 4}) {
    SCOPED_TRACE(chapter);
    StartShipped(chapter, kLevel, 2);
    Boosters().AttachProp(EFunctionPropId::kNoCookFailed);
    User().set_is_dev(true);
    User().set_is_ai_make(true);
    User().set_is_ai_match(true);
    User().set_is_ai_submit(true);
    WaitUntil([] { return Level().is_level_state_success(); }, 400);
    User().set_is_dev(false);
  }
}

}  // namespace

namespace {

// Whatever the copy draws besides pictures: sprites, rigs and the lock.
int StrayMarks(const Node& node) {
  int count = 0;
  for (const Node* child : node.children()) {
    if (!child->visible()) continue;
    if (!dynamic_cast<const Widget*>(child) || child->name() == "Image_lock") ++count;
    count += StrayMarks(*child);
  }
  return count;
}

// An order bubble drawn while a slot shows an effect, a mark or its machine's lock shows the dish alone.
TEST_F(SlotsTest, APictureCopyOfADishLeavesTheSlotsEffectsAndMarksBehind) {
  Start({.chapter = noodles::kChapter, .orders = {{noodles::kEggRamen}}});
  for (const auto& [machine, what] : {std::pair{noodles::kBowls, "plate"}, {noodles::kPots, "pot"}}) {
    SCOPED_TRACE(what);
    GameMakingFood& slot = *Slot(machine, 0);
    Node* owner = slot.node()->parent();
    owner->AddChild(Sprite::Create());
    slot.node()->AddChild(Sprite::Create());
    slot.node()->AddChild(ImageView::Create());
    slot.node()->children().back()->set_name("Image_lock");
    RefPtr<Widget> copy = slot.CloneDisplayFood(FindDish(noodles::kEggRamen), {100, 100});
    ASSERT_TRUE(copy);
    EXPECT_GT(StrayMarks(*owner), 0);
    EXPECT_EQ(StrayMarks(*copy), 0);
  }
  // An order that lost its dish's record gets no slot to draw it from, and that is reported.
  log().Allow("GetMainFoodFromInfo");
  EXPECT_EQ(Slots().GetMainFoodFromInfo(nullptr, 0), nullptr);
  EXPECT_TRUE(log().Saw("GetMainFoodFromInfo"));
}

}  // namespace
