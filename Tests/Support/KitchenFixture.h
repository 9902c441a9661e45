#pragma once

#include <vector>

#include "Classes/Implementary/Data/Enums/ELevelConditionType.h"
#include "Classes/Implementary/Data/Enums/ELevelLimitType.h"
#include "Classes/Implementary/Data/Enums/ELevelObjectiveType.h"
#include "Classes/Implementary/Data/Ids/EFunctionPropId.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/MakingFood/GameMakingFood.h"
#include "Tests/Support/GameTest.h"

class GameFoodMission;

// The rows of the shipped kitchens that the tests cook with.
namespace grill {
inline constexpr int kChapter = 1;
inline constexpr int kBun = 101, kPatty = 102, kCheese = 103, kLettuce = 104;
inline constexpr int kBurger = 101, kLettuceBurger = 103, kJuice = 111, kFries = 112;
inline constexpr int kBoard = 151, kGrill = 152, kJuicer = 153, kFryer = 154;
}  // namespace grill

namespace noodles {
inline constexpr int kChapter = 2;
inline constexpr int kNoodles = 201, kEgg = 202, kTeaTopping = 206;
inline constexpr int kRamen = 201, kEggRamen = 203, kToppedTea = 212, kDumplings = 221;
inline constexpr int kBowls = 251, kPots = 252, kTray = 253, kTeaUrn = 254, kSteamer = 255;
}  // namespace noodles

namespace pizzeria {
inline constexpr int kChapter = 3;
inline constexpr int kDough = 301, kCookedTopping = 302;
inline constexpr int kToppedPizza = 303, kSoda = 311;
inline constexpr int kBoard = 351, kOven = 352, kPan = 353, kRack = 354, kFountain = 355;
}  // namespace pizzeria

// A level made to measure, in a shipped kitchen with everything unlocked and fully upgraded.
struct LevelSetup {
  int chapter = grill::kChapter;
  // The dishes of each order, in the order of their coming.
  std::vector<std::vector<int>> orders = {{grill::kBurger}};
  ELevelObjectiveType objective_type = ELevelObjectiveType::kTurnover;
  int objective = 1;
  ELevelLimitType limit_type = ELevelLimitType::kGuests;
  // 0 is as many guests as there are orders.
  int limit = 0;
  ELevelConditionType condition = ELevelConditionType::kNone;
  int patience = 60;
  int appear = 0;
  std::vector<EFunctionPropId> boosters = {};
};

// A test that plays in a kitchen, by real taps, as a player who needs no tutorial.
class KitchenFixture : public GameTest {
 protected:
  // Far enough into a chapter for everything to be unlocked.
  static constexpr int kLevel = 20;

  void BootToMap(std::string_view options = "");
  // Each goes to the play screen and returns when the first guests are on their way.
  void Start(const LevelSetup& setup);
  // A level as it is shipped, with the upgrades that its row counts on.
  void StartShipped(int chapter, int level, int grade);

  void Tap(const GameObject* object);
  void DoubleTap(const GameObject* object);
  void TapSource(int base_food_id);
  void TapSlot(int machine_id, int index) { Tap(Slot(machine_id, index)); }
  template <typename Kind = GameMakingFood>
  static Kind* Slot(int machine_id, int index) {
    return dynamic_cast<Kind*>(FindSlot(machine_id, index));
  }
  static GameFoodMission& Order(int index);

  // These fail the test when it never comes true.
  void WaitUntil(const std::function<bool()>& condition, float seconds = 30,
                 std::source_location where = std::source_location::current());
  void WaitForOrders(int running);
  // Returns the game time that it took.
  float TimeUntil(const std::function<bool()>& condition);

  // Puts a plain burger on the first free plate.
  void MakeBurger();
  // Taps the juicer's next full glass.
  void ServeJuice();

 private:
  static GameMakingFood* FindSlot(int machine_id, int index);
  LevelInfo& Reach(int chapter, int level);
  void OpenKitchen();
};
