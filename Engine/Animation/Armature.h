#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Engine/Animation/Bone.h"
#include "Engine/Animation/EMovementEvent.h"
#include "Engine/Animation/Rig.h"

namespace engine {

// A bone animation: a rig that plays one clip (a movement) at a time, by frames, with the clip's own loop and
// blend settings. Events are reported from the per-frame update, never from inside Play.
class Armature : public Rig {
 public:
  using MovementCallback = std::function<void(Armature*, EMovementEvent, const std::string& movement)>;
  using FrameCallback = std::function<void(Bone*, const std::string& event, int origin_frame, int current_frame)>;

  // The file comes through the RigCache; `name` picks the skin of that name, if the file has one. Null on failure.
  static Armature* Create(const std::string& path, std::string_view name = {});

  explicit Armature(std::shared_ptr<const RigData> data);

  // False, and no change, when there is no such movement.
  bool Play(std::string_view movement);
  // Jumps within the current movement and plays on; the events of the skipped frames are not reported.
  void GoToFrame(int frame);
  // These hold the movement only, where Node's Pause holds the node's actions too.
  void PauseMovement();
  void ResumeMovement();
  // Keeps the pose.
  void StopMovement();

  // Empty before the first Play, and once a movement has completed or been stopped.
  const std::string& movement() const;
  int frame() const;
  bool is_playing() const { return state_ == EState::kPlaying; }
  bool is_movement_paused() const { return state_ == EState::kPaused; }

  void set_on_movement(MovementCallback callback) { on_movement_ = std::move(callback); }
  // Events belong to the clip, so the bone handed over is the rig's first.
  void set_on_frame_event(FrameCallback callback) { on_frame_event_ = std::move(callback); }

  void Update(float dt) override;

 protected:
  Node* CloneSelf() const override;

 private:
  enum class EState { kStopped, kPlaying, kPaused };

  void ShowCurrentPose();
  // These answer false when a listener took over: it played, jumped, paused or stopped.
  bool Report(EMovementEvent event);
  bool ReportFrameEvents();

  MovementCallback on_movement_;
  FrameCallback on_frame_event_;
  Sample current_;
  Sample previous_;
  float blended_frames_ = 0;
  size_t next_event_ = 0;
  int play_count_ = 0;
  bool start_reported_ = false;
  EState state_ = EState::kStopped;
};

}  // namespace engine
