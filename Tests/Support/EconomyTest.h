#pragma once

#include <gmock/gmock.h>

#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/PurchaseList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/RewardList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EFunctionPropId.h"
#include "Classes/Implementary/Data/Ids/EPurchaseId.h"
#include "Classes/Implementary/Data/Static/StaticEconomyTbl.h"
#include "Classes/Implementary/Data/Static/StaticShopTbl.h"
#include "Classes/Implementary/GameObject/Economy/EconomyManager.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/GameScreen.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Engine/Files/Files.h"
#include "Tests/Support/GameTest.h"
#include "Tests/Support/GrowthRecords.h"

// A returning player on the map, with 1500 coins and 100 gems, and with the sandbox's store and videos.
class EconomyTest : public GameTest {
 protected:
  // `steps` come before the launch.
  testing::AssertionResult BootMap(const std::string& steps = "") {
    if (auto stored = Play("include veteran\n" + steps); !stored) return stored;
    if (auto booted = Boot("--sandbox"); !booted) return booted;
    return Play("include quiet_map");
  }

  static EconomyManager& economy() { return RuntimeInfo::SharedEconomyManager(); }
  static ViewManager& views() { return ViewManager::SharedViewManager(); }
  static GameScreen& screen() { return *ScreenManager::SharedSceneManager().current_scene(); }
  static PurchaseInfo* Product(int id) { return User().GetPurchaseList().GetPurchaseInfo(id); }
  static PurchaseInfo* Product(EPurchaseId id) { return Product(static_cast<int>(id)); }

  static int coins() { return User().GetEconomyList().user_economy().coins; }
  static int gems() { return User().GetEconomyList().user_economy().gems; }
  static void SetWallet(int coins, int gems) { User().GetEconomyList().set_user_economy({coins, gems}); }
  static int Held(EFunctionPropId prop) {
    return User().GetFunctionPropList().function_prop_info_for_id(prop)->GetStack();
  }

  // The event must be due on the day of the test.
  static ActivityInfo& RunningEvent(int id) {
    ActivityInfo& event = *User().GetActivityList().activity(id);
    event.StartLife();
    event.StartActivity();
    EXPECT_TRUE(event.IsRunning());
    return event;
  }

  // Makes a locked item of other kinds out of one that nothing else needs. It costs 100 coins and 5 gems.
  static ShopItemInfo& SpareItem(EShopItemUnlockType unlock,
                                 EShopItemLimitType limit = EShopItemLimitType::kByUnlockType, int overlap = 1) {
    ShopItemInfo& item = *User().GetShopItemList().shopitem_info(kSpare);
    auto& row = const_cast<StaticShopItem&>(*item.static_shop_item());
    row.set_unlock_type(unlock);
    row.set_limit_type(limit);
    row.set_obj_overlap(overlap);
    auto& price =
        const_cast<StaticEconomy&>(*StaticEconomyTbl::SharedStaticEconomyTbl().static_economy(row.economy_id()));
    price.set_consume_coin(100);
    price.set_consume_gem(5);
    item.Reset();
    return item;
  }

  // The continuations note their first letters; Outcome waits, and gives what was noted since it was last asked.
  engine::Callback Done() {
    return [this] { outcome_ += 'd'; };
  }
  engine::Callback Cancelled() {
    return [this] { outcome_ += 'c'; };
  }
  std::string Outcome(float seconds = 6) {
    Wait(seconds);
    return std::exchange(outcome_, {});
  }

  // Adds rows to a table, or replaces some.
  template <class Table>
  void LoadRows(Table& table, const std::string& rows) {
    const std::string file = save_dir() / "rows.json";
    ASSERT_TRUE(engine::Files::Write(file, rows) && table.Load(file));
  }

  static constexpr auto kSpare = static_cast<EShopItemId>(222);

 private:
  std::string outcome_;
};
