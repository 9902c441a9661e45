/*
 * Plays a level as a person would, one tap at a time and with a person's delays. NextTap is called
 * with the time passed; Watch keeps the clock and notes since when each thing has been in sight,
 * and Decide picks a tap. Decide first takes a fresh picture in slots_, wishes_ and boards_, and
 * pairs wishes with slots; the helpers read that picture, so they are meaningful only after it is
 * filled. Saving food comes first, then serving, unless a combo is worth waiting for, then
 * cooking, assembling and clearing. Assembly tries each move on copies of the boards and compares
 * ratings.
 */
#include "Tests/Driver/Cook.h"

#include <algorithm>
#include <limits>
#include <set>

#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodInfo.h"
#include "Classes/Implementary/Data/Static/StaticBaseFoodTbl.h"
#include "Classes/Implementary/Data/Static/StaticMachineTbl.h"
#include "Classes/Implementary/GameObject/BaseFood/BaseFoodCollection.h"
#include "Classes/Implementary/GameObject/BaseFood/GameBaseFood.h"
#include "Classes/Implementary/GameObject/FunctionProp/FunctionPropCollection.h"
#include "Classes/Implementary/GameObject/GameObject.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/Level/LevelDataGenerator.h"
#include "Classes/Implementary/GameObject/Machine/ClockedMachine.h"
#include "Classes/Implementary/GameObject/Machine/GameMachine.h"
#include "Classes/Implementary/GameObject/Machine/MachineCollection.h"
#include "Classes/Implementary/GameObject/Machine/ProcessMachine.h"
#include "Classes/Implementary/GameObject/Machine/ProductMachine.h"
#include "Classes/Implementary/GameObject/MakingFood/GameMakingFood.h"
#include "Classes/Implementary/GameObject/MakingFood/MakingFoodCollection.h"
#include "Classes/Implementary/GameObject/MakingFood/MatchMakingFood.h"
#include "Classes/Implementary/GameObject/MakingFood/ProcessMakingFood.h"
#include "Classes/Implementary/GameObject/MakingFood/ProductMakingFood.h"
#include "Classes/Implementary/GameObject/MakingFood/TransferMakingFood.h"
#include "Classes/Implementary/GameObject/MakingFood/VectorMakingFood.h"
#include "Classes/Implementary/GameObject/Mission/FoodMissionCollection.h"
#include "Classes/Implementary/GameObject/Mission/GameFoodMission.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/GameObject/Tutor/ETutorId.h"
#include "Classes/Implementary/GameObject/Tutor/TutorManager.h"
#include "Classes/Implementary/Screen/Menu/TutorView.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Input/Input.h"

using namespace engine;
using namespace kitchen;

