#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Ids/EAudioId.h"
#include "Classes/Implementary/Data/Ids/EFunctionPropId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/GameObject/Economy/EconomyManager.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/GameObject/Tutor/TutorStep.h"
#include "Classes/Implementary/Screen/Menu/FrameMenuView.h"
#include "Engine/Scene/Stage.h"
#include "Engine/UI/Panel.h"
#include "Tests/Implementary/GameObject/Tutor/TutorTest.h"
#include "Tests/Support/Listening.h"

namespace {

using engine::Rect;
using engine::Vec2;
using testing::ElementsAre;
using enum ETipsCallBackType;

class TutorViewTest : public GameTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Play("include veteran"));
    ASSERT_TRUE(Boot("--size 1280x720"));
    Wait(3);
    tutor::Screens().current_scene()->LockUi();
  }

  static TutorView& overlay() { return *tutor::Views().GetTutorView(); }

  TipCallback Record() {
    return [this](ETipsCallBackType answer) { answers_.push_back(answer); };
  }
  // A tip with a hand on an oval hole, and one of words alone.
  void ShowHole(const Rect& hole, bool outside_allowed) {
    overlay().StartForceTips(hole, ETipsHandType::kTap, ETipsDirection::kBelowRight, EStringId::kTutorOpenChapter, {},
                             {}, Record(), {}, outside_allowed, true);
  }
  void ShowWords() { overlay().StartForceTips(EStringId::kTutorOpenChapter, {}, {}, Record(), false, true); }

  std::vector<ETipsCallBackType> answers_;
  const Rect hole_{800, 400, 200, 160};
};

TEST_F(TutorViewTest, TheHoleIsAnOvalThatTakesTouchesOnlyOnceItIsOpen) {
  const engine::Bitmap before = engine::Stage::Shared().Screenshot();
  ShowHole(hole_, false);
  driver().Tap(hole_.center());
  Wait(1);
  EXPECT_THAT(answers_, ElementsAre());

  const engine::Bitmap after = engine::Stage::Shared().Screenshot();
  const auto brightness = [&](int x, int y) {
    const auto sum = [&](const engine::Bitmap& screen) {
      const engine::Color color = screen.pixel(x, 720 - y);
      return static_cast<float>(color.r + color.g + color.b);
    };
    return sum(after) / sum(before);
  };
  EXPECT_GT(brightness(850, 500), 0.85f);
  EXPECT_LT(brightness(804, 404), 0.7f) << "the corner of the rectangle lies outside the oval";

  driver().Tap(hole_.center());
  driver().Tap(hole_.center());
  EXPECT_THAT(answers_, ElementsAre(kTarget));
}

TEST_F(TutorViewTest, AStepWhoseTargetIsMissingShowsItsWordsAloneAndDoesNothingElse) {
  // The time limit's icon is the play screen's; the map has none to point at.
  int went_on = 0;
  tutor::Screens().HandleTutor(
      ETutorId::kTimeLimit, ETutorStepIndex::kTimeLimit, [&] { ++went_on; }, [] { ADD_FAILURE(); }, false);
  Wait(0.5f);
  EXPECT_FALSE(overlay().is_show_tips()) << "no hole";
  ASSERT_TRUE(overlay().is_awaiting_touch());
  driver().Tap({100, 100});
  Wait(0.5f);
  EXPECT_EQ(went_on, 1);
  EXPECT_FALSE(overlay().is_awaiting_touch());
}

// The kitchen's steps are asked for on the map, without coins for an upgrade, and in a chapter with no level passed:
// each missing target is logged at the place of the step script, with no words of its own.
TEST_F(TutorViewTest, AMissingTargetObjectIsLoggedByTheStepScriptsPlace) {
  using enum ETutorStepIndex;
  User().GetEconomyList().set_user_economy({});
  const struct {
    ETutorId id;
    ETutorStepIndex step;
    int chapter;
  } kCases[] = {{ETutorId::kServeAndCombo, kServeFirst, 1},
                {ETutorId::kServeAndCombo, kServeSecond, 1},
                {ETutorId::kScorchedFood, kScorchedFood, 1},
                {ETutorId::kMachineUpgrade, kSelectProcessMachine, 1},
                {ETutorId::kMachineUpgrade, kUpgradeProcessMachine, 1},
                {ETutorId::kMachineUpgrade, kSelectMatchMachine, 1},
                {ETutorId::kMachineUpgrade, kUpgradeMatchMachine, 1},
                {ETutorId::kHigherGrade, kSelectPassedLevel, 2}};
  for (const auto& c : kCases) {
    tutor::Runtime().set_cur_chapter_cls_id(c.chapter);
    tutor::Screens().HandleTutor(c.id, c.step, {}, {}, false);
    overlay().EndForceTips();
    EXPECT_THAT(log().TakeComplaints(),
                testing::StartsWith("Classes/Implementary/GameObject/Tutor/TutorStep.cpp function:HandleTutor line:"))
        << ToInt(c.step);
  }
}

