/*
 * Provides services in exchange for gems, a video or a prop: energy, an end to the hard level
 * cooldown, a revive and a new daily task. The gem routes share one order: CheckGems, PayGems, the
 * service itself, `done`, then the report. Where they return a bool, false means that the purchase
 * was refused before the charge, and true does not prove that the charge went through. The video
 * routes pass their work to OfferVideo, to run once the video has been watched.
 */
#include "Classes/Implementary/Data/Dynamic/Events/DayWorkList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EIncentiveAdPosType.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/PurchaseList.h"
#include "Classes/Implementary/Data/Ids/EGameEconomyId.h"
#include "Classes/Implementary/Data/Static/FunctionPropTbl.h"
#include "Classes/Implementary/GameObject/Economy/EconomySteps.h"
#include "Classes/Implementary/GameObject/FunctionProp/GameFunctionProp.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/Menu/FrameMenuView.h"
#include "Classes/Implementary/Screen/Msgbox/MsgBoxView.h"
#include "Engine/Base/Log.h"

using namespace engine;
using namespace economy;

namespace {

// Sent as plain numbers in the energy report, so changing a value changes what the reports say.
enum class EEnergySource : int { kGems = 0, kVideo = 1 };

constexpr int kPropUsedForRevive = 3;

// The units go out twice, as a parameter and as the report's own count.
void ReportEnergy(int units, EEnergySource source) {
  CollectFeature(Feature::kEnergyGain, {{Param::kEnergySource, ToInt(source)}, {Param::kEnergyAmount, units}}, units);
}

// `paid` refreshes the gems too when the refill is over.
void PlayEnergyRefill(int units, bool paid) {
  FrameMenuView* hud = Views().GetMenuFrameView();
  // Without a HUD only the effect is skipped; the callers credit the energy themselves.
  if (!hud) return;
  hud->EffectRecoverAllEnergy(units, [paid] {
    RefreshHudEnergy();
    if (paid) RefreshHudGems();
  });
}

// Called after the prop has been used and `done` has run, so the level and player values are those
// after the revive.
void ReportReviveProp(const GameLevel& level, const FunctionPropInfo& prop) {
  const RuntimeInfo& runtime = RuntimeInfo::SharedRuntimeInfo();
  FeatureValues values{{Param::kChapter, runtime.cur_chapter_cls_id()},
                       {Param::kLevel, runtime.cur_enter_level_id()},
                       {Param::kGrade, level.LevelGrade2FeatureParamIndex()},
                       {Param::kPropId, prop.function_prop().id()},
                       {Param::kPropUseKind, kPropUsedForRevive},
                       {Param::kEnergy, User().GetPlayerInfo().GetCurEnergyAnalytiscData()},
                       {Param::kLevelsFlow, User().GetLevelList().user_levels_flow()},
                       {Param::kVipTier, User().GetPurchaseList().GetVipTypeFeatureParamValueIndex()}};
  CollectFeature(Feature::kPropUse,
                 values.WithRevenueLabel().WithFlag(Param::kHasProgressActivity, IsAnyActivityInProgress()), 1);
}

int ReviveSink(const GameLevel& level) {
  // Tested first, so a failed condition on a level with a time limit counts as kReviveCondition
  // and not as kReviveTime.
  if (level.IsConditionFailed()) return gem_sink::kReviveCondition;
  return level.IsLevelLimitDuration() ? gem_sink::kReviveTime : gem_sink::kReviveGuests;
}

}  // namespace

void EconomyManager::GetEnergyForFree(Then done, Then cancelled) {
  Verify(Views().GetMsgBoxView());
  // Runs only after the video, and grants a single unit, in contrast to the full refill that gems
  // buy.
  const auto watched = [done] {
    User().GetPlayerInfo().RecoverEnergy(1, true);
    PlayEnergyRefill(1, false);
    Call(done);
    ReportEnergy(1, EEnergySource::kVideo);
  };
  OfferVideo(EIncentiveAdPosType::kRecoverEnergy, watched, cancelled);
}