namespace {

// With so few seconds left, food is saved and guests are served before anything else.
constexpr float kScorchMargin = 2.5f;
constexpr float kPatienceMargin = 7;
// Comes on top of the time it takes to serve all that is ready.
constexpr float kClosingMargin = 5;
// A serve counts 0.3 s after its tap.
constexpr float kComboMargin = 1.0f;
// The pause after a look that led to no tap, so an idle cook decides about ten times a second and
// not on every call.
constexpr float kSecondsBetweenGlances = 0.1f;
// While more orders are due, fewer ready dishes than this are held back.
constexpr int kPaidCombo = 3;
// A streak that the ready dishes would bring to this length is served at once.
constexpr int kFullCombo = 5;

bool Contains(const std::vector<int>& ids, int id) { return Utils::existVectorElement(ids, id); }

// Order does not matter, and an empty part belongs to every whole, which is why an empty board
// fits any recipe.
bool IsPartOf(const std::vector<int>& part, const std::vector<int>& whole) {
  return std::ranges::all_of(part, [&](int id) { return Contains(whole, id); });
}

std::vector<GameMakingFood*> AllSlots() {
  std::vector<GameMakingFood*> slots;
  Slots().GetGameMakingFoods(slots);
  return slots;
}

std::vector<GameBaseFood*> UsableSources() {
  std::vector<GameBaseFood*> sources;
  Sources().GetConditionGameBaseFoods(sources);
  std::erase_if(sources, [](const GameBaseFood* source) { return !source->IsVisible(); });
  return sources;
}

// The dishes of this level that the machine makes.
std::vector<MainFoodInfo*> MenuOf(const GameMachine& machine) {
  // A copy, so the erasing below leaves the level's own list alone.
  std::vector<MainFoodInfo*> menu = RuntimeInfo::SharedLevelDataGenerator().GetCurCustomLevel()->src_foods();
  std::erase_if(
      menu, [&](const MainFoodInfo* dish) { return !Contains(machine.static_machine().food_ids(), dish->cls_id()); });
  return menu;
}

// An ingredient that goes into every dish of the machine can be laid out before anyone has ordered.
bool IsStaple(const GameMachine& machine, int ingredient) {
  // With a menu of bun and sausage, and bun, sausage and ketchup, the bun and the sausage are
  // staples and the ketchup is not. An empty menu has no staples, though all_of alone would say
  // yes.
  const std::vector<MainFoodInfo*> menu = MenuOf(machine);
  return !menu.empty() &&
         std::ranges::all_of(menu, [&](const MainFoodInfo* dish) { return dish->ExistBaseFood(ingredient); });
}

// True for an empty board, which therefore never counts as a leftover.
bool HoldsOnlyStaples(const GameMakingFood& slot, const std::vector<int>& ids) {
  return std::ranges::all_of(ids, [&](int id) { return IsStaple(*slot.GetGameMachine(), id); });
}

bool Makes(const GameMakingFood& slot, const MainFoodInfo& dish) {
  return Contains(slot.GetGameMachine()->static_machine().food_ids(), dish.cls_id());
}

bool TakesToppings(const GameMakingFood& slot) {
  return slot.GetGameMachine()->static_machine().is_product_match_machine();
}

// The dish on a slot that is past assembly: on a tray, in an oven, or under a plain producer.
const MainFoodInfo* FindFixedDish(GameMakingFood& slot) {
  if (const VectorMakingFood* tray = slot.vector_making_food()) return tray->GetMainFood();
  if (const ProcessMakingFood* oven = slot.process_making_food())
    return oven->is_state_faild() ? nullptr : oven->main_food();
  const ProductMakingFood* item = slot.product_making_food();
  // An item still in the making counts too, so a wish can claim it early; FindServable waits until
  // it is a product. Items that take toppings are left out because ReadBoards treats them as
  // boards.
  const bool holds_item = item && !TakesToppings(slot) && (item->is_state_making() || item->is_state_finished());
  return holds_item ? item->GetMainFood() : nullptr;
}

// True for an assembled dish that must still go through an oven. It may not be served from the
// board; StartMachines sends it on.
bool NeedsOven(GameMakingFood& slot) {
  return slot.match_making_food() && !slot.vector_making_food() && slot.match_making_food()->ExsitVectorProcessFood();
}

float SecondsToScorch(const ProcessMakingFood& slot) {
  // Food that is not done, or cannot burn, gets the largest float: it never falls under the scorch
  // margin and sorts last in Assemble.
  if (!slot.is_state_finished() || Boosters().IsNoCookFailed()) return std::numeric_limits<float>::max();
  const ProcessMachine& cooker = *slot.GetGameMachine()->process_machine();
  const ClockReading left = cooker.GetClockTimerLeftKeepingDuration(slot.machine_food_index());
  // A full clock is still the making clock, on its way out.
  return left.fraction > 0 ? left.seconds : static_cast<float>(cooker.static_machine().keep_time());
}

// Throwing away takes a double tap. Gives nothing on levels that forbid the dustbin, so callers
// need no check of their own to keep that rule.
std::optional<Cook::Tap> Bin(const GameMakingFood& slot) {
  return Level().IsLevelConditionNoUseDustbin() ? std::nullopt : Cook::TapOn(slot, true);
}

}  // namespace

