#include "Classes/Shared/Tools/SpineAction.h"

#include <cmath>

#include "Engine/Base/Log.h"

using namespace engine;

SlotAction::SlotAction(Bone* slot, float duration) : Tween(duration) { InitWithDuration(slot); }

void SlotAction::InitWithDuration(Bone* slot) {
  Verify(slot);
  slot_ = slot;
}

void SlotAction::Begin() {
  if (Bone* slot = slot_.get()) return BeginSlot(*slot);
  Verify(!NeedsSlotToStart());
}

void SlotAction::Apply(float progress) {
  if (Bone* slot = slot_.get()) ApplySlot(*slot, progress);
}

SlotScaleTo* SlotScaleTo::Create(Bone* slot, float duration, float scale_x, float scale_y) {
  return Make<SlotScaleTo>(slot, duration, Vec2{scale_x, scale_y});
}

SlotAction* SlotScaleTo::Clone() const { return Create(slot(), duration(), end_.x, end_.y); }

SlotAction* SlotScaleTo::Reverse() {
  Fail("reverse is not supported for scale-to actions");
  return nullptr;
}

void SlotScaleTo::BeginSlot(const Bone& slot) { start_ = slot.scale_xy(); }

void SlotScaleTo::ApplySlot(Bone& slot, float progress) { slot.set_scale(Lerp(start_, end_, progress)); }

SlotMoveBy* SlotMoveBy::Create(Bone* slot, float duration, Vec2 offset) {
  return Make<SlotMoveBy>(slot, duration, offset);
}

SlotAction* SlotMoveBy::Clone() const { return Create(slot(), duration(), delta_); }

SlotAction* SlotMoveBy::Reverse() { return Create(slot(), duration(), -delta_); }

void SlotMoveBy::BeginSlot(const Bone& slot) { start_ = previous_ = slot.position(); }

void SlotMoveBy::ApplySlot(Bone& slot, float progress) {
  start_ += slot.position() - previous_;
  previous_ = start_ + delta_ * progress;
  slot.set_position(previous_);
}

SlotMoveTo* SlotMoveTo::Create(Bone* slot, float duration, Vec2 position) {
  return Make<SlotMoveTo>(slot, duration, position);
}

SlotAction* SlotMoveTo::Clone() const { return Create(slot(), duration(), end_); }

void SlotMoveTo::BeginSlot(const Bone& slot) {
  SlotMoveBy::BeginSlot(slot);
  delta_ = end_ - slot.position();
}

SlotRatateBy* SlotRatateBy::Create(Bone* slot, float duration, float angle) {
  return Make<SlotRatateBy>(slot, duration, angle);
}

SlotAction* SlotRatateBy::Clone() const { return Create(slot(), duration(), delta_); }

SlotAction* SlotRatateBy::Reverse() { return Create(slot(), duration(), -delta_); }

void SlotRatateBy::BeginSlot(const Bone& slot) { start_ = slot.rotation(); }

void SlotRatateBy::ApplySlot(Bone& slot, float progress) { slot.set_rotation(start_ + delta_ * progress); }

SlotRatateTo* SlotRatateTo::Create(Bone* slot, float duration, float angle) {
  return Make<SlotRatateTo>(slot, duration, angle);
}

SlotAction* SlotRatateTo::Clone() const { return Create(slot(), duration(), end_); }

void SlotRatateTo::BeginSlot(const Bone& slot) {
  start_ = std::fmod(slot.rotation(), 360.0f);
  delta_ = end_ - start_;
  if (delta_ > 180) delta_ -= 360;
  if (delta_ < -180) delta_ += 360;
}

SlotFadeTo* SlotFadeTo::Create(Bone* slot, float duration, int opacity) {
  return Make<SlotFadeTo>(slot, duration, opacity);
}

SlotAction* SlotFadeTo::Clone() const { return Create(slot(), duration(), to_); }

SlotAction* SlotFadeTo::LinkBack(SlotFadeTo* reversed) {
  reversed->reverse_link_ = this;
  return reversed;
}

void SlotFadeTo::BeginSlot(const Bone& slot) { from_ = static_cast<int>(slot.alpha() * kOpaque); }

void SlotFadeTo::ApplySlot(Bone& slot, float progress) {
  slot.set_alpha(Lerp(static_cast<float>(from_), static_cast<float>(to_), progress) / kOpaque);
}

SlotFadeIn* SlotFadeIn::Create(Bone* slot, float duration) { return Make<SlotFadeIn>(slot, duration); }

SlotAction* SlotFadeIn::Clone() const { return Create(slot(), duration()); }

SlotAction* SlotFadeIn::Reverse() { return LinkBack(SlotFadeIn::Create(slot(), duration())); }

SlotFadeOut* SlotFadeOut::Create(Bone* slot, float duration) { return Make<SlotFadeOut>(slot, duration); }

SlotAction* SlotFadeOut::Clone() const { return Create(slot(), duration()); }

SlotAction* SlotFadeOut::Reverse() { return LinkBack(SlotFadeOut::Create(slot(), duration())); }
