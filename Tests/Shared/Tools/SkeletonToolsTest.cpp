/*
 * Covers the skeleton helpers: SpineTools, which adds, plays and re-dresses skeletons, the two
 * caches it works beside, and the slot actions. The fixture adds one puppet to the stage through
 * the shared tools, and the tests then step time and read bones, pixels, callbacks and the log.
 * Caches, tools and table are shared objects that outlive a test, so what a cache call returns
 * depends on what was loaded before it. Many checks therefore come in pairs, one call to change
 * the state and a second to show that it changed.
 */
#include "Classes/Implementary/Data/Static/AniTbl.h"
#include "Classes/Implementary/Screen/SpineTools.h"
#include "Classes/Shared/Tools/SpineAction.h"
#include "Classes/Shared/Tools/SpineCache.h"
#include "Classes/Shared/Tools/SpineTextureCache.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Files/Files.h"
#include "Tests/Driver/LogWatch.h"
#include "Tests/Driver/ScratchFolder.h"
#include "Tests/Engine/StageTest.h"

using namespace engine;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

class SkeletonToolsTest : public StageTest {
 protected:
  SpineTools& tools_ = SpineTools::SharedSpineTools();
  SpineCache& cache_ = SpineCache::SharedSpineCache();
  // Members are set up in the order they are declared, so tools_ must stand before puppet_, and
  // puppet_ before head_. The puppet starts out hidden; a test that reads its pixels has to show
  // it first.
  Skeleton* puppet_ = tools_.AddAnimation("puppet.json", "puppet.atlas", &scene(), 4, {100, 100}, true);
  Bone* head_ = tools_.GetSlot(puppet_, "head");
  int calls_ = 0;
  const Callback done_ = [this] { ++calls_; };
};

TEST_F(SkeletonToolsTest, AddsHiddenAtTheParentsAnchorAndKeepsListenersUntilStopped) {
  Node& parent = *Show(R"({"Node_a": {"size": [200, 100], "z": 3}})").children().front();
  // The parent is 200 by 100, so its middle is (100, 50). The skeleton takes the parent's z of 3,
  // not the 9 passed in.
  const Skeleton* added = tools_.AddAnimation("puppet.json", "puppet.atlas", &parent, 9, {0, 0}, false);
  EXPECT_EQ(added->position(), Vec2(100, 50));
  EXPECT_EQ(added->z_order(), 3);
  EXPECT_FALSE(added->visible());

  tools_.PlayAnimation(
      puppet_, "hop", {}, {}, [&](int, int) { ++calls_; }, {}, false);
  // Played again without listeners, the animation still reports to the one given before. After
  // StopAnimation the third play reports to nobody, so the count stays at 1; 0 would mean that the
  // second play dropped the listener, 2 that the stop kept it.
  tools_.PlayAnimation(puppet_, "hop", {}, {}, {}, {}, false);
  Step(40);
  tools_.StopAnimation(puppet_);
  tools_.PlayAnimation(puppet_, "hop", {}, {}, {}, {}, false);
  Step(40);
  EXPECT_EQ(calls_, 1);
  EXPECT_FALSE(tools_.PlayAnimation(puppet_, "missing", {}, {}, {}, {}, false));
}

