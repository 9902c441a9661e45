#pragma once

#include <source_location>
#include <string>
#include <string_view>

#include "Classes/Implementary/Data/Ids/EAniFramesEventId.h"
#include "Engine/Base/Color.h"

namespace engine {
class Node;
}

class GameMonster;
class GameObject;
class GameProp;
class StaticRes;

// How monsters and props reach each other and the tables, by the ids in their event parameters.
// A look-up that finds nothing logs an assertion at its asker's place and answers null, or an empty text.
namespace field {

constexpr int kTopZOrder = 100000;

// Who made a look-up: its place, and the words that its assertion logs there. A monster's callbacks give their own
// name (`{__func__}`), which is how their readers know them; a prop's are known by their place alone.
struct Asker {
  // Not explicit: a look-up is asked as `{__func__}`, or with nothing.
  Asker(std::string_view words = {}, std::source_location place = std::source_location::current())
      : said(words), where(place) {}

  std::string_view said;
  std::source_location where;
};

GameMonster* MonsterById(int id, const Asker& asker = {});
GameProp* PropById(int id, const Asker& asker = {});
const StaticRes* PictureById(int id, const Asker& asker = {});
// Bones, slots and nodes are named through the string table.
std::string NameById(int string_id, const Asker& asker = {});
EAniFramesEventId FrameId(const std::string& frame_name);

// Under the developer's flag, covers the object's collision area with a colour and returns that node; else null.
engine::Node* AddDebugArea(const GameObject& object, engine::Color color);

}  // namespace field
