/*
 * Drives a character's skeleton and sounds from its row in the role table, with cur_role_ani_ as
 * the state that decides what may follow. A role and a skeleton must be bound first, since can_act
 * needs both. Loop and React set the state and then play; IdleWith keeps it at kIdle while it
 * alternates idle loops and gestures; the PlayMix methods queue animations and let SwitchLater
 * move the state along. The delayed steps of IdleWith, React and SwitchLater compare the state
 * with the one they were started under, so a newer reaction makes them lapse.
 */
#include "Classes/Implementary/GameObject/Role/GameRole.h"

#include <algorithm>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Profile/RoleList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EGameObjectType.h"
#include "Classes/Implementary/Data/Enums/ERoleAniType.h"
#include "Classes/Implementary/Data/Enums/ERoleAudioType.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Static/AudioTbl.h"
#include "Classes/Implementary/Data/Static/RoleCharacterTbl.h"
#include "Classes/Implementary/Data/Static/StaticRoleTbl.h"
#include "Classes/Implementary/GameAudio/GameAudioManager.h"
#include "Classes/Implementary/GameObject/GameObject.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/GameScreen.h"
#include "Classes/Implementary/Screen/SpineTools.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Animation/SkeletonListeners.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Random.h"
#include "Engine/Scene/Node.h"

using namespace engine;
using namespace kitchen;

namespace {

using enum ERoleAniType;

// Stands for no animation at all; it is missing from kByPriority, so RankOf gives it -1 and each
// listed type outranks it.
constexpr auto kNoAni = static_cast<ERoleAniType>(-1);
// Lowest first: the rank of a type is its place here, not its enum value, so kIdle ranks 0 and
// kLeaveUnhappy 9.
constexpr ERoleAniType kByPriority[] = {kIdle,          kHappy,   kUnhappy, kAngry,        kFoodDelivered,
                                        kOrderComplete, kTimeout, kEnter,   kLeaveContent, kLeaveUnhappy};

// Shared by all roles: at most one rest timer runs on a screen.
constexpr int kRestTimerTag = 384756389;
constexpr float kRestSeconds = 20;

// A guest who cannot show its thanks still has to stay until its payment has landed.
constexpr float kSecondsWithoutReaction = 1.5f;

// How many idle loops pass between two gestures, drawn afresh each time: at least, at most.
struct IdleLoops {
  int least;
  int most;
};
constexpr IdleLoops kExpressionLoops = {1, 2};
constexpr IdleLoops kHappyLoops = {2, 3};
constexpr IdleLoops kMoodLoops = {2, 5};

int Draw(IdleLoops loops) { return Random::Int(loops.least, loops.most); }

// The box of a standing character, in the units of its skeleton.
constexpr float kBodySide = 800;
constexpr float kBodyCentreHeight = 1240;

int RankOf(ERoleAniType type) {
  const auto* found = std::ranges::find(kByPriority, type);
  return found == std::end(kByPriority) ? -1 : static_cast<int>(found - std::begin(kByPriority));
}

GameAniObject::CompleteCallback OnComplete(const Callback& callback) {
  return [callback](int, int) { Call(callback); };
}

}  // namespace

GameRole::GameRole() : cur_role_ani_(kNoAni) { set_obj_type(EGameObjectType::kRole); }

// The rest timer is the screen's, not this role's: any role that goes stops it.
GameRole::~GameRole() {
  if (Screen()) Screen()->StopActionByTag(kRestTimerTag);
}

GameRole* GameRole::Create() { return Make<GameRole>(); }

void GameRole::CopyFrom(Ref* other) {
  GameAniEventObject::CopyFrom(other);
  if (const auto* source = dynamic_cast<GameRole*>(other)) {
    role_type_ = source->role_type_;
    role_info_ = source->role_info_;
  }
}

// With a scale of 0.25 on both axes the box measures 800 * 0.25 = 200 each way, and its centre
// lies 1240 * 0.25 = 310 above the node's world position. Without a skeleton the base class
// measures the object.
Rect GameRole::GetObjAreaInWorld() const {
  if (!spine_ani()) return GameAniEventObject::GetObjAreaInWorld();
  const Size size(node()->scale_xy() * kBodySide);
  return {GetWorldPos() + Vec2{0, kBodyCentreHeight * node()->scale_y()} - size.center(), size};
}

