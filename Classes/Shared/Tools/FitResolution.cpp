/*
 * Carries node scales and positions from the editor's canvas to the stage's design size, one axis
 * at a time. Position fits end in Fit, which moves a single coordinate by proportion, centre or
 * far edge; the world forms then bring the result into the parent's space before setting it.
 * InitResolutionInfo has to run before the fits, and again after the editor size is changed,
 * because they read the design size back from the stage on each call.
 */
#include "Classes/Shared/Tools/FitResolution.h"

#include "Classes/Shared/Tools/SharedInstance.h"
#include "Engine/Scene/Stage.h"

using namespace engine;

namespace {

SharedInstance<FitResolution> instance;

// With an editor width of 1580 and a design width of 1600, x = 1500 becomes about 1519 by
// proportion, 1510 for the centre and 1520 for the far edge. The remaining types return the value
// as it is, so kLeft and kBottom keep their distance to zero, and kTop has no effect on x.
float Fit(FitResolution::FitType type, FitResolution::FitType far_edge, float value, float design, float editor) {
  if (type == FitResolution::FitType::kProportional) return value * design / editor;
  if (type == FitResolution::FitType::kCenter) return value + (design - editor) / 2;
  return type == far_edge ? value + design - editor : value;
}

// In the parent's space, measured from its anchor point.
Vec2 InParent(const Node* node, Vec2 world) {
  // The parent must not be null; both callers test for it first.
  const Node* parent = node->parent();
  return parent->ConvertToNodeSpace(world) - parent->anchor_point() * parent->content_size().vec();
}

}  // namespace

FitResolution& FitResolution::SharedFitResolution() { return instance.Get(); }

void FitResolution::PurgeFitResolution() { instance.Purge(); }

void FitResolution::InitResolutionInfo() {
  const Size frame = Stage::Shared().frame_size();
  // With an editor height of 720, a frame of 2400 by 1080 gives a width of 2400 / 1080 * 720 =
  // 1600.
  Stage::Shared().set_design_size({frame.width / frame.height * editor_resolution_.height, editor_resolution_.height});
}

Size FitResolution::GetResolutionSize() const { return Stage::Shared().design_size(); }

Vec2 FitResolution::GetResolutionScale() const { return GetResolutionSize().vec() / editor_resolution_.vec(); }

void FitResolution::FitNodeResolutionScale(Node* node) const {
  // Builds on the current scale, so a second call scales again; FitNodeScaleForEdit can be
  // repeated.
  node->set_scale(node->scale_xy() * GetResolutionScale());
}

void FitResolution::FitNodeScaleForEdit(Node* node) const { node->set_scale(GetResolutionScale()); }

void FitResolution::FitNodeHorizontalRelativeEditor(Node* node, FitType type, float x) const {
  node->set_position_x(FitX(type, x));
}

void FitResolution::FitNodeVerticalRelativeEditor(Node* node, FitType type, float y) const {
  node->set_position_y(FitY(type, y));
}

void FitResolution::FitNodeRelativeEditor(Node* node, FitType horizontal, FitType vertical, Vec2 point) const {
  FitNodeHorizontalRelativeEditor(node, horizontal, point.x);
  FitNodeVerticalRelativeEditor(node, vertical, point.y);
}

void FitResolution::FitNodeRelativeEditor(Node* node, FitType horizontal, FitType vertical) const {
  // Starts from where the node is now, so repeating the call can move it again.
  FitNodeRelativeEditor(node, horizontal, vertical, node->position());
}

void FitResolution::FitNodeHorizontalRelativeEditorInWord(Node* node, FitType type, float x) const {
  if (node->parent()) node->set_position_x(InParent(node, {FitX(type, x), 0}).x);
}

void FitResolution::FitNodeVerticalRelativeEditorInWord(Node* node, FitType type, float y) const {
  if (node->parent()) node->set_position_y(InParent(node, {0, FitY(type, y)}).y);
}

void FitResolution::FitNodeRelativeEditorInWorld(Node* node, FitType horizontal, FitType vertical, Vec2 point) const {
  FitNodeHorizontalRelativeEditorInWord(node, horizontal, point.x);
  FitNodeVerticalRelativeEditorInWord(node, vertical, point.y);
}

void FitResolution::FitNodeRelativeEditorInWorld(Node* node, FitType horizontal, FitType vertical) const {
  FitNodeRelativeEditorInWorld(node, horizontal, vertical, node->WorldPosition());
}

float FitResolution::FitX(FitType type, float x) const {
  return Fit(type, FitType::kRight, x, GetResolutionSize().width, editor_resolution_.width);
}

float FitResolution::FitY(FitType type, float y) const {
  return Fit(type, FitType::kTop, y, GetResolutionSize().height, editor_resolution_.height);
}
