#include "Classes/Implementary/Screen/SpineTools.h"
#include "Classes/Shared/Tools/ActionSteps.h"
#include "Classes/Shared/Tools/SpineAction.h"
#include "Classes/Shared/Tools/SpineTextureCache.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Base/Log.h"

using namespace engine;
using namespace engine::act;
using namespace steps;

namespace {

using Caller = std::source_location;

// These log in the caller's name: the first a missing skeleton, the second a missing slot as well, and a slot is
// missing from a skeleton that is.
Bone* FindSlot(Skeleton* skeleton, const std::string& name, Caller caller = Caller::current()) {
  return Verify(skeleton, {}, caller) ? skeleton->FindBone(name) : nullptr;
}

Bone* RequireSlot(Skeleton* skeleton, const std::string& name, Caller caller = Caller::current()) {
  Bone* slot = FindSlot(skeleton, name, caller);
  Verify(slot, {}, caller);
  return slot;
}

// The slot to tween, with its skeleton shown and, with `stop`, stopped.
Bone* PrepareSlot(Skeleton* skeleton, const std::string& name, bool stop = true, Caller caller = Caller::current()) {
  Bone* slot = RequireSlot(skeleton, name, caller);
  if (slot && Prepare(skeleton, stop)) skeleton->set_visible(true);
  return slot;
}

Action* SlotSquashes(Bone* slot, Vec2 rest, std::span<const Squash> stages) {
  std::vector<Action*> tweens;
  for (const Squash& stage : stages) {
    const Vec2 scale = rest * stage.scale;
    auto* tween = SlotScaleTo::Create(slot, stage.seconds, scale.x, scale.y);
    tween->set_ease(stage.ease);
    tweens.push_back(tween);
  }
  return Sequence(tweens);
}

void Collapse(Bone& slot) {
  slot.set_alpha(0);
  slot.set_scale(0);
}

}  // namespace

Bone* SpineTools::GetBone(Skeleton* skeleton, const std::string& name) { return FindSlot(skeleton, name); }

Bone* SpineTools::GetSlot(Skeleton* skeleton, const std::string& name) { return FindSlot(skeleton, name); }

Node* SpineTools::GetAttachment(Skeleton* skeleton, const std::string& slot, const std::string& attachment) {
  const Bone* bone = FindSlot(skeleton, slot);
  const Bone::Display* display = bone ? bone->FindDisplay(attachment) : nullptr;
  if (!display) return nullptr;
  // An emitter is an attachment as well: its sprite alone would be null, a wrong answer for one the slot has.
  return display->sprite ? static_cast<Node*>(display->sprite.get()) : display->particles.get();
}

Vec2 SpineTools::GetSlotWorldPos(Skeleton* skeleton, const std::string& slot) {
  const Bone* bone = FindSlot(skeleton, slot);
  if (!bone) return {0, 0};
  Vec2 place{0, 0};
  for (const Node* node = bone; node != skeleton; node = node->parent()) place = node->NodeToParent().Apply(place);
  return skeleton->ConvertToWorldSpace({0, 0}) + place;
}

Vec2 SpineTools::GetSlotScale(const Bone* slot) { return slot ? slot->scale_xy() : Vec2{0, 0}; }

Vec2 SpineTools::GetSlotPos(const Bone* slot) { return slot ? slot->position() : Vec2{0, 0}; }

float SpineTools::GetSlotRotate(const Bone* slot) { return slot ? slot->rotation() : 0; }

float SpineTools::GetSlotAlpha(const Bone* slot) { return slot ? slot->alpha() : 0; }

void SpineTools::SetSlotScale(Bone* slot, Vec2 scale) {
  if (slot) slot->set_scale(scale);
}

void SpineTools::SetSlotPos(Bone* slot, Vec2 position) {
  if (slot) slot->set_position(position);
}

void SpineTools::SetSlotRotate(Bone* slot, float degrees) {
  if (slot) slot->set_rotation(degrees);
}

void SpineTools::SetSlotAlpha(Bone* slot, float alpha) {
  if (slot) slot->set_alpha(alpha);
}

void SpineTools::UpdateSlotAlpha(Skeleton* skeleton, const std::string& slot, float alpha) {
  SetSlotAlpha(RequireSlot(skeleton, slot), alpha);
}

void SpineTools::UpdateSlotScale(Skeleton* skeleton, const std::string& slot, Vec2 scale) {
  SetSlotScale(RequireSlot(skeleton, slot), scale);
}

void SpineTools::UpdateSlotScale(Skeleton* skeleton, const std::string& slot, float scale) {
  UpdateSlotScale(skeleton, slot, Vec2(scale));
}

bool SpineTools::UpdateSlotSkin(Skeleton* skeleton, const std::string& slot, const std::string& attachment) {
  Bone* bone = FindSlot(skeleton, slot);
  return bone && bone->ShowDisplay(attachment);
}

bool SpineTools::CopySlotSkin(Skeleton* target, Skeleton* source, const std::string& slot) {
  const Bone* bone = FindSlot(source, slot);
  return bone && UpdateSlotSkin(target, slot, bone->display_name());
}

bool SpineTools::SetSlotDefaultSkin(Skeleton* skeleton, const std::string& slot) {
  Bone* bone = FindSlot(skeleton, slot);
  if (bone) bone->ShowDisplay(0);
  return bone != nullptr;
}

