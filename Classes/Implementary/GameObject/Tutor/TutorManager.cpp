#include "Classes/Implementary/GameObject/Tutor/TutorManager.h"

#include <fmt/core.h>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/GameObject/Tutor/TutorContext.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Engine/Base/Scheduler.h"

using namespace engine;
using namespace tutor;

// One wait of a running tutorial: for its start, or for a step to be done. The callbacks that can end the wait share
// it. When a screen change drops them all unused the tutorial could never go on, so it is given up.
class TutorManager::Turn {
 public:
  explicit Turn(TutorManager& manager) : manager_(manager), number_(++manager.turn_) { manager.step_answered_ = false; }
  Turn(const Turn&) = delete;
  Turn& operator=(const Turn&) = delete;

  // On the next frame: this runs in the middle of taking a screen apart, or the whole game.
  ~Turn() {
    if (!taken_)
      Scheduler::Shared().RunOnGameThread([&manager = manager_, number = number_] { manager.Abandon(number); });
  }

  static Callback EndedBy(std::shared_ptr<Turn> turn, Callback callback) {
    return [turn = std::move(turn), callback = std::move(callback)] {
      turn->taken_ = true;
      callback();
    };
  }

 private:
  TutorManager& manager_;
  int number_;
  bool taken_ = false;
};

bool TutorManager::IsTutorRunning(ETutorId id) const {
  return id == ETutorId::kNone ? running_id_ != ETutorId::kNone : running_id_ == id;
}

bool TutorManager::CheckTutor(ETutorId id, TutorOptions options) {
  // A new dish's walkthrough holds the one overlay: a lesson's tip would take the place of the walkthrough's, which
  // would then wait for good for a touch that can no longer come, the level's pause button and orders held with it.
  if (IsTutorRunning() || new_food_running_ || User().IsPassTutor(id) || IsTutorLimit(id)) return false;
  LockScreen();
  running_id_ = id;
  After(options.delay, Turn::EndedBy(std::make_shared<Turn>(*this),
                                     [this, id, options] { RunTutor(id, UserInfo::GetTutorStartIndex(id), options); }));
  return true;
}

void TutorManager::RunTutor(ETutorId id, ETutorStepIndex step, const TutorOptions& options) {
  if (!IsTutorRunning(id)) return;
  Call(options.on_step, step);
  running_step_ = step;
  Common::SharedPlatform().SetCrashlyStringValue("HandleTutor", fmt::format("{}_{}", ToInt(id), ToInt(step)));

  const auto turn = std::make_shared<Turn>(*this);
  const Callback next = [this, id, step, options] { Continue(id, step, options); };
  const Callback pass = [this, id, on_end = options.on_end] {
    FulfilTutor(id);
    Call(on_end);
  };
  Screens().HandleTutor(id, step, Turn::EndedBy(turn, next), Turn::EndedBy(turn, pass), options.outside);
}

void TutorManager::Continue(ETutorId id, ETutorStepIndex step, const TutorOptions& options) {
  const bool may_go_on = !options.condition || options.condition(step);
  if (step == UserInfo::GetTutorEndIndex(id)) {
    FulfilTutor(id);
    Call(options.on_end);
  } else if (may_go_on) {
    RunTutor(id, static_cast<ETutorStepIndex>(ToInt(step) + 1), options);
  }
}

void TutorManager::Abandon(int turn) {
  if (turn != turn_ || !IsTutorRunning()) return;
  if (step_answered_ && running_step_ == UserInfo::GetTutorEndIndex(running_id_)) FulfilTutor(running_id_);
  if (IsTutorRunning()) CancelTutor();
}

void TutorManager::EndWithTheGame() {
  Abandon(turn_);
  ClearTutorNewFoodIds();
}

void TutorManager::FulfilTutor(ETutorId id) {
  if (User().FulfilTutor(id)) CancelTutor();
}

void TutorManager::CancelTutor() {
  running_id_ = ETutorId::kNone;
  running_step_ = ETutorStepIndex::kNone;
  UnlockScreen();
}
