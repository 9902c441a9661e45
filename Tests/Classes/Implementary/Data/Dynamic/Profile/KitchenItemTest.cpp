/*
 * Checks how the ingredients, machines and dishes of a player's kitchens are upgraded, paid for,
 * stored, looked up and lent to a party chapter. The fixture starts the model for a test and hands
 * out items by id from the current user's lists. Tests that need rows of their own add them to the
 * static tables and call Restart before reading the model, which is built from those tables.
 * Restart also shows that a change was stored and not just held in memory.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/WealthPackage.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterWorkList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EBaseFoodSubType.h"
#include "Classes/Implementary/Data/Enums/EChapterSubType.h"
#include "Classes/Implementary/Data/Enums/EGameObjectType.h"
#include "Classes/Implementary/Data/Enums/ELevelProgressType.h"
#include "Classes/Implementary/Data/Enums/EMachineSubType.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/Data/Ids/EShopItemId.h"
#include "Classes/Implementary/Data/Static/StaticBaseFoodTbl.h"
#include "Classes/Implementary/Data/Static/StaticMachineTbl.h"
#include "Classes/Implementary/Data/Static/StaticMainFoodTbl.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Tests/Support/KitchenFixture.h"
#include "Tests/Support/ModelTest.h"

namespace {

using testing::ElementsAre;

using grill::kBun, grill::kLettuce, grill::kGrill, grill::kLettuceBurger;
constexpr int kPlainBurger = grill::kBurger;

class KitchenItemTest : public ModelTest {
 protected:
  void SetUp() override { Start(); }

  // These helpers look the item up anew on each call and dereference the result at once, so the id
  // must have a row in the current tables.
  static BaseFoodInfo& food(int id) { return *User().GetBaseFoodList().basefood_info(id); }
  static MachineInfo& machine(int id) { return *User().GetMachineList().machine_info(id); }
  static MainFoodInfo& dish(int id) { return *User().GetMainFoodList().mainfood_info(id); }
  static EconomyList& wallet() { return User().GetEconomyList(); }

  // Adds ingredient 1, of a chapter that no map holds: a level for each number of its experience list, and no shop
  // items.
  void AddIngredient(EBaseFoodSubType type, std::string_view experience, std::string_view machines = "{}") {
    // One zero, and one more for each comma: "0,1,2,3" has three commas and becomes "0,0,0,0".
    std::string shop_items = "0";
    for (int comma = 0; comma < std::ranges::count(experience, ','); ++comma) shop_items += ",0";
    // Experience goes in bare and gets its braces from the format, while machines is inserted as
    // it stands, so the caller brings the braces, as in "{152,999}".
    AddRows(StaticBaseFoodTbl::SharedStaticBaseFoodTbl(),
            fmt::format(R"([{{"ID": 1, "ChapterID": 9, "Party5ChapterID": 0, "Party5eChapterID": 0,
    "Party9ChapterID": 0, "Type": {}, "NameID": 0, "ConditionLevelID": 0, "Party5ConditionLevelID": 0, "Party9ConditionLevelID": 0,
    "MachineID": "{}", "GetExp": "{{{}}}", "ShopItemIds": "{{{}}}", "ResIds": "[]", "AudioID": -1, "AniIds": "{{}}", "Thickness": 0}}])",
                        ToInt(type), machines, experience, shop_items));
  }
};

TEST_F(KitchenItemTest, AnUpgradeTakesGemsForMissingCoinsAndPaysExperience) {
  // Price, experience and turnover are read at the old level, because after LevelUp the same
  // getters speak of the next step.
  const int price = food(kBun).GetNextCoinCost();
  const int exp = food(kBun).GetLevelUpExp();
  const int turnover =
      dish(kPlainBurger).GetTurnover() + food(kBun).GetNextAttrubution() - food(kBun).GetCurAttrubution();
  wallet().set_user_economy({.coins = price - 1});
  EXPECT_FALSE(food(kBun).LevelUp());
  // One coin is missing and one gem covers it, so the purse goes from 3 gems to 2 and the coins to
  // 0. The refused attempt above must pay no experience, as the total checked below is that of a
  // single upgrade.
  wallet().set_user_economy({.coins = price - 1, .gems = 3});
  EXPECT_TRUE(food(kBun).LevelUp());

  Restart();
  EXPECT_EQ(wallet().user_economy(), (WealthPackage{0, 2, 0}));
  EXPECT_EQ(User().GetPlayerInfo().cur_player_exp(), exp);
  EXPECT_EQ(dish(kPlainBurger).GetTurnover(), turnover);
  // The task counts the coins that left the purse, price - 1, and leaves out the part paid with a
  // gem.
  EXPECT_EQ(User().GetChapterWorkList().GetChapterWorkInfoForKey(EChapterSubType::kUpgradeCoins, 1)->cur_progress(),
            price - 1);
}

TEST_F(KitchenItemTest, OnlyTheLastUpgradeOfAKitchenCompletesIt) {
  // The coins have to cover the whole climb; a purse that ran dry would keep the kitchen from
  // being finished.
  wallet().EconomyForceProduce({.coins = 1'000'000});
  const ChapterWorkInfo* task =
      User().GetChapterWorkList().GetChapterWorkInfoForKey(EChapterSubType::kChapterAllUpgraded, 0);
  while (BaseFoodInfo* next = User().GetBaseFoodList().GetCanLevelUpBaseFood(grill::kChapter)) next->LevelUp();
  // The ingredients are finished by now. The count is read before each machine upgrade, so the
  // pass that makes the last one still sees 0, and the 1 checked afterwards can come from that
  // upgrade alone.
  while (MachineInfo* next = User().GetMachineList().GetCanLevelUpMachine(grill::kChapter)) {
    EXPECT_EQ(task->cur_progress(), 0);
    next->LevelUp();
  }
  EXPECT_EQ(task->cur_progress(), 1);
  // At the top level there is no next step: its price reads 0 and the next making time repeats the
  // current one.
  EXPECT_EQ(machine(kGrill).GetNextCoinCost(), 0);
  EXPECT_EQ(machine(kGrill).GetNextMakingTimeStr(), machine(kGrill).GetCurMakingTimeStr());
}

TEST_F(KitchenItemTest, AChapterSuggestsItsLowestUpgradableIngredientOnlyWhenItCanBePaid) {
  WinAll(101, 121);
  const ChapterInfo& chapter = *User().GetChapterList().chapter(grill::kChapter);
  std::vector<int> upgradable;
  for (int index = 0; index < chapter.GetBaseFoodsNum(); ++index) {
    const BaseFoodInfo* item = chapter.GetBaseFood(index);
    // The ingredient has to be unlocked and have a third level, so that at level 2 it still has a
    // step to buy.
    if (item->IsPassConditionLevel() && item->level_max() >= 3) upgradable.push_back(index);
  }
  ASSERT_GE(upgradable.size(), 2u);
  // Lifting the whole chapter to level 3 makes the two that are put back to 2 its lowest.
  for (int index = 0; index < chapter.GetBaseFoodsNum(); ++index) chapter.GetBaseFood(index)->set_cur_level(3);
  BaseFoodInfo& first = *chapter.GetBaseFood(upgradable[0]);
  BaseFoodInfo& second = *chapter.GetBaseFood(upgradable[1]);
  first.set_cur_level(2);
  second.set_cur_level(2);
  wallet().set_user_economy({.coins = 1'000'000});
  EXPECT_TRUE(chapter.NeedLevelUpBaseFood());
  EXPECT_EQ(chapter.GetNeedLevelUpBaseFoodIndex(), upgradable[0]) << "the earlier of two at the same level";
  first.set_cur_level(3);
  EXPECT_EQ(chapter.GetNeedLevelUpBaseFood(), &second);
  EXPECT_FALSE(chapter.CanNotLevelUpBaseFoodForCoin());

  // An empty purse changes the suggestion but not the need: the index turns to -1, while
  // NeedLevelUpBaseFood stays true.
  wallet().set_user_economy({});
  EXPECT_EQ(chapter.GetNeedLevelUpBaseFoodIndex(), -1) << "the lowest one cannot be paid now";
  EXPECT_TRUE(chapter.CanNotLevelUpBaseFoodForCoin());
  EXPECT_TRUE(chapter.NeedLevelUpBaseFood());
}

TEST_F(KitchenItemTest, StoredLevelsAreBoundByEachItemsOwnLevels) {
  // Four experience numbers give ingredient 1 four levels, so its stored 4 is kept. The bun's
  // stored 4 lies past its last level and comes back as 1, not cut down to the top one.
  AddIngredient(EBaseFoodSubType::kAuxiliary, "0,1,2,3");
  Store(ERecordId::kBaseFoods, "[{1,4}.{101,4}.{102,2}.{77,2}]");
  Store(ERecordId::kMachines, "{0,2}");  // By position, as older builds wrote it.
  Restart();
  EXPECT_THAT((std::array{food(1).cur_level(), food(kBun).cur_level(), food(grill::kPatty).cur_level()}),
              ElementsAre(4, 1, 2));
  // A stored machine level of 0 reads as level 1, and the second position gives the grill its 2.
  EXPECT_THAT((std::array{machine(grill::kBoard).cur_level(), machine(kGrill).cur_level()}), ElementsAre(1, 2));
}

TEST_F(KitchenItemTest, TheKitchensListsFindTheirItemsByChapterIdAndShopItem) {
  BaseFoodList& foods = User().GetBaseFoodList();
  // The index found for an id must lead back to the same item, and the same id asked in another
  // chapter gives -1.
  EXPECT_EQ(foods.GetBaseFood(grill::kChapter, foods.GetBaseFoodChanpterIndex(grill::kChapter, kLettuce)),
            &food(kLettuce));
  EXPECT_EQ(foods.GetBaseFoodChanpterIndex(noodles::kChapter, kLettuce), -1);
  EXPECT_FALSE(foods.CanLevelUp(999) || foods.LevelUp(999));
  EXPECT_THAT(food(kBun).GetLevelUpExpStr(), testing::EndsWith(fmt::format(" +{}", food(kBun).GetLevelUpExp())));

  // Fetched before the upgrade, because afterwards this item is the current one and has to move
  // from the level-up items to the current items.
  ShopItemInfo* next = food(kBun).GetNextShopItem();
  ASSERT_TRUE(next && foods.CanLevelUp(kBun));
  // Takes a pointer to a member function, so one helper serves both queries, with an empty vector
  // for each call.
  const auto items = [&](auto query) {
    std::vector<ShopItemInfo*> out;
    (foods.*query)(grill::kChapter, out);
    return out;
  };
  EXPECT_THAT(items(&BaseFoodList::GetLevelUpItems), testing::Contains(next));
  EXPECT_TRUE(foods.LevelUp(kBun));
  EXPECT_THAT(items(&BaseFoodList::GetCurLevelItems), testing::Contains(next));
  EXPECT_THAT(items(&BaseFoodList::GetLevelUpItems), testing::Not(testing::Contains(next)));

  const std::vector<EShopItemId>& grill_levels = machine(kGrill).shop_item_ids();
  ASSERT_GE(grill_levels.size(), 3u);
  // The item for level n stands at index n - 1. Owning none gives level 1 and index 2 gives level
  // 3, but indexes 1 and 2 together give 2, so the highest owned level does not win.
  for (const auto& [owned, level] : std::vector<std::pair<std::vector<EShopItemId>, int>>{
           {{}, 1}, {{grill_levels[2]}, 3}, {{grill_levels[1], grill_levels[2]}, 2}}) {
    EXPECT_EQ(MainFoodInfo::GetLevelForTarget(EGameObjectType::kMachine, kGrill, owned), level);
  }
  // The object type counts as well as the id: asked as an ingredient, the grill's id does not
  // match the grill's item and the level stays 1.
  EXPECT_EQ(MainFoodInfo::GetLevelForTarget(EGameObjectType::kBaseFood, kGrill, {grill_levels[2]}), 1);
  std::vector<MainFoodInfo*> dishes;
  User().GetMainFoodList().GetChapterMainFoods(noodles::kChapter, dishes, false);
  EXPECT_THAT(dishes, testing::Not(testing::Contains(&dish(kPlainBurger))));
  const std::vector<MainFoodInfo*> noodle_dishes = dishes;
  User().GetMainFoodList().GetChapterMainFoods(grill::kChapter, dishes, false);
  EXPECT_THAT(dishes, testing::Contains(&dish(kPlainBurger)));
  EXPECT_TRUE(std::equal(noodle_dishes.begin(), noodle_dishes.end(), dishes.begin())) << "the grill's come after";
}

// The kitchen's queries add to the list that they are handed: what it held stays in front, and two of them fill one
// list in turn, as the level editor's target list is filled.
TEST_F(KitchenItemTest, KitchenQueriesAppendToTheListTheyAreHanded) {
  const ChapterInfo& chapter = *User().GetChapterList().chapter(grill::kChapter);
  std::vector<MachineInfo*> machines = {&machine(grill::kBoard)};
  chapter.GetMachines(machines, false);
  EXPECT_EQ(machines.front(), &machine(grill::kBoard));
  // One more than the chapter's own count: the board held beforehand does not keep the query from
  // adding the full set of the chapter.
  EXPECT_EQ(std::ssize(machines), 1 + User().GetMachineList().GetChapterMachinesSize(grill::kChapter, false));

  constexpr EShopItemId kHeld{1};
  std::vector<EShopItemId> items = {kHeld};
  User().GetBaseFoodList().GetChapterItems(grill::kChapter, items, 2);
  const std::vector<EShopItemId> with_foods = items;
  User().GetMachineList().GetChapterItems(grill::kChapter, items, 2);
  EXPECT_EQ(items.front(), kHeld);
  // Both queries must add something, or the order check below would pass without proving anything.
  EXPECT_GT(with_foods.size(), 1u);
  EXPECT_GT(items.size(), with_foods.size());
  EXPECT_TRUE(std::equal(with_foods.begin(), with_foods.end(), items.begin())) << "the machines' come after";
}

// A plate that no machine row stands for holds no dish that could need another ingredient.
TEST_F(KitchenItemTest, ACookedIngredientWhosePlateIsMissingNeedsNoOther) {
  // The list names 152 first and 999 second, and the second is the machine that the ingredient is
  // matched with.
  AddIngredient(EBaseFoodSubType::kJustProcess, "0", "{152,999}");
  Restart();
  EXPECT_EQ(food(1).GetFoodMatchMachineID(), 999);
  EXPECT_TRUE(food(1).IsProcessFoodOnlyMatch());
}

// Machine 1 hands on a helper ingredient; machine 2 makes dishes 5 and 6, of two and one ingredients.
TEST_F(KitchenItemTest, AMachineFindsItsFoodsAndItsFirstAnimation) {
  AddIngredient(EBaseFoodSubType::kProcessAuxiliary, "0");
  constexpr const char* kDish =
      R"({{"ID": {}, "NameID": 0, "Type": 0, "ChapterID": 9, "Party5ChapterID": 0, "Party5eChapterID": 0,
    "Party9ChapterID": 0, "ReplaceID": 0, "BaseFoodIds": "{}", "LevelSrcNum": 1}})";
  // The closing 0 in BaseFoodIds is no ingredient: dish 5 counts 101 and 104, dish 6 just 104, so
  // GetBaseFoodsMinSize gives 1.
  AddRows(StaticMainFoodTbl::SharedStaticMainFoodTbl(),
          "[" + fmt::format(kDish, 5, "{101,104,0}") + "," + fmt::format(kDish, 6, "{104,0}") + "]");
  constexpr const char* kMachine =
      R"({{"ID": {}, "ChapterID": 9, "Party5ChapterID": 0, "Party5eChapterID": 0, "Party9ChapterID": 0, "NameID": 0,
    "ConditionLevelID": 0, "Party5ConditionLevelID": 0, "Party9ConditionLevelID": 0, "Type": {}, "FoodIds": "{}",
    "MakingTime": "{{7}}", "MakingMaxNum": "{{2}}", "KeepTime": 9, "GetExp": "{{0}}", "ShopItemIds": "{{0}}", "ResIds": "{{0}}",
    "AniIds": "{}", "AudioIds": "{{-1,-1,-1}}"}})";
  // Machine 1 lists 9, 104 and 1, and the transfer lookup passes over the first two to reach
  // ingredient 1. For the animation, {0,0,1000031,0} gives its first entry that is not 0, and four
  // zeros give kNone.
  AddRows(StaticMachineTbl::SharedStaticMachineTbl(),
          "[" + fmt::format(kMachine, 1, ToInt(EMachineSubType::kTransfer), "{9,104,1}", "[{0,0,0,0}]") + "," +
              fmt::format(kMachine, 2, ToInt(EMachineSubType::kMatch), "{5,6}", "[{0,0,1000031,0}]") + "]");
  Restart();
  EXPECT_EQ(machine(1).GetTransferBaseFoodInfo(), &food(1));
  EXPECT_EQ(machine(2).GetTransferBaseFoodInfo(), nullptr) << "only a transfer machine hands on";
  EXPECT_EQ(machine(2).GetBaseFoodsMinSize(), 1);
  EXPECT_EQ(machine(2).GetOneAniID(), EAniId{1000031});
  EXPECT_EQ(machine(1).GetOneAniID(), EAniId::kNone);
  // Neither has a price: the machine answers none quietly, an ingredient says so first.
  EXPECT_EQ(machine(1).GetCurEconomy(), nullptr);
  EXPECT_EQ(log().TakeComplaints(), "");
  EXPECT_EQ(food(1).GetCurEconomy(), nullptr);
  EXPECT_THAT(log().TakeComplaints(), testing::HasSubstr("function:GetCurEconomy "));

  // A random dish is the C library's draw among the machine's listed ones; a machine that makes none answers none.
  for (const unsigned seed : {1U, 2U, 3U, 7U}) {
    // Seeding twice with the same number repeats the draw, so the first one foretells the second:
    // even means index 0, dish 5, and odd means index 1, dish 6. This relies on
    // GetRandomMainFoodInfo taking its index from the first draw after the seed.
    std::srand(seed);
    const int expected = std::rand() % 2 == 0 ? 5 : 6;
    std::srand(seed);
    EXPECT_EQ(machine(2).GetRandomMainFoodInfo(0), &dish(expected)) << "seed " << seed;
  }
  EXPECT_EQ(machine(1).GetRandomMainFoodInfo(0), nullptr);
}

TEST_F(KitchenItemTest, ANewIngredientComesWithItsLevelAndAStandInServesUntilThen) {
  const int unlock = food(kLettuce).GetConditionLevelID();
  // The chapter's levels start at 101, so this stops two short of the unlocking one. With unlock 5
  // it wins 101 to 103, and the Win further down adds 104, which makes the lettuce new.
  WinAll(101, 100 + unlock - 2);
  EXPECT_FALSE(food(kLettuce).CheckNew(false));
  EXPECT_EQ(dish(kLettuceBurger).GetConditionMainFood(unlock - 1, 0), &dish(kPlainBurger));
  std::vector<MainFoodInfo*> menu;
  // The menu is not emptied between the two asks, so the count must still equal level_src_num
  // after the second.
  for (int ask = 0; ask < 2; ++ask) {
    User().GetMainFoodList().GetChapterConditionMainFoods(grill::kChapter, menu, unlock - 1, 0, false);
    EXPECT_EQ(std::ranges::count(menu, &dish(kPlainBurger)), dish(kPlainBurger).static_mainfood().level_src_num())
        << "a stand-in already listed is not listed again";
  }

  Win(100 + unlock - 1);
  EXPECT_TRUE(food(kLettuce).CheckNew(/*game_only=*/true));
  EXPECT_FALSE(food(kLettuce).is_ui_new());
  EXPECT_TRUE(food(kLettuce).CheckCondition(unlock));
  EXPECT_FALSE(food(kLettuce).CheckCondition(1)) << "not yet in a level played again";
  EXPECT_FALSE(dish(kLettuceBurger).IsNeedForceTutor(unlock)) << "only a topping";
  // Once the unlocking level itself is won, the ingredient serves in earlier levels too, so level
  // 1 now answers true.
  Win(100 + unlock);
  EXPECT_TRUE(food(kLettuce).CheckCondition(1));
}

