#pragma once

#include <deque>

#include "Classes/Implementary/GameObject/GameAniEventObject.h"
#include "Classes/Implementary/GameObject/GameProgressObject.h"
#include "Classes/Implementary/GameObject/Machine/GameMachine.h"

enum class EMachineAniIndex : int;

// A stretch of a machine's clock.
struct ClockReading {
  float seconds = 0;
  float fraction = 0;
};

// What the cook machines and the producers have in common: radial clocks and effect animations, found by slot index.
class ClockedMachine : public GameMachine {
 public:
  GameProgressObject* GetClockTimer(int index);
  void SetTimerClockVisible(int index, bool visible);
  bool IsTimerClockVisible(int index);
  // Only a visible clock is paused or resumed.
  void PauseClockTimer(int index);
  void ResumeClockTimer(int index);
  GameAniEventObject* GetEffectAni(int index);
  // Each kind of machine has a look of its own for a hidden effect.
  virtual void SetAniEffectVisible(int index, bool visible) = 0;

 protected:
  int clock_count() const { return static_cast<int>(clocks_.size()); }
  int effect_count() const { return static_cast<int>(effects_.size()); }
  // Both start hidden. AddEffect skips a node that is no bone animation.
  void AddClock(engine::Node* node);
  void AddEffect(engine::Node* node);
  void StopClocks();
  // Sets every effect back to its kind's look at rest (SetAniEffectVisible false: hidden, or in its idle pose where
  // the kind has an idle animation) and stops it.
  void StopEffects();
  ClockReading ReadElapsed(int index, float full_seconds) const;
  ClockReading ReadLeft(int index, float full_seconds) const;
  EAniId ani_id(EMachineAniIndex ani) const;
  // Shows the effect and plays the current upgrade level's animation; false when the machine has no such animation.
  bool PlayEffect(GameAniEventObject& effect, EMachineAniIndex ani);

 private:
  std::deque<GameProgressObject> clocks_;
  std::deque<GameAniEventObject> effects_;
};
