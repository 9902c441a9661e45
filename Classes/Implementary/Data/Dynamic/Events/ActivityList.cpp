/*
 * Holds the game's events, built from the static table, and answers which of them is running, due
 * a reward, similar to another or next in line. At start-up the records are created, the stored
 * rows are laid over them, and the lives are then checked. Rows are written and read in one field
 * order, with the gift ids as an inner list at the end. Searches take the first match, so the
 * result depends on the order they walk, list order or priority order. A second stored list
 * remembers which main-line parties have been played, so that they take turns.
 */
#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivitySchedule.h"
#include "Classes/Implementary/Data/Dynamic/Events/RankPlayerList.h"
#include "Classes/Implementary/Data/Dynamic/Figures.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Queries.h"
#include "Classes/Implementary/Data/Dynamic/StoredRow.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EActivitySubType.h"
#include "Classes/Implementary/Data/Enums/EActivityType.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/StaticActivityTbl.h"
#include "Classes/Implementary/GameRecord/GameRecordManager.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Log.h"

namespace {

using Activities = std::vector<ActivityInfo*>;

constexpr int kOldRowSize = 5;
// The first version whose rows name their event.
constexpr int kFirstVersionWithIds = 120;

// A row ends in a list of its own, "{1,...,{7,9}}", which the usual splitting would stop in.
struct ActivityRow {
  StoredRow fields;
  // Unset when the row has no inner list; the event then keeps the ids it has.
  std::optional<std::vector<int>> gift_ids;
};

// From {4,s,1,20,0,1,2,{7,9}}, where s is the stamp, the ids are cut out as {7,9}, and the rest
// gets its closing brace back: {4,s,1,20,0,1,2}. The cut is at the first inner list, so no other
// may come before the gifts.
ActivityRow ParseRow(std::string_view text) {
  const size_t gifts = text.find(",{");
  if (gifts == std::string_view::npos) return {StoredRow::Parse(text), {}};
  std::vector<int> ids;
  Utils::SplitStringToInt(text.substr(gifts + 1, text.find('}', gifts) - gifts), ids);
  return {StoredRow::Parse(std::string(text.substr(0, gifts)) + "}"), ids};
}

// False for a stamp that shows the record to be damaged.
bool Apply(ActivityRow& row, ActivityInfo& activity) {
  // The locals start from the event's own values, so a field that Read does not fill keeps what it
  // had. The setters come after the stamp test, so a damaged row changes nothing in its event.
  std::string stamp = activity.life_start_date();
  int rewards = activity.reward_get_count();
  int progress = activity.cur_progress();
  bool is_continue = activity.is_cur_continue();
  bool is_running = activity.is_runnning();
  int lives = activity.life_count();
  // The order must match the one SaveActivities writes after the id.
  row.fields.Read(stamp, rewards, progress, is_continue, is_running, lives);
  if (!stamp.empty() && stamp.size() != kStampLength) return false;

  activity.set_life_start_date(stamp);
  activity.set_reward_get_count(rewards);
  activity.set_cur_progress(progress);
  activity.set_is_cur_continue(is_continue);
  activity.set_is_runnning(is_running);
  activity.set_life_count(lives);
  if (row.gift_ids) activity.purchase_gift_ids() = *row.gift_ids;
  return true;
}

bool IsParty(const ActivityInfo* activity) { return activity->static_activity().is_party(); }

// The order in which lives are checked.
enum EPriority : int { kBigParties, kParties, kLevelsEvents, kRankEvents, kOtherEvents };

// IsBigParty is asked before IsParty, or a big party would be sorted with the ordinary ones.
EPriority PriorityOf(const ActivityInfo* activity) {
  if (activity->IsBigParty()) return kBigParties;
  if (IsParty(activity)) return kParties;
  if (activity->type() == EActivityType::kLevels) return kLevelsEvents;
  return activity->type() == EActivityType::kRank ? kRankEvents : kOtherEvents;
}

// The order of the side buttons on the map: the levels event, the others, then the parties, the shortest first.
enum EButtonRow : int { kLevelsButton, kOtherButtons, kPartyButtons };

// Pairs compare by row first and then by size, so a party of 10 levels stands before one of 15,
// and both stand after the other events, whose size is 0.
std::pair<EButtonRow, int> ButtonOrderOf(const ActivityInfo* activity) {
  if (IsParty(activity)) return {kPartyButtons, activity->GetPartyTotalLevelsSize()};
  return {activity->type() == EActivityType::kLevels ? kLevelsButton : kOtherButtons, 0};
}

// Gives 0 for an event that is no single party, which lets AreSimilar compare those kinds by type
// alone.
int SinglePartySize(const ActivityInfo& activity) {
  const ChapterInfo* chapter = activity.GetSinglePartyChapter();
  return chapter ? chapter->GetLevelSize() : 0;
}

// Events that count goods are similar whatever their type. Two single parties are similar only
// with the same number of levels: 10 and 15 are not.
bool AreSimilar(const ActivityInfo& a, const ActivityInfo& b) {
  if (a.static_activity().counts_goods()) return b.static_activity().counts_goods();
  return a.type() == b.type() && SinglePartySize(a) == SinglePartySize(b);
}

// Null is in every group.
bool ShareGroup(const ActivityInfo* a, const ActivityInfo& b) {
  return !a || (a->type() == b.type() && SlotOf(a->static_activity()) == SlotOf(b.static_activity()));
}

ActivityInfo* PartyOfMap(const Activities& parties, int map_id) {
  return FindFirst(parties,
                   [map_id](const ActivityInfo* party) { return party->static_activity().party_map_id() == map_id; });
}

}  // namespace

