/*
 * Runs one guest's visit as a chain of states, from taking a counter place through walk-in and
 * serving to the walk out, after which the order resets itself to be sent again. Walks, pop-ins
 * and rewards end in callbacks that start the next step, so several methods check the state again
 * on entry. Tick drains the patience while the order runs, and BingoFood moves a dish's sign from
 * waiting to delivering and, after its animations, to delivered. Those signs decide whether the
 * order is complete, may time out or must wait for a dish.
 */
#include "Classes/Implementary/GameObject/Mission/GameFoodMission.h"

#include <algorithm>
#include <cmath>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Enums/EChapterSubType.h"
#include "Classes/Implementary/Data/Enums/ELevelConditionType.h"
#include "Classes/Implementary/Data/Ids/EAudioId.h"
#include "Classes/Implementary/Data/Ids/EConstantID.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Static/AudioTbl.h"
#include "Classes/Implementary/Data/Static/ConstantTbl.h"
#include "Classes/Implementary/Data/Static/StaticLevelTbl.h"
#include "Classes/Implementary/Data/Static/StaticMainFoodTbl.h"
#include "Classes/Implementary/GameAudio/GameAudioManager.h"
#include "Classes/Implementary/GameObject/FunctionProp/FunctionPropCollection.h"
#include "Classes/Implementary/GameObject/GameObject.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/Machine/MachineCollection.h"
#include "Classes/Implementary/GameObject/MakingFood/GameMakingFood.h"
#include "Classes/Implementary/GameObject/MakingFood/MakingFoodCollection.h"
#include "Classes/Implementary/GameObject/Mission/FoodMissionCollection.h"
#include "Classes/Implementary/GameObject/Role/GameGuest.h"
#include "Classes/Implementary/GameObject/Role/RoleCollection.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/Play/Game/GameContent.h"
#include "Classes/Implementary/Screen/Play/GameMenu.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Node.h"
#include "Engine/UI/Panel.h"
#include "Engine/UI/Widget.h"

using namespace engine;
using namespace kitchen;

namespace {

// Guests pass behind those who stand at the counter.
constexpr int kLeavingZOrder = 1;
constexpr int kComingZOrder = 2;
constexpr int kWaitingZOrder = 3;
// Leaving is a little brisker than coming.
constexpr float kLeavingPace = 0.95f;

// Seconds. A served dish shrinks out of the bubble, then its tick.
constexpr float kDishShrinkSeconds = 0.3f;
constexpr float kTickShrinkSeconds = 0.2f;
// From a complete order to the level's check for its end.
constexpr float kOverCheckDelay = 1.0f;
// A dish on its way is waited for, about a frame at a time.
constexpr float kDeliveryWaitSeconds = 0.002f;
// A guest who leaves without paying stands this long first.
constexpr float kUnpaidLingerSeconds = 0.6f;

// The heart of a love objective swells this much and shrinks back once, in so many seconds, for a complete order.
constexpr float kHeartPulseScale = 1.5f;
constexpr float kHeartPulseSeconds = 1.2f;

// Where bubbles and guests enter and leave the picture on one side.
struct Door {
  Vec2 order{0, 0};
  Vec2 guest{0, 0};
};

// If the content or either marker node is missing, both points fall back to the origin, not one
// alone.
Door FindDoor(bool left) {
  const GameContent* content = Content();
  if (!content) return {};
  const Node* order = left ? content->node_mission_left_initial_pos() : content->node_mission_right_initial_pos();
  const Node* guest = left ? content->node_guest_left_initial_pos() : content->node_guest_right_initial_pos();
  return order && guest ? Door{order->position(), guest->position()} : Door{};
}

// Counts the horizontal distance alone: from x = -100 to x = 500 at a speed of 300 takes 600 / 300
// = 2 seconds. Raising the speed to at least 1 rules out a division by zero.
float WalkSeconds(Vec2 from, Vec2 to) {
  return std::abs(to.x - from.x) / std::max(1.0f, WholeConstant(EConstantID::kGuestWalkSpeed));
}

void RefreshObjective() {
  if (Verify(Hud(), "operator()")) Hud()->RefreshCurObjective();
}

}  // namespace

GameFoodMission::GameFoodMission() { mission_food_signs_.fill(ESign::kVacant); }

GameFoodMission* GameFoodMission::Create() {
  auto* mission = Make<GameFoodMission>();
  mission->InitFoodMission();
  return mission;
}

