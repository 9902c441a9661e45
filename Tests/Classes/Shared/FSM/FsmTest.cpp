/*
 * Drives state machines tick by tick and compares the order of their callbacks, gathered in one
 * string, with the order expected. A request changes the current state at once, while exit and
 * enter wait for a tick, in which the root runs before its child. Some tests change states,
 * callbacks and machines from inside a running pass. In the trace a plus marks an enter, a minus
 * an exit, an exclamation mark an event, and a bare name an update.
 */
#include <memory>

#include "Classes/Shared/FSM/FsmScheduler.h"
#include "Classes/Shared/FSM/GlobalSchedule.h"
#include "Engine/Base/Scheduler.h"
#include "Tests/Support/DataTest.h"

namespace {

// The event that every state of the machine traces.
constexpr int kTraced = 7;

// A machine in state 0 of three, all of whose callbacks leave a trace.
class FsmTest : public DataTest {
 protected:
  // A machine needs no tables, so the data set-up is left out; the log is still watched.
  void SetUp() override {
    fsm_ = scheduler_.AddFsm();
    for (int id = 0; id < 3; ++id) Trace(fsm_->AddNativeState(id), std::to_string(id));
    Trace(fsm_, "R");
    fsm_->GoState(0);
    // The first tick is spent here, so each test starts with the root and state 0 entered and an
    // empty trace.
    EXPECT_EQ(Tick(), "+R R +0 0 ");
  }

  void Trace(NativeState* state, const std::string& name) {
    StateInfo& info = state->state_info();
    // The name is copied into each callback, since it may be a temporary that is gone before they
    // run.
    info.AddOnEnterInfo(this, [=, this](BaseState*) { trace_ += "+" + name + " "; });
    info.AddOnExitInfo(this, [=, this](BaseState*) { trace_ += "-" + name + " "; });
    info.AddUpdateInfo(this, [=, this](float, BaseState*) { trace_ += name + " "; });
    info.AddEventInfo(kTraced, this, [=, this](int) { trace_ += "!" + name + " "; });
  }

  std::string Tick(float dt = 0.2f) {
    engine::DrainAutoreleasePool();
    scheduler_.Tick(dt);
    return std::exchange(trace_, "");
  }

