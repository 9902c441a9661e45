/*
 * Runs a level's orders from the filling of game_missions_ on entry to its clearing on exit.
 * PickNextMissions takes ready orders from cur_progress_index_ on; RunNextMissions then activates
 * them and brings them in through delayed actions spaced by cur_delay_time_, while
 * DirectAppearNextMission brings them in at once. Who stands at the counter is not stored but
 * asked of the orders through GetPosMissions. FinishFood offers a dish to the running ones.
 * StartLevel must come after EnterLevel and before any picking, because the index begins at -1.
 */
#include "Classes/Implementary/GameObject/Mission/FoodMissionCollection.h"

#include <fmt/format.h>

#include <algorithm>

#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/GameObject/FunctionProp/FunctionPropCollection.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Level/CustomLevelData.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/Level/LevelDataGenerator.h"
#include "Classes/Implementary/GameObject/Machine/GameMachine.h"
#include "Classes/Implementary/GameObject/MakingFood/GameMakingFood.h"
#include "Classes/Implementary/GameObject/MakingFood/MatchMakingFood.h"
#include "Classes/Implementary/GameObject/MakingFood/ProductMakingFood.h"
#include "Classes/Implementary/GameObject/Mission/EFoodMissionPosType.h"
#include "Classes/Implementary/GameObject/Role/RoleCollection.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/GameObject/Tutor/ETutorId.h"
#include "Classes/Implementary/GameObject/Tutor/TutorManager.h"
#include "Classes/Implementary/Screen/Play/Game/GameContent.h"
#include "Classes/Implementary/Screen/Play/GameMenu.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Audio/EffectStarts.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Random.h"
#include "Engine/Scene/Node.h"
#include "Engine/UI/Text.h"

using namespace engine;
using namespace kitchen;

namespace {

// The guests that come at once, with half their patience, for the cake's and the freeze's lessons.
constexpr int kCakeLessonGuests = 1;
constexpr int kFreezeLessonGuests = 3;

Node* MissionsNode() { return Content() ? Content()->node_missions() : nullptr; }

bool IsArriving(const GameFoodMission& order) {
  return order.is_mission_state_active() || order.is_mission_state_comein();
}

bool IsMainLineParty() { return Level().level_info()->GetChapterInfo()->IsMainLinePartyChapter(); }

// A mark on an index ties that order to the one before it, which has to leave first;
// MustWaitForPrevious applies the rule.
bool IsMarkedWaiting(int index) {
  return Level().level_info()->IsMissionWaiting(Level().GetCurLevelPlayProgressType(), index);
}

// With no free place only the first figure is renewed, so the others go on showing the last
// attempt that had room.
void ShowDebugFigures(int total, int free, int start, int picked, int next) {
  const GameMenu* hud = Hud();
  if (!hud || !User().is_debug()) return;
  hud->text_debug_free_num()->set_text(Numbered("free num : ", free));
  if (free == 0) return;
  hud->text_debug_mission_num()->set_text(Numbered("mission num : ", total));
  hud->text_debug_run_state()->set_text(picked > 0 ? "run state : >>" : "run state : ==");
  hud->text_debug_cur_index()->set_text(Numbered("coming index : ", start));
  hud->text_debug_next_num()->set_text(Numbered("coming num : ", picked));
  hud->text_debug_next_index()->set_text(Numbered("update index : ", next));
}

// A match plate is asked before a product slot; a slot that is neither gives null.
const MainFoodInfo* FindDishOn(GameMakingFood* slot) {
  if (const MatchMakingFood* plate = slot->match_making_food()) return plate->GetMainFood();
  return slot->product_making_food() ? slot->product_making_food()->GetMainFood() : nullptr;
}

}  // namespace

void FoodMissionCollection::EnterLevel() {
  // The level editor, or a level that was never left, may have its orders here still.
  ExitLevel();
  InitFoodMissions(Level().level_info()->GetMissionSize(Level().GetCurLevelPlayProgressType()), false);
  RuntimeInfo::SharedRoleCollection().EnterLevel();
}

// With `skip_ready` the orders are not made ready here, and GetNextMissions stops at an order that
// is not ready.
bool FoodMissionCollection::InitFoodMissions(int count, bool skip_ready) {
  for (int i = 0; i < count; ++i) {
    GameFoodMission* order = AddMission();
    if (!skip_ready) order->MissionReady();
  }
  return true;
}

