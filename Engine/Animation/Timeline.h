#pragma once

#include <rapidjson/fwd.h>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Actions/Action.h"
#include "Engine/Animation/Clip.h"
#include "Engine/Animation/Pose.h"
#include "Engine/Base/Callback.h"

namespace engine {

// The animations of a layout. Run it as an action on the layout's root, then play one clip by name, or the whole
// timeline: its clips end to end. It stays on the node until it is stopped like any other action.
class Timeline : public Action {
 public:
  using FrameEventCallback = std::function<void(const std::string& event)>;

  // `json` is a layout's "timeline" object; null gives an empty timeline. A malformed one logs and gives null.
  static Timeline* Create(const rapidjson::Value* json, std::string_view source_path);

  bool HasClip(std::string_view name) const;
  // Whether the clip of that name is the one played last; it may be paused or at its end.
  bool IsOnClip(std::string_view name) const;
  // False, with a log line, when there is no such clip.
  bool Play(std::string_view name, bool loop);
  // Plays the whole timeline from the frame on.
  void PlayFrom(int frame, bool loop);
  // Shows the frame of the whole timeline and pauses there.
  void GoToFrame(int frame);
  void Pause() { playing_ = false; }

  bool is_playing() const { return playing_; }
  // A play without loop has reached its end.
  bool is_finished() const { return finished_; }
  int frame() const { return static_cast<int>(frame_); }
  int frame_count() const { return frame_count_; }
  float duration() const override;

  // Called at the end of every pass.
  void set_on_last_frame(Callback callback) { on_last_frame_ = std::move(callback); }
  void set_on_frame_event(FrameEventCallback callback) { on_frame_event_ = std::move(callback); }

 private:
  struct Section {
    Clip clip;
    int start = 0;
  };

  void OnStart() override;
  float OnStep(float dt) override;
  void PlayRange(int first, int last, int frame, bool loop);
  // These answer false when a callback took over: it played something else, or stopped the action.
  bool Notify(const Callback& callback);
  bool FireEvents(float from, float to);
  void ShowFrame();
  void ShowClip(const Clip& clip, float frame);

  std::vector<Section> sections_;
  // How each animated node stood when the timeline first met it; tracks are relative to that.
  std::unordered_map<std::string, Pose> rest_poses_;
  const Node* posed_root_ = nullptr;
  Callback on_last_frame_;
  FrameEventCallback on_frame_event_;
  int frame_count_ = 0;
  int first_ = 0;
  int last_ = 0;
  float frame_ = 0;
  int play_count_ = 0;
  bool loop_ = false;
  bool playing_ = false;
  bool finished_ = false;
};

}  // namespace engine
