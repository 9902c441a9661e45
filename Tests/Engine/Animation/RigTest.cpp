/*
 * Exercises the three kinds of animation, Armature, Skeleton and Timeline, on a live stage. Rigs
 * are placed at (100, 100), stepped frame by frame, and judged by the pixels drawn, the poses of
 * their bones and the notes their listeners leave in one shared string. The expected numbers rest
 * on the puppet's layout: a 40 x 40 body centred on the rig, a 20 x 20 head 30 above it, and an
 * idle clip that holds the body 10 to the left.
 */
#include <fmt/core.h>
#include <rapidjson/document.h>

#include "Engine/Animation/Armature.h"
#include "Engine/Animation/RigCache.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Animation/Timeline.h"
#include "Engine/Files/Files.h"
#include "Engine/Scene/ClippingNode.h"
#include "Engine/Scene/ParticleSystem.h"
#include "Tests/Engine/StageTest.h"

namespace engine {
namespace {

class RigTest : public StageTest {
 protected:
  // Hands back the same rig as a reference, for use in one expression with its creation. From here
  // the scene keeps the rig, so a test that removes it must hold it some other way to go on using
  // it.
  template <typename T>
  T& Place(T* rig) {
    rig->set_position(100, 100);
    scene().AddChild(rig);
    return *rig;
  }

  Armature& NotedArmature() {
    Armature& armature = Place(Armature::Create("puppet.json"));
    armature.set_on_movement([this](Armature*, EMovementEvent event, const std::string& movement) {
      // Indexed by the event's numeric value, so the words must stay in the order of the
      // enumerators.
      constexpr const char* kWords[] = {"start", "end", "loop"};
      notes_ += fmt::format("{}:{} ", movement, kWords[static_cast<int>(event)]);
    });
    armature.set_on_frame_event([this](Bone*, const std::string& event, int, int) { notes_ += event + " "; });
    return armature;
  }

  SkeletonListeners Noting(const std::string& who) {
    // The name is captured by copy, because the listeners run long after the argument is gone.
    return {[=, this](int) { notes_ += who + ":start "; }, [=, this](int) { notes_ += who + ":end "; },
            [=, this](int, int loops) { notes_ += fmt::format("{}:{} ", who, loops); },
            [this](int, const ClipEvent& event) { notes_ += event.name + " "; }};
  }