bool SpineTools::IsDisplaySkin(Skeleton* skeleton, const std::string& slot) {
  const Bone* bone = RequireSlot(skeleton, slot);
  // An emitter counts as shown: asking for a sprite alone would say false for a slot that shows one, while
  // GetDisplaySkinName gives its name.
  return bone && bone->display_node();
}

std::string SpineTools::GetDisplaySkinName(Skeleton* skeleton, const std::string& slot) {
  const Bone* bone = RequireSlot(skeleton, slot);
  return bone ? bone->display_name() : std::string();
}

bool SpineTools::ReplaceSlotSkin(Skeleton* skeleton, const std::string& image, const std::string& slot) {
  Bone* bone = FindSlot(skeleton, slot);
  if (!bone) return false;
  // A picture that does not load is told by the loader, and the slot keeps what it showed. The answer is about the
  // slot alone.
  if (const Picture picture = Picture::Load(image)) bone->ShowPicture(picture);
  return true;
}

bool SpineTools::ReplaceSlotAttachmentSkin(Skeleton* skeleton, const std::string& slot, const std::string& attachment,
                                           const std::string& image) {
  Bone* bone = FindSlot(skeleton, slot);
  // The cache counts a user only for an attachment that takes the picture: one counted for nothing would never be
  // given back, and the texture would stay in memory for good.
  const Bone::Display* display = bone ? bone->FindDisplay(attachment) : nullptr;
  if (!display) return false;
  // An emitter draws no picture and is left as it is. A user counted for it would leak the texture: the emitter
  // never takes it, so nothing would give it back.
  if (!display->sprite) return true;
  Texture* texture = SpineTextureCache::SharedSpineTextureCache().UseImage(image);
  // A picture that does not load is told by the assertion, and the attachment still draws its old one; only a
  // missing slot or attachment is a failure.
  if (Verify(texture)) bone->SetDisplayTexture(attachment, texture);
  return true;
}

void SpineTools::ReleaseSlotAttachmentSkin(Skeleton* skeleton, const std::string& slot, const std::string& attachment) {
  Bone* bone = FindSlot(skeleton, slot);
  const Bone::Display* display = bone ? bone->FindDisplay(attachment) : nullptr;
  // An emitter has no sprite, and so no texture that a replacement gave it: reading one would crash.
  if (!display || !display->sprite) return;
  if (SpineTextureCache::SharedSpineTextureCache().RemoveTexture(display->sprite->texture())) {
    bone->SetDisplayTexture(attachment, nullptr);
  }
}

void SpineTools::SlotAppearAction(Skeleton* skeleton, const std::string& slot, const Callback& done, float delay,
                                  bool keep_scale) {
  Bone* bone = PrepareSlot(skeleton, slot);
  if (!bone) return;
  const Vec2 full = keep_scale ? bone->scale_xy() : Vec2{1, 1};
  bone->set_scale(0);
  Run(skeleton, Delay(delay), SlotSquashes(bone, full, CuteAppear()), Do(done));
}

void SpineTools::SlotDisappearAction(Skeleton* skeleton, const std::string& slot, const Callback& done, float delay,
                                     bool keep_scale) {
  Bone* bone = PrepareSlot(skeleton, slot, false);
  if (!bone) return;
  const Vec2 full = keep_scale ? bone->scale_xy() : Vec2{1, 1};
  Run(skeleton, Delay(delay), SlotSquashes(bone, full, CuteDisappear()), SetScale(full), Hide(), AfterVanishing(done));
}

void SpineTools::SlotFadeIn(Skeleton* skeleton, const std::string& slot, float duration, const Callback& done) {
  Bone* bone = PrepareSlot(skeleton, slot);
  if (!bone) return;
  bone->set_alpha(0);
  Run(skeleton, ::SlotFadeIn::Create(bone, duration), Do(done));
}

void SpineTools::SlotFadeOut(Skeleton* skeleton, const std::string& slot, float duration, const Callback& done) {
  if (Bone* bone = PrepareSlot(skeleton, slot)) Run(skeleton, ::SlotFadeOut::Create(bone, duration), Do(done));
}

void SpineTools::SlotScaleIn(Skeleton* skeleton, const std::string& slot, float duration, const Callback& done) {
  Bone* bone = PrepareSlot(skeleton, slot);
  if (!bone) return;
  Collapse(*bone);
  Run(skeleton, Do([bone] { bone->set_alpha(1); }), SlotScaleTo::Create(bone, duration, 1, 1), Do(done));
}

void SpineTools::SlotScaleOut(Skeleton* skeleton, const std::string& slot, float duration, const Callback& done) {
  if (Bone* bone = PrepareSlot(skeleton, slot)) Run(skeleton, SlotScaleTo::Create(bone, duration, 0, 0), Do(done));
}

void SpineTools::SlotFadeScaleIn(Skeleton* skeleton, const std::string& slot, float duration, const Callback& done) {
  Bone* bone = PrepareSlot(skeleton, slot);
  if (!bone) return;
  Collapse(*bone);
  Run(skeleton, Together(::SlotFadeIn::Create(bone, duration), SlotScaleTo::Create(bone, duration, 1, 1)), Do(done));
}

void SpineTools::SlotFadeScaleOut(Skeleton* skeleton, const std::string& slot, float duration, const Callback& done) {
  Bone* bone = PrepareSlot(skeleton, slot);
  if (!bone) return;
  Run(skeleton, Together(::SlotFadeOut::Create(bone, duration), SlotScaleTo::Create(bone, duration, 0, 0)), Do(done));
}
