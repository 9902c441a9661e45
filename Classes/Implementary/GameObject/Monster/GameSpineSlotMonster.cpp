/*
 * Turns a hit into an attachment that shows in one slot of a skeleton, and drives the rest of the
 * hit by timers. OnHitMoment picks an index and Appear swaps the attachment in, then raises the
 * start, sign and end moments through OnHitEvent. OnHitFrame turns these into news for the prop, a
 * counted hit and the return to idle. The slot's name is shared by nearly all of this, so
 * RefreshSlot has to run before the monster is hit or asked for its position.
 */
#include "Classes/Implementary/GameObject/Monster/GameSpineSlotMonster.h"

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MonsterInfo.h"
#include "Classes/Implementary/Data/Enums/EMonsterSoundType.h"
#include "Classes/Implementary/Data/Static/FramesEventTbl.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Classes/Implementary/GameObject/Monster/Field.h"
#include "Classes/Implementary/GameObject/Prop/EGamePropOnHitTimeType.h"
#include "Classes/Implementary/GameObject/Prop/PropCollection.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/SpineTools.h"
#include "Classes/Implementary/Screen/ViewLogic.h"
#include "Engine/Animation/Skeleton.h"

using namespace engine;
using namespace field;
using enum EMonsterEvent;

namespace {

constexpr float kAppearSeconds = 0.8f;

// The slot event's second parameter: how an attachment appears.
constexpr int kStyleParam = 2;
enum EStyle { kFade = 1, kScale = 2, kFadeAndScale = 3, kPop = 4 };

SpineTools& Tools() { return Common::SharedSpineTools(); }

// The outfit the monster has been given, -1 without its record. The slot has no cloth or makeover to put it on.
int ReadOutfit(const GameMonster& monster) {
  return monster.monster_info() ? monster.monster_info()->current_game_res_id() : -1;
}

// The appearance gives its moments under the frame-event table's names, as an animation would. A table without the
// frame's row gives no name, and the moment then comes to nothing, as an animation without that frame would.
std::string FrameName(EAniFramesEventId frame) {
  const FramEvent* row = FramesEventTbl::SharedFramesEventTbl().frame_event(frame);
  return row ? row->frame_name() : std::string();
}

}  // namespace

bool GameSpineSlotMonster::register_fsm() {
  if (!GameMonster::register_fsm()) return false;
  Listen(kDressUp, &GameSpineSlotMonster::monster_dressup);
  Listen(kDressDown, &GameSpineSlotMonster::monster_dressdown);
  return true;
}

// A row without the slot event leaves the name as it was, which is empty at first.
void GameSpineSlotMonster::RefreshSlot() {
  if (ExistFsmEvent(kSlot)) slot_name_ = NameById(events().Param(kSlot), {__func__});
}

void GameSpineSlotMonster::DressupForCloth() const { ReadOutfit(*this); }

void GameSpineSlotMonster::DressdownForCloth() const { ReadOutfit(*this); }

void GameSpineSlotMonster::DressupForMakeover() const { ReadOutfit(*this); }

void GameSpineSlotMonster::DressdownForMakeover() const { ReadOutfit(*this); }

void GameSpineSlotMonster::ChangeMakeoverOffset(int /*offset*/) const { ReadOutfit(*this); }

// The name is looked up among the skeleton's bones, so a slot counts only if a bone has the same
// name. Otherwise position and area fall back to those of the base classes.
bool GameSpineSlotMonster::HasSlot() const {
  return !slot_name_.empty() && spine_ani() && spine_ani()->FindBone(slot_name_);
}

Vec2 GameSpineSlotMonster::GetWorldPos() const {
  return HasSlot() ? Tools().GetSlotWorldPos(spine_ani(), slot_name_) : GameMonster::GetWorldPos();
}

// The row's rectangle is laid at the slot's position, so the area follows the skeleton as it
// moves. Without a slot or a rectangle, GameNegativeObject answers directly, passing over
// GameMonster's own version.
Rect GameSpineSlotMonster::GetObjAreaInWorld() const {
  return HasSlot() && trigger_rect() != Rect() ? TriggerAreaAt(GetWorldPos()) : GameNegativeObject::GetObjAreaInWorld();
}

bool GameSpineSlotMonster::OnActionMoment() {
  GameMonster::OnActionMoment();
  return false;
}

// Without the by-skin event the first attachment is always used. With it, the index last given to
// the monster decides, so 2 shows the third one listed. The hit sound plays and true is returned
// even if nothing appears.
bool GameSpineSlotMonster::OnHitMoment() {
  GameMonster::OnHitMoment();
  // With no skin chosen (-1) nothing shows, so the moments of the hit, which come with an appearance, do not come.
  Appear(IsAttachmentSelect() ? cur_refresh_ani_skin_index() : 0);
  PlaySound(EMonsterSoundType::kHit);
  return true;
}

void GameSpineSlotMonster::OnHitEvent(const std::string& frame_name) {
  GameMonster::OnHitEvent(frame_name);
  OnHitFrame(FrameId(frame_name));
}

