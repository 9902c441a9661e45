/*
 * Sizes layers, and so scenes, to the stage's design size when they are constructed.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Scene/Stage.h"

namespace engine {

Layer::Layer() { Node::set_content_size(Stage::Shared().design_size()); }

Layer* Layer::Create() { return Make<Layer>(); }

Scene* Scene::Create() { return Make<Scene>(); }

}  // namespace engine