// Leaves cur_role_ani_ as it was; whoever binds the next character has to set it, as
// GameGuest::InitGuest does through RoleIdleAniLoop.
void GameRole::Clear() {
  role_type_ = EGameRoleType::kNone;
  role_info_ = nullptr;
  GameAniEventObject::Clear();
}

// A type of 4 looks up role id 5. For an unknown role the type stays set while role_info_ is null,
// so test role_info_ and not role_type_ to learn whether a role is bound.
bool GameRole::InitRole(EGameRoleType type) {
  role_type_ = type;
  role_info_ = User().GetRoleList().role(RoleIdOf(type));
  return Verify(role_info_, "InitRole");
}

void GameRole::InitRole(EGameRoleType type, Node* node) {
  InitObj(node, true);
  InitRole(type);
  GoReady();
}

Skeleton* GameRole::CreateSpineAni(EAniId ani_id, Node* parent, bool use_cache, bool bind) {
  // Clear also forgets the role, so a caller that needs one must call InitRole after the old node
  // is gone.
  if (node()) Clear();
  if (ani_id == EAniId{}) return nullptr;
  Skeleton* skeleton = Common::SharedSpineTools().AddAnimationAndPlay(ani_id, parent, {0, 0}, use_cache);
  if (bind) InitSpineObj(skeleton, true);
  return skeleton;
}

Skeleton* GameRole::CreateSpineAniForRole(EGameRoleType type, Node* parent, bool use_cache) {
  // Clears before InitRole, because Clear would wipe the role that ani_id reads below.
  if (node()) Clear();
  if (!InitRole(type)) return nullptr;
  cur_role_ani_ = kIdle;
  return CreateSpineAni(ani_id(kIdle), parent, use_cache, true);
}

Skeleton* GameRole::CreateSpineAniForCharacterId(int character_id, Node* parent, bool use_cache) {
  const RoleCharacter* character = RoleCharacterTbl::SharedRoleCharacterTbl().static_role_character(character_id);
  return Verify(character, "CreateSpineAniForCharacterId") ? CreateSpineAniForCharacter(*character, parent, use_cache)
                                                           : nullptr;
}

Skeleton* GameRole::CreateSpineAniForCharacter(const RoleCharacter& character, Node* parent, bool use_cache) {
  Skeleton* skeleton = CreateSpineAniForRole(RoleTypeOf(character.role_id()), parent, use_cache);
  Verify(skeleton, "CreateSpineAniForCharacter");
  return skeleton;
}

EAniId GameRole::ani_id(ERoleAniType type) const {
  return role_info_ ? role_info_->static_role().ani_id(type) : EAniId{};
}

float GameRole::DurationOf(ERoleAniType type) const {
  return Common::SharedSpineTools().GetAnimationDuration(spine_ani(), ani_id(type));
}

bool GameRole::Play(ERoleAniType type, bool loop, const Callback& on_complete) {
  StopSpine();
  return PlaySpine(ani_id(type), {}, {}, on_complete ? OnComplete(Guard(on_complete)) : CompleteCallback(), {}, loop);
}

void GameRole::PlayRoleAni(ERoleAniType type, bool loop, const Callback& on_complete, bool back_to_idle) {
  cur_role_ani_ = type;
  if (spine_ani()) {
    Play(type, loop, [=, this] {
      Call(on_complete);
      if (back_to_idle && !loop) RoleIdleAniLoop();
    });
  } else {
    StopAni();
    PlayAni(ani_id(type));
  }
  PlayAudioFromAni(type);
}

// Casts the animation type straight to an audio type, so the two enums must stay numbered alike
// from just after kIdle up to kLeaveUnhappy. kIdle itself lies outside that range and makes no
// sound.
void GameRole::PlayAudioFromAni(ERoleAniType type) {
  if (!role_info_ || type != cur_role_ani_ || type <= kIdle || type > kLeaveUnhappy) return;
  Common::SharedAudio().PlayEffect(role_info_->static_role().audio_id(static_cast<ERoleAudioType>(type)));
}

// The state turns to kIdle even when there is nothing to play, so that IsCurRoleAniIdle holds for
// a role without a skeleton as well.
void GameRole::RoleIdleAniLoop() {
  cur_role_ani_ = kIdle;
  if (can_act()) {
    Play(kIdle, true, {});
  } else if (role_info_ && armature()) {
    PlayAni(ani_id(kIdle));
  }
}

