/*
 * Runs one place under a producer from empty through making and finished to served, and back to
 * empty by Reset. The machine's row decides between two ways of working. A plain slot offers its
 * item as one of the machine's dishes, while a slot with toppings collects ids in ids_ and leaves
 * matching and drawing to the static rules of MatchMakingFood. A served slot is not free at once:
 * it stays in kSubmit until the order calls back.
 */
#include "Classes/Implementary/GameObject/MakingFood/ProductMakingFood.h"

#include <algorithm>

#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodInfo.h"
#include "Classes/Implementary/Data/Enums/EBaseFoodResType.h"
#include "Classes/Implementary/Data/Static/StaticBaseFoodTbl.h"
#include "Classes/Implementary/Data/Static/StaticMachineTbl.h"
#include "Classes/Implementary/Data/Static/StaticMainFoodTbl.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Classes/Implementary/GameObject/BaseFood/GameBaseFood.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/Machine/MachineCollection.h"
#include "Classes/Implementary/GameObject/MakingFood/MatchMakingFood.h"
#include "Classes/Implementary/GameObject/Mission/GameFoodMission.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Node.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/Widget.h"

using namespace engine;
using namespace kitchen;

namespace {

// A slot without the marker leaves the image where it is.
void MoveToMarker(Node* image, const Node* slot, std::string_view marker_name) {
  const Node* marker = FindChild(slot, marker_name);
  if (image && marker) image->set_position(marker->position());
}

}  // namespace

// Goes through InitMainFood because that is where the states are registered; InitMakingFood alone
// would leave the slot without them.
ProductMakingFood* ProductMakingFood::Create(int machine_id, int index) {
  auto* slot = Make<ProductMakingFood>();
  slot->InitMainFood(machine_id, index);
  return slot;
}

void ProductMakingFood::InitMainFood(int machine_id, int index) {
  InitMakingFood(machine_id, index);
  regist_machine_fsm(EState::kCount);
}

// A missing machine counts as one without toppings.
bool ProductMakingFood::takes_toppings() const {
  const MachineInfo* machine = GetMachineInfo();
  return machine && machine->static_machine().is_product_match_machine();
}

const BaseFoodInfo* ProductMakingFood::GetItem() const {
  const MachineInfo* machine = GetMachineInfo();
  return machine ? machine->GetBaseFoodInfo() : nullptr;
}

const StaticRes* ProductMakingFood::GetItemPicture(EBaseFoodResType look) const {
  const BaseFoodInfo* item = GetItem();
  return item ? item->GetCurRes(look) : nullptr;
}

void ProductMakingFood::RefreshRes(Widget* widget) {
  GameMakingFood::RefreshRes(widget);
  SetVisible(false);
  // The overlay can lie beside the slot's node instead of inside it, so its visibility is set
  // separately and depends on whether the slot is open.
  if (ImageView* overlay = FindOverlay()) {
    overlay->set_visible(IsFoodOpen());
    const StaticRes* finished = GetItemPicture(EBaseFoodResType::kPlated);
    if (IsFoodOpen() && Verify(finished && finished->relevancy_res(), "RefreshRes"))
      LoadPicture(overlay, finished->relevancy_res());
  }
  RefreshMakingAniRes();
}

// Looks beside the food image, then beside the slot's node, then inside the node. With a food
// image called "Image_res" the first try is "Image_res_add"; the other two use the node's own name
// with the same ending.
ImageView* ProductMakingFood::FindOverlay() const {
  if (!node()) return nullptr;
  const ImageView* food = GetFoodImg(nullptr);
  auto* overlay = food ? FindSibling<ImageView>(food, food->name() + "_add") : nullptr;
  if (!overlay) overlay = FindSibling<ImageView>(node(), node()->name() + "_add");
  return overlay ? overlay : FindChild<ImageView>(node(), node()->name() + "_add");
}

// The food image is the first layer on a slot with toppings and "Image_res" on a plain one. If
// that is absent, the widget itself serves when it is an image; otherwise the result is null.
ImageView* ProductMakingFood::GetFoodImg(Widget* widget) const {
  if (!widget) widget = widget_node();
  ImageView* image = takes_toppings() ? FindFoodImage(widget, 0) : FindChild<ImageView>(widget, "Image_res");
  return image ? image : dynamic_cast<ImageView*>(widget);
}

ImageView* ProductMakingFood::GetFoodAddImg(Widget* widget) const {
  return FindChild<ImageView>(widget ? widget : node(), "Image_res_add");
}

