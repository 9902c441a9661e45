#include "Classes/Shared/Tools/ActionCollection.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Engine/UI/Widget.h"
#include "Tests/Engine/StageTest.h"

using namespace engine;

namespace {

constexpr Vec2 kHome{50, 60};
constexpr Vec2 kAway{150, 90};

class ActionCollectionTest : public StageTest {
 protected:
  ActionCollectionTest() { Reset(); }

  void Reset() {
    scene().RemoveAllChildren();
    scene().AddChild(w = Widget::Create());
    w->set_content_size({40, 40});
    w->set_position(kHome);
    w->set_scale(2);
    calls_ = 0;
  }

  float SecondsUntilDone() {
    int frames = 0;
    for (; calls_ == 0 && frames < 600; ++frames) Step();
    return static_cast<float>(frames) * kFrame;
  }

  ActionCollection& a = ActionCollection::SharedActionCollection();
  Widget* w = nullptr;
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
  const Case kCases[] = {{"MoveTo",
                          [&] {
                            a.MoveTo(w, {0, 0}, kAway, 0.2f, done_, 0.4f);
                          },
                          0.6f, 2, true, kAway},
                         {"MoveTo3",
                          [&] {
                            a.MoveTo3(w, {0, 0}, kAway, 0.1f, true, done_, 0.4f);
                          },
                          0.5f, 2, true, kAway},
                         {"NodeIn",
                          [&] {
                            a.NodeIn(w, {0, 0}, kAway, 0.3f, done_);
                          },
                          0.8f, 2, true, kAway},
                         {"MoveToSmooth",
                          [&] {
                            a.MoveToSmooth(w, 1, {0, 0}, {1, 1}, kAway, {3, 3}, done_);
                          },
                          1, 3, true, kAway},
                         {"MoveOut", [&] { a.MoveOut(w, kAway, done_); }, 0.5f, 2, true, kAway, 0},
                         {"JeteNode2Angle", [&] { a.JeteNode2Angle(w, false, 0.2f, true, done_); }, 1.2f},
                         {"PulseNode", [&] { a.PulseNode(w, 3, 1, 1, false, -1, true, done_); }, 1, 1},
                         {"ScaleAvgNode", [&] { a.ScaleAvgNode(w, 0.5f, 1, false, true, done_); }, 1},
                         {"BulgeNodeReverse", [&] { a.BulgeNodeReverse(w, 1, 0, done_); }, 0.4f, 1},
                         {"FadeInMoveNode",
                          [&] {
                            a.FadeInMoveNode(w, {9, 9}, 0.5f, done_, 0.1f, true);
                          },
                          0.6f},
                         {"NodeCute", [&] { a.NodeCute(w, 0.2f, done_); }, 0.8f},
                         {"NodeCuteQuickly", [&] { a.NodeCuteQuickly(w, done_); }, 0.38f},
                         {"NodeConfigCute", [&] { a.NodeConfigCute(w, 0, done_); }, 23.0f / 30},
                         {"NodeTouchEnd",
                          [&] {
                            a.NodeTouchEnd(w, done_, {1, 1});
                          },
                          0.4f, 1},
                         {"NodeTouchBegin2",
                          [&] {
                            a.NodeTouchBegin2(w, done_, {1, 1});
                          },
                          0.2f, 0.9f},
                         {"NodeDisAppear", [&] { a.NodeDisAppear(w, done_, true); }, 0.3f, 1, false},
                         {"NodeQuickDisAppear", [&] { a.NodeQuickDisAppear(w, done_, true); }, 0.3f, 2, false},
                         {"NodeCuteAppear", [&] { a.NodeCuteAppear(w, done_, 0, false, true); }, 0.56f, 1},
                         {"NodeCuteDisAppear", [&] { a.NodeCuteDisAppear(w, done_, 0, true, false); }, 0.5f, 2, false},
                         {"NodeElasticAppear", [&] { a.NodeElasticAppear(w, done_, 0.1f, true); }, 0.8f},
                         {"NodeElasticDisAppear", [&] { a.NodeElasticDisAppear(w, done_, 0, true); }, 0.48f, 2, false},
                         {"RotateScaleOut", [&] { a.RotateScaleOut(w, done_); }, 0.5f, 0},
                         {"MenuOut2",
                          [&] {
                            a.MenuOut2(w, {1, 1}, kHome, {3, 3}, kAway, done_, 0, false);
                          },
                          0.5f, 3, true, kAway},
                         {"UIMenuOut", [&] { a.UIMenuOut(nullptr, w, done_); }, 0.3f, 0.4f, false},
                         {"UIMenuEaseIn mid", [&] { a.UIMenuEaseIn(nullptr, w, done_); }, 13.0f / 35},
                         {"UIMenuEaseInSlowly", [&] { a.UIMenuEaseInSlowly(nullptr, w, {}, done_); }, 32.0f / 35},
                         {"UIMenuEaseOut", [&] { a.UIMenuEaseOut(nullptr, w, done_); }, 13.0f / 45, 2, false},
                         {"UIBtnEaseIn", [&] { a.UIBtnEaseIn(w, -1, true, false, done_); }, 28.0f / 35},
                         {"UICloseBtnEaseIn", [&] { a.UICloseBtnEaseIn(w, -1, true, true, done_); }, 42.0f / 35, 1},
                         {"UIRewardBtnEaseIn", [&] { a.UIRewardBtnEaseIn(w, -1, false, done_); }, 50.0f / 35},
                         {"UIBtnEaseOut", [&] { a.UIBtnEaseOut(w, -1, done_); }, 12.0f / 45, 2, false},
                         {"NodeScaleInOut", [&] { a.NodeScaleInOut(w, 0, 3, 1, done_, true); }, 1.8f, 3, false},
                         {"NodeInOut2", [&] { a.NodeInOut2(w, 1, done_); }, 15.0f / 35 + 1.5f, 2, false},
                         {"NodeFalling", [&] { a.NodeFalling(w, 100, 0.5f, done_); }, 0.5f + 22.0f / 45},
                         {"ShakeNode",
                          [&] {
                            a.ShakeNode(w, 0.5f, {10, 10}, done_);
                          },
                          0.5f},
                         {"WobbleNoder", [&] { a.WobbleNoder(w, 0.31f, done_); }, 0.31f}};
  for (const Case& test : kCases) {
    SCOPED_TRACE(test.name);
    Reset();
    test.start();
    EXPECT_NEAR(SecondsUntilDone(), test.seconds + kFrame / 2, kFrame);
    Step(60);
    EXPECT_EQ(calls_, 1);
    EXPECT_EQ(w->scale_xy(), Vec2(test.scale));
    EXPECT_EQ(w->visible(), test.visible);
    EXPECT_EQ(w->position(), test.position);
    EXPECT_EQ(w->opacity(), test.opacity);
    EXPECT_TRUE(w->enabled());
  }
}

TEST_F(ActionCollectionTest, ALockIsLiftedOnlyByTheChainThatSetIt) {
  a.NodeTouchEnd2(w, {}, {1, 1}, true);
  EXPECT_FALSE(w->enabled());
  a.NodeTouchCancel2(w, done_, {1, 1}, true);
  SecondsUntilDone();
  EXPECT_FALSE(w->enabled());

  // A completion that starts the next animation must not cost the widget its unlock.
  Reset();
  a.NodeAppear(
      w, [&] { a.UIBtnIdle(w, 0, false); }, true);
  Step(30);
  EXPECT_TRUE(w->enabled());
}

TEST_F(ActionCollectionTest, DelayedCallsPileUpUntilSomethingStopsTheNode) {
  a.DelayTimeFunc(w, 0.1f, done_);
  a.DelayTimeFunc(w, 0.1f, done_);
  a.DelayTimeFunc(w, 0.5f, done_);
  a.DelayTimeFunc(w, 0.1f, w, &Widget::StopAllActions);
  Step(60);
  EXPECT_EQ(calls_, 2);
}

TEST_F(ActionCollectionTest, AClickCallsOnReleaseAtOnceAndAfterClickMidBounce) {
  int released = 0;
  a.AddBtnClickListener(
      w, [&] { ++released; }, done_, true);
  input_.TouchBegan(kHome);
  input_.TouchCancelled();
  Step(30);
  Tap(kHome);
  EXPECT_EQ(released, 1);
  EXPECT_NEAR(SecondsUntilDone(), 8.0f / 45, kFrame);
  EXPECT_FALSE(w->enabled());
  Step(15);
  EXPECT_TRUE(w->enabled());
  EXPECT_EQ(w->scale(), 2);
}

TEST_F(ActionCollectionTest, SpinsAndDriftsSurviveEmptyArguments) {
  a.NodeRotate(w, 1, 0);
  EXPECT_EQ(w->running_action_count(), 0);
  a.NodeRotate(w, 1, 2);
  Step(200);
  EXPECT_NEAR(w->rotation(), -720, 0.01);
  a.NodeRotate3D(w, 1, ActionCollection::kForever);
  Step(30);
  EXPECT_NEAR(w->scale_x(), -2, 0.01);

  a.NodeFlutter(w, kAway, {0, 1}, true);
  Step(15 * 60);
  EXPECT_EQ(w->scale_x(), 2);
  EXPECT_NEAR(w->position_x(), kAway.x, 0.01);
  EXPECT_EQ(w->running_action_count(), 1);
}

TEST_F(ActionCollectionTest, CollectedItemsArriveInOrderEvenWithoutTheirPicture) {
  std::string order;
  const auto collect = [&](Node* target) {
    return a.CollectNodeSprite(
        w, &scene(), "no_such.png", 3, 0.05f, {0, 0, 20, 20}, {10, 10}, 0.2f, target,
        [&](int index) { order += std::to_string(index); }, done_, 0, 1, 18);
  };
  EXPECT_EQ(collect(nullptr), 0);
  EXPECT_NEAR(collect(w), 0.5f + 50.0f / 45, 1e-4);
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
  w->AddChild(flyer);
  a.FlyBendToNode(flyer, target, 0, done_, true, false);
  EXPECT_NEAR(SecondsUntilDone(), 50.0f / 45, 2 * kFrame);
  EXPECT_NEAR(flyer->WorldPosition().x, target->position_x(), 0.01);
  EXPECT_NEAR(flyer->WorldPosition().y, target->position_y(), 0.01);
}

TEST_F(ActionCollectionTest, AProgressTimerPausesResumesAndStopsShort) {
  ProgressTimer* timer = a.RunProgressTimer(w, Sprite::Create(), {0, 0}, 100, 0, 1, done_, false, 30, 5);
  EXPECT_NE(timer->GetActionByTag(5), nullptr);
  Step(15);
  a.PauseProgressTimer(timer);
  Step(60);
  a.ResumeProgressTimer(timer);
  Step(15);
  a.StopProgressTimer(timer);
  Step(60);
  EXPECT_NEAR(timer->percentage(), 50, 0.01);
  EXPECT_EQ(calls_, 0);
  EXPECT_EQ(a.RunProgressTimer(nullptr, Sprite::Create(), {0, 0}, 0, 1, 1, done_, false, 0), nullptr);
}

}  // namespace
