#pragma once

#include <optional>

#include "Classes/Implementary/Data/Enums/EMonsterAniType.h"
#include "Classes/Implementary/GameObject/GameNegativeObject.h"
#include "Classes/Implementary/GameObject/Monster/EGameMonsterType.h"
#include "Classes/Implementary/GameObject/Monster/EMonsterEvent.h"
#include "Classes/Implementary/GameObject/Monster/EventList.h"
#include "Classes/Implementary/GameObject/Monster/Field.h"

class GameGraphicsMonster;
class GameLivelyMonster;
class GameProp;
class GameSkinMonster;
class MonsterInfo;
class NativeState;
enum class EGamePropOnHitTimeType : int;
enum class EMonsterSoundType : int;

// A passive scene object that the player touches and drags field props onto. Each of its reactions is switched on by
// an event that its table row lists; without a row it has no events, animations or sounds.
class GameMonster : public GameNegativeObject {
 public:
  GameMonster();
  static GameMonster* Create() { return engine::Make<GameMonster>(); }

  // The node may be a widget, a bone animation or a skeleton. The monster is ready from the next tick on.
  virtual void InitMonster(EGameMonsterType type, engine::Node* node, bool capture);
  void CopyFrom(engine::Ref* other) override;
  engine::Rect GetObjAreaInWorld() const override;
  void Ready() override;
  void Active() override;
  void Clear() override;
  // A sleeping monster refuses every collision, whatever its state.
  virtual void Sleep() { set_is_sleeping(true); }
  virtual void Awake() { set_is_sleeping(false); }

  EGameMonsterType monster_type() const { return monster_type_; }
  // The id of its row, by which events name it.
  int id() const { return static_cast<int>(monster_type_) + 1; }
  MonsterInfo* monster_info() const { return monster_info_; }
  bool is_sleeping() const { return is_sleeping_; }
  void set_is_sleeping(bool sleeping) { is_sleeping_ = sleeping; }
  bool is_ani_playing() const { return is_ani_playing_; }
  int cur_refresh_ani_skin_index() const { return cur_refresh_ani_skin_index_; }
  GameLivelyMonster* cast_lively_monster();
  GameGraphicsMonster* cast_graphics_monster();
  GameSkinMonster* cast_skin_monster();

  EventList<EMonsterEvent> events() const;
  bool ExistFsmEvent(EMonsterEvent event) const { return events().Has(event); }
  void HandleFsmEvent(EMonsterEvent event) { GameNegativeObject::HandleFsmEvent(static_cast<int>(event)); }
  bool register_fsm() override;
  void state_done_enter(BaseState* state) override;

  bool UserTouchBegin(int touch_id, engine::Vec2 location) override;
  bool UserTouchMove(int touch_id, engine::Vec2 location) override;
  bool UserTouchEnd(int touch_id, engine::Vec2 location) override;
  bool UserTouchCancelled(int touch_id, engine::Vec2 location) override;

  EAniId on_trigger_ani_id() const override { return ani_id(EMonsterAniType::kTrigger); }
  EAniId on_idle_ani_id() const override { return ani_id(EMonsterAniType::kIdle); }
  EAniId on_action_ani_id() const override { return ani_id(EMonsterAniType::kAction); }
  EAniId on_hit_ani_id() const override { return ani_id(EMonsterAniType::kHit); }
  EAniId on_done_ani_id() const override { return ani_id(EMonsterAniType::kDone); }
  bool OnHitMoment() override;
  bool OnTriggerMoment() override;
  bool OnDoneMoment() override;
  using GameNegativeObject::OnIdleEvent;
  void OnIdleEvent(engine::EMovementEvent event) override;