void GameFoodMission::InitFoodMission() {
  ClearMissionFoods();
  regist_mission_fsm();
}

bool GameFoodMission::IsMissionLeave() const {
  return is_mission_state_complete() || is_mission_state_comeout() || is_mission_state_timeout() ||
         is_mission_state_gone();
}

GameObject GameFoodMission::guest_holder() const { return guest_ ? guest_->role_node() : GameObject(); }

void GameFoodMission::SetZOrder(int z_order) {
  GoZOrder(z_order);
  guest_holder().GoZOrder(z_order);
}

void GameFoodMission::MissionReady() {
  RecoverMissionFullTime();
  mission_food_signs_.fill(ESign::kVacant);
  mission_fsm_.Go(EState::kReady);
}

void GameFoodMission::MissionActive() {
  mission_fsm_.Go(EState::kActive);
  ActiveMission();
  guest_holder().SetVisible(false);
  SetVisible(false);
  HideMissionTips();
}

// The place comes first, since the bubble and the guest are both cloned for it. The bubble must
// exist before RefreshMission looks up its panels and PrepareBar puts the bar into it. Returns
// false, with no bubble built, when there is no content or no free place.
bool GameFoodMission::ActiveMission() {
  if (!Content()) return false;
  pos_type_ = Orders().GetRandomFreePosType();
  if (!IsHoldMissionPos()) return false;
  guest_ = FindPosRandomGuest();
  InitObj(Content()->CloneMissionLayout(pos_type_), true);
  std::vector<MainFoodInfo*> foods;
  GetAdjustMissionFoods(foods, 0, false);
  RefreshMission(foods);
  PrepareBar();
  RefreshDebugText();
  return true;
}

GameGuest* GameFoodMission::FindPosRandomGuest() {
  return RuntimeInfo::SharedRoleCollection().FindRandomGuest(Content()->CloneGuestLayout(pos_type_));
}

// Bubble and guest are separate nodes: the time comes from the bubble's distance and serves both,
// so they arrive together. Without animation OnArrived runs inside this call, though the walk's
// seconds are still returned.
float GameFoodMission::MissionComeIn(bool animate) {
  if (!guest_) return 0;
  mission_fsm_.Go(EState::kComeIn);
  guest_->GuestCome();
  is_from_left_ = Utils::RandomBool();
  guest_->CheckMirror(is_from_left_);
  const Door door = FindDoor(is_from_left_);
  const float seconds = WalkSeconds(door.order, initial_pos());
  GameObject holder = guest_holder();
  GoScale({1, 1});
  SetVisible(true);
  holder.SetVisible(true);
  SetZOrder(kComingZOrder);
  HideMissionTips();
  GoPos(animate ? door.order : initial_pos());
  holder.GoPos(animate ? door.guest : holder.initial_pos());
  if (animate) {
    RunAction(act::Sequence(act::MoveTo(seconds, initial_pos()), act::Do(Guard([this] { OnArrived(); }))));
    holder.RunAction(act::MoveTo(seconds, holder.initial_pos()));
  } else {
    OnArrived();
  }
  return seconds;
}

void GameFoodMission::OnArrived() {
  if (Level().is_running()) {
    MissionRun();
  } else {
    MissionComeOut(true);
  }
}

// The difficulty is applied before the layout, which depends on how many dishes are wanted. The
// state stays at coming in until the bubble has appeared, so Tick uses up no patience and
// BingoFood takes no dish before then.
void GameFoodMission::MissionRun() {
  if (!Level().IsDefaultDifficulty()) TranslateMissionDifficulty();
  guest_->MissionStart();
  LayoutMissionTips();
  ShowMissionTips(Guard([this] { OnBubbleShown(); }));
  Common::SharedAudio().PlayEffect(EAudioId::kOrderStart);
  SetZOrder(kWaitingZOrder);
}

void GameFoodMission::OnBubbleShown() {
  // The level may have ended, and sent the guest home, while the bubble was springing in.
  if (!is_mission_state_comein()) return;
  Level().UpdateGuestGone();
  mission_fsm_.Go(EState::kRunning);
  if (CheckNewFoodTutor()) return;
  Machines().CheckHelperMatch();
  Later(MakingFoodCollection::kHelperStepSeconds, Guard([] { Slots().CheckHelperSubmit(); }));
}

