#include "Classes/Implementary/GameObject/Tutor/NewFoodGuide.h"

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodInfo.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/StaticMachineTbl.h"
#include "Classes/Implementary/Data/Static/StaticMainFoodTbl.h"
#include "Classes/Implementary/GameObject/BaseFood/GameBaseFood.h"
#include "Classes/Implementary/GameObject/GameProgressObject.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/Machine/ProcessMachine.h"
#include "Classes/Implementary/GameObject/Machine/ProductMachine.h"
#include "Classes/Implementary/GameObject/MakingFood/ProcessMakingFood.h"
#include "Classes/Implementary/GameObject/MakingFood/ProductMakingFood.h"
#include "Classes/Implementary/GameObject/Mission/FoodMissionCollection.h"
#include "Classes/Implementary/GameObject/Mission/GameFoodMission.h"
#include "Classes/Implementary/GameObject/Tutor/TutorContext.h"
#include "Classes/Implementary/GameObject/Tutor/TutorStep.h"
#include "Classes/Implementary/Screen/Menu/TutorView.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Engine/UI/Widget.h"

using namespace engine;
using namespace tutor;

namespace {

using Kind = EGameNewFoodTutorId;

constexpr float kNextStepSeconds = 0.5f;
constexpr float kServeSeconds = 1.2f;
constexpr float kHintSeconds = 0.2f;
// Added to a cooking time, so that the food is surely done.
constexpr float kCookingMargin = 0.1f;
// Below this the hand would leave the screen, so it points from above.
constexpr float kLowOnScreen = 100;

// Empty for a missing node.
Rect Highlight(const Node* node, float factor) {
  if (!node) return {};
  return BoxAround(node->ConvertToWorldSpace({0, 0}) + node->content_size().center(), node->content_size() * factor);
}

// For an ingredient source or a machine's slot.
template <typename Food>
TutorStep TapOn(Food* food, float factor) {
  if (!food) return {};
  return {.box = Highlight(food->node(), factor), .action = [food] { food->TouchFood(); }};
}

}  // namespace

void NewFoodGuide::Run(Kind kind) const {
  TutorManager::NewFoodStep due = manager_.GetNewFoodStep(dish_);
  if (kind != Kind::kNone && kind != due.kind) due = {kind, manager_.GetNewFoodProgressMakingFood(dish_)};
  Common::SharedPlatform().SetCrashlyIntValue("NewFoodTutor", ToInt(due.kind));
  if (due.kind == Kind::kWaitForCooker && due.slot) return WaitForCooker(*due.slot);
  if (due.kind == Kind::kWaitForProduct && manager_.GetNewFoodProductMachine(dish_)) return WaitForProduct();
  // A touch that starts a machine sets two chains going, its own next step after a moment and the step after the
  // machine's time, and both land when the food is done: the second would put up again the tip that the first has
  // just put up, and sound it a second time at the same moment. The step shown stands until it is touched. The two
  // chains are two scheduled calls, so the effect report would take the two tips for two events that coincide: this
  // check alone keeps the tip to one.
  const TutorView* overlay = Views().GetTutorView();
  if (due.kind == manager_.new_food_shown_ && overlay && overlay->is_show_tips()) return;

  const TutorStep step = Prepare(due);
  const Callback touched = [guide = *this, action = step.action, kind = due.kind] {
    guide.manager_.new_food_shown_ = Kind::kNone;
    Call(action);
    guide.OnTouched(kind);
  };
  const Callback end_early = [guide = *this] { guide.EndEarly(); };
  const bool has_target = step.box.size != Size();
  if (has_target) {
    manager_.new_food_shown_ = due.kind;
    Screens().HandleNewFoodTutor(nullptr, step.box, step.hand, step.direction, step.text, step.first_insert,
                                 step.second_insert, touched, end_early, step.second_box);
  }
  // With nothing to point at, or no overlay to show it on, the player must not be left waiting with the level
  // paused and the screen locked for good. The caller may not have finished starting yet.
  if (!has_target || !Views().GetTutorView()) Later(0, end_early);
}

