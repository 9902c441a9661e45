#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/Implementary/GameObject/Tutor/EGameNewFoodTutorId.h"
#include "Classes/Implementary/GameObject/Tutor/ETutorId.h"
#include "Classes/Implementary/GameObject/Tutor/ETutorStepIndex.h"
#include "Engine/Base/Callback.h"
#include "Engine/Base/Ref.h"

class GameBaseFood;
class GameFoodMission;
class GameMachine;
class GameMakingFood;
class MainFoodInfo;
class MatchMakingFood;
class ProcessMachine;
class ProcessMakingFood;
class ProductMachine;
class ProductMakingFood;
class TransferMachine;

// Decides whether a guided tutorial may start, walks it through the step script with the UI locked, and stores it as
// passed. It also leads the walkthrough of a new dish inside a level, which is no tutorial in that sense.
class TutorManager : public engine::Ref {
 public:
  // True when the tutorial was scheduled. On false nothing has changed and no callback will come. What travels with
  // the tutorial to its end, each callback possibly empty: `on_step` runs before each step is shown; `condition` after
  // each step is answered, where false holds the tutorial at that step, except at its last; `on_end` once the tutorial
  // is passed and the UI unlocked; `outside` lets a touch outside a step's target end the tutorial, as passed. The
  // first step shows `delay` seconds later, never inside the call.
  bool CheckTutor(ETutorId id, const std::function<void(ETutorStepIndex)>& on_step,
                  const std::function<bool(ETutorStepIndex)>& condition, const engine::Callback& on_end, float delay,
                  bool outside);
  void RunTutor(ETutorId id, ETutorStepIndex step, const std::function<void(ETutorStepIndex)>& on_step,
                const std::function<bool(ETutorStepIndex)>& condition, const engine::Callback& on_end, bool outside);
  // Stores the pass. If it is a new one, whatever tutorial is running ends.
  void FulfilTutor(ETutorId id);
  void CancelTutor();
  // The game ends, and the manager, which lives for the process, may serve a game launched in it again: a tutorial
  // under way is given up as if its screen had gone, for the engine stops before its waits could tell of that.
  void EndWithTheGame();
  // The step script tells that the player has done the running step, before it acts on that.
  void NoteStepAnswered() { step_answered_ = true; }
  // True when the tutorial must not start now.
  bool IsTutorLimit(ETutorId id) const;

  // Scheduled counts as running.
  bool IsTutorRunning(ETutorId id = ETutorId::kNone) const;
  bool IsTutorRunningStep(ETutorStepIndex step) const { return running_step_ == step; }
  bool IsTutorRunningStepPass(ETutorStepIndex step) const { return running_step_ > step; }

  // The three moments at which tutorials are offered; each answers whether one was started.
  // On entering the map. `next` runs when the tutorial has ended, or at once.
  bool CheckProgressTutor(const engine::Callback& next);
  // Before a level starts. A tutorial that starts also starts the level, so nothing is handed on.
  bool CheckPlayTutor(const engine::Callback& /*unused*/);
  // When a level's detail shows. `on_end` runs only after a tutorial.
  bool CheckPropTutor(const engine::Callback& on_end);

  // The walkthrough of a new dish.
  bool CheckNewFoodTutor(GameFoodMission* order, MainFoodInfo* dish);
  // The text is not read: every step of the walkthrough passes it empty.
  void HandleNewFoodTutor(GameFoodMission* order, MainFoodInfo* dish, const engine::Callback& on_end,
                          EGameNewFoodTutorId kind, const std::string& text);
  EGameNewFoodTutorId GetNewFoodCurTutorID(MainFoodInfo* dish) const;
  bool is_new_food_tutor_running() const { return new_food_running_; }
  MainFoodInfo* cur_tutor_cur_food() const { return new_food_; }
  void ClearTutorNewFoodIds();

  // Where in the kitchen a dish is made; each may be null. `with_product` also accepts the product machine that
  // the dish's topping goes to.
  GameMachine* GetNewFoodMatchMachine(MainFoodInfo* dish, bool with_product) const;
  GameMakingFood* GetNewFoodMatchMakingFood(MainFoodInfo* dish, bool with_product) const;
  GameBaseFood* GetNewFoodMatchBaseFood(MainFoodInfo* dish) const;
  GameBaseFood* GetNewFoodProgressBaseFood(MainFoodInfo* dish) const;
  GameBaseFood* GetNewFoodProgressAuxiliaryBaseFood(MainFoodInfo* dish) const;
  GameBaseFood* GetNewFoodAuxiliaryBaseFood(MainFoodInfo* dish) const;
  ProcessMachine* GetNewFoodProgressMachine(MainFoodInfo* dish) const;
  ProcessMachine* GetNewFoodProgressAuxiliaryMachine(MainFoodInfo* dish) const;
  ProductMachine* GetNewFoodProductMachine(MainFoodInfo* dish) const;
  TransferMachine* GetNewFoodTransferMachine(MainFoodInfo* dish) const;
  ProcessMakingFood* GetNewFoodProgressMakingFood(MainFoodInfo* dish) const;
  ProcessMakingFood* GetNewFoodProgressAuxiliaryMakingFood(MainFoodInfo* dish) const;
  GameMakingFood* GetNewFoodTransferAuxiliaryMakingFood(MainFoodInfo* dish) const;
  ProductMakingFood* GetNewFoodProductMakingFood(MainFoodInfo* dish) const;

 private:
  class Turn;
  // A kind of step, with the cooker's slot that called for it if one did. That is the topping's cooker as often as the
  // dish's own: waiting on, or pointing at, the dish's cooker then would send the player to an empty slot for ever.
  struct NewFoodStep {
    EGameNewFoodTutorId kind = EGameNewFoodTutorId::kNone;
    ProcessMakingFood* slot = nullptr;
  };
  friend class NewFoodGuide;

  void Continue(ETutorId id, ETutorStepIndex step, const std::function<void(ETutorStepIndex)>& on_step,
                const std::function<bool(ETutorStepIndex)>& condition, const engine::Callback& on_end, bool outside);
  void Abandon(int turn);

  NewFoodStep GetNewFoodStep(MainFoodInfo* dish) const;
  NewFoodStep GetNewFoodPlateStep(MainFoodInfo* dish, const MatchMakingFood& plate) const;
  EGameNewFoodTutorId GetNewFoodProductStep(MainFoodInfo* dish) const;
  void EndNewFoodTutor(MainFoodInfo* dish);

  // Counts the waits of all tutorials, so that the end of a stale one is not taken for that of the present one.
  int turn_ = 0;
  bool step_answered_ = false;
  // Ends with the walkthrough, and takes its pending steps with it.
  engine::Lifetime new_food_steps_;
  bool new_food_running_ = false;
  MainFoodInfo* new_food_ = nullptr;
  // The walkthrough's step whose tip is up, until the tip is touched.
  EGameNewFoodTutorId new_food_shown_ = EGameNewFoodTutorId::kNone;
  std::vector<int> walked_food_ids_;
  ETutorId running_id_ = ETutorId::kNone;
  ETutorStepIndex running_step_ = ETutorStepIndex::kNone;
};
