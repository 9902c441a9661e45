/*
 * Runs the animation chains of ActionCollection on one widget and checks when they call back and
 * how they leave it. The fixture puts a fresh widget into the stage, a test starts chains on it,
 * and Step moves time on by frames, sixty to the second, until done_ has raised calls_. The first
 * test is a table with one row per chain; the others take up locks, delays, missing arguments,
 * random drift, flights and progress timers. The collection is shared, so widget and counter are
 * what Reset renews between cases.
 */
#include <algorithm>
#include <cstdlib>
#include <functional>

#include "Classes/Shared/Tools/ActionCollection.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Engine/UI/Widget.h"
#include "Tests/Driver/LogWatch.h"
#include "Tests/Engine/StageTest.h"

using namespace engine;
using testing::StartsWith;

namespace {

constexpr Vec2 kHome{50, 60};
constexpr Vec2 kAway{150, 90};

class ActionCollectionTest : public StageTest {
 protected:
  ActionCollectionTest() { Reset(); }

  // Tests also call this midway to start again from a known widget, so a pointer to the old widget
  // must not be used afterwards. The counter is cleared last: a call made while the old widget
  // goes is not counted.
  void Reset() {
    scene().RemoveAllChildren();
    scene().AddChild(widget_ = Widget::Create());
    widget_->set_content_size({40, 40});
    widget_->set_position(kHome);
    // A scale other than 1 tells a chain that returns to the widget's own scale from one that ends
    // at 1: in the table NodeCute leaves 2, PulseNode 1.
    widget_->set_scale(2);
    calls_ = 0;
  }

  // Gives the time of the first call in whole frames, so 36 frames are 0.6 s. It returns 0 if
  // calls_ is already raised, and gives up after 600 frames, far beyond the times expected here.
  float SecondsUntilDone() {
    int frames = 0;
    for (; calls_ == 0 && frames < 600; ++frames) Step();
    return static_cast<float>(frames) * kFrame;
  }