// Idles for idle_loops rounds, plays the gesture once and then calls cycle, which draws a new
// count and comes back here. With 2 loops of a 1.5 second idle the gesture starts after 3 seconds.
// cur_role_ani_ stays kIdle through the gesture, so a different value means that a reaction has
// taken over, and the cycle ends there.
void GameRole::IdleWith(ERoleAniType gesture, int idle_loops, void (GameRole::*cycle)()) {
  cur_role_ani_ = kIdle;
  if (!can_act()) return;
  // Drops the delay of an earlier cycle, which would otherwise run beside this one and play its
  // gesture too.
  node()->StopAllActions();
  Play(kIdle, true, {});
  const Callback again = [this, cycle] {
    // A reaction that began while the gesture played would otherwise be cut off by the idle loop coming back.
    if (IsCurRoleAniIdle()) (this->*cycle)();
  };
  Actions().DelayTimeFunc(node(), static_cast<float>(idle_loops) * DurationOf(kIdle), Guard([this, gesture, again] {
                            if (IsCurRoleAniIdle()) Play(gesture, false, NextFrame(again));
                          }));
}

// Runs the step from a node action with no delay instead of from inside the animation's own
// complete callback. The node is looked up when the callback fires, not when it is made.
Callback GameRole::NextFrame(const Callback& step) {
  return [this, step] { Actions().DelayTimeFunc(node(), 0, Guard(step)); };
}

void GameRole::RoleOnIdleWithExpression() {
  IdleWith(kHappy, Draw(kExpressionLoops), &GameRole::RoleOnIdleWithExpression);
}

void GameRole::RoleOnIdleWithHappy() {
  constexpr ERoleAniType kGestures[] = {kHappy, kFoodDelivered, kOrderComplete};
  const ERoleAniType gesture = kGestures[Random::Int(0, static_cast<int>(std::size(kGestures)) - 1)];
  IdleWith(gesture, Draw(kHappyLoops), &GameRole::RoleOnIdleWithHappy);
}

void GameRole::RoleOnIdleWithUnhappy() { IdleWith(kUnhappy, Draw(kMoodLoops), &GameRole::RoleOnIdleWithUnhappy); }

void GameRole::RoleOnIdleWithAngry() { IdleWith(kAngry, Draw(kMoodLoops), &GameRole::RoleOnIdleWithAngry); }

// The angry loop starts without its sound; for the other looped types the sound is started once,
// as the loop begins.
void GameRole::Loop(ERoleAniType type) {
  if (!can_act()) return;
  cur_role_ani_ = type;
  Play(type, true, {});
  if (type != kAngry) PlayAudioFromAni(type);
}

void GameRole::RoleOnEnter() { Loop(kEnter); }

void GameRole::RoleOnSuccessExit() { Loop(kLeaveContent); }

void GameRole::RoleOnFailedExit() { Loop(kLeaveUnhappy); }

void GameRole::RoleOnUnhappy() {
  if (cur_role_ani_ != kUnhappy) Loop(kUnhappy);
}

void GameRole::RoleOnAngry() {
  if (cur_role_ani_ != kAngry) Loop(kAngry);
}

// Sets the state before it plays, so that the end can tell whether a later reaction has replaced
// this one; on_end is then dropped. A false answer means that on_end will not come, and a caller
// that depends on it has to provide for that, as RoleOnMissionFinish does.
bool GameRole::React(ERoleAniType type, const Callback& on_end) {
  if (!can_act()) return false;
  cur_role_ani_ = type;
  const bool plays = Play(type, false, NextFrame([this, type, on_end] {
                            // Another reaction may have taken over in the frame between.
                            if (cur_role_ani_ == type) Call(on_end);
                          }));
  PlayAudioFromAni(type);
  return plays;
}

void GameRole::RoleOnFoodFinish(const Callback& on_end) { React(kFoodDelivered, on_end); }

void GameRole::RoleOnMissionFinish(const Callback& on_end) {
  const Callback finish = [this, on_end] {
    RoleIdleAniLoop();
    Call(on_end);
  };
  // The class name in the call picks the GameObject version even if a derived class overrides it.
  // It runs before React so that it cannot stop the new animation or the timer below.
  GameObject::StopAll();
  if (!React(kOrderComplete, finish)) Later(kSecondsWithoutReaction, Guard(finish));
}

