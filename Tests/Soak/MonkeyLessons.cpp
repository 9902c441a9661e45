#include "Tests/Soak/MonkeyLessons.h"

#include <fmt/core.h>

#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Tutor/TutorManager.h"
#include "Classes/Implementary/Screen/Menu/TutorView.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Tests/Driver/Driver.h"

namespace {

// Time for the next step, or what the touch opened, to come in.
constexpr float kLessonSettleSeconds = 0.7f;

}  // namespace

bool FollowTheLessonsHand(Driver& driver) {
  if (ScreenManager::SharedSceneManager().current_scene_id() == EGameScreenID::kGamePlay) return false;
  const TutorView* tips = ViewManager::SharedViewManager().GetTutorView();
  if (!tips || !tips->is_awaiting_touch()) return false;
  // A tip with text only takes a touch anywhere, so the middle of the last hole serves as well as any point.
  driver.Tap(tips->target_rect().center());
  driver.Wait(kLessonSettleSeconds);
  return true;
}

std::string WhatTheLessonHolds() {
  const TutorManager& tutors = kitchen::Tutors();
  int id = 0;
  for (int each = 1; each <= static_cast<int>(ETutorId::kNoSubmitError) && !id; ++each) {
    if (tutors.IsTutorRunning(static_cast<ETutorId>(each))) id = each;
  }
  if (!id) return "";
  int step = -1;
  for (int each = 0; each <= static_cast<int>(ETutorStepIndex::kNoSubmitError) && step < 0; ++each) {
    if (tutors.IsTutorRunningStep(static_cast<ETutorStepIndex>(each))) step = each;
  }
  const TutorView* tips = ViewManager::SharedViewManager().GetTutorView();
  if (!tips || !tips->is_awaiting_touch()) return fmt::format("; lesson {} at step {}, waiting for no touch", id, step);
  const engine::Vec2 hand = tips->target_rect().center();
  return fmt::format("; lesson {} at step {}, its hand at {:.0f},{:.0f}", id, step, hand.x, hand.y);
}
