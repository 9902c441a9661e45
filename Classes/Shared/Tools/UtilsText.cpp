/*
 * Turns delimited text into lists, numbers and small engine values, and writes them back as text.
 * The list readers share one path: Split strips the prefix, cuts at the suffix and passes the rest
 * to ForEachPiece, whose pieces a parser turns into items; for nested lists that parser is the
 * reader of the next level down. Join goes the opposite way with the same kind of ListForm.
 * Integers pass through ReadInteger, which gives 0 when there is no number to read. Other
 * functions replace marks inside a string or pick out a single piece.
 */
#include <fmt/format.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "Classes/Shared/Tools/Utils.h"

namespace {

// Visits each piece between separators. There is always at least one; with no separator the whole text is it.
template <class Visitor>
void ForEachPiece(std::string_view text, std::string_view separator, const Visitor& visit) {
  // An empty separator is found at position 0 every time and removes nothing, so the search loop
  // below would never end.
  if (separator.empty()) return visit(text);
  // Every form in use has a one-character separator, and its pieces are mostly a digit or two: one pass over the
  // characters costs less than a search call for each piece.
  if (separator.size() == 1) {
    size_t start = 0;
    for (size_t at = 0; at < text.size(); ++at) {
      if (text[at] != separator.front()) continue;
      visit(text.substr(start, at - start));
      start = at + 1;
    }
    // What follows the last separator is a piece too, even when empty: "1,2," gives "1", "2" and
    // "".
    return visit(text.substr(start));
  }
  for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    visit(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  visit(text);
}

// Brackets are not counted: the list ends at the first character of the suffix.
template <class Item, class Parser>
bool Split(std::string_view text, std::vector<Item>& out, const ListForm& form, const Parser& parse,
           const Utils::ItemCallback& on_item = nullptr) {
  // Both early returns leave `out` as it was. Past them, items are added behind those already
  // there, as nothing clears the list.
  if (!text.starts_with(form.prefix)) return false;
  text.remove_prefix(form.prefix.size());
  text = text.substr(0, text.find_first_of(form.suffix));
  if (text.empty()) return false;

  // Counting the first separator character gives the exact number of pieces for a one-character
  // separator and an upper bound for a longer one. A list that already holds items is left to grow
  // by itself.
  if (out.empty() && !form.separator.empty()) out.reserve(std::ranges::count(text, form.separator.front()) + 1);
  int index = 0;
  ForEachPiece(text, form.separator, [&](std::string_view piece) {
    out.push_back(parse(piece));
    // Runs after the item has been stored. The index counts the pieces of this call from 0, not
    // the positions in `out`.
    if (on_item) on_item(index++, std::string(piece));
  });
  return true;
}

// An empty list becomes the prefix followed directly by the suffix, for which Split returns false
// without adding anything.
template <class Item, class Writer>
std::string Join(const std::vector<Item>& items, const ListForm& form, const Writer& write) {
  std::string text(form.prefix);
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += form.separator;
    text += write(items[i]);
  }
  return text += form.suffix;
}

// A number beyond the type's range reads as the nearest that fits.
template <class Number>
Number ReadInteger(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  // from_chars takes a minus but no plus, so a plus is dropped first. "+-5" keeps its plus and
  // therefore reads as 0 instead of -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value = 0;
  // On overflow from_chars leaves `value` untouched, so the limit is picked by the sign: as an
  // int, "3000000000" gives 2147483647. Characters after the digits are ignored, and "12ab" gives
  // 12.
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range) {
    return text.front() == '-' ? std::numeric_limits<Number>::min() : std::numeric_limits<Number>::max();
  }
  return value;
}

// How many characters to take out where a sign was found: `count` if it is positive, otherwise the
// whole sign.
size_t SignLength(std::string_view sign, int count) { return count > 0 ? count : sign.size(); }

}  // namespace

bool Utils::SplitString(std::string_view text, Strings& out, const ListForm& form, const ItemCallback& on_item) {
  return Split(
      text, out, form, [](std::string_view piece) { return std::string(piece); }, on_item);
}

