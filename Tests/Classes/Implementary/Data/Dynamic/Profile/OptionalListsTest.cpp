/*
 * Checks a user's decorations, weighted random choices, monsters, goods and field props. The tests
 * write small rows of their own into the static tables and restart the model where a user's list
 * has to see them. Saved progress is tested from both ends: Store plants a record, in some cases a
 * damaged one, before a restart, and Stored reads back what the model wrote. Reports are part of
 * the tested behaviour, and since TakeComplaints empties the log, it has to be called before the
 * next step that reports something else.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Classes/Implementary/Data/Dynamic/Profile/DecorateInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/DecorateList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/GoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MonsterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MonsterList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PropList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/RandomInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/RandomList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EGameRandomGroupType.h"
#include "Classes/Implementary/Data/Ids/EGameEconomyId.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/Data/Static/GameRandomTbl.h"
#include "Classes/Implementary/Data/Static/StaticDecorateTbl.h"
#include "Classes/Implementary/Data/Static/StaticGoodTbl.h"
#include "Classes/Implementary/Data/Static/StaticMonsterTbl.h"
#include "Classes/Implementary/Data/Static/StaticPropTbl.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Tests/Support/ModelTest.h"

// The lists whose tables the game does not ship rows for.

namespace {

using OptionalListsTest = ModelTest;
using testing::ElementsAre;
using testing::MatchesRegex;

class DecorationTest : public ModelTest {
 protected:
  // One decoration of two levels: an hour's build, then one of no time.
  void SetUp() override {
    // This starting state holds 1500 coins, the sum from which the payment test subtracts the
    // price.
    Start("include veteran");
    AddRows(StaticDecorateTbl::SharedStaticDecorateTbl(),
            R"([{"ID": 1, "ChapterID": 1, "Index": 0, "NameID": 0, "ConditionLevelID": 3,
    "DecorateTime": "{3600,0}", "FeeBuff": "{2,5}", "GetExp": "{7,9}", "ShopItemIds": "{1001012,1001013}", "ResIds": "{0,0}"}])");
    Restart();
  }

  static DecorateInfo* decoration() { return User().GetDecorateList().decorate_info(1); }
};

TEST_F(DecorationTest, ADecorationIsPaidOnceAndBuiltWhileThePlayerIsAway) {
  const int price = decoration()->GetNextCoinCost();
  EXPECT_EQ(User().GetChapterList().chapter(1)->GetNeedLevelUpDecorate(), decoration());
  EXPECT_TRUE(decoration()->LevelUp());
  // The first build is still running, so the second call is refused and the price leaves the purse
  // once.
  EXPECT_FALSE(decoration()->LevelUp());
  EXPECT_EQ(User().GetEconomyList().user_economy().coins, 1500 - price);

  Restart("clock -3d");
  EXPECT_EQ(decoration()->GetCurDecorateDurationStr(), "01:00:00") << "a clock set back waits the build and no more";
  // Three days forward undo the three days back, so after the next restart 59 minutes of the hour
  // have passed: 3600 - 3540 leaves 60 seconds, shown as 00:01:00.
  Restart("clock +3d");
  Restart("clock +59m");
  EXPECT_EQ(decoration()->GetCurDecorateDurationStr(), "00:01:00");
  // With a minute left this call has no effect and the fee stays +0. After the ticks the same call
  // completes level 1, which adds the first FeeBuff value, 2.
  decoration()->LevelUpComplete();
  EXPECT_EQ(decoration()->GetCurFeeStr(), "+0");
  User().Tick(60);
  User().Tick(0);
  decoration()->LevelUpComplete();
  EXPECT_EQ(User().GetDecorateList().GetAddLove(1), 2);

  // The record is read by position: its first entry puts the decoration at its top level, 2, and
  // the second finds no decoration at index 1, which is reported. Allow has to come before the
  // restart that causes the report.
  log().Allow("DecorateList.cpp function:decorate_info_for_index ");
  Store(ERecordId::kDecorates, "[{2,1,}.{1,1,}]");
  Restart();
  EXPECT_TRUE(User().GetDecorateList().IsAllLevelUpMax());
  EXPECT_TRUE(log().Saw("DecorateList.cpp function:decorate_info_for_index "));
}

TEST_F(DecorationTest, AStoredDecorationStaysWithinItsLevels) {
  // The row has two levels, so -3 is raised to 0 and 9 is cut to 2. An entry that holds a level
  // and no further fields is still read.
  for (const auto& [stored, level] :
       std::vector<std::pair<std::string, int>>{{"[{-3,1,}]", 0}, {"[{9,1,}]", 2}, {"[{1}]", 1}}) {
    Store(ERecordId::kDecorates, stored);
    Restart();
    EXPECT_EQ(decoration()->cur_level(), level) << stored;
  }
  Store(ERecordId::kDecorates, "[{-3,1,}]");
  Restart();
  EXPECT_TRUE(decoration()->LevelUp()) << "a damaged level is built again from the start";

  // A finished build that a record says waits at the top level adds nothing more.
  Store(ERecordId::kDecorates, "[{2,0,2000001000000}]");
  Restart();
  decoration()->LevelUpComplete();
  EXPECT_EQ(decoration()->cur_level(), 2);
}

// Before its first level a decoration asks its table for level 0, which the table reports; a decoration without a row
// is still made, and reported.
TEST_F(DecorationTest, WhatIsMissingIsReportedByTheTableAndTheRow) {
  EXPECT_EQ(decoration()->GetCurRewardExp(), 0);
  // MatchesRegex must match the whole text, so this accepts exactly one report line.
  EXPECT_THAT(log().TakeComplaints(), MatchesRegex("[^ ]*/StaticDecorateTbl.h function:get_exp line:[0-9]+\n"));
  decoration()->set_cur_level(2);
  // Level n reads entry n - 1, so level 2 gives the 9 of {7,9}.
  EXPECT_EQ(decoration()->GetCurRewardExp(), 9);
  EXPECT_NE(DecorateInfo::Create(99), nullptr);
  EXPECT_THAT(log().TakeComplaints(), testing::HasSubstr("static_decorate_ is null !"));
}

