#pragma once

#include "Engine/Scene/Node.h"

namespace engine {

// Draws another node again, at that node's own place on the screen and untouched by its ancestors' tint or
// visibility. As a stencil, it lets a mask follow a picture that something else goes on moving.
class Echo : public Node {
 public:
  explicit Echo(Node* source) : source_(source) {}

 protected:
  void Draw(Renderer& renderer, const DrawState& state) override {
    if (source_)
      source_->Visit(renderer, {source_->parent() ? source_->parent()->NodeToWorld() : Transform(), state.tint});
  }

 private:
  RefPtr<Node> source_;
};

}  // namespace engine
