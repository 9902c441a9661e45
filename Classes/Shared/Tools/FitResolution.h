#pragma once

#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"

namespace engine {
class Node;
}

// Layouts are made on a fixed editor canvas. This sets a design resolution of the editor's height and the screen's
// shape, and carries scales and positions from the one canvas to the other.
class FitResolution : public engine::Ref {
 public:
  // What a coordinate keeps when it is carried over: its proportion, or its distance to the centre or to an edge.
  enum class FitType : int { kProportional = 1, kCenter, kTop, kBottom, kLeft, kRight };

  static constexpr engine::Size kEditorSize{1580, 720};

  static FitResolution& SharedFitResolution();
  static void PurgeFitResolution();

  void SetEditorResolution(engine::Size size) { editor_resolution_ = size; }
  engine::Size editor_resolution() const { return editor_resolution_; }
  void InitResolutionInfo();
  engine::Size GetResolutionSize() const;
  // Design size over editor size.
  engine::Vec2 GetResolutionScale() const;

  // Multiplies the node's scale by the resolution scale.
  void FitNodeResolutionScale(engine::Node* node) const;
  // Sets the node's scale to the resolution scale.
  void FitNodeScaleForEdit(engine::Node* node) const;

  void FitNodeHorizontalRelativeEditor(engine::Node* node, FitType type, float x) const;
  void FitNodeVerticalRelativeEditor(engine::Node* node, FitType type, float y) const;
  void FitNodeRelativeEditor(engine::Node* node, FitType horizontal, FitType vertical, engine::Vec2 point) const;
  void FitNodeRelativeEditor(engine::Node* node, FitType horizontal, FitType vertical) const;

  // The same for a point of the world. A node without a parent stays where it is.
  void FitNodeHorizontalRelativeEditorInWord(engine::Node* node, FitType type, float x) const;
  void FitNodeVerticalRelativeEditorInWord(engine::Node* node, FitType type, float y) const;
  void FitNodeRelativeEditorInWorld(engine::Node* node, FitType horizontal, FitType vertical, engine::Vec2 point) const;
  void FitNodeRelativeEditorInWorld(engine::Node* node, FitType horizontal, FitType vertical) const;
  // Does nothing: a fit needs the coordinate to carry over, and this form is given none.
  void FitNode(engine::Node*, FitType, FitType) const {}

 private:
  float FitX(FitType type, float x) const;
  float FitY(FitType type, float y) const;

  engine::Size editor_resolution_ = kEditorSize;
};
