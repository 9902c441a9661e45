/*
 * Reads rig files and their sheets into RigData. A RigReader follows "extends" down to the base
 * first and lays each file over it on the way back. Pictures stay symbol names until all sheets
 * are in, and then become paths; last, parents and clip targets are checked. A step that meets a
 * fault returns false and leaves the text in error_, which Load logs or hands to its caller.
 */
#include "Engine/Animation/RigData.h"

#include <fmt/core.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"
#include "Engine/Files/JsonFile.h"

namespace engine {
namespace {

using Json = rapidjson::Value;

// Stops a file that extends itself.
constexpr int kMaxBaseDepth = 8;

// An empty result stands for anything malformed: one item that is no number voids the whole list.
std::vector<float> Numbers(const Json& json) {
  if (json.IsNumber()) return {json.GetFloat()};
  std::vector<float> numbers;
  if (!json.IsArray()) return numbers;
  for (const Json& item : json.GetArray()) {
    if (!item.IsNumber()) return {};
    numbers.push_back(item.GetFloat());
  }
  return numbers;
}

// One number stands for both of a pair.
bool ReadPair(const Json& json, Vec2& pair) {
  const std::vector<float> numbers = Numbers(json);
  if (numbers.empty() || numbers.size() > 2) return false;
  pair = {numbers.front(), numbers.back()};
  return true;
}

template <typename T>
bool Read(const Json& json, T& value) {
  // Is<float> turns down whole numbers such as 90, so a float takes any number instead.
  if (!(std::is_same_v<T, float> ? json.IsNumber() : json.Is<T>())) return false;
  value = json.Get<T>();
  return true;
}

bool ReadBox(const Json& json, std::vector<Vec2>& box) {
  const std::vector<float> n = Numbers(json);
  box.clear();
  if (n.size() == 4) {
    // Four numbers are x, y, width and height: -10, 0, 20, 40 spans -10 to 10 across and 0 to 40
    // along y. As points they would be only two, too few for a polygon.
    box = {{n[0], n[1]}, {n[0] + n[2], n[1]}, {n[0] + n[2], n[1] + n[3]}, {n[0], n[1] + n[3]}};
    return true;
  }
  for (size_t i = 0; i + 1 < n.size(); i += 2) box.emplace_back(n[i], n[i + 1]);
  return box.size() >= 3 && n.size() % 2 == 0;
}

// The displays keep their symbols' names for pictures until every sheet is known.
bool ReadDisplays(const Json& json, std::vector<DisplayData>& displays) {
  const auto add = [&](const Json& item) {
    if (!item.IsString()) return false;
    const std::string text = item.GetString();
    const size_t equals = text.find('=');
    // "hand=fist" shows fist under the name hand; without the sign, one text serves as both.
    displays.push_back({text.substr(0, equals), equals == std::string::npos ? text : text.substr(equals + 1)});
    return true;
  };
  // A file that extends another replaces the bone's list and does not add to it.
  displays.clear();
  return json.IsArray() ? std::all_of(json.Begin(), json.End(), add) : add(json);
}

// Only members present in the file are written, so the others keep the base's values or the
// defaults. An unknown key gives false, which refuses the file.
bool ReadBoneMember(BoneData& bone, std::string_view key, const Json& value) {
  if (key == "on") {
    bone.parent = value.IsString() ? value.GetString() : "";
    return value.IsString();
  }
  if (key == "at") return ReadPair(value, bone.rest.position);
  if (key == "scale") return ReadPair(value, bone.rest.scale);
  if (key == "rot") return Read(value, bone.rest.rotation);
  if (key == "alpha") return Read(value, bone.rest.alpha);
  if (key == "anchor") return ReadPair(value, bone.anchor);
  if (key == "z") return Read(value, bone.z_order);
  if (key == "add") return Read(value, bone.additive);
  if (key == "empty") return Read(value, bone.starts_empty);
  if (key == "box") return ReadBox(value, bone.box);
  return key == "show" && ReadDisplays(value, bone.displays);
}

// Lays a rig's file over those it extends, then resolves the pictures. The first fault ends the reading.
class RigReader {
 public:
  explicit RigReader(RigData& rig) : rig_(rig) {}

