/*
 * Turns JSON layouts into node trees and timelines. A builder merges a file's members and styles
 * into a plan, then walks it from the root down, sizing and placing a node before its children,
 * because their relative sizes resolve against it. Plans point into the parsed JSON, so a document
 * has to outlive the build; files read by path stay in a shared cache. Text ids become words
 * through one shared resolver, and a refresh does nothing until that is set.
 */
#include "Engine/UI/LayoutLoader.h"

#include <algorithm>
#include <map>

#include "Engine/Animation/Timeline.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"
#include "Engine/Scene/Stage.h"
#include "Engine/UI/LayoutKinds.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Text.h"

namespace engine {
namespace {

using Json = LayoutPlan::Json;

constexpr char kKitPath[] = "layouts/kit.json";

// A map entry keeps its address while others are added, so the pointers that plans and style lists
// hold stay valid. Erasing or replacing an entry during a build would break them.
std::map<std::string, rapidjson::Document>& ParsedFiles() {
  static std::map<std::string, rapidjson::Document> files;
  return files;
}

// A failed load is not remembered, so the next request tries the file again.
const Json* Parsed(const std::string& path) {
  if (const auto known = ParsedFiles().find(path); known != ParsedFiles().end()) return &known->second;
  rapidjson::Document json;
  return LoadJsonObject(path, json) ? &(ParsedFiles()[path] = std::move(json)) : nullptr;
}

// Builds the tree of one file.
class Builder {
 public:
  Builder(const Json& json, std::string_view path) : json_(json), path_(path) {
    AddStylesOf(&json);
    // The kit goes last, so that the file and its imports can replace the kit's styles.
    if (Files::Shared().Exists(kKitPath)) AddStylesOf(Parsed(kKitPath));
  }

  Node* Build() {
    LayoutPlan plan{.key = "the root"};
    Merge(json_, plan);
    const LayoutProperties properties(plan, nullptr, path_, std::nullopt);
    const Size screen = Stage::Shared().design_size();
    const std::optional<RelativeVec> size = properties.Relative("size", 0);
    Node* root = Node::Create();
    root->set_content_size(size ? Size(size->Resolve(screen)) : screen);
    root->set_user_data(properties.String("data").value_or(""));
    AddChildren(plan, properties, *root);
    root->ArrangeChildren();
    return root;
  }

 private:
  // Lists a file ahead of its imports, depth first, so its own styles win over imported ones.
  // Skipping files already listed also ends imports that run in a circle.
  void AddStylesOf(const Json* file) {
    if (!file || std::ranges::find(style_files_, file) != style_files_.end()) return;
    style_files_.push_back(file);
    const Json* imports = FindMember(*file, "import");
    if (!imports || !imports->IsArray()) return;
    for (const Json& path : imports->GetArray()) AddStylesOf(Parsed(path.IsString() ? path.GetString() : ""));
  }

  const Json* FindStyle(std::string_view name) const {
    for (const Json* file : style_files_) {
      const Json* styles = FindMember(*file, "styles");
      if (const Json* style = styles ? FindMember(*styles, name) : nullptr) return style;
    }
    return nullptr;
  }

  void Merge(const Json& json, LayoutPlan& plan) const {
    plan.Merge(json, [this](std::string_view name) {
      const Json* style = FindStyle(name);
      if (!style) LogError("{}: there is no style \"{}\"", path_, name);
      return style;
    });
  }

  void AddChildren(const LayoutPlan& plan, const LayoutProperties& properties, Node& node) {
    for (const LayoutPlan& child : plan.children) {
      child.Find("repeat") || child.Find("each") ? AddCopies(child, properties, node)
                                                 : Add(child, properties, node, std::nullopt, {});
    }
  }

  // Lays the copies out as a grid centred on the node's own position. With "repeat" 5 and
  // "columns" 3, the last copy (i = 4) is in column 1 of row 1; less the middle (1, 0.5) that
  // leaves (0, 0.5), so a step of (100, -80) shifts it by (0, -40).
  void AddCopies(const LayoutPlan& plan, const LayoutProperties& outer, Node& parent) {
    const LayoutProperties properties(plan, &outer, path_, std::nullopt);
    const Json* each = properties.Find("each");
    const int own_count = each && each->IsArray() ? static_cast<int>(each->Size()) : 0;
    const int count = properties.Integer("repeat").value_or(own_count);
    const int columns = std::max(1, std::min(properties.Integer("columns").value_or(count), count));
    const int last_row = (count - 1) / columns;
    const Vec2 step = properties.Pair("step").value_or(Vec2(0));
    for (int i = 0; i < count; ++i) {
      // Starting from the unchanged plan keeps one entry of "each" from leaking into the next
      // copy. Copies beyond the end of the list get no entry.
      LayoutPlan copy = plan;
      if (i < own_count) Merge((*each)[i], copy);
      const Vec2 cell = Vec2(i % columns, i / columns) - Vec2(columns - 1, last_row) / 2.0f;
      Add(copy, outer, parent, properties.Integer("from").value_or(1) + i, cell * step);
    }
  }