// Finds a point where a touch would really reach the object, since other widgets may lie over part
// of it. Gives nothing if the object has no node or none of the 25 points hits it.
std::optional<Cook::Tap> Cook::TapOn(const GameObject& object, bool twice) {
  if (!object.node()) return std::nullopt;
  const Rect box = object.node()->WorldBoundingBox();
  // The centre comes first, then points further out, a whole row at a time. For a box at (100,
  // 200) of 80 by 40 the first tries are (140, 220) and (124, 220).
  for (const float y : {0.5f, 0.3f, 0.7f, 0.12f, 0.88f}) {
    for (const float x : {0.5f, 0.3f, 0.7f, 0.12f, 0.88f}) {
      const Vec2 point = box.origin + box.size.vec() * Vec2{x, y};
      if (Input::Shared().WidgetAt(point) == object.node()) return Tap{point, twice};
    }
  }
  return std::nullopt;
}

// Watch must run on every call, even between taps, or the clock and the reaction times would fall
// behind.
std::optional<Cook::Tap> Cook::NextTap(float dt) {
  Watch(dt);
  if (now_ < next_tap_at_) return std::nullopt;
  const std::optional<Tap> tap = Decide();
  // A double tap costs the time of two taps, so binning is no quicker than two single taps.
  next_tap_at_ = now_ + (tap ? pace_.seconds_between_taps * (tap->twice ? 2.0f : 1.0f) : kSecondsBetweenGlances);
  return tap;
}

// The map is built anew on each call: what stays in sight keeps its first time, and what is gone
// is forgotten. A slot that empties and fills again must therefore be noticed afresh.
void Cook::Watch(float dt) {
  now_ += dt;
  std::map<const void*, float> seen;
  const auto see = [&](const void* thing) { seen[thing] = seen_since_.contains(thing) ? seen_since_[thing] : now_; };
  for (const GameFoodMission* order : Orders().GetPosMissions()) {
    if (order->is_mission_state_running()) see(order);
  }
  for (GameMakingFood* slot : AllSlots()) {
    if (slot->IsProduct()) see(slot);
  }
  const TutorView* tips = ViewManager::SharedViewManager().GetTutorView();
  if (tips && tips->is_awaiting_touch()) see(tips);
  seen_since_ = std::move(seen);
}

// With a reaction of 0.5 s, a thing first seen at 10.0 is noticed from 10.5 on. Anything not in
// sight, a null pointer included, is never noticed.
bool Cook::HasNoticed(const void* thing) const {
  const auto seen = seen_since_.find(thing);
  return seen != seen_since_.end() && now_ - seen->second >= pace_.reaction_seconds;
}

std::vector<ProcessMakingFood*> Cook::CookSlots() const {
  std::vector<ProcessMakingFood*> slots;
  for (GameMakingFood* slot : slots_) {
    if (slot->process_making_food()) slots.push_back(slot->process_making_food());
  }
  return slots;
}

// Gives one wish for each dish still waited for, in the order in which the orders come. Assign and
// Rate take that order as urgency, so it must be kept.
Cook::Wishes Cook::ReadWishes() const {
  std::vector<GameFoodMission*> orders;
  Orders().GetRunningMissionsForWaitingTime(orders, false, 0);
  Wishes wishes;
  for (const GameFoodMission* order : orders) {
    // The test on the order stands in the loop condition, so an order not yet noticed adds no
    // wishes.
    for (int place = 0; HasNoticed(order) && place < order->GetMissionFoodsSize(); ++place) {
      MainFoodInfo* dish = order->GetAdjustMissionFood(place);
      if (order->IsPlaceWaiting(place)) wishes.push_back({dish, IngredientsOf(*dish)});
    }
  }
  return wishes;
}

// Empty boards are listed as well, since they are places where a dish can begin. Slots with a tray
// are not, as their dish is past assembly.
Cook::Board Cook::ReadBoards() const {
  Board boards;
  for (GameMakingFood* slot : slots_) {
    if (slot->match_making_food() && !slot->vector_making_food()) {
      boards.emplace_back(slot, slot->match_making_food()->cur_match_base_food_ids());
    } else if (TakesToppings(*slot) && slot->IsProduct()) {
      boards.emplace_back(slot, slot->product_making_food()->cur_match_base_food_ids());
    }
  }
  return boards;
}

