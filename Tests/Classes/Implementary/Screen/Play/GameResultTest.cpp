/*
 * Plays levels to a win or a loss and checks what the result panels do next: doubling the reward
 * for a video, showing an advert before the panel, recording a declined offer, counting a number
 * up and leading back to the map. The advert's answer is scripted before the step that asks for
 * it, and figures read from the level beforehand are then compared with the panel's texts and the
 * final income. Some tests edit static table rows or a panel's scale in place to reach a state
 * that play alone would not reliably give.
 */
#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EIncentiveAdPosType.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthStrategyId.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthSolutionTbl.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthStrategyTbl.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/GameScreen.h"
#include "Classes/Implementary/Screen/Play/GameResult.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Classes/Shared/Tools/Platform/AdsController.h"
#include "Classes/Shared/Tools/Platform/EAdPlatformType.h"
#include "Classes/Shared/Tools/Platform/EAdResultCode.h"
#include "Classes/Shared/Tools/Platform/JavaClasses.h"
#include "Engine/Java/Java.h"
#include "Engine/UI/Text.h"
#include "Tests/Driver/WidgetPath.h"
#include "Tests/Support/GameTest.h"
#include "Tests/Support/GrowthRecords.h"

using namespace engine;

namespace {

class GameResultTest : public GameTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Play("include easy_work"));
    ASSERT_TRUE(Boot("--sandbox"));
  }
};

// One row of the double-reward test. Both strings are spliced into the script, so {"unavailable",
// "tap"} plays "answer video unavailable" and later "tap Button_ok", while a row without a second
// value plays "dismiss Button_ok".
struct Video {
  const char* answer;
  // Only a video that cannot play is answered with the box that says so.
  const char* box_step = "dismiss";
};

class DoubleRewardTest : public GameResultTest, public testing::WithParamInterface<Video> {};

TEST_P(DoubleRewardTest, EveryAnswerThatEndsTheOfferDoublesAndLeavesAWayOn) {
  ASSERT_TRUE(Play("cook win"));
  // Read before the offer is taken: with a total of 50, the panel's text has to read 50 and the
  // level's final income 100.
  const int total = Level().GetTotalReward();
  ASSERT_TRUE(Play(fmt::format(R"(
      answer video {}
      tap Button_double
      {} Button_ok
      expect gone Button_double
      expect text Image_total/Text_value {}
      expect enabled result_success/Button_continue)",
                               GetParam().answer, GetParam().box_step, total)));
  EXPECT_EQ(Level().GetLevelFinalIncome(), total * 2);
}

INSTANTIATE_TEST_SUITE_P(, DoubleRewardTest,
                         testing::Values(Video{"watched"}, Video{"closed"}, Video{"unavailable", "tap"}));

// A click while the video plays is only reported: no box says that there was no video, and its end pays.
TEST_F(GameResultTest, AClickDuringTheVideoLeavesTheOfferToItsEnd) {
  ASSERT_TRUE(Play("cook win"));
  const int total = Level().GetTotalReward();
  ASSERT_TRUE(Play("answer video watched\ntap Button_double"));
  // The click has to arrive while the video is running, so the test waits for that before it
  // reports one.
  ASSERT_TRUE(driver().WaitUntil([] { return Common::SharedAdsController().IsAdsNow(); }));
  // Calls the native callback directly, as the Java side would; the scripted answer still ends the
  // video afterwards.
  Java::CallNative(java_class::kAds, "handleVideoAdCallback", ToInt(EAdPlatformType::kDefault),
                   ToInt(EAdResultCode::kClicked));
  ASSERT_TRUE(Play(fmt::format(R"(
      expect gone Button_double
      expect no Button_ok
      expect text Image_total/Text_value {}
      shot play_clicked_video_doubles)",
                               total)));
  EXPECT_EQ(Level().GetLevelFinalIncome(), total * 2);
}

