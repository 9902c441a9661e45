#include "Engine/Actions/ActionManager.h"

#include <algorithm>
#include <utility>

#include "Engine/Base/Dispatch.h"
#include "Engine/Scene/Node.h"

namespace engine {

ActionManager& ActionManager::Shared() {
  // Never destroyed: nodes that statics hold still call it on their way out.
  static auto* manager = new ActionManager;
  return *manager;
}

void ActionManager::Add(Action* action, Node* node, bool paused) {
  if (!action || !node) return;
  Remove(action);
  runs_.push_back({action, node, paused});
  ++counts_[node];
  action->Start(*node);
}

void ActionManager::Remove(Action* action) {
  if (!action || !action->is_running()) return;
  for (size_t i = 0; i < runs_.size(); ++i) {
    if (runs_[i].action.get() == action) End(i);
  }
}

void ActionManager::RemoveAll(const Node* node) {
  for (size_t i = 0; i < runs_.size() && counts_.contains(node); ++i) {
    if (runs_[i].node == node) End(i);
  }
}

void ActionManager::RemoveByTag(const Node* node, int tag) { Remove(Find(node, tag)); }

void ActionManager::Clear() {
  for (size_t i = 0; i < runs_.size(); ++i) End(i);
  DropEndedRuns();
}

Action* ActionManager::Find(const Node* node, int tag) const {
  if (tag == Action::kNoTag || !counts_.contains(node)) return nullptr;
  const auto run = std::ranges::find_if(runs_, [&](const Run& r) { return r.node == node && r.action->tag() == tag; });
  return run == runs_.end() ? nullptr : run->action.get();
}

int ActionManager::Count(const Node* node) const {
  const auto count = counts_.find(node);
  return count == counts_.end() ? 0 : count->second;
}

void ActionManager::Pause(const Node* node) { SetPaused(node, true); }

void ActionManager::Resume(const Node* node) { SetPaused(node, false); }

void ActionManager::Tick(float dt) {
  // A step may add runs, which wait for the next frame, and end any run; hence the indexes.
  const size_t count = runs_.size();
  for (size_t i = 0; i < count && i < runs_.size(); ++i) {
    if (!runs_[i].node || runs_[i].paused) continue;
    const RefPtr<Node> node = runs_[i].node;
    const RefPtr<Action> action = runs_[i].action;
    Dispatch::Next();
    action->Step(dt);
    if (i < runs_.size() && !runs_[i].action->is_running()) End(i);
  }
  DropEndedRuns();
}

void ActionManager::End(size_t index) {
  const Node* node = std::exchange(runs_[index].node, nullptr);
  if (!node) return;
  if (--counts_[node] == 0) counts_.erase(node);
  runs_[index].action->Stop();
}

void ActionManager::SetPaused(const Node* node, bool paused) {
  if (!counts_.contains(node)) return;
  for (Run& run : runs_) {
    if (run.node == node) run.paused = paused;
  }
}

void ActionManager::DropEndedRuns() {
  // An action's callback may hold the last reference to a node, whose destructor comes back here: so the actions die
  // only after the list is whole again.
  std::vector<RefPtr<Action>> ended;
  for (Run& run : runs_) {
    if (!run.node) ended.push_back(std::move(run.action));
  }
  std::erase_if(runs_, [](const Run& run) { return !run.node; });
}

}  // namespace engine