TEST_F(SkeletonToolsTest, AddsAndPlaysARowOfTheTableAndNamesEachStepThatFails) {
  ScratchFolder scratch;
  const std::string path = scratch.path() / "animations.json";
  ASSERT_TRUE(Files::Write(path, R"([
    {"ID": 1, "Name": "", "Type": 2, "AniFilePath": "puppet.json", "AniFileName": "puppet.atlas", "AniName": "hop"},
    {"ID": 2, "Name": "", "Type": 3, "AniFilePath": "puppet.json", "AniFileName": "puppet.atlas", "AniName": "hop"}])"));
  AniTbl& table = AniTbl::SharedAniTbl();
  ASSERT_TRUE(table.Load(path));

  const Skeleton* played = tools_.AddAnimationAndPlay(EAniId{1}, &scene(), {0, 0}, false);
  ASSERT_NE(played, nullptr);
  EXPECT_TRUE(played->visible());
  EXPECT_EQ(played->tag(), 1);

  LogWatch log;
  EXPECT_EQ(tools_.AddAnimationAndPlay(EAniId{2}, &scene(), {0, 0}, false), nullptr);
  EXPECT_EQ(log.TakeComplaints(), "") << "a row of another kind is refused without a word";
  // The failure is told twice, by AddAnimation for the missing parent and by its caller for the
  // missing skeleton. Taking the complaints empties the log, so they are kept in a string for both
  // checks.
  EXPECT_EQ(tools_.AddAnimationAndPlay(EAniId{1}, nullptr, {0, 0}, false), nullptr);
  const std::string complaints = log.TakeComplaints();
  EXPECT_THAT(complaints, HasSubstr("function:AddAnimation line:"));
  EXPECT_THAT(complaints, HasSubstr("function:AddAnimationAndPlay line:"));
  EXPECT_EQ(tools_.AddAnimationAndPlay(EAniId{3}, &scene(), {0, 0}, false), nullptr);
  EXPECT_THAT(log.TakeComplaints(), HasSubstr("function:AddAnimationAndPlay line:"));
  // The table is shared, so its rows must not be left for other tests.
  table.Clear();
}

TEST_F(SkeletonToolsTest, ChainsMixAndReportTheirLastAnimation) {
  tools_.PlayMixAnimation(puppet_, "idle", "lean", true, 1, false, {}, {}, {}, {});
  // 66 frames are 1.1 s, which is 0.1 s past the 1 s given for the change to the second animation.
  // The body is then expected two thirds of the way from -10 to 10, at about 3.33.
  Step(66);
  EXPECT_NEAR(tools_.GetSlotPos(tools_.GetBone(puppet_, "body")).x, -10 + 20 * 0.1f / 0.15f, 0.1);

  tools_.PlayMixBackAnimation(puppet_, "idle", "hop", false, false, 0.5f, {}, {}, [&](int, int) { ++calls_; }, {});
  Step(118);
  EXPECT_EQ(calls_, 0);
  Step(200);
  EXPECT_EQ(calls_, 1);

  // A string keeps the order as well as the number of passes: two of the first animation within
  // its 2.1 s, one of the second within 0.6 s, then one of the last.
  std::string passes;
  tools_.PlayMix3Animation(
      puppet_, "idle", "hop", "lean", true, true, 2.1f, 0.6f, [&] { passes += 'a'; }, [&] { passes += 'b'; },
      [&] { passes += 'c'; }, {});
  Step(300);
  EXPECT_EQ(passes, "aabc");
}

TEST_F(SkeletonToolsTest, LivingSkeletonsOutlastTheCacheAndAFailedLoadIsReportedOnce) {
  // False means that nothing had to be read, as the fixture has already loaded this pair. Once the
  // cache is emptied the same call returns true, while the puppet made earlier still plays.
  EXPECT_FALSE(cache_.PreloadSpineAni("puppet.json", "puppet.atlas"));
  cache_.RemoveAllData();
  EXPECT_TRUE(tools_.PlayAnimation(puppet_, "hop", {}, {}, {}, {}, true));
  Step(15);
  EXPECT_NEAR(tools_.GetSlotWorldPos(puppet_, "head").y, 160, 0.1);
  EXPECT_TRUE(cache_.PreloadSpineAni("puppet.json", "puppet.atlas"));

  // An atlas that is missing or is no sheet is told as such, and then the skeleton that needed it; a skeleton that
  // cannot be read, by the reader's words.
  ScratchFolder scratch;
  const std::string broken = scratch.path() / "broken.atlas";
  ASSERT_TRUE(Files::Write(broken, R"({"pictures": []})"));
  LogWatch log;
  // The field told holds the words of the first complaint, and lines the number of failed asserts:
  // one for a missing skeleton file, two for a bad atlas, since the skeleton that needs it fails
  // after it.
  const struct {
    std::string json, atlas, told;
    int lines;
  } kCases[] = {
      {"none.json", "puppet.atlas", "there is no file none.json", 1},
      {"puppet.json", "none.atlas", "Error reading atlas file.", 2},
      {"puppet.json", broken, "Error reading atlas file.", 2},
  };
  for (const auto& [json, atlas, told, lines] : kCases) {
    EXPECT_EQ(cache_.AddSpineAni(json, atlas), nullptr);
    const std::string complaints = log.TakeComplaints();
    EXPECT_THAT(complaints,
                StartsWith("Assert failed: " + told + "\nClasses/Shared/Tools/SpineCache.cpp function:AddData line:"));
    EXPECT_THAT(complaints, testing::Not(HasSubstr("animation "))) << "told by the cache alone";
    int told_lines = 0;
    for (size_t at = complaints.find("Assert failed: "); at != std::string::npos;
         at = complaints.find("Assert failed: ", at + 1))
      ++told_lines;
    EXPECT_EQ(told_lines, lines) << complaints;
    // The failed pair stays in the cache, empty, and is not read again.
    EXPECT_TRUE(cache_.IsPreLoad(json, atlas));
    EXPECT_FALSE(cache_.PreloadSpineAni(json, atlas));
    EXPECT_EQ(cache_.AddSpineAni(json, atlas), nullptr);
    // The complaint now names AddSpineAni, not AddData, so the files were not read a second time.
    // It also comes first in the log, so PreloadSpineAni has said nothing before it.
    EXPECT_THAT(log.TakeComplaints(), StartsWith("Classes/Shared/Tools/SpineCache.cpp function:AddSpineAni line:"));
  }

  // A pair that names no atlas is told for it, and the skeleton is still read.
  EXPECT_TRUE(cache_.PreloadSpineAni("puppet.json", ""));
  EXPECT_THAT(log.TakeComplaints(), StartsWith("Assert failed: Error reading atlas file.\n"
                                               "Classes/Shared/Tools/SpineCache.cpp function:AddData line:"));
  EXPECT_FALSE(tools_.PlayAnimation(nullptr, "hop", {}, {}, {}, {}, true));
}

