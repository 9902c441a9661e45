/*
 * Reads the resource flows, gathers those of one feature, and turns resource and attribute types
 * into their names. The names sit in fixed arrays whose order follows the enums, with the first
 * name at type 1.
 */
#include "Classes/Implementary/Data/Static/Growth/GrowthResourceTbl.h"

#include <array>

#include "Classes/Shared/Tools/EnumCast.h"

namespace {

// By type, from 1.
constexpr std::array kResourceNames{"Coin", "Gem", "Exp", "Energy", "Prop", "Stuff"};
// A name belongs to its type by place alone, so inserting one in the middle would shift the names
// of all later types.
constexpr std::array kAttributeNames{"LevelReward",      "ChapterReward",       "SigninReward", "ADReward",
                                     "AchievemntReward", "PlayerGradeupReward", "SystemGet",    "GemCost",
                                     "Purchase",         "ItemGradeup",         "PropUse",      "LevelFailed"};

// A template because the two arrays differ in length and so in type.
template <class Names>
std::string NameOf(const Names& names, int type) {
  // Type 1 gives "Coin" and 6 gives "Stuff" from the resource names, while 0 (kNone) and 7 give
  // "null". std::ssize is signed, so a negative type compares correctly and is refused as well.
  return type >= 1 && type <= std::ssize(names) ? names[type - 1] : "null";
}

}  // namespace

// In the table's order of columns, so that a broken row is told by the first cell it lacks.
void GrowthResource::Read(RowReader& row) {
  set_flow_type(row.Enum<EFlowType>("FlowType"));
  set_resource_type(row.Enum<EResourceType>("ResourceType"));
  set_attribute_type(row.Enum<EAttributeType>("AttributeType"));
  set_attribute_code(row.Text("AttributeCode"));
  GrowthFeatureFilter::Read(row);
}

GrowthResourceTbl& GrowthResourceTbl::SharedGrowthResourceTbl() {
  static GrowthResourceTbl table;
  return table;
}

// Matches on the feature alone; the parameter values that a row lists are not tested here.
void GrowthResourceTbl::CheckResource(EGrowthFeatureId feature, std::vector<const GrowthResource*>& out) const {
  Collect([feature](const GrowthResource& row) { return row.feature_id() == feature; }, out);
}

std::string GrowthResourceTbl::GetResourceTypeName(EResourceType type) { return NameOf(kResourceNames, ToInt(type)); }

std::string GrowthResourceTbl::GetAttributeTypeName(EAttributeType type) {
  return NameOf(kAttributeNames, ToInt(type));
}

void GrowthResourceTbl::GetResourceTypeList(std::vector<std::string>& out) {
  // Adds behind whatever the list already holds. kNone has no name here, so in a list that was
  // empty the name of type 1 is at place 0.
  out.insert(out.end(), kResourceNames.begin(), kResourceNames.end());
}

void GrowthResourceTbl::GetAttributeTypeList(std::vector<std::string>& out) {
  out.insert(out.end(), kAttributeNames.begin(), kAttributeNames.end());
}