TutorStep NewFoodGuide::Prepare(TutorManager::NewFoodStep step) const {
  if (step.kind == Kind::kTakeCooked || step.kind == Kind::kServe || step.kind == Kind::kToppingHint)
    Level().LevelPause();
  switch (step.kind) {
    case Kind::kShowOrder:
      return OrderStep();
    case Kind::kCookIngredient:
      return Cooking(TapOn(manager_.GetNewFoodProgressBaseFood(dish_), kTargetBoxScale),
                     manager_.GetNewFoodProgressMachine(dish_));
    case Kind::kCookTopping:
      return Cooking(TapOn(manager_.GetNewFoodProgressAuxiliaryBaseFood(dish_), kTargetBoxScale),
                     manager_.GetNewFoodProgressAuxiliaryMachine(dish_));
    case Kind::kCookAssembled:
      return Cooking(TapOn(manager_.GetNewFoodMatchMakingFood(dish_, false), kTargetBoxScale),
                     manager_.GetNewFoodProgressMachine(dish_));
    case Kind::kTakeBase:
      return TapOn(manager_.GetNewFoodMatchBaseFood(dish_), kTargetBoxScale);
    case Kind::kTakeCooked:
      return TapOn(step.slot, kRoomyBoxScale);
    case Kind::kAddTopping:
      return TapOn(manager_.GetNewFoodAuxiliaryBaseFood(dish_), kTargetBoxScale);
    case Kind::kTakeStoredTopping:
      return TapOn(manager_.GetNewFoodTransferAuxiliaryMakingFood(dish_), kTargetBoxScale);
    case Kind::kStartProduct:
      return StartProductStep();
    case Kind::kServe:
      return ServeStep();
    case Kind::kToppingHint:
      return ToppingHintStep();
    default:
      return {};
  }
}

// Round the dish in the guest's order.
Rect NewFoodGuide::OrderBox() const {
  if (!order_) return {};
  return Highlight(order_->GetMissionTipsDetail(order_->GetAdjustMissionFoodIndex(dish_->static_mainfood().cls_id())),
                   kWideBoxScale);
}

TutorStep NewFoodGuide::OrderStep() const {
  return {.hand = ETipsHandType::kNone,
          .text = EStringId::kTutorNewDish,
          .first_insert = dish_->GetSubTypeName(),
          .box = OrderBox()};
}

// Makes a tap start the cooker: the level runs until the food is done.
TutorStep NewFoodGuide::Cooking(TutorStep step, const ProcessMachine* cooker) const {
  if (!cooker) return {};
  step.direction = ETipsDirection::kAboveRight;
  step.action = [guide = *this, tap = step.action, cooker] {
    Level().LevelResume();
    Call(tap);
    guide.Later(cooker->machine_info()->GetCurMakingTime() + kCookingMargin, [guide] {
      Level().LevelPause();
      guide.Run();
    });
  };
  return step;
}

TutorStep NewFoodGuide::StartProductStep() const {
  ProductMachine* producer = manager_.GetNewFoodProductMachine(dish_);
  if (!producer) return {};
  const Rect box = Highlight(producer->node(), 1);
  const ETipsDirection hand = box.min_y() < kLowOnScreen ? ETipsDirection::kAboveRight : ETipsDirection::kBelowRight;
  return {.direction = hand, .box = box, .action = [guide = *this, producer] {
            Level().LevelResume();
            if (!producer->is_state_idle() || producer->ExistFinishFood()) return;
            producer->TouchMachine();
            // With no margin the next step comes up in the very frame that the machine rings its product done: the
            // ring is the machine's and the tip the walkthrough's, two sounds for two things, each heard once.
            guide.Later(producer->GetClockTimerCurDuration(guide.ProductClockIndex(*producer)).seconds,
                        [guide] { guide.Run(); });
          }};
}

