#include "Classes/Implementary/Screen/SpineTools.h"
#include "Classes/Shared/Tools/SpineAction.h"
#include "Classes/Shared/Tools/SpineCache.h"
#include "Classes/Shared/Tools/SpineTextureCache.h"
#include "Engine/Animation/Skeleton.h"
#include "Tests/Engine/StageTest.h"

using namespace engine;

namespace {

class SkeletonToolsTest : public StageTest {
 protected:
  SpineTools& tools = SpineTools::SharedSpineTools();
  SpineCache& cache = SpineCache::SharedSpineCache();
  Skeleton* puppet = tools.AddAnimation("puppet.json", "puppet.atlas", &scene(), 4, {100, 100}, true);
  Bone* head = tools.GetSlot(puppet, "head");
  int calls = 0;
  const Callback done = [this] { ++calls; };
};

TEST_F(SkeletonToolsTest, AddsHiddenAtTheParentsAnchorAndKeepsListenersUntilStopped) {
  Node& parent = *Show(R"({"Node_a": {"size": [200, 100], "z": 3}})").children().front();
  const Skeleton* added = tools.AddAnimation("puppet.json", "puppet.atlas", &parent, 9, {0, 0}, false);
  EXPECT_EQ(added->position(), Vec2(100, 50));
  EXPECT_EQ(added->z_order(), 3);
  EXPECT_FALSE(added->visible());

  tools.PlayAnimation(puppet, "hop", {.complete = [&](int, int) { ++calls; }}, false);
  tools.PlayAnimation(puppet, "hop", {}, false);
  Step(40);
  tools.StopAnimation(puppet);
  tools.PlayAnimation(puppet, "hop", {}, false);
  Step(40);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(tools.PlayAnimation(puppet, "missing", {}, false));
}

TEST_F(SkeletonToolsTest, ChainsMixAndReportTheirLastAnimation) {
  tools.PlayMixAnimation(puppet, "idle", "lean", true, 1, false, {});
  Step(66);
  EXPECT_NEAR(tools.GetSlotPos(tools.GetBone(puppet, "body")).x, -10 + 20 * 0.1f / 0.15f, 0.1);

  tools.PlayMixBackAnimation(puppet, "idle", "hop", false, false, 0.5f, {.complete = [&](int, int) { ++calls; }});
  Step(118);
  EXPECT_EQ(calls, 0);
  Step(200);
  EXPECT_EQ(calls, 1);

  std::string passes;
  tools.PlayMix3Animation(
      puppet, "idle", "hop", "lean", true, true, 2.1f, 0.6f, [&] { passes += 'a'; }, [&] { passes += 'b'; },
      [&] { passes += 'c'; }, {});
  Step(300);
  EXPECT_EQ(passes, "aabc");
}

TEST_F(SkeletonToolsTest, LivingSkeletonsOutlastTheCacheAndAFailedLoadIsNotCached) {
  EXPECT_FALSE(cache.PreloadSpineAni("puppet.json", "puppet.atlas"));
  cache.RemoveAllData();
  EXPECT_TRUE(tools.PlayAnimation(puppet, "hop", {}, true));
  Step(15);
  EXPECT_NEAR(tools.GetSlotWorldPos(puppet, "head").y, 160, 0.1);
  EXPECT_TRUE(cache.PreloadSpineAni("puppet.json", "puppet.atlas"));

  LogWatch log;
  for (const auto& [json, atlas] : {std::pair{"none.json", "puppet.atlas"}, {"puppet.json", "none.atlas"}}) {
    EXPECT_EQ(cache.AddSpineAni(json, atlas), nullptr);
    EXPECT_FALSE(cache.IsPreLoad(json, atlas));
  }
  EXPECT_TRUE(log.Saw("Error reading atlas file."));
  EXPECT_FALSE(tools.PlayAnimation(nullptr, "hop", {}, true));
}

TEST_F(SkeletonToolsTest, SwapsAttachmentsAndTheirTextures) {
  puppet->set_visible(true);
  EXPECT_TRUE(tools.UpdateSlotSkin(puppet, "head", "glad"));
  EXPECT_FALSE(tools.UpdateSlotSkin(puppet, "head", "cross"));
  EXPECT_THAT(ColorAt(100, 130), LooksLike(Color::kBlue));

  EXPECT_TRUE(tools.ReplaceSlotAttachmentSkin(puppet, "head", "glad", "paint/brush.png"));
  EXPECT_THAT(ColorAt(107, 137), LooksLike(Color::kWhite));
  SpineTextureCache& textures = SpineTextureCache::SharedSpineTextureCache();
  const RefPtr<Texture> texture = head->display()->texture();
  textures.RemoveUnusedTextures();
  tools.ReleaseSlotAttachmentSkin(puppet, "head", "glad");
  EXPECT_THAT(ColorAt(100, 130), LooksLike(Color::kBlue));
  EXPECT_TRUE(textures.RemoveTexture(texture));
  EXPECT_FALSE(textures.RemoveTexture(texture));

  EXPECT_TRUE(tools.ReplaceSlotSkin(puppet, "paint/sheet.png", "head"));
  EXPECT_THAT(ColorAt(135, 130), LooksLike(Color::kGreen));
  Skeleton* bald = cache.AddSpineAni("puppet.json", "puppet.atlas");
  tools.UpdateSlotSkin(bald, "head", "");
  EXPECT_TRUE(tools.CopySlotSkin(puppet, bald, "head"));
  EXPECT_FALSE(tools.IsDisplaySkin(puppet, "head"));
  tools.SetSlotDefaultSkin(puppet, "head");
  EXPECT_EQ(tools.GetDisplaySkinName(puppet, "head"), "calm");
}

TEST_F(SkeletonToolsTest, SlotTweensEndWhereTheySay) {
  tools.UpdateSlotScale(puppet, "head", 0.5f);
  tools.SlotAppearAction(puppet, "head", done, 0, true);
  Step(34);
  EXPECT_EQ(head->scale(), 0.5f);
  tools.SlotDisappearAction(puppet, "head", done, 0, true);
  Step(30);
  EXPECT_EQ(head->scale(), 0);
  EXPECT_EQ(puppet->scale(), 0.5f);
  EXPECT_FALSE(puppet->visible());
  tools.SlotFadeScaleIn(puppet, "head", 0.5f, done);
  Step(15);
  EXPECT_NEAR(head->alpha(), 0.5f, 1e-3);
  Step(15);
  EXPECT_EQ(calls, 3);
  tools.SlotFadeIn(puppet, "missing", 1, done);
  EXPECT_EQ(puppet->running_action_count(), 0);
}

TEST_F(SkeletonToolsTest, SlotActionsStackTurnTheShortWayAndReverse) {
  head->set_rotation(350);
  SlotAction* move = SlotMoveBy::Create(head, 1, {10, 0});
  SlotAction* fade_in = SlotFadeIn::Create(head, 1);
  SlotAction* fade_out = fade_in->Reverse();
  EXPECT_EQ(static_cast<SlotFadeTo*>(fade_out)->reverse_link(), fade_in);
  for (SlotAction* action :
       {move, move->Clone(), SlotMoveBy::Create(head, 1, {0, 5})->Reverse(), fade_out,
        SlotRatateTo::Create(head, 1, 10)->Clone(), SlotMoveTo::Create(nullptr, 1, {0, 0})->Clone()}) {
    puppet->RunAction(action);
  }
  Step(60);
  EXPECT_NEAR(head->position_x(), 20, 1e-3);
  EXPECT_NEAR(head->position_y(), 25, 1e-3);
  EXPECT_EQ(head->rotation(), 370);
  EXPECT_EQ(head->alpha(), 0);
  EXPECT_EQ(SlotScaleTo::Create(head, 1, 2, 2)->Reverse(), nullptr);
}

}  // namespace
