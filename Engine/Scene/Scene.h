#pragma once

#include "Engine/Scene/Node.h"

namespace engine {

// A node as large as the screen, to group things on.
class Layer : public Node {
 public:
  Layer();
  static Layer* Create();
};

// The root of what the stage shows.
class Scene : public Layer {
 public:
  static Scene* Create();
};

}  // namespace engine
