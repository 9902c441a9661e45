/*
 * Stores a machine's clocks and effects in the order they are added, and that order gives their
 * indexes. An index out of range yields null from the getters, and the calls built on them then do
 * nothing. The clock's own percentage is the measure of time from which both readings are worked
 * out.
 */
#include "Classes/Implementary/GameObject/Machine/ClockedMachine.h"

#include "Classes/Implementary/Data/Dynamic/Profile/MachineInfo.h"
#include "Classes/Implementary/Data/Enums/EMachineAniIndex.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Engine/Animation/Armature.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/ProgressTimer.h"

using namespace engine;

// The pointer stays valid while more clocks are added, because a deque does not move its elements
// when it grows at the end.
GameProgressObject* ClockedMachine::GetClockTimer(int index) {
  return index >= 0 && index < clock_count() ? &clocks_[index] : nullptr;
}

void ClockedMachine::SetTimerClockVisible(int index, bool visible) {
  if (GameProgressObject* clock = GetClockTimer(index)) clock->SetTimerVisible(visible);
}

bool ClockedMachine::IsTimerClockVisible(int index) {
  const GameProgressObject* clock = GetClockTimer(index);
  return clock && clock->IsTimerVisible();
}

void ClockedMachine::PauseClockTimer(int index) {
  // The visibility test is also the range check: it is false for an index without a clock.
  if (IsTimerClockVisible(index)) clocks_[index].PauseTimer();
}

void ClockedMachine::ResumeClockTimer(int index) {
  if (IsTimerClockVisible(index)) clocks_[index].ResumeTimer();
}

GameAniEventObject* ClockedMachine::GetEffectAni(int index) {
  return index >= 0 && index < effect_count() ? &effects_[index] : nullptr;
}

void ClockedMachine::AddClock(Node* node) {
  GameProgressObject& clock = clocks_.emplace_back();
  clock.InitProgressObj(node, EResId::kClockMakingFace, EResId::kClockMakingFront, EResId::kClockMakingBack, true);
  clock.SetTimerVisible(false);
}

void ClockedMachine::AddEffect(Node* node) {
  auto* rig = dynamic_cast<Armature*>(node);
  // A skipped node takes no index. If the second of three nodes is no armature, the third becomes
  // effect 1.
  if (!rig) return;
  effects_.emplace_back().InitAniEventObj(rig, true);
  rig->set_visible(false);
}

void ClockedMachine::StopClocks() {
  for (GameProgressObject& clock : clocks_) {
    clock.SetTimerVisible(false);
    clock.StopAll();
  }
}

void ClockedMachine::StopEffects() {
  for (int i = 0; i < effect_count(); ++i) {
    SetAniEffectVisible(i, false);
    GetEffectAni(i)->StopAll();
  }
}

// At 25 percent of 8 seconds this gives 2 seconds and 0.25. A missing clock or timer reads as
// nothing elapsed.
ClockReading ClockedMachine::ReadElapsed(int index, float full_seconds) const {
  const ProgressTimer* timer = index >= 0 && index < clock_count() ? clocks_[index].timer() : nullptr;
  const float fraction = timer ? timer->percentage() / 100 : 0;
  return {full_seconds * fraction, fraction};
}

// The same clock gives 6 seconds and 0.75 here, and a missing one reads as the full time left.
ClockReading ClockedMachine::ReadLeft(int index, float full_seconds) const {
  const float fraction = 1 - ReadElapsed(index, full_seconds).fraction;
  return {full_seconds * fraction, fraction};
}

EAniId ClockedMachine::ani_id(EMachineAniIndex ani) const { return static_cast<EAniId>(machine_info()->GetAniID(ani)); }

bool ClockedMachine::PlayEffect(GameAniEventObject& effect, EMachineAniIndex ani) {
  // A zero id means no animation, and the effect is then left as it was.
  if (ani_id(ani) == EAniId{}) return false;
  effect.PlayAni(ani_id(ani));
  return true;
}