// A hole the player could never touch would hold the tutorial, and the locked screen, for ever.
TEST_F(TutorViewTest, ATargetOffTheScreenOrWithoutASizeIsNotPointedAt) {
  engine::Node* target = engine::Node::Create();
  tutor::Screens().current_scene()->AddChild(target);
  const struct {
    Vec2 place;
    engine::Size size;
    bool pointed_at;
  } kCases[] = {{{640, 360}, {80, 60}, true},
                {{-200, 360}, {80, 60}, false},
                {{640, 900}, {80, 60}, false},
                {{640, 360}, {0, 0}, false}};
  for (const auto& c : kCases) {
    target->set_position(c.place);
    target->set_content_size(c.size);
    TutorStep step;
    EXPECT_EQ(step.PointAt(target, 1.5f), c.pointed_at) << c.place.x << ", " << c.place.y;
    EXPECT_EQ(step.box != Rect(), c.pointed_at);
  }
  target->RemoveFromParent();
}

TEST_F(TutorViewTest, ATouchOutsideCountsOnlyAfterThisTipsOwnWait) {
  ShowHole(hole_, true);
  Wait(2);
  overlay().EndForceTips();
  ShowHole(hole_, true);
  Wait(2);
  driver().Tap({5, 5});
  EXPECT_THAT(answers_, ElementsAre());
  Wait(1);
  driver().Tap({5, 5});
  EXPECT_THAT(answers_, ElementsAre(kOutside));
}

TEST_F(TutorViewTest, EndingATipEndsItsWishForADoubleTap) {
  overlay().SetTouchDouble(true);
  ShowHole(hole_, false);
  overlay().EndForceTips();
  ShowWords();
  driver().Tap({5, 5});
  EXPECT_THAT(answers_, ElementsAre(kTarget));
}

TEST_F(TutorViewTest, TheBoardStaysOnTheScreenAndClearOfTheTarget) {
  for (const Rect& target : {hole_, Rect(500, 60, 200, 160), Rect(560, 20, 300, 240), Rect(0, 0, 100, 80)}) {
    ShowHole(target, false);
    const Rect board = FindTopmost("Panel_tips_info")->WorldBoundingBox();
    const Rect inside(target.origin + 1.0f, {target.size.width - 2, target.size.height - 2});
    EXPECT_FALSE(board.Intersects(inside));
    EXPECT_TRUE(board.min_x() >= 0 && board.max_x() <= 1280 && board.max_y() <= 720);
    EXPECT_GT(FindTopmost("Panel_tips_info/Text_tips")->NodeToWorld().a, 0) << "the text is mirrored";
  }
}

TEST_F(TutorViewTest, ATipOnAWidgetLeavesItWhereItWas) {
  engine::Node* icon = tutor::Views().GetMenuFrameView()->img_coin_icon().node();
  const Rect place = icon->WorldBoundingBox();
  tutor::Screens().HandleNewFoodTutor(icon, {}, ETipsHandType::kTap, ETipsDirection::kBelowRight,
                                      EStringId::kTutorOpenChapter, {}, {}, [this] { answers_.push_back(kTarget); }, {},
                                      {});
  driver().Screenshot("tutorial_on_widget");
  driver().Tap(place.center());
  EXPECT_THAT(answers_, ElementsAre(kTarget));
  EXPECT_FALSE(overlay().is_show_tips());
  EXPECT_EQ(icon->WorldBoundingBox(), place);
}

TEST_F(TutorViewTest, AWarningEndsItselfButNotATipThatFollowedIt) {
  overlay().AutoForceTips(hole_, 1, EStringId::kTutorNoScorch, Record(), {}, false);
  Wait(1.2f);
  EXPECT_FALSE(overlay().is_show_tips());
  overlay().AutoForceTips(hole_, 1, EStringId::kTutorNoScorch, Record(), {}, false);
  ShowHole(hole_, false);
  Wait(1.2f);
  EXPECT_TRUE(overlay().is_awaiting_touch());
  EXPECT_THAT(answers_, ElementsAre(kTimeout, kTimeout));
}

