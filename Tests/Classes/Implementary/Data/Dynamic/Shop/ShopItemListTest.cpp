/*
 * Covers the player's shop items: paying for an unlock, adding and taking stacks, comparing a
 * remote copy of the stacks, and listing items by type. A test boots a map, in some cases with
 * stored records, and then works through the list that the user owns. Results are read back from
 * the wallet, the item itself and the stored text, since an operation can change one of them
 * without the others. Tests that need a free choice of price and limit reshape the spare item.
 */
#include <functional>
#include <string>
#include <utility>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Enums/EGameObjectType.h"
#include "Classes/Implementary/Data/Ids/EFunctionPropId.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/GameRecord/GameRecordManager.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Tests/Support/EconomyTest.h"

using namespace testing;
using Unlock = EShopItemUnlockType;
using Limit = EShopItemLimitType;

namespace {

class ShopItemListTest : public EconomyTest {
 protected:
  static ShopItemList& items() { return User().GetShopItemList(); }
  // The raw text of a record, or an empty string when there is none.
  static std::string Stored(ERecordId id) { return Common::SharedRecord().GetRecord(id, ""); }
};

TEST_F(ShopItemListTest, UnlockPaysByLimitAndUnlockType) {
  ASSERT_TRUE(BootMap());
  struct Case {
    Unlock unlock;
    Limit limit;
    bool result;
    WealthPackage left;
    int stack;
    bool is_recorded;
  };
  // Two pieces cost 200 coins or 10 gems when the unlock type sets the price, so one costs 100 or
  // 5. A package and a repeatable item take both currencies, 100 coins and 5 gems, and take them
  // once although two were asked for.
  for (const Case& each : std::vector<Case>{
           {Unlock::kCoin, Limit::kByUnlockType, true, {800, 20}, 2, true},
           {Unlock::kGem, Limit::kByUnlockType, true, {1000, 10}, 2, true},
           {Unlock::kWishReward, Limit::kByUnlockType, true, {1000, 20}, 2, true},
           {Unlock::kPurchase, Limit::kByUnlockType, false, {1000, 20}, 0, false},
           {Unlock::kCompetition, Limit::kByUnlockType, false, {1000, 20}, 0, false},
           {Unlock::kCoin, Limit::kPackage, true, {900, 15}, 2, false},
           {Unlock::kCoin, Limit::kRepeatable, true, {900, 15}, 0, false},
           {Unlock::kCoin, Limit::kNone, false, {1000, 20}, 0, false},
       }) {
    SCOPED_TRACE(Message() << ToInt(each.unlock) << " " << ToInt(each.limit));
    const ShopItemInfo& item = SpareItem(each.unlock, each.limit, 6);
    // The cases share one item, so it is locked again and the wallet refilled before each. What an
    // earlier case unlocked or spent would otherwise show up in the next.
    items().Relock(kSpare);
    SetWallet(1000, 20);
    EXPECT_EQ(items().Unlock(kSpare, 2), each.result);
    EXPECT_EQ((WealthPackage{coins(), gems()}), each.left);
    EXPECT_EQ(item.cur_stack(), each.stack);
    // Success alone does not mean a record: a package unlocks and gets its stack, yet its id is
    // not recorded.
    EXPECT_EQ(items().IsRecordExistId(ToInt(kSpare)), each.is_recorded);
  }
}

TEST_F(ShopItemListTest, NothingIsChargedForWhatCannotBeAdded) {
  ASSERT_TRUE(BootMap());
  ShopItemInfo& item = SpareItem(Unlock::kGem, Limit::kByUnlockType, 6);
  EXPECT_TRUE(items().UnlockForGem(kSpare, 3, false));
  EXPECT_EQ(gems(), 95);
  EXPECT_FALSE(items().Unlock(kSpare, 0));
  // The stack stops at 6, the limit given to SpareItem, and the call still succeeds because part
  // of the five fitted.
  EXPECT_TRUE(items().AddStackOnly(kSpare, 5));
  EXPECT_EQ(item.cur_stack(), 6);
  // With the stack full there is no room for even one more, so all three ways refuse. The wallet
  // check further down shows that none of them took money first.
  EXPECT_FALSE(items().Unlock(kSpare, 1) || items().UnlockForCoin(kSpare, 1) || items().AddStackOnly(kSpare, 1));

  // The item becomes a package and is unlocked directly, not through the list. The list then
  // refuses to unlock it again, until ResetTempUnlock puts the lock back.
  SpareItem(Unlock::kGem, Limit::kPackage).Unlock(1);
  EXPECT_FALSE(items().Unlock(kSpare, 1));
  items().ResetTempUnlock();
  EXPECT_TRUE(items().IsLock(kSpare));
  EXPECT_EQ((WealthPackage{coins(), gems()}), (WealthPackage{1500, 95}));

  // An id without an item is logged by the place of the operation alone, also where operations share their steps.
  constexpr auto kNoSuchItem = static_cast<EShopItemId>(7);
  const std::pair<const char*, std::function<bool()>> kOperations[] = {
      {"Unlock", [&] { return items().Unlock(kNoSuchItem, 1); }},
      {"UnlockForCoin", [&] { return items().UnlockForCoin(kNoSuchItem, 1); }},
      {"UnlockForGem", [&] { return items().UnlockForGem(kNoSuchItem, 1, true); }},
      {"UnlockForCrystal", [&] { return items().UnlockForCrystal(kNoSuchItem, 1); }},
  };
  for (const auto& [name, operation] : kOperations) {
    EXPECT_FALSE(operation()) << name;
    EXPECT_THAT(
        log().TakeComplaints(),
        StartsWith(std::string("Classes/Implementary/Data/Dynamic/Shop/ShopItemList.cpp function:") + name + " line:"));
  }
  EXPECT_EQ((WealthPackage{coins(), gems()}), (WealthPackage{1500, 95}));
}

TEST_F(ShopItemListTest, SeveralStacksAreTakenAllOrNone) {
  ASSERT_TRUE(BootMap("store shop_item_stacks [{103,3}.{}.{104,1}.{9}]"));
  const auto take = [](std::vector<std::pair<int, int>> counts) {
    std::vector<GameItemInfo> entries(counts.size());
    // Each pair gets an entry of its own, so an id given twice reaches the list as two separate
    // demands.
    for (std::size_t i = 0; i < counts.size(); ++i)
      entries[i].AddItem(static_cast<EShopItemId>(counts[i].first), counts[i].second);
    return items().ConsumeItemsStack(entries);
  };
  // Only one of 104 is held, so the whole request fails and 103 keeps its three, although one of
  // them could have been taken.
  EXPECT_FALSE(take({{103, 1}, {104, 2}}));
  // Each demand for two fits the three held, but together they ask for four. The demands for one
  // id have to be added up before anything is taken.
  EXPECT_FALSE(take({{103, 2}, {103, 2}}));
  EXPECT_EQ(Held(EFunctionPropId::kMomentCookFinish), 3);
  EXPECT_TRUE(take({{103, 1}, {104, 1}}));
  // 103 goes from 3 to 2. 104 reaches zero and loses its row, and the two damaged rows are gone
  // from the rewritten text as well.
  EXPECT_EQ(Stored(ERecordId::kShopItemStacks), "[{103,2}]");

  EXPECT_FALSE(items().CheckItemsNeedDiscover(""));
  // An empty or equal copy needs nothing. A different count, another id or an extra row does.
  EXPECT_FALSE(items().CheckItemsNeedDiscover("[{103,2}]"));
  for (const char* remote : {"[{103,3}]", "[{104,1}]", "[{103,1}.{104,1}]"})
    EXPECT_TRUE(items().CheckItemsNeedDiscover(remote)) << remote;
}

TEST_F(ShopItemListTest, ARemoteCopyIsComparedRowByRowDamagedRowsIncluded) {
  ASSERT_TRUE(BootMap("store shop_item_stacks [{103,3}.{}.{104,1}.{105,-1}]"));
  EXPECT_EQ(Held(EFunctionPropId::kMomentCookFinish), 3);
  EXPECT_EQ(items().GetItemStack(static_cast<EShopItemId>(105)), -1) << "a stored count is taken as it stands";
  struct Case {
    const char* remote;
    bool is_needed;
  };
  // Rows are compared by position, so leaving out the damaged second row shifts 104 and counts as
  // a difference, while any damaged row in its place matches. A copy that ends early but agrees up
  // to there needs nothing; one with a further row does.
  for (const Case& each : std::vector<Case>{
           {"[{103,3}.{104,1}]", true},
           {"[{103,3}.{}.{104,1}]", false},
           {"[{103,3}.{7}.{104,1}]", false},
           {"[{103,3}.{}.{104,2}]", true},
           {"[{103,3}.{}.{104,1}.{105,-1}.{106,1}]", true},
           {"[{103,3}.{}.{104,1}.{105,0}]", true},
       })
    EXPECT_EQ(items().CheckItemsNeedDiscover(each.remote), each.is_needed) << each.remote;
}

TEST_F(ShopItemListTest, ReadsBothFormsOfTheUnlockRecord) {
  // One row holds a bare id and the other an id with a number after it. Both have to count as
  // unlocked.
  ASSERT_TRUE(BootMap("store shop_item_unlocks [{105}.{107,1}]"));
  std::vector<ShopItemInfo*> unlocked;
  items().GetObjUnlockShopItems(EGameObjectType::kFunctionProp, unlocked);
  EXPECT_THAT(unlocked, SizeIs(2));
  items().ForceUnlock(kSpare, true);
  // Writing turns the record into a single row of ids, with the spare item's 222 added. Reading it
  // again checks that this form is understood too.
  EXPECT_EQ(Stored(ERecordId::kShopItemUnlocks), "{105,107,222}");
  items().ReadRecords();
  EXPECT_TRUE(items().IsRecordExistId(107));
}

TEST_F(ShopItemListTest, QueriesByTypeKeepToTheirTypeAndAppend) {
  ASSERT_TRUE(BootMap("store shop_item_stacks [{103,3}]"));
  constexpr EGameObjectType kType = EGameObjectType::kFunctionProp;
  const auto is_of_type = [](const ShopItemInfo* item) { return item->static_shop_item()->obj_type() == kType; };
  std::vector<ShopItemInfo*> all;
  std::vector<ShopItemInfo*> unlocked;
  std::vector<ShopItemInfo*> stacked;
  items().GetObjShopItems(kType, all);
  items().GetObjUnlockShopItems(kType, unlocked);
  items().GetObjStackShopItems(kType, stacked);

  EXPECT_THAT(all, Each(Truly(is_of_type)));
  EXPECT_THAT(all, Contains(items().shopitem_info(static_cast<EShopItemId>(103))));
  EXPECT_THAT(unlocked, Each(Truly([](const ShopItemInfo* item) { return item->is_unlock(); })));
  EXPECT_THAT(stacked, ElementsAre(items().shopitem_info(static_cast<EShopItemId>(103))));
  EXPECT_EQ(items().GetUnlockShopItemNum(kType), std::ssize(unlocked));
  const ShopItemInfo* locked = items().GetObjLockShopItem(kType);
  ASSERT_NE(locked, nullptr);
  EXPECT_TRUE(is_of_type(locked) && !locked->is_unlock());

  const std::size_t once = all.size();
  // The query adds to the vector it is given, so a caller who wants a fresh list has to clear it
  // first.
  items().GetObjShopItems(kType, all);
  EXPECT_EQ(all.size(), 2 * once);
}

}  // namespace