TEST_F(SkeletonToolsTest, SwapsAttachmentsAndTheirTextures) {
  puppet_->set_visible(true);
  EXPECT_TRUE(tools_.UpdateSlotSkin(puppet_, "head", "glad"));
  // An unknown attachment is refused and the slot keeps "glad", which the blue pixel confirms.
  EXPECT_FALSE(tools_.UpdateSlotSkin(puppet_, "head", "cross"));
  EXPECT_THAT(ColorAt(100, 130), LooksLike(Color::kBlue));

  // A picture that does not load is told by the loader, and the attachment keeps what it drew.
  {
    LogWatch log;
    log.Allow("no_such.png");
    EXPECT_TRUE(tools_.ReplaceSlotAttachmentSkin(puppet_, "head", "glad", "no_such.png"));
    EXPECT_TRUE(log.Saw("no_such.png"));
  }
  EXPECT_THAT(ColorAt(100, 130), LooksLike(Color::kBlue));
  EXPECT_TRUE(tools_.ReplaceSlotAttachmentSkin(puppet_, "head", "glad", "paint/brush.png"));
  EXPECT_THAT(ColorAt(107, 137), LooksLike(Color::kWhite));
  SpineTextureCache& textures = SpineTextureCache::SharedSpineTextureCache();
  // The reference keeps the texture alive, so the cache can still be asked about it later.
  // RemoveUnusedTextures must spare it while the attachment draws with it. Releasing the
  // attachment brings its own picture back but leaves the texture in the cache: the first
  // RemoveTexture finds it and the second does not.
  const RefPtr<Texture> texture = head_->display()->texture();
  textures.RemoveUnusedTextures();
  tools_.ReleaseSlotAttachmentSkin(puppet_, "head", "glad");
  EXPECT_THAT(ColorAt(100, 130), LooksLike(Color::kBlue));
  EXPECT_TRUE(textures.RemoveTexture(texture));
  EXPECT_FALSE(textures.RemoveTexture(texture));

  // Nothing takes the picture, so nothing holds it.
  const RefPtr<Texture> unused = textures.AddImage("paint/sheet.png");
  EXPECT_FALSE(tools_.ReplaceSlotAttachmentSkin(puppet_, "head", "no_such_attachment", "paint/sheet.png"));
  EXPECT_FALSE(tools_.ReplaceSlotAttachmentSkin(puppet_, "no_such_slot", "glad", "paint/sheet.png"));
  // Had one of the refused swaps counted a user, the texture would survive this and RemoveTexture
  // would still find it.
  textures.RemoveUnusedTextures();
  EXPECT_FALSE(textures.RemoveTexture(unused));

  // Only a missing slot fails; a picture that does not load is told by the loader, and the slot keeps what it shows.
  EXPECT_FALSE(tools_.ReplaceSlotSkin(puppet_, "paint/sheet.png", "no_such_slot"));
  EXPECT_TRUE(tools_.ReplaceSlotSkin(puppet_, "no_such.png", "head"));
  EXPECT_EQ(tools_.GetDisplaySkinName(puppet_, "head"), "glad");
  EXPECT_THAT(ColorAt(100, 130), LooksLike(Color::kBlue));
  EXPECT_TRUE(tools_.ReplaceSlotSkin(puppet_, "paint/sheet.png", "head"));
  EXPECT_THAT(ColorAt(135, 130), LooksLike(Color::kGreen));
  // A second skeleton with an empty head is the source here, and the puppet the target. Copying an
  // empty slot succeeds and leaves the puppet's head empty too, until the default brings back
  // "calm".
  Skeleton* bald = cache_.AddSpineAni("puppet.json", "puppet.atlas");
  tools_.UpdateSlotSkin(bald, "head", "");
  EXPECT_TRUE(tools_.CopySlotSkin(puppet_, bald, "head"));
  EXPECT_FALSE(tools_.IsDisplaySkin(puppet_, "head"));
  tools_.SetSlotDefaultSkin(puppet_, "head");
  EXPECT_EQ(tools_.GetDisplaySkinName(puppet_, "head"), "calm");
}

