/*
 * Scripts the tutorial steps shown while a level is played: dishes, orders, the goals and limits
 * on the HUD, the revive sheet and the props. As on the map, kRows ties a step to an aim function
 * that fills in the target just before the tip appears. Some aim functions only light up a place,
 * so a touch just leads on; others also give an action that serves, revives or uses a prop for the
 * player. Rows with a null aim show words alone.
 */
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/GameItemEntry.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/GameStringTbl.h"
#include "Classes/Implementary/GameObject/Economy/EconomyManager.h"
#include "Classes/Implementary/GameObject/FunctionProp/FunctionPropCollection.h"
#include "Classes/Implementary/GameObject/FunctionProp/GameFunctionProp.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/MakingFood/MakingFoodCollection.h"
#include "Classes/Implementary/GameObject/MakingFood/ProcessMakingFood.h"
#include "Classes/Implementary/GameObject/Mission/FoodMissionCollection.h"
#include "Classes/Implementary/GameObject/Mission/GameFoodMission.h"
#include "Classes/Implementary/GameObject/Tutor/TutorContext.h"
#include "Classes/Implementary/GameObject/Tutor/TutorStep.h"
#include "Classes/Implementary/Screen/Play/GameMenu.h"
#include "Engine/Base/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ImageView.h"

using namespace engine;
using namespace tutor;
using kitchen::Hud;