  void Add(const LayoutPlan& plan, const LayoutProperties& outer, Node& parent, std::optional<int> number, Vec2 shift) {
    LayoutProperties properties(plan, &outer, path_, number);
    for (const auto& [key, value] : plan.properties) {
      if (!IsLayoutProperty(key)) properties.Complain(fmt::format("there is no property \"{}\"", key));
    }
    const LayoutKind& kind = LayoutKind::Of(properties);
    // The defaults are the style named after the kind, so they can be set only once the kind is
    // known.
    properties.set_defaults(FindStyle(kind.name));
    Node* node = kind.create(properties);
    if (!node) return;
    ApplyCommonProperties(properties, *node);
    Place(properties, *node, RoomIn(parent), shift);
    AddChildren(plan, properties, *node);
    parent.AddChild(node);
  }

  // Children of a scroll view are measured against its inner area, not its visible window.
  static Size RoomIn(const Node& parent) {
    const auto* view = dynamic_cast<const ScrollView*>(&parent);
    return view ? view->inner_size() : parent.content_size();
  }

  // "xy" wins over "at". In a room 400 wide, a plain 30 means x = 30 for "xy" but 230 for "at",
  // which counts from the middle.
  static void Place(const LayoutProperties& properties, Node& node, Size room, Vec2 shift) {
    const RelativeVec centre{{0.5f, 0.5f}};
    Placement placement{properties.Relative("xy", 0).value_or(properties.Relative("at", 0.5f).value_or(centre)),
                        properties.Relative("size", 0)};
    placement.position.offset += shift;
    if (!placement.size && dynamic_cast<Panel*>(&node)) placement.size = RelativeVec{{1, 1}};
    if (placement.size) node.set_content_size(Size(placement.size->Resolve(room)));
    node.set_placement(placement);

    auto* view = dynamic_cast<ScrollView*>(&node);
    const std::optional<RelativeVec> inner = properties.Relative("inner", 0);
    if (view && inner) view->set_inner_size(Size(inner->Resolve(view->content_size())));
  }

  const Json& json_;
  std::string_view path_;
  // In the order in which they are searched.
  std::vector<const Json*> style_files_;
};

}  // namespace

Node* LayoutLoader::Load(const std::string& path) {
  const Json* json = Parsed(path);
  return json ? Builder(*json, path).Build() : nullptr;
}

Node* LayoutLoader::LoadFromText(const std::string& text, const std::string& path) {
  rapidjson::Document json;
  // This document is not cached and lives just long enough for the build; imports and the kit
  // still come from the cache.
  return ParseJsonObject(text, path, json) ? Builder(json, path).Build() : nullptr;
}

Timeline* LayoutLoader::LoadTimeline(const std::string& path) {
  const Json* json = Parsed(path);
  const Json* timeline = json ? FindMember(*json, "timeline") : nullptr;
  return timeline ? Timeline::Create(timeline, path) : nullptr;
}

Timeline* LayoutLoader::LoadTimelineFromText(const std::string& text, const std::string& path) {
  rapidjson::Document json;
  return ParseJsonObject(text, path, json) ? Timeline::Create(FindMember(json, "timeline"), path) : nullptr;
}

void LayoutLoader::SetTextResolver(std::function<std::string(int)> resolver) {
  LayoutTextResolver() = std::move(resolver);
}

void LayoutLoader::RefreshTexts(Node& root) {
  if (!LayoutTextResolver()) return;
  root.ForEachFrontToBack([](Node& node) {
    auto* text = dynamic_cast<Text*>(&node);
    const int id = text ? text->text_id() : 0;
    if (id == 0) return;
    text->set_text(LayoutTextResolver()(id));
    // The id is set again after the words, so that the next refresh still finds it.
    text->set_text_id(id);
  });
}

}  // namespace engine
