/*
 * Takes one slot of a cook machine from empty through cooking and cooked to scorched, and redraws
 * its pictures at each change. A Start method stores either an ingredient or a dish, and that
 * choice decides how later steps treat the food: a cooked dish is served to an order or a tray,
 * while a cooked ingredient is passed on to another machine. Food that leaves goes through
 * SubmitMachineFood, which empties the slot before it tells the machine.
 */
#include "Classes/Implementary/GameObject/MakingFood/ProcessMakingFood.h"

#include <algorithm>

#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodInfo.h"
#include "Classes/Implementary/Data/Enums/EBaseFoodResType.h"
#include "Classes/Implementary/Data/Enums/ELevelConditionType.h"
#include "Classes/Implementary/Data/Static/StaticBaseFoodTbl.h"
#include "Classes/Implementary/Data/Static/StaticMachineTbl.h"
#include "Classes/Implementary/Data/Static/StaticMainFoodTbl.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Classes/Implementary/GameObject/BaseFood/BaseFoodCollection.h"
#include "Classes/Implementary/GameObject/BaseFood/GameBaseFood.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/Machine/GameMachine.h"
#include "Classes/Implementary/GameObject/Machine/MachineCollection.h"
#include "Classes/Implementary/GameObject/Machine/MatchMachine.h"
#include "Classes/Implementary/GameObject/Machine/ProcessMachine.h"
#include "Classes/Implementary/GameObject/Machine/TransferMachine.h"
#include "Classes/Implementary/GameObject/Machine/VectorMachine.h"
#include "Classes/Implementary/GameObject/MakingFood/MakingFoodCollection.h"
#include "Classes/Implementary/GameObject/Mission/GameFoodMission.h"
#include "Classes/Implementary/GameObject/Tutor/ETutorId.h"
#include "Classes/Implementary/GameObject/Tutor/TutorManager.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Audio/EffectStarts.h"
#include "Engine/Base/Log.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/Widget.h"

using namespace engine;
using namespace kitchen;

namespace {

// Cooked food blushes and pales again, a half-cycle in so many seconds.
constexpr Color kCookedBlush{255, 180, 180};
// Half a second towards the blush and half a second back make a cycle of one second, as long as
// the period of kSizzleSeconds, so changing one of the two lets the colour and the bobbing drift
// apart.
constexpr float kBlushSeconds = 0.5f;
// Food on the heat bobs up and swells a little: a rise in design pixels, a growth as a share of its size, a period
// in seconds.
constexpr float kSizzleRise = 1.3f;
// ShowFood sets the scale to 1 before the movement starts, so a growth of 0.03 peaks at 1.03.
constexpr float kSizzleGrowth = 0.03f;
constexpr float kSizzleSeconds = 1.0f;

// Stopping the blush midway leaves the tint it had reached, so white has to be put back by hand.
void Calm(ImageView& image) {
  image.StopAllActions();
  image.set_color(Color::kWhite);
}

}  // namespace

ProcessMakingFood* ProcessMakingFood::Create(int machine_id, int index) {
  return CreateAs<ProcessMakingFood>(machine_id, index);
}

// The states count up from 0, so kCount equals 4, the number of real states to register.
void ProcessMakingFood::InitMakingFood(int machine_id, int index) {
  GameMakingFood::InitMakingFood(machine_id, index);
  regist_machine_fsm(EState::kCount);
}

// A freshly bound slot holds nothing and stays hidden until BeginCooking shows it.
void ProcessMakingFood::RefreshRes(Widget* widget) {
  BindOnPart(widget);
  SetVisible(false);
}

// Empties the slot: the state, the looping actions and both food pointers go together, because the
// Start methods rely on an empty state meaning that no food is held.
void ProcessMakingFood::Reset() {
  GameMakingFood::Reset();
  reset_machine_fsm();
  // Without a node there are no images to calm, so the count of positions falls to 0 and the loop
  // is skipped.
  const MachineInfo* machine = node() ? GetMachineInfo() : nullptr;
  const int positions = machine ? machine->static_machine().foods_size() : 0;
  for (int position = 0; position < positions; ++position) {
    if (ImageView* image = FindFoodImage(node(), position)) Calm(*image);
  }
  SetVisible(false);
  base_food_ = nullptr;
  main_food_ = nullptr;
}

