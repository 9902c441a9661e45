/*
 * Turns a clip's JSON into typed tracks and events, and evaluates a track at a given frame. Parse
 * settles the length and the default ease first, then hands on each member; a name that is no
 * setting is taken for a track, such as "arm,leg.rot". Key text is split at spaces, read key by
 * key, given its missing frames and checked for order. The lookups at the end rely on keys that
 * are sorted and not empty.
 */
#include "Engine/Animation/Clip.h"

#include <fmt/core.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "Engine/Actions/Action.h"

namespace engine {
namespace {

constexpr float kNoFrame = -1;

// Drops empty pieces, so doubled or trailing separators do not matter. The views point into the
// text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  while (!text.empty()) {
    const size_t end = std::min(text.find(separator), text.size());
    if (end > 0) parts.push_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return parts;
}

bool ReadNumber(std::string_view text, float& number) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  return result.ec == std::errc{} && result.ptr == end && std::isfinite(number);
}

// Reads "frame:value~ease", of which only the value is needed.
std::optional<Track::Key> ParseKey(std::string_view text, Ease ease, bool numeric) {
  Track::Key key{kNoFrame, 0, {}, ease};
  if (const size_t colon = text.find(':'); colon != std::string_view::npos) {
    // A written frame may not be negative, which also keeps it apart from kNoFrame.
    if (!ReadNumber(text.substr(0, colon), key.frame) || key.frame < 0) return std::nullopt;
    text.remove_prefix(colon + 1);
  }
  if (const size_t tilde = text.find('~'); tilde != std::string_view::npos) {
    const std::optional<Ease> named = Ease::FromName(text.substr(tilde + 1));
    if (!named) return std::nullopt;
    key.ease = *named;
    text = text.substr(0, tilde);
  }
  if (!ReadNumber(text, key.value) && numeric) return std::nullopt;
  key.word = text;
  return key;
}

// Gives the keys that have no frame one, evenly between their neighbours.
void SpreadKeys(std::vector<Track::Key>& keys, float frames, bool flip_book) {
  // Both ends need a frame before the gaps can be filled. In a clip of 30 frames, three bare
  // numbers land on 0, 15 and 30, but three pictures on 0, 10 and 20, because of the extra key
  // below.
  if (keys.front().frame == kNoFrame) keys.front().frame = 0;
  // The last picture of a flip book needs a turn of its own before the end.
  if (flip_book) keys.push_back({frames, 0, {}, {}});
  if (keys.back().frame == kNoFrame) keys.back().frame = frames;
  for (size_t known = 0, next = 1; next < keys.size(); ++next) {
    if (keys[next].frame == kNoFrame) continue;
    for (size_t i = known + 1; i < next; ++i) {
      const float share = static_cast<float>(i - known) / static_cast<float>(next - known);
      keys[i].frame = Lerp(keys[known].frame, keys[next].frame, share);
    }
    known = next;
  }
  if (flip_book) keys.pop_back();
}

// Empty when the text is malformed.
std::vector<Track::Key> ParseKeys(const rapidjson::Value& json, const Clip& clip, Ease ease, bool words) {
  if (!json.IsString() && !json.IsNumber()) return {};
  // A bare number takes the same path and becomes a single key at frame 0, a constant.
  const std::string text = json.IsString() ? json.GetString() : fmt::format("{}", json.GetDouble());
  std::vector<Track::Key> keys;
  for (std::string_view item : Split(text, ' ')) {
    std::optional<Track::Key> key = ParseKey(item, ease, !words);
    if (!key) return {};
    keys.push_back(std::move(*key));
  }
  if (keys.empty()) return {};
  SpreadKeys(keys, static_cast<float>(clip.frames), words);
  // Equal frames pass and make a jump; a frame that goes back makes the whole text malformed.
  if (!std::ranges::is_sorted(keys, {}, &Track::Key::frame)) return {};
  return keys;
}

bool AddTracks(Clip& clip, std::string_view name, const rapidjson::Value& json, Ease ease) {
  using enum EChannel;
  static const std::map<std::string_view, std::vector<EChannel>> kChannels = {
      {"x", {kX}},          {"y", {kY}},         {"sx", {kScaleX}}, {"sy", {kScaleY}}, {"scale", {kScaleX, kScaleY}},
      {"rot", {kRotation}}, {"alpha", {kAlpha}}, {"show", {kShow}}};

  // The part after the last dot picks the channels, the part before it lists the targets.
  // "a,b.scale" makes four tracks with the same keys.
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return false;
  const auto channels = kChannels.find(name.substr(dot + 1));
  if (channels == kChannels.end()) return false;
  const std::vector<Track::Key> keys = ParseKeys(json, clip, ease, channels->second.front() == kShow);
  for (std::string_view target : Split(name.substr(0, dot), ',')) {
    for (EChannel channel : channels->second) clip.tracks.push_back({std::string(target), channel, keys});
  }
  // Tracks without keys may have been added above; false makes Parse give up the whole clip, so
  // none gets out.
  return !keys.empty();
}

bool AddEvents(Clip& clip, const rapidjson::Value& json) {
  // Events spread as pictures do: two without frames in a clip of 30 fall on 0 and 15. A fraction
  // of a frame is cut off.
  for (const Track::Key& key : ParseKeys(json, clip, {}, true)) {
    clip.events.push_back({key.word, static_cast<int>(key.frame)});
  }
  return !clip.events.empty();
}

bool ReadMember(Clip& clip, std::string_view key, const rapidjson::Value& value, Ease ease) {
  if (key == "frames" || key == "ease") return true;
  if (key == "events") return AddEvents(clip, value);
  if (key == "loop") {
    clip.loop = value.IsTrue();
    return value.IsBool();
  }
  if (key == "blend") {
    clip.blend_frames = value.IsInt() ? value.GetInt() : -1;
    return clip.blend_frames >= 0;
  }
  return AddTracks(clip, key, value, ease);
}

}  // namespace

const Track::Key& Track::KeyAt(float frame) const {
  // Finds the first key after the frame, so among several keys on one frame the last wins.
  const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
  return next == keys.begin() ? *next : *(next - 1);
}

float Track::ValueAt(float frame) const {
  const Key& key = KeyAt(frame);
  if (&key == &keys.back() || frame <= key.frame) return key.value;
  const Key& next = *(&key + 1);
  // The next key lies after the frame, so the divisor is above zero. Between 0 at frame 0 and 20
  // at frame 10, frame 5 gives a share of 0.5, which a linear ease turns into 10.
  return Lerp(key.value, next.value, next.ease((frame - key.frame) / (next.frame - key.frame)));
}

std::optional<Clip> Clip::Parse(std::string_view name, const rapidjson::Value& json, std::string& error) {
  const auto fail = [&](std::string_view key) {
    error = fmt::format("clip \"{}\" has a bad \"{}\"", name, key);
    return std::nullopt;
  };
  if (!json.IsObject() || !json.HasMember("frames") || !json["frames"].IsInt() || json["frames"].GetInt() < 1) {
    return fail("frames");
  }
  // Read ahead of the loop, because a track may stand before the ease in the file.
  std::optional<Ease> ease = ease::kSineInOut;
  if (json.HasMember("ease")) ease = Ease::FromName(json["ease"].IsString() ? json["ease"].GetString() : "");
  if (!ease) return fail("ease");

  Clip clip;
  clip.name = name;
  clip.frames = json["frames"].GetInt();
  for (const auto& member : json.GetObject()) {
    if (!ReadMember(clip, member.name.GetString(), member.value, *ease)) return fail(member.name.GetString());
  }
  return clip;
}

}  // namespace engine