TEST_F(KitchenItemTest, ADishIsMadeAsFastAsItsMachineAtTheOwnedLevel) {
  ASSERT_EQ(dish(kPlainBurger).GetMakingTimeMachine(), &machine(kGrill));
  // Item 1001522 belongs to the grill's second level, which makes 3 at a time in a making time of
  // 5.
  EXPECT_FLOAT_EQ(dish(kPlainBurger).GetSpeedForTarget({EShopItemId{1001522}}), 3.0f / 5);
  // This row takes the place of the grill's own and sets the making time of level 1 to 0. With no
  // items owned the level is 1, so the speed is 2 / 0, which is infinity in floating point.
  AddRows(StaticMachineTbl::SharedStaticMachineTbl(), R"([
    {"ID": 152, "ChapterID": 1, "Party5ChapterID": 101, "Party5eChapterID": 105, "Party9ChapterID": 0, "NameID": 1010017, "ConditionLevelID": 0, "Party5ConditionLevelID": 0, "Party9ConditionLevelID": 0, "Type": 3, "FoodIds": "{102}", "MakingTime": "{0,5,4}", "MakingMaxNum": "{2,3,4}", "KeepTime": 9, "GetExp": "{0,5,45}", "ShopItemIds": "{1001521,1001522,1001523}", "ResIds": "{1010048,1010049,1010050}", "AniIds": "[{0,1000031,1000032,1000033}.{0,1000031,1000032,1000033}.{0,1000031,1000032,1000033}]", "AudioIds": "{403,406,407}"}])");
  Restart();
  EXPECT_TRUE(std::isinf(dish(kPlainBurger).GetSpeedForTarget({})));
}