// Null when the slot's machine is not a cook machine; SubmitMachineFood checks for that.
ProcessMachine* ProcessMakingFood::cook_machine() const { return dynamic_cast<ProcessMachine*>(GetGameMachine()); }

// The result is a reference, so the empty fallback has to be static to outlive the call.
const std::vector<int>& ProcessMakingFood::machine_food_ids() const {
  static const std::vector<int> kNone;
  const MachineInfo* machine = GetMachineInfo();
  return Verify(machine, "machine_food_ids") ? machine->static_machine().food_ids() : kNone;
}

// The food is stored before cooking starts because the forms without an argument, such as
// FinishMakingFood, later work on it.
bool ProcessMakingFood::StartMakingBaseFood(BaseFoodInfo* food) {
  if (!is_state_empty()) return false;
  base_food_ = food;
  return MakingBaseFood(food);
}

// The dish must be stored before the pictures are drawn: ShowFood reads main_food_ to decide
// whether cooking food bobs, and a dish does not.
bool ProcessMakingFood::StartMakingMainFood(MainFoodInfo* food) {
  if (!is_state_empty()) return false;
  main_food_ = food;
  return MakingMainFood(food);
}

// Null stands for the first food in the machine's own row.
bool ProcessMakingFood::MakingBaseFood(BaseFoodInfo* food) {
  if (food) return BeginCooking({food->cls_id()}, false);
  const MachineInfo* machine = GetMachineInfo();
  return Verify(machine, "MakingBaseFood") && BeginCooking({machine->static_machine().food_id(0)}, false);
}

// Null stands first for the dish already held and, when there is none, for the machine's own list
// of foods.
bool ProcessMakingFood::MakingMainFood(MainFoodInfo* food) {
  if (!food) food = main_food_;
  return BeginCooking(food ? food->static_mainfood().base_food_ids() : machine_food_ids(), true);
}

// Works without the check for an empty slot that the Start methods make, and gives false when
// nothing is held.
bool ProcessMakingFood::MakingFood() {
  if (base_food_) return MakingBaseFood(base_food_);
  return main_food_ && MakingMainFood(main_food_);
}

// The state is already kMaking when this returns false, so a failed start does not leave the slot
// empty.
bool ProcessMakingFood::BeginCooking(const std::vector<int>& ids, bool is_dish) {
  fsm_.Go(EState::kMaking);
  // The last food may have left under a finger that never came up here.
  Settle();
  SetVisible(true);
  if (!ShowFoods(ids, EBaseFoodResType::kMaking) && !is_dish) return false;
  PlayMakingAni();
  return true;
}

// The result tells whether a picture could be shown; the state has moved to kFinished either way.
bool ProcessMakingFood::FinishMakingBaseFood(BaseFoodInfo* food) {
  if (!food || !is_state_making()) return false;
  fsm_.Go(EState::kFinished);
  return ShowFoods({food->cls_id()}, EBaseFoodResType::kCooked);
}

// Unlike for an ingredient, missing pictures do not change the result, and the helper is asked to
// serve the dish soon.
bool ProcessMakingFood::FinishMakingMainFood(MainFoodInfo* food) {
  if (!food || !is_state_making()) return false;
  fsm_.Go(EState::kFinished);
  ShowFoods(food->static_mainfood().base_food_ids(), EBaseFoodResType::kCooked);
  CheckHelperSubmitSoon();
  return true;
}

bool ProcessMakingFood::FinishMakingFood() {
  return base_food_ ? FinishMakingBaseFood(base_food_) : FinishMakingMainFood(main_food_);
}

void ProcessMakingFood::MakingFaildBaseFood(BaseFoodInfo* food) {
  if (food) Scorch({food->cls_id()}, false);
}

void ProcessMakingFood::MakingFaildMainFood(MainFoodInfo* food) {
  if (food) Scorch(food->static_mainfood().base_food_ids(), true);
}