namespace {

// The combo meter's box: its offset from the meter's origin, the middle of its dial, and its size, in design pixels.
constexpr Vec2 kComboBoxOffset{100, 0};
constexpr Size kComboBoxSize{300, 100};
// The objective's icon is small, and its box large.
constexpr float kObjectiveBoxScale = 3.2f;
// The first order's box starts this far before the board's middle, in design pixels.
constexpr float kOrderBoxShift = 40;

// Null while there is no HUD, which PointAt takes as no target. The path may go through several
// levels, as "Node_limit/Image_icon" does.
Node* InLevelInfo(std::string_view path) {
  return Hud() ? ViewLogic::GetChild(Hud()->node_level_info(), path).get() : nullptr;
}

// Returns the dish even when PointAt refused it, so ReadyDish logs a dish that does not exist, but
// not one that is off the screen.
GameMakingFood* PointAtReadyDish(TutorStep& step) {
  GameMakingFood* dish = RuntimeInfo::SharedMakingFoodCollection().GetProductMakingFood(0);
  if (dish) step.PointAt(dish->node(), kTargetBoxScale, dish->Guard([dish] { dish->TouchFood(); }));
  return dish;
}

// The third serving accepts that no dish is ready, and then shows its words alone; the first two
// log it.
void ReadyDishIfAny(TutorStep& step) { PointAtReadyDish(step); }

void ReadyDish(TutorStep& step) { Verify(PointAtReadyDish(step), {}, step.shown_at); }

void ComboMeter(TutorStep& step) {
  if (const Node* meter = InLevelInfo("Node_combo")) {
    // A meter with its origin at (200, 600) gets a box from (150, 550) to (450, 650). It is set
    // directly, so PointAt's test for being on screen does not apply.
    step.box = BoxAround(meter->ConvertToWorldSpace({0, 0}) + kComboBoxOffset, kComboBoxSize);
  }
}

void ScorchedFood(TutorStep& step) {
  ProcessMakingFood* food = RuntimeInfo::SharedMakingFoodCollection().GetScorchedMakingFood();
  if (!Verify(food, {}, step.shown_at)) return;
  // Double touch is asked for only when the food was accepted as a target, so a tip of words alone
  // never waits for a second tap.
  step.double_tap = step.PointAt(food->node(), kRoomyBoxScale, food->Guard([food] { food->DoubleTouchFood(); }));
}

void LevelInfoWithAdvice(TutorStep& step) {
  // A recommended base food puts the word for ingredients into the text; any other type puts the
  // word for machines.
  const bool ingredient = User().GetLevelList().GetRecommendObj().obj_type() == EGameObjectType::kBaseFood;
  step.first_insert =
      GameStringTbl::SharedGameStringTbl().str(ingredient ? EStringId::kWordIngredients : EStringId::kWordMachines);
  // Setting the node makes Show take the hole from its outline, so no box is needed.
  if (Hud()) step.node = Hud()->node_level_info();
}

void ObjectiveIcon(TutorStep& step) {
  if (Hud()) step.PointAt(Hud()->img_level_objective_icon().node(), kObjectiveBoxScale);
}

void LimitIcon(TutorStep& step) { step.PointAt(InLevelInfo("Node_limit/Image_icon"), kTargetBoxScale); }

void ConditionIcon(TutorStep& step) {
  if (Hud()) step.PointAt(Hud()->img_level_condition_icon(), kTargetBoxScale);
}

// Towards the board's right edge, where the guest's patience shows.
void FirstOrder(TutorStep& step) {
  const GameFoodMission* order = RuntimeInfo::SharedFoodMissionCollection().GetOnePosMission();
  if (const Node* board = order ? order->GetMissionBoard() : nullptr) {
    // A board 200 wide with its origin at x = 500 gives a box from 560 to 760: it starts 40 before
    // the middle and, being as wide as the board, reaches 60 past its right edge.
    step.box = {board->ConvertToWorldSpace({0, 0}) + Vec2(board->width() / 2 - kOrderBoxShift, 0),
                board->content_size()};
  }
}

// The member function is a template argument, so the three revive rows share this code and differ
// only in how the level carries on.
template <void (GameLevel::*CarryOn)()>
void ReviveButton(TutorStep& step) {
  const auto close_sheet = [] {
    // Runs long after the step was aimed, so the HUD is looked up again. The level carries on from
    // the callback given to the sheet's exit.
    if (Hud()) Hud()->ExitLevelRevive([] { (Level().*CarryOn)(); });
  };
  // The sheet's closing is handed to the purchase as a callback, so the touch by itself does not
  // close it.
  const auto revive = [close_sheet] { RuntimeInfo::SharedEconomyManager().LevelReviveForBuy(close_sheet, {}); };
  // The box is 1.2 times the button's width but only its own height.
  if (Hud()) step.PointAt(Hud()->btn_level_revive_ok(), Vec2(kSnugBoxScale, 1), revive);
}

template <EFunctionPropId Id>
void PropButton(TutorStep& step) {
  GameFunctionProp* prop = RuntimeInfo::SharedFunctionPropCollection().game_prop(Id);
  if (prop)
    step.PointAt(prop->node(), kTargetBoxScale, [prop] { prop->HandleMomentPropTouchListener(prop->widget_node()); });
}

using Step = ETutorStepIndex;
using Words = EStringId;
constexpr ETipsDirection kNoHand = ETipsDirection::kUnchanged;
constexpr ETipsDirection kHand = ETipsDirection::kBelowRight;
constexpr bool kWorried = false;

// The four rows on guests, the dustbin, scorching and wrong orders share ConditionIcon and differ
// in words and mood.
constexpr TutorStepRow kRows[] = {
    {Step::kWelcome, Words::kTutorWelcome, kNoHand, 0, nullptr},
    {Step::kServeIntro, Words::kTutorServeIntro, kNoHand, 1, nullptr},
    {Step::kServeFirst, Words::kTutorServeFirst, kHand, 0, ReadyDish},
    {Step::kServeSecond, Words::kTutorServeSecond, kHand, 0, ReadyDish},
    {Step::kServeThird, Words::kTutorServeThird, kHand, 0, ReadyDishIfAny},
    {Step::kCombo, Words::kTutorCombo, kNoHand, 0, ComboMeter},
    {Step::kScorchedFood, Words::kTutorScorchedFood, kHand, 0, ScorchedFood, kWorried},
    {Step::kUpgradeAdvice, Words::kTutorUpgradeAdvice, kNoHand, 0, LevelInfoWithAdvice, kWorried},
    {Step::kLoveObjective, Words::kTutorLoveObjective, kNoHand, 0.5f, ObjectiveIcon},
    {Step::kLoveOrder, Words::kTutorLoveOrder, kNoHand, 0, FirstOrder},
    {Step::kTimeLimit, Words::kTutorTimeLimit, kNoHand, 0, LimitIcon},
    {Step::kNoGuestGone, Words::kTutorNoGuestGone, kNoHand, 0, ConditionIcon},
    {Step::kNoDustbin, Words::kTutorNoDustbin, kNoHand, 0, ConditionIcon},
    {Step::kNoScorch, Words::kTutorNoScorch, kNoHand, 0, ConditionIcon, kWorried},
    {Step::kNoSubmitError, Words::kTutorNoSubmitError, kNoHand, 0, ConditionIcon, kWorried},
    {Step::kReviveCondition, Words::kTutorReviveCondition, kHand, 0,
     ReviveButton<&GameLevel::HandleConditionReviveSuccess>, kWorried},
    {Step::kReviveGuests, Words::kTutorReviveGuests, kHand, 0, ReviveButton<&GameLevel::LevelAddGuest>, kWorried},
    {Step::kReviveTime, Words::kTutorReviveTime, kHand, 0, ReviveButton<&GameLevel::LevelAddTime>, kWorried},
    {Step::kCakeOrder, Words::kTutorCakeOrder, kNoHand, 0.5f, FirstOrder},
    {Step::kUseCake, Words::kTutorUseCake, kHand, 0.5f, PropButton<EFunctionPropId::kCake>},
    {Step::kUseFreeze, Words::kTutorUseFreeze, kHand, 0.5f, PropButton<EFunctionPropId::kSugar>},
    {Step::kComboIntro, Words::kTutorComboIntro, kNoHand, 0, nullptr},
    {Step::kComboObjective, Words::kTutorComboObjective, kNoHand, 0, ObjectiveIcon},
};

}  // namespace

// This table is searched before the map's, so a step present in both would be taken from here.
std::span<const TutorStepRow> PlayTutorSteps() { return kRows; }
