/*
 * Levels up ingredients, machines, decorations and the cake, then refreshes the balance on show.
 * Ingredients and machines share one path: the public method fills an Upgrade, LevelUp picks a
 * branch by what the wallet answers, and Pay carries it out, at once or after the player agrees to
 * the gem question. Decorations and the cake check their price in their own methods and never ask
 * that question. On success the charge comes first, then the refresh of the balance, then `done`.
 */
#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/DecorateInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterWorkList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemInfo.h"
#include "Classes/Implementary/Data/Enums/EChapterSubType.h"
#include "Classes/Implementary/Data/Ids/EAudioId.h"
#include "Classes/Implementary/GameAudio/GameAudioManager.h"
#include "Classes/Implementary/GameObject/Decoration/DecorationCollection.h"
#include "Classes/Implementary/GameObject/Decoration/GameDecoration.h"
#include "Classes/Implementary/GameObject/Economy/EconomySteps.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/GameObject/Tutor/ETutorId.h"
#include "Classes/Implementary/GameObject/Tutor/TutorManager.h"
#include "Classes/Implementary/Screen/Map/GameChapterView.h"
#include "Classes/Implementary/Screen/Menu/Shop/RecommendShopView.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Node.h"

using namespace engine;
using namespace economy;

namespace {

// ReportUpgrade sends these numbers as they are, so renumbering them would change what the reports
// mean. An instantly completed decoration is reported as kNone.
enum class EUpgradeKind : int { kNone = -1, kBaseFood = 0, kMachine = 1, kDecoration = 2 };
enum class EPayment : int { kNone = -1, kCoins = 0, kCoinsAndGems = 1, kUnaffordable = 2 };

// One ingredient's or machine's level-up, from the tap to the payment.
struct Upgrade {
  // Counted references, here and in `from`: the gem question keeps a copy of this struct, and the
  // answer may come long after the tap.
  RefPtr<KitchenItemInfo> item;
  EUpgradeKind kind;
  Callback done;
  Callback cancelled;
  RefPtr<Node> from;
};

// A null item is still reported, with kUnknown in place of its id, so the kind and the branch are
// not lost.
void ReportUpgrade(const ShopItemInfo* item, EUpgradeKind kind, EPayment payment) {
  CollectFeature(Feature::kUpgrade, {{Param::kUpgradeItem, item ? ToInt(item->id()) : FeatureValues::kUnknown},
                                     {Param::kUpgradeKind, ToInt(kind)},
                                     {Param::kUpgradeBranch, ToInt(payment)}});
}

void MarkChapterPanel() {
  if (GameChapterView* chapter = Views().GetChapterView()) chapter->CheckChapterUI();
}

void CheckPlayerLevelUp() {
  RuntimeInfo::SharedRuntimeInfo().CheckPlayerLevelUp(
      [] { RuntimeInfo::SharedRuntimeInfo().CheckChapterWorkTips({}); });
}

// Expects a non-null item, which LevelUp has checked. There is no separate charge here:
// item.LevelUp() goes through or refuses, and every step below relies on it having gone through.
void Pay(EconomyManager& manager, const Upgrade& upgrade, EPayment payment) {
  KitchenItemInfo& item = *upgrade.item;
  // Refused after the gem question, when the balance changed meanwhile: the upgrade page waits for one of the two
  // with its buttons disabled.
  if (!item.LevelUp()) return Call(upgrade.cancelled);

  manager.RefreshUIEconomy();
  Call(upgrade.done);
  const auto landed = [] {
    MarkChapterPanel();
    CheckPlayerLevelUp();
  };
  // The experience is read after item.LevelUp(), so the item answers for its new state. `landed`
  // captures nothing and stays usable once the upgrade is gone.
  manager.GetGameRewardProgress(0, 0, item.GetCurRewardExp(), landed, upgrade.from, false);
  Common::SharedAudio().PlayEffect(EAudioId::kUpgrade);

  // Only ingredients and machines come through Pay, so whatever is not a machine counts as an
  // ingredient. A new kind sent this way needs its own case here.
  const auto work =
      upgrade.kind == EUpgradeKind::kMachine ? EChapterSubType::kMachineLevel : EChapterSubType::kBaseFoodLevel;
  User().GetChapterWorkList().UpdateChapterWorkInfo(work, item.cls_id(), item.cur_level());
  if (TutorManager& tutor = RuntimeInfo::SharedTutorManager(); !tutor.IsTutorRunning())
    tutor.FulfilTutor(ETutorId::kMachineUpgrade);
  ReportUpgrade(item.GetCurShopItem(), upgrade.kind, payment);
}

// `price` is in coins, and GemCost turns it into the amount that the shop is opened with.
// `cancelled` runs whether or not there is a view to make the offer.
void OfferGemsFor(const Upgrade& upgrade, int price) {
  ShowTip(EStringId::kNotEnoughGems);
  MarkChapterPanel();
  if (RecommendShopView* offer = Views().GetRecommendShopView()) {
    offer->EnterGameShop(Wallet().GemCost(price), [] {
      if (GameChapterView* chapter = Views().GetChapterView()) chapter->CloseCoinLessMenu();
    });
  }
  Call(upgrade.cancelled);
  ReportUpgrade(upgrade.item->GetCurShopItem(), upgrade.kind, EPayment::kUnaffordable);
}

bool Refuse(Then cancelled) {
  Call(cancelled);
  return false;
}

// True means that the upgrade is under way, not that it is paid: with the gem question it is
// answered before the player decides, and Pay may still refuse. The callbacks tell the outcome.
bool LevelUp(EconomyManager& manager, const Upgrade& upgrade) {
  if (!Verify(upgrade.item)) return Refuse(upgrade.cancelled);
  const int price = upgrade.item->GetNextCoinCost();
  // Has to come before the test for coins alone. Otherwise a price that is out of reach would lead
  // to the gem question instead of the shop.
  if (!Wallet().CanCoinCost(price)) {
    OfferGemsFor(upgrade, price);
    return false;
  }
  if (!Wallet().IsCoinCostLess(price)) {
    Pay(manager, upgrade, EPayment::kCoins);
    return true;
  }
  GameChapterView* chapter = Views().GetChapterView();
  if (!Verify(chapter)) return Refuse(upgrade.cancelled);
  chapter->EnterCoinLess(
      price, [&manager, upgrade] { Pay(manager, upgrade, EPayment::kCoinsAndGems); }, upgrade.cancelled);
  return true;
}

// Checks the decoration and its info together, so callers can dereference decoratation_info()
// without a test of their own.
GameDecoration* FindDecoration(int id) {
  GameDecoration* decoration = RuntimeInfo::SharedDecorationCollection().game_decoration(id);
  return Verify(decoration && decoration->decoratation_info()) ? decoration : nullptr;
}

bool SendToGemShop(Then cancelled) {
  ShowTip(EStringId::kNotEnoughGems);
  OpenGemShop(false);
  return Refuse(cancelled);
}

}  // namespace

