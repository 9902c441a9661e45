/*
 * Loads the gambling rows and draws prizes from them. GetRandomGambling runs the whole draw:
 * GetRandomGamblingID picks a row by the weights of the tier, then GetGamblingGroupRandom shuffles
 * that row's groups. Only kDrawn rows enter the weighted draw; kRedirected rows are reached
 * through a drawn row that has no economy id. The table must be filled first, as an empty one
 * yields id 0.
 */
#include "Classes/Implementary/Data/Static/StaticGamblingTbl.h"

#include "Classes/Shared/Tools/EnumCast.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Random.h"

namespace {

constexpr int kSymbols = 5;

// A point below the sum of the weights. It falls on a grid whose step is about the least weight.
int DrawPoint(const std::vector<int>& weights) {
  int least = 0;
  for (const int weight : weights) {
    if (weight != 0 && (least == 0 || weight < least)) least = weight;
  }
  const int total = Sum(weights);
  // Weights 10, 30 and 60 have a least of 10 and a total of 100, so there are 11 steps, and step 4
  // gives point 36. When all weights are 0, the single step avoids a division by zero and gives
  // point 0.
  const int steps = least > 0 ? total / least + 1 : 1;
  const int step = engine::Random::Next() % steps;
  return static_cast<int>(static_cast<float>(step) / static_cast<float>(steps) * static_cast<float>(total));
}

}  // namespace

void StaticGambling::Read(RowReader& row) {
  set_sub_type(row.Enum<EGamblingSubType>("Type"));
  group_types_ = row.List<EGamblingGroupType>("GroupType");
  gamebling_weights_ = row.List<int>("Weight");
  set_economy_id(row.Enum<EGameEconomyId>("EconomyID"));
}

StaticGamblingTbl& StaticGamblingTbl::SharedStaticGamblingTbl() {
  static StaticGamblingTbl table;
  return table;
}

void StaticGamblingTbl::GetTypeGambling(EGamblingSubType type, std::vector<const StaticGambling*>& out) const {
  Collect([type](const StaticGambling& row) { return row.sub_type() == type; }, out);
}

int StaticGamblingTbl::GetTypeGamblingNum(EGamblingSubType type) const {
  std::vector<const StaticGambling*> found;
  GetTypeGambling(type, found);
  return SizeOf(found);
}

int StaticGamblingTbl::GetRandomGamblingID(EGamblingWeightType tier) const {
  std::vector<const StaticGambling*> prizes;
  GetTypeGambling(EGamblingSubType::kDrawn, prizes);
  std::vector<int> weights;
  for (const StaticGambling* prize : prizes) weights.push_back(prize->gamebling_weight(tier));

  int point = DrawPoint(weights);
  for (const StaticGambling* prize : prizes) {
    // Point 36 over weights 10, 30 and 60 falls to 26 and then to -4, so the second prize wins. A
    // weight of 0 cannot take the point below 0, so such a prize is never drawn.
    point -= prize->gamebling_weight(tier);
    if (point >= 0) continue;
    if (prize->economy_id() != EGameEconomyId::kNone) return prize->id();
    const int redirected = GetTypeGamblingNum(EGamblingSubType::kRedirected);
    // This counts on the kRedirected rows having the ids right after this prize's: prize 8 with
    // three such rows gives 9 to 11.
    return redirected == 0 ? 0 : prize->id() + 1 + engine::Random::Next() % redirected;
  }
  return 0;
}

void StaticGamblingTbl::GetGamblingGroupRandom(int id, std::vector<EGamblingGroupType>& groups) const {
  const StaticGambling* prize = Find(id);
  if (!prize) return;
  // Cleared only after the prize is found, so an unknown id leaves the caller's groups as they
  // were.
  groups.clear();
  std::vector<EGamblingGroupType> left = prize->group_types();
  std::erase(left, EGamblingGroupType::kNone);
  while (!left.empty()) {
    const auto drawn = left.begin() + engine::Random::Next() % SizeOf(left);
    groups.push_back(*drawn);
    // Erasing comes after the copy because it invalidates the iterator. It also keeps an entry
    // from being drawn twice and ends the loop.
    left.erase(drawn);
  }
}

int StaticGamblingTbl::GetRandomGambling(EGamblingWeightType tier, std::vector<EGamblingGroupType>& groups) const {
  const int id = GetRandomGamblingID(tier);
  engine::Verify(id != 0);
  GetGamblingGroupRandom(id, groups);
  return id;
}

// Appends five zero-based indices that start at the group's symbol and wrap round: group 3 gives
// 2, 3, 4, 0, 1, while 0 and 6 both give 4, 0, 1, 2, 3.
void StaticGamblingTbl::GetGablingResIndex(EGamblingGroupType group, std::vector<int>& indices) {
  int symbol = ToInt(group);
  for (int i = 0; i < kSymbols; ++i) {
    const int index = (symbol > kSymbols ? symbol - kSymbols - 1 : symbol) - 1;
    indices.push_back(index < 0 ? kSymbols - 1 : index);
    if (++symbol > kSymbols) symbol = 1;
  }
}
