/*
 * Gathers the features from the shared runtime, the current level and the user's activities,
 * reading them anew on every call.
 */
#include "Classes/Implementary/GameObject/Level/LevelFeatures.h"

#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EActivityType.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthParamId.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"

// A set kept across a change of level goes on describing the earlier play. The grade is passed as
// the index the level derives for it, not as the raw grade.
FeatureValues DescribeCurrentPlay() {
  const RuntimeInfo& runtime = RuntimeInfo::SharedRuntimeInfo();
  return FeatureValues{{EGrowthParamId::kChapter, runtime.cur_chapter_cls_id()},
                       {EGrowthParamId::kLevel, runtime.cur_enter_level_id()},
                       {EGrowthParamId::kGrade, RuntimeInfo::SharedGameLevel().LevelGrade2FeatureParamIndex()}}
      .WithRevenueLabel()
      .WithFlag(EGrowthParamId::kHasProgressActivity,
                User().GetActivityList().GetProgressActivity(EActivityType::kAny));
}