// The most urgent wish chooses first: among what is finished, then what is assembled, then what is closest.
void Cook::Assign(Wishes& wishes, const Board& boards) const {
  std::set<const GameMakingFood*> taken;
  // A wish keeps its first slot and a slot goes to one wish only. The wish is tested first, so
  // that a wish already served does not mark another slot as taken.
  const auto give = [&](Wish& wish, GameMakingFood* slot, bool is_assembled) {
    if (wish.slot || !taken.insert(slot).second) return;
    wish.slot = slot;
    wish.is_assembled = is_assembled;
  };
  std::vector<GameMakingFood*> slots = slots_;
  // Food in an oven is served before food on a tray, which keeps.
  std::ranges::stable_sort(
      slots, {}, [](GameMakingFood* slot) { return std::pair(!slot->IsProduct(), !slot->process_making_food()); });
  for (Wish& wish : wishes) {
    wish.slot = nullptr;
    for (GameMakingFood* slot : slots) {
      // Dishes are compared by pointer. Food still cooking can be claimed too, but the sort above
      // offers finished food first.
      if (FindFixedDish(*slot) == wish.dish) give(wish, slot, true);
    }
  }
  Board fullest_first = boards;
  std::ranges::stable_sort(fullest_first, std::greater(), [](const auto& place) { return place.second.size(); });
  // Complete boards are given out before partial ones. If a wish for bun, sausage and ketchup is
  // more urgent than one for bun and sausage, a board with bun and sausage still goes to the
  // second, which can be served now.
  for (const bool exact : {true, false}) {
    for (Wish& wish : wishes) {
      for (const auto& [slot, ids] : fullest_first) {
        const bool fits = Makes(*slot, *wish.dish) && IsPartOf(ids, wish.recipe);
        if (fits && (ids.size() == wish.recipe.size()) == exact) give(wish, slot, exact);
      }
    }
  }
}

// Scores a set of boards, real or imagined. The wishes are copied and assigned afresh, because one
// more ingredient may change which board suits which wish.
int Cook::Rate(const Board& boards) const {
  Wishes wishes = wishes_;
  Assign(wishes, boards);
  int rating = 0;
  for (const auto& [slot, ids] : boards) {
    const auto wish = std::ranges::find(wishes, slot, &Wish::slot);
    if (wish != wishes.end()) {
      const auto urgency = static_cast<int>(wishes.end() - wish);
      // The first wish weighs most. With two wishes, a complete board of three ingredients for the
      // first gives (3 + 1) * 22 = 88, and one ingredient for the second gives 1 * 21 = 21.
      rating += (SizeOf(ids) + (wish->is_assembled ? 1 : 0)) * (20 + urgency);
    } else {
      // Staples laid out ahead are worth a little, far less than work on a wish. A board with
      // anything else that nobody wants costs 10, whatever its size.
      rating += HoldsOnlyStaples(*slot, ids) ? SizeOf(ids) : -10;
    }
  }
  return rating;
}

// Plays out where the game would put an ingredient: on the first board of its machine that takes
// it. It changes the boards it is given, so callers pass a copy.
GameMakingFood* Cook::PutOn(Board& boards, const GameBaseFood& source) {
  GameMachine* machine = source.GetFoodMatchMachine();
  for (auto& [slot, ids] : boards) {
    // An empty board can only be begun with a vector ingredient.
    if (slot->GetGameMachine() != machine || (ids.empty() && !source.static_basefood().is_vector())) continue;
    if (MatchMakingFood::PushCurMatchBaseFood(machine, source.cls_id(), ids)) return slot;
  }
  return nullptr;
}