  ActionCollection& actions_ = ActionCollection::SharedActionCollection();
  Widget* widget_ = nullptr;
  int calls_ = 0;
  const Callback done_ = [this] { ++calls_; };
};

TEST_F(ActionCollectionTest, EachChainCallsBackOnTimeAndLeavesTheNodeAsPromised) {
  struct Case {
    const char* name;
    Callback start;
    float seconds;
    float scale = 2;
    bool visible = true;
    Vec2 position = kHome;
    int opacity = 255;
  };
  // The lambdas read widget_ when they run, not when the table is built, so each acts on the
  // widget Reset has just made.
  const Case kCases[] = {
      {"MoveTo",
       [&] {
         actions_.MoveTo(widget_, {0, 0}, kAway, 0.2f, done_, 0.4f);
       },
       0.6f, 2, true, kAway},
      {"MoveTo3",
       [&] {
         actions_.MoveTo3(widget_, {0, 0}, kAway, 0.1f, true, done_, 0.4f);
       },
       0.5f, 2, true, kAway},
      {"NodeIn",
       [&] {
         actions_.NodeIn(widget_, {0, 0}, kAway, 0.3f, done_);
       },
       0.8f, 2, true, kAway},
      {"MoveToSmooth",
       [&] {
         actions_.MoveToSmooth(widget_, 1, {0, 0}, {1, 1}, kAway, {3, 3}, done_);
       },
       1, 3, true, kAway},
      {"MoveOut", [&] { actions_.MoveOut(widget_, kAway, done_); }, 0.5f, 2, true, kAway, 0},
      {"JeteNode2Angle", [&] { actions_.JeteNode2Angle(widget_, false, 0.2f, true, act::Do(done_)); }, 1.2f},
      {"PulseNode", [&] { actions_.PulseNode(widget_, 3, 1, 1, false, -1, true, done_); }, 1, 1},
      {"ScaleAvgNode", [&] { actions_.ScaleAvgNode(widget_, 0.5f, 1, false, true, done_); }, 1},
      {"BulgeNodeReverse", [&] { actions_.BulgeNodeReverse(widget_, 1, 0, act::Do(done_)); }, 0.4f, 1},
      {"FadeInMoveNode",
       [&] {
         actions_.FadeInMoveNode(widget_, {9, 9}, 0.5f, done_, 0.1f, true);
       },
       0.6f},
      {"NodeCute", [&] { actions_.NodeCute(widget_, 0.2f, done_); }, 0.8f},
      {"NodeCuteQuickly", [&] { actions_.NodeCuteQuickly(widget_, done_); }, 0.38f},
      {"NodeConfigCute", [&] { actions_.NodeConfigCute(widget_, 0, done_); }, 23.0f / 30},
      {"NodeTouchEnd",
       [&] {
         actions_.NodeTouchEnd(widget_, done_, {1, 1});
       },
       0.4f, 1},
      {"NodeTouchBegin2",
       [&] {
         actions_.NodeTouchBegin2(widget_, done_, {1, 1});
       },
       0.2f, 0.9f},
      {"NodeDisAppear", [&] { actions_.NodeDisAppear(widget_, done_, true); }, 0.3f, 1, false},
      {"NodeQuickDisAppear", [&] { actions_.NodeQuickDisAppear(widget_, done_, true); }, 0.3f, 2, false},
      {"NodeCuteAppear", [&] { actions_.NodeCuteAppear(widget_, done_, 0, false, true); }, 0.56f, 1},
      {"NodeCuteDisAppear", [&] { actions_.NodeCuteDisAppear(widget_, done_, 0, true, false); }, 0.5f, 2, false},
      {"NodeElasticAppear", [&] { actions_.NodeElasticAppear(widget_, done_, 0.1f, true); }, 0.8f},
      {"NodeElasticDisAppear", [&] { actions_.NodeElasticDisAppear(widget_, done_, 0, true); }, 0.48f, 2, false},
      {"RotateScaleOut", [&] { actions_.RotateScaleOut(widget_, done_); }, 0.5f, 0},
      {"MenuOut2",
       [&] {
         actions_.MenuOut2(widget_, {1, 1}, kHome, {3, 3}, kAway, done_, 0, false);
       },
       0.5f, 3, true, kAway},
      {"UIMenuOut", [&] { actions_.UIMenuOut(nullptr, widget_, done_); }, 0.3f, 0.4f, false},
      {"UIMenuEaseIn mid", [&] { actions_.UIMenuEaseIn(nullptr, widget_, done_); }, 13.0f / 35},
      {"UIMenuEaseInSlowly", [&] { actions_.UIMenuEaseInSlowly(nullptr, widget_, {}, done_); }, 32.0f / 35},
      {"UIMenuEaseOut", [&] { actions_.UIMenuEaseOut(nullptr, widget_, done_); }, 13.0f / 45, 2, false},
      {"UIBtnEaseIn", [&] { actions_.UIBtnEaseIn(widget_, -1, true, false, done_); }, 28.0f / 35},
      {"UICloseBtnEaseIn", [&] { actions_.UICloseBtnEaseIn(widget_, -1, true, true, done_); }, 42.0f / 35, 1},
      {"UIRewardBtnEaseIn", [&] { actions_.UIRewardBtnEaseIn(widget_, -1, false, done_); }, 50.0f / 35},
      {"UIBtnEaseOut", [&] { actions_.UIBtnEaseOut(widget_, -1, done_); }, 12.0f / 45, 2, false},
      {"NodeScaleInOut", [&] { actions_.NodeScaleInOut(widget_, 0, 3, 1, done_, true); }, 1.8f, 3, false},
      {"NodeInOut2", [&] { actions_.NodeInOut2(widget_, 1, done_); }, 15.0f / 35 + 1.5f, 2, false},
      {"NodeFalling", [&] { actions_.NodeFalling(widget_, 100, 0.5f, done_); }, 0.5f + 22.0f / 45},
      {"ShakeNode",
       [&] {
         actions_.ShakeNode(widget_, 0.5f, {10, 10}, done_);
       },
       0.5f},
      {"WobbleNoder", [&] { actions_.WobbleNoder(widget_, 0.31f, done_); }, 0.31f}};
  for (const Case& test : kCases) {
    SCOPED_TRACE(test.name);
    Reset();
    test.start();
    // The window runs from half a frame before the expected time to one and a half after it. For
    // 0.6 s it admits 36 or 37 frames: a chain may call back one frame late, but not one early.
    EXPECT_NEAR(SecondsUntilDone(), test.seconds + kFrame / 2, kFrame);
    // Another second passes before the state is read, so a second callback or a late change is
    // caught too.
    Step(60);
    EXPECT_EQ(calls_, 1);
    EXPECT_EQ(widget_->scale_xy(), Vec2(test.scale));
    EXPECT_EQ(widget_->visible(), test.visible);
    EXPECT_EQ(widget_->position(), test.position);
    EXPECT_EQ(widget_->opacity(), test.opacity);
    EXPECT_TRUE(widget_->enabled());
  }
}

// The lock shows as enabled() being false. Each part ends a locking chain in a different way, then
// checks that the widget is back in the state its owner gave it.
TEST_F(ActionCollectionTest, ALockIsGivenBackHoweverItsChainEnds) {
  // Cut short by the next animation, which takes the lock in its turn and gives it back at its end.
  actions_.NodeTouchEnd2(widget_, {}, {1, 1}, true);
  EXPECT_FALSE(widget_->enabled());
  actions_.UICloseBtnEaseIn(widget_, -1, true, false);
  EXPECT_FALSE(widget_->enabled());
  // This chain has done_, so its end can be waited for. No step follows the wait, so the unlock
  // must come no later than the frame of the callback.
  actions_.NodeTouchCancel2(widget_, done_, {1, 1}, true);
  EXPECT_FALSE(widget_->enabled());
  SecondsUntilDone();
  EXPECT_TRUE(widget_->enabled());

  // Stopped with nothing after it.
  Reset();
  actions_.UICloseBtnEaseIn(widget_, -1, true, false);
  Step(10);
  EXPECT_FALSE(widget_->enabled());
  widget_->StopAllActions();
  EXPECT_TRUE(widget_->enabled());

  // What the widget's owner disabled stays disabled, through the animation and after it.
  Reset();
  widget_->set_enabled(false);
  actions_.NodeTouchEnd2(widget_, done_, {1, 1}, true);
  SecondsUntilDone();
  widget_->StopAllActions();
  EXPECT_FALSE(widget_->enabled());

  // A completion that starts the next animation must not cost the widget its unlock.
  Reset();
  actions_.NodeAppear(
      widget_, [&] { actions_.UIBtnIdle(widget_, 0, false); }, true);
  Step(30);
  EXPECT_TRUE(widget_->enabled());
}

TEST_F(ActionCollectionTest, DelayedCallsPileUpUntilSomethingStopsTheNode) {
  actions_.DelayTimeFunc(widget_, 0.1f, done_);
  actions_.DelayTimeFunc(widget_, 0.1f, done_);
  actions_.DelayTimeFunc(widget_, 0.5f, done_);
  // Due together with the first two calls but added after them, so both have counted when it stops
  // the widget and drops the 0.5 s call. A count of 1 would mean that a later delay replaced an
  // earlier one, 3 that the stop did nothing.
  actions_.DelayTimeFunc(widget_, 0.1f, widget_, &Widget::StopAllActions);
  Step(60);
  EXPECT_EQ(calls_, 2);
}

// The delayed calls, the rocking and the plain menu pops need a node; without one they do nothing instead of crashing.
TEST_F(ActionCollectionTest, CallsThatNeedANodeAreDroppedWithoutOne) {
  actions_.DelayTimeFunc(nullptr, 0.1f, done_);
  actions_.DelayTimeFunc(nullptr, 0.1f, act::Do(done_));
  actions_.RockNode(nullptr, 10, true, 0.1f, true);
  actions_.UIMenuIn(widget_, nullptr, done_);
  actions_.UIMenuOut(widget_, nullptr, done_);
  Step(30);
  EXPECT_EQ(calls_, 0);
}

// A call action is optional: without one a chain simply stops where the call would have been.
TEST_F(ActionCollectionTest, AMissingCallActionCutsOnlyTheCall) {
  // Starts the chain afresh and measures the time until the widget has turned to 90 degrees,
  // giving up after 120 frames. With a call action 18 frames are expected, without one 30.
  const auto turned_after = [&](Action* call) {
    Reset();
    actions_.MenuIn(widget_, {1, 1}, kHome, 0, {1, 1}, kAway, 90, call, 0, 1);
    int frames = 0;
    for (; widget_->rotation() < 90 && frames < 120; ++frames) Step();
    return static_cast<float>(frames) * kFrame;
  };
  EXPECT_NEAR(turned_after(act::Do(done_)), 0.3f, kFrame);
  EXPECT_NEAR(turned_after(nullptr), 0.5f, kFrame);
  Step(60);
  EXPECT_EQ(widget_->position(), kAway);

  // The endless jump must come down each turn even with nothing to call at the top.
  Reset();
  actions_.JeteNode2Angle(widget_, true, 0.1f, true);
  float highest = kHome.y;
  // Five seconds of turns. From 60 the widget may rise to 85, plus 0.01 for rounding; rises that
  // added up from turn to turn would pass that.
  for (int frame = 0; frame < 300; ++frame, Step()) highest = std::max(highest, widget_->position().y);
  EXPECT_LE(highest, kHome.y + 25.01f);
}

TEST_F(ActionCollectionTest, AClickCallsOnReleaseAtOnceAndAfterClickMidBounce) {
  int released = 0;
  actions_.AddBtnClickListener(
      widget_, [&] { ++released; }, done_, true);
  // A cancelled press must call neither callback. Otherwise released would reach 2, or the wait
  // after the tap would end at once instead of after 8/45 s, about 11 frames.
  input_.TouchBegan(kHome);
  input_.TouchCancelled();
  Step(30);
  Tap(kHome);
  EXPECT_EQ(released, 1);
  EXPECT_NEAR(SecondsUntilDone(), 8.0f / 45, kFrame);
  EXPECT_FALSE(widget_->enabled());
  Step(15);
  EXPECT_TRUE(widget_->enabled());
  EXPECT_EQ(widget_->scale(), 2);
}

TEST_F(ActionCollectionTest, SpinsAndDriftsSurviveEmptyArguments) {
  actions_.NodeRotate(widget_, 1, 0);
  EXPECT_EQ(widget_->running_action_count(), 0);
  actions_.NodeRotate(widget_, 1, 2);
  Step(200);
  EXPECT_NEAR(widget_->rotation(), -720, 0.01);
  actions_.NodeRotate3D(widget_, 1, ActionCollection::kForever);
  Step(30);
  EXPECT_NEAR(widget_->scale_x(), -2, 0.01);

  // A width of 0 leaves no range to draw x from, so the widget must settle on the centre's x. The
  // scale of 2 and the single running action show that the drift also ended the endless turn.
  actions_.NodeFlutter(widget_, kAway, {0, 1}, true);
  Step(15 * 60);
  EXPECT_EQ(widget_->scale_x(), 2);
  EXPECT_NEAR(widget_->position_x(), kAway.x, 0.01);
  EXPECT_EQ(widget_->running_action_count(), 1);
}

// The drift draws its time, x and y from the C library's generator, in that order, and crosses to the other half
// of its area on each leg: a node at the centre's height goes up first.
TEST_F(ActionCollectionTest, ADriftDrawsEachLegFromTheProcessGenerator) {
  constexpr Vec2 kCentre{100, 100};
  // Works out the first leg in advance: 3 to 6 s, x from 70 to 129, y from 100 to 109.
  std::srand(7);
  const int seconds = 3 + std::rand() % 4;
  const float x = 100 - 30 + static_cast<float>(std::rand() % 60);
  const float y = 100 + static_cast<float>(std::rand() % 10);
  // The same seed again, so the drift draws the same three numbers. Nothing may draw from the
  // generator in between.
  std::srand(7);
  widget_->set_position({20, kCentre.y});
  actions_.NodeFlutter(widget_, kCentre, {60, 20}, true);
  Step(seconds * 60);
  EXPECT_NEAR(widget_->position_x(), x, 0.01);
  EXPECT_NEAR(widget_->position_y(), y, 0.01);
}

TEST_F(ActionCollectionTest, CollectedItemsArriveInOrderEvenWithoutTheirPicture) {
  std::string order;
  const auto collect = [&](Node* target) {
    return actions_.CollectNodeSprite(
        widget_, &scene(), "no_such.png", 3, 0.05f, {0, 0, 20, 20}, {10, 10}, 0.2f, target,
        [&](int index) { order += std::to_string(index); }, done_, 0, 1, 18);
  };
  EXPECT_EQ(collect(nullptr), 0);
  // The time returned, about 1.61 s, is not when done_ runs, which is about 0.85 s, so both are
  // checked.
  EXPECT_NEAR(collect(widget_), 0.5f + 50.0f / 45, 1e-4);
  EXPECT_NEAR(SecondsUntilDone(), 0.45f + 0.4f, 2 * kFrame);
  EXPECT_EQ(order, "012");
  EXPECT_EQ(scene().child_count(), 1);
}

TEST_F(ActionCollectionTest, AFlightLandsOnItsTargetWhateverItsParentsAnchor) {
  Node* target = Node::Create();
  target->set_position(kHome + Vec2{1200, 0});
  scene().AddChild(target);
  Node* flyer = Node::Create();
  flyer->set_position(20, 20);
  // The flyer's position counts in the space of the widget, which is scaled by 2, so the landing
  // is compared in world coordinates.
  widget_->AddChild(flyer);
  actions_.FlyBendToNode(flyer, target, 0, done_, true, false);
  EXPECT_NEAR(SecondsUntilDone(), 50.0f / 45, 2 * kFrame);
  EXPECT_NEAR(flyer->WorldPosition().x, target->position_x(), 0.01);
  EXPECT_NEAR(flyer->WorldPosition().y, target->position_y(), 0.01);
}

TEST_F(ActionCollectionTest, AProgressTimerPausesResumesAndStopsShort) {
  // Runs from 100 to 0 in one second, under tag 5. It moves for 15 frames, holds for 60 and moves
  // for 15 more, so it stops at 50. A pause that did not hold would let it run out.
  ProgressTimer* timer = actions_.RunProgressTimer(widget_, Sprite::Create(), {0, 0}, 100, 0, 1, done_, false, 30, 5);
  EXPECT_NE(timer->GetActionByTag(5), nullptr);
  Step(15);
  actions_.PauseProgressTimer(timer);
  Step(60);
  actions_.ResumeProgressTimer(timer);
  Step(15);
  actions_.StopProgressTimer(timer);
  Step(60);
  EXPECT_NEAR(timer->percentage(), 50, 0.01);
  EXPECT_EQ(calls_, 0);
}

// A missing timer, parent or sprite is logged by its place alone, and nothing is made or touched.
TEST_F(ActionCollectionTest, AProgressTimerThatIsNotThereIsOnlyLogged) {
  LogWatch log;
  const int children = widget_->child_count();
  const std::pair<const char*, std::function<void()>> kCases[] = {
      {"AddProgressTimer",
       [&] {
         // The missing parent is logged by AddProgressTimer, not by the function called here.
         EXPECT_EQ(actions_.RunProgressTimer(nullptr, Sprite::Create(), {0, 0}, 0, 1, 1, done_, false, 0), nullptr);
       }},
      {"AddProgressTimer",
       [&] {
         EXPECT_EQ(actions_.AddProgressTimer(widget_, nullptr, {0, 0}, false, 0), nullptr);
       }},
      {"RunProgressTimer", [&] { actions_.RunProgressTimer(nullptr, 0, 1, 1, done_); }},
      {"PauseProgressTimer", [&] { actions_.PauseProgressTimer(nullptr); }},
      {"ResumeProgressTimer", [&] { actions_.ResumeProgressTimer(nullptr); }},
      {"StopProgressTimer", [&] { actions_.StopProgressTimer(nullptr); }},
  };
  for (const auto& [function, call] : kCases) {
    call();
    // Taking the complaints empties the log, so each call is judged by its own. The space at the
    // end keeps a longer function name from matching.
    EXPECT_THAT(log.TakeComplaints(),
                StartsWith(std::string("Classes/Shared/Tools/ActionCollectionTravel.cpp function:") + function + " "));
  }
  Step(90);
  EXPECT_EQ(widget_->child_count(), children);
  EXPECT_EQ(calls_, 0);
}

}  // namespace
