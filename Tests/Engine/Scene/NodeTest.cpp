/*
 * Checks how nodes are ordered, placed, ticked and switched between scenes, on a stage stepped by
 * hand at 60 frames a second. Scene switches are followed through Witness scenes, which write
 * their events into a list owned by the test; the order of that list is what is checked.
 */
#include "Engine/Actions/Actions.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/UI/Widget.h"
#include "Tests/Engine/StageTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using NodeTest = StageTest;

// Writes down what happens to it.
class Witness : public Scene {
 public:
  Witness(std::string name, std::vector<std::string>& events) : events_(events) { set_name(std::move(name)); }

  void OnEnter() override {
    Scene::OnEnter();
    events_.push_back(name() + " entered");
  }
  void OnEnterFinished() override {
    Scene::OnEnterFinished();
    events_.push_back(name() + " ready");
  }
  void OnExit() override {
    Scene::OnExit();
    events_.push_back(name() + " left");
  }

 private:
  // Held by reference, so the list must outlive the scene, whose exit still writes to it.
  std::vector<std::string>& events_;
};

TEST_F(NodeTest, ChildrenAreOrderedByZThenByArrival) {
  Node& root = Show(R"({"a": {"z": 1}, "b": {}, "c": {"z": 1}, "d": {"z": -1}})");
  const auto order = [&] {
    std::string names;
    for (const Node* child : root.children()) names += child->name();
    return names;
  };
  EXPECT_EQ(order(), "dbac");
  // b now shares its z with a and c and goes behind both, as if it had just arrived.
  Get("b").set_z_order(1);
  EXPECT_EQ(order(), "dacb");
}

TEST_F(NodeTest, CoordinatesFollowAnchorsMirrorsAndTurns) {
  Show(R"({"Panel_a": {"xy": [100, 100], "size": [40, 20], "scale": [-2, 1], "b": {"xy": [0, 0], "rot": 90}}})");
  // The panel's centre is at 100, 100. Mirrored and doubled in x, its left edge lies 20 * 2 to the
  // right, at 140, and its bottom 10 below, at 90.
  EXPECT_EQ(Get("b").WorldPosition(), Vec2(140, 90));
  // The quarter turn makes 5 up into 5 right, and the panel's -2 makes that 10 to the left: 130.
  const Vec2 world = Get("b").ConvertToWorldSpace({0, 5});
  EXPECT_NEAR(world.x, 130, 1e-3);
  EXPECT_NEAR(world.y, 90, 1e-3);
  EXPECT_NEAR(Get("b").ConvertToNodeSpace(world).y, 5, 1e-3);
  // A scale of zero cannot be undone, so no point counts as inside.
  Get("Panel_a").set_scale(0);
  EXPECT_FALSE(Get("Panel_a").ContainsWorldPoint({100, 100}));
}

TEST_F(NodeTest, TimeRunsOnlyForNodesInTheSceneThatAreNotPaused) {
  const RefPtr<Node> parent = Node::Create();
  Node* child = Node::Create();
  parent->AddChild(child);
  int ticks = 0;
  bool acted = false;
  child->Schedule("tick", [&](float) { ++ticks; });
  child->RunAction(act::Do([&] { acted = true; }));
  Step(3);
  EXPECT_EQ(ticks, 0);
  EXPECT_FALSE(acted);

  scene().AddChild(parent);
  // Neither hiding the parent nor pausing it stops the child's time.
  parent->set_visible(false);
  parent->Pause();
  Step(3);
  EXPECT_EQ(ticks, 3);
  EXPECT_TRUE(acted);

  // Pauses do not add up: one resume ends both.
  child->Pause();
  child->Pause();
  Step();
  child->Resume();
  Step();
  EXPECT_EQ(ticks, 4);

  // With false the node keeps its schedule for its return; the plain removal further down ends it.
  parent->RemoveFromParent(false);
  Step();
  scene().AddChild(parent);
  Step();
  EXPECT_EQ(ticks, 5);
  parent->RemoveFromParent();
  EXPECT_FALSE(child->IsScheduled("tick"));
}

TEST_F(NodeTest, ANodeMayRemoveItselfFromItsOwnSchedule) {
  Node* node = Node::Create();
  scene().AddChild(node);
  Step();
  node->Schedule("leave", [node](float) {
    node->RemoveFromParent();
    // The scene has let go of the node by now, yet it must stay alive until its own callback
    // returns.
    node->set_tag(1);
  });
  Step(2);
  EXPECT_EQ(scene().child_count(), 0);
}

TEST_F(NodeTest, AFadeEntersTheNewSceneFirstBlocksInputAndLeavesTheOldOneLast) {
  std::vector<std::string> events;
  stage_.ShowScene(Make<Witness>("old", events));
  Step();
  Show(R"({"Panel_white": {"color": "#FFFFFF"}})");
  events.clear();

  int touches = 0;
  Widget* pad = Widget::Create();
  pad->set_content_size({400, 400});
  pad->set_touch_handler([&](Widget&, ETouchPhase) { ++touches; });
  auto* next = Make<Witness>("new", events);
  next->AddChild(pad);
  stage_.ShowScene(next, 1);
  EXPECT_TRUE(events.empty());

  // A quarter of the one-second fade is half of the way to black, so white shows at about 127. The
  // new scene has entered but is not yet ready, and the tap reaches nothing.
  Step(15);
  EXPECT_THAT(events, ElementsAre("new entered"));
  EXPECT_THAT(ColorAt(5, 5), LooksLike(Color{127, 127, 127}));
  Tap({50, 50});
  EXPECT_EQ(touches, 0);

  Step(47);
  EXPECT_THAT(events, ElementsAre("new entered", "old left", "new ready"));
  Tap({50, 50});
  EXPECT_EQ(touches, 2);
  // The events end with this body, before the fixture's destructor would close the stage, so the
  // scene has to exit now.
  stage_.Close();
}

// A finger held on across a switch belongs to the scene that goes: it is let go as the switch begins, while that
// scene and all it shows are whole, and what it does afterwards reaches nothing.
TEST_F(NodeTest, ASwitchLetsGoOfTheTouchesUnderWayFirst) {
  std::vector<std::string> events;
  auto* old = Make<Witness>("old", events);
  Widget* pad = Widget::Create();
  pad->set_content_size({400, 400});
  pad->set_touch_handler(
      [&](Widget&, ETouchPhase phase) { events.push_back(std::string("pad ") + "bmec"[static_cast<int>(phase)]); });
  old->AddChild(pad);
  stage_.ShowScene(old);
  Step();
  events.clear();

  input_.TouchBegan({50, 50});
  // The switch only begins with the next step, so the first move still reaches the pad; the cancel
  // comes in that step, before the new scene enters.
  stage_.ShowScene(Make<Witness>("new", events), 1);
  input_.TouchMoved({60, 60});
  Step();
  input_.TouchMoved({70, 70});
  Step(61);
  input_.TouchEnded({70, 70});
  EXPECT_THAT(events, ElementsAre("pad b", "pad m", "pad c", "new entered", "old left", "new ready"));
  stage_.Close();
}

}  // namespace
}  // namespace engine
