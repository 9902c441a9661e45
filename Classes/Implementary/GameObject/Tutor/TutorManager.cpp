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

bool TutorManager::CheckTutor(ETutorId id, const std::function<void(ETutorStepIndex)>& on_step,
                              const std::function<bool(ETutorStepIndex)>& condition, const Callback& on_end,
                              float delay, bool outside) {
  // A new dish's walkthrough holds the one overlay: a lesson's tip would take the place of the walkthrough's, which
  // would then wait for good for a touch that can no longer come, the level's pause button and orders held with it.
  if (IsTutorRunning() || new_food_running_ || User().IsPassTutor(id) || IsTutorLimit(id)) return false;
  LockScreen();
  running_id_ = id;
  After(delay, Turn::EndedBy(std::make_shared<Turn>(*this), [this, id, on_step, condition, on_end, outside] {
          RunTutor(id, UserInfo::GetTutorStartIndex(id), on_step, condition, on_end, outside);
        }));
  return true;
}

void TutorManager::RunTutor(ETutorId id, ETutorStepIndex step, const std::function<void(ETutorStepIndex)>& on_step,
                            const std::function<bool(ETutorStepIndex)>& condition, const Callback& on_end,
                            bool outside) {
  // The running tutorial must be this one, not just any: a start that waited past the end of its own tutorial would
  // otherwise show its steps inside the one that followed, under that one's id.
  if (!IsTutorRunning(id)) return;
  Call(on_step, step);
  running_step_ = step;
  Common::SharedPlatform().SetCrashlyStringValue("HandleTutor", fmt::format("{}_{}", ToInt(id), ToInt(step)));

  const auto turn = std::make_shared<Turn>(*this);
  const Callback next = [this, id, step, on_step, condition, on_end, outside] {
    Continue(id, step, on_step, condition, on_end, outside);
  };
  const Callback pass = [this, id, on_end] {
    FulfilTutor(id);
    Call(on_end);
  };
  Screens().HandleTutor(id, step, Turn::EndedBy(turn, next), Turn::EndedBy(turn, pass), outside);
}

void TutorManager::Continue(ETutorId id, ETutorStepIndex step, const std::function<void(ETutorStepIndex)>& on_step,
                            const std::function<bool(ETutorStepIndex)>& condition, const Callback& on_end,
                            bool outside) {
  const bool may_go_on = !condition || condition(step);
  if (step == UserInfo::GetTutorEndIndex(id)) {
    FulfilTutor(id);
    Call(on_end);
  } else if (may_go_on) {
    RunTutor(id, static_cast<ETutorStepIndex>(ToInt(step) + 1), on_step, condition, on_end, outside);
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
