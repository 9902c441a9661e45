/*
 * Checks what a reward says about its coins, gems and boosters, and what a grant does to the
 * wallet, the stock of boosters and the growth events. The fixture boots a map, writes known
 * amounts into the economy row that the mixed reward uses and then loads two reward rows of its
 * own. The tests build a reward from one of those ids and read it by position, by id or as text. A
 * grant is checked on two sides: the balance it leaves and the latest occurrences in the recorded
 * features.
 */
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/RewardInfo.h"
#include "Classes/Implementary/Data/Ids/EFunctionPropId.h"
#include "Classes/Implementary/Data/Ids/EGameEconomyId.h"
#include "Classes/Implementary/Data/Static/FunctionPropTbl.h"
#include "Classes/Implementary/Data/Static/StaticRewardTbl.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Tests/Support/EconomyTest.h"

using namespace testing;
using Feature = EGrowthFeatureId;
using Param = EGrowthParamId;

namespace {

class RewardInfoTest : public EconomyTest {
 protected:
  // The mixed reward pays a plain booster, an energy booster (by its id and by its kind) and another plain one, in
  // that order; a fourth booster is not in it.
  static constexpr auto kPlain = EFunctionPropId::kDoubleFoodIncome;
  static constexpr auto kEnergy = EFunctionPropId::kEnergyShort;
  static constexpr auto kOther = EFunctionPropId::kConditionRevive;
  static constexpr auto kAbsent = EFunctionPropId::kNoCookFailed;
  static constexpr int kMixed = 990001;
  static constexpr int kEmpty = 990002;
  static constexpr int kNoSuchReward = 990003;

  void SetUp() override {
    ASSERT_TRUE(BootMap());
    // The table hands its row out as const, so the cast is what lets the test put in 50 coins and
    // 5 gems. The expected sums then don't depend on the game's own data.
    auto& economy = const_cast<StaticEconomy&>(
        *StaticEconomyTbl::SharedStaticEconomyTbl().static_economy(EGameEconomyId::kFacebookReward));
    economy.set_produce_coin(50);
    economy.set_produce_gem(5);
    // The counts 1, 2 and 3 all differ, so a count tells which position was read. The second row
    // has no economy and no boosters. Doubled braces are how fmt prints a single one.
    LoadRows(StaticRewardTbl::SharedStaticRewardTbl(),
             fmt::format(R"([
      {{"ID": {}, "Type": 0, "EconomyID": {}, "RewardPropIds": "{{{},{},{}}}", "RewardPropNum": "{{1,2,3}}"}},
      {{"ID": {}, "Type": 0, "EconomyID": 0, "RewardPropIds": "{{}}", "RewardPropNum": "{{}}"}}])",
                         kMixed, ToInt(EGameEconomyId::kFacebookReward), ToInt(kPlain), ToInt(kEnergy), ToInt(kOther),
                         kEmpty));
  }

  static engine::RefPtr<RewardInfo> Reward(int id) { return engine::RefPtr(RewardInfo::Create(id)); }

  // The occurrences that the last grant added.
  static std::vector<std::string> Latest(Feature feature, Param param, std::size_t count) {
    std::vector<std::string> all = Recorded(feature, param);
    // Taking the smaller of the two numbers keeps the start inside the vector when fewer
    // occurrences were recorded than asked for.
    return {all.end() - static_cast<std::ptrdiff_t>(std::min(count, all.size())), all.end()};
  }
};