  FsmScheduler& scheduler_ = FsmScheduler::SharedFsmScheduler();
  Fsm* fsm_ = nullptr;
  std::string trace_;
  // Only its address counts, as a second owner whose callbacks can be removed without those of the
  // fixture.
  int other_owner_ = 0;
};

TEST_F(FsmTest, RequestsTakeEffectAtOnceButSwitchInTheNextTick) {
  fsm_->GoState(1);
  fsm_->GoState(2);
  EXPECT_EQ(fsm_->current_state_id(), 2);
  EXPECT_EQ(fsm_->previous_state_id(), 1);
  fsm_->HandleEvent(kTraced);
  // State 1 was requested but never entered, so the exit is that of state 0, which ran last, and
  // not of the previous state.
  EXPECT_EQ(Tick(), "!R !2 R -0 +2 2 ");

  fsm_->GoState(1);
  fsm_->GoState(2);
  EXPECT_EQ(Tick(), "R 2 ") << "there and back is no switch";
}

TEST_F(FsmTest, TheRootsRequestIsActedOnInTheSameTickAndAChildsInTheNext) {
  fsm_->state_info().AddTransformInfo(
      nullptr, [](float, BaseState*) { return true; }, fsm_, 2);
  fsm_->state_info().AddTransformInfo(
      nullptr, [](float, BaseState*) { return true; }, fsm_, 1);
  // Both conditions hold and the one added last wins, so the root goes to 1. The request for 0
  // made on entering 1 waits a tick, and 1 is still updated.
  fsm_->GetState(1)->state_info().AddOnEnterInfo(this, [this](BaseState*) { fsm_->GoState(0); });
  EXPECT_EQ(Tick(), "R -0 +1 1 ");
  // Otherwise the root would ask for state 1 again in the next tick.
  fsm_->state_info().ClearTransformInfo();
  EXPECT_EQ(Tick(), "R -1 +0 0 ");
}

TEST_F(FsmTest, AnInactiveRootOnlyPassesEventsOn) {
  fsm_->set_active(false);
  fsm_->HandleEvent(kTraced);
  EXPECT_EQ(Tick(), "!0 ");
}

TEST_F(FsmTest, DelaysAreTestedBeforeTheFrameCounts) {
  // At 0.2 a tick, the four ticks find 0, 0.2, 0.4 and 0.6 elapsed, so the delay of 0.5 is met in
  // the fourth and a delay of 0 in the first.
  fsm_->GoStateDelay(Fsm::kRootState, 1, 0.5f);
  fsm_->HandleEventDelay(kTraced, 0);
  EXPECT_EQ(Tick(), "!R !0 R 0 ");
  EXPECT_EQ(Tick(), "R 0 ");
  EXPECT_EQ(Tick(), "R 0 ");
  EXPECT_EQ(Tick(), "R -0 +1 1 ");

  // A handler of the delayed event asks for it again: its request is the newest, and stands.
  fsm_->state_info().AddEventInfo(kTraced, this, [this](int event) { fsm_->HandleEventDelay(event, 0); });
  fsm_->HandleEventDelay(kTraced, 0);
  EXPECT_EQ(Tick(), "!R !1 R 1 ");
  // The request made inside the handler waits for this tick, so even a delay of 0 does not loop
  // within one.
  EXPECT_EQ(Tick(), "!R !1 R 1 ");
}

TEST_F(FsmTest, LeavingANestedStateExitsOnlyItsLeaf) {
  NestedState* nested = fsm_->AddNestedState(5);
  Trace(nested, "N");
  Trace(nested->AddNativeState(6), "6");
  fsm_->GoState(5, 6);
  // State 1 is a leaf with no child to go to, so this changes nothing.
  fsm_->GoState(1, 6);
  fsm_->GoState(5);
  EXPECT_EQ(Tick(), "R -0 +N N +6 6 ");
  fsm_->GoState(0);
  EXPECT_EQ(Tick(), "R -6 +0 0 ");

  // This reaches the callbacks of nested states too, so the switch to 5 leaves no trace.
  fsm_->RemoveStateInfoForTarget(this);
  fsm_->GoState(5);
  EXPECT_EQ(Tick(), "");
}

TEST_F(FsmTest, APassSkipsWhatItRemovesAndPostponesWhatItAdds) {
  StateInfo& info = fsm_->GetState(0)->state_info();
  info.AddUpdateInfo(&other_owner_, [&](float, BaseState*) {
    // This removes the running callback itself as well as the one behind it, which is why "new" is
    // added just once.
    info.RemoveAllTarget(&other_owner_);
    info.AddUpdateInfo(nullptr, [this](float, BaseState*) { trace_ += "new "; });
  });
  info.AddUpdateInfo(&other_owner_, [this](float, BaseState*) { trace_ += "removed "; });
  info.AddUpdateInfo(this, [this](float, BaseState*) { trace_ += "last "; });
  EXPECT_EQ(Tick(), "R 0 last ");
  EXPECT_EQ(Tick(), "R 0 last new ");
}

TEST_F(FsmTest, AStateMayRemoveItselfAndAMachineMayRemoveMachines) {
  Fsm* doomed = scheduler_.AddFsm();
  Trace(doomed, "D");
  Trace(scheduler_.AddFsm(), "S");
  // The pass goes on after its own machine is removed: the doomed one, next in line, is skipped, S
  // still runs, and L waits for the next tick.
  fsm_->GetState(0)->state_info().AddUpdateInfo(this, [&](float, BaseState*) {
    fsm_->RemoveState(0);
    EXPECT_TRUE(scheduler_.RemoveFsm(fsm_));
    EXPECT_TRUE(scheduler_.RemoveFsm(doomed));
    Trace(scheduler_.AddFsm(), "L");
  });
  EXPECT_EQ(Tick(), "R 0 +S S ");
  EXPECT_EQ(Tick(), "S +L L ");
}

// As at process exit, where the shared scheduler may go before the owner of a machine that the frame's pool holds.
TEST_F(FsmTest, AMachineThatOutlivesItsSchedulerRunsNoFurtherCallbackAndLeavesItAlone) {
  engine::RefPtr<Fsm> kept;
  {
    // On the heap, so that the sanitizer build catches a touch after it has gone.
    const auto scheduler = std::make_unique<FsmScheduler>();
    kept = scheduler->AddFsm();
    EXPECT_EQ(kept->scheduler(), scheduler.get());
    Trace(kept.get(), "K");
    scheduler->Tick(0.2f);
    EXPECT_EQ(std::exchange(trace_, ""), "+K K ");
  }
  kept->Tick(0.2f);
  EXPECT_EQ(trace_, "");
  // What its owner does when it goes.
  EXPECT_EQ(kept->scheduler(), nullptr);
  if (FsmScheduler* scheduler = kept->scheduler()) scheduler->RemoveFsm(kept);
}

TEST_F(FsmTest, RequestsForLeavesAndOwnerlessEntersAreIgnoredAndAReplacedChildIsNoLongerCurrent) {
  fsm_->GoState(1, 2);
  fsm_->GoState(9, 2);
  EXPECT_EQ(fsm_->current_state_id(), 0);

  StateInfo& info = fsm_->GetState(1)->state_info();
  // Without an owner an enter callback is not run, though an update callback is.
  info.AddOnEnterInfo(nullptr, [this](BaseState*) { trace_ += "ownerless enter "; });
  info.AddUpdateInfo(nullptr, [this](float, BaseState*) { trace_ += "ownerless update "; });
  info.AddEventInfo(BaseState::kNoState, this, [this](int) { trace_ += "no event "; });
  fsm_->GoState(1);
  fsm_->HandleEvent(BaseState::kNoState);
  EXPECT_EQ(Tick(), "R -0 +1 1 ownerless update ");

  // The id belongs to the current leaf, which the nested state replaces, so the root is left with
  // no current state.
  NestedState* nested = fsm_->AddNestedState(1);
  EXPECT_EQ(fsm_->current_state_id(), BaseState::kNoState);
  EXPECT_EQ(fsm_->previous_state_id(), 0);
  nested->AddNativeState(0);
  EXPECT_EQ(fsm_->FindNestedState(1), nested);
  EXPECT_EQ(fsm_->FindNativeState(0), fsm_->GetState(0)) << "a child before its nephews";
  EXPECT_EQ(fsm_->FindNestedState(2), nullptr);
  EXPECT_EQ(Tick(), "R ") << "the replaced leaf is not exited";
  EXPECT_THAT(log_.TakeComplaints(), testing::StartsWith("Classes/Shared/FSM/NestedState.cpp function:ExitState line:"))
      << "by its place alone";
}

TEST_F(FsmTest, TheGlobalScheduleTicksUntilItIsPausedOrStopped) {
  // The engine's scheduler is ticked here, not that of the machines, so a trace appears only if
  // the global schedule passes the frame on.
  const auto frame = [this] {
    engine::Scheduler::Shared().Tick(0.1f);
    return std::exchange(trace_, "");
  };
  GlobalSchedule::Start(0, 0);
  EXPECT_EQ(frame(), "R 0 ");
  // A second start replaces the schedule rather than adding one, which would tick every machine twice a frame.
  GlobalSchedule::Start(0, 0);
  EXPECT_THAT(log_.TakeComplaints(), testing::AllOf(testing::HasSubstr("p_schedule_instance_ is null !"),
                                                    testing::HasSubstr("function:GlobalSchedule line:")));
  EXPECT_EQ(frame(), "R 0 ");
  GlobalSchedule::Pause();
  EXPECT_EQ(frame(), "");
  GlobalSchedule::Resume();
  EXPECT_EQ(frame(), "R 0 ");
  GlobalSchedule::Stop();
  EXPECT_EQ(frame(), "");
  GlobalSchedule::Stop();
  EXPECT_THAT(log_.TakeComplaints(), testing::HasSubstr("p_schedule_instance_ is null !"));
}

}  // namespace
