/*
 * Keeps the list of tutorials the player has passed and tells at which step each tutorial starts
 * and ends. The list is loaded and saved as a whole row of numbers, and a tutorial enters it once.
 * Completing one through FulfilTutor also collects a growth feature, whereas AddPassTutor only
 * records it. The steps come from a fixed table and do not depend on what the player has passed.
 */
#include <algorithm>

#include "Classes/Implementary/Data/Dynamic/Figures.h"
#include "Classes/Implementary/Data/Dynamic/Growth/FeatureValues.h"
#include "Classes/Implementary/Data/Dynamic/StoredRow.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthFeatureId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthParamId.h"
#include "Classes/Implementary/GameObject/Tutor/ETutorId.h"
#include "Classes/Implementary/GameObject/Tutor/ETutorStepIndex.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Classes/Shared/Tools/Utils.h"

namespace {

// Both ends belong to the range, so a tutorial of one step names it twice. Ranges may coincide:
// five tutorials run from kOpenPropShop to kGetFreeProp, so a step alone does not tell which
// tutorial is running.
struct StepRange {
  ETutorId tutor;
  ETutorStepIndex first;
  ETutorStepIndex last;
};

using Step = ETutorStepIndex;

// The boosters' tutorials share their steps.
constexpr StepRange kStepRanges[] = {
    {ETutorId::kWelcome, Step::kWelcome, Step::kWelcome},
    {ETutorId::kServeAndCombo, Step::kServeIntro, Step::kCombo},
    {ETutorId::kStartLevel, Step::kOpenChapter, Step::kStartLevel},
    {ETutorId::kScorchedFood, Step::kScorchedFood, Step::kScorchedFood},
    {ETutorId::kUpgradeAdvice, Step::kUpgradeAdvice, Step::kUpgradeAdvice},
    {ETutorId::kMachineUpgrade, Step::kMachinesTab, Step::kLevelsTab},
    {ETutorId::kLoveObjective, Step::kLoveObjective, Step::kLoveOrder},
    {ETutorId::kTimeLimit, Step::kTimeLimit, Step::kTimeLimit},
    {ETutorId::kNoGuestGone, Step::kNoGuestGone, Step::kNoGuestGone},
    {ETutorId::kNoDustbin, Step::kNoDustbin, Step::kNoDustbin},
    {ETutorId::kNoScorch, Step::kNoScorch, Step::kNoScorch},
    {ETutorId::kReviveCondition, Step::kReviveCondition, Step::kReviveCondition},
    {ETutorId::kHigherGrade, Step::kSelectPassedLevel, Step::kReplayLevel},
    {ETutorId::kEnergy, Step::kEnergy, Step::kEnergy},
    {ETutorId::kChapterTask, Step::kChapterTask, Step::kChapterTask},
    {ETutorId::kGetCake, Step::kOpenCakeMenu, Step::kCollectCake},
    {ETutorId::kUseCake, Step::kCakeOrder, Step::kUseCake},
    {ETutorId::kGetFreeze, Step::kGetFreeze, Step::kGetFreeze},
    {ETutorId::kUseFreeze, Step::kUseFreeze, Step::kUseFreeze},
    {ETutorId::kGetDoubleIncome, Step::kOpenPropShop, Step::kGetFreeProp},
    {ETutorId::kAttachDoubleIncome, Step::kAttachProp, Step::kAttachProp},
    {ETutorId::kGetNoScorch, Step::kOpenPropShop, Step::kGetFreeProp},
    {ETutorId::kAttachNoScorch, Step::kAttachProp, Step::kAttachProp},
    {ETutorId::kGetInstantCook, Step::kOpenPropShop, Step::kGetFreeProp},
    {ETutorId::kAttachInstantCook, Step::kAttachProp, Step::kAttachProp},
    {ETutorId::kOpenLevelGroup, Step::kOpenLevelGroup, Step::kOpenLevelGroup},
    {ETutorId::kReviveGuests, Step::kReviveGuests, Step::kReviveGuests},
    {ETutorId::kReviveTime, Step::kReviveTime, Step::kReviveTime},
    {ETutorId::kAdviseDoubleIncome, Step::kAdviseProp, Step::kAdviseProp},
    {ETutorId::kAdviseNoScorch, Step::kAdviseProp, Step::kAdviseProp},
    {ETutorId::kAdviseInstantCook, Step::kAdviseProp, Step::kAdviseProp},
    {ETutorId::kPiggyBank, Step::kOpenPiggy, Step::kClaimPiggy},
    {ETutorId::kNextMap, Step::kNextMap, Step::kNextMap},
    {ETutorId::kDailyTask, Step::kDailyTask, Step::kDailyTask},
    {ETutorId::kGetSlowCombo, Step::kOpenPropShop, Step::kGetFreeProp},
    {ETutorId::kAttachSlowCombo, Step::kAttachProp, Step::kAttachProp},
    {ETutorId::kGetAutoServe, Step::kOpenPropShop, Step::kGetFreeProp},
    {ETutorId::kAttachAutoServe, Step::kAttachProp, Step::kAttachProp},
    {ETutorId::kAdviseSlowCombo, Step::kAdviseProp, Step::kAdviseProp},
    {ETutorId::kAdviseAutoServe, Step::kAdviseProp, Step::kAdviseProp},
    {ETutorId::kComboObjective, Step::kComboIntro, Step::kComboObjective},
    {ETutorId::kNoSubmitError, Step::kNoSubmitError, Step::kNoSubmitError},
};

// Searches the table by its tutor field. A tutorial without a row yields kNone for both ends
// instead of failing, so a new tutorial needs a row here before it has any steps.
StepRange StepsOf(ETutorId id) {
  const auto* range = std::ranges::find(kStepRanges, id, &StepRange::tutor);
  return range == std::end(kStepRanges) ? StepRange{id, Step::kNone, Step::kNone} : *range;
}

}  // namespace