TEST_F(TutorViewTest, AHandShowsForItsTimeAndYieldsToOneThatShows) {
  overlay().AutoHandTips({100, 100}, ETipsHandType::kTap, ETipsDirection::kBelowLeft, 1);
  overlay().AutoHandTips({500, 500}, ETipsHandType::kTap, ETipsDirection::kAbove, 5);
  EXPECT_EQ(FindTopmost("ani_hand")->WorldPosition(), Vec2(100, 100));
  Wait(1.1f);
  EXPECT_FALSE(overlay().is_show_ani_hand());
  overlay().StartHandTipsForMove({300, 200}, {600, 200});
  EXPECT_EQ(FindTopmost("ani_hand")->WorldPosition(), Vec2(300, 200));
}

// A text-only tip shows no tips layer, yet it owns the overlay: an automatic hand that ends under it must not take its
// touch panel away, and one asked for while it shows does not come up to point past it.
TEST_F(TutorViewTest, AHandThatEndsUnderATipOfWordsAloneLeavesThatTipAnswerable) {
  overlay().AutoHandTips({100, 100}, ETipsHandType::kTap, ETipsDirection::kBelowLeft, 1);
  ShowWords();
  Wait(1.2f);
  EXPECT_FALSE(overlay().is_show_ani_hand());
  overlay().AutoHandTips({100, 100}, ETipsHandType::kTap, ETipsDirection::kBelowLeft, 1);
  EXPECT_FALSE(overlay().is_show_ani_hand()) << "a hand came up over the words";
  Wait(1.2f);
  EXPECT_FALSE(overlay().is_show_ani_hand());
  ASSERT_TRUE(overlay().is_awaiting_touch());
  driver().Tap({5, 5});
  EXPECT_THAT(answers_, ElementsAre(kTarget));
}

TEST_F(TutorViewTest, TheRoundHoleShowsItsHandAtOnceButTakesTouchesOnlyOnceOpen) {
  overlay().StartForceTips(hole_, ETipsHandType::kTap, ETipsDirection::kBelowRight, EStringId::kTutorOpenChapter, {},
                           {}, {}, {}, false, true);
  EXPECT_TRUE(overlay().is_show_ani_hand());
  EXPECT_FALSE(overlay().is_awaiting_touch());
}

// The opening belongs to the overlay, not to its tip: it ends with the hand of the tip that started it.
TEST_F(TutorViewTest, AHoleOpensWithItsHandEvenUnderANewerTip) {
  overlay().StartForceTips(hole_, ETipsHandType::kTap, ETipsDirection::kBelowRight, EStringId::kTutorOpenChapter, {},
                           {}, {}, {}, false, true);
  ShowWords();
  EXPECT_FALSE(overlay().is_show_ani_hand());
  Wait(1);
  EXPECT_TRUE(overlay().is_show_ani_hand());
}

// Words that are answered by a touch anywhere, where the widget to point at is missing.
TEST_F(TutorViewTest, ATipOnAMissingWidgetShowsItsWordsAlone) {
  overlay().StartForceTips(static_cast<engine::Node*>(nullptr), ETipsHandType::kTap, ETipsDirection::kBelowRight,
                           EStringId::kTutorOpenChapter, {}, {}, Record(), false, true);
  EXPECT_THAT(log().TakeComplaints(), testing::HasSubstr("TutorView.cpp"));
  ASSERT_TRUE(overlay().is_awaiting_touch());
  driver().Tap({5, 5});
  EXPECT_THAT(answers_, ElementsAre(kTarget));
}

// A double tap that is answered ends the wish for two taps once its answer has run, so a tip that the answer starts
// at once takes a single tap.
TEST_F(TutorViewTest, ADoubleTapEndsTheWishForTwoAfterItsAnswer) {
  const auto answer_and_go_on = [this](ETipsCallBackType answer) {
    answers_.push_back(answer);
    overlay().EndForceTips();
    overlay().SetTouchDouble(true);
    ShowWords();
  };
  overlay().SetTouchDouble(true);
  overlay().StartForceTips(EStringId::kTutorOpenChapter, {}, {}, answer_and_go_on, false, true);
  driver().Tap({5, 5});
  EXPECT_THAT(answers_, ElementsAre());
  driver().Tap({5, 5});
  ASSERT_THAT(answers_, ElementsAre(kTarget));
  Wait(0.5f);
  driver().Tap({5, 5});
  EXPECT_THAT(answers_, ElementsAre(kTarget, kTarget));
}