// The sign must come before the end: CountHitAtSign counts the hit, and IsHitDone then decides at
// the end whether the monster goes back to idle for another. That return is requested before the
// prop hears of the end. Other frames are ignored.
void GameSpineSlotMonster::OnHitFrame(EAniFramesEventId frame) {
  if (frame == EAniFramesEventId::kMonsterHitStart) {
    TellProp(EGamePropOnHitTimeType::kMonsterStart);
  } else if (frame == EAniFramesEventId::kMonsterHitSign) {
    CountHitAtSign();
  } else if (frame == EAniFramesEventId::kMonsterHitEnd) {
    if (!IsHitDone()) OnIdle();
    TellProp(EGamePropOnHitTimeType::kMonsterEnd);
    if (ExistFsmEvent(kRepeatable)) RuntimeInfo::SharedPropCollection().NotifyMonsterOnHitEnd(this);
  }
}

void GameSpineSlotMonster::GetAttachmentIds(std::vector<int>& ids) const {
  std::ranges::copy(events().Params(kAttachments), std::back_inserter(ids));
}

std::string GameSpineSlotMonster::AttachmentName(int index) const {
  std::vector<int> ids;
  GetAttachmentIds(ids);
  return index >= 0 && index < std::ssize(ids) ? NameById(ids[index], {__func__}) : std::string();
}

// Not a bound for indexes: with three attachments this gives 4, while AttachmentName and Appear
// accept only 0 to 2.
int GameSpineSlotMonster::GetAttachmentSize() const {
  return ExistFsmEvent(kAttachments) ? static_cast<int>(events().Params(kAttachments).size()) + 1 : 0;
}

void GameSpineSlotMonster::HandleActiveByAssignedRole() const {
  if (ExistFsmEvent(kAssignedRole)) events().Param(kAssignedRole);
}

bool GameSpineSlotMonster::IsAppear() const { return Tools().IsDisplaySkin(spine_ani(), slot_name_); }

// An index outside the list yields an empty name, which is refused here before it can be compared
// with what the slot displays.
bool GameSpineSlotMonster::IsAppear(int index) const {
  const std::string attachment = AttachmentName(index);
  return !attachment.empty() && Tools().GetDisplaySkinName(spine_ani(), slot_name_) == attachment;
}

// An index outside the list returns before anything is changed or scheduled. Otherwise the start
// is raised at once, the sign after 0.4 seconds and the end after 0.8, when a fade or scale of the
// same length finishes.
void GameSpineSlotMonster::Appear(int index) {
  std::vector<int> ids;
  GetAttachmentIds(ids);
  if (index < 0 || index >= std::ssize(ids)) return;
  Tools().UpdateSlotSkin(spine_ani(), slot_name_, NameById(ids[index], {__func__}));
  OnHitEvent(FrameName(EAniFramesEventId::kMonsterHitStart));
  ViewLogic::DelayTimeFunc(kAppearSeconds / 2,
                           Guard([this] { OnHitEvent(FrameName(EAniFramesEventId::kMonsterHitSign)); }));
  ViewLogic::DelayTimeFunc(kAppearSeconds, Guard([this] { OnHitEvent(FrameName(EAniFramesEventId::kMonsterHitEnd)); }));
  AnimateSlot();
  PlaySound(EMonsterSoundType::kTrigger);
}

// The attachment is already in the slot by now, so a style outside 1 to 4 adds no motion and it
// simply shows. The pop is not given kAppearSeconds, yet the hit's moments keep their times.
void GameSpineSlotMonster::AnimateSlot() {
  const int style = events().Param(kSlot, kStyleParam);
  if (style == kFade) Tools().SlotFadeIn(spine_ani(), slot_name_, kAppearSeconds);
  if (style == kScale) Tools().SlotScaleIn(spine_ani(), slot_name_, kAppearSeconds);
  if (style == kFadeAndScale) Tools().SlotFadeScaleIn(spine_ani(), slot_name_, kAppearSeconds);
  if (style == kPop) Tools().SlotAppearAction(spine_ani(), slot_name_, {}, 0, false);
}

void GameSpineSlotMonster::Disappear() { Tools().UpdateSlotSkin(spine_ani(), slot_name_, ""); }

// A missing picture is told and the slot still goes back to its default attachment.
bool GameSpineSlotMonster::ReplaceSkin(ETextureId id) {
  const StaticRes* picture = PictureById(static_cast<int>(id), {__func__});
  return ReplaceSkin(picture ? picture->res_file() : std::string());
}

// The default attachment is put back first, so the file replaces that one and not whatever a hit
// has left showing. The sound plays whether or not the replacement succeeds; only the result
// tells.
bool GameSpineSlotMonster::ReplaceSkin(const std::string& file) {
  Tools().SetSlotDefaultSkin(spine_ani(), slot_name_);
  const bool replaced = Tools().ReplaceSlotSkin(spine_ani(), file, slot_name_);
  PlaySound(EMonsterSoundType::kTrigger);
  return replaced;
}