// Also the end of a serving: OfferToOrders hands this to the order as the step that frees the
// slot.
void ProductMakingFood::Reset() {
  GameMakingFood::Reset();
  reset_machine_fsm();
  SetVisible(false);
  ids_.clear();
  HideFoods();
}

// A missing picture or image does not stop the run: the state changes, the animation plays and the
// result is true.
bool ProductMakingFood::StartMaking() {
  if (!is_state_empty()) return false;
  fsm_.Go(EState::kMaking);
  ImageView* image = GetFoodImg(nullptr);
  if (const StaticRes* picture = GetItemPicture(EBaseFoodResType::kMaking); picture && image) {
    Settle();
    SetVisible(true);
    // On a machine that takes toppings the food image is the first layer of the stack, which every reset hides;
    // without this the item would not show while it is made.
    image->set_visible(true);
    image->set_auto_size(true);
    LoadPicture(image, picture);
    MoveToMarker(image, node(), "Node_making_pos");
  }
  PlayMakingAni();
  return true;
}

// An empty slot is accepted too, so an item can be finished without StartMaking having run.
bool ProductMakingFood::FinishMaking() {
  if (!is_state_empty() && !is_state_making()) return false;
  // Match takes toppings only in this state, so it has to be set before the helper is asked below.
  fsm_.Go(EState::kFinished);
  Settle();
  SetVisible(true);
  StopMakingAni();
  ShowFinishedItem(widget_node(), "FinishMaking");
  // The item enters the content ahead of the helper's check, so that toppings are matched against
  // a content that already has its base.
  if (const BaseFoodInfo* item = GetItem(); item && takes_toppings()) UpdateCurMatch(item->cls_id());
  Machines().CheckHelperMatch();
  CheckHelperSubmitSoon();
  return true;
}

// The widget may be a clone, but the marker is read from the slot itself, so both show the item at
// the same position.
void ProductMakingFood::ShowFinishedItem(Widget* widget, std::string_view name) const {
  const StaticRes* picture = GetItemPicture(EBaseFoodResType::kPlated);
  ImageView* image = GetFoodImg(widget);
  if (Verify(picture, name)) LoadPicture(image, picture);
  MoveToMarker(image, node(), "Node_complete_pos");
}

bool ProductMakingFood::SubmitFood(bool tapped) {
  if (!is_state_finished()) return false;
  const MachineInfo* machine = GetMachineInfo();
  if (!Verify(machine, "SubmitFood")) return false;
  // With toppings there is one candidate, the dish that the content forms; a plain slot may offer
  // several.
  const std::vector<int> dish_ids =
      takes_toppings() ? std::vector{CheckMainFood()} : machine->static_machine().food_ids();
  // The search stops at the first dish that an order takes, so one item serves one order.
  if (std::ranges::any_of(dish_ids, [this](int id) { return OfferToOrders(id); })) return true;
  if (tapped) CheckNoSubmitErrorCondition();
  return false;
}

// The first callback only puts the item out of sight; the second one resets the slot. In between,
// kSubmit keeps it from being served again or starting a new run.
bool ProductMakingFood::OfferToOrders(int main_food_id) {
  const auto hide = [this](GameFoodMission*, int) { SetVisible(false); };
  const auto free = Guard([this](GameFoodMission*, int) { Reset(); });
  if (!Level().FinishFood(this, main_food_id, hide, free)) return false;
  fsm_.Go(EState::kSubmit);
  return true;
}

// Only a finished slot with toppings can be thrown away; a plain item stays until it is served.
bool ProductMakingFood::DoubleTouchFood() {
  if (!is_state_finished() || !takes_toppings()) return false;
  ThrowAway();
  return true;
}

bool ProductMakingFood::CheckHelperSubmit() {
  return IsNormalPlaying() && is_state_finished() && AutoServe([this] { return SubmitFood(false); });
}

// A slot that takes toppings serves what its content forms, and that is the dish that flies and that the orders are
// matched with; the machine's plain item would stand for a dish nobody gets.
MainFoodInfo* ProductMakingFood::GetMainFood() const {
  // While the content forms no dish the id is 0, and the answer is the machine's product for the
  // entered level, as on a plain slot.
  if (const int dish_id = takes_toppings() ? CheckMainFood() : 0; dish_id != 0) return FindDish(dish_id);
  MachineInfo* machine = GetMachineInfo();
  return machine ? machine->GetProductMainFoodInfo(EnteredLevelId()) : nullptr;
}

