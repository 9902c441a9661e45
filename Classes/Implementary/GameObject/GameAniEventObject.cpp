/*
 * Passes the events of a bone animation on to whoever subscribed to them. The play methods store
 * the callback first and then start the movement, and RouteMovements ties the armature's movement
 * events to this object. An event then passes through the virtual listener to its handler, which
 * calls the stored callback.
 */
#include "Classes/Implementary/GameObject/GameAniEventObject.h"

#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Static/AniTbl.h"
#include "Engine/Animation/Armature.h"
#include "Engine/Animation/Bone.h"
#include "Engine/Animation/EMovementEvent.h"

using namespace engine;

void GameAniEventObject::AnimationFrameEventListener(Bone* /*bone*/, const std::string& event, int /*origin_frame*/,
                                                     int /*current_frame*/) {
  FrameEventHandle(event);
}

void GameAniEventObject::AnimationMovementEventCallback(Armature* /*armature*/, EMovementEvent event,
                                                        const std::string& movement) {
  MovementEventHandle(event, movement);
}

void GameAniEventObject::InitAniEventObj(Armature* armature, const std::string& bone_name, bool capture) {
  InitAniObj(armature, capture);
  RegisterTouchListener(bone_name);
}

void GameAniEventObject::InitAniEventObj(Armature* armature, const std::string& bone_name, EAniId ani_id,
                                         bool capture) {
  InitAniObj(armature, ani_id, capture);
  RegisterTouchListener(bone_name);
}

bool GameAniEventObject::RouteMovements(bool started) {
  // Without an armature the answer is false, whatever the play call returned.
  if (!armature()) return false;
  armature()->set_on_movement(Guard([this](Armature* rig, EMovementEvent event, const std::string& movement) {
    AnimationMovementEventCallback(rig, event, movement);
  }));
  return started;
}

bool GameAniEventObject::PlayMovementEventAni(EAniId ani_id, const MovementEventCallback& callback) {
  const Ani* row = AniTbl::SharedAniTbl().ani(ani_id);
  // Events carry the movement's name, not its id, so the name is looked up in the table. An
  // unknown id leaves the earlier subscription in place, and the play is still tried.
  if (row && callback) SetEventMovementInfo(row->ani_name(), callback);
  return PlayAni(ani_id);
}

bool GameAniEventObject::PlayFrameEventAni(EAniId ani_id, const FrameEventCallback& callback) {
  // Frame events are not filtered by movement: the callback also hears those of movements played
  // later, until another replaces it.
  if (callback) SetEventFrameInfo(callback);
  return PlayAni(ani_id);
}

bool GameAniEventObject::ResumeFrameEventAni(EAniId /*ani_id*/, const FrameEventCallback& callback) {
  if (callback) SetEventFrameInfo(callback);
  return ResumeAni();
}

void GameAniEventObject::SetEventMovementInfo(const std::string& movement_id, const MovementEventCallback& callback) {
  set_event_movement_info({movement_id, callback});
}

void GameAniEventObject::MovementEventHandle(EMovementEvent event, const std::string& movement_id) {
  const AniEventMovementInfo& info = event_movement_info();
  // Other movements are dropped here: subscribed to "open", the callback hears nothing when "idle"
  // completes.
  if (movement_id == info.movement_id()) Call(info.movement_callback(), event);
}
