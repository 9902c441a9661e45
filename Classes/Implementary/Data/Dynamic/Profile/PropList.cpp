/*
 * Makes one prop state per table row when Fill is called, and Reset clears the used marks of those
 * present.
 */
#include "Classes/Implementary/Data/Dynamic/Profile/PropList.h"

#include "Classes/Implementary/Data/Static/StaticPropTbl.h"
#include "Engine/Base/Log.h"

bool PropList::Initialize() {
  engine::Log("----c++-----PropList::Initialize");
  return true;
}

void PropList::Fill() { props_.Fill(StaticPropTbl::SharedStaticPropTbl().static_props()); }

void PropList::Reset() {
  for (PropInfo* prop : props_) prop->Reset();
}
