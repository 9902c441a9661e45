#include "Classes/Implementary/ActivityManager/ActivityManager.h"
#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityInfo.h"
#include "Classes/Implementary/Data/Dynamic/Events/DaySignList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/PurchaseList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Ids/EViewId.h"
#include "Classes/Implementary/Data/Static/RecordTbl.h"
#include "Classes/Implementary/GameObject/Economy/EconomyManager.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/GameRecord/GameRecordManager.h"
#include "Classes/Implementary/Screen/EGameScreenID.h"
#include "Classes/Implementary/Screen/GameScreen.h"
#include "Classes/Implementary/Screen/Map/GameChapterView.h"
#include "Classes/Implementary/Screen/Menu/Activity/SinglePartyMenuView.h"
#include "Classes/Implementary/Screen/Menu/AdRewardMenuView.h"
#include "Classes/Implementary/Screen/Menu/EUIWelcomeType.h"
#include "Classes/Implementary/Screen/Menu/FacebookMenuView.h"
#include "Classes/Implementary/Screen/Menu/FrameMenuView.h"
#include "Classes/Implementary/Screen/Menu/PlayerLevelUpView.h"
#include "Classes/Implementary/Screen/Menu/RateMenuView.h"
#include "Classes/Implementary/Screen/Menu/Shop/DaySignMenuView.h"
#include "Classes/Implementary/Screen/Menu/Shop/GiftMenuView.h"
#include "Classes/Implementary/Screen/Menu/Shop/PiggyMenuView.h"
#include "Classes/Implementary/Screen/Menu/WelcomeView.h"
#include "Classes/Implementary/Screen/Msgbox/MsgBoxView.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Engine/UI/Widget.h"

using namespace engine;
using namespace kitchen;

namespace {

bool IsShortOfCoins(const ChapterInfo* chapter) {
  if (!chapter) return User().GetEconomyList().IsUserCoinLow();
  return chapter->CanNotLevelUpMachineForCoin() || chapter->CanNotLevelUpBaseFoodForCoin();
}

// The trigger is recorded when the pop-up hands back.
bool ShowNewUserGift(bool (PurchaseList::*record_trigger)(), const Callback& next) {
  GiftMenuView* view = Views().GetGiftMenuView();
  if (!view) return false;
  const Callback on_closed = [record_trigger, next] {
    (User().GetPurchaseList().*record_trigger)();
    Call(next);
  };
  view->EnterBeginnerGiftMenu(on_closed, false);
  return true;
}

void CloseMapPanels() {
  SinglePartyMenuView* party = Views().GetSinglePartyMenuView();
  if (party && party->is_show_info()) party->CloseAllUI();
  if (RuntimeInfo::SharedRuntimeInfo().IsShowLevelSelectMenu()) Views().GetChapterView()->CloseAllUI();
}

}  // namespace

bool RuntimeInfo::CanShowDaySign() const { return User().GetDaySignList().CheckCurDaySign(); }

bool RuntimeInfo::IsPlayerFulfilLevelUp() {
  const PlayerInfo& player = User().GetPlayerInfo();
  return player.is_fulfil_gradeup() || player.IsPlayerNearlyLevelUp(cur_level().level_reward_exp());
}

bool RuntimeInfo::CanShowAdReward() const { return User().CheckFreeCoinVideo() || User().GetLevelList().HasAdGift(); }

bool RuntimeInfo::CanShowFacebook() const { return User().CheckFacebookMenu(); }

bool RuntimeInfo::CanShowRate() const { return User().CanPopRate(); }

bool RuntimeInfo::CanShowNewUserGiftMenu() const { return User().GetPurchaseList().CanPurchaseNewUserGift(false); }

bool RuntimeInfo::CanShowGiftDoubleMenu() { return activity_manager().CanShowActivityGiftDoubleMenu(); }

bool RuntimeInfo::CanShowGiftMenu() { return CanShowNewUserGiftMenu() || activity_manager().CanShowActivityGiftMenu(); }

bool RuntimeInfo::CanShowPiggyMenu() const { return User().GetPlayerInfo().CheckPiggyActive(false); }

bool RuntimeInfo::HasVersionUpdateWelcome() const { return User().is_version_update_now(); }

bool RuntimeInfo::IsShowLevelSelectMenu() const {
  const GameChapterView* view = Views().GetChapterView();
  return view && view->is_show_store_bg();
}

bool RuntimeInfo::CanConsumeEnergy() {
  if (activity_manager().IsCurPlayParty()) return activity_manager().IsCurPlayPartyNeedEnergy();
  return !cur_level().IsHardLevel();
}

bool RuntimeInfo::CheckDaySignPop(const Callback& next) {
  DaySignMenuView* view = Views().GetDaySignMenuView();
  return CanShowDaySign() && view && view->EnterDaysSign(next);
}

bool RuntimeInfo::CheckChapterWorkTips(const Callback& next) {
  FrameMenuView* frame = Views().GetMenuFrameView();
  return frame && frame->CheckChapterWorkTips(next);
}

bool RuntimeInfo::CheckPlayerLevelUp(const Callback& next) {
  if (!IsPlayerFulfilLevelUp()) return false;
  if (!Views().GetPlayerLevelUpView() && Screen()) Screen()->AddDynamicLayer(EViewId::kPlayerLevelUp);
  PlayerLevelUpView* view = Views().GetPlayerLevelUpView();
  return view && view->CheckPlayerLevelUp(next);
}

