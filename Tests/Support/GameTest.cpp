#include "Tests/Support/GameTest.h"

#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Engine/Files/Files.h"
#include "Engine/Scene/Stage.h"

testing::AssertionResult GameTest::Play(std::string_view steps) {
  const std::optional<Script> script = ParseScript(steps);
  if (!script) return testing::AssertionFailure() << "an included file is missing";
  for (const Step& step : *script) {
    if (!driver_.Run(step)) return testing::AssertionFailure() << driver_.error();
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult GameTest::Boot(std::string_view options) {
  if (testing::AssertionResult launched = Play("launch " + std::string(options)); !launched) return launched;
  const bool arrived = driver_.WaitUntil(
      [] {
        const EGameScreenID screen = ScreenManager::SharedSceneManager().current_scene_id();
        return (screen == EGameScreenID::kGameMap || screen == EGameScreenID::kGamePlay) &&
               !engine::Stage::Shared().switching();
      },
      2 * Driver::kPatienceSeconds);
  if (!arrived) return testing::AssertionFailure() << "the start-up never ends\n" << log().TakeComplaints();
  return Play("wait 1");
}

void GameTest::TearDown() {
  if (driver_.launched()) {
    EXPECT_TRUE(Play("quit"));
  }
  EXPECT_EQ(log().TakeComplaints(), "");
}

void UseTestResources() {
  engine::Files& files = engine::Files::Shared();
  files.set_resource_root(BRAZELO_BUILD_DIR "/resources");
  for (const std::string root : {BRAZELO_BUILD_DIR "/fixtures/", BRAZELO_BUILD_DIR "/resources/"}) {
    for (const char* folder : {"", "ui", "ani", "data"}) files.AddSearchPath(root + folder);
  }
}