// The cake lesson brings one guest and the freeze lesson three, with the cake deciding if both
// run; the other two lessons or a new dish bring one with full patience. Otherwise all free places
// are filled. A main line party ignores the lessons but still opens with a single guest for a new
// dish.
void FoodMissionCollection::StartLevel() {
  cur_progress_index_ = 0;
  cur_delay_time_ = 0;
  mission_time_info_.clear();
  const auto teaches = [](ETutorId id) { return !IsMainLineParty() && Tutors().IsTutorRunning(id); };
  if (teaches(ETutorId::kUseCake) || teaches(ETutorId::kUseFreeze)) {
    DirectAppearNextMission(teaches(ETutorId::kUseCake) ? kCakeLessonGuests : kFreezeLessonGuests, false);
    HalvePatience();
  } else if (teaches(ETutorId::kServeAndCombo) || teaches(ETutorId::kLoveObjective) || Level().OpensWithNewDish()) {
    DirectAppearNextMission(1, false);
  } else {
    RunNextMissions(true);
  }
}

// Reaches only orders that hold a place, so the guests must have been brought in before. Time and
// bar are separate values and are set together: 40 seconds left become 20, with the bar at 50
// percent.
void FoodMissionCollection::HalvePatience() {
  for (GameFoodMission* order : GetPosMissions()) {
    order->set_cur_mission_time(order->cur_mission_time() / 2);
    order->SetBarPercent(50);
  }
}

// Relies on the marks set by MarkSugarMissions when `sugar` is true. Guests not yet sent in are
// held back in both cases.
void FoodMissionCollection::PauseLevel(bool sugar) {
  for (GameFoodMission* order : game_missions_) {
    if (!sugar || !order->is_sugar_mission()) order->Pause();
  }
  PauseRunNext();
}

// With `sugar` only the marked orders go on; unmarked ones and the scheduled arrivals stay paused
// until a call without it.
void FoodMissionCollection::ResumeLevel(bool sugar) {
  for (GameFoodMission* order : game_missions_) {
    if (!sugar || order->is_sugar_mission()) order->Resume();
  }
  if (!sugar) ResumeRunNext();
}

// Writes the flag on every order, so marks from an earlier call are replaced. A guest still
// walking in counts as present once the tips show.
void FoodMissionCollection::MarkSugarMissions() {
  for (GameFoodMission* order : game_missions_) {
    order->set_is_sugar_mission(order->is_mission_state_running() ||
                                (order->is_mission_state_comein() && order->IsShowMissionTips()));
  }
}

void FoodMissionCollection::RelieveSugarMissions() {
  for (GameFoodMission* order : game_missions_) order->set_is_sugar_mission(false);
}

void FoodMissionCollection::EndLevel() {
  StopAllMissions();
  if (User().is_debug()) Log("----c++-----FoodMissionCollection::MissionTimeInfo : \n{}", mission_time_info_);
}

// Works on a copy of the list, so a guest who gives up a place does not disturb the loop. An order
// that is active but has not begun to come in is passed over; its scheduled call resets it if the
// level is no longer running by then.
void FoodMissionCollection::StopAllMissions() {
  for (GameFoodMission* order : GetPosMissions()) {
    // Each guest still waiting leaves and pays on their own: two guests, not one paid twice.
    const engine::EffectStarts::Subject for_the_guest(order);
    if (order->is_mission_state_running() || order->is_mission_state_comein()) order->MissionTimeOut();
  }
}

void FoodMissionCollection::ExitLevel() {
  ClearFoodMissions();
  RuntimeInfo::SharedRoleCollection().ExitLevel();
}

void FoodMissionCollection::ReplayLevel() {
  // Pending arrivals are actions on this node, so they are dropped before the orders they would
  // bring in are reset.
  if (Node* node = MissionsNode()) node->StopAllActions();
  ResetFoodMissions();
  if (User().IsLevelRandomSort()) RandomSortMission(true);
  RuntimeInfo::SharedRoleCollection().ResetGameRoles();
}

void FoodMissionCollection::GoNextLevel() {
  RuntimeInfo::SharedRoleCollection().ClearGuests();
  ClearFoodMissions();
}

// Goes on from the current cur_progress_index_. The delay is cleared first because GetNextMissions
// starts its duration check from it, before RunNextMissions sets it to 0 for the first guest.
void FoodMissionCollection::ReviveLevel() {
  ResetCurDelayTime();
  RunNextMissions(true);
}