  bool ReadRig(const std::string& path, const std::string& atlas_path) {
    return ReadFile(path, atlas_path, 0) && ResolvePictures() && CheckNames();
  }
  bool ReadSheet(const std::string& path) {
    rapidjson::Document atlas;
    if (!ParseObject(path, atlas)) return false;
    if (!atlas.HasMember("frames") || !atlas["frames"].IsObject()) return Refuse(path + " lists no frames");
    const std::string folder = std::filesystem::path(path).replace_extension();
    for (const auto& frame : atlas["frames"].GetObject()) {
      // Frame "paw" in ui/cat.atlas becomes ui/cat/paw.png. A later sheet overwrites a symbol of
      // the same name, so a rig's own sheet wins over its base's.
      symbols_[frame.name.GetString()] = fmt::format("{}/{}.png", folder, frame.name.GetString());
    }
    return true;
  }
  const std::string& error() const { return error_; }

 private:
  bool Refuse(std::string error) {
    error_ = std::move(error);
    return false;
  }

  bool ParseObject(const std::string& path, rapidjson::Document& document) {
    const std::optional<std::string> text = Files::Shared().Read(path);
    if (!text) return Refuse(fmt::format("there is no file {}", path));
    if (const std::optional<JsonFault> fault = ParseJson(*text, document))
      return Refuse(fmt::format("{} at byte {}: {}", path, fault->offset, fault->reason));
    return document.IsObject() || Refuse(fmt::format("{} is not an object", path));
  }

  bool ReadFile(const std::string& path, const std::string& atlas_path, int depth) {
    rapidjson::Document file;
    if (!ParseObject(path, file)) return false;
    if (file.HasMember("extends")) {
      // The depth starts at 0, so a rig can have up to eight bases below it.
      if (!file["extends"].IsString() || depth == kMaxBaseDepth) return Refuse("bad \"extends\"");
      // The base goes first, so that what follows overwrites it. A named atlas is meant for the
      // outermost file alone.
      if (!ReadFile(FindBase(path, file["extends"].GetString()), {}, depth + 1)) return false;
    }
    // A rig that only borrows pictures has no sheet.
    const std::string own_atlas = std::filesystem::path(path).replace_extension(".atlas");
    // A named atlas must be there, as ReadSheet refuses a missing file; the one beside the rig is
    // optional.
    const bool named_other = !atlas_path.empty() && atlas_path != own_atlas;
    if ((named_other || Files::Shared().Exists(own_atlas)) && !ReadSheet(named_other ? atlas_path : own_atlas)) {
      return false;
    }
    return std::all_of(file.MemberBegin(), file.MemberEnd(),
                       [this](const auto& member) { return ReadSection(member.name.GetString(), member.value); });
  }

  static std::string FindBase(const std::string& path, const std::string& base) {
    // For rigs/cat.json, "base.json" is tried as rigs/base.json and then as it stands.
    const std::string beside = std::filesystem::path(path).replace_filename(base);
    return Files::Shared().Exists(beside) ? beside : base;
  }

  bool ReadSection(std::string_view key, const Json& value) {
    if (key == "extends") return true;
    // A malformed size falls through, finds no reader below and is refused there.
    if (Vec2 size; key == "size" && ReadPair(value, size)) {
      rig_.size = Size(size);
      return true;
    }
    const auto read = key == "bones"   ? &RigReader::ReadBone
                      : key == "skins" ? &RigReader::ReadSkin
                      : key == "clips" ? &RigReader::ReadClip
                                       : nullptr;
    if (!read || !value.IsObject()) return Refuse(fmt::format("bad \"{}\"", key));
    return std::all_of(value.MemberBegin(), value.MemberEnd(), [&](const auto& member) {
      const std::string name = member.name.GetString();
      return member.value.IsObject() ? (this->*read)(name, member.value) : Refuse(name + " is not an object");
    });
  }

  bool ReadBone(const std::string& name, const Json& json) {
    // A known bone is edited in place and keeps its position; a new one goes to the end. The order
    // counts, since CheckNames wants parents first.
    auto bone = std::ranges::find(rig_.bones, name, &BoneData::name);
    if (bone == rig_.bones.end()) bone = rig_.bones.emplace(bone);
    bone->name = name;
    for (const auto& member : json.GetObject()) {
      if (!ReadBoneMember(*bone, member.name.GetString(), member.value)) {
        return Refuse(fmt::format("bone \"{}\" has a bad \"{}\"", name, member.name.GetString()));
      }
    }
    return true;
  }

