/*
 * Turns a tutorial id and a step index into a tip on the overlay. HandleTutor has Prepare copy the
 * script row into a TutorStep and let the row's aim function find its target on the present
 * screen. Show then picks the form of the tip from what the step holds, and OnAnswer routes the
 * player's touch to one of two callbacks. HandleNewFoodTutor skips the script and fills the step
 * from its arguments, but shares Show and OnAnswer.
 */
#include "Classes/Implementary/GameObject/Tutor/TutorStep.h"

#include <algorithm>

#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/GameObject/Tutor/TutorContext.h"
#include "Classes/Implementary/GameObject/Tutor/TutorManager.h"
#include "Classes/Implementary/Screen/Menu/TutorView.h"
#include "Engine/Base/Log.h"

using namespace engine;
using namespace tutor;

namespace {

constexpr float kHoleFlatness = 0.8f;

// Both ends of the tutorial's range count as inside; an index beyond them gives null even if a
// table has a row for it. The rows live in constant tables, so the pointer outlives the call.
const TutorStepRow* FindRow(ETutorId id, ETutorStepIndex index) {
  if (index < UserInfo::GetTutorStartIndex(id) || index > UserInfo::GetTutorEndIndex(id)) return nullptr;
  for (const std::span<const TutorStepRow> rows : {PlayTutorSteps(), MapTutorSteps()}) {
    if (const auto row = std::ranges::find(rows, index, &TutorStepRow::step); row != rows.end()) return &*row;
  }
  return nullptr;
}

// Without a row the step stays at its defaults: no text, target or action, and a delay of 0.
TutorStep Prepare(ETutorId id, ETutorStepIndex index, std::source_location shown_at) {
  const TutorStepRow* row = FindRow(id, index);
  if (!row) return {};
  const ETipsHandType hand = row->hand == ETipsDirection::kUnchanged ? ETipsHandType::kNone : ETipsHandType::kTap;
  TutorStep step{.tutorial = id,
                 .hand = hand,
                 .direction = row->hand,
                 .text = row->text,
                 .cheerful = row->cheerful,
                 .delay = row->delay};
  // Set before aiming, because aim functions log a missing target with this location.
  step.shown_at = shown_at;
  if (row->aim) row->aim(step);
  return step;
}

// Ends the tip, then passes the answer on.
TipCallback OnAnswer(TutorView& overlay, Callback touched, Callback outside) {
  return [&overlay, touched = std::move(touched), outside = std::move(outside)](ETipsCallBackType answer) {
    if (answer == ETipsCallBackType::kTimeout) return;
    // Ended before the callback runs: a callback that puts up a new tip would otherwise have it
    // ended at once.
    overlay.EndForceTips();
    Call(answer == ETipsCallBackType::kTarget ? touched : outside);
  };
}

// A node wins over a box, and a box over plain text. Double touch is set on each call, so one
// step's setting does not carry over to the next.
void Show(TutorView& overlay, const TutorStep& step, const TipCallback& answered, bool outside) {
  overlay.SetTouchDouble(step.double_tap);
  if (step.node) {
    overlay.StartForceTips(step.node, step.hand, step.direction, step.text, step.first_insert, step.second_insert,
                           answered, outside, step.cheerful);
  } else if (step.box != Rect()) {
    overlay.StartForceTips(HoleFor(step.box), step.hand, step.direction, step.text, step.first_insert,
                           step.second_insert, answered, step.second_box, outside, step.cheerful);
  } else {
    overlay.StartForceTips(step.text, step.first_insert, step.second_insert, answered, outside, step.cheerful);
  }
}

}  // namespace

Rect BoxAround(Vec2 centre, Size size) { return {centre - size.center(), size}; }

// A box of 100 by 50 gives a hole of 100 by 80, and so does one of 50 by 100.
Rect HoleFor(const Rect& box) {
  const float side = std::max(box.size.width, box.size.height);
  return BoxAround(box.center(), {side, side * kHoleFlatness});
}

bool TutorStep::PointAt(const Node* target, Vec2 factor, Callback touch_action) {
  if (!target) return false;
  const Rect wanted = BoxAround(target->WorldPosition(), Size(target->content_size().vec() * factor));
  // The player could never touch a target that is off the screen, or has no size.
  if (wanted.size == Size() || !Rect({0, 0}, Screens().current_scene()->content_size()).Contains(wanted.center()))
    return false;
  box = wanted;
  action = std::move(touch_action);
  return true;
}

void ScreenManager::HandleTutor(ETutorId id, ETutorStepIndex index, const Callback& next, const Callback& pass,
                                bool outside) {
  TutorView* overlay = Views().GetTutorView();
  if (!Verify(overlay)) return Call(pass);
  TutorStep step = Prepare(id, index, std::source_location::current());
  // Holds copies of the action and the delay, as the local step is gone by the time the player
  // touches.
  const Callback touched = [action = step.action, delay = step.delay, next] {
    RuntimeInfo::SharedTutorManager().NoteStepAnswered();
    Call(action);
    // Only now, as the action may have switched screens.
    After(delay, next);
  };
  Show(*overlay, step, OnAnswer(*overlay, touched, pass), outside);
}

// The callbacks come straight from the caller, with no action or delay between. Without an overlay
// neither of them runs, whereas HandleTutor calls `pass`.
void ScreenManager::HandleNewFoodTutor(Node* node, const Rect& highlight, ETipsHandType hand, ETipsDirection direction,
                                       EStringId text, const std::string& first_insert,
                                       const std::string& second_insert, const Callback& touched,
                                       const Callback& outside, const Rect& second_highlight) {
  TutorView* overlay = Views().GetTutorView();
  if (!Verify(overlay)) return;
  const TutorStep step{.hand = hand,
                       .direction = direction,
                       .text = text,
                       .first_insert = first_insert,
                       .second_insert = second_insert,
                       .node = node,
                       .box = highlight,
                       .second_box = second_highlight};
  Show(*overlay, step, OnAnswer(*overlay, touched, outside), true);
}
