/*
 * Checks how actions run on nodes as the stage is stepped: their timing, order, stacking, stopping
 * and easing. The fixture puts one node in the scene, and Note appends a mark to a shared string,
 * so that string records which calls ran and in what order. Step counts frames of a sixtieth of a
 * second, while stage_.Step(1, false) passes a whole second in a single frame.
 */
#include "Engine/Actions/Actions.h"
#include "Tests/Engine/StageTest.h"

namespace engine {
namespace {

using namespace act;

class ActionsTest : public StageTest {
 protected:
  ActionsTest() { scene().AddChild(node_); }

  Action* Note(char mark) {
    return Do([this, mark] { notes_ += mark; });
  }

  RefPtr<Node> node_ = Node::Create();
  std::string notes_;
};

TEST_F(ActionsTest, TweensReadTheirStartWhenTheirTurnComesAndEndExactlyOnTarget) {
  node_->set_position(0.1f, 1000.3f);
  node_->RunAction(
      Sequence(Delay(0.5f), Together(MoveTo(0.5f, {0.7f, 0.3f}, ease::ElasticOut()), ScaleTo(0.5f, 1.1f)), Note('a')));
  // Set after the action was started but before its delay ends, so the scale must run from 3.1.
  node_->set_scale(3.1f);
  // 45 frames are the 30 of the delay and half of the 30 of the tween: halfway from 3.1 to 1.1 is
  // 2.1.
  Step(45);
  EXPECT_NEAR(node_->scale(), 2.1f, 1e-3);
  Step(14);
  EXPECT_EQ(notes_, "");
  Step();
  EXPECT_EQ(notes_, "a");
  EXPECT_EQ(node_->position(), Vec2(0.7f, 0.3f));
  EXPECT_EQ(node_->scale(), 1.1f);
  EXPECT_EQ(node_->running_action_count(), 0);
}

TEST_F(ActionsTest, MovesStackAndTurnsTakeTheShortWay) {
  node_->set_rotation(350);
  node_->RunAction(MoveBy(1, {10, 0}));
  node_->RunAction(MoveBy(0.5f, {10, 4}));
  node_->RunAction(RotateTo(1, 30));
  Step(30);
  // From 350 to 30 the short way is 40 degrees forward; half of it passes 360 and reads as 10.
  EXPECT_NEAR(node_->rotation(), 10, 1e-3);
  Step(30);
  EXPECT_NEAR(node_->position_x(), 20, 1e-3);
  EXPECT_NEAR(node_->position_y(), 4, 1e-3);
}

TEST_F(ActionsTest, ALongFrameSkipsNoCallAndANullMemberEndsASequence) {
  node_->RunAction(Sequence(Repeat(3, After(0.1f, [&] { notes_ += 'r'; })), Note('a'), nullptr, Note('x')));
  node_->RunAction(Forever(Delay(0.4f), Note('f')));
  node_->RunAction(Forever(Note('0')));
  stage_.Step(1, false);
  // One second holds three rounds of 0.1 and two of 0.4. The null ends the sequence before 'x',
  // and a loop that takes no time runs once a frame instead of hanging.
  EXPECT_EQ(notes_, "rrraff0");
}

TEST_F(ActionsTest, ADelayOfZeroFiresOnALaterFrame) {
  node_->RunAction(After(0, [&] { node_->RunAction(Note('b')); }));
  Step();
  EXPECT_EQ(notes_, "");
  Step();
  EXPECT_EQ(notes_, "b");
}

TEST_F(ActionsTest, ACallMayStopItsOwnChainOrDropItsOwnNode) {
  // The stop comes first, so neither the rest of its chain nor the separate 'z' may run.
  node_->RunAction(Forever(Together(Sequence(Do([&] { node_->StopAllActions(); }), Note('x')), Note('y'))));
  node_->RunAction(Note('z'));
  Node* doomed = Node::Create();
  scene().AddChild(doomed);
  doomed->RunAction(Sequence(Delay(0.05f), Note('a'), RemoveSelf(), Note('x')));
  Step(10);
  EXPECT_EQ(notes_, "a");
  EXPECT_EQ(scene().child_count(), 1);
}

TEST_F(ActionsTest, ActionsWaitOutsideTheSceneAndWhilePausedButNotWhileHidden) {
  const RefPtr<Node> child = Node::Create();
  child->set_visible(false);
  child->RunAction(Note('c'));
  node_->RunAction(Note('p'));
  node_->Pause();
  // Pausing does not nest: the single Resume below undoes both calls.
  node_->Pause();
  Step();
  EXPECT_EQ(notes_, "");
  node_->AddChild(child);
  Step();
  EXPECT_EQ(notes_, "c");
  node_->Resume();
  Step();
  EXPECT_EQ(notes_, "cp");
}

TEST_F(ActionsTest, StoppingByTagLeavesTheOthersAndUndoesABlink) {
  // The blink has hidden the node after five frames, so stopping it midway must show the node
  // again.
  node_->RunAction(Tagged(7, Sequence(Blink(1, 2), Note('x'))));
  node_->RunAction(After(1, [&] { notes_ += 'a'; }));
  Step(5);
  EXPECT_FALSE(node_->visible());
  node_->StopActionByTag(7);
  EXPECT_TRUE(node_->visible());
  EXPECT_EQ(node_->GetActionByTag(7), nullptr);
  Step(60);
  EXPECT_EQ(notes_, "a");
}

TEST(EaseTest, NamedCurvesHaveTheirKnownValues) {
  // Values at 0.25, for example quadOut: 1 - 0.75 * 0.75 = 0.4375. The back curve dips below zero
  // on purpose.
  const std::pair<const char*, float> kAtAQuarter[] = {
      {"linear", 0.25f},     {"step", 0},          {"quadIn", 0.0625f},    {"quadOut", 0.4375f},
      {"quadInOut", 0.125f}, {"sineOut", 0.3827f}, {"expoIn", 0.0055f},    {"circleIn", 0.0318f},
      {"backIn", -0.0641f},  {"backOut", 0.8174f}, {"bounceOut", 0.4727f}, {"elasticOut", 0.9116f}};
  for (const auto& [name, value] : kAtAQuarter) EXPECT_NEAR((*Ease::FromName(name))(0.25f), value, 1e-3) << name;
  EXPECT_FALSE(Ease::FromName("sine"));
}

}  // namespace
}  // namespace engine
