#include "Classes/Implementary/Screen/Menu/TutorView.h"

#include <algorithm>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Ids/EAudioId.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Static/GameStringTbl.h"
#include "Classes/Implementary/GameAudio/GameAudioManager.h"
#include "Classes/Shared/Tools/ShaderCollection.h"
#include "Engine/Animation/Armature.h"
#include "Engine/Base/Log.h"
#include "Engine/Input/Touch.h"
#include "Engine/Scene/ClippingNode.h"
#include "Engine/Scene/Echo.h"
#include "Engine/Scene/ParticleSystem.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/Panel.h"
#include "Engine/UI/Text.h"

using namespace engine;

namespace {

constexpr int kBoardZOrder = 10000;
constexpr int kFrameZOrder = 18000;
constexpr int kHandZOrder = 20000;
constexpr float kHoleAlphaThreshold = 0.6f;
// How long a tip must have shown before a touch outside its target counts.
constexpr float kOutsideSeconds = 2.8f;
constexpr float kDoubleTapSeconds = 0.3f;

void PlaceAt(Node* node, Vec2 world) {
  if (node && node->parent()) node->set_position(node->parent()->ConvertToNodeSpace(world));
}

void TurnHand(Node& hand, ETipsDirection direction) {
  const auto pose = [&hand](float degrees, Vec2 scale) {
    hand.set_rotation(degrees);
    hand.set_scale(scale);
  };
  switch (direction) {
    case ETipsDirection::kBelow:
      return hand.set_rotation(45);
    case ETipsDirection::kBelowRight:
      return pose(0, {1, 1});
    case ETipsDirection::kBelowLeft:
      return pose(0, {-1, 1});
    case ETipsDirection::kAbove:
      return pose(-45, {1, -1});
    case ETipsDirection::kAboveRight:
      return pose(-90, {1, 1});
    case ETipsDirection::kAboveLeft:
      return pose(-90, {1, -1});
    case ETipsDirection::kLeft:
      return pose(45, {-1, 1});
    case ETipsDirection::kRight:
      return pose(-45, {1, 1});
    case ETipsDirection::kUnchanged:
      return;
  }
}

std::string WordsOf(EStringId text, const std::string& first, const std::string& second) {
  if (text == EStringId{}) return {};
  const GameStringTbl& strings = GameStringTbl::SharedGameStringTbl();
  return second.empty() ? strings.sign_str(text, first, "#") : strings.sign2_str(text, first, second, "#", "^");
}

// The stencil's rig only drives the hole; it is never seen itself.
void PlayUnseen(GameAniEventObject& stencil, EAniId animation) {
  stencil.PlayAni(animation);
  stencil.SetOpacity(0);
}

}  // namespace

void TutorView::InitView(Node* root) {
  VerifyRoot(root, "TutorView");
  Bind(tips_, root, "Panel_tips");
  Bind(cover_, tips_, "Panel_clipping_target").Hide();
  // Without the cover no tip can be forced: every hole is cut into it.
  Verify(cover_.get());
  Bind(frame_, tips_, "Node_frame")->set_z_order(kFrameZOrder);
  Bind(hand_, root, "ani_hand")->set_z_order(kHandZOrder);
  Bind(backdrop_, root, "Panel_tips_bg");
  Bind(board_, root, "Panel_tips_info")->set_z_order(kBoardZOrder);
  board_home_ = board_->position();
  Bind(role_, board_, "Image_tips_bg/Image_role");
  Bind(board_text_, board_, "Image_tips_bg/Text_tips");
  Bind(touch_panel_, root, "Panel_touch");
  hole_.stencil.InitAniEventObj(GetChild<Armature>(root, "ani_stencil"), true);
  hole_.ring.InitAniEventObj(GetChild<Armature>(root, "ani_stencil_frame"), true);
  second_hole_.stencil.InitAniEventObj(GetChild<Armature>(root, "ani_stencil_add"), true);
  second_hole_.ring.InitAniEventObj(GetChild<Armature>(root, "ani_stencil_add_frame"), true);

  Bind(function_tips_, root, "Node_function_tips");
  Bind(bubbles_, function_tips_, "Node_tips");
  Bind(bubble_template_, function_tips_, "Image_tips_template").Hide();
  Bind(click_effect_, root, "effect_click");

  Bind(reward_tips_, root, "Panel_reward_tips");
  Bind(coin_label_, reward_tips_, "Text_coin");
  Bind(gem_label_, reward_tips_, "Text_gem");
  Bind(exp_label_, reward_tips_, "Text_exp");
  Bind(prop_label_, reward_tips_, "Text_prop");
  Bind(element_levels_label_, reward_tips_, "Text_element_levels");
  Bind(element_goods_label_, reward_tips_, "Text_element_goods");
}

