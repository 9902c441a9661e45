#pragma once

#include "Classes/Implementary/GameObject/Tutor/TutorManager.h"
#include "Engine/Base/Geometry.h"

struct TutorStep;

// Shows one step of a new dish's walkthrough and arranges for what follows it. It is a value: its pending callbacks
// hold copies, and do nothing once the walkthrough has ended.
class NewFoodGuide {
 public:
  NewFoodGuide(TutorManager& manager, GameFoodMission* order, MainFoodInfo* dish, engine::Callback on_end)
      : manager_(manager), order_(order), dish_(dish), on_end_(std::move(on_end)) {}

  // kNone shows the step that the kitchen calls for.
  void Run(EGameNewFoodTutorId kind = EGameNewFoodTutorId::kNone) const;

 private:
  TutorStep Prepare(TutorManager::NewFoodStep step) const;
  TutorStep OrderStep() const;
  TutorStep Cooking(TutorStep step, const ProcessMachine* cooker) const;
  TutorStep StartProductStep() const;
  TutorStep ServeStep() const;
  TutorStep ToppingHintStep() const;
  void WaitForCooker(ProcessMakingFood& slot) const;
  void WaitForProduct() const;
  int ProductClockIndex(const ProductMachine& producer) const;
  engine::Rect OrderBox() const;

  void OnTouched(EGameNewFoodTutorId kind) const;
  void NoteWalked() const;
  void EndEarly() const;
  void Later(float seconds, engine::Callback callback) const;

  TutorManager& manager_;
  GameFoodMission* order_;
  MainFoodInfo* dish_;
  engine::Callback on_end_;
};