// At most one of the two foods is held, since a Start method needs an empty slot and Reset clears
// both. The call that gets null does nothing.
void ProcessMakingFood::MakingFaildFood() {
  MakingFaildBaseFood(base_food_);
  MakingFaildMainFood(main_food_);
}

// Only cooked food can scorch. An ingredient that cannot be drawn returns before the lesson and
// the level's condition are looked at; a dish goes on to them regardless.
void ProcessMakingFood::Scorch(const std::vector<int>& ids, bool is_dish) {
  if (!is_state_finished()) return;
  fsm_.Go(EState::kFaild);
  if (!ShowFoods(ids, EBaseFoodResType::kScorched) && !is_dish) return;
  // If the lesson starts, the level is paused below, and the callback given here resumes it.
  if (Tutors().CheckTutor(
          ETutorId::kScorchedFood, {}, {}, [] { Level().LevelResume(); }, 0, true)) {
    Level().LevelPause();
    // Refused under the lesson's pause, whose orders the judgement would wait for: the lesson's end resumes the level,
    // and the resume checks again.
    Level().CheckLevelOver();
  } else {
    Level().CheckCondition(ELevelConditionType::kFood, node());
  }
}

// Draws each ingredient on the image of its own position and reports whether at least one could be
// shown.
bool ProcessMakingFood::ShowFoods(const std::vector<int>& ids, EBaseFoodResType look) {
  // A shorter recipe than the last food's would otherwise leave that food's upper places showing.
  HideFoods();
  bool has_image = false;
  for (int position = 0; position < SizeOf(ids); ++position) {
    // A 0 leaves its place empty without moving the others up: {5, 0, 7} uses positions 0 and 2.
    if (ids[position] == 0) continue;
    ImageView* image = NeedFoodImage(node(), position);
    BaseFoodInfo* food = FindIngredient(ids[position]);
    if (!image || !food) continue;
    ShowFood(*image, *food, look);
    has_image = true;
  }
  return has_image;
}

void ProcessMakingFood::ShowFood(ImageView& image, BaseFoodInfo& food, EBaseFoodResType look) {
  const StaticRes* picture = food.GetCurRes(look);
  const float rest_y = node()->height() / 2;
  LoadPicture(&image, picture);
  // Only scorched food without a picture is hidden; with the other looks the image stays visible
  // even when the picture is missing.
  image.set_visible(picture || look != EBaseFoodResType::kScorched);
  // The loops of the previous look have to end here, or the new ones would run on top of them.
  Calm(image);
  // Scorched food stops where it is.
  if (look == EBaseFoodResType::kScorched) return;
  // A stopped bob can leave the image lifted or swollen, so it is put back to rest before a new
  // one starts from there.
  image.set_position_y(rest_y);
  image.set_rotation(0);
  image.set_scale(1);
  const bool is_cooked = look == EBaseFoodResType::kCooked;
  // An ingredient bobs while it cooks and once it is cooked, a dish only once it is cooked.
  const bool sizzles = look == EBaseFoodResType::kMaking && !main_food_;
  if (is_cooked || sizzles)
    Actions().NodeFlutterLight(&image, rest_y, kSizzleRise, kSizzleGrowth, kSizzleSeconds, true);
  if (is_cooked)
    image.RunAction(act::Forever(act::TintTo(kBlushSeconds, kCookedBlush), act::TintTo(kBlushSeconds, Color::kWhite)));
}

bool ProcessMakingFood::TouchFood() {
  if (!is_state_finished()) return false;
  if (main_food_) return SubmitFood(main_food_->cls_id(), true);
  const std::vector<int> ids = base_food_ ? std::vector{base_food_->cls_id()} : machine_food_ids();
  // Counting offers each id even after a refusal, where all_of would stop at the first one. The
  // slot is emptied only if none was refused.
  if (std::ranges::count_if(ids, [this](int id) { return PassOn(id); }) < std::ssize(ids)) return false;
  SubmitMachineFood(cook_machine());
  return true;
}

