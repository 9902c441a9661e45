/*
 * Plays music and effects through the manager and checks the outcome on a loopback output, where
 * effects are judged by the samples mixed. For music the tests tell what the manager remembers
 * from what is playing, since a stop can end the one and keep the other. Each test ends by purging
 * the manager before the engine is ended.
 */
#include <algorithm>

#include "Classes/Shared/Audio/AudioManager.h"
#include "Engine/Audio/AudioEngine.h"
#include "Tests/Support/DataTest.h"

using engine::AudioEngine;

namespace {

constexpr const char* kTune = "sound/android/click.ogg";
constexpr const char* kOther = "sound/android/boil.ogg";

class AudioManagerTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    AudioEngine::set_output(engine::EAudioOutput::kLoopback);
  }

  void TearDown() override {
    AudioManager::PurgeAudioManager();
    AudioEngine::End();
    DataTest::TearDown();
  }

  // Whether anything still sounds after a while.
  static bool Sounds() {
    // The first mix is thrown away, so that a sound which merely runs out does not count and a
    // loop does.
    AudioEngine::Shared().Mix(4 * 44100);
    return std::ranges::any_of(AudioEngine::Shared().Mix(44100), [](int sample) { return std::abs(sample) > 50; });
  }

  AudioManager& audio_ = AudioManager::SharedAudioManager();
};

TEST_F(AudioManagerTest, TheMusicSwitchAndTheStopsDecideWhatIsRemembered) {
  audio_.PlayMusic(kTune, true);
  EXPECT_TRUE(audio_.ExistMusic() && audio_.IsMusicPlaying());
  audio_.StopMusic(false);
  EXPECT_TRUE(audio_.ExistMusic()) << "kept without releasing";
  EXPECT_FALSE(audio_.IsMusicPlaying());

  audio_.PlayMusic(kTune, true);
  // Preloading the tune that is playing stops it but keeps it remembered.
  audio_.PreloadMusic(kTune);
  EXPECT_FALSE(audio_.IsMusicPlaying());
  EXPECT_TRUE(audio_.ExistMusic());

  audio_.SetMusicOn(false);
  EXPECT_FALSE(audio_.ExistMusic());
  audio_.PlayMusic(kTune, true);
  EXPECT_FALSE(audio_.ExistMusic() || audio_.IsMusicPlaying());
  audio_.SetMusicOn(true);
  audio_.PlayMusic("", true);
  EXPECT_FALSE(audio_.ExistMusic());
}

TEST_F(AudioManagerTest, OneStopEndsEveryTrackedLoopOfAFileAndNoUntrackedOne) {
  audio_.PlayEffect(kTune, true, true);
  audio_.PlayEffect(kTune, true, true);
  audio_.StopEffect(kOther);
  EXPECT_TRUE(Sounds());
  audio_.StopEffect(kTune);
  EXPECT_FALSE(Sounds());

  audio_.PlayEffect(kTune, true, false);
  audio_.StopEffect(kTune);
  EXPECT_TRUE(Sounds()) << "it was not tracked";
  // The switch reaches even the loop that StopEffect left alone, and a play while it is off stays
  // silent.
  audio_.SetEffectOn(false);
  EXPECT_FALSE(Sounds());
  audio_.PlayEffect(kTune, true, true);
  EXPECT_FALSE(Sounds());
}

}  // namespace