void TutorView::RefreshData() {
  EndForceTips();
  hide_ani_stencil();
  hide_ani_stencil_add();
  hide_effect_click();
  ResetFunctionTips();
  hide_reward_tips();
  hide_text_reward_tips_coin();
  hide_text_reward_tips_gem();
  hide_text_reward_tips_exp();
  hide_text_reward_tips_prop();
  hide_text_reward_tips_element_levels();
  hide_text_reward_tips_element_goods();
}

void TutorView::Open() {
  touch_panel_->set_touch_handler(Guard([this](Widget&, ETouchPhase phase) { OnPanelTouch(phase); }));
}

void TutorView::Close() { ResetFunctionTips(); }

void TutorView::Tick(float seconds) {
  if (tap_count_ == 0) return;
  if (tap_seconds_ >= kDoubleTapSeconds) return ResetTaps();
  tap_seconds_ += seconds;
}

void TutorView::StartHandTips(Vec2 point, ETipsHandType hand, ETipsDirection direction, bool show_frame,
                              bool show_layer, bool show_touch_panel) {
  if (show_layer) show_tips();
  if (show_touch_panel) show_touch();
  checks_target_ = hand != ETipsHandType::kNone;
  if (checks_target_) {
    show_ani_hand();
    PlaceAt(hand_, point);
  }
  if (show_frame) show_node_frame();
  PlaceAt(frame_, point);
  if (hand_) TurnHand(*hand_.get(), direction);
}

void TutorView::AutoHandTips(Vec2 point, ETipsHandType hand, ETipsDirection direction, float seconds, bool show_frame,
                             bool show_layer, bool show_touch_panel) {
  // A tip of text alone does not show the tips layer, but it owns the overlay no less.
  const auto forced_tip_shows = [this, show_layer] { return (!show_layer && is_show_tips()) || backdrop_.visible(); };
  if (is_show_ani_hand() || forced_tip_shows()) return;
  StartHandTips(point, hand, direction, show_frame, show_layer, show_touch_panel);
  Delay(seconds, [this, forced_tip_shows] {
    if (!forced_tip_shows()) EndHandTips();
  });
}

void TutorView::StartHandTipsForMove(Vec2 from, Vec2 to) {
  show_tips();
  show_touch();
  show_ani_hand();
  if (const Node* space = hand_->parent()) MoveHandTips(space->ConvertToNodeSpace(from), space->ConvertToNodeSpace(to));
}

void TutorView::MoveHandTips(Vec2 from, Vec2 /*to*/) { hand_->set_position(from); }

void TutorView::EndHandTips() {
  hide_ani_hand();
  hide_node_frame();
  hide_tips();
  hide_touch();
  hide_ani_stencil_frame();
  hide_ani_stencil_add_frame();
}

void TutorView::StartForceTips(EStringId text, const std::string& first, const std::string& second,
                               TipCallback callback, bool outside_allowed, bool cheerful) {
  // An automatic hand that was up leaves it to these words to end it, and would otherwise point past them for as long
  // as they show.
  hide_ani_hand();
  show_tip_bg();
  show_touch();
  checks_target_ = false;
  touch_panel_->set_enabled(true);
  SetForceTipsCallback(std::move(callback), outside_allowed);
  if (!ShowBoard(WordsOf(text, first, second), cheerful)) return;
  board_->set_position(design_size().center());
  role_->set_scale_x(1);
}

void TutorView::StartForceTips(Node* target, ETipsHandType hand, ETipsDirection direction, EStringId text,
                               const std::string& first, const std::string& second, TipCallback callback,
                               bool outside_allowed, bool cheerful) {
  // Without the widget there is no place to take the rectangle from: its words alone still let the step be answered.
  if (!Verify(target)) return StartForceTips(text, first, second, std::move(callback), outside_allowed, cheerful);
  const Rect rect(target->ConvertToWorldSpace({0, 0}), Size(target->content_size().vec() * target->scale_xy()));
  // The hole has the outline of what draws the widget's own picture; a widget without one opens no hole.
  StartForceTips(Make<Echo>(Common::SharedShaderCollection().GetRealShaderNode(target)), rect, hand, direction,
                 WordsOf(text, first, second), std::move(callback), outside_allowed, cheerful);
  touch_panel_->set_enabled(true);
}

