/*
 * Tweens the scale, position, rotation or opacity of one skeleton slot. Each Create makes an empty
 * action and fills it through its InitWithDuration, which passes slot and length down to
 * SlotAction before storing the goal. When the tween starts, Begin hands the slot to BeginSlot,
 * which records the value it has then; each Apply hands it to ApplySlot, which sets the value for
 * that progress. The start is thus read when the action begins, not when it is made.
 */
#include "Classes/Shared/Tools/SpineAction.h"

#include <cmath>

#include "Engine/Base/Log.h"

using namespace engine;

bool SlotAction::InitWithDuration(Bone* slot, float duration) {
  set_duration(duration);
  Verify(slot);
  slot_ = slot;
  return true;
}

void SlotAction::Begin() {
  if (Bone* slot = slot_.get()) return BeginSlot(*slot);
  Verify(!NeedsSlotToStart());
}

// The slot is looked up anew at each step, since its skeleton can go between two of them.
void SlotAction::Apply(float progress) {
  if (Bone* slot = slot_.get()) ApplySlot(*slot, progress);
}

SlotScaleTo* SlotScaleTo::Create(Bone* slot, float duration, float scale_x, float scale_y) {
  auto* action = Make<SlotScaleTo>();
  action->InitWithDuration(slot, duration, scale_x, scale_y);
  return action;
}

bool SlotScaleTo::InitWithDuration(Bone* slot, float duration, float scale_x, float scale_y) {
  if (!SlotAction::InitWithDuration(slot, duration)) return false;
  end_ = {scale_x, scale_y};
  return true;
}

SlotAction* SlotScaleTo::Clone() const { return Create(slot(), duration(), end_.x, end_.y); }

// Null as for the other absolute goals, but reported through Fail, where SlotMoveTo and
// SlotRatateTo answer quietly.
SlotAction* SlotScaleTo::Reverse() {
  Fail("reverse is not supported for scale-to actions");
  return nullptr;
}

void SlotScaleTo::BeginSlot(const Bone& slot) { start_ = slot.scale_xy(); }

void SlotScaleTo::ApplySlot(Bone& slot, float progress) { slot.set_scale(Lerp(start_, end_, progress)); }

SlotMoveBy* SlotMoveBy::Create(Bone* slot, float duration, Vec2 offset) {
  auto* action = Make<SlotMoveBy>();
  return Made(action, action->InitWithDuration(slot, duration, offset));
}

bool SlotMoveBy::InitWithDuration(Bone* slot, float duration, Vec2 offset) {
  if (!SlotAction::InitWithDuration(slot, duration)) return false;
  delta_ = offset;
  return true;
}

SlotAction* SlotMoveBy::Clone() const { return Create(slot(), duration(), delta_); }

SlotAction* SlotMoveBy::Reverse() { return Create(slot(), duration(), -delta_); }

void SlotMoveBy::BeginSlot(const Bone& slot) { start_ = previous_ = slot.position(); }

// Whatever moved the slot since the last step is taken into the start, which is how moves add up.
// With a start of 0 and an offset of 10, progress 0.5 writes 5; if another move then brings the
// slot to 8, the start becomes 3 and the end 13.
void SlotMoveBy::ApplySlot(Bone& slot, float progress) {
  start_ += slot.position() - previous_;
  previous_ = start_ + delta_ * progress;
  slot.set_position(previous_);
}

SlotMoveTo* SlotMoveTo::Create(Bone* slot, float duration, Vec2 position) {
  auto* action = Make<SlotMoveTo>();
  return Made(action, action->InitWithDuration(slot, duration, position));
}

bool SlotMoveTo::InitWithDuration(Bone* slot, float duration, Vec2 position) {
  // The offset is a placeholder: the real one depends on where the slot stands when the action
  // begins, so BeginSlot works it out. Clone therefore passes on the goal, not the offset.
  if (!SlotMoveBy::InitWithDuration(slot, duration, {0, 0})) return false;
  end_ = position;
  return true;
}

SlotAction* SlotMoveTo::Clone() const { return Create(slot(), duration(), end_); }

void SlotMoveTo::BeginSlot(const Bone& slot) {
  SlotMoveBy::BeginSlot(slot);
  delta_ = end_ - slot.position();
}

SlotRatateBy* SlotRatateBy::Create(Bone* slot, float duration, float angle) {
  auto* action = Make<SlotRatateBy>();
  action->InitWithDuration(slot, duration, angle);
  return action;
}