void GameRole::RoleOnTimeout(const Callback& on_end) {
  React(kTimeout, [this, on_end] {
    RoleOnAngry();
    Call(on_end);
  });
}

bool GameRole::StartSequence(ERoleAniType first) {
  cur_role_ani_ = first;
  if (!can_act()) return false;
  StopSpine();
  PlayAudioFromAni(first);
  return true;
}

// Changes only the state and the sound: the skeleton moves through its queued animations by
// itself. If something else has replaced the first type by then, the step does nothing.
void GameRole::SwitchLater(float seconds, ERoleAniType from, ERoleAniType to) {
  Later(seconds, Guard([this, from, to] {
          if (cur_role_ani_ != from) return;
          cur_role_ani_ = to;
          PlayAudioFromAni(to);
        }));
}

void GameRole::PlayMixRoleAni(ERoleAniType first, ERoleAniType second, bool mix, float delay, bool loop_second) {
  if (!StartSequence(first)) return;
  PlayMixSpine(ani_id(first), ani_id(second), mix, delay, loop_second, {}, {}, OnComplete(Guard([this, loop_second] {
                 if (!loop_second) RoleIdleAniLoop();
               })),
               {});
  // Without a positive delay the change comes when the first animation ends: with a first of 1.2
  // seconds the state switches after 1.2 seconds, with a delay of 0.5 after 0.5.
  SwitchLater(delay > 0 ? delay : DurationOf(first), first, second);
}

void GameRole::PlayMix3RoleAni(ERoleAniType first, ERoleAniType second, ERoleAniType third, bool mix_to_second,
                               bool mix_to_third, float delay_second, float delay_third, bool repeat) {
  if (!StartSequence(first)) return;
  const Callback at_end = Guard([=, this] {
    if (!repeat) return RoleIdleAniLoop();
    PlayMix3RoleAni(first, second, third, mix_to_second, mix_to_third, delay_second, delay_third, true);
  });
  PlayMix3Spine(ani_id(first), ani_id(second), ani_id(third), mix_to_second, mix_to_third, delay_second, delay_third,
                {}, {}, OnComplete(at_end), {});
  const float to_second = delay_second > 0 ? delay_second : DurationOf(second);
  SwitchLater(to_second, first, second);
  SwitchLater(to_second + (delay_third > 0 ? delay_third : DurationOf(third)), second, third);
}

void GameRole::PlayMixBackRoleAni(ERoleAniType first, ERoleAniType second, bool mix_there, bool mix_back, float delay,
                                  bool repeat) {
  if (!StartSequence(first)) return;
  PlayMixBackSpine(ani_id(first), ani_id(second), mix_there, mix_back, delay, {}, {}, OnComplete(Guard([=, this] {
                     if (repeat) PlayMixBackRoleAni(first, second, mix_there, mix_back, delay, true);
                   })),
                   {});
  SwitchLater(delay > 0 ? delay : DurationOf(first), first, second);
  SwitchLater(DurationOf(second), second, first);
}

bool GameRole::IsCurRoleAniIdle() const { return IsCurRoleAni(kIdle); }

// During kAngry, rank 3, a kTimeout of rank 6 answers true and a kHappy of rank 1 false; the type
// that is already current answers false as well.
bool GameRole::CheckRoleAniPriority(ERoleAniType type) const { return RankOf(type) > RankOf(cur_role_ani_); }

std::string GameRole::GetSlotName(ERoleBoundingBoxType type) {
  return type == ERoleBoundingBoxType::kBody ? "collision" : "";
}

ERoleBoundingBoxType GameRole::SelectBoundingBox(Vec2 world_point) {
  return IsSlotConsit(world_point, GetSlotName(ERoleBoundingBoxType::kBody)) ? ERoleBoundingBoxType::kBody
                                                                             : ERoleBoundingBoxType::kNone;
}

void GameRole::CheckRoleRest() {
  if (!Screen()) return;
  Screen()->StopActionByTag(kRestTimerTag);
  Screen()->RunAction(act::Tagged(kRestTimerTag, act::After(kRestSeconds, Guard([this] {
                                                              if (RuntimeInfo::SharedRuntimeInfo().IsGamePlayScreen() &&
                                                                  IsCurRoleAniIdle())
                                                                CheckRoleRest();
                                                            }))));
}
