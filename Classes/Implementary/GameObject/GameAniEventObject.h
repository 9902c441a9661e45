#pragma once

#include <functional>
#include <string>
#include <utility>

#include "Classes/Implementary/GameObject/GameControlObject.h"

// Whom to tell when one movement starts, completes or completes a loop.
class AniEventMovementInfo {
 public:
  using Callback = std::function<void(engine::EMovementEvent)>;

  AniEventMovementInfo() = default;
  AniEventMovementInfo(std::string movement_id, Callback callback)
      : movement_id_(std::move(movement_id)), movement_callback_(std::move(callback)) {}

  std::string movement_id() const { return movement_id_; }
  void set_movement_id(std::string movement_id) { movement_id_ = std::move(movement_id); }
  const Callback& movement_callback() const { return movement_callback_; }

 private:
  std::string movement_id_;
  Callback movement_callback_;
};

// Whom to tell when any movement passes a named frame.
struct AniEventFrameInfo {
  GameAniObject::FrameEventCallback frame_callback;
};

// A touchable animated object whose owner can react to its bone animation. It keeps one subscription of each kind
// until another replaces it; an empty callback leaves the old one in place.
class GameAniEventObject : public GameControlObject {
 public:
  using MovementEventCallback = AniEventMovementInfo::Callback;

  void AnimationFrameEventListener(engine::Bone* bone, const std::string& event, int origin_frame,
                                   int current_frame) override;
  virtual void AnimationMovementEventCallback(engine::Armature* armature, engine::EMovementEvent event,
                                              const std::string& movement);

  void InitAniEventObj(engine::Armature* armature, bool capture) { InitAniObj(armature, capture); }
  // These two make the named bone touchable.
  void InitAniEventObj(engine::Armature* armature, const std::string& bone_name, bool capture);
  void InitAniEventObj(engine::Armature* armature, const std::string& bone_name, EAniId ani_id, bool capture);

  bool PlayAni(EAniId ani_id) { return RouteMovements(GameAniObject::PlayAni(ani_id)); }
  bool PlayAni(const std::string& movement) { return RouteMovements(GameAniObject::PlayAni(movement)); }
  bool PlayAni(EAniId first, EAniId second) { return RouteMovements(GameAniObject::PlayAni(first, second)); }
  bool PlayMovementEventAni(EAniId ani_id, const MovementEventCallback& callback);
  bool PlayFrameEventAni(EAniId ani_id, const FrameEventCallback& callback);
  // Resumes whatever is paused; the id is not looked at.
  bool ResumeFrameEventAni(EAniId ani_id, const FrameEventCallback& callback);

  void SetEventMovementInfo(const std::string& movement_id, const MovementEventCallback& callback);
  void SetEventMovementInfo(const AniEventMovementInfo& info) { set_event_movement_info(info); }
  void SetEventFrameInfo(const AniEventFrameInfo& info) { set_event_frame_info(info); }
  void SetEventFrameInfo(const FrameEventCallback& callback) { set_event_frame_info({callback}); }
  const AniEventMovementInfo& event_movement_info() const { return event_movement_info_; }
  void set_event_movement_info(const AniEventMovementInfo& info) { event_movement_info_ = info; }
  const AniEventFrameInfo& event_frame_info() const { return event_frame_info_; }
  void set_event_frame_info(const AniEventFrameInfo& info) { event_frame_info_ = info; }

  void MovementEventHandle(engine::EMovementEvent event, const std::string& movement_id);
  void FrameEventHandle(const std::string& event) { engine::Call(event_frame_info().frame_callback, event); }

 private:
  // Hands `started` through.
  bool RouteMovements(bool started);

  AniEventMovementInfo event_movement_info_;
  AniEventFrameInfo event_frame_info_;
};