TEST_F(TutorViewTest, MessagesStackFourHighAndFadeAway) {
  for (int i = 1; i <= 5; ++i) overlay().RefreshFunctionTips(EStringId::kTutorSelectProcessMachine, i);
  Wait(0.5f);
  driver().Screenshot("function_tips");
  const std::vector<engine::Node*> bubbles = FindShown("Node_tips/Image_tips_template");
  ASSERT_EQ(bubbles.size(), 4u);
  EXPECT_EQ(TextOf(*bubbles.front()), "Tap the 2.");
  EXPECT_EQ(bubbles.front()->position_y() - bubbles.back()->position_y(), 120);
  Wait(2.5f);
  EXPECT_FALSE(FindTopmost("Node_tips/Image_tips_template"));
}

TEST_F(TutorViewTest, CoinsFlyInAFewIconsAndEndOnTheWalletsTotal) {
  for (const auto& [amount, icons] : {std::pair{4, 4}, {500, 5}, {501, 10}, {1001, 15}}) {
    engine::Node& layer = *overlay().reward_tips().get();
    const int templates = layer.child_count();
    const int coins = User().GetEconomyList().user_economy().coins + amount;
    User().GetEconomyList().set_user_economy({.coins = coins});
    bool done = false;
    const float seconds = overlay().RefreshCoinGetAni(amount, [&] { done = true; });
    EXPECT_EQ(layer.child_count(), templates + 1 + icons);
    Wait(seconds / 2);
    driver().Screenshot("coin_flight");
    EXPECT_FALSE(done);
    Wait(seconds / 2 + 0.6f);
    EXPECT_TRUE(done);
    EXPECT_TRUE(FindTopmost(fmt::format("={},{:03}", coins / 1000, coins % 1000)));
    EXPECT_EQ(layer.child_count(), templates);
  }
}

TEST_F(TutorViewTest, EveryRewardWithACounterArrivesAndOneWithoutNeverReports) {
  int arrived = 0;
  const engine::Callback count = [&] { ++arrived; };
  EXPECT_GT(overlay().RefreshGemGetAni(12, count), 0);
  EXPECT_GT(overlay().RefreshExpGetAni(30, count), 0);
  EXPECT_GT(overlay().RefreshPropGetAni(ToInt(EFunctionPropId::kDoubleFoodIncome), 20, count), 0);
  EXPECT_EQ(overlay().RefreshLevelsElementGetAni(3, count), 0);
  EXPECT_EQ(overlay().RefreshGoodsElementGetAni(3, count), 0);
  EXPECT_EQ(overlay().RefreshCoinGetAni(0, count), 0);
  Wait(5);
  EXPECT_EQ(arrived, 3);
}

// A won level flies its coins, experience, piggy gems and event goods from the restaurant at once, and an event's
// reward its boosters a moment after its gems; their labels would read as one number.
TEST_F(TutorViewTest, RewardsThatStartTogetherEachShowTheirOwnLabelOnTheScreen) {
  const engine::Size screen = engine::Stage::Shared().design_size();
  const Rect shown({0, 0}, screen);
  const engine::Size place{40, 30};
  const auto start = [](engine::Node* from) {
    overlay().RefreshExpGetAni(30, {}, from);
    overlay().RefreshCoinGetAni(221, {}, from);
    overlay().RefreshGemGetAniForPiggy(12, {}, from);
    overlay().RefreshGoodsElementGetAni(19, {}, from);
    overlay().RefreshLevelsElementGetAni(1, {}, from);
    overlay().RefreshPropGetAni(ToInt(EFunctionPropId::kEnergyShort), 3, {}, from);
  };
  const auto start_later = [](engine::Node* from) {
    overlay().RefreshPropGetAni(ToInt(EFunctionPropId::kDoubleFoodIncome), 20, {}, from);
  };
  const auto labels = [] {
    std::vector<engine::Node*> found;
    for (const char* name :
         {"Text_exp", "Text_coin", "Text_gem", "Text_element_goods", "Text_element_levels", "Text_prop"}) {
      for (engine::Node* label : FindShown(std::string("Panel_reward_tips/") + name)) found.push_back(label);
    }
    return found;
  };

  // The middle of the screen, and places whose labels would run off its corners.
  for (const Vec2 corner : {screen.center() - place.center(), Vec2(0, 0), screen.vec() - place.vec()}) {
    engine::Node* source = engine::Node::Create();
    source->set_content_size(place);
    source->set_position(corner);
    tutor::Screens().current_scene()->AddChild(source);
    start(source);
    Wait(0.1f);
    start_later(source);
    Wait(0.3f);
    driver().Screenshot("rewards_together");
    std::vector<std::string> texts;
    for (const engine::Node* label : labels()) texts.push_back(TextOf(*label));
    EXPECT_THAT(texts, ElementsAre("+30", "+221", "+12", "+19", "+1", "x 3", "x 20"));

    // Until the last has faded away.
    for (int tenth = 0; tenth < 16; ++tenth) {
      const std::vector<engine::Node*> up = labels();
      for (std::size_t i = 0; i < up.size(); ++i) {
        const Rect box = up[i]->WorldBoundingBox();
        EXPECT_TRUE(shown.Contains(box.origin) && shown.Contains(box.origin + box.size.vec()))
            << TextOf(*up[i]) << " leaves the screen from " << corner.x << "," << corner.y;
        for (std::size_t j = 0; j < i; ++j) {
          EXPECT_FALSE(box.Intersects(up[j]->WorldBoundingBox()))
              << TextOf(*up[i]) << " covers " << TextOf(*up[j]) << " from " << corner.x << "," << corner.y;
        }
      }
      Wait(0.1f);
    }
    Wait(5);
    source->RemoveFromParent();
  }
}

