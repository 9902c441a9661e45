/*
 * Runs the animation and particle helpers on a booted game, with a plain node in the current scene
 * as the parent. The tests follow an armature from being added through playing to being paused on
 * a frame, then check which operation a complaint names, and last how particles with the same id
 * replace one another. The helpers work on real scene objects, so tests let time pass with Wait
 * before they look at the playback.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Static/ParticleTbl.h"
#include "Classes/Implementary/Screen/AnimationTools.h"
#include "Classes/Implementary/Screen/GameScreen.h"
#include "Classes/Implementary/Screen/ViewLogic.h"
#include "Engine/Animation/Armature.h"
#include "Engine/Scene/ParticleSystem.h"
#include "Engine/Scene/Sprite.h"
#include "Tests/Support/GameTest.h"

using namespace engine;

namespace {

class AnimationToolsTest : public GameTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Play("include veteran"));
    ASSERT_TRUE(Boot());
    // The anchor lies at (200 * 0.5, 100 * 0.5) = (100, 50), which is where an animation added
    // with offset {0, 0} must appear.
    parent_->set_content_size({200, 100});
    parent_->set_anchor_point({0.5f, 0.5f});
    ViewLogic::current_scene_world()->AddChild(parent_);
  }

  const AnimationTools& tools_ = AnimationTools::SharedAnimationTools();
  RefPtr<Node> parent_ = MakeRef<Node>();
};

TEST_F(AnimationToolsTest, AnAddedAnimationWaitsHiddenAtItsParentsAnchorThenPlaysAndPauses) {
  constexpr EAniId kId = EAniId::kEnergyWarningIdle;
  Armature* energy = tools_.AddAnimation(kId, parent_, {0, 0});
  ASSERT_TRUE(energy);
  EXPECT_FALSE(energy->visible());
  EXPECT_EQ(energy->position(), Vec2(100, 50));

  ASSERT_TRUE(tools_.PlayAnimation(energy, kId));
  Wait(0.2f);
  EXPECT_TRUE(energy->visible());
  EXPECT_TRUE(tools_.IsAnimationPlay(energy, kId));
  EXPECT_FALSE(tools_.IsCurrentAnimation(energy, EAniId::kEnergyLost));

  ASSERT_TRUE(tools_.GoToPauseAnimation(energy, kId, 5));
  // A movement that was still playing would have left frame 5 by the end of this wait.
  Wait(0.2f);
  EXPECT_TRUE(tools_.IsCurrentAnimationPause(energy, kId));
  EXPECT_EQ(tools_.GetAnimationCurrentIndex(energy), 5);

  // The refused calls below may complain in the log, so that is allowed first.
  log().Allow("");
  EXPECT_FALSE(tools_.PlayAnimation(energy, "no such movement"));
  constexpr auto kNoSuchAnimation = static_cast<EAniId>(987654321);
  EXPECT_FALSE(tools_.PlayAnimation(energy, kNoSuchAnimation));
}

// What is missing is told by the place of the operation that met it, and by nothing else.
TEST_F(AnimationToolsTest, AMissingObjectBoneParentOrParticleIsToldByTheOperationsPlace) {
  Armature* energy = tools_.AddAnimation(EAniId::kEnergyWarningIdle, parent_, {0, 0});
  ASSERT_TRUE(energy);
  EXPECT_EQ(tools_.GetAnimationFrames(nullptr, EAniId::kEnergyWarningIdle), 0);
  // The cast gives the null pointer the type Sprite*.
  tools_.ChangeBoneSkin(energy, "no such bone", static_cast<Sprite*>(nullptr));
  EXPECT_EQ(tools_.AddParticle(1, nullptr, {}, false), nullptr);
  EXPECT_EQ(tools_.RemoveParticle(987654321, parent_), nullptr);
  EXPECT_EQ(tools_.AddAnimationAndPlay(static_cast<EAniId>(987654321), parent_, {}), nullptr);
  const std::string complaints = log().TakeComplaints();
  EXPECT_THAT(complaints, testing::Not(testing::HasSubstr("Assert failed")));
  // The failed AddAnimationAndPlay must be told under its own name. The " line:" matters in this
  // text, as "function:AddAnimation" alone would also match the longer name.
  EXPECT_THAT(complaints, testing::Not(testing::HasSubstr("function:AddAnimation line:")));
  for (const char* operation :
       {"GetAnimationFrames", "ChangeBoneSkin", "AddParticle", "RemoveParticle", "AddAnimationAndPlay"}) {
    EXPECT_THAT(complaints, testing::HasSubstr(fmt::format(
                                "Classes/Implementary/Screen/AnimationTools.cpp function:{} line:", operation)));
  }
}

TEST_F(AnimationToolsTest, AParticleReplacesItsNamesakeOnlyWhenAsked) {
  UseTestResources();
  ASSERT_TRUE(ParticleTbl::SharedParticalTbl().Load("data/sample_particles.json"));
  // With true the second particle takes the first one's place and the parent keeps one child; with
  // false the third is added beside it, making two.
  ASSERT_TRUE(tools_.AddParticle(1, parent_, {}, true));
  ASSERT_TRUE(tools_.AddParticle(1, parent_, {}, true));
  EXPECT_EQ(parent_->child_count(), 1);
  tools_.AddParticle(1, parent_, {}, false);
  EXPECT_EQ(parent_->child_count(), 2);
}

}  // namespace
