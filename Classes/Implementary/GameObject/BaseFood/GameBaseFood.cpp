/*
 * Runs one ingredient source of the kitchen: it shows the picture and the lock, takes presses, and
 * sends a unit to the machine its subtype calls for. Presses and helpers end in the same machine
 * calls, MatchFood and ProcessFood, which return the slot that took the unit, or null. CheckActive
 * ties the unlock condition to lock, touch and visibility, and IsLock later reads the result back
 * from the nodes. The helper rounds fill a board's free slots, but cook only as much as the orders
 * still need.
 */
#include "Classes/Implementary/GameObject/BaseFood/GameBaseFood.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodInfo.h"
#include "Classes/Implementary/Data/Enums/EBaseFoodResType.h"
#include "Classes/Implementary/Data/Enums/EBaseFoodSubType.h"
#include "Classes/Implementary/Data/Enums/EChapterSubType.h"
#include "Classes/Implementary/Data/Enums/EGameObjectType.h"
#include "Classes/Implementary/Data/Static/AudioTbl.h"
#include "Classes/Implementary/Data/Static/StaticBaseFoodTbl.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Classes/Implementary/GameAudio/GameAudioManager.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Machine/GameMachine.h"
#include "Classes/Implementary/GameObject/Machine/MachineCollection.h"
#include "Classes/Implementary/GameObject/Machine/MatchMachine.h"
#include "Classes/Implementary/GameObject/Machine/ProcessMachine.h"
#include "Classes/Implementary/GameObject/Machine/ProductMachine.h"
#include "Classes/Implementary/GameObject/MakingFood/GameMakingFood.h"
#include "Classes/Implementary/GameObject/MakingFood/ProcessMakingFood.h"
#include "Classes/Implementary/GameObject/Mission/FoodMissionCollection.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Engine/Audio/EffectStarts.h"
#include "Engine/Base/Log.h"
#include "Engine/Input/Touch.h"
#include "Engine/Scene/Node.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/Widget.h"

using namespace engine;
using namespace kitchen;

namespace {

// The sources that a refused topping asks for hop one after another, so many seconds apart.
constexpr float kHintStagger = 0.2f;

// Gives null for a null machine as well as for one of another kind, so callers need a single test.
template <typename Machine>
Machine* As(GameMachine* machine) {
  return dynamic_cast<Machine*>(machine);
}

void HopOneByOne(const std::vector<GameBaseFood*>& sources) {
  float delay = 0;
  for (GameBaseFood* source : sources) {
    // Skipped before the delay grows, so the visible sources hop at 0, 0.2 and 0.4 seconds with no
    // gap for a hidden one.
    if (!source->IsVisible()) continue;
    source->GoInitialPos();
    HopAsHint(source->node(), delay);
    delay += kHintStagger;
  }
}

// Calls `feed` so many times for `food`, and marks each slot that took a unit.
bool FeedAndMark(const GameBaseFood& food, int units, const std::function<GameMakingFood*()>& feed) {
  // Each round puts one more unit down in the same tick: so many ingredients placed, each an event of its own, and not
  // one placed and sounded again. No round knows beforehand which place it fills, so each sounds for a mark of its
  // own: a byte of the food's own, one a round (a machine has far fewer slots than a food has bytes), which no other
  // food's rounds share within the tick.
  const auto* marks = reinterpret_cast<const std::byte*>(&food);
  bool fed = false;
  // Zero or fewer units make no round at all; CheckHelperProcess counts on that, as its difference
  // can be negative.
  for (int i = 0; i < units; ++i) {
    const engine::EffectStarts::Subject for_the_round(marks + i);
    // A refused round does not end the loop. The remaining ones are still tried, and a single slot
    // that took a unit is enough for true.
    if (GameMakingFood* slot = feed()) {
      slot->EffectHelperProp();
      fed = true;
    }
  }
  return fed;
}

}  // namespace

GameBaseFood::GameBaseFood() { set_obj_type(EGameObjectType::kBaseFood); }

GameBaseFood* GameBaseFood::Create(BaseFoodInfo* info) {
  auto* source = Make<GameBaseFood>();
  source->InitBaseFood(info);
  return source;
}

void GameBaseFood::InitBaseFood(BaseFoodInfo* info) {
  Verify(info, "InitBaseFood");
  // The static row, the unlock test and the machine ids all come from this record, so it is set
  // before Reset runs.
  basefood_info_ = info;
  Reset();
}

