#include "Classes/Implementary/Data/Dynamic/Profile/GoodList.h"

#include "Classes/Shared/Tools/EnumCast.h"
#include "Engine/Base/Log.h"

bool GoodList::Initialize() {
  goods_.FillCount(ToInt(EGameGoodType::kCount), "Initialize...GoodInfo is null !");
  engine::Log("----c++-----GoodList::Initialize");
  return true;
}

GoodInfo* GoodList::good(EGameGoodType type) const { return goods_.Expect(ToInt(type)); }