TEST_F(DecorationTest, ABuildOfNoTimeWaitsAtOnceAndShowsNoProgress) {
  // From level 1 the next build takes the second DecorateTime, 0. It is complete at once, and the
  // percentage, with no duration to divide by, must come out as 0.
  decoration()->set_cur_level(1);
  User().GetEconomyList().set_user_economy({.coins = 1'000'000, .gems = 1'000});
  ASSERT_TRUE(decoration()->LevelUp());
  EXPECT_TRUE(decoration()->IsLevelUpComplete());
  EXPECT_EQ(decoration()->GetDecoratingDurationPercent(), 0);
  decoration()->LevelUpComplete();
  EXPECT_EQ(decoration()->GetCurFeeStr(), "+5");
}

TEST_F(OptionalListsTest, WeightedChoicesTakeTurns) {
  Start();
  constexpr const char* kRow =
      R"({{"ClassID": {}, "Name": "", "Group": 2, "WeightMin": 5, "WeightMax": 20, "WeightConsume": 6, "WeightDefault": {}}})";
  AddRows(GameRandomTbl::SharedGameRandomTbl(), "[" + fmt::format(kRow, 1, 10) + "," + fmt::format(kRow, 2, 8) + "]");
  Restart();
  RandomList& randoms = User().GetRandomList();
  constexpr auto kGroup = EGameRandomGroupType::kChoice;
  // The answer is a position in the given list: index 2 holds id 1, whose weight of 10 beats the 8
  // of id 2, and 99 has no entry. The choice is also spent, so WeightConsume takes id 1 from 10 to
  // 4.
  EXPECT_EQ(randoms.GetUseRandomIndex({99, 2, 1}), 2);
  // Nothing is refilled yet, as id 2 with its 8 is still above the WeightMin of 5.
  EXPECT_FALSE(randoms.AdjustGroupWeight(kGroup));
  std::vector<int> ids = {11, 22};
  // The values 11 and 22 stand for entries 1 and 2. With weights 4 and 8 the descending order puts
  // 22 first, and the count of 1 spends that entry, from 8 to 2.
  randoms.CountGroupRandomForDescending(kGroup, ids, 1);
  EXPECT_THAT(ids, ElementsAre(22, 11));
  ids = {33, 22, 11};
  randoms.CountGroupRandomForIncreasing(kGroup, ids, 3);
  EXPECT_THAT(ids, ElementsAre(33, 22, 11)) << "more ids than entries change nothing";
  EXPECT_THAT(log().TakeComplaints(), MatchesRegex("[^ ]*/RandomList.cpp function:CountGroupRandom line:[0-9]+\n"));
  // Both weights, 4 and 2, are now below 5, so the group is raised by the same 16, which brings
  // the heavier one to WeightMax: 20 and 18.
  EXPECT_TRUE(randoms.AdjustGroupWeight(kGroup));
  EXPECT_EQ(Stored(ERecordId::kRandomWeights), "[{1,20}.{2,18}]");

  Store(ERecordId::kRandomWeights, "[{9,1}.{2,11}]");
  Restart();
  EXPECT_THAT(log().TakeComplaints(), MatchesRegex("[^ ]*/RandomList.cpp function:ReadRandomRecod line:[0-9]+\n"));
  // Five uses are asked for, but 11 falls to 5 and then to -1, below WeightMin, so two are made
  // and the weight is refilled to 20.
  EXPECT_EQ(randoms.random_info(2)->UseAndAdjustForTimes(5), 2);
  EXPECT_EQ(Stored(ERecordId::kRandomWeights), "[{9,1}.{2,20}]") << "a weight without its entry is kept";

  // Unlike a decoration, a random entry without a row is not made: null comes back along with the
  // report.
  EXPECT_EQ(RandomInfo::Create(9), nullptr);
  EXPECT_THAT(log().TakeComplaints(), MatchesRegex("[^ ]*/RandomInfo.cpp function:Init line:[0-9]+\n"));
}

// The heaviest entry of a group, found without spending it, in the player's weights and in the process's own list.
TEST_F(OptionalListsTest, TheHeaviestChoiceIsFoundWithoutUsingIt) {
  Start();
  constexpr const char* kRow =
      R"({{"ClassID": {}, "Name": "", "Group": {}, "WeightMin": 1, "WeightMax": 20, "WeightConsume": 3, "WeightDefault": {}}})";
  AddRows(GameRandomTbl::SharedGameRandomTbl(),
          fmt::format("[{},{},{},{}]", fmt::format(kRow, 1, 2, 8), fmt::format(kRow, 2, 2, 10),
                      fmt::format(kRow, 3, 1, 5), fmt::format(kRow, 4, 2, 10)));
  Restart();
  RandomList& player = User().GetRandomList();
  // The process's list is the same object on both calls and separate from the player's. It holds
  // no entries here, so its case below finds none although the table has rows.
  RandomList& own = RandomList::GetRandomList();
  ASSERT_EQ(&own, &RandomList::GetRandomList());
  ASSERT_NE(&own, &player);
  EXPECT_EQ(own.random_infos().size(), 0);

  struct Case {
    RandomList* list;
    EGameRandomGroupType group;
    int heaviest;  // 0 for none
    std::vector<int> appended;
  };
  const Case cases[] = {
      {&player, EGameRandomGroupType::kChoice, 2, {1, 2, 4}},  // the first of two equal weights
      {&player, EGameRandomGroupType::kRange, 3, {3}},
      {&player, EGameRandomGroupType::kGoods, 0, {}},
      {&own, EGameRandomGroupType::kChoice, 0, {}},
  };
  for (const Case& c : cases) {
    // Entry 3 goes in first to show that the query adds behind it. In the kRange case it is also
    // the group's own entry and is added a second time.
    RandomInfo* before = player.random_info(3);
    std::vector<RandomInfo*> entries = {before};
    const RandomInfo* heaviest = c.list->GetGroupMaxWeightRandomForAdjust(c.group, entries);
    EXPECT_EQ(heaviest ? ToInt(heaviest->game_random().id()) : 0, c.heaviest) << ToInt(c.group);
    std::vector<int> appended;
    for (size_t i = 1; i < entries.size(); ++i) appended.push_back(ToInt(entries[i]->game_random().id()));
    EXPECT_EQ(entries.front(), before);
    EXPECT_EQ(appended, c.appended) << ToInt(c.group);
  }
  // Spending this entry would have taken WeightConsume, 3, off its 10 and left a record behind.
  EXPECT_EQ(player.random_info(2)->dynamic_weight(), 10);
  EXPECT_EQ(Stored(ERecordId::kRandomWeights), "") << "nothing was used";
}

TEST_F(OptionalListsTest, MonstersCountWithinTheirRowsAndGoodsFindTheirPrice) {
  Start();
  AddRows(StaticMonsterTbl::SharedStaticMonsterTbl(),
          R"([{"ClassID": 1, "SubType": 1, "Name": "", "Trigger": "{0,0,0,0}", "AniID": "{}",
    "SoundID": "{}", "EventsParm": "[{107,2}.{115,1}]"}])");
  AddRows(StaticGoodTbl::SharedStaticGoodTbl(),
          R"([{"ClassID": 1, "Name": "", "Trigger": "{0,0,0,0}", "AniID": "{}", "SoundID": "{}",
    "RandomID": 1, "ShopItemID": 1001012, "MissionID": 0, "EventsParm": "[]"}])");
  MonsterInfo* monster = MonsterInfo::Create(1);
  monster->HitOnce();
  EXPECT_FALSE(monster->IsHitDone() || monster->IsTriggerDone());
  // The loop brings the totals to three hits and two triggers, while the row's counts are 2 and 1,
  // so going past a count must still read as done.
  for (int i = 0; i < 2; ++i) {
    monster->HitOnce();
    monster->TriggerOnce();
  }
  EXPECT_TRUE(monster->IsHitDone() && monster->IsTriggerDone());
  EXPECT_EQ(GoodInfo::Create(1)->GetGoodEconomyId(), EGameEconomyId{1001012});
}