const StaticBaseFood& GameBaseFood::static_basefood() const { return basefood_info_->static_basefood(); }

int GameBaseFood::cls_id() const { return static_basefood().cls_id(); }

void GameBaseFood::RefreshRes(Widget* widget) {
  // The widget is set up first, because the picture and the lock are then looked for under this
  // object's node.
  InitObj(widget, true);
  ShowTouchArea(widget);
  if (ImageView* image = GetFoodImg()) {
    const StaticRes* picture = basefood_info_->GetCurRes(EBaseFoodResType::kSource);
    if (Verify(picture, "RefreshRes")) LoadPicture(image, picture);
  }
  CheckActive();
}

ImageView* GameBaseFood::GetFoodImg() const {
  // A child of this name wins; a layout without one falls back to the object's own image, which
  // may be null as well, so callers test the result.
  auto* image = FindChild<ImageView>(node(), "Image_res");
  return image ? image : image_node();
}

bool GameBaseFood::CheckActive() {
  const bool unlocked = IsCondition();
  RefreshLock(!unlocked);
  if (unlocked && widget_node()) {
    widget_node()->set_touch_handler(Guard([this](Widget&, ETouchPhase phase) {
      // The unit is sent when the finger goes down, not when it lifts. Moving changes nothing, so
      // the source stays tinted until a later phase turns it white again.
      if (phase == ETouchPhase::kMoved) return;
      const bool pressed = phase == ETouchPhase::kBegan;
      if (pressed) TouchFood();
      if (ImageView* image = GetFoodImg()) image->set_color(pressed ? kPressedTint : Color::kWhite);
    }));
  }
  // Has to follow RefreshLock, which would show the source again. An ingredient that is new in
  // this game stays hidden even though it is unlocked; IsLock then answers true for it, and that
  // is what IsDisplayNew needs to report it.
  if (basefood_info_->is_game_new()) SetVisible(false);
  return unlocked;
}

void GameBaseFood::RefreshLock(bool locked) {
  Node* marker = FindChild(node(), "Image_lock");
  SetShown(marker, locked);
  // With a marker the source stays visible and the marker tells that it is locked. Without one,
  // hiding the whole source is the only sign.
  SetVisible(marker || !locked);
}

bool GameBaseFood::IsLock() const {
  // Without a node nothing is shown as locked, so IsDisplayNew is false too until a widget has
  // been given.
  if (!node()) return false;
  const Node* marker = FindChild(node(), "Image_lock");
  // Reads what is on display and not the unlock condition, so the answer is as fresh as the last
  // CheckActive. A hidden source counts as locked, whatever hid it.
  return (marker && marker->visible()) || !IsVisible();
}

bool GameBaseFood::IsCondition() const { return basefood_info_->CheckCondition(EnteredLevelId()); }

bool GameBaseFood::IsDisplayNew() const {
  return !static_basefood().is_finished() && IsCondition() && basefood_info_->is_game_new() && IsLock();
}

void GameBaseFood::PlaySound() const { Common::SharedAudio().PlayEffect(static_basefood().audio_id()); }

GameMachine* GameBaseFood::GetFoodMatchMachine() const {
  return Machines().game_machine(basefood_info_->GetFoodMatchMachineID());
}

GameMachine* GameBaseFood::GetFoodProcessMachine() const {
  return Machines().game_machine(basefood_info_->GetFoodProcessMachineID());
}

GameMachine* GameBaseFood::GetFoodProductMachine() const {
  return Machines().game_machine(basefood_info_->GetFoodProductMachineID());
}

GameMachine* GameBaseFood::GetFoodTransferMachine() const {
  return Machines().game_machine(basefood_info_->GetFoodTransferMachineID());
}

// Shared by the two machine classes that take toppings; a class used here must offer both
// MatchFood and GetConditionBaseFood.
template <typename Machine>
GameMakingFood* GameBaseFood::AddTopping(Machine* machine) {
  if (!machine) return nullptr;
  GameMakingFood* slot = machine->MatchFood(this);
  if (slot) {
    // Only a topping that was taken shakes the source and counts as chapter work. The helper
    // rounds call the machines directly, so they do neither here.
    Actions().VibrateNode(node(), initial_pos());
    CountChapterWork(EChapterSubType::kAuxiliaryUsed, RuntimeInfo::SharedRuntimeInfo().cur_chapter_cls_id());
  } else if (std::vector<GameBaseFood*> missing; machine->GetConditionBaseFood(this, missing)) {
    // The refusing machine has listed the sources it still waits for, and these hop to show the
    // player what has to come first.
    HopOneByOne(missing);
  }
  return slot;
}