bool EconomyManager::GetEnergyForBuy(Then done, Then cancelled) {
  PlayerInfo& player = User().GetPlayerInfo();
  const int price = player.GetRecoverEnergyGem();
  // `cancelled` is handed to the check, so it must not be run here as well.
  if (!CheckGems(price, cancelled)) return false;
  // A failed charge ends the purchase without energy, `done` or a report, although the result is
  // true.
  if (!PayGems(price)) return true;

  // True has the effect refresh the gem count at its end, which is why no RefreshHudGems call
  // follows here.
  PlayEnergyRefill(PlayerInfo::kEnergyMax, true);
  player.RecoverEnergy(PlayerInfo::kEnergyMax, true);
  Call(done);
  ReportGemsSpent(price, gem_sink::kEnergy);
  ReportEnergy(PlayerInfo::kEnergyMax, EEnergySource::kGems);
  return true;
}

bool EconomyManager::ResetHardLevelCoollingDownForBuy(ChapterInfo* chapter, Then done, Then cancelled) {
  // A null chapter leads to a null map and so to false, with neither callback run.
  MapInfo* map = chapter ? chapter->GetMapInfo() : nullptr;
  if (!Verify(map)) return false;
  const int price = map->GetResetHardLevelCoollingDownGem();
  if (!CheckGems(price, cancelled)) return false;
  if (!PayGems(price)) return true;

  // No effect follows that would update the gem count, so it is refreshed directly.
  RefreshHudGems();
  map->HardLevelCoollongDownFulfil(true);
  Call(done);
  ReportGemsSpent(price, gem_sink::kHardLevel);
  return true;
}

void EconomyManager::LevelReviveForBuy(Then done, Then cancelled) {
  const GameLevel& level = RuntimeInfo::SharedGameLevel();
  // A revive prop goes before gems: if it can be used, no price is looked up. A missing prop or a
  // failed use falls through to the purchase.
  if (GameFunctionProp* prop = level.GetLevelReviveProp(); prop && prop->UseProp()) {
    Call(done);
    ReportReviveProp(level, *prop->info());
    return;
  }
  const int price = GemPrice(Wallet().GetEconomyInfo(EGameEconomyId::kRevive));
  if (!CheckGems(price, cancelled) || !PayGems(price)) return;

  // Read before `done`, which revives the level and so clears the reason of its failure.
  const int sink = ReviveSink(level);
  RefreshUIEconomy();
  Call(done);
  ReportGemsSpent(price, sink);
}

void EconomyManager::LevelReviveForFree(Then done, Then cancelled) {
  // Nothing is granted here; reviving the level is left to `done`.
  OfferVideo(EIncentiveAdPosType::kNone, done, cancelled);
}

// Charges nothing itself. The video and gem routes both end here, so the change is made and
// reported in one place.
void EconomyManager::ChangeCurDayworkForVip(Then done, Then /*cancelled*/) {
  Verify(Views().GetMsgBoxView());
  // Sent before the change, while the task being replaced is still the current one.
  ReportDayWork(Feature::kDayWorkChange);
  User().GetDayWorkList().ChangeCurDayWork();
  Call(done);
}

void EconomyManager::ChangeCurDayworkForFree(Then done, Then cancelled) {
  Verify(Views().GetMsgBoxView());
  // The inner call gets an empty `cancelled`, as refusing the video is already covered by the one
  // given to OfferVideo.
  OfferVideo(
      EIncentiveAdPosType::kDayWorkUpdate, [this, done] { ChangeCurDayworkForVip(done, {}); }, cancelled);
}

bool EconomyManager::ChangeCurDayworkForBuy(Then done, Then cancelled) {
  const int price = User().GetDayWorkList().GetChangeWorkGemCost();
  if (!CheckGems(price, cancelled)) return false;
  if (!PayGems(price)) return true;

  RefreshHudGems();
  // Reached only after the gems are paid; it also runs `done`, so that must not be called again
  // here.
  ChangeCurDayworkForVip(done, {});
  ReportGemsSpent(price, gem_sink::kDayWork);
  return true;
}