TEST_F(KitchenItemTest, ACycleOfStandInsEnds) {
  constexpr const char* kRow =
      R"({{"ID": {}, "NameID": 0, "Type": 0, "ChapterID": 9, "Party5ChapterID": 0, "Party5eChapterID": 0,
    "Party9ChapterID": 0, "ReplaceID": {}, "BaseFoodIds": "{{104}}", "LevelSrcNum": 1}})";
  // Dish 1 is replaced by 2 and dish 2 by 1. Asked of dish 1, the search steps to 2 and must stop
  // there, as following ReplaceID without a limit would go round forever.
  AddRows(StaticMainFoodTbl::SharedStaticMainFoodTbl(),
          "[" + fmt::format(kRow, 1, 2) + "," + fmt::format(kRow, 2, 1) + "]");
  Restart();
  EXPECT_EQ(dish(1).GetConditionMainFood(1, 0), &dish(2));
}

TEST_F(KitchenItemTest, APartyLendsItsKitchenAndUpgradesForOneLevel) {
  User().GetLevelList().EnterLevel(10101, ELevelProgressType::kGrade1, false);
  const ChapterInfo* party = User().GetChapterList().chapter(101);
  // Indexes 1 and 2 are the items of levels 2 and 3. CheckPartyChapterSrc edits the vector it is
  // given: it takes out the item it puts to use, that of level 3, and leaves the other.
  std::vector<EShopItemId> src_ids{machine(kGrill).shop_item_ids()[1], machine(kGrill).shop_item_ids()[2]};
  party->CheckPartyChapterSrc(src_ids);
  EXPECT_THAT(src_ids, testing::ElementsAre(machine(kGrill).shop_item_ids()[1])) << "only the upgrade it lent is used";
  EXPECT_EQ(machine(kGrill).GetChapterInfo(), party);
  EXPECT_EQ(machine(kGrill).GetCurLv(), 3);
  // The party level covers the grill's own level without overwriting it, so giving the loan back
  // brings level 1 and the own chapter back.
  party->ResetPartyChapterSrc();
  User().GetLevelList().ExitLevel();
  EXPECT_EQ(machine(kGrill).GetChapterID(), grill::kChapter);
  EXPECT_EQ(machine(kGrill).GetCurLv(), 1);
}

