#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineInfo.h"
#include "Classes/Implementary/Data/Enums/ELevelLimitType.h"
#include "Classes/Implementary/Data/Ids/EFunctionPropId.h"
#include "Classes/Implementary/Data/Static/StaticBaseFoodTbl.h"
#include "Classes/Implementary/Data/Static/StaticMachineTbl.h"
#include "Classes/Implementary/GameAudio/GameAudioManager.h"
#include "Classes/Implementary/GameObject/BaseFood/BaseFoodCollection.h"
#include "Classes/Implementary/GameObject/BaseFood/GameBaseFood.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/Machine/GameMachine.h"
#include "Classes/Implementary/GameObject/Machine/MachineCollection.h"
#include "Classes/Implementary/GameObject/Machine/ProcessMachine.h"
#include "Classes/Implementary/GameObject/Machine/ProductMachine.h"
#include "Classes/Implementary/GameObject/MakingFood/ProcessMakingFood.h"
#include "Classes/Implementary/GameObject/MakingFood/ProductMakingFood.h"
#include "Engine/Audio/AudioEngine.h"
#include "Engine/Audio/EffectStarts.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Engine/UI/ImageView.h"
#include "Tests/Driver/Cook.h"
#include "Tests/Support/KitchenFixture.h"

using namespace engine;
using namespace kitchen;
using testing::ElementsAre;