// Gives nothing when no board takes the ingredient, which differs from a gain of 0 or less: Rescue
// asks only whether there is a place, Assemble wants a gain.
std::optional<int> Cook::RateAdding(const GameBaseFood& source) const {
  Board boards = boards_;
  GameMakingFood* slot = PutOn(boards, source);
  if (!slot) return std::nullopt;
  // The ingredient just added is the last id, so the leftover test below leaves it out and judges
  // the board as it was before.
  const Ingredients& ids = std::ranges::find(boards, slot, &Board::value_type::first)->second;
  // A leftover that is first in line takes the ingredient; that is a step towards the plate that needs it.
  const bool is_leftover = !IsWished(slot) && !HoldsOnlyStaples(*slot, {ids.begin(), ids.end() - 1});
  const int gain = Rate(boards) - Rate(boards_);
  // A leftover rates -10 before and after, a gain of 0 that Assemble would pass over. Raising it
  // to 1 lets the leftover be filled up, which is the way forward when ClearTheWay may not bin it.
  return gain == 0 && is_leftover && IsLacking(source.cls_id()) ? 1 : gain;
}

// Lists what could go on a board right now: noticed food off the heat, filled racks, and sources
// that need no cooking.
std::vector<const GameBaseFood*> Cook::AtHand() const {
  std::vector<const GameBaseFood*> sources;
  for (const ProcessMakingFood* slot : CookSlots()) {
    if (slot->base_food() && slot->is_state_finished() && HasNoticed(slot))
      sources.push_back(Sources().game_basefood(slot->base_food()->cls_id()));
  }
  for (GameMakingFood* slot : slots_) {
    const TransferMakingFood* rack = slot->transfer_making_food();
    if (rack && rack->is_state_fill()) sources.push_back(rack->GetTransferFood());
  }
  for (const GameBaseFood* source : UsableSources()) {
    if (!source->static_basefood().is_process()) sources.push_back(source);
  }
  std::erase(sources, nullptr);
  return sources;
}

bool Cook::IsWished(const GameMakingFood* slot) const { return std::ranges::count(wishes_, slot, &Wish::slot) > 0; }

// Looks only at boards that a wish has claimed; wishes without a board are not counted.
bool Cook::IsLacking(int ingredient) const {
  return std::ranges::any_of(boards_, [&](const auto& place) {
    const auto wish = std::ranges::find(wishes_, place.first, &Wish::slot);
    return wish != wishes_.end() && Contains(wish->recipe, ingredient) && !Contains(place.second, ingredient);
  });
}

std::optional<Cook::Tap> Cook::Decide() {
  if (Tutors().IsTutorRunning() || Tutors().is_new_food_tutor_running() || !Level().is_running())
    return FollowTutorial();
  if (Level().is_pause()) return std::nullopt;
  // The order matters: ReadBoards reads slots_, and Assign needs slots, wishes and boards
  // together.
  slots_ = AllSlots();
  std::erase_if(slots_, [](const GameMakingFood* slot) { return !slot->IsFoodOpen(); });
  wishes_ = ReadWishes();
  boards_ = ReadBoards();
  Assign(wishes_, boards_);
  // Serving is worked out first but yields to a rescue. Prepare runs before the combo question,
  // because whether there is other work to do is part of the answer.
  const std::optional<Tap> serve = Serve();
  if (const std::optional<Tap> rescue = Rescue()) return rescue;
  const std::optional<Tap> work = Prepare();
  return serve && !ShouldHoldForCombo(work.has_value()) ? serve : work;
}

std::optional<Cook::Tap> Cook::FollowTutorial() const {
  const TutorView* tips = ViewManager::SharedViewManager().GetTutorView();
  // Also keeps the next line from using a null view, as Watch never records one.
  if (!HasNoticed(tips)) return std::nullopt;
  return Tap{tips->target_rect().center(), Tutors().IsTutorRunning(ETutorId::kScorchedFood)};
}

// Keeps the order of the wishes, so Serve begins with the most urgent dish that can be tapped.
std::vector<GameMakingFood*> Cook::FindServable() const {
  std::vector<GameMakingFood*> slots;
  for (const Wish& wish : wishes_) {
    if (!wish.slot || !wish.is_assembled || !wish.slot->IsProduct() || NeedsOven(*wish.slot)) continue;
    // A board was finished by the cook's own tap and needs no noticing; food from a clocked
    // machine does.
    if (wish.slot->match_making_food() || HasNoticed(wish.slot)) slots.push_back(wish.slot);
  }
  return slots;
}

