#pragma once

#include <cstdint>
#include <functional>
#include <source_location>
#include <vector>

#include "Classes/Implementary/GameObject/Prop/EGamePropType.h"
#include "Engine/Base/Ref.h"

class GameMonster;
class GameProp;
enum class EPropSubType : int;

// Every field prop of a level, one for each prop type. No level of the game has props yet: one that wants them sets
// the number of types, calls InitGameProps, binds each prop to its node, and activates them.
class PropCollection {
 public:
  PropCollection();
  ~PropCollection();

  void set_type_count(int count) { type_count_ = count; }
  // A row of an unknown sub type leaves its slot null. The props are added after those already held: a level clears
  // the collection before it fills it again.
  bool InitGameProps();
  void ClearGameProps();

  const std::vector<engine::RefPtr<GameProp>>& game_props() const { return game_props_; }
  // Null, after an assertion, for an index that is no prop type or has no slot yet.
  GameProp* game_prop(EGamePropType type) const;
  template <class T>
  T* game_prop_cast(EGamePropType type) const {
    return dynamic_cast<T*>(game_prop(type));
  }
  // The prop that the player holds, or held last.
  GameProp* current_game_prop() const { return current_game_prop_; }
  void set_current_game_prop(GameProp* prop) { current_game_prop_ = prop; }

  // Each walks every slot and answers the number walked.
  int PropsClear();
  int PropsGoReady(EPropSubType sub_type);
  int PropsGoActive(EPropSubType sub_type);
  int SetPropTargetsDisplay(bool show, EPropSubType sub_type);
  // Only the props of exactly that kind: unlike the walks above, kAll selects none.
  void ResetPropsSlotTarget(EPropSubType sub_type);

  // These walk only the slots of the prop types.
  // Leaves only the held prop open to touches.
  void LockProps(EGamePropType held);
  void UnLockProps();
  // Lets every prop hit the monster again.
  void NotifyMonsterOnHitEnd(GameMonster* monster);
  // A monster that appears, ends a trigger or falls asleep: no prop reacts to these yet, so the walks only tell the
  // empty slots.
  void NotifyMonsterAppear(GameMonster* monster);
  void NotifyMonsterOnTriggerEnd(GameMonster* monster);
  void NotifyMonsterSleep(GameMonster* monster);

 private:
  // The slots that the prop types reach.
  size_t TypeSlots() const;
  // Walks the first `count` slots. An empty slot is skipped, and logged at `where`.
  int ForEach(EPropSubType sub_type, const std::function<void(GameProp&)>& operation, size_t count = SIZE_MAX,
              std::source_location where = std::source_location::current());

  int type_count_ = 0;
  GameProp* current_game_prop_ = nullptr;
  std::vector<engine::RefPtr<GameProp>> game_props_;
};
