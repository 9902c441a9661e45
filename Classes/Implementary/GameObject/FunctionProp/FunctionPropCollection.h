#pragma once

#include <vector>

#include "Classes/Implementary/Data/Ids/EFunctionPropId.h"
#include "Classes/Implementary/GameObject/FunctionProp/GameFunctionProp.h"

// The boosters, one per row of the booster table, for the whole process. The kitchen asks here which are at work.
class FunctionPropCollection : public engine::Ref {
 public:
  using Id = EFunctionPropId;

  bool InitGameProps();
  void ClearGameProps() { props_.clear(); }
  // Each returns the number of boosters.
  int ResetGameProps();
  // Detaches them all.
  int ResetAllProps();
  // Drops their buttons.
  int ClearPropsRes();

  // An id without a booster is ignored.
  GameFunctionProp* game_prop(Id id) const;
  GameFunctionProp* game_prop(int id) const { return game_prop(static_cast<Id>(id)); }
  GameFunctionProp* game_prop_for_index(int index) const;
  void RefreshProp(Id id, engine::Widget* button, bool route_to_attach);
  // What a player may take into a level, in the order of the rows "Panel_prop1".. of a level's booster list.
  static constexpr Id kLevelBoosters[] = {Id::kNoCookFailed, Id::kDoubleFoodIncome, Id::kMomentCookFinish,
                                          Id::kComboSlowly, Id::kSubmitFoodHelper};
  void RefreshLevelBoosters(const engine::Node* list);
  void AttachProp(Id id);
  void DetachProp(Id id);
  bool IsAttachProp(Id id) const;
  bool IsUsedProp(Id id) const;
  bool UseProp(Id id);
  // Spends those that are attached and not yet spent; true when there was one.
  bool UseAttachProps(bool at_start);

  GameFunctionProp* GetGuestReviveProp() const { return game_prop(Id::kGuestRevive); }
  GameFunctionProp* GetDurationReviveProp() const { return game_prop(Id::kDurationRevive); }
  GameFunctionProp* GetConditionReviveProp() const { return game_prop(Id::kConditionRevive); }
  GameFunctionProp* GetMomentCookFinishProp() const { return game_prop(Id::kMomentCookFinish); }
  GameFunctionProp* GetNoCookFailedProp() const { return game_prop(Id::kNoCookFailed); }
  GameFunctionProp* GetDoubleFoodIncomeProp() const { return game_prop(Id::kDoubleFoodIncome); }
  GameFunctionProp* GetComboSlowlyProp() const { return game_prop(Id::kComboSlowly); }
  GameFunctionProp* GetSubmitFoodHelperProp() const { return game_prop(Id::kSubmitFoodHelper); }
  GameFunctionProp* GetSugarProp() const { return game_prop(Id::kSugar); }
  GameFunctionProp* GetCakeProp() const { return game_prop(Id::kCake); }

  // Attached, whether spent yet or not.
  bool IsNoCookFailed() const { return IsAttachProp(Id::kNoCookFailed); }
  bool IsMomentCookFinish() const { return IsAttachProp(Id::kMomentCookFinish); }
  bool IsDoubleFoodIncome() const { return IsAttachProp(Id::kDoubleFoodIncome); }
  bool IsComboSlowly() const { return IsAttachProp(Id::kComboSlowly); }
  bool IsSubmitFoodHelper() const { return IsAttachProp(Id::kSubmitFoodHelper); }

  // Attached and spent.
  bool IsNoCookFailedUsed() const { return IsUsedProp(Id::kNoCookFailed); }
  bool IsMomentCookFinishUsed() const { return IsUsedProp(Id::kMomentCookFinish); }
  bool IsDoubleFoodIncomeUsed() const { return IsUsedProp(Id::kDoubleFoodIncome); }
  bool IsComboSlowlyUsed() const { return IsUsedProp(Id::kComboSlowly); }
  bool IsSubmitFoodHelperUsed() const { return IsUsedProp(Id::kSubmitFoodHelper); }

  bool IsNoCookFailedTrigger() const { return IsTriggerProp(Id::kNoCookFailed); }
  bool IsMomentCookFinishTrigger() const { return IsTriggerProp(Id::kMomentCookFinish); }
  bool IsDoubleFoodIncomeTrigger() const { return IsTriggerProp(Id::kDoubleFoodIncome); }
  bool IsComboSlowlyTrigger() const { return IsTriggerProp(Id::kComboSlowly); }
  bool IsSubmitFoodHelpertrigger() const { return IsTriggerProp(Id::kSubmitFoodHelper); }
  bool TriggerNoCookFailedComplete() { return TriggerPropComplete(Id::kNoCookFailed); }
  bool TriggerMomentCookFinishComplete() { return TriggerPropComplete(Id::kMomentCookFinish); }
  bool TriggerDoubleFoodIncomeComplete() { return TriggerPropComplete(Id::kDoubleFoodIncome); }
  bool ComboSlowlyComplete() { return TriggerPropComplete(Id::kComboSlowly); }
  bool SubmitFoodHelperComplete() { return TriggerPropComplete(Id::kSubmitFoodHelper); }

  bool IsSugarDuration() const;
  // Both tell whether the sugar is at work.
  bool PauseSugarDuration();
  bool ResumeSugarDuration();

 private:
  bool IsTriggerProp(Id id) const;
  bool TriggerPropComplete(Id id);

  std::vector<engine::RefPtr<GameFunctionProp>> props_;
};
