#pragma once

// The texts that the code names: rows of Content/Texts.
enum class EStringId : int {
  kNone = 0,
};
