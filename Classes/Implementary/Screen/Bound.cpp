/*
 * Passes visibility to the borrowed node; a missing node counts as hidden.
 */
#include "Classes/Implementary/Screen/Bound.h"

#include "Engine/Scene/Node.h"

void BoundNode::SetVisible(bool visible) const {
  if (node_) node_->set_visible(visible);
}

bool BoundNode::visible() const { return node_ && node_->visible(); }
