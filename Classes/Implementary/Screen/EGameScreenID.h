/*
 * Gives each screen a fixed number, with 0 for none.
 */
#pragma once

enum class EGameScreenID : int {
  kNone = 0,
  kLogo = 1,
  kLoading = 2,
  kGameMap = 3,
  kGamePlay = 4,
  kDecorate = 5,
  kEditorLevel = 6,
  kEditorGrowth = 7,
  kMapSelect = 8,
};