std::optional<Cook::Tap> Cook::Serve() const {
  for (const GameMakingFood* slot : FindServable()) {
    if (const std::optional<Tap> tap = TapOn(*slot)) return tap;
  }
  return std::nullopt;
}

// Tells whether a dish that could be served now should wait, so that several can go out in a quick
// row. Every reason to hurry is checked before any reason to wait.
bool Cook::ShouldHoldForCombo(bool has_work) const {
  const GameLevel& level = Level();
  if (!always_combos_ && !level.IsLevelObjectiveCombo()) return false;
  // Only called when Serve has found a tap, so at least one dish is ready.
  const int ready = SizeOf(FindServable());
  const float serving_seconds = pace_.seconds_between_taps * static_cast<float>(ready);
  // With three dishes ready and 0.4 s between taps, holding ends when less than 5 + 1.2 = 6.2 s of
  // the level are left.
  if (level.IsLevelDurationLimit() && level.cur_limit_time() < kClosingMargin + serving_seconds) return false;
  const bool someone_is_leaving = FindItem(Orders().GetPosMissions(), [](const GameFoodMission& order) {
    return order.is_mission_state_running() && order.cur_mission_time() < kPatienceMargin;
  });
  if (someone_is_leaving) return false;
  // Without a running combo clock, or when every serve counts as a combo, there is no streak to
  // protect.
  const int streak = level.cur_combo_duration() > 0 && !level.IsAllCombo() ? level.cur_combo_num() : 0;
  if (streak + ready >= kFullCombo) return false;
  // Drawing a running combo out gives the next dishes time to get ready.
  if (streak > 0) return level.cur_combo_duration() > kComboMargin + (has_work ? pace_.seconds_between_taps : 0);
  // Counts food that is on its way and still of use: claimed by a wish, or not yet a fixed dish.
  // Once noticed as done it no longer gives a reason to wait.
  const bool is_cooking = std::ranges::any_of(slots_, [this](GameMakingFood* slot) {
    const bool is_clocked = slot->process_making_food() || slot->product_making_food();
    return is_clocked && !slot->is_state_empty() && !HasNoticed(slot) && (IsWished(slot) || !FindFixedDish(*slot));
  });
  // True when every wish noticed so far is ready, so that only new orders could lengthen the
  // combo.
  const bool has_room = ready == SizeOf(wishes_);
  const bool more_will_order =
      Orders().GetNotRunningPosTypeMissionsNum() > 0 ||
      CountItems(Orders().GetPosMissions(), [this](const GameFoodMission& order) { return !HasNoticed(&order); }) > 0;
  // With nothing left to do or cook and more orders due, two ready dishes out of four are held,
  // but three out of four are served.
  return has_work || (is_cooking && !has_room && Slots().GetScorchedMakingFood() == nullptr) ||
         (more_will_order && (has_room || ready < kPaidCombo));
}

// Gets food off the heat before it scorches, by whatever way is open.
std::optional<Cook::Tap> Cook::Rescue() const {
  for (ProcessMakingFood* slot : CookSlots()) {
    // Past this line the food is finished, so it is either a dish or an ingredient. It need not
    // have been noticed, because waiting for the reaction time could cost the food.
    if (SecondsToScorch(*slot) > kScorchMargin) continue;
    if (slot->main_food()) {
      if (IsWished(slot) || Machines().GetCurVectorMachine(slot->main_food())) return TapOn(*slot);
      if (Level().IsLevelConditionNoFoodScorch()) return Bin(*slot);
      // An unwanted dish with no tray to go to may burn where scorching is not forbidden; Tidy
      // clears it afterwards.
      continue;
    }
    const GameBaseFood& source = *Sources().game_basefood(slot->base_food()->cls_id());
    const GameMachine* rack = source.GetFoodTransferMachine();
    // Any place will do here, even one that lowers the rating, since the other choice is burnt
    // food. An ingredient that has a rack can only go there.
    if (rack ? rack->GetFreeNum() > 0 : RateAdding(source).has_value()) return TapOn(*slot);
    // With no place for the food, serving or assembling something else may free one for the next
    // tap.
    if (const std::optional<Tap> make_room = Serve()) return make_room;
    if (const std::optional<Tap> make_room = Assemble()) return make_room;
  }
  return std::nullopt;
}