// The puffer's one slot has an emitter, "smoke", and a picture, "dot", and starts with nothing showing.
TEST_F(SkeletonToolsTest, AnEmitterIsAnAttachmentThatThePictureSwapsLeaveAsItIs) {
  Skeleton* puffer = tools_.AddAnimation("puffer.json", "puppet.atlas", &scene(), 5, {100, 100}, true);
  puffer->set_visible(true);
  Bone* puff = tools_.GetSlot(puffer, "puff");
  for (const std::string shown : {"", "smoke", "dot"}) {
    ASSERT_TRUE(tools_.UpdateSlotSkin(puffer, "puff", shown));
    EXPECT_EQ(tools_.IsDisplaySkin(puffer, "puff"), !shown.empty()) << shown;
    EXPECT_EQ(tools_.GetDisplaySkinName(puffer, "puff"), shown);
  }
  Node* smoke = tools_.GetAttachment(puffer, "puff", "smoke");
  ASSERT_NE(smoke, nullptr);
  EXPECT_EQ(smoke, puff->FindDisplay("smoke")->particles.get());
  EXPECT_EQ(tools_.GetAttachment(puffer, "puff", "dot"), puff->FindDisplay("dot")->sprite.get());
  // The default is the emitter, even though the slot starts out empty.
  ASSERT_TRUE(tools_.SetSlotDefaultSkin(puffer, "puff"));
  EXPECT_EQ(puff->display_node(), smoke);
  Skeleton* twin = cache_.AddSpineAni("puffer.json", "puppet.atlas");
  ASSERT_TRUE(tools_.CopySlotSkin(twin, puffer, "puff"));
  EXPECT_EQ(tools_.GetDisplaySkinName(twin, "puff"), "smoke");

  // The emitter takes no picture, counts no user of one, and has none to give back.
  SpineTextureCache& textures = SpineTextureCache::SharedSpineTextureCache();
  // Holding the texture here must not count as a use, or RemoveUnusedTextures would keep it and
  // the check on the emitter would prove nothing.
  const RefPtr<Texture> brush = textures.AddImage("paint/brush.png");
  EXPECT_TRUE(tools_.ReplaceSlotAttachmentSkin(puffer, "puff", "smoke", "paint/brush.png"));
  tools_.ReleaseSlotAttachmentSkin(puffer, "puff", "smoke");
  EXPECT_EQ(puff->display_node(), smoke);
  textures.RemoveUnusedTextures();
  EXPECT_FALSE(textures.RemoveTexture(brush)) << "a user was counted for the emitter";
  Step(6);
  EXPECT_NE(ColorAt(100, 100), Color::kBlack) << "it still puffs";
  // The picture beside it in the same slot takes one and gives it back.
  const Sprite& dot = *puff->FindDisplay("dot")->sprite;
  EXPECT_TRUE(tools_.ReplaceSlotAttachmentSkin(puffer, "puff", "dot", "paint/brush.png"));
  const Texture* taken = dot.texture();
  // Asking the cache for the same picture gives the very texture the sprite draws with, so the
  // swap went through the cache.
  EXPECT_EQ(taken, textures.AddImage("paint/brush.png"));
  tools_.ReleaseSlotAttachmentSkin(puffer, "puff", "dot");
  EXPECT_NE(dot.texture(), taken);

  // The slot's emitter fades with it, and a picture may take its place.
  tools_.UpdateSlotSkin(puffer, "puff", "");
  tools_.UpdateSlotSkin(puffer, "puff", "smoke");
  tools_.SlotFadeOut(puffer, "puff", 0.05f);
  // The fade lasts 0.05 s, or 3 frames, so it is over after 4. It leaves the slot transparent,
  // which is why the alpha is set back to 1 before the next swap.
  Step(4);
  EXPECT_EQ(ColorAt(100, 100), Color::kBlack);
  tools_.SetSlotAlpha(puff, 1);
  EXPECT_TRUE(tools_.ReplaceSlotSkin(puffer, "paint/sheet.png", "puff"));
  EXPECT_EQ(smoke->parent(), nullptr);
  // A picture put in by ReplaceSlotSkin goes by the name of the slot, not by that of an
  // attachment.
  EXPECT_EQ(tools_.GetDisplaySkinName(puffer, "puff"), "puff");
}

