#pragma once

#include <vector>

#include "Classes/Implementary/GameObject/Machine/GameMachine.h"

class MainFoodInfo;

// The machines of the current kitchen, by ascending id.
class MachineCollection : public engine::Ref {
 public:
  bool InitGameMachines(int chapter_id);
  void ClearGameMachines();
  bool MachineTick(float dt);
  // Each returns the number of machines.
  int ResetGameMachines();
  int CheckGameMachinesActive();
  int PauseMachines();
  int ResumeMachines();
  int AutoProduce();

  // Developer auto-play.
  bool CheckHelperMatch();
  bool CheckHelperTransfer(GameBaseFood* food);

  GameMachine* game_machine(int machine_id) const;
  GameMachine* game_machine_for_index(int index) const;
  void GetGameMachines(std::vector<GameMachine*>& machines) const;
  void GetChapterMainFoodMachines(std::vector<GameMachine*>& machines) const;
  void GetChapterMatchMachines(std::vector<GameMachine*>& machines, bool with_trays) const;
  void GetChapterProcessMachines(std::vector<GameMachine*>& machines) const;
  void GetChapterVectorMachines(std::vector<GameMachine*>& machines) const;
  void CheckNewMachines(std::vector<GameMachine*>& machines) const;
  // The first tray with room for the dish.
  VectorMachine* GetCurVectorMachine(MainFoodInfo* food) const;
  bool ExistAlmostCookFailedFood(GameMakingFood* /*slot*/, bool /*flag*/) const { return false; }

 private:
  std::vector<engine::RefPtr<GameMachine>> machines_;
};