// An empty or non-numeric piece still takes its place as 0, so "1,,3" split at commas gives 1, 0,
// 3.
bool Utils::SplitStringToInt(std::string_view text, Ints& out, const ListForm& form, const ItemCallback& on_item) {
  return Split(text, out, form, ReadInteger<int>, on_item);
}

// The inner result is ignored on purpose of position: a piece that is empty or lacks the inner
// prefix becomes an empty row, and later rows keep their index. As the outer list is cut first, no
// character of the outer suffix may occur inside a row.
bool Utils::SplitString2d(std::string_view text, std::vector<Strings>& out, const ListForm& outer,
                          const ListForm& inner) {
  return Split(text, out, outer, [&](std::string_view piece) {
    Strings row;
    SplitString(piece, row, inner);
    return row;
  });
}

bool Utils::SplitStringTo2dInt(std::string_view text, std::vector<Ints>& out, const ListForm& outer,
                               const ListForm& inner) {
  return Split(text, out, outer, [&](std::string_view piece) {
    Ints row;
    SplitStringToInt(piece, row, inner);
    return row;
  });
}

// Each level needs its own separator, since the outer one is applied to the whole text before the
// middle and inner forms see their pieces.
bool Utils::SplitStringTo3dInt(std::string_view text, std::vector<std::vector<Ints>>& out, const ListForm& outer,
                               const ListForm& middle, const ListForm& inner) {
  return Split(text, out, outer, [&](std::string_view piece) {
    std::vector<Ints> group;
    SplitStringTo2dInt(piece, group, middle, inner);
    return group;
  });
}

std::string Utils::ToStringFromIntArray(const Ints& items, const ListForm& form) {
  return Join(items, form, toStringFromInt);
}

std::string Utils::ToStringFromStringArray(const Strings& items, const ListForm& form) {
  return Join(items, form, std::identity{});
}

std::string Utils::ToStringFromInt2dArray(const std::vector<Ints>& rows, const ListForm& outer, const ListForm& inner) {
  return Join(rows, outer, [&](const Ints& row) { return ToStringFromIntArray(row, inner); });
}

std::string Utils::ToStringFromString2dArray(const std::vector<Strings>& rows, const ListForm& outer,
                                             const ListForm& inner) {
  return Join(rows, outer, [&](const Strings& row) { return ToStringFromStringArray(row, inner); });
}

std::string Utils::ToStringFromInt3dArray(const std::vector<std::vector<Ints>>& groups, const ListForm& outer,
                                          const ListForm& middle, const ListForm& inner) {
  return Join(groups, outer, [&](const auto& group) { return ToStringFromInt2dArray(group, middle, inner); });
}

int Utils::toInt(const char* text) { return text ? toIntFromString(text) : 0; }

int Utils::toIntFromString(std::string_view text) { return ReadInteger<int>(text); }

int64_t Utils::toLongFromString(std::string_view text) { return ReadInteger<int64_t>(text); }

float Utils::toFloat(const char* text) { return text ? std::strtof(text, nullptr) : 0; }

// Takes a std::string because strtof needs terminated text, which a string_view does not promise.
float Utils::toFloatFromString(const std::string& text) { return toFloat(text.c_str()); }

// Goes by the leading number, so a word without digits counts as 0.
bool Utils::toBoolFromString(std::string_view text) { return toBoolFromInt(toIntFromString(text)); }

std::string Utils::toStringFromBool(bool value) { return toStringFromInt(toIntFromBool(value)); }

std::string Utils::toStringFromInt(int value) { return std::to_string(value); }

std::string Utils::toStringFromLong(int64_t value) { return std::to_string(value); }

std::string Utils::toStringFromIntForDigits(int value, int group) {
  std::string text = toStringFromInt(value);
  const int first_digit = value < 0 ? 1 : 0;
  // Works from the right, so an insertion never shifts the places still to come: 1234567 in groups
  // of 3 becomes 1234,567 and then 1,234,567. Stopping at the first digit keeps a comma from
  // following the minus, as in -123,456. A group of 0 or less adds no commas.
  for (int at = static_cast<int>(text.size()) - group; group > 0 && at > first_digit; at -= group) text.insert(at, ",");
  return text;
}

