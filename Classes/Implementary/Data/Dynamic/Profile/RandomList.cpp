/*
 * Chooses among weighted entries so that a used one falls behind the others. The group methods
 * collect entries, pick the heaviest or sort them by weight, and call Use, which lowers the weight
 * and comes back through SaveRandomRecord to store it. Two sets of data run side by side:
 * random_infos_ holds the live weights, and random_records_ mirrors what is stored. Initialize
 * must fill the entries before it reads the records, since reading looks each entry up to set its
 * weight.
 */
#include "Classes/Implementary/Data/Dynamic/Profile/RandomList.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "Classes/Implementary/Data/Dynamic/Profile/GoodList.h"
#include "Classes/Implementary/Data/Dynamic/Queries.h"
#include "Classes/Implementary/Data/Dynamic/StoredRow.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EGameRandomGroupType.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/Data/Static/GameRandomTbl.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/RecordTbl.h"
#include "Classes/Implementary/Data/Static/StaticGoodTbl.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Engine/Base/Log.h"

namespace {

using Group = EGameRandomGroupType;
using Entries = std::vector<RandomInfo*>;

// The position of the heaviest entry, or -1. Entries may be null.
int Heaviest(const Entries& entries) {
  // -1 marks that nothing is chosen yet, so an entry whose weight is below zero can still win. The
  // strict comparison keeps the earlier of two equals.
  int best = -1;
  for (int i = 0; i < SizeOf(entries); ++i) {
    if (entries[i] && (best == -1 || entries[i]->dynamic_weight() > entries[best]->dynamic_weight())) best = i;
  }
  return best;
}

// For weights 5, 8, 8 this uses the second entry and returns 1.
int UseHeaviest(const Entries& entries) {
  const int best = Heaviest(entries);
  if (best != -1) entries[best]->Use();
  return best;
}

// Adds the same amount to all entries, which keeps the gaps between them and so their turns. With
// a minimum of 3 and a maximum of 10, weights 2 and 0 are lifted by 8 to 10 and 8. If the heaviest
// is still at its minimum or above, nothing changes.
bool LiftWhenLow(const Entries& entries) {
  const RandomInfo* heaviest = AtOrNull(entries, Heaviest(entries));
  if (!heaviest || !heaviest->IsLessMin()) return false;
  const int lift = heaviest->GetDistanceMax();
  for (RandomInfo* entry : entries) entry->Adjust(lift);
  return true;
}

}  // namespace

RandomList& RandomList::GetRandomList() {
  static RandomList list;
  return list;
}

bool RandomList::Initialize() {
  random_infos_.Fill(GameRandomTbl::SharedGameRandomTbl().game_random_tbl(), "Initialize...RandomInfo is null !");
  ReadRandomRecod();
  engine::Log("----c++-----RandomList::Initialize");
  return true;
}

void RandomList::Clear() {
  random_infos_.Clear();
  random_records_.clear();
}

// Puts the default weights back in memory without saving. A record keeps its old weight until its
// entry is next saved.
int RandomList::Reset() {
  for (RandomInfo* entry : random_infos()) entry->Reset();
  return random_infos().size();
}

void RandomList::ReadRandomRecod() {
  random_records_.clear();
  for (StoredRow& row : StoredRow::LoadAll(ERecordId::kRandomWeights)) {
    Record record;
    if (!row.Read(record.id, record.weight)) continue;
    // A weight whose entry the table lacks is kept, and written back with the others.
    random_records_.push_back(record);
    RandomInfo* entry = random_info(record.id);
    if (engine::Verify(entry)) entry->set_dynamic_weight(record.weight);
  }
}

// Writes the whole list of records, because they share one stored record id. The exchange puts the
// new weight in place and hands back the old one, so an unchanged weight ends here without a
// write.
void RandomList::SaveRandomRecord(int id) {
  const RandomInfo* entry = random_info(id);
  if (!engine::Verify(entry)) return;
  const int weight = entry->dynamic_weight();
  if (const int index = GetRecordIdIndex(id); index == -1) {
    random_records_.push_back({id, weight});
  } else if (std::exchange(random_records_[index].weight, weight) == weight) {
    return;
  }
  StoredRow::Rows rows;
  for (const Record& record : random_records()) rows.push_back(StoredRow::Of(record.id, record.weight));
  StoredRow::SaveAll(ERecordId::kRandomWeights, rows);
}

int RandomList::GetRecordIdIndex(int id) const {
  return FindIndex(random_records(), [id](const Record& record) { return record.id == id; });
}

