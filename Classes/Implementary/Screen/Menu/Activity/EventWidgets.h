#pragma once

#include "Classes/Implementary/Screen/Map/HubSupport.h"
#include "Classes/Implementary/Screen/Menu/Activity/EventPanel.h"

class StaticActivity;

// Small pieces that several event screens fill in the same way.
namespace event_widgets {

// On a party's bar.
inline constexpr int kGifts = 3;
// Of a level that is passed and a gift that is taken; the others are opaque.
inline constexpr int kSpentOpacity = 150;
inline constexpr int kFullOpacity = 255;

// Hides the tip if it is showing for `key`; else shows it at `position` with the reward of the stage. Callers whose
// tip closes on any tap pass one key for all stages.
void ToggleRewardTip(ActivityInfo& event, engine::Node* tip, int key, int stage, engine::Vec2 position,
                     ERewardTipsPosType placement);
// A little above the gift, in the space of the tip's parent.
engine::Vec2 TipPointAbove(const engine::Node* tip, const engine::Node& gift);

// A gift whose reward is waiting rocks; any other stands still.
void RockIf(engine::Node* gift, bool waiting);
using hub::Breathe;
// As the shop's lights turn.
void TurnSlowly(engine::Node* light);

// A level on a grid, a path or a strip: `picture` takes the look, `sign` the chapter's icon, faint once passed.
void PaintLevel(engine::ImageView* picture, engine::ImageView* sign, engine::Node* pass_mark, EResId look,
                const StaticRes* icon, bool passed);
// The party's look for a level that lies `ahead` of the one to play; negative for one that is passed.
EResId LevelLook(const StaticActivity& party, int ahead);
// One level of a path or a strip, with its Image_sign and Image_pass.
void PaintPathLevel(engine::ImageView* picture, ActivityInfo& party, int ahead);

// The multiple party's upright bar under `board`, with its three gifts. `offset` is taken off the progress.
void FillGiftBar(engine::Node* board, ActivityInfo& party, int offset);

// Open once it is taken.
const StaticRes* GiftPicture(const ActivityInfo& party, int stage);

// The party's title, board and decorations. Image_stuff1 and 2 take the decoration that is listed first (they count
// from 1), 3 and 4 the next.
void ApplySkin(const EventPanel& panel, const StaticActivity& party, std::initializer_list<int> decorations,
               bool with_close);
void OutlineTitle(engine::Text* title, const StaticActivity& party, float width = 3);

// Whether an info panel offers a reward in place of its start button.
bool IsRewardToClaim(const ActivityInfo& event);
// The reward that is due, on a reward panel.
void FillDueReward(ViewLogic& view, const EventPanel& panel, ActivityInfo& event);
// Grants it with a flight from the box's light. When nothing is due any more, goes straight on to `done`.
void ClaimDueReward(const EventPanel& panel, ActivityInfo* event, const engine::Callback& done);

}  // namespace event_widgets