// A continue that the panel refuses, still coming in, leaves the panel usable and records nothing: the one that
// leaves records the declined double offer once. The map's hand-over is set as the continue is asked for.
TEST_F(GameResultTest, ARefusedContinueCanBeRepeatedAndTheDeclinedOfferCountsOnce) {
  ASSERT_TRUE(Play("cook win\nexpect enabled Button_double"));
  // Reads the records anew at each call, so comparing with the count taken before leaves earlier
  // entries out of account.
  const auto declines = [] { return Recorded(EGrowthFeatureId::kVideoAd, EGrowthParamId::kVideoPosition); };
  const std::size_t before = declines().size();
  Node* bg = FindTopmost("result_success/Image_bg");
  ASSERT_NE(bg, nullptr);
  ScreenManager& screens = ScreenManager::SharedSceneManager();
  // Cleared first, so the hand-over checked below can only come from this continue.
  screens.ResetScreenAppointState();
  ASSERT_TRUE(Play("tap result_success/Button_continue"));
  // A panel below full size counts as still coming in. The scale changes after the tap and before
  // the wait, so the continue has been asked for by the time the panel refuses to leave.
  bg->set_scale(0.9f);
  ASSERT_TRUE(Play("wait 1\nexpect enabled result_success/Button_continue"));
  EXPECT_EQ(declines().size(), before);
  EXPECT_EQ(screens.screen_appoint_state().state_type(), EScreenAppointStateType::kSuccessContinue);
  EXPECT_EQ(screens.screen_appoint_state().obj_id(), RuntimeInfo::SharedRuntimeInfo().cur_enter_level_id());
  bg->set_scale(1);
  ASSERT_TRUE(Play("tap result_success/Button_continue\nexpect Image_player_info"));
  ASSERT_EQ(declines().size(), before + 1);
  EXPECT_EQ(declines().back(),
            fmt::format("0:{}", UserInfo::VideoAdPos2FeatureParamValue(EIncentiveAdPosType::kLevelReward)));
}

class InterstitialTest : public GameResultTest, public testing::WithParamInterface<const char*> {};

TEST_P(InterstitialTest, ThePanelOpensOnceAfterItAndStillShowsWhatThisPassWon) {
  // The advert after a win, and its one solution.
  constexpr int kStrategy = ToInt(EGrowthStrategyId::kSuccessPopAd), kSolution = 70;
  // The tables hand out const rows, so the cast edits the loaded row in place; both edits must
  // come before the win that triggers the advert.
  const_cast<GrowthStrategy*>(GrowthStrategyTbl::SharedGrowthStrategyTbl().growth_strategy(kStrategy))
      ->set_trigger_data(0);
  const_cast<GrowthSolution*>(GrowthSolutionTbl::SharedGrowthSolutionTbl().growth_solution(kSolution))
      ->set_conditions({{{1}}});
  // Taken before the win, so the panel is held to what this pass was worth, whatever the win
  // changes in the level's record.
  const std::string experience = Level().level_info()->GetLevelExpStr();

  // The answer is used twice, hence the numbered placeholders; fmt does not allow them to be mixed
  // with plain {}.
  ASSERT_TRUE(Play(fmt::format(R"(
      answer advert {0}
      answer advert {0}
      cook win
      expect Image_star
      expect calls showPopAD > 0
      expect text Image_exp/Text_value {1}
      tap result_success/Image_back
      expect gone result_success)",
                               GetParam(), experience)));
  // Running out of time is the pass here: the panel, once closed, must not open again.
  EXPECT_FALSE(driver().WaitUntil([] { return FindTopmost("result_success") != nullptr; }, 5));
}

INSTANTIATE_TEST_SUITE_P(, InterstitialTest, testing::Values("shown", "unavailable"));

TEST_F(GameResultTest, ACountRisesInStepsOfAtLeastFiveAndEndsOnItsTarget) {
  Text* text = Text::Create("10");
  ViewLogic::current_scene_world()->AddChild(text);
  int ended = 0;
  GameResult::CountIncome(
      text, 33, [&] { ++ended; }, 0.05f);
  // No wait comes before this check, so the first step is taken within the call itself. Steps of
  // five would go on to 20, 25, 30 and 35, so the last one has to be cut short at 33.
  EXPECT_EQ(text->text(), "15");
  Wait(1);
  EXPECT_EQ(text->text(), "33");
  EXPECT_EQ(ended, 1);
}

TEST_F(GameResultTest, TheBackKeyOnTheLosePanelFollowsItsAdviceToTheMap) {
  // Nothing is cooked, so the level is lost and the revive offer comes up. The first back turns it
  // down and brings the losing panel, the second leaves for the map; each wait of 2 lets a panel
  // finish its entrance, during which it would refuse to close.
  EXPECT_TRUE(Play(R"(
      wait Image_revive 100
      wait 2
      back
      wait result_faild
      wait 2
      back
      expect Image_player_info)"));
}

}  // namespace
