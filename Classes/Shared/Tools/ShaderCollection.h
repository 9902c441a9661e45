#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Ref.h"

namespace engine {
class Node;
}

// Puts picture effects on nodes, and takes them off again. An effect goes on the node that really draws the
// picture, and stays until another replaces it.
class ShaderCollection : public engine::Ref {
 public:
  static ShaderCollection& SharedShaderCollection();
  static void PurgeShaderCollection();

  // The sprite inside an image, a button (the one it shows now), a panel or a bone; any other node is itself.
  // Null for a panel with no background and for a bone that shows nothing.
  engine::Node* GetRealShaderNode(engine::Node* node);

  void SetGreyShader(engine::Node* node);
  void SetShadowShader(engine::Node* node);
  void SetBrightnessShader(engine::Node* node);
  void SetSepiaShader(engine::Node* node);
  // `radius` is a share of the picture's size; a greater `threshold` makes the line more solid.
  void SetOutLineShader(engine::Node* node, engine::Color color, bool blink, float radius, float threshold);

  // These four need a sprite, and do nothing to any other node.
  void SetBlurShader(engine::Node* node, float radius, float sample_count);
  void SetNoisyShader(engine::Node* node);
  void SetBloomShader(engine::Node* node);
  void SetLensFlareShader(engine::Node* node);

  // Brings the plain look back.
  void SetSpriteShader(engine::Node* node);
};