std::optional<Cook::Tap> Cook::Prepare() const {
  // The clocks come first: they work on while the hands are busy.
  for (const auto step : {&Cook::StartMachines, &Cook::ClearTheWay, &Cook::Assemble, &Cook::Tidy}) {
    if (const std::optional<Tap> tap = (this->*step)()) return tap;
  }
  return std::nullopt;
}

std::optional<Cook::Tap> Cook::StartMachines() const {
  for (const Wish& wish : wishes_) {
    // Assembled dishes that wait for an oven go before raw ingredients, as a guest's dish is
    // already complete but for this step.
    if (!wish.slot || !wish.is_assembled || !NeedsOven(*wish.slot)) continue;
    const GameMachine* oven = wish.slot->match_making_food()->GetVectorProcessFood()->GetFoodProcessMachine();
    if (oven->GetFreeNum() > 0) return TapOn(*wish.slot);
  }
  for (const GameBaseFood* source : UsableSources()) {
    if (CountUnitsToCook(*source) > 0) return TapOn(*source);
  }
  std::vector<GameMachine*> machines;
  Machines().GetChapterMainFoodMachines(machines);
  for (GameMachine* machine : machines) {
    const ProductMachine* producer = machine->product_machine();
    const bool waits_for_tap =
        producer && producer->is_state_idle() && !machine->static_machine().is_auto_product_machine();
    // These machines are started without looking at the wishes; an idle producer with a free place
    // is reason enough.
    if (waits_for_tap && producer->GetFreeNum() > 0) return TapOn(*machine);
  }
  return std::nullopt;
}

// Tells how many more units of a raw ingredient are worth putting on. The result can be 0 or less
// when enough is cooking, so callers test for more than 0.
int Cook::CountUnitsToCook(const GameBaseFood& source) const {
  GameMachine* cooker = source.static_basefood().is_process() ? source.GetFoodProcessMachine() : nullptr;
  if (!cooker || cooker->GetFreeNum() == 0) return 0;
  const int id = source.cls_id();
  // Cooked units still lying on the heat count as well, since they will fill a place; burnt ones
  // do not.
  const int on_the_heat = CountItems(CookSlots(), [&](const ProcessMakingFood& slot) {
    return slot.base_food() == source.basefood_info() && !slot.is_state_faild();
  });
  // A rack stores the ingredient ahead of any order, so it is simply kept full: three free places
  // and one unit on the heat give two more.
  if (const GameMachine* rack = source.GetFoodTransferMachine()) return rack->GetFreeNum() - on_the_heat;
  const GameMachine& board = *source.GetFoodMatchMachine();
  int places = 0;
  for (const auto& [slot, ids] : boards_) {
    if (slot->GetGameMachine() != &board || Contains(ids, id)) continue;
    const auto wish = std::ranges::find(wishes_, slot, &Wish::slot);
    // A claimed board wants the ingredient if its recipe does; an unclaimed one only if it is a
    // staple there.
    places += (wish == wishes_.end() ? IsStaple(board, id) : Contains(wish->recipe, id)) ? 1 : 0;
  }
  // Wishes without a plate will have one by the time this is cooked, unless it is too risky to count on that.
  if (!Level().IsLevelConditionNoFoodScorch() && !Level().IsLevelConditionNoUseDustbin()) {
    places += static_cast<int>(
        std::ranges::count_if(wishes_, [&](const Wish& wish) { return !wish.slot && Contains(wish.recipe, id); }));
  }
  return places - on_the_heat;
}