// The order matters: ReadActivities lays stored rows over records that Fill has made, and lives
// are checked only when the stored state is in, or they would be judged on the starting values.
bool ActivityList::Initialize() {
  // A record that cannot be made has said why; the list adds its own place.
  activities_.Fill(StaticActivityTbl::SharedStaticActivityTbl().static_activity_tbl(), "");
  ReadActivities();
  ReadPlayedMainLineSingleParty();
  CheckActivityLife();
  engine::Log("----c++-----ActivityList::Initialize");
  return true;
}

// The game can start again in the same process, after a saved game was replaced. The played parties are read again
// only from a stored list that is not empty, and a party in play belongs to the game that was left. Kept, the old
// list would choose the new game's next single party, and the old party id would pay its levels as that party's.
void ActivityList::Clear() {
  activities_.Clear();
  played_main_line_single_parties_.clear();
  cur_play_party_id_ = 0;
}

void ActivityList::Tick(float seconds) {
  for (ActivityInfo* info : activities_) info->Tick(seconds);
}

void ActivityList::ReadActivities() {
  GameRecordManager& records = Common::SharedRecord();
  Utils::Strings texts;
  if (!Utils::SplitString(records.GetRecord(ERecordId::kActivities, ""), texts, kSemicolonRowsForm)) return;

  // Rows that go by position are of no use once the table has changed.
  const int version_before = User().GetPreVersionNumber();
  // Rows are taken when the earlier version is 0 or below, when it is new enough to name the
  // events, or when their count still equals the table's. From version 119, 8 rows for a table of
  // 9 are refused.
  bool is_usable = version_before <= 0 || version_before >= kFirstVersionWithIds || SizeOf(texts) == activities_.size();
  for (int i = 0; is_usable && i < SizeOf(texts); ++i) {
    ActivityRow row = ParseRow(texts[i]);
    // Rows without an id go by place, counted from 1, so the first belongs to event 1. A row whose
    // event is not in the list is passed over.
    if (ActivityInfo* info = activity(row.fields.ReadId(kOldRowSize, i + 1))) is_usable = Apply(row, *info);
  }
  // One damaged row ends the reading and drops the whole record; events read before it keep the
  // values already set.
  if (!is_usable) records.DeleteRecordForKey(ERecordId::kActivities);
}

void ActivityList::SaveActivities() const {
  std::vector<Utils::Strings> rows;
  for (const ActivityInfo* info : activities_) {
    // The fields stand in the order Apply reads them. The gift ids go last, since ParseRow cuts
    // the row at its first inner list.
    rows.push_back(StoredRow::Of(info->id(), info->life_start_date(), info->reward_get_count(), info->cur_progress(),
                                 info->is_cur_continue(), info->is_runnning(), info->life_count(),
                                 Utils::ToStringFromIntArray(info->purchase_gift_ids_const()))
                       .fields());
  }
  Common::SharedRecord().SetRecord(ERecordId::kActivities, Utils::ToStringFromString2dArray(rows, kSemicolonRowsForm));
}

