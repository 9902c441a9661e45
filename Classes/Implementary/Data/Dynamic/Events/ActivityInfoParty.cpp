/*
 * Answers questions about the chapters and levels of a party event. The chapter queries start from
 * the party's map: GetPartyMap gives null for other events, which turns into an empty list and
 * then into null or zero, so callers need not test the kind first. The overload that takes a kind
 * also empties the list when the event is of another kind. GetPartyProgressLevel builds on these
 * to find the level to play in a single or multiple party.
 */
#include <algorithm>
#include <iterator>

#include "Classes/Implementary/Data/Dynamic/Events/ActivityInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapList.h"
#include "Classes/Implementary/Data/Dynamic/Queries.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EActivityType.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/StaticActivityTbl.h"
#include "Classes/Implementary/Data/Static/StaticChapterTbl.h"
#include "Classes/Shared/Tools/Utils.h"

MapInfo* ActivityInfo::GetPartyMap() const {
  return static_activity_->is_party() ? User().GetMapList().map(static_activity_->party_map_id()) : nullptr;
}

std::vector<ChapterInfo*> ActivityInfo::GetPartyChapters() const {
  const MapInfo* map = GetPartyMap();
  return map ? map->GetChapters() : std::vector<ChapterInfo*>();
}

std::vector<ChapterInfo*> ActivityInfo::GetPartyChapters(EActivityType kind) const {
  return type() == kind ? GetPartyChapters() : std::vector<ChapterInfo*>();
}

int ActivityInfo::GetPartyTotalLevelsSize() const { return SumOf(GetPartyChapters(), &ChapterInfo::GetLevelSize); }

ChapterInfo* ActivityInfo::GetSinglePartyChapter() const {
  return AtOrNull(GetPartyChapters(EActivityType::kSingleParty), 0);
}

// The party's chapter names a chapter of the user's own list; that one is returned if it belongs
// to the main line, not the party's chapter itself.
ChapterInfo* ActivityInfo::GetSinglePartyMainLineChapter() const {
  const ChapterInfo* party = GetSinglePartyChapter();
  ChapterInfo* home = party ? User().GetChapterList().chapter(party->static_chapter().chapter_id()) : nullptr;
  return home && home->IsMainLineChapter() ? home : nullptr;
}

LevelInfo* ActivityInfo::GetSinglePartyCurLevel() const { return GetPartyProgressLevel(GetSinglePartyChapter()); }

ChapterInfo* ActivityInfo::GetBranchPartyMainChapter() const {
  return AtOrNull(GetPartyChapters(EActivityType::kBranchParty), 0);
}
int ActivityInfo::GetBranchPartySubChapterNum() const {
  // Chapter 0 is the main one, so three chapters make two sub-chapters; the floor turns the -1 of
  // an empty list into 0.
  return std::max(SizeOf(GetPartyChapters(EActivityType::kBranchParty)) - 1, 0);
}
ChapterInfo* ActivityInfo::GetBranchPartySubChapter(int index) const {
  return AtOrNull(GetPartyChapters(EActivityType::kBranchParty), index + 1);
}

void ActivityInfo::GetMultiplePartyChapters(std::vector<ChapterInfo*>& chapters) const {
  std::ranges::copy(GetPartyChapters(EActivityType::kMultipleParty), std::back_inserter(chapters));
}
int ActivityInfo::GetMultiplePartyChapterNum() const { return SizeOf(GetPartyChapters(EActivityType::kMultipleParty)); }
ChapterInfo* ActivityInfo::GetMultiplePartyChapter(int index) const {
  return AtOrNull(GetPartyChapters(EActivityType::kMultipleParty), index);
}

ChapterInfo* ActivityInfo::GetMultiplePartyCanPlayChapter() const {
  // Chapters at -1 have to go first, or they would win as the smallest. Of 4, -1 and 2 the chapter
  // at 2 is chosen; among equals it is the earliest in the list.
  const auto unfinished = Filter(GetPartyChapters(EActivityType::kMultipleParty),
                                 [](const ChapterInfo* chapter) { return chapter->cur_level_index() != -1; });
  return unfinished.empty() ? nullptr : std::ranges::min(unfinished, {}, &ChapterInfo::cur_level_index);
}

// A level just won in another chapter comes first. The given level's own chapter is skipped in
// that search, but not in the fallback below it. A null level skips nothing.
LevelInfo* ActivityInfo::GetMultiplePartyCurLevel(const LevelInfo* level) const {
  for (const ChapterInfo* chapter : GetPartyChapters(EActivityType::kMultipleParty)) {
    if (level && level->chapter_id() == chapter->id()) continue;
    if (LevelInfo* just_won = chapter->GetChapterGradeUpLevel()) return just_won;
  }
  const ChapterInfo* chapter = GetMultiplePartyCanPlayChapter();
  return chapter ? chapter->GetCurLevel() : nullptr;
}

LevelInfo* ActivityInfo::GetMultiplePartyNextLevel(const LevelInfo* level) const {
  LevelInfo* next = level ? level->GetNextLevel() : nullptr;
  // A level that gives itself as the next one counts as having none.
  return next && next != level ? next : GetMultiplePartyCurLevel(level);
}

bool ActivityInfo::IsMainLineParty() const {
  return IsOpen() && (static_activity_->is_multiple_party() || GetSinglePartyMainLineChapter());
}
bool ActivityInfo::IsNeedUseChapterCurIndexParty() const {
  return static_activity_->is_party() && !static_activity_->is_single_party();
}

LevelInfo* ActivityInfo::GetPartyProgressLevel(const ChapterInfo* chapter) const {
  // GetSinglePartyChapter is null for other kinds of event, so a null chapter would match it in
  // the next test and be dereferenced.
  if (!chapter) return nullptr;
  if (chapter == GetSinglePartyChapter()) return chapter->GetPartyChapterProgressLevel(this);
  return Utils::ExistVectorElement(GetPartyChapters(EActivityType::kMultipleParty), chapter) ? chapter->GetCurLevel()
                                                                                             : nullptr;
}

// Does nothing for an event that is no party, as its chapter list is empty; GiveUpProgress calls
// it for other events too.
void ActivityInfo::CheckPartyChapterLevelsInfo(bool reset_index) const {
  for (ChapterInfo* chapter : GetPartyChapters()) chapter->CheckPartyChapterLevelsInfo(this, reset_index);
}
