/*
 * Holds the single schedule object and registers its update with the engine's scheduler. Each
 * update ticks the shared `FsmScheduler` and then the `AdsController`. The instance is the key of
 * the registration, so pausing, resuming and unscheduling all need it to be set.
 */
#include "Classes/Shared/FSM/GlobalSchedule.h"

#include "Classes/Shared/FSM/FsmScheduler.h"
#include "Classes/Shared/Tools/Platform/AdsController.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Scheduler.h"

using namespace engine;

namespace {

constexpr const char* kInstanceMessage = "p_schedule_instance_ is null !";

}  // namespace

RefPtr<GlobalSchedule> GlobalSchedule::p_schedule_instance_;

GlobalSchedule::GlobalSchedule(float interval, float delay) {
  Verify(!p_schedule_instance_, kInstanceMessage);
  Scheduler::Shared().Schedule(
      this, "global", [this](float dt) { globalUpdate(dt); }, interval, delay);
}

// A second start replaces the schedule rather than adding one, which would tick every machine twice a frame.
void GlobalSchedule::Start(float interval, float delay) {
  RefPtr<GlobalSchedule> schedule = MakeRef<GlobalSchedule>(interval, delay);
  Dispose();
  p_schedule_instance_ = std::move(schedule);
}

void GlobalSchedule::Stop() {
  if (Verify(p_schedule_instance_ != nullptr, kInstanceMessage)) Dispose();
}

void GlobalSchedule::Pause() {
  if (Verify(p_schedule_instance_ != nullptr, kInstanceMessage)) Scheduler::Shared().Pause(p_schedule_instance_.get());
}

void GlobalSchedule::Resume() {
  if (Verify(p_schedule_instance_ != nullptr, kInstanceMessage)) Scheduler::Shared().Resume(p_schedule_instance_.get());
}

// Does nothing when no schedule exists, so `Start` can call it the first time as well; `Stop`
// checks for the instance first.
void GlobalSchedule::Dispose() {
  // The scheduled lambda holds a bare `this`, so it has to be unscheduled before the reference is
  // dropped.
  if (p_schedule_instance_) Scheduler::Shared().UnscheduleAll(p_schedule_instance_.get());
  p_schedule_instance_.reset();
}

void GlobalSchedule::globalUpdate(float dt) {
  FsmScheduler::SharedFsmScheduler().Tick(dt);
  AdsController::SharedAdsController().Tick(dt);
}
