#pragma once

#include <gmock/gmock.h>

#include "Engine/Input/Input.h"
#include "Engine/Scene/Stage.h"
#include "Engine/UI/LayoutLoader.h"
#include "Tests/Support/GameTest.h"

namespace engine {

inline void PrintTo(Color color, std::ostream* out) {
  *out << +color.r << "," << +color.g << "," << +color.b << "," << +color.a;
}

MATCHER_P(LooksLike, expected, "") {
  return std::abs(arg.r - expected.r) <= 3 && std::abs(arg.g - expected.g) <= 3 && std::abs(arg.b - expected.b) <= 3;
}

// An offscreen stage with an empty running scene, and no game.
class StageTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  explicit StageTest(int width = 200, int height = 200) {
    UseTestResources();
    // As the game's window has them: masks draw into the stencil.
    Window::set_context_attributes({.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8});
    stage_.Open({.width = width, .height = height, .backend = EBackend::kOffscreen});
    stage_.ShowScene(Scene::Create());
    Step();
  }
  ~StageTest() override { stage_.Close(); }

  Scene& scene() const { return *stage_.scene(); }

  void Step(int frames = 1) {
    while (frames-- > 0) stage_.Step(kFrame, false);
  }

  Node& Show(const std::string& layout) {
    Node* root = LayoutLoader::LoadFromText(layout, "test.json");
    scene().AddChild(root);
    return *root;
  }

  template <typename T = Node>
  T& Get(std::string_view name) const {
    return dynamic_cast<T&>(*scene().FindDescendant(name));
  }

  void Tap(Vec2 point) {
    input_.TouchBegan(point);
    input_.TouchEnded(point);
  }

  // The colour on the screen, counted from the bottom left.
  Color ColorAt(int x, int y) {
    const Bitmap screen = stage_.Screenshot();
    return screen.pixel(x, screen.height() - 1 - y);
  }

  Stage& stage_ = Stage::Shared();
  Input& input_ = Input::Shared();
};

}  // namespace engine