// The current shop item is kept between calls, so every way of changing the level must let it go.
TEST_F(KitchenItemTest, TheCurrentShopItemFollowsEveryChangeOfLevel) {
  MachineInfo& grill = machine(kGrill);
  const auto shop_item = [&grill](int level) {
    return User().GetShopItemList().shopitem_info(grill.shop_item_ids()[level - 1]);
  };
  // This call fills the kept item, so the next check would show the old one if the change in
  // between had not dropped it. The same holds for each pair of steps below.
  EXPECT_EQ(grill.GetCurShopItem(), shop_item(1));
  grill.set_cur_level(2);
  EXPECT_EQ(grill.GetCurShopItem(), shop_item(2));
  // The party level goes before the own one: with 2 owned and 3 lent, item 3 is current, and
  // dropping the loan brings back item 2.
  grill.set_cur_party_level(3);
  EXPECT_EQ(grill.GetCurShopItem(), shop_item(3));
  grill.ResetCurPartyLevel();
  EXPECT_EQ(grill.GetCurShopItem(), shop_item(2));
  grill.FindShopItemID({grill.shop_item_ids()[2]}, true);
  EXPECT_EQ(grill.GetCurShopItem(), shop_item(3));
  grill.Reset();
  EXPECT_EQ(grill.GetCurShopItem(), shop_item(1));
  wallet().set_user_economy({.coins = grill.GetNextCoinCost()});
  ASSERT_TRUE(grill.LevelUp());
  EXPECT_EQ(grill.GetCurShopItem(), shop_item(2));
  grill.ResetLevel();
  EXPECT_EQ(grill.GetCurShopItem(), shop_item(1));
}

}  // namespace