// Ends come first, so that a life that is over no longer holds a similar one back.
void ActivityList::CheckActivityLife() {
  const Activities in_order = PriorityOrder();
  DoForAll(in_order, &ActivityInfo::CheckLifeEnd);
  DoForAll(in_order, &ActivityInfo::CheckLifeStart);
}

// Sorts a copy, so the list itself stays in its order; the stable sort keeps that order among
// events of equal priority.
Activities ActivityList::PriorityOrder() const {
  Activities in_order = activities_.all();
  std::ranges::stable_sort(in_order, {}, PriorityOf);
  return in_order;
}

// Adds to the vector without clearing it, as the other methods that fill a caller's vector of
// events do.
void ActivityList::GetPriorityActivities(Activities& activities) const {
  std::ranges::copy(PriorityOrder(), std::back_inserter(activities));
}

Activities ActivityList::OfType(EActivityType type) const {
  return Filter(activities_,
                [type](const ActivityInfo* info) { return type == EActivityType::kAny || info->type() == type; });
}

void ActivityList::GetAllParties(Activities& parties) const {
  std::ranges::copy_if(activities_, std::back_inserter(parties), IsParty);
}

bool ActivityList::HasLife(EActivityType type, bool running_only) const {
  return std::ranges::any_of(
      activities_, [&](const ActivityInfo* info) { return info->type() == type && info->HasLife(running_only); });
}

ActivityInfo* ActivityList::GetProgressActivity(EActivityType type) const {
  return FindFirst(OfType(type), &ActivityInfo::IsActivityProgress);
}
ActivityInfo* ActivityList::GetProgressLevelsActivity() const { return GetProgressActivity(EActivityType::kLevels); }
ActivityInfo* ActivityList::GetProgressRankActivity() const { return GetProgressActivity(EActivityType::kRank); }
ActivityInfo* ActivityList::GetProgressSingleParty() const { return GetProgressActivity(EActivityType::kSingleParty); }
ActivityInfo* ActivityList::GetProgressBranchParty() const { return GetProgressActivity(EActivityType::kBranchParty); }
ActivityInfo* ActivityList::GetProgressMultipleParty() const {
  return GetProgressActivity(EActivityType::kMultipleParty);
}

// Without goods_only, an event of another type that counts goods will do as well.
ActivityInfo* ActivityList::GetProgressGoodsActivity(bool goods_only) const {
  if (goods_only) return GetProgressActivity(EActivityType::kGoods);
  return FindFirst(activities_, [](const ActivityInfo* info) {
    return info->static_activity().counts_goods() && info->IsActivityProgress();
  });
}

void ActivityList::GetProgressSingleParties(Activities& parties) const {
  std::ranges::copy_if(OfType(EActivityType::kSingleParty), std::back_inserter(parties),
                       &ActivityInfo::IsActivityProgress);
}
// The map id alone decides here; whether the party is in progress is not tested.
ActivityInfo* ActivityList::GetProgressParty(int map_id) const {
  return PartyOfMap(Filter(activities_, IsParty), map_id);
}
ActivityInfo* ActivityList::GetProgressSingleParty(int map_id) const {
  return PartyOfMap(OfType(EActivityType::kSingleParty), map_id);
}

// The reward of an event no longer running goes before that of one still running. Failing that,
// the first one due is taken, or null.
ActivityInfo* ActivityList::GetCanRewardActivity(EActivityType type) const {
  const Activities due = Filter(OfType(type), &ActivityInfo::CanGetReward);
  ActivityInfo* over = FindFirst(due, std::not_fn(&ActivityInfo::IsRunning));
  return over ? over : AtOrNull(due, 0);
}

ActivityInfo* ActivityList::GetRunningActivity() const {
  return FindFirst(Filter(activities_, &ActivityInfo::IsOpen), &ActivityInfo::is_runnning);
}
bool ActivityList::ExistRunningPartyAtivities() const {
  return std::ranges::any_of(Filter(activities_, IsParty), &ActivityInfo::IsRunning);
}

