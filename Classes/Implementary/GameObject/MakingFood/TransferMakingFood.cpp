/*
 * Keeps a single topping for later use. FillBaseFood takes it into an empty place, SubmitBaseFood
 * offers it to its board, and an accepted offer ends, like ForceSubmitBaseFood, in Reset, which
 * drops it. The state and held_food_ are changed together, and the picture is drawn from
 * held_food_ alone.
 */
#include "Classes/Implementary/GameObject/MakingFood/TransferMakingFood.h"

#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodInfo.h"
#include "Classes/Implementary/Data/Enums/EBaseFoodResType.h"
#include "Classes/Implementary/Data/Static/StaticBaseFoodTbl.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Classes/Implementary/GameObject/BaseFood/BaseFoodCollection.h"
#include "Classes/Implementary/GameObject/BaseFood/GameBaseFood.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Machine/MatchMachine.h"
#include "Engine/Base/Log.h"
#include "Engine/UI/ImageView.h"

using namespace engine;
using namespace kitchen;

TransferMakingFood* TransferMakingFood::Create(int machine_id, int index) {
  return CreateAs<TransferMakingFood>(machine_id, index);
}

void TransferMakingFood::InitMakingFood(int machine_id, int index) {
  GameMakingFood::InitMakingFood(machine_id, index);
  regist_machine_fsm(EState::kCount);
}

void TransferMakingFood::Reset() {
  GameMakingFood::Reset();
  reset_machine_fsm();
  HideFoods();
  Settle();
  held_food_ = nullptr;
}

// Refuses without any change unless the place is empty and the topping's static data marks it as a
// process auxiliary. held_food_ has to be set before RefreshCurRes, which hides the image while it
// is null.
bool TransferMakingFood::FillBaseFood(GameBaseFood* food) {
  if (!is_state_empty() || !food->static_basefood().is_process_auxiliary()) return false;
  Settle();
  held_food_ = food->basefood_info();
  fsm_.Go(EState::kFill);
  RefreshCurRes();
  return true;
}

bool TransferMakingFood::SubmitBaseFood() {
  GameBaseFood* food = is_state_fill() ? GetTransferFood() : nullptr;
  auto* board = food ? dynamic_cast<MatchMachine*>(food->GetFoodMatchMachine()) : nullptr;
  // The place is emptied only after the board has accepted the topping; with no board, or on a
  // refusal, it stays here for another tap.
  if (!board || !board->MatchFood(food)) return false;
  ForceSubmitBaseFood();
  return true;
}

void TransferMakingFood::ForceSubmitBaseFood() {
  fsm_.Go(EState::kSubmit);
  Reset();
}

bool TransferMakingFood::DoubleTouchFood() {
  if (!is_state_fill()) return false;
  ThrowAway();
  return true;
}

// Only the info is kept, so the food object is looked up by cls_id on each call.
GameBaseFood* TransferMakingFood::GetTransferFood() const {
  return held_food_ ? Sources().game_basefood(held_food_->cls_id()) : nullptr;
}

void TransferMakingFood::RefreshCurRes() {
  ImageView* image = NeedFoodImage(node(), 0);
  if (!image) return;
  if (!held_food_) {
    image->set_visible(false);
    return;
  }
  // A topping without its held picture leaves the image as it was.
  const StaticRes* picture = held_food_->GetCurRes(EBaseFoodResType::kTransfer);
  if (!Verify(picture, "RefreshCurRes")) return;
  LoadPicture(image, picture);
  image->set_visible(true);
  // A fade or tint left on the image would otherwise carry over to the next topping.
  image->set_opacity(255);
  image->set_color(Color::kWhite);
}
