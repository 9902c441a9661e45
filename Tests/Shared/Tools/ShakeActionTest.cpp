/*
 * Checks that ShakeAction moves a node at random around its starting point, within a reach that
 * grows with time, and puts it back when it ends or is stopped. The tests run the action on a bare
 * node and read the offset from kStart after each step.
 */
#include <cstdlib>

#include "Classes/Shared/Tools/ShakeAction.h"
#include "Engine/Actions/Actions.h"
#include "Tests/Engine/StageTest.h"

using namespace engine;

namespace {

constexpr Vec2 kStart{100, 200};

class ShakeActionTest : public StageTest {
 protected:
  ShakeActionTest() {
    scene().AddChild(node_ = Node::Create());
    node_->set_position(kStart);
  }

  // Steps the shake frame by frame, and checks each offset against the strength reached so far.
  void ShakeFor(float seconds, Vec2 strength, int frames) {
    for (int frame = 1; frame <= frames; ++frame) {
      Step();
      // The reach grows linearly up to the full strength: for 0.5 s and a strength of 10, frame 15
      // allows an offset of 5, and from frame 30 on it stays at 10.
      const float reached = std::min(static_cast<float>(frame) * kFrame / seconds, 1.0f);
      const Vec2 offset = node_->position() - kStart;
      EXPECT_LE(std::abs(offset.x), strength.x * reached + 1e-3f) << "frame " << frame;
      EXPECT_LE(std::abs(offset.y), strength.y * reached + 1e-3f) << "frame " << frame;
      if (strength.x > 0 && offset.x != 0) ++moved_x_;
      if (strength.y == 0) {
        EXPECT_EQ(offset.y, 0);
      }
    }
  }

  Node* node_ = nullptr;
  int moved_x_ = 0;
};

TEST_F(ShakeActionTest, JittersWithinAGrowingReachAndEndsWhereItBegan) {
  node_->RunAction(ShakeAction::createWithStrength(0.5f, 10, 0));
  ShakeFor(0.5f, {10, 0}, 40);
  EXPECT_GT(moved_x_, 20) << "a shake that does not move";
  EXPECT_EQ(node_->position(), kStart);
}

TEST_F(ShakeActionTest, NoStrengthKeepsTheNodeStillAndOneStrengthServesBothAxes) {
  node_->RunAction(ShakeAction::create(0.3f, 0));
  ShakeFor(0.3f, {0, 0}, 30);
  EXPECT_EQ(node_->position(), kStart);

  node_->RunAction(ShakeAction::create(0.3f, 5));
  bool moved_y = false;
  for (int frame = 0; frame < 20; ++frame) {
    Step();
    moved_y |= node_->position().y != kStart.y;
  }
  EXPECT_TRUE(moved_y);
  EXPECT_EQ(node_->position(), kStart);
}

TEST_F(ShakeActionTest, ANodeMovedMeanwhileIsPulledBackAndStoppingPutsItHome) {
  Action* shake = node_->RunAction(ShakeAction::createWithStrength(1, 4, 4));
  Step(5);
  node_->set_position(kStart + Vec2{300, 300});
  // One step is enough: the offset is added to the remembered start, not to where the node was
  // put.
  Step();
  EXPECT_LE(std::abs(node_->position().x - kStart.x), 4);
  Step(5);
  shake->Stop();
  EXPECT_EQ(node_->position(), kStart);
}

// The offset comes from the C library's generator, x drawn before y, each over its whole range.
TEST_F(ShakeActionTest, DrawsItsOffsetsFromTheCLibrarysGenerator) {
  std::srand(5);
  const float rx = static_cast<float>(std::rand()) / 2147483648.0f;
  const float ry = static_cast<float>(std::rand()) / 2147483648.0f;
  std::srand(5);
  node_->RunAction(ShakeAction::createWithStrength(1, 10, 20));
  Step();
  // Both offsets are the draws scaled by the same progress.
  const Vec2 offset = node_->position() - kStart;
  // The action's progress is worked back from x, whose full offset is -10 + 20 * rx, or 5 for rx =
  // 0.75. It must be above 0, or a node that stands still would pass the check on y.
  const float progress = offset.x / (-10 + 20 * rx);
  EXPECT_GT(progress, 0);
  EXPECT_NEAR(offset.y, (-20 + 40 * ry) * progress, 1e-3f);
}

}  // namespace