  // What props ask.
  virtual bool IsMonsterCanCollision(const GameProp* prop) const;
  virtual bool IsMonsterCanTips(const GameProp* /*prop*/) const { return IsOnActive(); }
  virtual bool IsMonsterStateComplete(const GameProp* prop) const;
  virtual bool IsMonsterLogicComplete(const GameProp* prop) const;
  bool IsPropCanTriggerMonster(const GameProp* prop) const;
  bool CheckBlocked() const;
  bool IsHitDone() const;

  virtual void RefreshImgRes(int res_id);
  void RefreshImgResEvent(int index);
  // A negative index is remembered, but changes no bone.
  void RefreshAniResForEvent(int skin_index);
  void PlaySound(EMonsterSoundType type) const;
  // Under the developer's flag, covers the collision area in red; each activation adds one more.
  void MonsterDebug();

  // Once an animation of its own has started, starting and ending only resume and pause it, until OnStopAni.
  void StartAni(EMonsterAniType type, bool reverse);
  void EndAni();
  void OnPlayAni(EMonsterAniType type);
  void OnChangeReverseAni(EMonsterAniType type, int frames);
  void OnResumeAni(EMonsterAniType type);
  void OnPauseAni();
  void OnStopAni();

 protected:
  // Runs `handler` whenever the event is raised, if the monster lists it; in `state` only, when one is given.
  template <typename Self>
  void Listen(EMonsterEvent event, void (Self::*handler)(), NativeState* state = nullptr) {
    AddEventHandler(
        event, [self = static_cast<Self*>(this), handler](int) { (self->*handler)(); }, state);
  }
  // The same for a handler that is handed the event's id.
  template <typename Self>
  void Listen(EMonsterEvent event, void (Self::*handler)(int), NativeState* state = nullptr) {
    AddEventHandler(event, std::bind_front(handler, static_cast<Self*>(this)), state);
  }
  EAniId ani_id(EMonsterAniType type) const;
  std::optional<EMonsterAniType> cur_ani_type() const { return cur_ani_type_; }
  // The row's collision rectangle; empty when the node's own is to be used.
  engine::Rect trigger_rect() const;
  engine::Rect TriggerAreaAt(engine::Vec2 anchor) const;
  void CountHit();
  // Tells the prop that is acting, if it is a lively one.
  void TellProp(EGamePropOnHitTimeType time) const;
  // For the kinds that end with the first hit: counts it, and reports its frames to the acting prop.
  void FollowFinalHit(const std::string& frame_name);
  // For the kinds that take several hits, at a hit's sign frame: counts it, releases the prop while more are to come,
  // and raises the hit signal.
  void CountHitAtSign();
  // Takes the other's picture, visibility and opacity, when both are images.
  void CopyImageFrom(const GameMonster* other);
  // Arcs to a point above the prop, out of the finger's reach.
  void ThrowInto(const GameProp& prop, const engine::Callback& arrived);
  // Lets the prop hit the monster and, if it adopts the monster's node, drops into it.
  void LandIn(GameProp& prop);

 private:
  void AddEventHandler(EMonsterEvent event, std::function<void(int)> handler, NativeState* state);
  engine::Bone* FindEventBone(EMonsterEvent event, const field::Asker& asker) const;

  void event_monster_ani_on_touch();
  void event_monster_initial_hide() { SetVisible(false); }
  void event_monster_initial_transparent() { SetOpacity(0); }
  void event_monster_always_show() { SetVisible(true); }
  void event_monster_copy_from_monster();
  void event_monster_refresh_monster_img();
  void event_monster_initial_refresh_ani();
  void event_monster_adjust_bone_pos();
  void event_monster_replace_bone_res();
  // Waits half a second on the current screen; the monster has no completion logic of its own to run after it.
  void event_monster_execute_monster_donelogic();

  EGameMonsterType monster_type_ = EGameMonsterType::kNone;
  MonsterInfo* monster_info_ = nullptr;
  bool is_sleeping_ = false;
  int cur_refresh_ani_skin_index_ = -1;
  bool is_ani_playing_ = false;
  std::optional<EMonsterAniType> cur_ani_type_;
};