// A payout of experience, coins and gems shows three labels and sends three flights, and they are one reward coming:
// three voices of its sound at one moment would not be heard as three, only as one louder.
TEST_F(TutorViewTest, APayoutOfManyKindsSoundsItsComingOnce) {
  const int once = listening::Listen(EAudioId::kRewardArrive);
  ASSERT_GT(once, 1000);

  engine::Node& layer = *overlay().reward_tips().get();
  const int templates = layer.child_count();
  RuntimeInfo::SharedEconomyManager().GetGameRewardProgress(221, 12, 30, {}, nullptr, false);
  ASSERT_EQ(FindShown("Panel_reward_tips/Text_exp").size() + FindShown("Panel_reward_tips/Text_coin").size() +
                FindShown("Panel_reward_tips/Text_gem").size(),
            3U);
  ASSERT_GT(layer.child_count(), templates + 3) << "they fly";
  EXPECT_NEAR(listening::Loudest(), once, once / 10);
}

// A collect's boosters each fly by a step of their own, at once: they are still pieces of the one reward, which has
// sounded its coming already when coins came with them, and otherwise sounds it with the first booster alone.
TEST_F(TutorViewTest, TheBoostersOfAPayoutSoundItsComingOnceThoughTheyFlyByStepsOfTheirOwn) {
  const int once = listening::Listen(EAudioId::kRewardArrive);
  ASSERT_GT(once, 1000);
  EconomyManager& economy = RuntimeInfo::SharedEconomyManager();
  const auto boosters = [&economy] {
    economy.GetPropRewardTips(ToInt(EFunctionPropId::kEnergyShort), 3, {}, nullptr, 0);
    economy.GetPropRewardTips(ToInt(EFunctionPropId::kDoubleFoodIncome), 2, {}, nullptr, 0);
  };

  {
    const TutorView::OneReward reward;
    boosters();
  }
  Wait(0.05f);
  ASSERT_EQ(FindShown("Panel_reward_tips/Text_prop").size(), 2U);
  EXPECT_NEAR(listening::Loudest(), once, once / 10) << "boosters alone";
  Wait(5);
  Common::SharedAudio().StopAllEffect();
  listening::Loudest();

  {
    const TutorView::OneReward reward;
    economy.GetGameRewardProgress(221, 0, 0, {}, nullptr, false);
    boosters();
  }
  Wait(0.05f);
  ASSERT_EQ(FindShown("Panel_reward_tips/Text_prop").size(), 2U);
  EXPECT_NEAR(listening::Loudest(), once, once / 10) << "with coins";
  Wait(5);

  // A booster that waits comes at a moment of its own, and sounds there.
  Common::SharedAudio().StopAllEffect();
  listening::Loudest();
  {
    const TutorView::OneReward reward;
    economy.GetPropRewardTips(ToInt(EFunctionPropId::kEnergyShort), 3, {}, nullptr, 0.5f);
  }
  Wait(0.6f);
  EXPECT_NEAR(listening::Loudest(), once, once / 10) << "one that waits";
}

}  // namespace
