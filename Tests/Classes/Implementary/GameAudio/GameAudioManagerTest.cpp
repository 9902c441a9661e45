/*
 * Plays effects into a loopback output and mixes the sound there, so that each check hears whether
 * a loop is still running after it was stopped by ID or by the effects switch.
 */
#include <algorithm>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Static/AudioTbl.h"
#include "Classes/Implementary/GameAudio/GameAudioManager.h"
#include "Engine/Audio/AudioEngine.h"
#include "Tests/Support/DataTest.h"

namespace {

using GameAudioTest = DataTest;

// Whether anything still sounds after a while.
bool Sounds() {
  // The first mix is thrown away so that a sound that ends by itself is over before the second is
  // examined.
  engine::AudioEngine::Shared().Mix(4 * 44100);
  return std::ranges::any_of(engine::AudioEngine::Shared().Mix(44100),
                             [](int sample) { return std::abs(sample) > 50; });
}

TEST_F(GameAudioTest, LoopsAreStoppedByIdOrByTheSwitch) {
  engine::AudioEngine::set_output(engine::EAudioOutput::kLoopback);
  ASSERT_TRUE(AudioTbl::SharedAudioTbl().Load(File(R"([
    {'ID': 9001, 'Name': '', 'File': 'click', 'PlayType': 1, 'Loop': 0},
    {'ID': 9002, 'Name': '', 'File': 'null', 'PlayType': 1, 'Loop': 0}])")));
  const EAudioId loop{9001};
  const EAudioId silent{9002};
  GameAudioManager& audio = Common::SharedAudio();

  audio.PlayEffect(silent);
  audio.PlayEffect(EAudioId::kNone);
  audio.PlayEffectAutoSaveLoop(loop);
  // The same loop is started twice, yet one StopLoopEffect must silence it.
  audio.PlayEffectAutoSaveLoop(loop);
  EXPECT_TRUE(Sounds());
  audio.StopLoopEffect(loop);
  EXPECT_FALSE(Sounds());

  audio.PlayEffect(loop);
  audio.StopEffect(loop);
  EXPECT_TRUE(Sounds()) << "it was not tracked";
  // The switch ends the untracked loop too and keeps the next PlayEffect from starting one.
  audio.SetEffectOn(false);
  audio.PlayEffect(loop);
  EXPECT_FALSE(Sounds());
  Common::AppEnd();
}

}  // namespace
