#include <gtest/gtest.h>

#include "Engine/Audio/AudioEngine.h"
#include "Engine/Audio/EffectStarts.h"
#include "Engine/Base/Dispatch.h"
#include "Tests/Support/GameTest.h"

namespace engine {
namespace {

constexpr const char* kTone = "sound/android/tone.ogg";
constexpr const char* kTune = "sound/android/two_bars.ogg";

// Kept out of line, so that each caller is a path of calls of its own.
[[gnu::noinline]] void Sound(const char* path) {
  AudioEngine::Shared().PlayEffect(path);
  asm volatile("");
}
[[gnu::noinline]] void OneHandler(const char* path) {
  Sound(path);
  asm volatile("");
}
[[gnu::noinline]] void OtherHandler(const char* path) {
  Sound(path);
  asm volatile("");
}

class EffectStartsTest : public testing::Test {
 protected:
  void SetUp() override {
    UseTestResources();
    AudioEngine::set_output(EAudioOutput::kSilent);
    EffectStarts::Watch(true);
    Dispatch::NextFrame();
    Dispatch::Next();
  }
  void TearDown() override {
    EffectStarts::Watch(false);
    AudioEngine::End();
  }

  // Whether each effect started again was one event's double.
  static std::vector<bool> Kinds() {
    std::vector<bool> kinds;
    for (const EffectStarts::Again& again : EffectStarts::TakeAgain()) kinds.push_back(again.one_event);
    return kinds;
  }
};

TEST_F(EffectStartsTest, TwoHandlersOfOneEventAreADouble) {
  OneHandler(kTone);
  OtherHandler(kTone);
  OtherHandler(kTune);
  EXPECT_EQ(Kinds(), std::vector<bool>{true});
}

TEST_F(EffectStartsTest, ALoopOverTwoSubjectsIsTwoEventsButOneSubjectTwiceIsADouble) {
  // The compiler may peel a loop's first round into a path of its own, which the subject sees through.
  const int guests[2] = {};
  for (const int& guest : guests) {
    const EffectStarts::Subject subject(&guest);
    OneHandler(kTone);
  }
  EXPECT_EQ(Kinds(), std::vector<bool>{false});
  Dispatch::NextFrame();
  for (int twice = 0; twice < 2; ++twice) {
    const EffectStarts::Subject subject(&guests[0]);
    OneHandler(kTone);
  }
  EXPECT_EQ(Kinds(), std::vector<bool>{true});
}

// A subject parts the starts of a loop from one another, not from what the same hand-off starts outside every
// subject: a handler that sounds an effect itself and again inside a subject's scope sounds it twice.
TEST_F(EffectStartsTest, AStartForASubjectAndOneForNoneInOneHandOffAreADouble) {
  const int slot = 0;
  OneHandler(kTone);
  {
    const EffectStarts::Subject subject(&slot);
    OtherHandler(kTone);
  }
  EXPECT_EQ(Kinds(), std::vector<bool>{true});
}

TEST_F(EffectStartsTest, AnotherHandOffOrAnotherFrameIsAnotherEvent) {
  OneHandler(kTone);
  Dispatch::Next();
  OtherHandler(kTone);
  EXPECT_EQ(Kinds(), std::vector<bool>{false});
  Dispatch::NextFrame();
  OneHandler(kTune);
  Dispatch::NextFrame();
  OneHandler(kTune);
  EXPECT_TRUE(Kinds().empty());
}

TEST_F(EffectStartsTest, NothingIsRememberedUnlessWatched) {
  EffectStarts::Watch(false);
  OneHandler(kTone);
  OtherHandler(kTone);
  EffectStarts::Watch(true);
  EXPECT_TRUE(Kinds().empty());
}

}  // namespace
}  // namespace engine