  bool ReadSkin(const std::string& name, const Json& json) {
    RigData::Skin& skin = rig_.skins[name];
    for (const auto& member : json.GetObject()) {
      if (!member.value.IsString()) return Refuse(fmt::format("skin \"{}\" has a bad picture", name));
      skin[member.name.GetString()] = member.value.GetString();
    }
    return true;
  }

  bool ReadClip(const std::string& name, const Json& json) {
    std::optional<Clip> clip = Clip::Parse(name, json, error_);
    if (!clip) return false;
    // Unlike a bone or a skin, a clip is not merged: the new one replaces the old one whole.
    std::erase_if(rig_.clips, [&](const Clip& other) { return other.name == name; });
    rig_.clips.push_back(std::move(*clip));
    return true;
  }

  bool Resolve(std::string& picture) {
    if (picture.ends_with(".png") || DisplayData{.picture = picture}.IsParticles()) return true;
    const auto symbol = symbols_.find(picture);
    if (symbol == symbols_.end()) return Refuse(fmt::format("no sheet has the symbol \"{}\"", picture));
    picture = symbol->second;
    return true;
  }

  bool ResolvePictures() {
    for (BoneData& bone : rig_.bones) {
      // A bone without displays shows the symbol of its own name, if there is one. This has to
      // wait until all sheets are read.
      if (bone.displays.empty() && symbols_.contains(bone.name)) bone.displays.push_back({bone.name, bone.name});
      for (DisplayData& display : bone.displays) {
        if (!Resolve(display.picture)) return false;
      }
    }
    for (auto& [name, skin] : rig_.skins) {
      for (auto& [display, picture] : skin) {
        if (!Resolve(picture)) return false;
      }
    }
    return true;
  }

  bool CheckNames() {
    std::set<std::string_view> bones;
    for (const BoneData& bone : rig_.bones) {
      // The set holds only the bones before this one, so a missing parent, a later one and the
      // bone itself are all refused, and no cycle can form. The Rig constructor depends on this.
      if (!bone.parent.empty() && !bones.contains(bone.parent)) {
        return Refuse(fmt::format("bone \"{}\" comes before its parent \"{}\"", bone.name, bone.parent));
      }
      bones.insert(bone.name);
    }
    for (const Clip& clip : rig_.clips) {
      for (const Track& track : clip.tracks) {
        // The set is complete by now. Rig::Drive looks targets up without a check of its own.
        if (bones.contains(track.target)) continue;
        return Refuse(fmt::format("clip \"{}\" animates the missing bone \"{}\"", clip.name, track.target));
      }
    }
    return true;
  }

  RigData& rig_;
  std::map<std::string, std::string> symbols_;
  std::string error_;
};

}  // namespace

std::shared_ptr<const RigData> RigData::Load(const std::string& path, const std::string& atlas_path) {
  std::string error;
  std::shared_ptr<const RigData> rig = Load(path, atlas_path, error);
  if (!rig) LogError("animation {}: {}", path, error);
  return rig;
}

std::shared_ptr<const RigData> RigData::Load(const std::string& path, const std::string& atlas_path,
                                             std::string& error) {
  auto rig = std::make_shared<RigData>();
  rig->path = path;
  RigReader reader(*rig);
  if (reader.ReadRig(path, atlas_path)) return rig;
  error = reader.error();
  return nullptr;
}

bool RigData::IsSheet(const std::string& atlas_path) {
  // ReadSheet fills only the reader's symbols, so an empty rig will do; the fault's text is
  // dropped.
  RigData unused;
  return RigReader(unused).ReadSheet(atlas_path);
}

const Clip* RigData::FindClip(std::string_view name) const {
  const auto clip = std::ranges::find(clips, name, &Clip::name);
  // Points into clips, so it holds only while the RigData lives and the vector stays unchanged.
  return clip == clips.end() ? nullptr : &*clip;
}

}  // namespace engine
