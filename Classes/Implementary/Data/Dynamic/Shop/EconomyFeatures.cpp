#include "Classes/Implementary/Data/Dynamic/Shop/EconomyFeatures.h"

#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Events/DayWorkList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EActivityType.h"

using Feature = EGrowthFeatureId;
using Param = EGrowthParamId;

FeatureValues LastLevelValues() { return FeatureValues().WithLastLevel().WithRevenueLabel(); }

bool IsAnyActivityInProgress() { return User().GetActivityList().GetProgressActivity(EActivityType::kAny) != nullptr; }

void ReportCoinsEarned(int coins, int source) {
  CollectFeature(Feature::kCoinEarn, LastLevelValues().With(Param::kCoinSource, source), coins);
}

void ReportGemsEarned(int gems, int source) {
  CollectFeature(Feature::kGemEarn, LastLevelValues().With(Param::kGemSource, source), gems);
}

void ReportCoinsSpent(int coins, int sink) {
  CollectFeature(Feature::kCoinSpend, LastLevelValues().With(Param::kCoinSink, sink), coins);
}

void ReportGemsSpent(int gems, int sink) {
  CollectFeature(Feature::kGemSpend, LastLevelValues().With(Param::kGemSink, sink), gems);
}

// A booster gain carries no answers of the level last played, wherever it is made (a reward, the store, the shop, an
// event's step), so that the growth rules count every gain of a booster alike.
void ReportPropEarned(int prop_id, int count, int source, int granted) {
  CollectFeature(Feature::kPropGet,
                 {{Param::kPropId, prop_id}, {Param::kPropSource, source}, {Param::kPropCount, granted}}, count);
}

void ReportDayWork(Feature feature) {
  const DayWorkList& works = User().GetDayWorkList();
  CollectFeature(feature, {{Param::kDayWorkGrade, static_cast<int>(works.cur_grade())},
                           {Param::kDayWorkId, works.cur_daywork_id()}});
}
