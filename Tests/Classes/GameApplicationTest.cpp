/*
 * Boots the whole game and drives it with short Play scripts, to check what must hold across a
 * start, a trip to the background and an exit. Tests that need a second start quit the first one,
 * so that the next Boot can only go by what was stored. The text of the day unit tells which
 * language was loaded.
 */
#include <SDL.h>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Growth/FeatureList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Static/GameStringTbl.h"
#include "Classes/Implementary/GameAudio/GameAudioManager.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/GameRecord/GameRecordManager.h"
#include "Engine/Audio/AudioEngine.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Tests/Support/GameTest.h"

namespace {

using ApplicationTest = GameTest;

const std::string& DayUnit() { return GameStringTbl::SharedGameStringTbl().str(EStringId::kUnitDays); }

// The second start asks for English and still shows the Chinese unit, so the stored language
// outranks the one passed in.
TEST_F(ApplicationTest, TheFirstStartTakesTheDevicesLanguageAndLaterOnesTheStored) {
  ASSERT_TRUE(Boot("--language zh"));
  EXPECT_FALSE(User().is_dev() || User().is_ch() || User().is_business());
  EXPECT_EQ(DayUnit(), "天");
  ASSERT_TRUE(Play("quit"));
  ASSERT_TRUE(Boot("--language en"));
  EXPECT_EQ(DayUnit(), "天");
}

TEST_F(ApplicationTest, TheWindowsContextHasAnAlphaChannelADepthBufferAndAStencil) {
  ASSERT_TRUE(Boot());
  // SDL reports these attributes for the current context, so one has to exist before the sizes are
  // read.
  ASSERT_TRUE(engine::Stage::Shared().window() && engine::Stage::Shared().window()->EnsureContext());
  const auto bits = [](SDL_GLattr buffer) {
    // -1 lies below each bound, so a query that writes nothing fails the test.
    int value = -1;
    SDL_GL_GetAttribute(buffer, &value);
    return value;
  };
  EXPECT_GE(bits(SDL_GL_RED_SIZE), 8);
  EXPECT_GE(bits(SDL_GL_ALPHA_SIZE), 8);
  EXPECT_GE(bits(SDL_GL_DEPTH_SIZE), 24);
  EXPECT_GE(bits(SDL_GL_STENCIL_SIZE), 8);
}

TEST_F(ApplicationTest, ARegionalBuildIsChineseAndItsSwitchesReachThePlayer) {
  ASSERT_TRUE(Boot("--regional --business"));
  // No language is passed here, so the regional switch alone must bring the Chinese texts.
  EXPECT_EQ(DayUnit(), "天");
  EXPECT_TRUE(User().is_ch() && User().is_business());
  EXPECT_FALSE(User().is_dev());
}

TEST_F(ApplicationTest, TheEndOfARunIsStoredBeforeTheBackgroundAndTheExit) {
  ASSERT_TRUE(Boot());
  ASSERT_TRUE(Play("background"));
  EXPECT_EQ(User().GetGrowthFeatureList().feature(EGrowthFeatureId::kGameEnd)->GetFeatureDataCount(), 1);
  // Comparing the key-value store with the game record catches a record that was updated but not
  // yet passed on to the store.
  EXPECT_EQ(engine::KeyValueStore::Shared().GetString("growth_features"),
            Common::SharedRecord().GetRecord(ERecordId::kGrowthFeatures, ""));
  ASSERT_TRUE(Play("foreground\nwait 1"));
  EXPECT_TRUE(User().IsGameBegin());

  RuntimeInfo::SharedRuntimeInfo().ExitGame();
  // The background ended the first run and the foreground began another, so leaving now makes the
  // count 2, not 1.
  EXPECT_EQ(User().GetGrowthFeatureList().feature(EGrowthFeatureId::kGameEnd)->GetFeatureDataCount(), 2);
  EXPECT_EQ(engine::KeyValueStore::Shared().GetString("growth_features"),
            Common::SharedRecord().GetRecord(ERecordId::kGrowthFeatures, ""))
      << "so is the end of the run on the way out";
  EXPECT_THAT(std::string(Play("quit").message()), testing::HasSubstr("p_schedule_instance_ is null !"))
      << "the shutdown stops the schedule again, and finds it stopped";
}

TEST_F(ApplicationTest, TheMusicSwitchSurvivesARestartAndBringsBackTheScreensTune) {
  ASSERT_TRUE(Boot());
  const std::string tune = engine::AudioEngine::Shared().music_path();
  ASSERT_NE(tune, "");
  Common::SharedAudio().PlayMusic(EAudioId::kClick);
  EXPECT_EQ(engine::AudioEngine::Shared().music_path(), tune) << "an effect is no music";

  Common::SharedAudio().SetMusicOn(false);
  ASSERT_TRUE(Play("quit"));
  ASSERT_TRUE(Boot());
  EXPECT_FALSE(Common::SharedAudio().IsBgMusicPlaying());
  EXPECT_EQ(Common::SharedAudio().GetBgMusicVilumePercent(), 0);
  Common::SharedAudio().SetMusicOn(true);
  // The second start had its music off, yet it must still know the tune to play; the path compared
  // with is from the first start.
  EXPECT_EQ(engine::AudioEngine::Shared().music_path(), tune);
}

}  // namespace
