/*
 * Turns the ids in event parameters into monsters, props, pictures and names, and draws the debug
 * areas. Each look-up asks one shared collection or table and passes its asker on to Verify, so a
 * failure is logged against the caller rather than here.
 */
#include "Classes/Implementary/GameObject/Monster/Field.h"

#include "Classes/Implementary/Data/Static/FramesEventTbl.h"
#include "Classes/Implementary/Data/Static/GameStringTbl.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Classes/Implementary/GameObject/GameObject.h"
#include "Classes/Implementary/GameObject/Monster/MonsterCollection.h"
#include "Classes/Implementary/GameObject/Prop/PropCollection.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/ShapeNode.h"

using namespace engine;

namespace field {

// Rows count from 1 and the collection from 0, so id 1 asks for index 0; PropById shifts the same
// way.
GameMonster* MonsterById(int id, const Asker& asker) {
  GameMonster* monster = RuntimeInfo::SharedMonsterCollection().game_monster(static_cast<EGameMonsterType>(id - 1));
  Verify(monster, asker.said, asker.where);
  return monster;
}

GameProp* PropById(int id, const Asker& asker) {
  GameProp* prop = RuntimeInfo::SharedPropCollection().game_prop(static_cast<EGamePropType>(id - 1));
  Verify(prop, asker.said, asker.where);
  return prop;
}

// Picture ids are used as they stand, without the shift by one.
const StaticRes* PictureById(int id, const Asker& asker) {
  const StaticRes* picture = StaticResTbl::SharedStaticResTbl().static_res(static_cast<EResId>(id));
  Verify(picture, asker.said, asker.where);
  return picture;
}

std::string NameById(int string_id, const Asker& asker) {
  std::string name = GameStringTbl::SharedGameStringTbl().str(static_cast<EStringId>(string_id));
  Verify(!name.empty(), asker.said, asker.where);
  return name;
}

EAniFramesEventId FrameId(const std::string& frame_name) {
  return FramesEventTbl::SharedFramesEventTbl().frame_event_id(frame_name);
}

Node* AddDebugArea(const GameObject& object, Color color) {
  constexpr std::uint8_t kOpacity = 102;
  if (!RuntimeInfo::SharedRuntimeInfo().is_draw_debug() || !object.node()) return nullptr;
  const Rect area = object.GetObjAreaInWorld();
  ShapeNode* shape = ShapeNode::Create();
  // The area is in world space but the shape is a child of the node, so its origin is converted
  // first. An opacity of 102 out of 255 lets the object show through at 40 percent.
  shape->AddRect({object.node()->ConvertToNodeSpace(area.origin), area.size}, {color.r, color.g, color.b, kOpacity});
  object.node()->AddChild(shape);
  return shape;
}

}  // namespace field
