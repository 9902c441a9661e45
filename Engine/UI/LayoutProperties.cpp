/*
 * Reads a node's merged properties as typed values. Every typed getter goes through one lookup,
 * which follows "$name" parameters outward through the enclosing nodes and then falls back on the
 * kind's defaults. A missing value gives an empty result silently, while one of the wrong kind is
 * also logged. Plans, parents and defaults are held by reference or pointer, so they have to
 * outlive the object.
 */
#include "Engine/UI/LayoutProperties.h"

#include <algorithm>
#include <charconv>

#include "Engine/Base/Log.h"

namespace engine {
namespace {

using Json = LayoutPlan::Json;

// Parameters that hand on more often than this go round in a circle.
constexpr int kMostHops = 8;

// "$name", but not "$5".
bool IsParameter(const Json* value) {
  const std::string_view text = value && value->IsString() ? value->GetString() : "";
  return text.size() > 1 && text[0] == '$' && text[1] >= 'a' && text[1] <= 'z';
}

// A share of the parent's length plus a fixed offset: "100%-40" is share 1 and offset -40, which
// makes 260 in a parent of 300.
struct Length {
  float share = 0;
  float offset = 0;
};

// Takes a number off the front of the text.
std::optional<float> TakeNumber(std::string_view& text) {
  // from_chars does not accept a leading plus, so it is dropped first.
  if (text.starts_with('+')) text.remove_prefix(1);
  float number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc()) return std::nullopt;
  text = {end, text.end()};
  return number;
}

// 12, "l+40", "c", "25%" or "100%-40".
std::optional<Length> ToLength(const Json& value, float base_share) {
  if (value.IsNumber()) return Length{base_share, value.GetFloat()};
  std::string_view text = value.IsString() ? value.GetString() : "";
  if (text.empty()) return std::nullopt;
  Length length;
  constexpr std::string_view kEdges = "lbccrt";
  // Halving the letter's index gives 0 for l and b, 1 for c and 2 for r and t, hence shares of 0,
  // 0.5 and 1.
  if (const size_t edge = kEdges.find(text.front()); edge != kEdges.npos) {
    length.share = static_cast<float>(edge >> 1) / 2;
  } else if (const std::optional<float> percent = TakeNumber(text); percent && text.starts_with('%')) {
    length.share = *percent / 100;
  } else {
    return std::nullopt;
  }
  // Drops the edge letter or the percent sign. What follows has to be an offset or nothing, as
  // leftover text makes the whole value invalid.
  text.remove_prefix(1);
  length.offset = TakeNumber(text).value_or(0);
  return text.empty() ? std::optional(length) : std::nullopt;
}

}  // namespace

LayoutProperties::LayoutProperties(const LayoutPlan& plan, const LayoutProperties* parent, std::string_view file,
                                   std::optional<int> number)
    : plan_(plan), parent_(parent), file_(file), number_(number || !parent ? number : parent->number_) {}

std::string LayoutProperties::name() const { return String("name").value_or(Numbered(plan_.key)); }

std::string LayoutProperties::Numbered(std::string text) const {
  constexpr std::string_view kMark = "{n}";
  // The search resumes where the mark stood, so several marks are all filled in. Without a number
  // they stay as they are.
  for (size_t at = text.find(kMark); number_ && at != text.npos; at = text.find(kMark, at)) {
    text.replace(at, kMark.size(), std::to_string(*number_));
  }
  return text;
}

// If "text" is "$title" and only the parent defines "$title" as "Shop", the result is "Shop". A
// search starts in the node itself, and the next hop starts where the last value was found, so a
// parameter is read in the scope that wrote it.
const Json* LayoutProperties::Find(std::string_view key) const {
  const Json* value = plan_.Find(key);
  // A parameter may stand for another, or hand on the one of its own name from further out.
  const LayoutProperties* scope = this;
  for (int hops = 0; hops < kMostHops && IsParameter(value); ++hops) {
    const Json* reference = std::exchange(value, nullptr);
    for (; scope; scope = scope->parent_) {
      value = scope->plan_.Find(reference->GetString());
      // A node that passes on "$title": "$title" would find itself here, so an equal value sends
      // the search further out.
      if (value && *value != *reference) break;
      value = nullptr;
    }
  }
  // Defaults are read directly from the style, without following parameters.
  return value || !defaults_ ? value : FindMember(*defaults_, key);
}