// Expiry is tested before the time is drained, so 0.01 seconds left minus a step of 0.016 gives an
// empty bar now and the timeout on the next tick.
bool GameFoodMission::Tick(float dt) {
  if (!is_mission_state_running()) return true;
  const bool is_frozen = Boosters().IsSugarDuration();
  if (IsTimeOut()) {
    // Without a limit the patience is pinned at 0 and the guest stays. Otherwise the timeout is
    // held back while a dish is on its way or the sugar effect lasts; a dish that lands with
    // others still wanted adds patience and can save the visit.
    if (Level().IsNoLimit()) {
      cur_mission_time_ = 0;
    } else if (!IsMissionSuccess() && !IsMissiongBingoNow() && !is_frozen) {
      MissionTimeOut();
    }
    SetBarPercent(0);
    RefreshProgress(EResId::kPatienceBarLow);
    SetLoveVisible(false);
    return true;
  }
  // A refill animation moves the bar itself, so patience and bar are left alone until it ends.
  if (!IsTimerChanging()) {
    if (!is_frozen) cur_mission_time_ -= dt;
    SetBarPercent(GetTimePercent(0));
  }
  ShowMood();
  return true;
}

// The heart's deadline is tested first, so the low band can show only once the heart is lost.
// While a dish is on its way the guest's mood is left alone, but the bar still changes.
void GameFoodMission::ShowMood() {
  SetLoveVisible(!IsFeeTimeOut());
  if (!IsFeeTimeOut()) {
    RefreshProgress(EResId::kPatienceBarHigh);
  } else if (IsTimeLow()) {
    if (!IsMissiongBingoNow()) guest_->MissionTimeLow();
    RefreshProgress(EResId::kPatienceBarLow);
  } else {
    if (!IsMissiongBingoNow()) guest_->MissionNoFee();
    RefreshProgress(EResId::kPatienceBarMiddle);
  }
}

// Returns -1 and changes nothing unless the order is running, the level's result is not, and a
// place still waits for this dish. On a match on_match is called at once, on_shown after the panel
// has shrunk.
int GameFoodMission::BingoFood(GameMakingFood* slot, int main_food_id, const MissionCallback& on_match,
                               const MissionCallback& on_shown) {
  const int place = is_mission_state_running() && !Level().IsResultRunning() ? FindWaitingPlace(main_food_id) : -1;
  Widget* panel = place >= 0 ? GetMissionTipsDetail(place) : nullptr;
  if (!panel) return -1;
  // From here the place no longer counts as waiting, and Tick holds the timeout back.
  mission_food_signs_[place] = ESign::kDelivering;
  if (GameContent* content = Content()) {
    content->BingoMissionFood(slot, pos_type_, place, Guard([this, place] {
                                Level().CountFoods(this, place);
                                if (Level().IsLevelObjectiveDish()) RefreshObjective();
                              }));
  }
  Call(on_match, this, place);
  panel->StopAllActions();
  panel->RunAction(
      act::Sequence(act::ScaleTo(kDishShrinkSeconds, 0), act::Do(Guard([=, this] { OnDishLanded(place, on_shown); }))));
  CountChapterWork(EChapterSubType::kDishServed, ToInt(GetAdjustMissionFood(place)->static_mainfood().sub_type()));
  Level().CountTotalFoods(this, place);
  Level().CountTotalDrink(slot, this, place);
  return place;
}

// The place keeps its delivering sign until the tick has popped up and shrunk again, so the order
// cannot complete earlier. Patience is added only if another dish is still unserved; otherwise a
// love objective pulses the heart.
void GameFoodMission::OnDishLanded(int place, const MissionCallback& on_shown) {
  Widget* tick = GetMissionTipsDetailRight(place);
  const Callback shrink = Guard([this, place, tick] {
    tick->RunAction(act::Sequence(act::ScaleTo(kTickShrinkSeconds, 0), act::Hide(),
                                  act::Do(Guard([this, place] { OnDishTicked(place); }))));
  });
  Actions().NodeCuteAppear(tick, shrink, 0, true, false);
  if (IsMissionWaiting()) {
    RecoverMissionTime(static_cast<float>(Level().level_info()->static_level().recover_time()));
    guest_->MissionBingo(this);
  } else if (Level().IsLevelObjectiveLove()) {
    Actions().PulseNode(GetMissionLoveImg(), kHeartPulseScale, 1, kHeartPulseSeconds, false, 0, true);
  }
  Call(on_shown, this, place);
  if (Level().IsShowComboTips()) ShowComboEffect();
}