TEST_F(RewardInfoTest, PositionsWithoutEnergyIdsLeaveThemOut) {
  const auto reward = Reward(kMixed);
  ASSERT_TRUE(reward);
  EXPECT_EQ(reward->GetRewardPropsSize(true), 2);
  EXPECT_EQ(reward->GetRewardPropsSize(false), 3);
  // Without the energy booster the positions close up: 0 is kPlain and 1 is kOther. Its count must
  // come from the third place of the row, 3, and not from the second, 2.
  EXPECT_EQ(reward->GetRewardPropId(1, true), ToInt(kOther));
  EXPECT_EQ(reward->GetRewardPropNum(1, true), 3);
  EXPECT_EQ(reward->GetRewardPropId(2, true), 0);
  EXPECT_EQ(reward->GetRewardPropIndex(ToInt(kEnergy), true), -1);
  EXPECT_EQ(reward->GetRewardPropIndex(ToInt(kEnergy), false), 1);
  EXPECT_EQ(reward->GetRewardPropIndex(ToInt(kAbsent), false), -1);
  EXPECT_EQ(reward->GetRewardPropNumStr(1, false), "x2");
  EXPECT_EQ(reward->GetRewardPropNumStr(5, false), "");

  ASSERT_TRUE(reward->GetRewardEnergyProp());
  EXPECT_EQ(reward->GetRewardEnergyProp()->function_prop().id(), ToInt(kEnergy));
  EXPECT_EQ(reward->GetRewardEnergyNum(), 2);
  ASSERT_TRUE(reward->GetRewardMainProp());
  EXPECT_EQ(reward->GetRewardMainProp()->function_prop().id(), ToInt(kPlain));
  EXPECT_EQ(reward->GetRewardCoinStr() + " " + reward->GetRewardGemStr(), "50 5");

  const auto empty = Reward(kEmpty);
  ASSERT_TRUE(empty);
  EXPECT_EQ(std::tuple(empty->GetRewardCoin(), empty->GetRewardGem(), empty->GetRewardPropsSize(false)),
            std::tuple(0, 0, 0));
  EXPECT_FALSE(empty->GetRewardEnergyProp() || empty->GetRewardMainProp());
  EXPECT_EQ(empty->GetRewardEnergyTimeStr(), "");

  // The message is allowed before the lookups of an id that has no row.
  log().Allow("static_reward_ is null !");
  EXPECT_FALSE(Reward(kNoSuchReward));
  EXPECT_FALSE(User().GetRewardList().reward(kNoSuchReward));
}

// A doubled grant pays twice the row at once, and tells the growth features of each half with its own source.
TEST_F(RewardInfoTest, ADoubledGrantReportsBothHalves) {
  const auto reward = Reward(kMixed);
  ASSERT_TRUE(reward);
  // From an empty wallet the balance equals what was granted.
  SetWallet(0, 0);
  // The first pair of sources belongs to the first half and the second pair to the other, coins
  // before gems. So 50 coins are told with 10 and again with 20, and 5 gems with 11 and again with
  // 21.
  reward->GetEconomyReward(true, 10, 11, 20, 21);
  EXPECT_EQ(std::pair(coins(), gems()), std::pair(100, 10));
  EXPECT_THAT(Latest(Feature::kCoinEarn, Param::kCoinSource, 2), ElementsAre("50:10", "50:20"));
  EXPECT_THAT(Latest(Feature::kGemEarn, Param::kGemSource, 2), ElementsAre("5:11", "5:21"));

  // A grant of nothing is still told, as a zero with the first pair of sources, while the balance
  // stays at 100 and 10.
  Reward(kEmpty)->GetEconomyReward(false, 3, 4, 30, 40);
  EXPECT_EQ(std::pair(coins(), gems()), std::pair(100, 10));
  EXPECT_THAT(Latest(Feature::kCoinEarn, Param::kCoinSource, 1), ElementsAre("0:3"));
  EXPECT_THAT(Latest(Feature::kGemEarn, Param::kGemSource, 1), ElementsAre("0:4"));

  const int held = Held(kOther);
  // Position 2 counts the energy booster, so it is kOther with a count of 3. Doubling adds 6, told
  // as two threes with the sources 6 and 7.
  EXPECT_TRUE(reward->GetPropRewardForIndex(2, true, 6, 7));
  EXPECT_EQ(Held(kOther), held + 6);
  EXPECT_THAT(Latest(Feature::kPropGet, Param::kPropSource, 2), ElementsAre("3:6", "3:7"));
  EXPECT_THAT(Latest(Feature::kPropGet, Param::kPropCount, 2), ElementsAre("3:6", "3:6"));

  const std::size_t reports = Recorded(Feature::kPropGet, Param::kPropSource).size();
  // Neither an id outside the reward nor position 3, just past the last one, may add a report.
  EXPECT_FALSE(reward->GetPropRewardForId(ToInt(kAbsent), false, 6, -1));
  EXPECT_FALSE(reward->GetPropRewardForIndex(3, false, 6, -1));
  EXPECT_EQ(Recorded(Feature::kPropGet, Param::kPropSource).size(), reports);
}

}  // namespace
