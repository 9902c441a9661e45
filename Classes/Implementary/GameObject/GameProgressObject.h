#pragma once

#include "Classes/Implementary/GameObject/GameObject.h"

enum class EResId : int;

// A radial clock on a node: a background, a face that fills up, and a foreground on top.
class GameProgressObject : public GameObject {
 public:
  void StopAll() override;
  void CopyFrom(engine::Ref* other) override;
  void Ready() override;
  void Clear() override;

  // Builds the three pictures. The node's state is never captured, whatever the flag, so the initial scale is 1.
  void InitProgressObj(engine::Node* node, EResId progress, EResId foreground, EResId background, bool capture);
  void RefreshBg(EResId id) { RefreshSprite(bg_sprite_, id); }
  void RefreshFg(EResId id) { RefreshSprite(fg_sprite_, id); }
  void RefreshProgress(EResId id);

  // Fills from empty; a run that was going is dropped with its callback.
  void RunTimer(float seconds, const engine::Callback& on_full);
  void ResetTimer();
  // These hold the node's own actions as well.
  void PauseTimer();
  void ResumeTimer();
  void SetTimerVisible(bool visible);
  bool IsTimerVisible() const;
  engine::ProgressTimer* timer() const { return timer_.get(); }
  engine::Sprite* bg_sprite() const { return bg_sprite_.get(); }
  engine::Sprite* fg_sprite() const { return fg_sprite_.get(); }

 private:
  void RefreshSprite(engine::WeakPtr<engine::Sprite>& sprite, EResId id);
  void StopTimer();

  engine::WeakPtr<engine::Sprite> bg_sprite_;
  engine::WeakPtr<engine::Sprite> fg_sprite_;
  engine::WeakPtr<engine::ProgressTimer> timer_;
};