void LayoutProperties::Complain(std::string_view problem) const { LogError("{}: {}: {}", file_, plan_.key, problem); }

// Returns the empty optional so that a getter can log and give up in one expression.
std::nullopt_t LayoutProperties::Reject(std::string_view key) const {
  if (Has(key)) Complain(fmt::format("\"{}\" has a value of the wrong kind", key));
  return std::nullopt;
}

std::optional<bool> LayoutProperties::Flag(std::string_view key) const {
  const Json* value = Find(key);
  return value && value->IsBool() ? std::optional(value->GetBool()) : Reject(key);
}

std::optional<float> LayoutProperties::Number(std::string_view key) const {
  const Json* value = Find(key);
  return value && value->IsNumber() ? std::optional(value->GetFloat()) : Reject(key);
}

// Text is accepted as well, so that "{n}" can serve as a number: in the third copy, counting from
// 1, it gives 3.
std::optional<int> LayoutProperties::Integer(std::string_view key) const {
  const Json* value = Find(key);
  if (value && value->IsInt()) return value->GetInt();
  const std::string text = value && value->IsString() ? Numbered(value->GetString()) : "";
  int number = 0;
  const bool whole = !text.empty() && std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc();
  return whole ? std::optional(number) : Reject(key);
}

std::optional<std::string> LayoutProperties::String(std::string_view key) const {
  const Json* value = Find(key);
  return value && value->IsString() ? std::optional(Numbered(value->GetString())) : Reject(key);
}

std::optional<std::string> LayoutProperties::PicturePath(std::string_view key) const {
  std::optional<std::string> path = String(key);
  if (!path || path->empty()) return std::nullopt;
  return path->find('.') == path->npos ? *path + ".png" : path;
}

std::optional<Color> LayoutProperties::Colour(std::string_view key) const {
  const Json* value = Find(key);
  const std::optional<Color> color = value ? ToColor(*value) : std::nullopt;
  return color ? color : Reject(key);
}

std::optional<Vec2> LayoutProperties::Pair(std::string_view key) const {
  const Json* value = Find(key);
  const std::vector<float> numbers = value ? ToNumbers(*value) : std::vector<float>();
  // With a single number, front and back are the same element, which fills both axes.
  return numbers.size() == 1 || numbers.size() == 2 ? std::optional(Vec2(numbers.front(), numbers.back()))
                                                    : Reject(key);
}

std::optional<int> LayoutProperties::Choice(std::string_view key, std::initializer_list<std::string_view> names) const {
  const std::optional<std::string> value = String(key);
  // String has already logged a value of the wrong kind, so rejecting it here would log it twice.
  if (!value) return std::nullopt;
  const auto* const found = std::ranges::find(names, *value);
  return found != names.end() ? std::optional(static_cast<int>(found - names.begin())) : Reject(key);
}

// A single value serves both axes. With a base share of 0.5, [10, "t-20"] gives shares (0.5, 1)
// and offsets (10, -20).
std::optional<RelativeVec> LayoutProperties::Relative(std::string_view key, float base_share) const {
  const Json* value = Find(key);
  if (!value) return std::nullopt;
  const bool pair = value->IsArray() && value->Size() == 2;
  const std::optional<Length> x = ToLength(pair ? (*value)[0] : *value, base_share);
  const std::optional<Length> y = ToLength(pair ? (*value)[1] : *value, base_share);
  return x && y ? std::optional(RelativeVec{{x->share, y->share}, {x->offset, y->offset}}) : Reject(key);
}

}  // namespace engine