// The event itself is left out, or it would hold itself back as its own double.
bool ActivityList::ExsitRunningSimilarActivity(const ActivityInfo* activity) const {
  if (!activity) return false;
  return std::ranges::any_of(activities_, [&](const ActivityInfo* other) {
    return other != activity && other->IsOpen() && other->IsAlive() && AreSimilar(*activity, *other);
  });
}

ActivityInfo* ActivityList::GetComingBigParty(int hours, int levels) {
  return FindFirst(activities_, [&](ActivityInfo* info) { return info->CheckBigPartyComing(hours, levels); });
}

// Priority order decides which of several similar events is kept: the first. Levels events are
// added even beside a similar one, and events already in the vector count in the comparison.
void ActivityList::GetComingActivityAfterLevels(Activities& coming, int levels) {
  for (ActivityInfo* info : PriorityOrder()) {
    if (!info->IsComingAfterSomeLevels(levels) && !info->CheckBigPartyComing()) continue;
    const auto is_similar = [info](const ActivityInfo* other) { return AreSimilar(*info, *other); };
    if (info->type() == EActivityType::kLevels || std::ranges::none_of(coming, is_similar)) coming.push_back(info);
  }
}

ActivityInfo* ActivityList::GetRunningGiftActivity(bool two_packs) const {
  return FindFirst(Filter(PriorityOrder(), &ActivityInfo::IsOpen),
                   two_packs ? &ActivityInfo::HasGift2 : &ActivityInfo::HasGift);
}

ActivityInfo* ActivityList::CheckNewRunningActivity() {
  ActivityInfo* chosen = nullptr;
  for (ActivityInfo* info : PriorityOrder()) {
    // The checks come before the choice, so later events are still checked once one has been
    // chosen. The first match is kept, but a party replaces it: with parties A and B and then
    // levels event C, all new, A gives way to B, and C leaves B in place.
    if (info->CheckLife() && info->CheckNewActivity() && (!chosen || IsParty(info))) chosen = info;
  }
  return chosen;
}

void ActivityList::CheckLifeRunningActivities(Activities& activities) {
  std::ranges::copy_if(activities_, std::back_inserter(activities), [](ActivityInfo* info) {
    return info->CheckLife() && (info->IsRunning() || info->CheckNewActivity());
  });
}

// Only what this call appended is put in order.
void ActivityList::GetRunningActivities(Activities& running, bool sort) const {
  const std::ptrdiff_t before = std::ssize(running);
  std::ranges::copy_if(activities_, std::back_inserter(running), &ActivityInfo::IsRunning);
  if (sort) std::ranges::stable_sort(running.begin() + before, running.end(), {}, ButtonOrderOf);
}

int ActivityList::GetRunningActivitySortIndex(ActivityInfo* activity) const {
  if (!activity) return -1;
  // -1 marks a place not yet worked out. The place is kept on the event, so ClearActivitySortIndex
  // has to be called once the set of running events changes, or the old place is returned.
  if (activity->sort_index() == -1) {
    Activities running;
    GetRunningActivities(running, true);
    activity->set_sort_index(Utils::GetVectorElementIndex(running, activity));
  }
  return activity->sort_index();
}

int ActivityList::GetRunningActivityNum() const { return CountOf(activities_, &ActivityInfo::IsRunning); }

void ActivityList::ClearActivitySortIndex() {
  for (ActivityInfo* info : activities_) info->set_sort_index(-1);
}

void ActivityList::GetActivityRoleIds(std::vector<int>& ids) const {
  for (const ActivityInfo* info : activities_) info->GetRoleIds(ids);
}

void ActivityList::CheckActivityNotification() const {
  for (const ActivityInfo* info : activities_) info->CheckActivityNotification();
}

bool ActivityList::CheckActivityResourcePath() const {
  // One event is handled per call, the first that needs it.
  const ActivityInfo* info = FindFirst(activities_, &ActivityInfo::NeedResource);
  if (info) info->SetResourcePath();
  return info != nullptr;
}

