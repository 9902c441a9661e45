#pragma once

#include "Classes/Implementary/Data/Dynamic/Profile/EWealthType.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/EconomyFeatures.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/GameObject/Economy/EconomyManager.h"
#include "Classes/Implementary/Screen/ViewManager.h"

class GameScreen;

// The small steps that the economy manager's flows share. A step on a view that is not on screen does nothing.
namespace economy {

using Feature = EGrowthFeatureId;
using Param = EGrowthParamId;
using Then = EconomyManager::Then;

inline EconomyList& Wallet() { return User().GetEconomyList(); }
using ::Views;
GameScreen* Screen();

// Runs on the current screen, and is dropped if that is left first.
void After(float seconds, Then step);

int GemPrice(const EconomyInfo* economy);
int CoinPrice(const EconomyInfo* economy);
bool PayGems(int price);
// When the gems fall short: says so, offers gem packs, runs `cancelled` and answers false.
bool CheckGems(int price, Then cancelled);
void OpenGemShop(bool by_player);

void ShowTip(EStringId text);
// An OK box with the worried host; `closed` runs however it is left.
void ShowSorry(EStringId text, Then closed);
// Bursts at `position`, unless that is zero, and runs `done`.
void CelebrateUnlock(engine::Vec2 position, Then done);

void RefreshHudGems();
void RefreshHudEnergy();
// Keeps the countdown from redrawing the energy while a booster of it flies in.
void HoldHudEnergyTimer();
// Flies a booster that was granted already, and shows the energy when an energy booster arrives. An energy booster
// holds the HUD's countdown until then only when `holds_timer`.
void FlyProp(const FunctionPropInfo& prop, int count, engine::Node* from, float delay, bool holds_timer = true);

// Plays a rewarded video behind the UI lock, and runs exactly one of the three.
struct VideoOutcomes {
  engine::Callback watched;
  engine::Callback closed;
  engine::Callback unavailable;
};
void PlayVideo(EIncentiveAdPosType placement, const VideoOutcomes& outcomes);
// The same, with a message before `cancelled` when there is no video.
void OfferVideo(EIncentiveAdPosType placement, Then watched, Then cancelled);

}  // namespace economy
