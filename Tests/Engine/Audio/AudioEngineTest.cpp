/*
 * Checks sound by measuring the samples the engine mixes, with no sound device in between. The
 * loopback output lets Listen pull audio on demand, so time passes only as fast as a test asks.
 * All tests share one engine, which TearDown ends so that no sound carries over.
 */
#include <cmath>

#include "Engine/Audio/AudioEngine.h"
#include "Tests/Support/GameTest.h"

namespace engine {
namespace {

constexpr const char* kTone = "sound/android/tone.ogg";
constexpr const char* kTune = "sound/android/two_bars.ogg";
constexpr double kSilence = 2;

struct Heard {
  double left = 0;
  double right = 0;
  double hertz = 0;
};

class AudioEngineTest : public testing::Test {
 protected:
  void SetUp() override {
    UseTestResources();
    AudioEngine::set_output(EAudioOutput::kLoopback);
  }
  void TearDown() override { AudioEngine::End(); }

  static AudioEngine& audio() { return AudioEngine::Shared(); }

  // Plays that many tenths of a second and measures the last.
  static Heard Listen(int tenths = 2) {
    // 4410 frames make a tenth of a second at 44.1 kHz, with left and right samples alternating.
    std::vector<int16_t> samples;
    while (tenths-- > 0) samples = audio().Mix(4410);
    Heard heard;
    for (size_t i = 2; i < samples.size(); i += 2) {
      heard.left += std::abs(samples[i]) / 4410.0;
      heard.right += std::abs(samples[i + 1]) / 4410.0;
      // Counts upward zero crossings of both channels summed. Each crossing in a tenth of a second
      // is worth 10 Hz, hence the tolerance of 15.
      if (samples[i - 2] + samples[i - 1] < 0 && samples[i] + samples[i + 1] >= 0) heard.hertz += 10;
    }
    return heard;
  }
};

TEST_F(AudioEngineTest, AnEffectTakesItsPitchPanAndGain) {
  const AudioEngine::SoundId first = audio().PlayEffect(kTone, true);
  const Heard plain = Listen();
  EXPECT_NEAR(plain.hertz, 441, 15);
  audio().StopEffect(first);

  EXPECT_NE(audio().PlayEffect(kTone, true, 2, 0, 0.5f), first);
  const Heard high = Listen();
  EXPECT_NEAR(high.hertz, 882, 15);
  EXPECT_NEAR(high.left / plain.left, 0.5, 0.05);
  // Unloading must also silence the loop still playing, or it would blur the panned measurement.
  audio().UnloadEffect(kTone);

  audio().PlayEffect(kTone, false, 1, -1);
  const Heard panned = Listen();
  EXPECT_GT(panned.left, 3 * panned.right);
  EXPECT_LT(Listen(6).left, kSilence);
}

TEST_F(AudioEngineTest, MusicLoopsPausesAndEnds) {
  audio().PlayMusic(kTune, true);
  // Five seconds is past the tune's end, which comes within 2.5 seconds when it does not loop.
  EXPECT_GT(Listen(50).left, 100);
  audio().PauseMusic();
  audio().PauseMusic();
  EXPECT_LT(Listen().left, kSilence);
  // Paused music still counts as playing.
  EXPECT_TRUE(audio().IsMusicPlaying());
  audio().ResumeMusic();
  EXPECT_GT(Listen().left, 100);

  audio().PlayMusic(kTune, false);
  Listen(25);
  EXPECT_FALSE(audio().IsMusicPlaying());
}

TEST_F(AudioEngineTest, AMissingOrMalformedSoundIsLoggedAndSilent) {
  LogWatch log;
  EXPECT_EQ(audio().PlayEffect("sounds/none.wav"), 0u);
  // The file exists but holds no audio, unlike the missing one above.
  audio().PlayMusic("fonts/font_ui.ttf", true);
  EXPECT_FALSE(audio().IsMusicPlaying());
  EXPECT_TRUE(log.Saw("sounds/none.wav") && log.Saw("fonts/font_ui.ttf"));
}

}  // namespace
}  // namespace engine
