#include "Engine/Scene/Stage.h"
#include "Tests/Implementary/GameObject/Tutor/TutorTest.h"

namespace {

using BusyLevelTest = TutorTest;

TEST_F(BusyLevelTest, TakesAtMostFiftyDrawCalls) {
  // The kitchen with the most machines, with all of them open.
  ASSERT_TRUE(Arrive(321, {}));
  EnterLevel(321);
  int most = 0;
  for (int sample = 0; sample < 15; ++sample) {
    ASSERT_TRUE(Play("cook 2"));
    engine::Stage::Shared().Draw();
    most = std::max(most, engine::Stage::Shared().draw_calls());
  }
  driver().Screenshot("busy_level");
  EXPECT_LE(most, 50);
}

}  // namespace
