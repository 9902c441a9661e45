/*
 * Answers small questions about the played party, a chapter's frontier level and a shop item's
 * economy entry, and builds the experience text.
 */
#include "Classes/Implementary/Data/Dynamic/Profile/KitchenRules.h"

#include <fmt/format.h>

#include "Classes/Implementary/Data/Dynamic/Lookups.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"

EChapterPartyType PlayedPartyType() { return User().GetChapterList().enter_chapter_party_type(); }

int ProgressLevelIdOf(const ChapterInfo* chapter) {
  const LevelInfo* level = chapter ? chapter->GetProgressLevel() : nullptr;
  // A frontier of 0 makes IsUnlockedFor refuse every positive unlock level, so a missing chapter
  // unlocks none of those.
  return level ? level->level_id() : 0;
}

EconomyInfo* EconomyOf(const ShopItemInfo* item) { return item ? item->GetEconomyInfo() : nullptr; }

std::string ExpGainText(int exp) { return fmt::format("{} +{}", GameText(EStringId::kExp), exp); }
