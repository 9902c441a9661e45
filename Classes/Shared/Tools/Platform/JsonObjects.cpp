/*
 * Writes the objects into one growing text and decides on each comma by what is already there, so
 * a first object or member gets none.
 */
#include "Classes/Shared/Tools/Platform/JsonObjects.h"

#include <fmt/format.h>

std::string ToJsonArray(const std::vector<JsonObject>& objects) {
  std::string text = "[";
  for (const JsonObject& object : objects) {
    if (text.size() > 1) text += ',';
    text += '{';
    for (const auto& [name, value] : object) {
      if (text.back() != '{') text += ',';
      text += fmt::format(R"("{}":"{}")", name, value);
    }
    text += '}';
  }
  return text + ']';
}