TutorStep NewFoodGuide::ServeStep() const {
  ProcessMakingFood* cooker_slot = manager_.GetNewFoodProgressMakingFood(dish_);
  GameMakingFood* slot = cooker_slot && cooker_slot->IsProgressMainFood() ? cooker_slot : nullptr;
  if (!slot) slot = manager_.GetNewFoodMatchMakingFood(dish_, false);
  if (!slot) slot = manager_.GetNewFoodProductMakingFood(dish_);
  TutorStep step = TapOn(slot, kRoomyBoxScale);
  step.second_box = OrderBox();
  return step;
}

TutorStep NewFoodGuide::ToppingHintStep() const {
  const GameBaseFood* topping = manager_.GetNewFoodAuxiliaryBaseFood(dish_);
  if (!topping) return {};
  return {.hand = ETipsHandType::kNone,
          .direction = ETipsDirection::kUnchanged,
          .text = EStringId::kTutorNewTopping,
          .first_insert = dish_->GetSubTypeName(),
          .second_insert = topping->basefood_info()->GetName(),
          .box = Highlight(topping->node(), kRoomyBoxScale),
          .second_box = OrderBox()};
}

void NewFoodGuide::WaitForCooker(ProcessMakingFood& slot) const {
  auto* cooker = static_cast<ProcessMachine*>(slot.GetGameMachine());
  const int index = slot.machine_food_index();
  Level().LevelResume();
  Later(cooker->GetClockTimerLeftMakingDuration(index).seconds + kCookingMargin, [guide = *this, cooker, index] {
    // The food will not scorch during the walkthrough, so its clock only looks the part.
    if (GameProgressObject* clock = cooker->GetClockTimer(index)) {
      clock->RefreshBg(EResId::kClockKeepingBack);
      clock->RefreshFg(EResId::kClockKeepingFront);
      clock->RefreshProgress(EResId::kClockKeepingFace);
      if (clock->timer()) clock->timer()->set_percentage(0);
    }
    guide.Run();
  });
}

void NewFoodGuide::WaitForProduct() const {
  const ProductMachine& producer = *manager_.GetNewFoodProductMachine(dish_);
  Level().LevelResume();
  Later(producer.GetClockAniLeftDuration(ProductClockIndex(producer)).seconds, [guide = *this] { guide.Run(); });
}

int NewFoodGuide::ProductClockIndex(const ProductMachine& producer) const {
  const GameMakingFood* product = producer.GetProductFood();
  return product && producer.static_machine().is_auto_product_distributed_machine() ? product->machine_food_index() : 0;
}

void NewFoodGuide::OnTouched(Kind kind) const {
  if (kind != Kind::kServe && kind != Kind::kToppingHint)
    return Later(kNextStepSeconds, [guide = *this] { guide.Run(); });
  NoteWalked();
  Later(kind == Kind::kServe ? kServeSeconds : kHintSeconds, on_end_);
}

// The dish is done with: steps still pending for it are dropped.
void NewFoodGuide::NoteWalked() const {
  manager_.new_food_shown_ = Kind::kNone;
  manager_.walked_food_ids_.push_back(dish_->static_mainfood().cls_id());
  manager_.new_food_steps_.End();
}

void NewFoodGuide::EndEarly() const {
  NoteWalked();
  Call(on_end_);
  RuntimeInfo::SharedFoodMissionCollection().CheckNewFoodTutor();
  // Another dish's walkthrough may just have started and locked the screen: unlocked, the kitchen would take the
  // player's touches under its tips. The resume in the end callback may also have ended the level, whose lock must
  // hold until its result, or a booster would be spent on a level that is over.
  if (!manager_.is_new_food_tutor_running() && !Level().IsResultRunning()) UnlockScreen();
}

void NewFoodGuide::Later(float seconds, Callback callback) const {
  After(seconds, manager_.new_food_steps_.Guard(std::move(callback)));
}
