#pragma once

#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/ViewLogic.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Engine/Base/Color.h"

namespace engine {
class ImageView;
class Skeleton;
class Text;
}  // namespace engine

class PlayerInfo;
class PurchaseInfo;
class RewardInfo;

// What several of the shop's views draw in the same way.
namespace shop {

inline constexpr engine::Color kGreenOutline{15, 141, 1};
inline constexpr float kDefaultDelay = ActionCollection::kDefaultDelay;

using ::Views;
ActionCollection& Motion();
using ::Economy;
// The cake producer's and the piggy's numbers are the player's.
PlayerInfo& Player();

// Makes a button usable and coloured, or disabled and grey. The shader goes on the picture that shows, so the
// button is enabled or disabled first.
void SetUsable(engine::Widget* button, std::string_view label, bool usable, engine::Color outline = kGreenOutline);
// Enables the button at its full size and gives it its action.
void Arm(engine::Widget* button, const engine::Callback& action);
void EaseInButton(engine::Widget* button);
void EaseInSticker(engine::Widget* sticker);
// Pops a badge in, if it is visible.
void EaseInBadge(engine::Widget* badge, float delay);
// Shows and turns the rays, or stops and hides them.
void TurnLight(engine::Node* light, bool on);
// Only turns the rays, or stops them upright. The HUD's and the events' lights turn the same way.
void SpinLight(engine::Node* light, bool on);
// Runs `again` on the text after `delay` seconds, in place of any countdown before. Stopping the text's actions ends
// it.
void CountDown(engine::Text* text, const std::string& value, float delay, const engine::Callback& again);

void ShowPropIcon(engine::ImageView* icon, const FunctionPropInfo& prop);
void ShowProductIcon(engine::ImageView* icon, const PurchaseInfo& product);
int PropGemPrice(const FunctionPropInfo& prop);
// Shows `row`, with its Text_time, only if the product comes with unlimited energy.
void ShowEnergyBonus(engine::Node* row, const PurchaseInfo& product);

// A gem pack's card, and the two badges under `board` that stand over the hot and the discounted pack. The shop's
// cards may have no energy row, and go without it unremarked; the gem offer's cards must have one.
void ShowGemPack(engine::Node* card, engine::Node* board, const PurchaseInfo& pack, bool energy_row_optional);
void SetGemCardTexts(const engine::Node* card, bool energy_row_optional);
void SetBadgeTexts(const engine::Node* board);
void HideBadges(const engine::Node* board);
void EaseInBadges(const engine::Node* board, float delay);

// The subscription's page, which the shop's tab and the trial popup both have.
engine::Skeleton* AddHostChef(const engine::Node* page);
// The trial popup's page may leave out the reward texts, which are then not set, unremarked; the shop's page must
// have them.
void SetClubTexts(const engine::Node* page, bool reward_texts_optional);
void ArmClubLinks(const engine::Node* page);
void RemoveLinkUnderlines(const engine::Node* page);
// With a "/" where it may break.
std::string TrialPriceText();

}  // namespace shop
