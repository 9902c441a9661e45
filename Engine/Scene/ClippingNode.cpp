/*
 * Draws the stencil into a mask, draws the node's subtree through it, then pops the mask, and
 * passes life cycle calls on to a stencil that has no parent to do so.
 */
#include "Engine/Scene/ClippingNode.h"

#include "Engine/Render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::Create(Node* stencil) {
  auto* node = Make<ClippingNode>();
  node->set_stencil(stencil);
  return node;
}

void ClippingNode::set_stencil(Node* stencil) {
  // The old stencil must exit before the assignment, which may drop its last reference.
  if (OwnsStencil() && stencil_->running()) stencil_->OnExit();
  stencil_ = stencil;
  if (OwnsStencil() && running()) stencil_->OnEnter();
}

void ClippingNode::OnEnter() {
  Node::OnEnter();
  if (OwnsStencil()) stencil_->OnEnter();
}

void ClippingNode::OnExit() {
  if (OwnsStencil()) stencil_->OnExit();
  Node::OnExit();
}

void ClippingNode::Visit(Renderer& renderer, const DrawState& parent) {
  if (!visible()) return;
  const DrawState state = Inherit(parent);
  renderer.BeginMask(inverted_, alpha_threshold_);
  // Only the transform is passed on, so this node's tint does not fade the mask.
  if (stencil_) stencil_->Visit(renderer, {state.transform});
  renderer.ApplyMask();
  DrawSubtree(renderer, state);
  renderer.PopMask();
}

Node* ClippingNode::CloneSelf() const {
  // A borrowed stencil is shared with the copy.
  ClippingNode* copy = Create(OwnsStencil() ? stencil_->Clone() : stencil_.get());
  copy->inverted_ = inverted_;
  copy->alpha_threshold_ = alpha_threshold_;
  return copy;
}

}  // namespace engine