void RandomList::GetGroupRandom(Group group, Entries& entries) const {
  std::ranges::copy_if(random_infos(), std::back_inserter(entries),
                       [group](const RandomInfo* entry) { return entry->game_random().group_type() == group; });
}

void RandomList::GetGroupRandom(Group group, const std::vector<int>& ids, Entries& entries) const {
  if (group == Group::kRange || group == Group::kChoice) return GetGroupRandom(group, entries);
  if (group != Group::kGoods) return;
  // Goods name their entry by a random_id that counts from 1, while At is asked for one less.
  const auto entry_of_good = [this](int id) {
    const GoodInfo* good = User().GetGoodList().good(static_cast<EGameGoodType>(id));
    return good ? random_infos().At(ToInt(good->static_good().random_id()) - 1) : nullptr;
  };
  std::ranges::copy(LookUpAll(ids, entry_of_good), std::back_inserter(entries));
}

Entries RandomList::GroupOf(Group group) const {
  Entries entries;
  GetGroupRandom(group, entries);
  return entries;
}

Entries RandomList::GroupOf(Group group, const std::vector<int>& ids) const {
  Entries entries;
  GetGroupRandom(group, ids, entries);
  return entries;
}

// Pairs each id with its entry so that both move together in the sort. Ids 4, 7, 9 with weights 5,
// 8, 8, a count of 1 and the heaviest first become 7, 9, 4, and the entry of 7 is used. Sorting
// ends before the first Use, so the falling weights cannot disturb the order. A count above the
// number of ids uses them all.
void RandomList::CountGroupRandom(Group group, std::vector<int>& ids, int count, bool heaviest_first) {
  const Entries entries = GroupOf(group, ids);
  // The ids go with the entries by position: with a count apart, they would be read past the end of the entries.
  if (!engine::Verify(entries.size() == ids.size())) return;
  std::vector<std::pair<RandomInfo*, int>> pairs;
  for (size_t i = 0; i < ids.size(); ++i) pairs.emplace_back(entries[i], ids[i]);
  std::ranges::stable_sort(pairs, {}, [heaviest_first](const auto& pair) {
    return pair.first->dynamic_weight() * (heaviest_first ? -1 : 1);
  });
  for (int i = 0; i < SizeOf(pairs); ++i) {
    ids[i] = pairs[i].second;
    if (i < count) pairs[i].first->Use();
  }
}

void RandomList::CountGroupRandomForDescending(Group group, std::vector<int>& ids, int count) {
  CountGroupRandom(group, ids, count, true);
}
void RandomList::CountGroupRandomForIncreasing(Group group, std::vector<int>& ids, int count) {
  CountGroupRandom(group, ids, count, false);
}

RandomInfo* RandomList::GetGroupMaxWeightRandom(Group group) {
  const Entries entries = GroupOf(group);
  return AtOrNull(entries, UseHeaviest(entries));
}

int RandomList::GetGroupMaxWeightRandom(Group group, const std::vector<int>& ids) {
  Entries entries = GroupOf(group, ids);
  engine::Verify(entries.size() == ids.size());
  // Cuts or pads with null to the length of ids, so that the position found below is always a
  // valid one in ids. Null entries are passed over in the search.
  entries.resize(ids.size());
  const int best = UseHeaviest(entries);
  return best == -1 ? -1 : ids[best];
}

int RandomList::GetUseRandomIndex(const std::vector<int>& ids) {
  Entries entries;
  // An id without an entry still adds its null, which keeps positions equal to those in ids.
  for (const int id : ids) entries.push_back(random_info(id));
  return UseHeaviest(entries);
}

// The heaviest is sought among this group alone, not among what entries already held.
RandomInfo* RandomList::GetGroupMaxWeightRandomForAdjust(Group group, Entries& entries) const {
  const Entries group_entries = GroupOf(group);
  entries.insert(entries.end(), group_entries.begin(), group_entries.end());
  return AtOrNull(group_entries, Heaviest(group_entries));
}

bool RandomList::AdjustGroupWeight(Group group) { return LiftWhenLow(GroupOf(group)); }

bool RandomList::AdjustRandomsWeight(const std::vector<int>& ids) {
  return LiftWhenLow(LookUpAll(ids, [this](int id) { return random_info(id); }));
}

// Draws between the entry's minimum and maximum weight and leaves its own weight as it was. An
// unknown id or an entry of another group gives 0.
int RandomList::GetSystemRandomData(int id) const {
  const RandomInfo* entry = random_info(id);
  return engine::Verify(entry && entry->game_random().group_type() == Group::kRange) ? entry->GetSysytemRandomValue()
                                                                                     : 0;
}