// While another dish is on its way the rows stay put, so its panel and tick do not jump; that
// dish's own tick later closes the gaps or completes the order.
void GameFoodMission::OnDishTicked(int place) {
  mission_food_signs_[place] = ESign::kDelivered;
  if (IsMissionSuccess()) {
    MissionComplete();
    HideMissionTips();
  } else if (!IsMissiongBingoNow()) {
    LayoutMissionTips();
  }
}

// Payment reads the counter place, so it must come before the place is cleared. Orders is told
// after that, when this order no longer holds the place, although the guest is still there.
void GameFoodMission::MissionComplete() {
  if (is_mission_state_complete()) return;
  mission_fsm_.Go(EState::kComplete);
  guest_->MissionComplete(Guard([this] { MissionComeOut(false); }));
  PayForCompletion();
  pos_type_ = EFoodMissionPosType::kNone;
  Orders().CheckCompleteMission(this);
  Actions().DelayTimeFunc(node(), kOverCheckDelay, Guard([] { Level().CheckLevelOver(); }));
  CountChapterWork(EChapterSubType::kOrderComplete, Level().level_info()->chapter_id());
  Level().CountTotalGuest(this);
}

// With a love objective the coins are still paid out but do not count toward it; the heart does,
// and is given only if the order was completed before the fee time ran out.
void GameFoodMission::PayForCompletion() {
  GameContent* content = Content();
  if (!content) return;
  const bool for_love = Level().IsLevelObjectiveLove();
  if (const int coins = GetMissionTurnover(); coins > 0) {
    const Callback count = Guard([this, for_love] {
      if (!for_love) CountTakings();
    });
    content->GetReward(pos_type_, coins, count, Level().IsLevelObjectiveTurover());
  }
  if (!for_love || IsFeeTimeOut()) return;
  content->GetLove(node(), 1, Guard([this] {
                     Level().UpdateCurObjective(this);
                     RefreshObjective();
                   }));
}

void GameFoodMission::CountTakings() {
  Level().UpdateCurObjective(this);
  if (Level().IsLevelObjectiveTurover()) RefreshObjective();
}

void GameFoodMission::MissionTimeOut() {
  if (IsMissionLeave() || !guest_ || !(is_mission_state_running() || Level().IsResultRunning())) return;
  // Tries again until no dish is on its way. If that completed the order, the check above ends the
  // retries; if not, the timeout goes ahead.
  if (IsMissiongBingoNow()) return Later(kDeliveryWaitSeconds, Guard([this] { MissionTimeOut(); }));
  if (Level().CheckCondition(ELevelConditionType::kGuest, guest_holder().node())) return;
  mission_fsm_.Go(EState::kTimeout);
  StopAll();
  guest_holder().StopAll();
  if (Level().IsResultRunning()) {
    guest_->RoleIdleAniLoop();
  } else {
    guest_->MissionTimeout({});
  }
  HideMissionTips();
  // Dishes already handed over are still paid for, unless the level has failed and is not a hard
  // one. The place is kept until MissionComeOut because the reward needs it.
  const int coins = GetMissionTurnover();
  if (coins > 0 && (!Level().is_level_state_faild() || Level().IsHardLevel()) && Content()) {
    Content()->GetReward(pos_type_, coins, Guard([this] { LeaveAfterTimeOut(true); }),
                         Level().IsLevelObjectiveTurover());
  } else {
    Actions().DelayTimeFunc(node(), kUnpaidLingerSeconds, Guard([this] { LeaveAfterTimeOut(false); }));
  }
}

// Takings count even when the level is over, but then no next order is asked for.
void GameFoodMission::LeaveAfterTimeOut(bool paid) {
  const bool is_over = Level().IsResultRunning();
  MissionComeOut(is_over);
  if (paid) CountTakings();
  if (is_over) return;
  Orders().CheckCompleteMission(this);
  Level().CheckLevelOver();
}