// Picks the move that raises the rating most. A move that gains nothing is left alone, so
// ingredients are not laid out merely because they fit.
std::optional<Cook::Tap> Cook::Assemble() const {
  std::optional<Tap> best;
  int best_gain = 0;
  const auto consider = [&](const GameObject& object, std::optional<int> gain) {
    // An empty optional compares less than any number, so an ingredient without a place drops out
    // here. A better move that cannot be tapped does not push out the best one so far.
    const std::optional<Tap> tap = gain > best_gain ? TapOn(object) : std::nullopt;
    if (!tap) return;
    best = tap;
    best_gain = *gain;
  };
  std::vector<ProcessMakingFood*> cooked = CookSlots();
  // Only a larger gain replaces the best move, so on a tie the food closest to scorching wins, and
  // cooked food wins over racks and plain sources.
  std::ranges::stable_sort(cooked, {}, [](const ProcessMakingFood* slot) { return SecondsToScorch(*slot); });
  for (const ProcessMakingFood* slot : cooked) {
    if (!slot->base_food() || !HasNoticed(slot)) continue;
    const GameBaseFood& source = *Sources().game_basefood(slot->base_food()->cls_id());
    const GameMachine* rack = source.GetFoodTransferMachine();
    // Moving food to a rack is always worth it and needs no rating. When the rack is full the food
    // stays on the heat until Rescue or a free place.
    if (rack && rack->GetFreeNum() > 0) return TapOn(*slot);
    if (!rack) consider(*slot, RateAdding(source));
  }
  for (GameMakingFood* slot : slots_) {
    const TransferMakingFood* rack = slot->transfer_making_food();
    if (rack && rack->is_state_fill()) consider(*slot, RateAdding(*rack->GetTransferFood()));
  }
  for (const GameBaseFood* source : UsableSources()) {
    if (!source->static_basefood().is_process()) consider(*source, RateAdding(*source));
  }
  return best;
}

// A plate that would take an ingredient at hand before the wished plate that lacks it stands in the way, since each
// ingredient goes to the first plate that takes it. A player clears that plate rather than let the guest go.
std::optional<Cook::Tap> Cook::ClearTheWay() const {
  if (Level().IsLevelConditionNoUseDustbin()) return std::nullopt;
  const std::vector<const GameBaseFood*> at_hand = AtHand();
  for (const Wish& wish : wishes_) {
    const auto place = std::ranges::find(boards_, wish.slot, &Board::value_type::first);
    // A wish without a slot, or one whose dish is past assembly, finds no board here and is
    // skipped.
    if (wish.is_assembled || place == boards_.end()) continue;
    for (const GameBaseFood* source : at_hand) {
      // A copy, as the push below only asks whether the wished board would take the ingredient.
      Ingredients wanting = place->second;
      if (!Contains(wish.recipe, source->cls_id()) ||
          !MatchMakingFood::PushCurMatchBaseFood(wish.slot->GetGameMachine(), source->cls_id(), wanting)) {
        continue;
      }
      Board boards = boards_;
      GameMakingFood* taker = PutOn(boards, *source);
      // A board that another wish has claimed is never thrown away for this.
      if (taker && taker != wish.slot && !IsWished(taker)) return Bin(*taker);
    }
  }
  return std::nullopt;
}

// Frees the slots that hold what nobody wants.
std::optional<Cook::Tap> Cook::Tidy() const {
  for (ProcessMakingFood* slot : CookSlots()) {
    // Bin is asked before it is returned, so a slot that cannot be tapped does not keep the others
    // from being tidied.
    if (slot->is_state_faild() && Bin(*slot)) return Bin(*slot);
    const bool is_spare = slot->main_food() && HasNoticed(slot) && !IsWished(slot);
    // A dish that nobody wants now is moved to a tray, where it keeps and can meet a later order.
    if (is_spare && Machines().GetCurVectorMachine(slot->main_food())) return TapOn(*slot);
  }
  for (const auto& [slot, ids] : boards_) {
    const bool is_in_the_way =
        std::ranges::any_of(wishes_, [&](const Wish& wish) { return !wish.slot && Makes(*slot, *wish.dish); });
    // A board is cleared only when a wish without a slot could be made there. Boards with staples
    // alone stay, since every dish of the machine can go on from them.
    if (is_in_the_way && !IsWished(slot) && !HoldsOnlyStaples(*slot, ids) && Bin(*slot)) return Bin(*slot);
  }
  return std::nullopt;
}
