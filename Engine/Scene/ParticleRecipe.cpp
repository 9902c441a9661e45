/*
 * Reads a particle file into a ParticleRecipe. A property list is first turned into the same kind
 * of rapidjson document that a JSON file yields, so the rest of Load handles one form only.
 * Members that the file leaves out keep the defaults of the struct, while a file that cannot be
 * read or yields no picture gives null.
 */
#include "Engine/Scene/ParticleRecipe.h"

#include <pugixml.hpp>
#include <span>

#include "Engine/Base/Log.h"
#include "Engine/Base/Random.h"
#include "Engine/Files/Files.h"
#include "Engine/Files/JsonFile.h"

namespace engine {
namespace {

using Json = rapidjson::Value;

Json PropertyToJson(pugi::xml_node element, rapidjson::Document::AllocatorType& memory) {
  const std::string_view kind = element.name();
  if (kind == "true" || kind == "false") return Json(kind == "true");
  if (kind == "integer" || kind == "real") return Json(element.text().as_double());
  // Strings and keys are copied into the document's allocator, because the XML they come from is
  // gone once LoadPropertyList returns.
  if (kind == "string") return {element.text().get(), memory};
  Json container(kind == "dict" ? rapidjson::kObjectType : rapidjson::kArrayType);
  if (container.IsArray()) {
    for (const pugi::xml_node item : element.children()) container.PushBack(PropertyToJson(item, memory), memory);
    return container;
  }
  // A property list keeps each value as the sibling after its key: <key>rate</key><real>20</real>
  // becomes "rate": 20.0.
  for (const pugi::xml_node key : element.children("key")) {
    container.AddMember(Json(key.text().get(), memory), PropertyToJson(key.next_sibling(), memory), memory);
  }
  return container;
}

bool LoadPropertyList(const std::string& path, rapidjson::Document& json) {
  pugi::xml_document xml;
  const pugi::xml_parse_result parsed = xml.load_file(Files::Shared().FullPath(path).c_str());
  const pugi::xml_node dictionary = xml.child("plist").child("dict");
  // pugixml keeps what it read before an error, so finding the dictionary does not prove that the
  // file parsed.
  if (!parsed || !dictionary) {
    LogError("{}: {}", path, parsed ? "not a property list" : parsed.description());
    return false;
  }
  // Assigned through the base class, which replaces the value but leaves the document its
  // allocator, where the strings live.
  static_cast<Json&>(json) = PropertyToJson(dictionary, json.GetAllocator());
  return true;
}

// One number stands for both; a member that is missing leaves them as they are.
void ReadPair(const Json& json, std::string_view key, float& first, float& second) {
  const Json* member = FindMember(json, key);
  const std::vector<float> numbers = member ? ToNumbers(*member) : std::vector<float>();
  if (numbers.empty()) return;
  first = numbers.front();
  second = numbers.back();
}

// The span points into `json` and must not outlive it. A missing member or one that is no array
// gives an empty span, so callers can loop without a check.
std::span<const Json> Elements(const Json& json, std::string_view key) {
  const Json* member = FindMember(json, key);
  return member && member->IsArray() ? std::span(member->Begin(), member->End()) : std::span<const Json>();
}

}  // namespace

// A fixed value takes no number from Random.
float ParticleRecipe::Range::Draw() const { return min == max ? min : Random::Float(min, max); }

std::shared_ptr<const ParticleRecipe> ParticleRecipe::Load(const std::string& path) {
  rapidjson::Document json;
  if (!(path.ends_with(".plist") ? LoadPropertyList(path, json) : LoadJsonObject(path, json))) return nullptr;

  auto recipe = std::make_shared<ParticleRecipe>();
  for (const Json& name : Elements(json, "pictures")) {
    if (Picture picture = Picture::Load(name.IsString() ? name.GetString() : "")) recipe->pictures.push_back(picture);
  }
  // Pictures that fail to load are skipped, but one must remain: ParticleSystem::Draw takes a
  // remainder by their number. The colours get a white one below for the same reason.
  if (recipe->pictures.empty()) {
    LogError("{}: a particle file needs \"pictures\"", path);
    return nullptr;
  }
  for (const Json& color : Elements(json, "colors")) recipe->colors.push_back(ToColor(color).value_or(Color::kWhite));
  if (recipe->colors.empty()) recipe->colors.push_back(Color::kWhite);

  // Passing one field twice makes the last number count if the file gives a list.
  ReadPair(json, "duration", recipe->duration, recipe->duration);
  ReadPair(json, "rate", recipe->rate, recipe->rate);
  ReadPair(json, "drag", recipe->drag, recipe->drag);
  ReadPair(json, "life", recipe->life.min, recipe->life.max);
  ReadPair(json, "angle", recipe->angle.min, recipe->angle.max);
  ReadPair(json, "speed", recipe->speed.min, recipe->speed.max);
  ReadPair(json, "size", recipe->size.min, recipe->size.max);
  ReadPair(json, "end_scale", recipe->end_scale.min, recipe->end_scale.max);
  ReadPair(json, "spin", recipe->spin.min, recipe->spin.max);
  ReadPair(json, "area", recipe->area.x, recipe->area.y);
  ReadPair(json, "gravity", recipe->gravity.x, recipe->gravity.y);
  const Json* additive = FindMember(json, "additive");
  recipe->additive = additive && additive->IsTrue();
  return recipe;
}

}  // namespace engine
