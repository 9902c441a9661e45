#pragma once

#include <string>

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
// A look-up that finds nothing logs an assertion and answers null, or an empty text.
namespace field {

constexpr int kTopZOrder = 100000;

GameMonster* MonsterById(int id);
GameProp* PropById(int id);
const StaticRes* PictureById(int id);
// Bones, slots and nodes are named through the string table.
std::string NameById(int string_id);
EAniFramesEventId FrameId(const std::string& frame_name);

// Under the developer's flag, covers the object's collision area with a colour and returns that node; else null.
engine::Node* AddDebugArea(const GameObject& object, engine::Color color);

}  // namespace field
