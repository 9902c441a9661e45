#pragma once

#include <functional>
#include <string>

#include "Classes/Implementary/Screen/Menu/ForceTip.h"
#include "Classes/Implementary/Screen/ViewLogic.h"

namespace engine {
class ClippingNode;
}

// The topmost overlay of the map and play screens. It shows the tutorials' hand and forced tips (a dark cover with a
// hole, a board with a text, and a panel that takes the touches), and lends the rest of the game its floating
// messages, its click burst and the flights of rewards to their counters. Points and rectangles are in world space.
class TutorView : public ViewLogic {
 public:
  explicit TutorView(EViewId id);
  ~TutorView() override;

  void InitView(engine::Node* root) override;
  void RefreshData() override;
  void Open() override;
  void Close() override;
  void Tick(float seconds) override;

  // The hand.
  void StartHandTips(engine::Vec2 point, ETipsHandType hand, ETipsDirection direction, bool show_frame, bool show_layer,
                     bool show_touch_panel);
  // Shows the hand for a while, unless it or a forced tip is showing already.
  void AutoHandTips(engine::Vec2 point, ETipsHandType hand, ETipsDirection direction, float seconds,
                    bool show_frame = false, bool show_layer = false, bool show_touch_panel = false);
  void StartHandTipsForMove(engine::Vec2 from, engine::Vec2 to);
  void MoveHandTips(engine::Vec2 from, engine::Vec2 to);
  void EndHandTips();

  // Forced tips. Each reports at most once, and stays up until EndForceTips.
  // Text only; any touch answers.
  void StartForceTips(const ForceTip& tip);
  // The hole has the outline of the node's picture.
  void StartForceTips(engine::Node* target, const ForceTip& tip);
  // An oval hole, and a second one unless that rectangle is all zero. Touches count once the hole has opened.
  void StartForceTips(const engine::Rect& hole, const ForceTip& tip, const engine::Rect& second_hole = {});
  // A warning that ends by itself and then reports kTimeout. Does nothing while another tip shows.
  void AutoForceTips(const engine::Rect& hole, float seconds, EStringId text, TipCallback callback,
                     const engine::Rect& second_hole, bool cheerful);
  void SetForceTipsCallback(TipCallback callback, bool outside_allowed);
  // Makes the next tip want a double tap.
  void SetTouchDouble(bool touch_double) { touch_double_ = touch_double; }
  void ShowForceTips();
  void HideForceTips();
  void EndForceTips();
  const engine::Rect& target_rect() const { return target_rect_; }
  // Whether a forced tip is waiting for the player's touch.
  bool is_awaiting_touch() const;

  // Floating messages; the number or text replaces "#".
  void RefreshFunctionTips(EStringId id);
  void RefreshFunctionTips(EStringId id, int number);
  void RefreshFunctionTips(EStringId id, const std::string& insert);
  void RefreshFunctionTips(const std::string& text);
  void ResetFunctionTips();
  // A burst of sparks; `then` follows when it has been seen.
  void TriggerClickEffect(engine::Vec2 point, engine::Callback then);

  // Flights of a reward that the player owns already, from `source` (or the middle of the screen) to its counter.
  // Each returns its seconds. With no counter on the screen that is 0, and `done` is never called.
  float RefreshCoinGetAni(int amount, engine::Callback done = {}, engine::Node* source = nullptr);
  float RefreshGemGetAni(int amount, engine::Callback done = {}, engine::Node* source = nullptr);
  float RefreshGemGetAniForPiggy(int amount, engine::Callback done = {}, engine::Node* source = nullptr);
  float RefreshExpGetAni(int amount, engine::Callback done = {}, engine::Node* source = nullptr);
  float RefreshPropGetAni(int prop_id, int count, engine::Callback done = {}, engine::Node* source = nullptr);
  float RefreshLevelsElementGetAni(int amount, engine::Callback done = {}, engine::Node* source = nullptr);
  float RefreshGoodsElementGetAni(int amount, engine::Callback done = {}, engine::Node* source = nullptr);

  // Whether a forced tip with a hole, or a hand on the tips layer, is showing.
  bool is_show_tips() const;
  bool is_show_ani_hand() const;

 private:
  bool touch_double_ = false;
  engine::Rect target_rect_;
};
