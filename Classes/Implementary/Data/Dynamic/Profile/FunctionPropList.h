#pragma once

#include <vector>

#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropInfo.h"

enum class EFunctionPropId : int;
enum class EStringId : int;

// Every booster. The stored flags are matched by position, so the booster table may only grow at its end.
class FunctionPropList {
 public:
  bool Initialize();
  void Clear() { props_.Clear(); }
  void Reset();
  void ReadPropsInfo();
  void SavePropsInfo() const;

  int function_prop_size() const { return props_.size(); }
  FunctionPropInfo* function_prop_info(int index) const;
  FunctionPropInfo* function_prop_info_for_id(int id) const { return props_.Find(id); }
  FunctionPropInfo* function_prop_info_for_id(EFunctionPropId id) const { return props_.Find(static_cast<int>(id)); }
  FunctionPropInfo* GetEnergyProp(const std::vector<int>& ids) const;
  FunctionPropInfo* GetPropExceptEnergy(const std::vector<int>& ids, int index) const;
  // Appends the string ids of the loading screen's tips to `ids`.
  void GetUnlockPropsTipsIds(std::vector<EStringId>& ids) const;
  int GetMainPropsLeftNum() const;

 private:
  InfoMap<FunctionPropInfo> props_;
};
