/*
 * Shows or hides a picture in answer to two events, dress up and dress down, which register_fsm
 * binds to their handlers once the base has registered. Dressing acts at once and takes the
 * picture from the monster's record, while undressing fades the node out and hides it only
 * afterwards.
 */
#include "Classes/Implementary/GameObject/Monster/GameSkinMonster.h"

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MonsterInfo.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Scene/Node.h"

using namespace engine;

namespace {

constexpr float kUndressSeconds = 0.2f;

}  // namespace

void GameSkinMonster::InitMonster(EGameMonsterType type, Node* node, bool capture) {
  GameMonster::InitMonster(type, node, capture);
  RegisterTouchListener();
}

void GameSkinMonster::CopyFrom(Ref* other) {
  GameMonster::CopyFrom(other);
  CopyImageFrom(dynamic_cast<GameSkinMonster*>(other));
}

bool GameSkinMonster::register_fsm() {
  if (!GameMonster::register_fsm()) return false;
  Listen(EMonsterEvent::kDressUp, &GameSkinMonster::monster_dressup);
  Listen(EMonsterEvent::kDressDown, &GameSkinMonster::monster_dressdown);
  return true;
}

void GameSkinMonster::monster_dressup(int /*event*/) {
  // Undressing leaves the picture hidden, or still fading.
  StopAll();
  SetVisible(true);
  RefreshImgRes(monster_info()->current_game_res_id());
}

// The node stays visible for the 0.2 seconds of the fade and is hidden by the callback at its end.
void GameSkinMonster::monster_dressdown(int /*event*/) {
  Common::SharedActionCollection().FadeOutNode(node(), kUndressSeconds, act::Do(Guard([this] { SetVisible(false); })),
                                               true);
}
