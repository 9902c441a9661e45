#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Classes/Implementary/GameObject/GameAniEventObject.h"
#include "Classes/Implementary/Screen/Menu/ETipsCallBackType.h"
#include "Classes/Implementary/Screen/Menu/ETipsDirection.h"
#include "Classes/Implementary/Screen/Menu/ETipsHandType.h"
#include "Classes/Implementary/Screen/ViewLogic.h"

namespace engine {
class ClippingNode;
enum class ETouchPhase : int;
}  // namespace engine

class EventMenuView;
enum class EStringId : int;

// The topmost overlay of the map and play screens. It shows the tutorials' hand and forced tips (a dark cover with a
// hole, a board with a text, and a panel that takes the touches), and lends the rest of the game its floating
// messages, its click burst and the flights of rewards to their counters. Points and rectangles are in world space.
class TutorView : public ViewLogic {
 public:
  explicit TutorView(EViewId id) : ViewLogic(id) {}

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

  // Forced tips. Each reports at most once, and stays up until EndForceTips. The two strings replace "#" and "^" in
  // the text; no text, no board. With `outside_allowed`, after a while a touch outside the target answers the tip
  // too. The host on the board smiles when `cheerful`, or looks worried.
  // Text only; any touch answers.
  void StartForceTips(EStringId text, const std::string& first, const std::string& second, TipCallback callback,
                      bool outside_allowed, bool cheerful);
  // The hole has the outline of the node's picture.
  void StartForceTips(engine::Node* target, ETipsHandType hand, ETipsDirection direction, EStringId text,
                      const std::string& first, const std::string& second, TipCallback callback, bool outside_allowed,
                      bool cheerful);
  // An oval hole, and a second one unless that rectangle is all zero. Touches count once the hole has opened.
  void StartForceTips(const engine::Rect& hole, ETipsHandType hand, ETipsDirection direction, EStringId text,
                      const std::string& first, const std::string& second, TipCallback callback,
                      const engine::Rect& second_hole, bool outside_allowed, bool cheerful);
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

  // The flights started while one lives are the pieces of one reward, such as the coins, experience, piggy gems and
  // event goods of a won level: each shows its own label and flies, and the reward sounds its coming once, with the
  // first of them. Scopes may nest; the outermost bounds the reward. Alone, every flight is a reward of its own.
  class OneReward {
   public:
    struct Pieces;
    // The reward open now, for a piece that flies at once by a step of its own, as a booster's flight does; none
    // outside every scope.
    static std::shared_ptr<Pieces> Open();

    OneReward();
    // Takes up again the reward that `pieces` came from, or opens one of its own for none.
    explicit OneReward(std::shared_ptr<Pieces> pieces);
    OneReward(const OneReward&) = delete;
    OneReward& operator=(const OneReward&) = delete;
    ~OneReward();

   private:
    std::shared_ptr<Pieces> outer_;
  };

  // Whether a forced tip with a hole, or a hand on the tips layer, is showing.
  bool is_show_tips() const { return tips_.visible(); }
  bool is_show_ani_hand() const { return hand_.visible(); }
  Bound<engine::Panel> reward_tips() const { return reward_tips_; }
  void show_tips() { tips_.Show(); }
  void hide_tips() { tips_.Hide(); }
  void show_ani_hand() { hand_.Show(); }
  void hide_ani_hand() { hand_.Hide(); }
  void show_node_frame() { frame_.Show(); }
  void hide_node_frame() { frame_.Hide(); }
  void show_tip_bg() { backdrop_.Show(); }
  void hide_tip_bg() { backdrop_.Hide(); }
  void show_img_tips_bg() { board_.Show(); }
  void hide_img_tips_bg() { board_.Hide(); }
  void show_touch() { touch_panel_.Show(); }
  void hide_touch() { touch_panel_.Hide(); }
  void show_node_function_tips() { function_tips_.Show(); }
  void hide_node_function_tips() { function_tips_.Hide(); }
  void show_effect_click() { click_effect_.Show(); }
  void hide_effect_click() { click_effect_.Hide(); }
  void show_reward_tips() { reward_tips_.Show(); }
  void hide_reward_tips() { reward_tips_.Hide(); }
  void show_text_reward_tips_coin() { coin_label_.Show(); }
  void hide_text_reward_tips_coin() { coin_label_.Hide(); }
  void show_text_reward_tips_gem() { gem_label_.Show(); }
  void hide_text_reward_tips_gem() { gem_label_.Hide(); }
  void show_text_reward_tips_exp() { exp_label_.Show(); }
  void hide_text_reward_tips_exp() { exp_label_.Hide(); }
  void show_text_reward_tips_prop() { prop_label_.Show(); }
  void hide_text_reward_tips_prop() { prop_label_.Hide(); }
  void show_text_reward_tips_element_levels() { element_levels_label_.Show(); }
  void hide_text_reward_tips_element_levels() { element_levels_label_.Hide(); }
  void show_text_reward_tips_element_goods() { element_goods_label_.Show(); }
  void hide_text_reward_tips_element_goods() { element_goods_label_.Hide(); }
  void hide_ani_stencil() { hole_.stencil.HideAni(); }
  void hide_ani_stencil_frame() { hole_.ring.HideAni(); }
  void hide_ani_stencil_add() { second_hole_.stencil.HideAni(); }
  void hide_ani_stencil_add_frame() { second_hole_.ring.HideAni(); }

