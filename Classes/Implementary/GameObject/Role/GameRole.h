#pragma once

#include <string>

#include "Classes/Implementary/GameObject/GameAniEventObject.h"
#include "Classes/Implementary/GameObject/Role/EGameRoleType.h"
#include "Classes/Implementary/GameObject/Role/ERoleBoundingBoxType.h"

class RoleCharacter;
class RoleInfo;
enum class ERoleAniType : int;

// An animated character. It plays the animations and sounds of its row in the role table, idles with a gesture now and
// then, and reacts to what happens to its order. Everything but PlayRoleAni and the idle loop needs a skeleton.
class GameRole : public GameAniEventObject {
 public:
  GameRole();
  ~GameRole() override;
  static GameRole* Create();

  void CopyFrom(engine::Ref* other) override;
  engine::Rect GetObjAreaInWorld() const override;
  void Clear() override;
  void AnimationFrameEventListener(engine::Bone*, const std::string&, int, int) override {}
  virtual void AnimationMovementEventListener(engine::Armature*, engine::EMovementEvent, const std::string&) {}

  // False when there is no such role.
  bool InitRole(EGameRoleType type);
  // The node may be a skeleton, a bone animation, an image or a plain node.
  void InitRole(EGameRoleType type, engine::Node* node);
  void GoReady() { Ready(); }
  void GoActive() { Active(); }
  EGameRoleType role_type() const { return role_type_; }
  RoleInfo* role_info() const { return role_info_; }
  ERoleAniType cur_role_ani() const { return cur_role_ani_; }

  engine::Skeleton* CreateSpineAni(EAniId ani_id, engine::Node* parent, bool use_cache, bool bind);
  engine::Skeleton* CreateSpineAniForRole(EGameRoleType type, engine::Node* parent, bool use_cache);
  engine::Skeleton* CreateSpineAniForCharacterId(int character_id, engine::Node* parent, bool use_cache);
  engine::Skeleton* CreateSpineAniForCharacter(const RoleCharacter& character, engine::Node* parent, bool use_cache);

  void PlayRoleAni(ERoleAniType type, bool loop, const engine::Callback& on_complete, bool back_to_idle);
  void PlayMixRoleAni(ERoleAniType first, ERoleAniType second, bool mix, float delay, bool loop_second);
  void PlayMix3RoleAni(ERoleAniType first, ERoleAniType second, ERoleAniType third, bool mix_to_second,
                       bool mix_to_third, float delay_second, float delay_third, bool repeat);
  void PlayMixBackRoleAni(ERoleAniType first, ERoleAniType second, bool mix_there, bool mix_back, float delay,
                          bool repeat);
  void PlayAudioFromAni(ERoleAniType type);

  void RoleIdleAniLoop();
  void RoleOnIdleWithExpression();
  void RoleOnIdleWithHappy();
  void RoleOnIdleWithUnhappy();
  void RoleOnIdleWithAngry();
  void RoleOnEnter();
  void RoleOnSuccessExit();
  void RoleOnFailedExit();
  void RoleOnUnhappy();
  void RoleOnAngry();
  void RoleOnFoodFinish(const engine::Callback& on_end);
  // Calls back even when there is nothing to play: the order waits for it.
  void RoleOnMissionFinish(const engine::Callback& on_end);
  void RoleOnTimeout(const engine::Callback& on_end);

  bool IsCurRoleAniIdle() const;
  bool IsCurRoleAni(ERoleAniType type) const { return cur_role_ani_ == type; }
  bool CheckRoleAniPriority(ERoleAniType type) const;
  static std::string GetSlotName(ERoleBoundingBoxType type);
  ERoleBoundingBoxType SelectBoundingBox(engine::Vec2 world_point);
  void CheckRoleRest();

 private:
  bool can_act() const { return role_info_ && spine_ani(); }
  EAniId ani_id(ERoleAniType type) const;
  float DurationOf(ERoleAniType type) const;
  bool Play(ERoleAniType type, bool loop, const engine::Callback& on_complete);
  void Loop(ERoleAniType type);
  // Plays once and calls back a frame after the end; false when nothing plays.
  bool React(ERoleAniType type, const engine::Callback& on_end);
  void IdleWith(ERoleAniType gesture, int idle_loops, void (GameRole::*cycle)());
  engine::Callback NextFrame(const engine::Callback& step);
  bool StartSequence(ERoleAniType first);
  void SwitchLater(float seconds, ERoleAniType from, ERoleAniType to);

  EGameRoleType role_type_ = EGameRoleType::kNone;
  RoleInfo* role_info_ = nullptr;
  ERoleAniType cur_role_ani_;
};
