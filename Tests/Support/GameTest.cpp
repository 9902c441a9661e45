/*
 * Turns the driver's yes-or-no results into gtest assertions that carry its error text, and ends
 * each test with a look at the log.
 */
#include "Tests/Support/GameTest.h"

#include "Engine/Files/Files.h"
#include "Tests/Driver/Arrival.h"

testing::AssertionResult GameTest::Play(std::string_view steps) {
  if (RunSteps(driver_, steps)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << driver_.error();
}

testing::AssertionResult GameTest::Boot(std::string_view options) {
  if (BootGame(driver_, options)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << driver_.error();
}

void GameTest::TearDown() {
  // A test that never launched has nothing to quit. The log is checked after quitting, so
  // complaints made during shutdown count too.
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
