/*
 * Builds the boosters from the static table, lays the stored unlock flags over them and answers
 * questions across the whole set. Saving writes the flags of all boosters in map order, even when
 * just one was unlocked, and reading hands them back in that same order.
 */
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropList.h"

#include <functional>

#include "Classes/Implementary/Data/Dynamic/Queries.h"
#include "Classes/Implementary/Data/Dynamic/StoredRow.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/FunctionPropTbl.h"
#include "Engine/Base/Log.h"

namespace {

std::vector<FunctionPropInfo*> FindAll(const FunctionPropList& list, const std::vector<int>& ids) {
  return LookUpAll(ids, [&](int id) { return list.function_prop_info_for_id(id); });
}

}  // namespace

bool FunctionPropList::Initialize() {
  props_.Fill(FunctionPropTbl::SharedFunctionPropTbl().function_props(), "Initialize...FunctionPropInfo is null !");
  // Has to follow Fill, since the stored flags are given to boosters already in the map.
  ReadPropsInfo();
  engine::Log("----c++-----FunctionPropList::Initialize");
  return true;
}

void FunctionPropList::Reset() {
  for (FunctionPropInfo* prop : props_) prop->Reset();
}

void FunctionPropList::ReadPropsInfo() {
  int position = 0;
  for (StoredRow& row : StoredRow::LoadAll(ERecordId::kFunctionProps)) {
    // The position moves on for each row, even one that cannot be read, so a bad row costs only
    // its own booster's flag. Boosters beyond the last row keep the flag they have.
    FunctionPropInfo* prop = props_.At(position++);
    bool is_unlock = false;
    if (prop && row.Read(is_unlock)) prop->set_is_unlock(is_unlock);
  }
}

void FunctionPropList::SavePropsInfo() const {
  StoredRow::Rows rows;
  for (const FunctionPropInfo* prop : props_) rows.push_back(StoredRow::Of(prop->is_unlock()));
  StoredRow::SaveAll(ERecordId::kFunctionProps, rows);
}

FunctionPropInfo* FunctionPropList::function_prop_info(int index) const { return props_.Expect(index); }

FunctionPropInfo* FunctionPropList::GetEnergyProp(const std::vector<int>& ids) const {
  return FindFirst(FindAll(*this, ids), &FunctionPropInfo::IsEnergyProp);
}

FunctionPropInfo* FunctionPropList::GetPropExceptEnergy(const std::vector<int>& ids, int index) const {
  // The index counts after energy boosters are dropped: of three known ids with one energy
  // booster, 0 and 1 are valid.
  return AtOrNull(Filter(FindAll(*this, ids), std::not_fn(&FunctionPropInfo::IsEnergyProp)), index);
}

void FunctionPropList::GetUnlockPropsTipsIds(std::vector<EStringId>& ids) const {
  for (const FunctionPropInfo* prop : props_) {
    if (prop->is_unlock() && prop->function_prop().tips_id() != EStringId::kNone)
      ids.push_back(prop->function_prop().tips_id());
  }
}

int FunctionPropList::GetMainPropsLeftNum() const {
  return SumOf(props_, [](const FunctionPropInfo* prop) {
    // Stock of a locked booster is left out: 3 unlocked and 5 locked units count as 3.
    return prop->is_unlock() && prop->function_prop().is_main_type() ? prop->GetStack() : 0;
  });
}
