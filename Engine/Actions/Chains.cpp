/*
 * Combines actions into larger ones and wraps plain calls as steps that take no time. A step is
 * handed the frame's time and returns what it did not use, which keeps a chain on time when a
 * member ends in mid-frame. Groups start their members on their own target, and stopping a group
 * stops the members too. Since a callback may stop or restart the group that is running it, the
 * groups check for that after each member step and leave at once.
 */
#include <algorithm>
#include <limits>
#include <utility>

#include "Engine/Actions/Actions.h"
#include "Engine/Scene/Node.h"

namespace engine::act {
namespace {

// An action made of others. Any of their call steps may stop it, or even start it over.
class Group : public Action {
 public:
  explicit Group(const std::vector<Action*>& members)
      : members_(members.begin(), std::ranges::find(members, nullptr)) {}

 protected:
  // Steps a member; `dt` becomes the time it left over. False when the group was stopped or restarted meanwhile.
  bool StepMember(Action& member, float& dt) {
    // A count is compared, not is_running, because a group that was stopped and started again is
    // running but has lost its place.
    const int stops = stop_count_;
    dt = member.Step(dt);
    return stops == stop_count_;
  }

  std::vector<RefPtr<Action>> members_;

 private:
  void OnStop(Node& /*target*/) override {
    ++stop_count_;
    for (Action* member : members_) member->Stop();
  }

  int stop_count_ = 0;
};

class SequenceAction : public Group {
 public:
  using Group::Group;

  float duration() const override {
    float total = 0;
    for (const Action* step : members_) total += step->duration();
    return total;
  }

 private:
  void OnStart() override { StartStep(0); }

  float OnStep(float dt) override {
    // Time that a finished step leaves goes to the next one in the same frame: if 0.5 s arrives
    // with 0.2 s of a delay to go, the following step gets 0.3 s. An empty sequence skips the loop
    // and hands its time back whole.
    for (; index_ < members_.size(); StartStep(index_ + 1)) {
      if (!StepMember(*members_[index_], dt) || members_[index_]->is_running()) return 0;
    }
    Stop();
    return dt;
  }

  void StartStep(size_t index) {
    index_ = index;
    if (index_ < members_.size()) members_[index_]->Start(*target());
  }

  size_t index_ = 0;
};

class TogetherAction : public Group {
 public:
  using Group::Group;

  float duration() const override {
    float longest = 0;
    for (const Action* member : members_) longest = std::max(longest, member->duration());
    return longest;
  }

 private:
  void OnStart() override {
    for (Action* member : members_) member->Start(*target());
  }

  float OnStep(float dt) override {
    // Every member gets the full dt, and the smallest leftover is what the group as a whole can
    // spare: leftovers of 0.3 and 0.1 give 0.1.
    float least_left = dt;
    for (Action* member : members_) {
      float left = dt;
      if (!StepMember(*member, left)) return 0;
      least_left = std::min(least_left, left);
    }
    if (std::ranges::none_of(members_, [](const Action* member) { return member->is_running(); })) Stop();
    return least_left;
  }
};

class RepeatAction : public Group {
 public:
  static constexpr int kForever = -1;

  RepeatAction(int times, Action* body) : Group({body}), times_(body ? times : 0) {}

  float duration() const override {
    if (times_ == kForever) return std::numeric_limits<float>::infinity();
    // Zero passes must not reach members_[0], which does not exist for a null body; the check also
    // keeps 0 times an endless body from giving NaN.
    return times_ == 0 ? 0 : static_cast<float>(times_) * members_[0]->duration();
  }

 private:
  void OnStart() override {
    passes_left_ = times_;
    if (passes_left_ != 0) members_[0]->Start(*target());
  }

  float OnStep(float dt) override {
    while (passes_left_ != 0) {
      Action& body = *members_[0];
      if (!StepMember(body, dt) || body.is_running()) return 0;
      // Counting before the restart keeps the body from being started again after its last pass.
      // An endless run leaves passes_left_ at -1, so the loop condition holds.
      if (times_ != kForever && --passes_left_ == 0) break;
      body.Start(*target());
      // An endless body that takes no time gets one pass a frame.
      if (times_ == kForever && (dt <= 0 || body.duration() <= 0)) return 0;
    }
    Stop();
    return dt;
  }

  int times_;
  int passes_left_ = 0;
};

class CallAction : public Action {
 public:
  explicit CallAction(std::function<void(Node&)> callback) : callback_(std::move(callback)) {}

 private:
  float OnStep(float dt) override {
    // The node is fetched before Stop, and Stop comes before the call: in the other order, a
    // callback that starts this action again would see it stopped on return.
    Node& node = *target();
    Stop();
    Call(callback_, node);
    return dt;
  }

  std::function<void(Node&)> callback_;
};

}  // namespace

Action* Sequence(const std::vector<Action*>& steps) { return Make<SequenceAction>(steps); }

Action* Together(const std::vector<Action*>& members) { return Make<TogetherAction>(members); }

// A negative count becomes 0, since -1 would mean forever.
Action* Repeat(int times, Action* action) { return Make<RepeatAction>(std::max(times, 0), action); }

Action* Forever(Action* action) { return Make<RepeatAction>(RepeatAction::kForever, action); }

Action* Tagged(int tag, Action* action) {
  if (action) action->set_tag(tag);
  return action;
}

Action* With(std::function<void(Node&)> callback) { return Make<CallAction>(std::move(callback)); }

Action* Do(Callback callback) {
  return With([callback = std::move(callback)](Node&) { Call(callback); });
}

Action* After(float seconds, Callback callback) { return Sequence(Delay(seconds), Do(std::move(callback))); }

Action* Show() {
  return With([](Node& node) { node.set_visible(true); });
}

Action* Hide() {
  return With([](Node& node) { node.set_visible(false); });
}

Action* RemoveSelf() {
  return With([](Node& node) { node.RemoveFromParent(); });
}

}  // namespace engine::act