  std::string notes_;
};

TEST_F(RigTest, DrawsItsPartsItsSkinAndThePartsOfARigThatExtendsIt) {
  Armature& puppet = Place(Armature::Create("puppet.json"));
  EXPECT_THAT(ColorAt(100, 100), LooksLike(Color::kRed));
  EXPECT_THAT(ColorAt(100, 130), LooksLike(Color::kGreen));
  ASSERT_TRUE(puppet.SetSkin("blue"));
  // The original leaves the scene, so the blue seen next can only come from the clone, which must
  // have taken over the skin.
  Place(puppet.Clone());
  puppet.RemoveFromParent();
  EXPECT_THAT(ColorAt(100, 100), LooksLike(Color::kBlue));

  EXPECT_TRUE(Place(Armature::Create("puppet_twin.json")).Play("idle"));
  EXPECT_THAT(ColorAt(90, 100), LooksLike(Color::kYellow));
  EXPECT_THAT(ColorAt(90, 70), LooksLike(Color::kGreen));
}

TEST_F(RigTest, AMovementReportsItsStartEventsAndEndAndLeavesNothingBehind) {
  Armature& puppet = NotedArmature();
  const Bone& head = *puppet.FindBone("head");
  ASSERT_TRUE(puppet.Play("hop"));
  // A failed Play leaves the movement already chosen in place, and a successful one reports
  // nothing until the next step.
  EXPECT_FALSE(puppet.Play("missing"));
  EXPECT_EQ(notes_, "");
  Step(15);
  EXPECT_NEAR(head.position_y(), 60, 0.1);
  EXPECT_EQ(head.display_name(), "glad");
  Step(15);
  EXPECT_EQ(notes_, "hop:start crouch top hop:end ");
  EXPECT_FALSE(puppet.is_playing());

  notes_.clear();
  puppet.Play("idle");
  // One frame of 2.5 seconds passes the end of the one-second idle twice, and each pass must be
  // reported.
  stage_.Step(2.5f, false);
  EXPECT_EQ(notes_, "idle:start idle:loop idle:loop ");
  // The earlier movement swapped the head to "glad"; a movement that does not mention the display
  // must find it back at its default.
  EXPECT_EQ(head.display_name(), "calm");
}

TEST_F(RigTest, AMovementJumpsPausesAndBlends) {
  Armature& puppet = NotedArmature();
  puppet.Play("hop");
  // The jump passes over the frame events before frame 20, so "crouch" and "top" are missing from
  // the notes. Ten more frames reach the end of the 30-frame movement.
  puppet.GoToFrame(20);
  puppet.PauseMovement();
  Step(30);
  EXPECT_EQ(puppet.frame(), 20);
  puppet.ResumeMovement();
  Step(10);
  EXPECT_EQ(notes_, "hop:start hop:end ");

  puppet.Play("idle");
  puppet.Play("lean");
  Step(5);
  // Five frames in, the body is still on its way from idle's pose to lean's; without a blend it
  // would already stand to one side.
  EXPECT_NEAR(puppet.FindBone("body")->position_x(), 0, 0.01);
}

// The rig keeps its part, and goes on posing and swapping it, while a clip elsewhere cuts to its shape.
TEST_F(RigTest, AClipMayBorrowAPartThatItsRigGoesOnAnimating) {
  Armature& puppet = NotedArmature();
  Sprite* calm = puppet.FindBone("head")->display();
  ASSERT_NE(calm, nullptr);
  ClippingNode* clip = ClippingNode::Create(calm);
  clip->set_position(40, 40);
  Sprite* fill = Sprite::CreateWithTexture(Texture::Create(Bitmap(4, 4, Color::kRed)));
  // Much larger than the head, so red at (40, 40) with black at (40, 55) shows that the 20 x 20
  // shape does the cutting.
  fill->set_content_size({200, 200});
  clip->AddChild(fill);
  scene().AddChild(clip);
  const auto shows = [this](Color head) {
    return ColorAt(40, 40) == Color::kRed && ColorAt(40, 55) == Color::kBlack && ColorAt(100, 100) != Color::kBlack &&
           ColorAt(100, 130) == head;
  };
  EXPECT_TRUE(shows(Color::kGreen));

  ASSERT_TRUE(puppet.Play("hop"));
  Step(15);
  EXPECT_EQ(puppet.FindBone("head")->display_name(), "glad");
  // The raised head stands 60 above the rig's centre, at y = 160, while the borrowed "calm"
  // picture goes on serving as the clip's shape.
  EXPECT_THAT(ColorAt(100, 160), LooksLike(Color::kBlue)) << "the rig poses its head";
  EXPECT_TRUE(ColorAt(40, 40) == Color::kRed && ColorAt(40, 55) == Color::kBlack) << "the clip keeps the shape";
  Step(15);
  EXPECT_EQ(notes_, "hop:start crouch top hop:end ");
  // Idle stands the body 10 to the left.
  puppet.Play("idle");
  // Makes up for idle's shift, so the body is back at x = 100 and the same probe points still
  // apply.
  puppet.set_position(110, 100);
  Step();
  EXPECT_EQ(puppet.FindBone("head")->display(), calm) << "the rig took its part back";
  EXPECT_TRUE(shows(Color::kGreen));
}

TEST_F(RigTest, ABoneMayShowAnEmitterThatStartsAfreshEachTimeItComesOn) {
  Armature& puffer = Place(Armature::Create("puffer.json"));
  Bone& bone = *puffer.FindBone("puff");
  EXPECT_EQ(bone.display_node(), nullptr);
  ASSERT_TRUE(puffer.Play("puff"));
  Step(6);
  auto* smoke = dynamic_cast<ParticleSystem*>(bone.display_node());
  ASSERT_NE(smoke, nullptr);
  EXPECT_EQ(bone.display(), nullptr) << "an emitter is no sprite";
  EXPECT_GT(smoke->particle_count(), 0);
  EXPECT_NE(ColorAt(100, 100), Color::kBlack);
  EXPECT_FALSE(bone.SetDisplayTexture("smoke", nullptr));

  ASSERT_TRUE(puffer.Play("dot"));
  Step(40);
  EXPECT_EQ(bone.display_name(), "dot");
  // The emitter has left the tree but is not destroyed; the next "puff" must bring back this very
  // node.
  EXPECT_EQ(smoke->parent(), nullptr);
  ASSERT_TRUE(puffer.Play("puff"));
  Step();
  EXPECT_EQ(bone.display_node(), smoke);
  // Few particles after a single frame show that the old smoke was not resumed.
  EXPECT_LE(smoke->particle_count(), 4) << "it began again";
}

TEST_F(RigTest, AListenerMayPlayOnOrDropTheNode) {
  Armature& puppet = NotedArmature();
  // Playing from inside a frame event replaces the movement while its step is under way. The rest
  // of "hop" must then report nothing, not even its end, though 0.6 seconds would have covered it.
  puppet.set_on_frame_event([&](Bone*, const std::string&, int, int) { puppet.Play("lean"); });
  puppet.Play("hop");
  stage_.Step(0.6f, false);
  EXPECT_EQ(notes_, "hop:start ");
  puppet.set_on_movement([](Armature* self, EMovementEvent, const std::string&) { self->RemoveFromParent(); });
  // A rig in use must not depend on the cache still holding its data.
  RigCache::Shared().Clear();
  Step(2);
  EXPECT_EQ(scene().child_count(), 0);
}

TEST_F(RigTest, ASkeletonPlaysItsQueueAndMixesOneClipIntoTheNext) {
  Skeleton& puppet = Place(Skeleton::Create("puppet.json", "puppet.atlas"));
  puppet.SetMix("idle", "lean", 0.5f);
  puppet.SetAnimation("idle", true)->listeners = Noting("idle");
  // Lean starts 1.5 seconds after idle. Frame 105 is at 1.75 seconds, halfway through the 0.5
  // second mix, where the two poses, 10 to the left and 10 to the right, cancel to 0.
  puppet.AddAnimation("lean", false, 1.5f);
  puppet.AddAnimation("hop", false, 0)->listeners = Noting("hop");
  // An unknown name adds nothing, and the queue built so far plays on unchanged.
  EXPECT_EQ(puppet.AddAnimation("missing", false, 0), nullptr);
  Step(105);
  EXPECT_NEAR(puppet.FindBone("body")->position_x(), 0, 0.1);
  stage_.Step(5, false);
  EXPECT_EQ(notes_, "idle:start idle:1 idle:end hop:start crouch top hop:1 hop:end ");
  EXPECT_EQ(puppet.current(), nullptr);
}

TEST_F(RigTest, ASkeletonThatIsAddedAgainAnimatesAgainAndItsBoxFollowsThePose) {
  // Held here because removal from the scene could otherwise leave nothing to keep the skeleton
  // alive.
  const RefPtr<Skeleton> puppet = &Place(Skeleton::Create("puppet.json"));
  puppet->RemoveFromParent();
  Place(puppet.get()).listeners() = Noting("any");
  puppet->SetAnimation("idle", true);
  Step(60);
  EXPECT_EQ(notes_, "any:start any:1 ");
  // Idle moves the box from 80..120 to 70..110, so 75 comes inside and 115 falls outside.
  EXPECT_TRUE(puppet->FindBone("body")->BoxContains({75, 100}));
  EXPECT_FALSE(puppet->FindBone("body")->BoxContains({115, 100}));
}

// The box follows the pictures that show, in the pose of the moment: a 40 x 40 body with a 20 x 20 head on top.
TEST_F(RigTest, ARigsBoxOnTheScreenHoldsThePicturesItsBonesShowNow) {
  Skeleton& puppet = Place(Skeleton::Create("puppet.json"));
  // The body spans y from 80 to 120 and the head from 120 to 140, which gives a height of 60.
  // Hiding the head leaves 40, and a body with no alpha leaves an empty box.
  EXPECT_EQ(puppet.WorldDisplayBounds(), Rect(80, 80, 40, 60));
  puppet.SetAnimation("idle", true);
  Step(1);
  EXPECT_EQ(puppet.WorldDisplayBounds(), Rect(70, 80, 40, 60));
  puppet.FindBone("head")->ShowDisplay(Bone::kNoDisplay);
  EXPECT_EQ(puppet.WorldDisplayBounds(), Rect(70, 80, 40, 40));
  puppet.FindBone("body")->set_alpha(0);
  EXPECT_EQ(puppet.WorldDisplayBounds(), Rect());
}

TEST_F(RigTest, AMalformedFileIsLoggedWithItsReason) {
  const std::pair<const char*, const char*> kCases[] = {
      {"{", "at byte"},
      {R"({"extends": "bad.json"})", "extends"},
      {R"({"bones": {"a": {"on": "b"}}})", "before its parent"},
      {R"({"bones": {"a": {"show": "hat"}}})", "symbol \"hat\""},
      {R"({"clips": {"c": {"frames": 0}}})", "frames"},
      {R"({"clips": {"c": {"frames": 9, "a.x": "0 1"}}})", "missing bone"},
      {R"({"bones": {"a": {}}, "clips": {"c": {"frames": 9, "a.x": "5:0 2:1"}}})", "a.x"}};
  const ScratchFolder folder;
  for (const auto& [text, reason] : kCases) {
    LogWatch log;
    // Each round overwrites the same file, so a load that failed must not be remembered. The log
    // watch is also new each round, which ties a complaint to its own case.
    Files::Write(folder.path() / "bad.json", text);
    EXPECT_EQ(Armature::Create(folder.path() / "bad.json"), nullptr) << text;
    EXPECT_THAT(log.TakeComplaints(), testing::HasSubstr(reason));
  }
}

TEST_F(RigTest, ATimelinePlaysOneClipOrAllOfThemRelativeToTheLayout) {
  rapidjson::Document json;
  // Two clips of ten frames each; x is an offset from the layout's 50.
  json.Parse(R"({"in": {"frames": 10, "ease": "linear", "Node_a.x": "0 20", "events": "5:half"},
                 "out": {"frames": 10, "Node_a.show": "0:1 5:0"}})");
  const RefPtr<Timeline> timeline = Timeline::Create(&json, "test.json");
  timeline->set_on_frame_event([&](const std::string& event) { notes_ += event + " "; });
  timeline->set_on_last_frame([&] { notes_ += "last "; });
  Show(R"({"Node_a": {"xy": [50, 0]}})").RunAction(timeline);

  timeline->Play("in", true);
  Step(26);
  // 26 frames are two full loops and six frames: 50 + 20 * 6 / 10 = 62.
  EXPECT_NEAR(Get("Node_a").position_x(), 62, 0.1);
  EXPECT_EQ(notes_, "half last half last half ");

  notes_.clear();
  // Without a clip name the clips run as one stretch, so "last" comes once, after both. The offset
  // reached in the first clip stays through the second: 50 + 20 = 70.
  timeline->PlayFrom(0, false);
  stage_.Step(1, false);
  EXPECT_EQ(notes_, "half last ");
  EXPECT_EQ(Get("Node_a").position_x(), 70);
  EXPECT_FALSE(Get("Node_a").visible());
  EXPECT_TRUE(timeline->is_finished());
}

}  // namespace
}  // namespace engine
