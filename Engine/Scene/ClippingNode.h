#pragma once

#include "Engine/Scene/Node.h"

namespace engine {

// Shows its children only where its stencil has pixels, or, inverted, only where it has none.
// The stencil is drawn in this node's space whoever its parent is, so it may be borrowed from elsewhere.
class ClippingNode : public Node {
 public:
  static ClippingNode* Create(Node* stencil = nullptr);

  Node* stencil() const { return stencil_.get(); }
  void set_stencil(Node* stencil);
  bool inverted() const { return inverted_; }
  void set_inverted(bool inverted) { inverted_ = inverted; }
  // A stencil pixel counts when its alpha is above this. At 1, the default, every pixel counts, clear ones too.
  float alpha_threshold() const { return alpha_threshold_; }
  void set_alpha_threshold(float threshold) { alpha_threshold_ = threshold; }

  void Visit(Renderer& renderer, const DrawState& parent) override;
  void OnEnter() override;
  void OnExit() override;

 protected:
  Node* CloneSelf() const override;

 private:
  bool OwnsStencil() const { return stencil_.get() && !stencil_->parent(); }

  RefPtr<Node> stencil_;
  bool inverted_ = false;
  float alpha_threshold_ = 1;
};

}  // namespace engine