bool FoodMissionCollection::MissionTick(float dt) {
  for (GameFoodMission* order : game_missions_) {
    // Every guest's patience runs on its own, so two who grow cross in one tick are two guests grumbling.
    const engine::EffectStarts::Subject for_the_guest(order);
    order->Tick(dt);
  }
  // The counter runs below zero to remember how long ago the last guest was due. With an appear
  // time of 3, a value of -1 makes the next guest wait 2 seconds. Stopping at -3 lets a guest come
  // at once after a long gap and keeps the sum from turning negative.
  const float floor = -Level().GetLevelMissionAppearTime();
  if (cur_delay_time_ > floor) cur_delay_time_ = std::max(cur_delay_time_ - dt, floor);
  return true;
}

void FoodMissionCollection::ClearFoodMissions() {
  ForEachItem(game_missions_, &GameFoodMission::Clear);
  game_missions_.clear();
}

int FoodMissionCollection::ResetFoodMissions() { return ForEachItem(game_missions_, &GameFoodMission::Reset); }

// Shuffles the foods and their numbers in the level's data; the sequence of game_missions_ itself
// stays the same.
void FoodMissionCollection::RandomSortMission(bool rebuild) {
  CustomLevelData* data = RuntimeInfo::SharedLevelDataGenerator().GetCurCustomLevel();
  if (!Verify(data)) return;
  data->RandomSortMissionsFood(rebuild, true);
  data->RandomSortMissionsFoodNum(rebuild, true);
}

// Moves cur_progress_index_ past the orders it returns, so the caller must activate each of them
// or they are passed by until the ring comes round. Asking for 4 with 3 places free gives at most
// 3. Outside a running level, or once its limit is fulfilled, the index stays where it is.
std::vector<GameFoodMission*> FoodMissionCollection::PickNextMissions(int count, bool first) {
  std::vector<GameFoodMission*> picked;
  if (!Level().is_running() || Level().IsFullfilLevelLimit()) return picked;
  const int free = GetFreePosTypeMissionsNum();
  const int start = cur_progress_index_;
  cur_progress_index_ = GetNextMissions(start, std::min(count, free), picked, first);
  ShowDebugFigures(game_mission_size(), free, start, SizeOf(picked), cur_progress_index_);
  return picked;
}

int FoodMissionCollection::GetNextMissions(int start, int count, std::vector<GameFoodMission*>& picked, bool first) {
  if (Level().IsLevelGuestLimit()) {
    // A guest is counted off only on ordering, so those on their way have yet to take their share.
    const int not_counted = GetPosTypeMissionsNum() - GetRunningPosTypeMissionsNum();
    // With 3 guests left in the limit and 2 places held, 1 of them by a running order, 1 guest is
    // not counted yet, so at most 2 more may come. A result of zero or less ends the picking
    // before it starts.
    count = std::min(count, Level().cur_limit_guest_num() - not_counted);
  }
  // An order is still ready until it is sent, so with fewer orders than places a second lap would send it again,
  // taking a guest and a place for each time.
  count = std::min(count, game_mission_size());
  int next = start;
  float delay = cur_delay_time_;
  for (int k = 0; k < count; ++k) {
    // A blocked order is not skipped: the loop ends there, so the orders behind it cannot overtake
    // it, and the returned index points at it for the next try.
    GameFoodMission* order = EntryAt(game_missions_, next, {});
    if (!order || !order->is_mission_state_ready() ||
        MustWaitForPrevious(next, first && k == 0, std::source_location::current())) {
      break;
    }
    // Tells this order that the one behind it depends on its leaving. There is no wrap to index 0,
    // since the first order never waits for a previous one.
    if (next + 1 < game_mission_size() && IsMarkedWaiting(next + 1)) order->set_is_waiting_mission(true);
    // Works out ahead when this guest would be due: from a counter of 0 and an appear time of 3
    // the orders are checked at 3, 6 and 9 seconds. One that would come too close to the end of
    // the level is left out, together with those behind it.
    delay += std::max(Level().GetLevelMissionAppearTime(), 0.0f);
    if (Level().IsLevelDurationLimitSoon(delay)) break;
    picked.push_back(order);
    // Closes the ring: with 5 orders, index 4 is followed by 0.
    next = (next + 1) % game_mission_size();
  }
  return next;
}

