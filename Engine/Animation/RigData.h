#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/Clip.h"
#include "Engine/Animation/Pose.h"
#include "Engine/Base/Geometry.h"

namespace engine {

// One of the things that a bone can show.
struct DisplayData {
  std::string name;
  std::string picture;  // The picture's path, or a particle file's.

  bool IsParticles() const { return picture.ends_with(".json") || picture.ends_with(".plist"); }
};

// A bone as its file describes it.
struct BoneData {
  std::string name;
  std::string parent;  // Empty for a bone that hangs on the rig itself.
  Pose rest;
  int z_order = 0;
  Vec2 anchor{0.5f, 0.5f};  // Of its pictures.
  bool additive = false;
  bool starts_empty = false;
  std::vector<DisplayData> displays;
  std::vector<Vec2> box;  // The polygon for hit tests, in the bone's space.
};

// A parsed rig file: bones, skins and clips, shared by all the nodes made from it. See docs/animations.md.
struct RigData {
  // From a display's name to the picture that replaces its own.
  using Skin = std::map<std::string, std::string, std::less<>>;

  // Reads the file afresh. Its parts come from the atlas beside it, unless another is named. Logs and gives null
  // when either is missing or malformed.
  static std::shared_ptr<const RigData> Load(const std::string& path, const std::string& atlas_path = {});
  // The same, for a caller that reports the fault itself: it is given in `error` instead of the log.
  static std::shared_ptr<const RigData> Load(const std::string& path, const std::string& atlas_path,
                                             std::string& error);
  // Whether the file reads as a sheet of parts.
  static bool IsSheet(const std::string& atlas_path);

  const Clip* FindClip(std::string_view name) const;

  std::string path;
  Size size;
  std::vector<BoneData> bones;  // Parents come before their children.
  std::map<std::string, Skin, std::less<>> skins;
  std::vector<Clip> clips;
};

}  // namespace engine
