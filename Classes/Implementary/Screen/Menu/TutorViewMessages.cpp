// The floating messages that rise over each other, and the click burst.

#include "Classes/Implementary/Data/Static/GameStringTbl.h"
#include "Classes/Implementary/Screen/Menu/TutorView.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Scene/ParticleSystem.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/Text.h"

using namespace engine;

namespace {

// A bubble's tag is its age: 0 for the newest.
constexpr int kMostBubbles = 4;
constexpr float kBubblePitch = 40;
constexpr float kWidestBubble = 640;
constexpr float kNarrowestBubble = 180;
constexpr float kBubbleFadeInSeconds = 0.25f;
constexpr float kBubbleShowSeconds = 2;
constexpr float kBubbleFadeOutSeconds = 0.5f;
constexpr float kClickEffectSeconds = 0.3f;

}  // namespace

// Every overload ends in the one that takes finished text, so the stacking and timing of bubbles
// live there alone.
void TutorView::RefreshFunctionTips(EStringId id) { RefreshFunctionTips(GameStringTbl::SharedGameStringTbl().str(id)); }

void TutorView::RefreshFunctionTips(EStringId id, int number) { RefreshFunctionTips(id, std::to_string(number)); }

void TutorView::RefreshFunctionTips(EStringId id, const std::string& insert) {
  RefreshFunctionTips(GameStringTbl::SharedGameStringTbl().sign_str(id, insert, "#"));
}

void TutorView::RefreshFunctionTips(const std::string& text) {
  show_node_function_tips();
  // Asked before the loop, which moves tag 0 on to 1 and would hide the answer.
  const bool follows_another = bubbles_->GetChildByTag(0) != nullptr;
  // Frees the template's place and tag 0 for the newcomer; after two more messages a bubble has
  // tag 2 and stands 80 higher.
  for (Node* older : bubbles_->children()) {
    older->set_position_y(older->position_y() + kBubblePitch);
    older->set_tag(older->tag() + 1);
  }
  // With four bubbles up, tags 0 to 3 have just become 1 to 4, so the oldest goes and the new one
  // makes four again.
  bubbles_->RemoveChildByTag(kMostBubbles);

  ImageView* bubble = bubble_template_->Clone();
  bubbles_->AddChild(bubble, 0, 0);
  SetTextWith9SpirteParent(GetChild<Text>(bubble, "Text_context"), text, true, kWidestBubble, kNarrowestBubble);
  bubble->set_visible(true);
  // Only a bubble with no newer neighbour to push up starts unseen and fades in.
  if (!follows_another) bubble->set_opacity(0);
  // Each bubble removes itself after 0.25 + 2 + 0.5 = 2.75 seconds.
  bubble->RunAction(act::Sequence(act::FadeIn(kBubbleFadeInSeconds), act::Delay(kBubbleShowSeconds),
                                  act::FadeOut(kBubbleFadeOutSeconds), act::RemoveSelf()));
}

void TutorView::ResetFunctionTips() {
  bubbles_->RemoveAllChildren();
  hide_node_function_tips();
}

void TutorView::TriggerClickEffect(Vec2 point, Callback then) {
  if (click_effect_) {
    show_effect_click();
    click_effect_->set_position(click_effect_->parent()->ConvertToNodeSpace(point));
    click_effect_->Restart();
  }
  // Outside the check, so `then` is still scheduled when there is no click effect to show.
  DelayTimeFunc(kClickEffectSeconds, std::move(then));
}
