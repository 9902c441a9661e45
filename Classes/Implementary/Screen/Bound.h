#pragma once

#include "Engine/Base/Ref.h"

namespace engine {
class Node;
}

// The part of Bound<T> that needs no widget header, so that a view's header can show, hide and ask inline.
// Every operation does nothing, or answers false, when the node is missing.
class BoundNode {
 public:
  void Show() const { SetVisible(true); }
  void Hide() const { SetVisible(false); }
  void SetVisible(bool visible) const;
  bool visible() const;

 protected:
  explicit BoundNode(engine::Node* node) : node_(node) {}

  engine::Node* node_;
};

// A borrowed node of a layout, as ViewLogic::Bind and GetChild give it. It converts to T*, which is null when the
// layout lacks the node, but `->` is always safe: it then acts on a throw-away T that is in no scene.
template <class T>
class Bound : public BoundNode {
 public:
  Bound() : BoundNode(nullptr) {}
  Bound(T* node) : BoundNode(node) {}  // NOLINT(google-explicit-constructor): stands in for a pointer

  T* get() const { return static_cast<T*>(node_); }
  operator T*() const { return get(); }  // NOLINT(google-explicit-constructor)
  T* operator->() const { return node_ ? get() : engine::Make<T>(); }
};