bool RuntimeInfo::CheckChapterUnlock(const Callback& next) {
  GameChapterView* view = Views().GetChapterView();
  return view && view->CheckChapterUnlockTips(next);
}

bool RuntimeInfo::CheckFreeCoins(const Callback& next) {
  const ChapterInfo* chapter = GetSelectChapterInfo();
  if ((chapter && chapter->IsPartyChapter()) || !CanShowAdReward() || !IsShortOfCoins(chapter)) return false;
  AdRewardMenuView* view = Views().GetAdRewardMenuView();
  // Like the offers after a win, this one refuses to open over another menu and drops `next`: a walkthrough that
  // leaves the shop open on the map entry after a loss. Reporting it shown regardless ended the chain there.
  return view && view->EnterFreeCoinsMenu(next);
}

bool RuntimeInfo::CheckFreeGift(const Callback& next) {
  AdRewardMenuView* view = Views().GetAdRewardMenuView();
  if (!User().GetLevelList().HasAdGift() || !view) return false;
  // Refused over another menu (the shop that the cake walkthrough leaves open after a win), with `next` dropped:
  // reporting it shown regardless ended the chain there. The gift stays for the next offer.
  return view->EnterFreeGiftMenu(next, next);
}

bool RuntimeInfo::CheckFacebookMenu(const Callback& next) {
  FacebookMenuView* view = Views().GetFacebookMenuView();
  if (!CanShowFacebook() || !view) return false;
  // Refused over another menu (the shop that the cake walkthrough leaves open after a win), with `next` dropped.
  // Reporting it shown regardless ended the chain there, and marking it shown first spent this run's only showing on
  // nothing.
  if (!view->EnterFacebookMenu(next)) return false;
  User().set_is_pop_facebook(true);
  return true;
}

bool RuntimeInfo::CheckRateMenu(const Callback& next) {
  RateMenuView* view = Views().GetRateMenuView();
  if (!CanShowRate() || !view) return false;
  // Refused over another menu (the shop that the cake walkthrough leaves open after a win), with `next` dropped.
  // Reporting it shown regardless ended the chain there; the question stays due as nobody answered it.
  return view->EnterRateMenu(next);
}

bool RuntimeInfo::CheckNewUserGiftMenu(const Callback& next) {
  return CanShowNewUserGiftMenu() && User().GetPurchaseList().CanTriggerNewUserGift(false) &&
         ShowNewUserGift(&PurchaseList::TriggerNewUserGift, next);
}

bool RuntimeInfo::CheckNewUserGiftMenuForShopStay(const Callback& next) {
  return CanShowNewUserGiftMenu() && User().GetPurchaseList().CanTriggerNewUserGiftForShopStay(false) &&
         ShowNewUserGift(&PurchaseList::TriggerNewUserGiftForShopStay, next);
}

bool RuntimeInfo::CheckPiggyMenu(const Callback& next) {
  PiggyMenuView* view = Views().GetPiggyMenuView();
  if (!User().GetPlayerInfo().CanTriggerPiggyPop(false) || !view) return false;
  // The menu refuses to open over another one (the shop that the cake walkthrough leaves open, for one) and then
  // drops `next`. Reporting it shown regardless ended the chain there, and spent the pop-up on nothing.
  if (!view->EnterPiggyMenu(false, next)) return false;
  User().GetPlayerInfo().TriggerPiggyPop();
  return true;
}

bool RuntimeInfo::CheckWelcomeMenu(const Callback& first, const Callback& second) {
  WelcomeView* view = Views().GetWelcomeView();
  if (!view || !HasWelcome()) return false;
  // Refused over another menu, with `first` dropped: the cake walkthrough, taken up again on the first entry after an
  // update, leaves the shop open. Reporting it shown regardless ended the chain there, before any event menu.
  return view->EnterWelcomeMenu(
      HasVersionUpdateWelcome() ? EUIWelcomeType::kVersionUpdate : EUIWelcomeType::kSpacialDay, first, second);
}

bool RuntimeInfo::CheckDatabaseDiscoverResult(const Callback& /*next*/) {
  return Common::SharedRecord().CheckDatabaseDiscoverResult({}, [] {
    User().VisitorResetLogin();
    ScreenManager::SharedSceneManager().LoadingAndGoToScreen(EGameScreenID::kLogo, true, true);
  });
}

bool RuntimeInfo::CheckMissPurchaseResult(const Callback& next) {
  if (!User().GetPurchaseList().ProcessMissPurchase()) return false;
  const Callback on_answer = [this, next] {
    if (Views().GetMenuFrameView()) economy_manager().RefreshUIEconomy();
    Call(next);
  };
  return MsgBoxView::Tell(EStringId::kPendingPurchaseDelivered, on_answer, on_answer, false, true, true, true,
                          EStringId::kNone);
}

void RuntimeInfo::HandleSystemTips(const Callback& next) {
  if (CheckDatabaseDiscoverResult(next) || CheckMissPurchaseResult(next)) {
    // The box is to stand alone on the map.
    Later(0, CloseMapPanels);
  } else {
    Call(next);
  }
}

bool RuntimeInfo::ConsumeEnergy(const Callback& next) {
  FrameMenuView* frame = Views().GetMenuFrameView();
  if (frame) frame->ConsumeEnergy(next);
  return frame != nullptr;
}