 private:
  // An oval opening in the cover: the unseen shape that cuts it, and the ring drawn round it.
  struct Hole {
    GameAniEventObject stencil;
    GameAniEventObject ring;
  };
  struct Flight;

  void StartForceTips(engine::Node* stencil, const engine::Rect& target, ETipsHandType hand, ETipsDirection direction,
                      const std::string& text, TipCallback callback, bool outside_allowed, bool cheerful);
  void CreateClippingNode();
  engine::Node* PlaceHole(Hole& hole, const engine::Rect& rect);
  void OnHoleOpened(ETipsHandType hand);
  bool ShowBoard(const std::string& text, bool cheerful);
  void LayoutTipsBoard(const engine::Rect& target);
  void OnPanelTouch(engine::ETouchPhase phase);
  void Answer(engine::Vec2 point);
  void ResetTaps();

  // A booster's source is measured at its own scale, the others' at their size in the layout.
  void ShowRewardLabel(engine::Text* label_template, const std::string& words, engine::Node* source,
                       bool scaled_source = false);
  // The point nearest `spot`, in the reward layer's space, where `label` covers no other label and stays on screen.
  engine::Vec2 ClearSpotFor(const engine::Text& label, engine::Vec2 spot) const;
  // The label and the icons of a gain of gems, with no counter yet to fly to.
  Flight GemFlight(int amount, engine::Node* source);
  float Fly(const Flight& flight, engine::Callback done, engine::Node* source);
  float FlyElements(int amount, const ActivityInfo* event, EventMenuView* view, float icon_scale, engine::Callback done,
                    engine::Node* source);

  Bound<engine::Panel> tips_;
  Bound<engine::Panel> cover_;
  Bound<engine::Node> hand_;
  Bound<engine::Node> frame_;
  Bound<engine::Panel> backdrop_;
  Bound<engine::Panel> board_;
  Bound<engine::ImageView> role_;
  Bound<engine::Text> board_text_;
  Bound<engine::Panel> touch_panel_;
  Hole hole_;
  Hole second_hole_;
  engine::ClippingNode* clipping_node_ = nullptr;
  engine::Vec2 board_home_{};

  Bound<engine::Node> function_tips_;
  Bound<engine::Node> bubbles_;
  Bound<engine::ImageView> bubble_template_;
  Bound<engine::ParticleSystem> click_effect_;

  Bound<engine::Panel> reward_tips_;
  Bound<engine::Text> coin_label_;
  Bound<engine::Text> gem_label_;
  Bound<engine::Text> exp_label_;
  Bound<engine::Text> prop_label_;
  Bound<engine::Text> element_levels_label_;
  Bound<engine::Text> element_goods_label_;

  engine::Rect target_rect_;
  TipCallback tip_callback_;
  // Ends with each forced tip, and takes the tip's timers with it.
  engine::Lifetime tip_lifetime_;
  bool outside_allowed_ = false;
  bool checks_target_ = true;
  bool touch_double_ = false;
  int tap_count_ = 0;
  float tap_seconds_ = 0;
};