void TutorView::StartForceTips(const Rect& hole, ETipsHandType hand, ETipsDirection direction, EStringId text,
                               const std::string& first, const std::string& second, TipCallback callback,
                               const Rect& second_hole, bool outside_allowed, bool cheerful) {
  const bool two_holes = second_hole != Rect();
  touch_panel_->set_enabled(false);
  Node* stencil = Node::Create();
  stencil->AddChild(PlaceHole(hole_, hole));
  if (two_holes) stencil->AddChild(PlaceHole(second_hole_, second_hole));
  if (const Node* ring = hole_.ring.node()) frame_->set_scale(ring->scale_xy());
  hide_node_frame();
  hide_ani_hand();
  StartForceTips(stencil, hole, hand, direction, WordsOf(text, first, second), std::move(callback), outside_allowed,
                 cheerful);

  second_hole_.stencil.StopAni();
  if (two_holes) {
    PlayUnseen(second_hole_.stencil, EAniId::kTutorHoleIdle);
    second_hole_.ring.PlayAni(EAniId::kTutorRingIdle);
  }
  hole_.ring.PlayAni(EAniId::kTutorRingOpen);
  Common::SharedAudio().PlayEffect(EAudioId::kTutorTip);

  hole_.stencil.StopAni();
  hole_.stencil.PlayMovementEventAni(EAniId::kTutorHoleOpen, Guard([this, hand](EMovementEvent event) {
                                       if (event == EMovementEvent::kComplete) OnHoleOpened(hand);
                                     }));
  hole_.stencil.SetOpacity(0);
}

// Returns what cuts the hole.
Node* TutorView::PlaceHole(Hole& hole, const Rect& rect) {
  Node* circle = hole.stencil.GetBone("circle");
  if (!Verify(circle)) return Node::Create();
  for (GameAniEventObject* part : {&hole.stencil, &hole.ring}) {
    PlaceAt(part->node(), rect.center());
    part->GoScale(rect.size.vec() / circle->content_size().vec());
  }
  return Make<Echo>(circle);
}

void TutorView::OnHoleOpened(ETipsHandType hand) {
  show_node_frame();
  if (hand != ETipsHandType::kNone) show_ani_hand();
  touch_panel_->set_enabled(true);
  PlayUnseen(hole_.stencil, EAniId::kTutorHoleIdle);
  hole_.ring.PlayAni(EAniId::kTutorRingIdle);
}

void TutorView::StartForceTips(Node* stencil, const Rect& target, ETipsHandType hand, ETipsDirection direction,
                               const std::string& text, TipCallback callback, bool outside_allowed, bool cheerful) {
  if (!clipping_node_) CreateClippingNode();
  target_rect_ = target;
  clipping_node_->set_stencil(stencil);
  ShowForceTips();
  SetForceTipsCallback(std::move(callback), outside_allowed);
  StartHandTips(target.center(), hand, direction, false, true, true);
  if (ShowBoard(text, cheerful)) LayoutTipsBoard(target);
}

void TutorView::CreateClippingNode() {
  const Size size = cover_->content_size();
  clipping_node_ = ClippingNode::Create();
  clipping_node_->set_content_size(size);
  clipping_node_->set_anchor_point({0.5f, 0.5f});
  clipping_node_->set_position(size.center());
  clipping_node_->set_inverted(true);
  clipping_node_->set_alpha_threshold(kHoleAlphaThreshold);
  clipping_node_->AddChild(cover_);
  cover_->set_position(size.center());
  cover_.Show();
  tips_->AddChild(clipping_node_);
}

// False, and the board is hidden, when the tip has nothing to say.
bool TutorView::ShowBoard(const std::string& text, bool cheerful) {
  RefreshImageResId(role_, cheerful ? EResId::kHostHappy : EResId::kHostWorried);
  board_.SetVisible(!text.empty());
  // The text shrinks to its box by itself, and so is at full size again for the next tip.
  SetText(board_text_, text);
  return !text.empty();
}