// An auxiliary ingredient is sent to its transfer machine, another one to its match machine. If
// the target takes it in neither role, the target hops and the tap fails.
bool ProcessMakingFood::PassOn(int base_food_id) {
  GameBaseFood* food = Sources().game_basefood(base_food_id);
  if (!Verify(food, "TouchFood")) return false;
  GameMachine* target =
      food->static_basefood().is_process_auxiliary() ? food->GetFoodTransferMachine() : food->GetFoodMatchMachine();
  if (!Verify(target, "TouchFood")) return false;
  if (target->transfer_machine() && target->transfer_machine()->TransferBaseFood(food)) return true;
  if (target->match_machine() && target->match_machine()->MatchFood(food)) return true;
  TouchFoodTips(target);
  return false;
}

void ProcessMakingFood::TouchFoodTips(GameMachine* machine) {
  if (!machine) return;
  // A hint may still be running from an earlier tap, so the machine returns to its initial place
  // before it hops again.
  machine->StopAll();
  machine->GoInitial();
  HopAsHint(machine->node());
}

// Offers the dish to the orders first and to a tray second. If both refuse, the slot keeps its
// food, and only a player's tap goes on to the error check.
bool ProcessMakingFood::SubmitFood(int main_food_id, bool tapped) {
  // No callbacks are needed, because the slot is emptied below in this same call instead of
  // waiting for the order.
  GameFoodMission* order = Level().FinishFood(this, main_food_id, {}, {});
  if (!order) {
    MainFoodInfo* dish = FindDish(main_food_id);
    VectorMachine* tray = Machines().GetCurVectorMachine(dish);
    if (!tray || !tray->VectorMainFood(dish)) {
      if (tapped) CheckNoSubmitErrorCondition();
      return false;
    }
  }
  SubmitMachineFood(cook_machine());
  if (order) order->CheckNewFoodTutor();
  Later(MakingFoodCollection::kHelperStepSeconds, Guard([] { Slots().CheckHelperProcess(); }));
  return true;
}

// Reset runs first, so the machine hears of a slot that is already empty. Both food pointers are
// null afterwards; callers must read what they need from them before.
void ProcessMakingFood::SubmitMachineFood(ProcessMachine* machine) {
  Reset();
  if (machine) machine->SubmitFood(machine_food_index());
  StopMakingAni();
}

// Scorched food of either kind and a cooked dish can be thrown away; a cooked ingredient cannot.
bool ProcessMakingFood::DoubleTouchFood() {
  if (!is_state_faild() && !(is_state_finished() && main_food_)) return false;
  DropFood();
  ReportDustbinUse(false);
  return true;
}

// Does not look at the state; DoubleTouchFood has checked it before.
void ProcessMakingFood::DropFood() {
  OpenDustbin();
  SubmitMachineFood(cook_machine());
}

// Serves with tapped as false, so a refusal of the helper's attempt does not count as the player's
// error.
bool ProcessMakingFood::CheckHelperSubmit() {
  return IsNormalPlaying() && is_state_finished() && main_food_ &&
         AutoServe([this] { return SubmitFood(main_food_->cls_id(), false); });
}

bool ProcessMakingFood::CheckHelperMatch() {
  if (!IsAutoMatch() || !IsNormalPlaying() || !is_state_finished() || !base_food_) return false;
  const StaticBaseFood& row = base_food_->static_basefood();
  // The helper moves ingredients of these two kinds only; other cooked ingredients wait for a tap.
  return ((row.is_just_process() && base_food_->IsProcessFoodOnlyMatch()) || row.is_process_vector()) && AutoMatch();
}

bool ProcessMakingFood::AutoMatch() {
  GameBaseFood* food = base_food_ ? Sources().game_basefood(base_food_->cls_id()) : nullptr;
  auto* board = food ? dynamic_cast<MatchMachine*>(food->GetFoodMatchMachine()) : nullptr;
  // Each slot hands over its own food: two slots that the helper empties onto plates in one step are two foods placed.
  const engine::EffectStarts::Subject for_the_slot(this);
  // The slot is emptied only after the board has accepted the food, so a refusal leaves it here
  // for another try.
  if (!board || !board->MatchFood(food)) return false;
  SubmitMachineFood(cook_machine());
  EffectHelperProp();
  return true;
}