TEST_F(SkeletonToolsTest, SlotTweensEndWhereTheySay) {
  tools_.UpdateSlotScale(puppet_, "head", 0.5f);
  tools_.SlotAppearAction(puppet_, "head", done_, 0, true);
  Step(34);
  // The slot grows back to the scale it had before, 0.5, and not to 1.
  EXPECT_EQ(head_->scale(), 0.5f);
  tools_.SlotDisappearAction(puppet_, "head", done_, 0, true);
  Step(30);
  // The slot itself ends at 0, while the whole skeleton is hidden and left at a scale of 0.5.
  EXPECT_EQ(head_->scale(), 0);
  EXPECT_EQ(puppet_->scale(), 0.5f);
  EXPECT_FALSE(puppet_->visible());
  tools_.SlotFadeScaleIn(puppet_, "head", 0.5f, done_);
  // Half of the 0.5 s has passed, so the alpha stands at one half.
  Step(15);
  EXPECT_NEAR(head_->alpha(), 0.5f, 1e-3);
  Step(15);
  // One call from each of the three tweens.
  EXPECT_EQ(calls_, 3);
  tools_.SlotFadeIn(puppet_, "missing", 1, done_);
  EXPECT_EQ(puppet_->running_action_count(), 0);
}

// A missing skeleton is told, and so is the slot that it therefore lacks.
TEST_F(SkeletonToolsTest, ASlotOperationTellsAMissingSkeletonAndItsSlot) {
  LogWatch log;
  tools_.UpdateSlotAlpha(nullptr, "head", 1);
  // Count adds up over the life of the log: two for the missing skeleton, one for itself and one
  // for its slot, then a third for the slot alone.
  EXPECT_EQ(log.Count("function:UpdateSlotAlpha"), 2);
  tools_.UpdateSlotAlpha(puppet_, "missing", 1);
  EXPECT_EQ(log.Count("function:UpdateSlotAlpha"), 3);
  log.TakeComplaints();
}