// True holds the order back, also when the previous one cannot be found. The previous order gets
// its waiting flag even if `may_skip_queue` then lets this one pass, which GetNextMissions allows
// only for the first pick of a `first` batch.
bool FoodMissionCollection::MustWaitForPrevious(int index, bool may_skip_queue, std::source_location where) {
  if (index == 0 || !IsMarkedWaiting(index)) return false;
  GameFoodMission* previous = pre_game_mission(index, false);
  if (!Verify(previous, {}, where)) return true;
  previous->set_is_waiting_mission(true);
  return !previous->IsMissionLeave() && !may_skip_queue;
}

bool FoodMissionCollection::NeedMissionWaiting(GameFoodMission* mission) const {
  const int index = game_mission_index(mission);
  // The test for an index above 0 rules out both the first order and a mission that is not in the
  // list, so there is a previous order to ask.
  return index > 0 && IsMarkedWaiting(index) && pre_game_mission(index, false)->IsHoldMissionPos();
}

bool FoodMissionCollection::RunNextMissions(bool first) {
  const std::vector<GameFoodMission*> picked = PickNextMissions(kFoodMissionPosCount, first);
  if (picked.empty()) return false;
  for (GameFoodMission* order : picked) {
    // Guests that come in together each order: two guests greeted at once, not one greeted twice.
    const engine::EffectStarts::Subject for_the_guest(order);
    order->MissionActive();
    // With `first` and an appear time of 3 the guests come after 0, 3, 6 and 9 seconds. Without it
    // a counter of -1 gives 2, 5 and 8, which keeps the distance to the guest sent before.
    cur_delay_time_ = first && order == picked.front() ? 0 : cur_delay_time_ + Level().GetLevelMissionAppearTime();
    ScheduleComeIn(*order);
  }
  // The arrivals have only just been put on the node, so a pause or sugar time already under way
  // must be applied to them too.
  if (Boosters().IsSugarDuration() || Level().is_pause()) PauseRunNext();
  return true;
}

// Reads cur_delay_time_ at the moment of the call, so RunNextMissions has to set it for this order
// first.
void FoodMissionCollection::ScheduleComeIn(GameFoodMission& mission) {
  Actions().DelayTimeFunc(MissionsNode(), cur_delay_time_, mission.Guard([this, &mission] {
    // An order that cannot come any more must not keep its place through a revive.
    if (!Level().is_running()) return mission.Reset();
    const float walk = mission.MissionComeIn(true);
    if (!User().is_debug()) return;
    const float now = Level().cur_limit_time();
    mission_time_info_ += fmt::format("appear : {:g}, move : {:g}\n", now, now - walk);
  }));
}

bool FoodMissionCollection::DirectAppearNextMission(int count, bool animate) {
  const std::vector<GameFoodMission*> picked = PickNextMissions(count, true);
  for (GameFoodMission* order : picked) {
    // Guests that come in together each order: two guests greeted at once, not one greeted twice.
    const engine::EffectStarts::Subject for_the_guest(order);
    order->MissionActive();
    // Guests sent later are spaced from this moment and not from an older schedule.
    ResetCurDelayTime();
    // Orders are picked only in a running level, so the other branch is for one that stops during
    // this loop; the order is then made ready again instead of coming in.
    if (Level().is_running()) {
      order->MissionComeIn(animate);
    } else {
      order->Reset();
      order->MissionReady();
    }
  }
  return !picked.empty();
}

// Passes false for `first`, so the next guests keep the appear time and the waiting rule. While
// the serving or new food lesson runs, or the result does, nobody follows.
void FoodMissionCollection::CheckCompleteMission(GameFoodMission* /*mission*/) {
  const bool is_taught = Tutors().IsTutorRunning(ETutorId::kServeAndCombo) || Tutors().is_new_food_tutor_running();
  if (!Level().IsResultRunning() && !is_taught) RunNextMissions(false);
}

// Acts on the whole node, so the waiting time of all scheduled arrivals stands still together.
void FoodMissionCollection::PauseRunNext() { PauseActions(MissionsNode()); }

void FoodMissionCollection::ResumeRunNext() { ResumeActions(MissionsNode()); }

GameFoodMission* FoodMissionCollection::FinishFood(GameMakingFood* slot, int main_food_id,
                                                   const MissionCallback& on_match, const MissionCallback& on_shown) {
  if (!HasNoGaps(game_missions_)) return nullptr;
  std::vector<GameFoodMission*> candidates;
  // Leaving out refilling orders is not wanted here: a guest whose timer is changing can still be
  // served.
  GetRunningMissionsForWaitingTime(candidates, false, 0);
  // BingoFood is the test and the delivery in one. A result of 0 or more means that the order took
  // the dish, and the search ends there, so one dish goes to one guest.
  return FindItem(candidates,
                  [&](GameFoodMission& order) { return order.BingoFood(slot, main_food_id, on_match, on_shown) >= 0; });
}