// Toppings are refused until the item is finished, because it has to be the first layer.
bool ProductMakingFood::Match(GameBaseFood* topping) {
  return is_state_finished() && UpdateCurMatch(topping->cls_id());
}

// ids_ is handed over by reference to the same rule that plates use. After a refusal nothing is
// redrawn; after a success the new layer may have completed a dish, so the helper is asked to
// serve.
bool ProductMakingFood::UpdateCurMatch(int base_food_id) {
  if (!MatchMakingFood::PushCurMatchBaseFood(GetGameMachine(), base_food_id, ids_)) return false;
  Settle();
  RefreshCurRes();
  CheckHelperSubmitSoon();
  return true;
}

int ProductMakingFood::CheckMainFood() const { return MatchMakingFood::CheckMainFood(GetGameMachine(), ids_); }

bool ProductMakingFood::CanMatchMainFood(MainFoodInfo* food) const {
  return MatchMakingFood::CanMatchMainFood(food, ids_);
}

bool ProductMakingFood::ExistBaseFood(int base_food_id) const { return Utils::existVectorElement(ids_, base_food_id); }

void ProductMakingFood::RefreshCurRes() { MatchMakingFood::RefreshCurRes(*this, ids_); }

// A slot with toppings draws the whole recipe of the given dish, not what lies on it now, and
// therefore needs a dish. A plain slot ignores the argument and shows its finished item.
Widget* ProductMakingFood::CloneDisplayFood(MainFoodInfo* food, Size size) {
  if (takes_toppings() && !food) return nullptr;
  Widget* clone = CloneForDisplay(*this, size);
  if (!clone) return nullptr;
  if (takes_toppings()) {
    const std::vector<int>& recipe = food->static_mainfood().base_food_ids();
    MatchMakingFood::RefreshCurRes(*this, clone, recipe, SizeOf(recipe), false);
    return clone;
  }
  ShowFinishedItem(clone, "CloneDisplayFood");
  // The extra image is taken off the copy only; the slot keeps its own.
  if (ImageView* extra = GetFoodAddImg(clone)) extra->RemoveFromParent();
  return clone;
}

MainFoodInfo* ProductMakingFood::AutoMatch(const std::vector<MainFoodInfo*>& wanted) {
  // A served item waits hidden for its order, which takes it as it was; a dish counted as made on it would reach
  // nobody.
  if (wanted.empty() || is_state_submit()) return nullptr;
  MainFoodInfo* made = nullptr;
  const GameObject* shaken = this;
  // On an empty slot only the first wanted dish is tried, and the machine shakes instead of the
  // slot.
  if (IsBaseFoodsNull()) {
    // Without its base nothing is made here unless the dish is all toppings.
    if (ProductForCheckBasefood(wanted.front())) made = wanted.front();
    shaken = GetMachinePart();
  } else {
    // The order of the two tests matters: ProductForCheckBasefood changes the content when it
    // succeeds, so it may run only for a dish that the present content can still become.
    made = FindItem(wanted,
                    [this](MainFoodInfo& dish) { return CanMatchMainFood(&dish) && ProductForCheckBasefood(&dish); });
  }
  if (!made) return nullptr;
  if (shaken) Actions().VibrateNode(shaken->node(), shaken->initial_pos());
  EffectHelperProp();
  return made;
}

// Adds what the dish still lacks, all of it or nothing. With a recipe of {1, 2, 3} and a content
// of {1}, the missing ids are {2, 3}; if both can be added the content becomes {1, 2, 3}, and if
// one cannot, it stays {1}.
bool ProductMakingFood::ProductForCheckBasefood(MainFoodInfo* food) {
  std::vector<int> missing = IngredientsOf(*food);
  std::erase_if(missing, [this](int id) { return ExistBaseFood(id); });
  // The check covers the whole list before the insertion, so a refusal leaves no half-added dish
  // behind.
  if (!std::ranges::all_of(missing, [this](int id) { return CheckMatchBasefood(FindIngredient(id)); })) return false;
  ids_.insert(ids_.end(), missing.begin(), missing.end());
  Settle();
  RefreshCurRes();
  return true;
}

// Only finished auxiliaries can be added this way. An id without a known ingredient arrives as
// null and fails the whole dish.
bool ProductMakingFood::CheckMatchBasefood(BaseFoodInfo* food) const {
  return food && food->static_basefood().is_finished_auxiliary();
}