// The game never starts the monsters and field props, so their lists hold nothing even with rows in their tables.
TEST_F(OptionalListsTest, MonstersAndFieldPropsHaveNoStateUntilALevelStartsTheField) {
  Start();
  AddRows(StaticMonsterTbl::SharedStaticMonsterTbl(),
          R"([{"ClassID": 1, "SubType": 1, "Name": "", "Trigger": "{0,0,0,0}", "AniID": "{}",
    "SoundID": "{}", "EventsParm": "[{107,2}]"}])");
  // Load takes three files, and the test needs rows in the first alone, so one empty array serves
  // for the other two.
  const std::string kinds = WriteFile("kinds.json", "[]");
  ASSERT_TRUE(StaticPropTbl::SharedStaticPropTbl().Load(
      WriteFile("props.json", R"([{"ID": 1, "SubType": 1, "SubID": 1, "Targets": "[]", "SoundID": "{}",
    "ShopItemID": 0, "HandleEvents": "[]"}])"),
      kinds, kinds));
  Restart();
  MonsterList& monsters = User().GetMonsterList();
  PropList& props = User().GetItemList();
  EXPECT_EQ(monsters.monster(EGameMonsterType{0}), nullptr);
  EXPECT_EQ(props.item(EGamePropType{0}), nullptr);

  // Fill makes the entries from the rows; a restart with the rows in place does not, so lookups
  // answer null until it has run.
  monsters.Fill();
  props.Fill();
  EXPECT_NE(monsters.monster(EGameMonsterType{0}), nullptr);
  EXPECT_NE(props.item(EGamePropType{0}), nullptr);
}

}  // namespace