void FoodMissionCollection::GetRunningMissionsForWaitingTime(std::vector<GameFoodMission*>& missions,
                                                             bool skip_refilling, int base_food_id) const {
  AppendItems(GetPosMissions(), missions, [&](const GameFoodMission& order) {
    return order.is_mission_state_running() && !(skip_refilling && order.IsTimerChanging()) &&
           (base_food_id == 0 || order.ExistMissionBaseFood(base_food_id));
  });
  // The sort is stable, so guests with equal time keep their counter order: times of 20, 8 and 20
  // give the second, first and third place. It covers the whole vector, including orders the
  // caller had in it before.
  std::ranges::stable_sort(missions, {}, &GameFoodMission::cur_mission_time);
}

void FoodMissionCollection::GetRunningMissionsFoods(std::vector<MainFoodInfo*>& foods, bool skip_refilling,
                                                    int base_food_id) const {
  std::vector<GameFoodMission*> orders;
  GetRunningMissionsForWaitingTime(orders, skip_refilling, base_food_id);
  for (GameFoodMission* order : orders) order->GetAdjustMissionFoods(foods, base_food_id, true);
}

int FoodMissionCollection::GetRunningMissionsFoodNum() const {
  int count = 0;
  for (const GameFoodMission* order : GetPosMissions()) {
    if (order->is_mission_state_running()) count += order->GetMissionWaitingFoodsSize();
  }
  return count;
}

// Asks every order that holds a place, also those still arriving, whereas
// GetRunningMissionsFoodNum counts running ones only.
int FoodMissionCollection::GetCurMachineMissionFoodsNum(GameMachine* machine) const {
  int count = 0;
  for (const GameFoodMission* order : GetPosMissions()) count += order->GetMachineFoodNum(machine);
  return count;
}

// Without a slot or a dish the orders are still asked, with null as the dish.
bool FoodMissionCollection::ExsitFoodMissionTimeLow(GameMakingFood* slot) const {
  const MainFoodInfo* dish = slot ? FindDishOn(slot) : nullptr;
  return FindItem(GetPosMissions(), [&](const GameFoodMission& order) { return order.CheckFoodMissionTimeLow(dish); });
}

// Builds a new vector on each call. The pointers do not own the orders, so they must not outlive
// the entries of game_missions_.
std::vector<GameFoodMission*> FoodMissionCollection::GetPosMissions() const {
  std::vector<GameFoodMission*> orders;
  AppendItems(game_missions_, orders, &GameFoodMission::IsHoldMissionPos);
  std::ranges::sort(orders, {}, &GameFoodMission::pos_type);
  return orders;
}

GameFoodMission* FoodMissionCollection::GetPosMission(EFoodMissionPosType pos) const {
  if (!HasNoGaps(game_missions_)) return nullptr;
  return FindItem(GetPosMissions(), [pos](const GameFoodMission& order) { return order.pos_type() == pos; });
}

// Finds an order in list sequence, which need not be the leftmost place at the counter.
GameFoodMission* FoodMissionCollection::GetOnePosMission() const {
  if (!HasNoGaps(game_missions_)) return nullptr;
  return FindItem(game_missions_, &GameFoodMission::IsHoldMissionPos);
}

GameFoodMission* FoodMissionCollection::GetTimeGonePosMission() const {
  if (!HasNoGaps(game_missions_)) return nullptr;
  return FindItem(game_missions_, &GameFoodMission::IsTimeOut);
}

// Passes over guests whose time is being refilled, is full already, or who have a cake at their
// place; null when nobody is left.
GameFoodMission* FoodMissionCollection::GetTimeLowestPosMission() const {
  std::vector<GameFoodMission*> orders;
  GetRunningMissionsForWaitingTime(orders, true, 0);
  return FindItem(orders,
                  [this](const GameFoodMission& order) { return !order.IsTimeFull() && !IsMissionUseCake(&order); });
}

int FoodMissionCollection::GetRunningPosTypeMissionsNum() const {
  return CountItems(GetPosMissions(), &GameFoodMission::is_mission_state_running);
}

