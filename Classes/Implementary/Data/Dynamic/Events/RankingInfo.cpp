/*
 * Picks the medal picture for a row: rank 2 takes the second entry, and a row not marked top or
 * ranked outside 1 to 3 gets null.
 */
#include "Classes/Implementary/Data/Dynamic/Events/RankingInfo.h"

#include <array>

#include "Classes/Implementary/Data/Dynamic/Lookups.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"

const StaticRes* RankingInfo::GetRankingIcon() const {
  constexpr std::array<EResId, kMedals> kIcons = {EResId::kRankMedal1, EResId::kRankMedal2, EResId::kRankMedal3};
  return is_top && ranking >= 1 && ranking <= kMedals ? PictureOf(kIcons[ranking - 1]) : nullptr;
}
