#pragma once

#include <string>

#include "Classes/Implementary/Data/Enums/EChapterPartyType.h"

class ChapterInfo;
class EconomyInfo;
class ShopItemInfo;

// Rules that ingredients, machines, dishes and decorations have in common.

EChapterPartyType PlayedPartyType();

// The chapter whose kitchen a table row belongs to just now: that of the party being played, else its main one.
template <typename Row>
int PlayedChapterOf(const Row& row) {
  switch (PlayedPartyType()) {
    case EChapterPartyType::kParty5:
      return row.party5_chapter_id();
    case EChapterPartyType::kParty5e:
      return row.party5e_chapter_id();
    case EChapterPartyType::kParty9:
      return row.party9_chapter_id();
    default:
      return row.chapter_id();
  }
}

// The level id at the frontier of a chapter, or 0.
int ProgressLevelIdOf(const ChapterInfo* chapter);

// What a level unlocks is there for every level once that level is passed. Until then only that level has it, and a
// `level_id` of 0, which means no level in particular.
inline bool IsUnlockedFor(int unlock_level_id, int level_id, int progress_level_id) {
  return unlock_level_id < progress_level_id ||
         (unlock_level_id == progress_level_id && (level_id == 0 || unlock_level_id <= level_id));
}

// The economy entry of a shop item, which is the price and the worth of one upgrade level; null without either.
EconomyInfo* EconomyOf(const ShopItemInfo* item);
// "Exp +10".
std::string ExpGainText(int exp);
