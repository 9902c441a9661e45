#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "Engine/Base/Geometry.h"

class GameBaseFood;
class GameMakingFood;
class GameObject;
class MainFoodInfo;
class ProcessMakingFood;

// A good player. It looks at the running kitchen, as it would at the screen, and says where to tap next; it changes
// nothing itself. It knows the level's menu but not who will order what, keeps within the level's conditions, and
// follows the hand of a tutorial.
class Cook {
 public:
  struct Pace {
    float seconds_between_taps = 0.5f;
    // Before it notices a new order, or that food is done.
    float reaction_seconds = 0.4f;
  };

  struct Tap {
    engine::Vec2 point;
    bool twice = false;
  };

  Cook() = default;
  explicit Cook(Pace pace) : pace_(pace) {}

  // It saves dishes up for combos on a level that asks for them; with this, on every level.
  void set_always_combos(bool always) { always_combos_ = always; }

  // Call once for every `dt` of game time.
  std::optional<Tap> NextTap(float dt);

  // A tap that reaches the object's own widget, in the middle if possible; nothing when it is hidden or covered.
  static std::optional<Tap> TapOn(const GameObject& object, bool twice = false);

 private:
  using Ingredients = std::vector<int>;
  // What lies on each slot on which dishes are put together, in the order in which they take ingredients.
  using Board = std::vector<std::pair<GameMakingFood*, Ingredients>>;

  // One dish that a guest is waiting for, and the slot on which it is, or will be, made.
  struct Wish {
    MainFoodInfo* dish;
    Ingredients recipe;
    GameMakingFood* slot = nullptr;
    // Nothing more has to go on it.
    bool is_assembled = false;
  };
  using Wishes = std::vector<Wish>;

  void Watch(float dt);
  bool HasNoticed(const void* thing) const;
  std::vector<ProcessMakingFood*> CookSlots() const;
  Wishes ReadWishes() const;
  Board ReadBoards() const;
  void Assign(Wishes& wishes, const Board& boards) const;
  int Rate(const Board& boards) const;

  std::optional<Tap> Decide();
  std::optional<Tap> FollowTutorial() const;
  std::optional<Tap> Serve() const;
  std::optional<Tap> Rescue() const;
  std::optional<Tap> StartMachines() const;
  std::optional<Tap> ClearTheWay() const;
  std::optional<Tap> Assemble() const;
  std::optional<Tap> Tidy() const;
  std::optional<Tap> Prepare() const;

  std::vector<GameMakingFood*> FindServable() const;
  bool ShouldHoldForCombo(bool has_work) const;
  int CountUnitsToCook(const GameBaseFood& source) const;
  // The place that takes an ingredient from the source, the first in line that will, which then holds it; null when
  // none does.
  static GameMakingFood* PutOn(Board& boards, const GameBaseFood& source);
  // What could go on a board at a tap now: food done on the heat, filled racks and the plain sources.
  std::vector<const GameBaseFood*> AtHand() const;
  // How much better the boards get when the ingredient is sent to them; nothing when no place takes it.
  std::optional<int> RateAdding(const GameBaseFood& source) const;
  bool IsWished(const GameMakingFood* slot) const;
  // Some wish has a plate that still needs the ingredient.
  bool IsLacking(int ingredient) const;

  Pace pace_;
  bool always_combos_ = false;
  float now_ = 0;
  float next_tap_at_ = 0;
  // Since when each order has been waiting and each food has been done.
  std::map<const void*, float> seen_since_;
  // The unlocked ones.
  std::vector<GameMakingFood*> slots_;
  Wishes wishes_;
  Board boards_;
};
