/*
 * Fills the goods by count instead of from table rows; with kCount at 0 there are none.
 */
#include "Classes/Implementary/Data/Dynamic/Profile/GoodList.h"

#include "Classes/Shared/Tools/EnumCast.h"
#include "Engine/Base/Log.h"

bool GoodList::Initialize() {
  goods_.FillCount(ToInt(EGameGoodType::kCount));
  engine::Log("----c++-----GoodList::Initialize");
  return true;
}

GoodInfo* GoodList::good(EGameGoodType type) const { return goods_.Expect(ToInt(type)); }
