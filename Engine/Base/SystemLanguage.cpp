/*
 * Turns a language code into its position in a fixed table, whose order therefore defines the
 * numbers.
 */
#include "Engine/Base/SystemLanguage.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::array<std::string_view, 12> kCodes = {"en", "zh", "fr", "it", "de", "es",
                                                     "nl", "ru", "ko", "ja", "hu", "pt"};

int current_number = 0;

}  // namespace

void SystemLanguage::Set(std::string_view code) {
  // Only two characters count: "pt-BR" gives 11, and an unlisted code gives 0, like "en".
  const auto* found = std::ranges::find(kCodes, code.substr(0, 2));
  current_number = found == kCodes.end() ? 0 : static_cast<int>(found - kCodes.begin());
}

int SystemLanguage::number() { return current_number; }

}  // namespace engine
