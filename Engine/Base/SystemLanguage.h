#pragma once

#include <string_view>

namespace engine {

// The device's language, which the host sets before the launch.
class SystemLanguage {
 public:
  // A two-letter code. One that has no number counts as English.
  static void Set(std::string_view code);
  // From 0: English, Chinese, French, Italian, German, Spanish, Dutch, Russian, Korean, Japanese, Hungarian,
  // Portuguese.
  static int number();
};

}  // namespace engine