TEST_F(SkeletonToolsTest, SlotActionsStackTurnTheShortWayAndReverse) {
  // From 350 to 10 the short way is 20 degrees forward, so the rotation ends at 370; the long way
  // would go back by 340.
  head_->set_rotation(350);
  head_->set_alpha(0.5f);
  SlotAction* move = SlotMoveBy::Create(head_, 1, {10, 0});
  // A fade reversed is the same fade again, linked back to the one it came from.
  SlotAction* fade_out = SlotFadeOut::Create(head_, 1);
  auto* fade_out_back = dynamic_cast<SlotFadeOut*>(fade_out->Reverse());
  ASSERT_NE(fade_out_back, nullptr);
  EXPECT_EQ(fade_out_back->reverse_link(), fade_out);
  SlotAction* fade_in = SlotFadeIn::Create(head_, 1);
  auto* fade_in_back = dynamic_cast<SlotFadeIn*>(fade_in->Reverse());
  ASSERT_NE(fade_in_back, nullptr);
  EXPECT_EQ(fade_in_back->reverse_link(), fade_in);
  // The six run side by side on one slot, so their moves add up: twice 10 gives x = 20, and the
  // reversed move takes 5 from a y of 30. The action without a slot changes nothing. The cast is
  // needed because a braced list must have elements of one type.
  for (SlotAction* action :
       {move, move->Clone(), SlotMoveBy::Create(head_, 1, {0, 5})->Reverse(), static_cast<SlotAction*>(fade_in_back),
        SlotRatateTo::Create(head_, 1, 10)->Clone(), SlotMoveTo::Create(nullptr, 1, {0, 0})->Clone()}) {
    puppet_->RunAction(action);
  }
  Step(60);
  EXPECT_NEAR(head_->position_x(), 20, 1e-3);
  EXPECT_NEAR(head_->position_y(), 25, 1e-3);
  EXPECT_EQ(head_->rotation(), 370);
  EXPECT_EQ(head_->alpha(), 1);
  // A scale to a fixed value has no reverse, so callers must expect null here.
  EXPECT_EQ(SlotScaleTo::Create(head_, 1, 2, 2)->Reverse(), nullptr);
}

// The slot belongs to its skeleton: an action that runs on another node does not keep it, and goes on without it.
TEST_F(SkeletonToolsTest, ASlotActionDoesNotKeepItsSkeletonsSlotAlive) {
  Skeleton* doll = tools_.AddAnimation("puppet.json", "puppet.atlas", &scene(), 4, {0, 0}, true);
  const WeakPtr<Bone> slot = tools_.GetSlot(doll, "head");
  // The test keeps its own reference to the action, so that it can still ask for the slot once the
  // skeleton is gone.
  const RefPtr<SlotAction> fade = SlotFadeOut::Create(slot, 1);
  scene().RunAction(fade.get());
  Step(10);
  doll->RemoveFromParent();
  // References waiting in the pool would keep the skeleton alive, and the weak pointer would not
  // yet be empty.
  DrainAutoreleasePool();
  EXPECT_EQ(slot.get(), nullptr);
  EXPECT_EQ(fade->slot(), nullptr);
  // Runs past the end of the 1 s fade, so the action also has to update and finish without a slot.
  Step(60);
}

// Without a slot an action only lets its time pass; those that would start from the slot's pose say so.
TEST_F(SkeletonToolsTest, ASlotActionWithoutItsSlotComplainsOnlyWhenItNeedsThePose) {
  LogWatch log;
  const RefPtr<SlotAction> quiet[] = {SlotMoveBy::Create(nullptr, 0.1f, {1, 1}), SlotFadeIn::Create(nullptr, 0.1f)};
  // SlotRatateBy belongs here although it turns by an amount, while SlotMoveBy above stays quiet.
  const RefPtr<SlotAction> loud[] = {SlotMoveTo::Create(nullptr, 0.1f, {1, 1}),
                                     SlotScaleTo::Create(nullptr, 0.1f, 2, 2), SlotRatateTo::Create(nullptr, 0.1f, 90),
                                     SlotRatateBy::Create(nullptr, 0.1f, 90)};
  // Creating actions without a slot is logged already. Those complaints are taken out here, so the
  // checks below see what running the actions adds.
  EXPECT_NE(log.TakeComplaints(), "");
  for (const RefPtr<SlotAction>& action : quiet) puppet_->RunAction(action.get());
  Step(2);
  EXPECT_EQ(log.TakeComplaints(), "");
  for (const RefPtr<SlotAction>& action : loud) {
    // The actions start one at a time, so that each has to make its own complaint.
    puppet_->RunAction(action.get());
    Step(2);
    // The place alone, with no message.
    EXPECT_THAT(log.TakeComplaints(), StartsWith("Classes/Shared/Tools/SpineAction.cpp function:Begin line:"));
  }
}

}  // namespace