// The ids are stored as the plain numbers of ETutorId. Renumbering the enum would make existing
// saves name other tutorials.
void UserInfo::ReadPassTutorIds() { StoredRow::LoadInts(ERecordId::kPassedTutors, run_.pass_tutor_ids); }
void UserInfo::SavePassTutorIds() { StoredRow::SaveInts(ERecordId::kPassedTutors, run_.pass_tutor_ids); }
bool UserInfo::IsPassTutor(ETutorId id) const { return Utils::existVectorElement(run_.pass_tutor_ids, ToInt(id)); }

// True only the first time. For kEnergy passed twice, the first call appends and saves, while the
// second finds the id, writes nothing and returns false.
bool UserInfo::AddPassTutor(ETutorId id) {
  if (IsPassTutor(id)) return false;
  run_.pass_tutor_ids.push_back(ToInt(id));
  SavePassTutorIds();
  return true;
}

// The feature is collected only when the tutorial is new to the list, so it goes out once at most.
// A tutorial entered by AddPassTutor or RecoverTutors is in the list already, and a later call for
// it returns false without collecting anything.
bool UserInfo::FulfilTutor(ETutorId id) {
  if (!AddPassTutor(id)) return false;
  CollectFeature(EGrowthFeatureId::kTutorComplete, {{EGrowthParamId::kTutor, TutorId2FeatureParamValue(id)}});
  return true;
}

// The two bounds are the first and last tutorials of the range that is indexed. A tutorial placed
// after kNoSubmitError in the enum lies outside it until the upper bound is moved.
int UserInfo::TutorId2FeatureParamValue(ETutorId id) {
  return IndexWithin(id, ETutorId::kWelcome, ETutorId::kNoSubmitError);
}
// For kServeAndCombo the start is kServeIntro and the end, GetTutorEndIndex, is kCombo; for
// kEnergy both are the same step.
ETutorStepIndex UserInfo::GetTutorStartIndex(ETutorId id) { return StepsOf(id).first; }
ETutorStepIndex UserInfo::GetTutorEndIndex(ETutorId id) { return StepsOf(id).last; }
