/*
 * Checks how collected game events are stored, reported and measured by conditions. CollectFeature
 * feeds an event in, and the tests read it back from the saved record, from the calls that reached
 * the Java side, or through a ConditionInfo that measures it. Rows a test loads must be in the
 * tables before Start. The game day and the age of stored rows follow the number of days on which
 * the game was started, so tests alternate Pass(kDay) and Start.
 */
#include <algorithm>

#include "Classes/Implementary/Data/Static/Growth/EGrowthConditionLogicType.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthConditionTbl.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthFeatureTbl.h"
#include "Tests/Classes/Implementary/Data/Dynamic/Growth/GrowthTest.h"

using testing::HasSubstr;

namespace {

class FeatureTest : public GrowthTest {
 protected:
  // The pointer is dereferenced unchecked, so the id needs a feature in the list. Look it up again
  // after each Start instead of keeping the reference.
  static FeatureInfo& Info(Feature id) { return *User().GetGrowthFeatureList().feature(id); }

  // Every text of the last call of the method, joined by "|".
  std::string LastCall(const char* method) {
    // A method that was never called gives an empty string, which a test can compare against to
    // prove that nothing was sent.
    std::string texts;
    if (java_.CallsOf(method).empty()) return texts;
    for (const auto& value : java_.CallsOf(method).back()) texts += engine::JavaCast<std::string>(value) + "|";
    return texts;
  }
};

TEST_F(FeatureTest, OccurrencesAreStoredByPositionForTheirKeptDays) {
  // The middle parameter, 999, is unknown on purpose: it must keep its place in the stored row
  // without shifting the level behind it.
  ASSERT_TRUE(GrowthFeatureTbl::SharedGrowthFeatureTbl().Load(
      File("[{'ID': 10, 'Name': 'x', 'Params': '{21,999,22}', 'Online': 1, 'SumType': 2, 'SaveGameDays': 1, "
           "'UpdateSampleID': 0, 'Platform': '{0,1}'}]")));
  Start();
  EXPECT_TRUE(Info(Feature::kUnused).growth_feature().to_facebook());
  EXPECT_FALSE(Info(Feature::kUnused).growth_feature().to_umeng() || Info(Feature::kUnused).growth_feature().to_ga());
  CollectFeature(Feature::kUnused, {{Param::kLevel, 4}}, 7);
  CollectFeature(Feature{999});
  // The fields are game day 1, first time that day, sum 7, then one value per parameter in table
  // order: no chapter given (-1), unknown 999 (-1), level 4.
  EXPECT_THAT(Stored(ERecordId::kGrowthFeatures), HasSubstr(".{(1|1|7|-1|-1|4)}."));

  Pass(kDay);
  Start();
  ASSERT_EQ(Info(Feature::kUnused).GetFeatureDataCount(), 1);
  EXPECT_EQ(Info(Feature::kUnused).GetFeatureData(0)->GetParamDataStr(Info(Feature::kUnused).growth_feature()),
            "game_days : 1\nday_times : 1\nsum : 7\nchapter : -1\nlevel : 4\n");
  // Three parameters have the indexes 0 to 2, so 3 is the first one outside.
  EXPECT_EQ(Info(Feature::kUnused).GetFeatureData(0)->GetParamDataForIndex(3), nullptr);
  const std::string complaints = log_.TakeComplaints();
  EXPECT_THAT(complaints, testing::StartsWith("Classes/Implementary/Data/Dynamic/Growth/GrowthFeatureData.cpp "
                                              "function:GetParamDataForIndex line:"));
  EXPECT_EQ(std::count(complaints.begin(), complaints.end(), '\n'), 1) << "the place alone";
  // SaveGameDays is 1: the row of day 1 was still there on day 2 and has to be gone after day 3.
  Pass(kDay);
  Start();
  Win();
  Start();
  EXPECT_EQ(Info(Feature::kUnused).GetFeatureDataCount(), 0);
}

TEST_F(FeatureTest, AnOnlineFeatureIsReportedWithItsFlowsAndEvents) {
  Start();
  CollectFeature(Feature::kCoinEarn,
                 {{Param::kChapter, 1}, {Param::kLevel, 5}, {Param::kGrade, 2}, {Param::kCoinSource, 2}}, 80);
  const std::string event = LastCall("AnalysisSumParmsEvent");
  // The grade goes in as 2 and is reported as 3, here and in the GA text below, while chapter,
  // level and coin source keep their numbers.
  EXPECT_THAT(event, HasSubstr(R"({"key":"level_name","value":"1_5_3"})"));
  EXPECT_THAT(event, HasSubstr(R"({"key":"revenue_label","value":"error"})"));
  EXPECT_THAT(event, HasSubstr(R"("key":"device_kind")"));
  EXPECT_THAT(LastCall("AnalyticSumParmsEventForGA"), HasSubstr("coin_earn:1:5:3:2:-1|"));
  EXPECT_EQ(java_.CallsOf("AnalyticResourceProduct").size(), 1u);
  EXPECT_EQ(LastCall("AnalyticResourceProduct"), "Coin||AchievemntReward|task|");

  CollectFeature(Feature::kPurchase, {{Param::kPurchaseOutcome, 1}});
  // Outcome 1 sends nothing to Adjust; Buy passes outcome 0, and that one is reported.
  EXPECT_EQ(LastCall("AnalyticEventForAdjust"), "");
  Buy(1, 2);
  EXPECT_EQ(LastCall("AnalyticEventForAdjust"), "purchase|");
}

TEST_F(FeatureTest, GameDayRangesCountBackWhenTheyFall) {
  // Pass runs after each Start, so the tenth and last Start makes it game day 10, the day that the
  // windows below count back from.
  for (int day = 1; day <= 10; ++day, Pass(kDay)) Start();
  // A rising pair such as {2, 5} is taken as the days themselves. A falling one counts back from
  // day 10: {7, 1} gives 10-7=3 to 10-1=9, and {5, -3} gives 5 to 13. A start before the first day
  // stops at 0, as {30, -1} shows.
  const std::vector<std::pair<ValueRange, ValueRange>> cases{
      {{-1, -1}, {0, 10}}, {{0, 0}, {10, 10}}, {{0, -1}, {10, 10}}, {{3, -1}, {7, 10}},
      {{7, 1}, {3, 9}},    {{2, 5}, {2, 5}},   {{30, -1}, {0, 10}}, {{5, -3}, {5, 13}},
  };
  for (const auto& [given, window] : cases)
    EXPECT_EQ(ConditionInfo::GetRealGameDaysRange(given), window) << given.to_string();
}

TEST_F(FeatureTest, EachLogicTypeMeasuresItsOwnThing) {
  using enum EGrowthConditionLogicType;
  // A condition on the purchases' product ids; -1 wants any product.
  struct Case {
    EGrowthConditionLogicType logic;
    int wanted_product;
    int measure;
    // Handed over only in the three-range form of CheckCondition; {-1, -1} sets no limit.
    ValueRange sums{-1, -1};
  };
  // Measured on the products 3, 5, 3, 3 at the prices 1, 9, 2, 10. Product 3 makes 3 of 4
  // purchases, so 75; the run at the end is 2 long, and 0 for product 5; the ids add up to 14;
  // product 3 cost 1+2+10=13. Prices from 8 up occur twice, and once among the three purchases of
  // product 3, so 33.
  const std::vector<Case> cases{{kCountRatio, 3, 75},
                                {kCount, 3, 3},
                                {kCount, -1, 4},
                                {kContinuousCount, -1, 2},
                                {kContinuousCount, 5, 0},
                                {kValueTotal, -1, 14},
                                {kAnyValue, -1, 5},
                                {kSum, 3, 13},
                                {kSumCount, -1, 2, {8, -1}},
                                {kSumRatio, 3, 33, {8, -1}},
                                {kDistinctValues, -1, 2},
                                {kEveryNth, 3, 3},
                                {kLastValue, -1, 3}};
  std::vector<std::string> rows;
  for (const Case& c : cases) {
    // The size is read before the row is added, so the ids run from 100 in the order of the cases,
    // and the loop at the end counts along with them.
    rows.push_back(fmt::format(
        "{{'ID': {}, 'Describe': '', 'LogicType': {}, 'FeatureID': {}, 'ParamIds': '{{{}}}', 'ParamValues': '{{{}}}'}}",
        100 + rows.size(), ToInt(c.logic), ToInt(Feature::kPurchase), ToInt(Param::kProductId), c.wanted_product));
  }
  ASSERT_TRUE(GrowthConditionTbl::SharedGrowthConditionTbl().Load(File(fmt::format("[{}]", fmt::join(rows, ",")))));
  Start();
  for (const auto& [product, price] : {std::pair{3, 1}, {5, 9}, {3, 2}, {3, 10}}) Buy(product, price);

  int id = 100;
  for (const Case& c : cases) {
    const ConditionInfo& condition = *User().GetGrowthConditionList().condition(id++);
    const auto holds = [&](int value, bool with_sums) {
      return with_sums ? condition.CheckCondition({-1, -1}, {value, value}, c.sums)
                       : condition.CheckCondition({-1, -1}, {value, value});
    };
    // The range is a single number, so the exact measure has to pass and the next one up has to
    // fail. The last check asks through the form that does not suit the logic type, which must
    // refuse even the right measure.
    EXPECT_TRUE(holds(c.measure, condition.NeedJudge2())) << ToInt(c.logic);
    EXPECT_FALSE(holds(c.measure + 1, condition.NeedJudge2())) << ToInt(c.logic);
    EXPECT_FALSE(holds(c.measure, !condition.NeedJudge2())) << ToInt(c.logic);
  }
}

}  // namespace