void GameFoodMission::MissionComeOut(bool plain) {
  if (is_mission_state_comeout() || !guest_ || !node()) return;
  // A guest who pays nothing goes back the way it came.
  if (GetMissionTurnover() == 0) {
    is_from_left_ = !is_from_left_;
    guest_->CheckMirror(is_from_left_);
  }
  mission_fsm_.Go(EState::kComeOut);
  // Removes the pictures only; IsMissionSuccess can still read the signs below.
  ClearFoodPanels();
  pos_type_ = EFoodMissionPosType::kNone;
  if (plain) {
    guest_->GuestLeave();
  } else if (IsMissionSuccess()) {
    guest_->GuestSuccessLeave();
  } else {
    guest_->GuestFailedLeave();
  }
  // A guest who came from the left walks on and leaves on the right. For an unpaid order the flag
  // was flipped above, so the same expression gives the door it came by.
  const Door door = FindDoor(!is_from_left_);
  // Measured from where the bubble is now, since the guest may be sent off in mid-walk. A way of 2
  // seconds takes 1.9.
  const float seconds = WalkSeconds(node()->position(), door.order) * kLeavingPace;
  GameObject holder = guest_holder();
  SetZOrder(kLeavingZOrder);
  StopAll();
  holder.StopAll();
  RunAction(act::Sequence(act::MoveTo(seconds, door.order), act::Do(Guard([this] { MissionGone(); }))));
  holder.RunAction(act::MoveTo(seconds, door.guest));
  // The walk was started just now, so a level already paused has to have it paused here.
  if (Level().is_pause()) Pause();
}

// The gone state is brief, because DestroyMission puts the order back to ready. MissionEnd has to
// come first, as the reset lets go of the guest.
void GameFoodMission::MissionGone() {
  mission_fsm_.Go(EState::kGone);
  if (guest_) guest_->MissionEnd();
  DestroyMission();
  Level().CheckLevelOver();
  // When the ring was waiting for this very order, nothing else would send another guest to the empty counter.
  if (Orders().GetPosTypeMissionsNum() == 0) Orders().CheckCompleteMission(this);
}

int GameFoodMission::Pause() {
  for (const Node* animated : GetAnimatedNodes()) PauseActions(animated);
  if (guest_) guest_->Pause();
  return kMaxFoods;
}

int GameFoodMission::Resume() {
  for (const Node* animated : GetAnimatedNodes()) ResumeActions(animated);
  if (guest_) guest_->Resume();
  return kMaxFoods;
}

// Clear goes before MissionReady: it drops the bar, so the patience is set to full without a
// refill animation. The list of dishes is not touched, which lets the same order be sent again.
void GameFoodMission::Reset() {
  Clear();
  is_from_left_ = true;
  pos_type_ = EFoodMissionPosType::kNone;
  is_waiting_mission_ = false;
  is_sugar_mission_ = false;
  MissionReady();
}

// The guest is handed back before the pointer is dropped, and the node is remembered so that it
// can still leave its parent after the base class has cleared.
void GameFoodMission::Clear() {
  RuntimeInfo::SharedRoleCollection().RevocationActiveGuest(guest_.get());
  guest_ = nullptr;
  mission_timer_ = nullptr;
  Node* bubble = node();
  GameAniEventObject::Clear();
  if (bubble) bubble->RemoveFromParent();
}

float GameFoodMission::GetLeftTime() const { return Level().GetFullWaitingTime() - cur_mission_time_; }

// With 60 seconds in full, 45 remaining and an offset of 15, (45 - 15) / 60 gives 50. A full time
// of 0 gives 0 instead of a division by zero, and the clamp keeps overdue patience from going
// negative.
float GameFoodMission::GetTimePercent(float seconds) const {
  const float full = Level().GetFullWaitingTime();
  return full > 0 ? std::clamp((cur_mission_time_ - seconds) / full * 100, 0.0f, 100.0f) : 0;
}

bool GameFoodMission::IsTimeFull() const { return GetLeftTime() <= 0; }

// The limit is inclusive: with a no-fee duration of 20, the heart is lost at exactly 20 seconds
// remaining.
bool GameFoodMission::IsFeeTimeOut() const { return Level().GetNoFeeDuration() >= cur_mission_time_; }

// Strictly below the share: with a fraction of 0.25 and 60 seconds in full, 14.9 is low and 15 is
// not.
bool GameFoodMission::IsTimeLow() const {
  const float fraction = ConstantTbl::SharedConstantTbl().constant_value_float(EConstantID::kLowPatienceFraction);
  return cur_mission_time_ < fraction * Level().GetFullWaitingTime();
}
