#pragma once

#include "Engine/Actions/Action.h"
#include "Engine/Animation/Bone.h"

// A tween of one slot of a skeleton. The node that runs it, normally the skeleton, only supplies the clock.
// The slot is not held: it belongs to its skeleton, and once that is gone the action only lets its time pass.
// Each kind is made empty by its `Create`, which sets it up through its `InitWithDuration`.
class SlotAction : public engine::Tween {
 public:
  // A new action over the same slot, with the same length and goal.
  virtual SlotAction* Clone() const = 0;
  // The action that undoes this one; null for those that go to an absolute value.
  virtual SlotAction* Reverse() { return nullptr; }

  engine::Bone* slot() const { return slot_.get(); }

 protected:
  SlotAction() : Tween(0) {}

  // Gives the length and the slot, which may be missing: then the action only lets its time pass. False when the
  // action cannot be set up, which a tween's length never stops.
  bool InitWithDuration(engine::Bone* slot, float duration);

  virtual void BeginSlot(const engine::Bone& slot) = 0;
  virtual void ApplySlot(engine::Bone& slot, float progress) = 0;
  // Whether starting without a slot is worth a complaint: not for a move by or a fade, which keep nothing of it.
  virtual bool NeedsSlotToStart() const { return true; }

  // The made action, or null when `set_up` failed.
  template <class T>
  static T* Made(T* action, bool set_up) {
    return set_up ? action : nullptr;
  }

 private:
  void Begin() final;
  void Apply(float progress) final;

  engine::WeakPtr<engine::Bone> slot_;
};

// Scales a slot to a value.
class SlotScaleTo : public SlotAction {
 public:
  static SlotScaleTo* Create(engine::Bone* slot, float duration, float scale_x, float scale_y);
  bool InitWithDuration(engine::Bone* slot, float duration, float scale_x, float scale_y);

  SlotAction* Clone() const override;
  SlotAction* Reverse() override;

 private:
  void BeginSlot(const engine::Bone& slot) override;
  void ApplySlot(engine::Bone& slot, float progress) override;

  engine::Vec2 start_{1, 1};
  engine::Vec2 end_{1, 1};
};

// Moves a slot by an offset. Moves of one slot add up.
class SlotMoveBy : public SlotAction {
 public:
  static SlotMoveBy* Create(engine::Bone* slot, float duration, engine::Vec2 offset);
  bool InitWithDuration(engine::Bone* slot, float duration, engine::Vec2 offset);

  SlotAction* Clone() const override;
  SlotAction* Reverse() override;

 protected:
  void BeginSlot(const engine::Bone& slot) override;
  bool NeedsSlotToStart() const override { return false; }

  engine::Vec2 delta_{0, 0};

 private:
  void ApplySlot(engine::Bone& slot, float progress) override;

  engine::Vec2 start_{0, 0};
  engine::Vec2 previous_{0, 0};
};

// Moves a slot to a position.
class SlotMoveTo : public SlotMoveBy {
 public:
  static SlotMoveTo* Create(engine::Bone* slot, float duration, engine::Vec2 position);
  bool InitWithDuration(engine::Bone* slot, float duration, engine::Vec2 position);

  SlotAction* Clone() const override;
  SlotAction* Reverse() override { return nullptr; }

 private:
  void BeginSlot(const engine::Bone& slot) override;
  bool NeedsSlotToStart() const override { return true; }

  engine::Vec2 end_{0, 0};
};

// Turns a slot by an angle in degrees.
class SlotRatateBy : public SlotAction {
 public:
  static SlotRatateBy* Create(engine::Bone* slot, float duration, float angle);
  bool InitWithDuration(engine::Bone* slot, float duration, float angle);

  SlotAction* Clone() const override;
  SlotAction* Reverse() override;

 protected:
  float start_ = 0;
  float delta_ = 0;

 private:
  void BeginSlot(const engine::Bone& slot) override;
  void ApplySlot(engine::Bone& slot, float progress) override;
};

// Turns a slot to an angle, the short way round.
class SlotRatateTo : public SlotRatateBy {
 public:
  static SlotRatateTo* Create(engine::Bone* slot, float duration, float angle);
  bool InitWithDuration(engine::Bone* slot, float duration, float angle);

  SlotAction* Clone() const override;
  SlotAction* Reverse() override { return nullptr; }

 private:
  void BeginSlot(const engine::Bone& slot) override;

  float end_ = 0;
};

// Fades a slot to an opacity from 0 to kOpaque.
class SlotFadeTo : public SlotAction {
 public:
  static constexpr int kOpaque = 255;

  static SlotFadeTo* Create(engine::Bone* slot, float duration, int opacity);
  bool InitWithDuration(engine::Bone* slot, float duration, int opacity);

  SlotAction* Clone() const override;

  // The fade that this one was made to reverse, if any.
  SlotAction* reverse_link() const { return reverse_link_.get(); }

 protected:
  SlotAction* LinkBack(SlotFadeTo* reversed);
  void BeginSlot(const engine::Bone& slot) override;
  // The fade in and the fade out go to their own end, whatever they were made with.
  void set_to(int opacity) { to_ = opacity; }

 private:
  bool NeedsSlotToStart() const override { return false; }
  void ApplySlot(engine::Bone& slot, float progress) override;

  engine::RefPtr<SlotAction> reverse_link_;
  int from_ = 0;
  int to_ = 0;
};

// Fades a slot to opaque.
class SlotFadeIn : public SlotFadeTo {
 public:
  static SlotFadeIn* Create(engine::Bone* slot, float duration);
  bool InitWithDuration(engine::Bone* slot, float duration);

  SlotAction* Clone() const override;
  SlotAction* Reverse() override;

 private:
  void BeginSlot(const engine::Bone& slot) override;
};

// Fades a slot to nothing. It is set up like a fade in, to opaque, and turns to nothing as it starts.
class SlotFadeOut : public SlotFadeTo {
 public:
  static SlotFadeOut* Create(engine::Bone* slot, float duration);
  bool InitWithDuration(engine::Bone* slot, float duration);

  SlotAction* Clone() const override;
  SlotAction* Reverse() override;

 private:
  void BeginSlot(const engine::Bone& slot) override;
};
