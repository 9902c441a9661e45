#pragma once

#include <unordered_map>
#include <vector>

#include "Engine/Actions/Action.h"

namespace engine {

// Steps every running action once a frame, in the order they were started. Nodes forward to it, and must call
// RemoveAll before they die: a node is held only while one of its actions is being stepped.
class ActionManager {
 public:
  static ActionManager& Shared();

  // Starts the action; its first step comes with the next Tick, never inside this call. A null action is ignored.
  void Add(Action* action, Node* node, bool paused);
  void Remove(Action* action);
  void RemoveAll(const Node* node);
  // Removes the oldest of the node's actions that has the tag.
  void RemoveByTag(const Node* node, int tag);
  void Clear();

  Action* Find(const Node* node, int tag) const;
  int Count(const Node* node) const;

  void Pause(const Node* node);
  void Resume(const Node* node);

  void Tick(float dt);

 private:
  struct Run {
    RefPtr<Action> action;
    Node* node = nullptr;  // Null once the run is over; the next Tick drops it.
    bool paused = false;
  };

  void End(size_t index);
  void SetPaused(const Node* node, bool paused);
  void DropEndedRuns();

  std::vector<Run> runs_;
  std::unordered_map<const Node*, int> counts_;
};

}  // namespace engine
