#pragma once

// The texts that the code names: rows of Content/Texts.
enum class EStringId : int {
  kNone = 0,
  kUpdateYourGame = 17,
  kDatabaseError = 18,
  kLoadingNotice = 36,
  kLoadingTipCombo = 21000,
  kLoadingTipIngredients = 21001,
  kLoadingTipMachines = 21002,
  kLoadingTipTrash = 21003,
  kLoadingTipPatience = 21004,
  kOk = 30000,
  kYes = 30002,
  kNo = 30003,
  kLoading = 30073,
  kFree = 30096,
};