namespace {

using MachinesTest = KitchenFixture;

constexpr float kFrames = 0.07f;
// The grill's level that brings the fryer.
constexpr int kFryerLevel = 12;

float MakingTime(int machine_id) { return Machines().game_machine(machine_id)->machine_info()->GetCurMakingTime(); }

float KeepingTime(int machine_id) {
  return static_cast<float>(Machines().game_machine(machine_id)->static_machine().keep_time());
}

ProcessMachine& Grill() { return *Machines().game_machine(grill::kGrill)->process_machine(); }

bool IsWarning(int index) {
  return Grill().GetClockTimer(index)->timer()->sprite()->picture().path.find("warning") != std::string::npos;
}

// Put back to its initial state, a machine keeps the size of the picture of its upgrade level.
TEST_F(MachinesTest, AMachinePutBackKeepsTheSizeOfItsPicture) {
  for (const int chapter : {grill::kChapter, noodles::kChapter, pizzeria::kChapter}) {
    StartShipped(chapter, 2, 1);
    std::vector<GameMachine*> machines;
    Machines().GetGameMachines(machines);
    for (GameMachine* machine : machines) {
      machine->GoInitial();
      const auto* image = dynamic_cast<const ImageView*>(machine->node());
      ASSERT_TRUE(image);
      EXPECT_EQ(image->content_size(), image->natural_size()) << machine->cls_id();
    }
  }
}

TEST_F(MachinesTest, FoodCooksKeepsWarnsAndScorchesOnTime) {
  Start({});
  auto& slot = *Slot<ProcessMakingFood>(grill::kGrill, 0);
  TapSource(grill::kPatty);
  EXPECT_NEAR(TimeUntil([&] { return slot.is_state_finished(); }), MakingTime(grill::kGrill), kFrames);
  EXPECT_NEAR(TimeUntil([] { return IsWarning(0); }), 0.3f + KeepingTime(grill::kGrill) / 2, kFrames);
  EXPECT_NEAR(TimeUntil([&] { return slot.is_state_faild(); }), KeepingTime(grill::kGrill) / 2, kFrames);
  EXPECT_FALSE(Grill().IsTimerClockVisible(0));

  Tap(&slot);
  Wait(0.5f);
  Tap(&slot);
  EXPECT_TRUE(slot.is_state_faild()) << "two slow taps are no double tap";
  Wait(0.5f);
  DoubleTap(&slot);
  EXPECT_TRUE(slot.IsEmpty());
}

// A finger that takes food off the grill and lifts only once play has stopped leaves the slot pressed; the next patty
// goes on at the slot's own size.
TEST_F(MachinesTest, FoodGoesOnASlotAtItsOwnSizeWhateverTheLastFingerDid) {
  Start({});
  auto& slot = *Slot<ProcessMakingFood>(grill::kGrill, 0);
  TapSource(grill::kBun);
  TapSource(grill::kPatty);
  WaitUntil([&] { return slot.is_state_finished(); });
  const std::optional<Cook::Tap> press = Cook::TapOn(slot);
  ASSERT_TRUE(press);
  Input::Shared().TouchBegan(press->point);
  EXPECT_TRUE(slot.IsEmpty());
  Wait(0.5f);
  Level().LevelPause();
  Input::Shared().TouchEnded(press->point);
  Level().LevelResume();
  TapSource(grill::kPatty);
  EXPECT_EQ(slot.node()->scale_xy(), slot.initial_scale());
}

TEST_F(MachinesTest, APauseHoldsTheClocksAndTheOldestPattyIsTakenFirst) {
  Start({});
  TapSource(grill::kPatty);
  Wait(1);
  TapSource(grill::kPatty);
  Level().LevelPause();
  const float left = Grill().GetClockTimerLeftMakingDuration(0).seconds;
  Wait(30);
  Level().LevelResume();
  EXPECT_NEAR(TimeUntil([] { return Slot(grill::kGrill, 0)->IsProduct(); }), left, kFrames);

  Wait(2);
  TapSource(grill::kBun);
  TapSlot(grill::kGrill, 0);
  TapSource(grill::kPatty);
  WaitUntil([] { return Slot(grill::kGrill, 0)->IsProduct(); });
  Wait(0.5f);
  EXPECT_EQ(Grill().GetMakingBaseFood(FindIngredient(grill::kPatty)), Slot(grill::kGrill, 1));
}

TEST_F(MachinesTest, ABatchProducerRefillsAServedGlassByItself) {
  Start({.orders = {{grill::kJuice, grill::kJuice, grill::kBurger}}});
  WaitForOrders(1);
  ServeJuice();
  auto& first = *Slot<ProductMakingFood>(grill::kJuicer, 0);
  EXPECT_TRUE(first.is_state_submit());
  WaitUntil([&] { return first.is_state_making(); });

  // The second glass is emptied during the run, and joins it.
  Wait(1);
  ServeJuice();
  EXPECT_LT(TimeUntil([] { return Slot(grill::kJuicer, 1)->IsProduct(); }), MakingTime(grill::kJuicer) - 0.9f);
  EXPECT_TRUE(first.is_state_finished());
}

TEST_F(MachinesTest, ATappedProducerWaitsForItsTap) {
  Start({.orders = {{grill::kFries}}});
  ProductMachine& fryer = *Machines().game_machine(grill::kFryer)->product_machine();
  Wait(10);
  EXPECT_FALSE(fryer.ExistFinishFood());
  Tap(&fryer);
  EXPECT_NEAR(TimeUntil([&] { return fryer.GetProductFood(); }), MakingTime(grill::kFryer), kFrames);
  EXPECT_EQ(fryer.GetFreeNum(), 0);
  TapSlot(grill::kFryer, 1);
  WaitUntil([] { return Level().is_level_state_success(); });
}

// A finger held on a tapped producer darkens it; lifted while play stands still (a pause, or the time running out), it
// still lets go of it, or the machine would stay dark once play goes on.
TEST_F(MachinesTest, APressedProducerLightsUpWhenTheFingerLiftsOutOfPlay) {
  Start({.orders = {{grill::kFries}}, .limit_type = ELevelLimitType::kDuration, .limit = 100});
  ProductMachine& fryer = *Machines().game_machine(grill::kFryer)->product_machine();
  const std::optional<Cook::Tap> press = Cook::TapOn(fryer);
  ASSERT_TRUE(press);
  struct Stop {
    const char* what;
    void (*stop)();
    void (*go_on)();
  };
  for (const auto& [what, stop, go_on] :
       {Stop{"pause", [] { Level().LevelPause(); }, [] { Level().LevelResume(); }},
        Stop{"time out", [] { Level().LevelOver(); }, [] { Level().LevelReplay(); }}}) {
    SCOPED_TRACE(what);
    WaitUntil([] { return Level().is_level_state_run(); });
    Input::Shared().TouchBegan(press->point);
    EXPECT_EQ(fryer.node()->color(), kPressedTint);
    stop();
    Input::Shared().TouchEnded(press->point);
    go_on();
    WaitUntil([] { return Level().is_level_state_run(); });
    EXPECT_EQ(fryer.node()->color(), Color::kWhite);
  }
}

TEST_F(MachinesTest, SlotsOnClocksOfTheirOwnRestartAlone) {
  const std::pair<LevelSetup, int> kitchens[] = {
      {{.chapter = noodles::kChapter, .orders = {{noodles::kDumplings, noodles::kRamen}}}, noodles::kSteamer},
      {{.chapter = pizzeria::kChapter, .orders = {{pizzeria::kSoda, pizzeria::kToppedPizza}}}, pizzeria::kFountain}};
  for (const auto& [setup, machine_id] : kitchens) {
    Start(setup);
    ProductMachine& machine = *Machines().game_machine(machine_id)->product_machine();
    WaitForOrders(1);
    WaitUntil([&] { return machine.slot(1)->IsProduct(); });
    Tap(machine.slot(1));
    Wait(1);
    EXPECT_TRUE(machine.IsTimerClockVisible(1));
    EXPECT_FALSE(machine.IsTimerClockVisible(0));
    EXPECT_TRUE(machine.slot(0)->IsProduct());
  }
}

TEST_F(MachinesTest, WhatTheLevelHasNotUnlockedStaysShut) {
  StartShipped(grill::kChapter, 2, 1);
  EXPECT_TRUE(Machines().game_machine(grill::kFryer)->IsLock());
  EXPECT_FALSE(Slot(grill::kFryer, 0)->IsFoodOpen());
  EXPECT_TRUE(Sources().game_basefood(grill::kCheese)->IsLock());

  GameMachine& board = *Machines().game_machine(grill::kBoard);
  const int open = board.open_slot_count();
  ASSERT_LT(open, board.GetMachineSize());
  EXPECT_FALSE(board.GetMachineObj(open)->IsVisible());
  for (int i = 0; i <= open; ++i) TapSource(grill::kBun);
  EXPECT_TRUE(board.slot(open)->is_state_empty());
}

// The fryer comes with this level of the grill. Until the play screen reveals it, it stays out of sight, is reported
// as new and counts as locked, so that a tutorial's fill leaves it empty.
TEST_F(MachinesTest, ANewProducerWaitsForItsRevealAsIfLocked) {
  StartShipped(grill::kChapter, kFryerLevel, 1);
  GameMachine& fryer = *Machines().game_machine(grill::kFryer);
  std::vector<GameMachine*> revealed;
  Machines().CheckNewMachines(revealed);
  EXPECT_THAT(revealed, ElementsAre(&fryer));
  EXPECT_FALSE(fryer.IsVisible());
  EXPECT_TRUE(fryer.IsLock());
  EXPECT_FALSE(fryer.AutoProduce());
  Machines().AutoProduce();
  EXPECT_FALSE(Slot(grill::kFryer, 0)->IsProduct());

  WaitUntil([&] { return fryer.IsVisible(); });
  EXPECT_FALSE(fryer.IsLock());
  Machines().AutoProduce();
  EXPECT_TRUE(Slot(grill::kFryer, 0)->IsProduct());
}

// A new producing machine hides itself, with its overlay, only while it shows: one that something else hid already
// leaves its overlay as it stands. Only a machine with a lock marker keeps its own visibility through the lock check,
// and the shipped kitchens draw neither marker nor overlay for the fryer, so the test gives it both.
TEST_F(MachinesTest, ANewProducerHidesItsOverlayOnlyWhileItShows) {
  StartShipped(grill::kChapter, kFryerLevel, 1);
  GameMachine& fryer = *Machines().game_machine(grill::kFryer);
  ASSERT_TRUE(fryer.machine_info()->is_game_new());
  ImageView* marker = ImageView::Create();
  marker->set_name("Image_lock");
  fryer.node()->AddChild(marker);
  ImageView* overlay = ImageView::Create();
  overlay->set_name(fryer.node()->name() + "_add");
  fryer.node()->parent()->AddChild(overlay);

  fryer.CheckActive();
  EXPECT_FALSE(fryer.IsVisible());
  EXPECT_TRUE(overlay->visible());
  EXPECT_FALSE(marker->visible());

  fryer.node()->set_visible(true);
  fryer.CheckActive();
  EXPECT_FALSE(fryer.IsVisible());
  EXPECT_FALSE(overlay->visible());
}

// The loudest sample of the next tenth of a second of sound, all that plays at once.
int Loudest() {
  int loudest = 0;
  for (const int sample : AudioEngine::Shared().Mix(4410)) loudest = std::max(loudest, std::abs(sample));
  return loudest;
}

// The board plays a tapped ingredient's sound as it takes it; a second voice at the same moment would play it louder.
TEST_F(MachinesTest, ATappedIngredientSoundsOnceAsTheBoardTakesIt) {
  Start({.orders = {{grill::kBurger}}});
  WaitForOrders(1);
  // Heard from here on: the game runs silent, and its engine gives way to one that can be listened to.
  AudioEngine::set_output(EAudioOutput::kLoopback);
  AudioEngine::End();
  GameAudioManager& audio = Common::SharedAudio();
  audio.StopMusic();
  audio.StopAllEffect();
  audio.PlayEffect(Sources().game_basefood(grill::kBun)->static_basefood().audio_id());
  const int once = Loudest();
  ASSERT_GT(once, 1000);
  audio.StopAllEffect();
  Loudest();

  Sources().game_basefood(grill::kBun)->TouchFood();
  ASSERT_FALSE(Slot(grill::kBoard, 0)->IsEmpty()) << "the board took it";
  EXPECT_NEAR(Loudest(), once, once / 10);
}

// A patty that is done cooking sounds as its own clock ends, each in its own step, so two patties done in one frame
// are two; and cooking again after a scorch restarts every good patty in one go, where the instant-cook booster also
// ends them at once, each still its own patty to the effect report.
TEST_F(MachinesTest, PattiesThatCookTogetherAreTwoPattiesToTheEffectReport) {
  Start({.boosters = {EFunctionPropId::kMomentCookFinish}});
  TapSource(grill::kPatty);
  TapSource(grill::kPatty);
  ASSERT_TRUE(Slot<ProcessMakingFood>(grill::kGrill, 1)->is_state_finished());
  EffectStarts::Watch(true);
  Grill().ReprocessFood();
  const std::vector<EffectStarts::Again> again = EffectStarts::TakeAgain();
  EffectStarts::Watch(false);
  ASSERT_GE(again.size(), 2U) << "both patties start and end";
  for (const EffectStarts::Again& start : again) EXPECT_FALSE(start.one_event) << start.again.path;
}

}  // namespace