bool EconomyManager::LevelUpBaseFood(int id, Then done, Then cancelled, Node* from) {
  return LevelUp(*this, {User().GetBaseFoodList().basefood_info(id), EUpgradeKind::kBaseFood, done, cancelled, from});
}

bool EconomyManager::LevelUpMachine(int id, Then done, Then cancelled, Node* from) {
  return LevelUp(*this, {User().GetMachineList().machine_info(id), EUpgradeKind::kMachine, done, cancelled, from});
}

bool EconomyManager::LevelUpDecorate(int id, Then done, Then cancelled, Node* /*from*/) {
  const GameDecoration* decoration = FindDecoration(id);
  if (!decoration) return Refuse(cancelled);
  DecorateInfo& info = *decoration->decoratation_info();
  // Coins are tested before gems, so one shortage is told at a time. With 50 coins and no gems
  // against a price of 80 coins and 5 gems, the coin tip shows and the gem shop stays closed.
  if (Wallet().user_economy().coins < info.GetNextCoinCost()) {
    ShowTip(EStringId::kNotEnoughCoins);
    return Refuse(cancelled);
  }
  if (Wallet().user_economy().gems < info.GetNextGemCost()) return SendToGemShop(cancelled);
  // The tests above choose the message; this call has the last word, and nothing is refreshed or
  // reported when it refuses.
  if (!info.LevelUp()) return Refuse(cancelled);

  RefreshUIEconomy();
  Call(done);
  Common::SharedAudio().PlayEffect(EAudioId::kDecorateUpgrade);
  ReportUpgrade(info.GetCurShopItem(), EUpgradeKind::kDecoration, EPayment::kCoins);
  return true;
}

bool EconomyManager::LevelUpDirectDecorate(int id, Then done, Then cancelled, Node* from) {
  GameDecoration* decoration = FindDecoration(id);
  if (!decoration) return Refuse(cancelled);
  DecorateInfo& info = *decoration->decoratation_info();
  const EconomyInfo* price = info.GetCurDirectCompleteEconomy();
  // GemPrice answers 0 for a null price, so a decoration without one passes here and is stopped by
  // `!price` below, before PayGems is asked for zero gems.
  if (Wallet().user_economy().gems < GemPrice(price)) return SendToGemShop(cancelled);
  if (!price || !PayGems(GemPrice(price))) {
    decoration->RefreshDecorationRes();
    return Refuse(cancelled);
  }

  RefreshUIEconomy();
  info.ForceComplete();
  // Here `done` is handed on with the reward, while LevelUpDecorate runs it directly. It is
  // captured by value because the callback may outlive this call.
  const auto landed = [done] {
    Call(done);
    CheckPlayerLevelUp();
  };
  GetGameRewardProgress(0, 0, info.GetCurRewardExp(), landed, from, false);
  Common::SharedAudio().PlayEffect(EAudioId::kDecorateUpgrade);
  ReportUpgrade(info.GetCurShopItem(), EUpgradeKind::kNone, EPayment::kNone);
  return true;
}

bool EconomyManager::LevelUpCake(Then done, Then cancelled) {
  PlayerInfo& player = User().GetPlayerInfo();
  if (player.IsCurCakeLvMax()) {
    ShowTip(EStringId::kTopLevelReached);
    return false;
  }
  // Read once, before the level changes, so that the payment and the report name the same amount.
  const int price = player.GetNextCakeGradeUpCost();
  if (!PayGems(price)) {
    ShowTip(EStringId::kNotEnoughGems);
    return Refuse(cancelled);
  }
  RefreshUIEconomy();
  player.LevelUpCurCake();
  Call(done);
  ReportGemsSpent(price, gem_sink::kCake);
  return true;
}