// The board stands on the side of the screen away from the target, and steps aside if it would still cover it.
void TutorView::LayoutTipsBoard(const Rect& target) {
  const Size screen = design_size();
  const Vec2 half = board_->content_size().center();
  const bool on_left = target.center().x < screen.width / 2;
  board_->set_position(on_left ? screen.width - board_home_.x : board_home_.x, board_home_.y);
  board_->set_scale_x(on_left ? -1 : 1);
  board_text_->set_scale_x(on_left ? -1 : 1);
  role_->set_position_x(0);
  if (!target.Intersects(board_->WorldBoundingBox())) return;

  board_->set_position_x(on_left ? std::min(target.max_x() + half.x, screen.width - half.x)
                                 : std::max(target.min_x() - half.x, half.x));
  if (target.center().y < screen.height / 2) {
    board_->set_position_y(std::min(target.max_y() + half.y, screen.height - half.y));
  }
}

void TutorView::AutoForceTips(const Rect& hole, float seconds, EStringId text, TipCallback callback,
                              const Rect& second_hole, bool cheerful) {
  if (is_show_tips()) return;
  StartForceTips(hole, ETipsHandType::kNone, ETipsDirection::kUnchanged, text, {}, {}, {}, second_hole, true, cheerful);
  // A tip that has taken over since is not this one's to end: ended, it would leave its tutorial waiting for a touch
  // that can no longer come.
  Delay(seconds, [end = tip_lifetime_.Guard([this] { EndForceTips(); }), callback = std::move(callback)] {
    end();
    Call(callback, ETipsCallBackType::kTimeout);
  });
}

void TutorView::SetForceTipsCallback(TipCallback callback, bool outside_allowed) {
  // The last tip's timers go with it. Its grant of touches outside would come early for this tip, and a stray touch
  // beside the target, before this tip's own wait, would end the whole tutorial as passed.
  tip_lifetime_.End();
  tip_callback_ = std::move(callback);
  outside_allowed_ = false;
  ResetTaps();
  if (outside_allowed) DelayTimeFunc(kOutsideSeconds, tip_lifetime_.Guard([this] { outside_allowed_ = true; }));
}

void TutorView::ShowForceTips() {
  show_img_tips_bg();
  if (clipping_node_) clipping_node_->set_visible(true);
}

void TutorView::HideForceTips() {
  if (clipping_node_) clipping_node_->set_visible(false);
  touch_panel_->set_enabled(false);
  hole_.stencil.StopAni();
  second_hole_.stencil.StopAni();
  hide_img_tips_bg();
  hide_tip_bg();
}

void TutorView::EndForceTips() {
  HideForceTips();
  EndHandTips();
  if (clipping_node_) clipping_node_->set_stencil(nullptr);
  // Only a double tap on the target clears this by itself: a tip that wanted two taps and was answered by a touch
  // outside would leave every later tip, of any tutorial, deaf to a single tap.
  touch_double_ = false;
  SetForceTipsCallback({}, false);
}

bool TutorView::is_awaiting_touch() const { return touch_panel_.visible() && touch_panel_->enabled(); }

void TutorView::OnPanelTouch(ETouchPhase phase) {
  if (phase == ETouchPhase::kCancelled) ResetTaps();
  if (phase != ETouchPhase::kBegan) return;
  if (!touch_double_) return Answer(touch_panel_->touch_began_position());
  if (++tap_count_ < 2) return;
  Answer(touch_panel_->touch_began_position());
  ResetTaps();
}

void TutorView::Answer(Vec2 point) {
  if (checks_target_ && !(clipping_node_ && clipping_node_->visible())) return;
  const bool hit = !checks_target_ || target_rect_.Contains(point);
  if (!hit && !outside_allowed_) return;
  touch_panel_->set_enabled(false);
  const bool double_tapped = touch_double_;
  // The answer may start the next tip, which sets its own target check.
  const bool sounds = hit && checks_target_;
  Call(tip_callback_, hit ? ETipsCallBackType::kTarget : ETipsCallBackType::kOutside);
  if (hit && double_tapped) touch_double_ = false;
  if (sounds) Common::SharedAudio().PlayEffect(EAudioId::kTutorEffect);
}

void TutorView::ResetTaps() {
  tap_count_ = 0;
  tap_seconds_ = 0;
}