bool SlotRatateBy::InitWithDuration(Bone* slot, float duration, float angle) {
  if (!SlotAction::InitWithDuration(slot, duration)) return false;
  delta_ = angle;
  return true;
}

SlotAction* SlotRatateBy::Clone() const { return Create(slot(), duration(), delta_); }

SlotAction* SlotRatateBy::Reverse() { return Create(slot(), duration(), -delta_); }

void SlotRatateBy::BeginSlot(const Bone& slot) { start_ = slot.rotation(); }

// Written from the stored start alone, so unlike moves, turns of one slot that run together
// overwrite each other.
void SlotRatateBy::ApplySlot(Bone& slot, float progress) { slot.set_rotation(start_ + delta_ * progress); }

SlotRatateTo* SlotRatateTo::Create(Bone* slot, float duration, float angle) {
  auto* action = Make<SlotRatateTo>();
  action->InitWithDuration(slot, duration, angle);
  return action;
}

bool SlotRatateTo::InitWithDuration(Bone* slot, float duration, float angle) {
  if (!SlotRatateBy::InitWithDuration(slot, duration, 0)) return false;
  end_ = angle;
  return true;
}

SlotAction* SlotRatateTo::Clone() const { return Create(slot(), duration(), end_); }

// Whole turns are dropped from the start, then a difference beyond half a turn is taken the other
// way: from 350 to 10 it is -340, which becomes 20, so the slot ends at 370. One correction is
// enough for goals from -180 to 180.
void SlotRatateTo::BeginSlot(const Bone& slot) {
  start_ = std::fmod(slot.rotation(), 360.0f);
  delta_ = end_ - start_;
  if (delta_ > 180) delta_ -= 360;
  if (delta_ < -180) delta_ += 360;
}

SlotFadeTo* SlotFadeTo::Create(Bone* slot, float duration, int opacity) {
  auto* action = Make<SlotFadeTo>();
  action->InitWithDuration(slot, duration, opacity);
  return action;
}

bool SlotFadeTo::InitWithDuration(Bone* slot, float duration, int opacity) {
  if (!SlotAction::InitWithDuration(slot, duration)) return false;
  to_ = opacity;
  return true;
}

SlotAction* SlotFadeTo::Clone() const { return Create(slot(), duration(), to_); }

// The reversed fade holds a counted reference to this one, which keeps it alive; nothing points
// back, so no cycle forms.
SlotAction* SlotFadeTo::LinkBack(SlotFadeTo* reversed) {
  reversed->reverse_link_ = this;
  return reversed;
}

// The cast drops the fraction: an alpha of 0.5 gives 127.
void SlotFadeTo::BeginSlot(const Bone& slot) { from_ = static_cast<int>(slot.alpha() * kOpaque); }

void SlotFadeTo::ApplySlot(Bone& slot, float progress) {
  slot.set_alpha(Lerp(static_cast<float>(from_), static_cast<float>(to_), progress) / kOpaque);
}

SlotFadeIn* SlotFadeIn::Create(Bone* slot, float duration) {
  auto* action = Make<SlotFadeIn>();
  action->InitWithDuration(slot, duration);
  return action;
}

bool SlotFadeIn::InitWithDuration(Bone* slot, float duration) {
  return SlotFadeTo::InitWithDuration(slot, duration, kOpaque);
}

void SlotFadeIn::BeginSlot(const Bone& slot) {
  set_to(kOpaque);
  SlotFadeTo::BeginSlot(slot);
}

SlotAction* SlotFadeIn::Clone() const { return Create(slot(), duration()); }

SlotAction* SlotFadeIn::Reverse() { return LinkBack(SlotFadeIn::Create(slot(), duration())); }

SlotFadeOut* SlotFadeOut::Create(Bone* slot, float duration) {
  auto* action = Make<SlotFadeOut>();
  action->InitWithDuration(slot, duration);
  return action;
}

bool SlotFadeOut::InitWithDuration(Bone* slot, float duration) {
  return SlotFadeTo::InitWithDuration(slot, duration, kOpaque);
}

void SlotFadeOut::BeginSlot(const Bone& slot) {
  // Without this the 255 stored by InitWithDuration would stand, and the slot would fade to
  // opaque.
  set_to(0);
  SlotFadeTo::BeginSlot(slot);
}

SlotAction* SlotFadeOut::Clone() const { return Create(slot(), duration()); }

SlotAction* SlotFadeOut::Reverse() { return LinkBack(SlotFadeOut::Create(slot(), duration())); }
