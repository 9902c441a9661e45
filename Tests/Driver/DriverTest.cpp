#include <cstdlib>

#include "Engine/Base/Random.h"
#include "Engine/Scene/Stage.h"
#include "Engine/UI/LayoutLoader.h"
#include "Tests/Support/GameTest.h"

using namespace engine;
using namespace testing;

namespace {

// The driver is what every playthrough trusts: a step that cannot do what it says must fail, and say why.
class DriverTest : public GameTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Boot("--fixtures"));
    Node* root = LayoutLoader::Load("layouts/showcase.json");
    ASSERT_TRUE(root);
    Stage::Shared().scene()->AddChild(root, 100);
  }
};

TEST_F(DriverTest, StepsThatFindWhatTheyNeedPass) {
  EXPECT_TRUE(Play(R"(expect Image_row1/Text_name
      expect text Image_row2/Text_name has Row
      expect no Button_nowhere
      expect clear Image_row1/Button_pick
      tap Image_row1/Button_pick
      drag Image_row4 by 0,300
      expect log Tapped Button_pick)"));
}

// Parts of the game draw from the C library's generator and the rest from the engine's: a seed that missed one of them
// would let a replay meet other chances.
TEST_F(DriverTest, ASeedStartsBothSourcesOfChanceAgain) {
  ASSERT_TRUE(Play("seed 5"));
  const int engine_draw = Random::Next();
  const int library_draw = std::rand();
  ASSERT_TRUE(Play("seed 5"));
  EXPECT_EQ(Random::Next(), engine_draw);
  EXPECT_EQ(std::rand(), library_draw);
}

TEST_F(DriverTest, AStepThatCannotDoWhatItSaysFailsWithItsReason) {
  struct Case {
    const char* steps;
    const char* reason;
  };
  const Case kCases[] = {
      {"stir the pot", "stir"},
      {"include no_such_steps", "missing"},
      {"expect no Image_row1", "Image_row1"},
      {"expect text Image_row1/Text_name lacks Row", "Row 1"},
      {"wait Button_nowhere 1", "Button_nowhere"},
      {"tap Button_nowhere", "Button_nowhere"},
      // The list ends just above its sixth row.
      {"expect clear Image_row6", "a touch at"},
      {"expect record no_such_record 1", "no_such_record"},
  };
  for (const Case& run : kCases) {
    const AssertionResult result = Play(run.steps);
    EXPECT_FALSE(result) << run.steps;
    EXPECT_THAT(result.message(), HasSubstr(run.reason)) << run.steps;
  }
}

TEST_F(DriverTest, AnErrorInTheLogFailsTheStepUnlessItWasAllowed) {
  EXPECT_FALSE(LayoutLoader::Load("layouts/nothing.json"));
  const AssertionResult result = Play("wait 0.1");
  EXPECT_FALSE(result);
  EXPECT_THAT(result.message(), HasSubstr("nothing.json"));

  ASSERT_TRUE(Play("allow nothing.json"));
  EXPECT_FALSE(LayoutLoader::Load("layouts/nothing.json"));
  EXPECT_TRUE(Play("wait 0.1"));
}

}  // namespace