std::string Utils::toStringFromFloat(float value, bool two_zeros) {
  // The g format keeps up to six significant digits and drops trailing zeros, so a whole number
  // such as 3 has no point and comes back as "3" even with `two_zeros`.
  const std::string text = fmt::format("{:g}", value);
  const size_t point = text.find('.');
  return two_zeros && point != std::string::npos ? text.substr(0, point) + ".00" : text;
}

std::string Utils::toStringFromVec2(engine::Vec2 point) { return fmt::format("({:f}|{:f})", point.x, point.y); }

engine::Vec2 Utils::toVec2FromString(const std::string& text) {
  engine::Vec2 point{0, 0};
  // Reads what toStringFromVec2 writes. sscanf stops at the first mismatch, and the fields not
  // reached keep their 0: "(3|" gives 3 and 0.
  std::sscanf(text.c_str(), "(%f|%f)", &point.x, &point.y);
  return point;
}

engine::Color Utils::toColor3B(const std::string& text) {
  int red = 0;
  int green = 0;
  int blue = 0;
  std::sscanf(text.c_str(), "{%d,%d,%d}", &red, &green, &blue);
  return {static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue)};
}

engine::Rect Utils::toRect(const char* text) {
  engine::Rect rect;
  // Null text, or fields that sscanf does not reach, leave the rectangle's initial values in
  // place.
  if (text) std::sscanf(text, "{%g,%g,%g,%g}", &rect.origin.x, &rect.origin.y, &rect.size.width, &rect.size.height);
  return rect;
}

void Utils::replaceSignString(std::string& text, std::string_view sign, std::string_view value, int count) {
  // An empty sign matches everywhere, so the loop below would insert the value without end.
  if (sign.empty()) return;
  const size_t length = SignLength(sign, count);
  // Each search starts again from the front, as a sign may form across the seam of a replacement. A value that holds
  // the sign, or one that replaces less than the whole sign, could then be replaced for ever: the search goes on
  // after it instead.
  const bool may_recur = length < sign.size() || value.find(sign) != std::string_view::npos;
  // With the sign "ab" and an empty value, "aabb" first becomes "ab", which the new search from
  // the front removes as well. With the sign "a" and the value "aa", the search goes on behind the
  // two new letters.
  for (size_t at = text.find(sign); at != std::string::npos; at = text.find(sign, may_recur ? at + value.size() : 0)) {
    text.replace(at, length, value);
  }
}

void Utils::replaceSign2String(std::string& text, std::string_view sign1, std::string_view value1,
                               std::string_view sign2, std::string_view value2, int count) {
  // The second pass also covers text the first one put in, so a `sign2` inside `value1` is
  // replaced too. The order of the pairs matters.
  replaceSignString(text, sign1, value1, count);
  replaceSignString(text, sign2, value2, count);
}

void Utils::replaceSign3String(std::string& text, std::string_view sign1, std::string_view value1,
                               std::string_view sign2, std::string_view value2, std::string_view sign3,
                               std::string_view value3, int count) {
  replaceSign2String(text, sign1, value1, sign2, value2, count);
  replaceSignString(text, sign3, value3, count);
}

// Removes the first occurrence alone, unlike replaceSignString, and does nothing if the sign is
// absent.
void Utils::removeSignString(std::string& text, std::string_view sign, int count) {
  if (const size_t at = text.find(sign); at != std::string::npos) text.erase(at, SignLength(sign, count));
}

std::string Utils::GetStringSub(std::string_view text, int index, std::string_view separator) {
  std::string found;
  ForEachPiece(text, separator, [&](std::string_view piece) {
    // The counter passes 0 once and then runs on below it, so one piece at most is taken. A
    // negative index, or one past the last piece, gives an empty string.
    if (index-- == 0) found = piece;
  });
  return found;
}

// Escaped as JSON wants: a quote or a backslash written as it stands would end the text early, and the editors' shared
// file would no longer read back.
std::string Utils::JsonStr(std::string_view key, std::string_view value) {
  rapidjson::StringBuffer text;
  rapidjson::Writer<rapidjson::StringBuffer> writer(text);
  writer.StartObject();
  // The lengths are passed along because a string_view need not end in a null character.
  writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
  writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
  writer.EndObject();
  // Without the braces of the one-member object, for the caller to join with others.
  return {text.GetString() + 1, text.GetSize() - 2};
}