GameMakingFood* GameBaseFood::SendToMachine() {
  // The first station of a kind decides. kVectorProcess starts on a board and kProcessVector in a
  // cooker, so the two part here. A machine that is absent or of another class gives null, the
  // same as a refusal.
  switch (static_basefood().sub_type()) {
    case EBaseFoodSubType::kJustVector:
    case EBaseFoodSubType::kVectorProcess: {
      auto* board = As<MatchMachine>(GetFoodMatchMachine());
      return board ? board->MatchFood(this) : nullptr;
    }
    case EBaseFoodSubType::kJustProcess:
    case EBaseFoodSubType::kProcessVector:
    case EBaseFoodSubType::kProcessAuxiliary: {
      auto* cooker = As<ProcessMachine>(GetFoodProcessMachine());
      return cooker ? cooker->ProcessFood(this) : nullptr;
    }
    case EBaseFoodSubType::kAuxiliary:
      return AddTopping(As<MatchMachine>(GetFoodMatchMachine()));
    case EBaseFoodSubType::kFinishedAuxiliary:
      // Found through the match machine's id like the other toppings, but the machine there has to
      // be a ProductMachine; otherwise nothing is sent.
      return AddTopping(As<ProductMachine>(GetFoodMatchMachine()));
    default:
      return nullptr;
  }
}

void GameBaseFood::TouchFood() {
  // An assembly board plays the ingredient's sound as it takes it, from a tap or from a slot or by itself alike;
  // sounding it here as well would play it twice at the same moment.
  const EBaseFoodSubType kind = static_basefood().sub_type();
  const bool is_board_sounding = kind == EBaseFoodSubType::kJustVector || kind == EBaseFoodSubType::kVectorProcess ||
                                 kind == EBaseFoodSubType::kAuxiliary;
  // SendToMachine must stay the first operand: it does the actual sending, and behind the sound
  // test it would be skipped for the board kinds.
  if (SendToMachine() && !is_board_sounding) PlaySound();
}

bool GameBaseFood::CheckHelperMatch() {
  auto* board = IsAutoMatch() ? As<MatchMachine>(GetFoodMatchMachine()) : nullptr;
  // The free slots are counted once, before the first round, so three free slots give three rounds
  // although each round may fill one.
  return board && FeedAndMark(*this, board->GetFreeNum(), [&] { return board->MatchFood(this); });
}

bool GameBaseFood::CheckHelperProcess() {
  auto* cooker = IsAutoMake() ? As<ProcessMachine>(GetFoodProcessMachine()) : nullptr;
  // With no room in the cooker, the orders need not be counted.
  if (!cooker || cooker->GetFreeNum() == 0) return false;
  // Takes the smaller of the room and the shortage, less what is already cooking: with 4 free
  // slots, 3 units needed and 1 cooking, min(4, 3 - 1) gives 2. When more is cooking than needed,
  // the number is negative and nothing is fed.
  const int units = std::min(cooker->GetFreeNum(), CountUnitsNeeded() - cooker->GetMakingBaseFoodNum(basefood_info_));
  return FeedAndMark(*this, units, [&] { return cooker->ProcessFood(this); });
}

int GameBaseFood::CountUnitsNeeded() {
  const auto* board = As<MatchMachine>(GetFoodMatchMachine());
  // No board means no need, so the helper cooks nothing for an ingredient that has nowhere to go
  // afterwards.
  if (!board) return 0;
  std::vector<MainFoodInfo*> wanted;
  Orders().GetRunningMissionsFoods(wanted, true, cls_id());
  // For anything but a cooked topping the board's count is added to the orders: 2 wanted foods and
  // a count of 1 give 3.
  if (!static_basefood().is_process_auxiliary()) return SizeOf(wanted) + board->GetExceptBaseFoodNum(this);
  const GameMachine* rack = GetFoodTransferMachine();
  // A cooked topping is also made ahead for the free places of its transfer machine, less the
  // board's count: 2 wanted foods, 3 free places and a count of 1 give 4. Without that machine
  // only the orders count.
  return SizeOf(wanted) + (rack ? rack->GetFreeNum() : 0) - board->GetIncludeBaseFoodNum(this);
}