bool ActivityList::CanAddActivityProgress(EActivityType type) const {
  return std::ranges::any_of(OfType(type), &ActivityInfo::CanAddProgress);
}

// Goes to the first event of this type in progress and gives false if that one refuses, without
// trying the next. The score is uploaded after AddProgress, so that it includes the new amount.
bool ActivityList::AddActivityProgress(EActivityType type, EActivitySubType sub_type, int amount) {
  ActivityInfo* info = GetProgressActivity(type);
  if (!info || !info->AddProgress(sub_type, amount)) return false;
  if (type == EActivityType::kRank) User().GetRankPlayerList().UploadRankUserScore(info->cur_progress());
  return true;
}

bool ActivityList::AddPartyProgress(ActivityInfo* party) {
  return party && party->AddProgress(EActivitySubType::kNone, 1);
}

LevelInfo* ActivityList::GetCurPlayPartyProgressLevel(const ChapterInfo* chapter) const {
  const ActivityInfo* party = GetCurPlayParty();
  return party ? party->GetPartyProgressLevel(chapter) : nullptr;
}

// The party itself is left out, unlike in GetMainLineSimilarSingleParties. A null party leaves
// nothing out and matches every group.
void ActivityList::GetMainLineSingleParties(Activities& parties, const ActivityInfo* party) const {
  std::ranges::copy_if(activities_, std::back_inserter(parties), [party](const ActivityInfo* other) {
    return other != party && other->IsMainLineParty() && ShareGroup(party, *other);
  });
}

void ActivityList::GetMainLineSimilarSingleParties(Activities& parties, const ActivityInfo* party) const {
  std::ranges::copy_if(activities_, std::back_inserter(parties), [party](const ActivityInfo* other) {
    return other->IsMainLineParty() && ShareGroup(party, *other);
  });
}

ActivityInfo* ActivityList::FindNotPlayed(const Activities& parties) const {
  return FindFirst(parties, [this](const ActivityInfo* party) { return !ExistPlayedMainLineSingleParty(party->id()); });
}

ActivityInfo* ActivityList::GetNotPlayedMainLineSingleParty(const ActivityInfo* party) const {
  Activities others;
  GetMainLineSingleParties(others, party);
  return FindNotPlayed(others);
}
bool ActivityList::HasNotPlayedMainLineSingleParty(const ActivityInfo* party) const {
  Activities group;
  GetMainLineSimilarSingleParties(group, party);
  return FindNotPlayed(group) != nullptr;
}
bool ActivityList::ExistPlayedMainLineSingleParty(int id) const {
  return Utils::existVectorElement(played_main_line_single_parties(), id);
}

// The id is added before the group is searched, so that this party counts as played. Once the
// whole group has been played, its ids are removed and the round starts anew: with 3 stored and a
// group of 3 and 5, adding 5 clears both. Either branch saves.
void ActivityList::AddPlayedMainLineSingleParty(const ActivityInfo* party) {
  if (!party || !party->IsMainLineParty() || ExistPlayedMainLineSingleParty(party->id())) return;
  played_main_line_single_parties_.push_back(party->id());
  if (HasNotPlayedMainLineSingleParty(party)) {
    SavePlayedMainLineSingleParty();
  } else {
    RemovePlayedMainLineSingleParty(party);
  }
}

// Also drops ids whose event is not in the list or is no longer a main-line party. A null party
// shares every group, so it empties the list.
void ActivityList::RemovePlayedMainLineSingleParty(const ActivityInfo* party) {
  std::erase_if(played_main_line_single_parties_, [&](int id) {
    const ActivityInfo* played = activity(id);
    return !played || !played->IsMainLineParty() || ShareGroup(party, *played);
  });
  SavePlayedMainLineSingleParty();
}

void ActivityList::ResetPlayedMainLineSingleParty() {
  played_main_line_single_parties_.clear();
  SavePlayedMainLineSingleParty();
}

void ActivityList::ReadPlayedMainLineSingleParty() {
  StoredRow::LoadInts(ERecordId::kPlayedSingleParties, played_main_line_single_parties_);
}
void ActivityList::SavePlayedMainLineSingleParty() const {
  StoredRow::SaveInts(ERecordId::kPlayedSingleParties, played_main_line_single_parties());
}
