#pragma once

#include <string_view>

// How one level of a list is written as text: the prefix, the items joined by the separator, the suffix.
// Nothing is escaped, so an item must not hold a separator or suffix of its own or an enclosing level.
struct ListForm {
  std::string_view prefix;
  std::string_view suffix;
  std::string_view separator;
};

inline constexpr ListForm kListForm{"{", "}", ","};           // {1,2,3}
inline constexpr ListForm kRowsForm{"[", "]", "."};           // [{1,2}.{3}]
inline constexpr ListForm kSemicolonRowsForm{"[", "]", ";"};  // For rows whose items hold a ".".
inline constexpr ListForm kThirdLevelForm{"(", ")", ";"};     // [{(1;2),(3)}.{(4)}]
