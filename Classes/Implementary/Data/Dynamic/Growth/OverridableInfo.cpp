/*
 * Converts a saved override to its fields and back.
 */
#include "Classes/Implementary/Data/Dynamic/Growth/OverridableInfo.h"

#include "Classes/Shared/Tools/Utils.h"

namespace {

constexpr ListForm kEntryForm{"+", "-", "*"};

}  // namespace

std::vector<std::string> SplitOnlineEntry(const std::string& entry) {
  std::vector<std::string> fields;
  if (!entry.ends_with(kEntryForm.suffix)) return fields;
  // The closing sign is cut off here and the splitter is given none, so "+3*-5-" yields 3 and -5.
  const std::string_view unclosed(entry.data(), entry.size() - kEntryForm.suffix.size());
  Utils::SplitString(unclosed, fields, {kEntryForm.prefix, "", kEntryForm.separator});
  return fields;
}

std::string JoinOnlineEntry(const std::vector<std::string>& fields) {
  return Utils::ToStringFromStringArray(fields, kEntryForm);
}