int FoodMissionCollection::GetNotRunningPosTypeMissionsNum() const { return CountItems(GetPosMissions(), IsArriving); }

EFoodMissionPosType FoodMissionCollection::GetRandomFreePosType() const {
  std::vector<EFoodMissionPosType> free;
  for (const EFoodMissionPosType pos : kFoodMissionPositions) {
    if (!GetPosMission(pos)) free.push_back(pos);
  }
  return free.empty() ? EFoodMissionPosType::kNone : free[Random::Int(0, SizeOf(free) - 1)];
}

// Also true when nobody holds a place.
bool FoodMissionCollection::IsAllPosMissionOver() const {
  return std::ranges::all_of(GetPosMissions(), &GameFoodMission::IsMissionLeave);
}

bool FoodMissionCollection::IsCurMissionsFree() const {
  return CountItems(game_missions_, &GameFoodMission::IsFree) == game_mission_size();
}

bool FoodMissionCollection::IsCurMissionsBusy() const { return FindItem(game_missions_, &GameFoodMission::IsBusy); }

bool FoodMissionCollection::IsMissionUseCake(const GameFoodMission* mission) const {
  // Cakes are tagged with the number of their place, such as 2 for kThird, so an order without a
  // place is ruled out before the lookup.
  return Hud() && mission->IsHoldMissionPos() && Hud()->node_cakes()->GetChildByTag(ToInt(mission->pos_type()));
}

void FoodMissionCollection::RecoverPosMissionTime() {
  if (HasNoGaps(game_missions_)) ForEachItem(game_missions_, &GameFoodMission::RecoverMissionFullTime);
}

// The search ends at the first order whose check succeeds, so later guests are not asked. The
// state tests come first to keep the check from running on an order that is not being served or is
// just receiving a dish.
bool FoodMissionCollection::CheckNewFoodTutor() {
  return FindItem(GetPosMissions(), [](GameFoodMission& order) {
    return order.is_mission_state_running() && !order.IsMissiongBingoNow() && order.CheckNewFoodTutor();
  });
}

// The list holds the owning reference; the caller gets a plain pointer, or null when no order
// could be created.
GameFoodMission* FoodMissionCollection::AddMission() {
  GameFoodMission* order = GameFoodMission::Create();
  return Verify(order) ? game_missions_.emplace_back(order).get() : nullptr;
}

void FoodMissionCollection::RemoveMission(GameFoodMission* mission) {
  if (game_mission_index(mission) < 0) return;
  // Clearing comes first because erasing drops the list's reference, which may be the last one.
  mission->Clear();
  std::erase(game_missions_, mission);
}

void FoodMissionCollection::GetGameMissions(std::vector<GameFoodMission*>& missions) const {
  // Replaces what the vector held, unlike GetFreeMissions, which appends.
  missions.assign(game_missions_.begin(), game_missions_.end());
}

GameFoodMission* FoodMissionCollection::game_mission(int index) const { return EntryAt(game_missions_, index, {}); }

GameFoodMission* FoodMissionCollection::pre_game_mission(int index, bool ring) const {
  if (!EntryAt(game_missions_, index, {}) || (index == 0 && !ring)) return nullptr;
  // The size is added before the remainder so that index 0 does not turn negative: with 5 orders,
  // (0 + 5 - 1) % 5 gives 4.
  return game_mission((index + game_mission_size() - 1) % game_mission_size());
}

// Without `ring` the last order has no next one; with it, index 4 of 5 leads to 0.
GameFoodMission* FoodMissionCollection::next_game_mission(int index, bool ring) const {
  if (!EntryAt(game_missions_, index, {}) || (index == game_mission_size() - 1 && !ring)) return nullptr;
  return game_mission((index + 1) % game_mission_size());
}

int FoodMissionCollection::game_mission_index(const GameFoodMission* mission) const {
  return Utils::GetVectorElementIndex(game_missions_, mission);
}

void FoodMissionCollection::GetFreeMissions(std::vector<GameFoodMission*>& missions) const {
  AppendItems(game_missions_, missions, &GameFoodMission::is_mission_state_ready);
}

// Leaves cur_progress_index_ alone, so the choice does not change whose turn it is in the ring.
GameFoodMission* FoodMissionCollection::GetNextRandomMission() const {
  std::vector<GameFoodMission*> ready;
  GetFreeMissions(ready);
  return ready.empty() ? nullptr : ready[Random::Int(0, SizeOf(ready) - 1)];
}
