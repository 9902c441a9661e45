#pragma once

#include "Engine/Actions/Ease.h"
#include "Engine/Base/Ref.h"

namespace engine {

class Node;

// Something that happens to a node over time. Build actions with the functions of Actions.h and hand them to
// Node::RunAction. An action runs on one node at a time, and starts over when it is run again.
class Action : public Ref {
 public:
  static constexpr int kNoTag = -1;

  void Start(Node& target);
  // Lets time pass, and returns the part of `dt` that was left over when the action ended.
  float Step(float dt);
  // Cuts the action short, even from inside one of its own call steps: no further step runs.
  void Stop();

  bool is_running() const { return target_ != nullptr; }
  // Null unless the action is running.
  Node* target() const { return target_; }
  // In seconds; infinite for an action that never ends by itself.
  virtual float duration() const { return 0; }

  int tag() const { return tag_; }
  void set_tag(int tag) { tag_ = tag; }

 protected:
  virtual void OnStart() {}
  // Calls Stop() on reaching its end, and returns the time left over.
  virtual float OnStep(float dt) = 0;
  // Runs once, whether the action ended or was cut short.
  virtual void OnStop(Node& /*target*/) {}

 private:
  Node* target_ = nullptr;
  int tag_ = kNoTag;
};

// An action of a fixed length that is told its eased progress on every step, and exactly 1 on the last.
class Tween : public Action {
 public:
  explicit Tween(float seconds, Ease ease = {}) : duration_(seconds), ease_(ease) {}

  float duration() const override { return duration_; }
  Ease ease() const { return ease_; }
  void set_ease(Ease ease) { ease_ = ease; }

 protected:
  // For tweens that are made first and given their length when they are set up.
  void set_duration(float seconds) { duration_ = seconds; }
  // The moment to read start values.
  virtual void Begin() {}
  virtual void Apply(float progress) = 0;

 private:
  void OnStart() final;
  float OnStep(float dt) final;

  float duration_;
  Ease ease_;
  double elapsed_ = 0;
};

// Lands exactly on `to` at progress 1, which from + (to - from) * t does not.
template <typename T>
T Lerp(const T& from, const T& to, float progress) {
  return progress == 1 ? to : from + (to - from) * progress;
}

}  // namespace engine
