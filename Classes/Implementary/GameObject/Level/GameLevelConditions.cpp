/*
 * Handles a broken level condition and the revives that bring a lost play back. CheckCondition
 * records the breach, stops play and freezes the kitchen, then either shows a timed tip that ends
 * in LevelFaild or, without a node to point at, fails the level at once. A condition revive undoes
 * the breach, while a time or guest revive refills the limit; both restart play through RunAgain.
 * play_.failed_condition links these steps: while it is set, the revive prop, title and info text
 * come from the condition, and otherwise from the level's limit.
 */
#include <algorithm>

#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/ELevelConditionType.h"
#include "Classes/Implementary/Data/Ids/EConstantID.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/ConstantTbl.h"
#include "Classes/Implementary/Data/Static/GameStringTbl.h"
#include "Classes/Implementary/GameObject/FunctionProp/FunctionPropCollection.h"
#include "Classes/Implementary/GameObject/FunctionProp/GameFunctionProp.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/Machine/MachineCollection.h"
#include "Classes/Implementary/GameObject/Machine/ProcessMachine.h"
#include "Classes/Implementary/GameObject/MakingFood/MakingFoodCollection.h"
#include "Classes/Implementary/GameObject/MakingFood/ProcessMakingFood.h"
#include "Classes/Implementary/GameObject/Mission/FoodMissionCollection.h"
#include "Classes/Implementary/Screen/Menu/ETipsCallBackType.h"
#include "Classes/Implementary/Screen/Menu/TutorView.h"
#include "Classes/Implementary/Screen/Play/Game/GameContent.h"
#include "Classes/Implementary/Screen/Play/GameMenu.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Node.h"

using namespace engine;
using namespace kitchen;

namespace {

constexpr float kTipSeconds = 3.0f;
// The tip's square is so many times the node's longer side.
constexpr float kTipFocusScale = 1.5f;
// In design pixels.
constexpr float kDustbinFocusSide = 240;

struct ConditionTexts {
  ELevelConditionType condition;
  EStringId tip;
  EStringId revive_title;
};

// A condition without a row here still works: its tip falls back to the dustbin text and its
// revive title is empty.
constexpr ConditionTexts kConditionTexts[] = {
    {ELevelConditionType::kGuest, EStringId::kBreachGuestTip, EStringId::kReviveGuestGoneTitle},
    {ELevelConditionType::kDustbin, EStringId::kBreachDustbinTip, EStringId::kReviveDustbinTitle},
    {ELevelConditionType::kFood, EStringId::kBreachScorchTip, EStringId::kReviveScorchTitle},
    {ELevelConditionType::kSubmit, EStringId::kBreachWrongDishTip, EStringId::kReviveWrongDishTitle},
};

// Gives null for kNone and for a type without a row, so callers must choose their own fallback.
const ConditionTexts* FindTexts(ELevelConditionType condition) {
  const auto* found = std::ranges::find(kConditionTexts, condition, &ConditionTexts::condition);
  return found == std::end(kConditionTexts) ? nullptr : found;
}

const std::string& Str(EStringId id) { return GameStringTbl::SharedGameStringTbl().str(id); }

int ReviveSeconds() { return ConstantTbl::SharedConstantTbl().constant_value(EConstantID::kReviveSeconds); }

int ReviveGuests() { return ConstantTbl::SharedConstantTbl().constant_value(EConstantID::kReviveGuests); }

// The rectangle starts half a side before the centre: a side of 240 puts its corner 120 away on
// both axes.
Rect SquareAround(Vec2 centre, float side) { return {centre - side / 2, {side, side}}; }

// The machine is looked up while the scorched food is still in place; then the food is dropped and
// cooked anew. With no scorched food, or a machine that is not a ProcessMachine, nothing is
// dropped.
void RecookAfterScorching() {
  ProcessMakingFood* scorched = Slots().GetScorchedMakingFood();
  auto* cooker = scorched ? dynamic_cast<ProcessMachine*>(scorched->GetGameMachine()) : nullptr;
  if (!Verify(cooker)) return;
  scorched->DropFood();
  cooker->ReprocessFood();
}

}  // namespace

bool GameLevel::IsConditionFailed() const { return play_.failed_condition != ELevelConditionType::kNone; }
bool GameLevel::IsConditionFailedForGuest() const { return play_.failed_condition == ELevelConditionType::kGuest; }
bool GameLevel::IsConditionFailedForDusbin() const { return play_.failed_condition == ELevelConditionType::kDustbin; }
bool GameLevel::IsConditionFailedForBrazelo() const { return play_.failed_condition == ELevelConditionType::kFood; }
bool GameLevel::IsConditionFailedForSubmit() const { return play_.failed_condition == ELevelConditionType::kSubmit; }

// A level that has already failed a condition still answers true although it no longer runs, so a
// further breach under the warning is reported as a breach too.
bool GameLevel::CanConditionTrigger(ELevelConditionType type) const {
  return (play_.is_running || IsConditionFailed()) && level_info_->CheckCondition(grade(), type);
}

// Returns true when the type counts as broken for the current grade, whether or not this call is
// the one that stopped play.
bool GameLevel::CheckCondition(ELevelConditionType type, Node* node) {
  if (!CanConditionTrigger(type)) return false;
  // The first breach wins: a later one changes neither the recorded type nor the tip, and starts
  // no second countdown.
  if (IsConditionFailed()) return true;
  // This set outlives the revive, which resets just failed_condition. CountSuccessChapterWorks
  // reads it later, so a condition that was broken and then revived earns no streak for this play.
  play_.broken_conditions.insert(type);
  play_.failed_condition = type;
  User().GetLevelList().set_last_play_failed_condition(type);
  HandleConditonTrigger();
  if (node) {
    ShowConditionTip(type, *node);
  } else {
    LevelFaild(true);
  }
  return true;
}

void GameLevel::HandleConditonTrigger() {
  // With is_running off, CheckLevelOver refuses to end the level by its limit while the breach is
  // being settled.
  play_.is_running = false;
  FreezeKitchen();
}

void GameLevel::ShowConditionTip(ELevelConditionType type, Node& node) {
  // A node of 80 by 120 gets a square with a side of 180, centred on the node's position.
  const Rect place = SquareAround(node.WorldPosition(), std::max(node.width(), node.height()) * kTipFocusScale);
  const bool show_dustbin = type == ELevelConditionType::kDustbin && Content();
  // For other types, or without kitchen content, the second focus area stays an empty rectangle.
  const Rect dustbin = show_dustbin ? SquareAround(Content()->ani_trash().GetWorldPos(), kDustbinFocusSide) : Rect();
  const ConditionTexts* texts = FindTexts(type);
  TutorView* tips = ViewManager::SharedViewManager().GetTutorView();
  // The view must be checked before it is asked about its tips. A tip already on screen also
  // counts as unable to show this one, which hands the countdown to the timer below.
  const bool can_tip = Verify(tips, "CheckCondition") && !tips->is_show_tips();
  if (can_tip) {
    tips->AutoForceTips(
        place, kTipSeconds, texts ? texts->tip : EStringId::kBreachDustbinTip,
        [this](ETipsCallBackType result) {
          // Other results leave the level as it is, still stopped with its condition failed.
          if (result == ETipsCallBackType::kTimeout) LevelFaild(true);
        },
        dustbin, false);
  }
  // The warning on the HUD runs for the same time with or without the tip.
  if (GameMenu* hud = Hud()) hud->EffectConditionFailed(type, place, kTipSeconds);
  // A tip that could not be shown never reports its end, so the level keeps the time itself.
  if (!can_tip) {
    Later(kTipSeconds, [this] {
      // The failed type may have been cleared during the wait, and the level must not be failed
      // for a breach that is already settled.
      if (IsConditionFailed()) LevelFaild(true);
    });
  }
}

void GameLevel::HandleConditionReviveSuccess() {
  LevelConditionRevive();
  fsm_.Go(EState::kRun);
  play_.is_running = true;
  ThawKitchen(false);
}

// Ends the play for good after a declined revive. With is_running off and the failed type cleared,
// CanConditionTrigger answers false, so later breaches are ignored.
void GameLevel::HandleConditionReviveFailed() {
  play_.is_running = false;
  Orders().ResumeLevel(false);
  if (GameMenu* hud = Hud()) hud->ResumeComboTimer();
  play_.failed_condition = ELevelConditionType::kNone;
  Orders().EndLevel();
}

void GameLevel::level_event_conditionrevive() {
  // Must come before the failed type is cleared, because UndoBreach picks its remedy by that type.
  UndoBreach();
  play_.failed_condition = ELevelConditionType::kNone;
  RunAgain();
  Orders().RunNextMissions(true);
  level_info_->ReviveLevel();
}

// At most one branch applies, as failed_condition holds a single type. A wrong dish (kSubmit) has
// nothing to undo here.
void GameLevel::UndoBreach() {
  if (IsConditionFailedForGuest()) Orders().RecoverPosMissionTime();
  if (IsConditionFailedForDusbin()) Slots().DropAllScorchedMakingFood();
  if (IsConditionFailedForBrazelo()) RecookAfterScorching();
}

void GameLevel::level_event_addtime() {
  // The time is set, not added to: whatever was left is replaced by the revive's seconds.
  if (IsLevelDurationLimit()) play_.time_left = static_cast<float>(ReviveSeconds());
  ReviveLimit(&GameMenu::GameAddTime, &GameContent::GameAddTime);
}

void GameLevel::level_event_addguest() {
  if (IsLevelGuestLimit()) play_.guests_left = ReviveGuests();
  ReviveLimit(&GameMenu::GameAddGuests, &GameContent::GameAddGuests);
}

// Shared end of the time and guest revives. The callers refill the limit before this runs, so play
// does not restart on a used-up limit; the two member pointers name the method that the HUD and
// the kitchen use to show the gain.
void GameLevel::ReviveLimit(void (GameMenu::*hud_shows)(), void (GameContent::*kitchen_shows)()) {
  RunAgain();
  Orders().ReviveLevel();
  TellScreens(hud_shows, kitchen_shows);
  level_info_->ReviveLevel();
}

void GameLevel::RunAgain() {
  fsm_.Go(EState::kRun);
  play_.is_running = true;
  Machines().ResumeMachines();
}

// A broken condition takes precedence over the limit, and a level without a time limit is treated
// as one limited by guests.
GameFunctionProp* GameLevel::GetLevelReviveProp() const {
  if (IsConditionFailed()) return Boosters().GetConditionReviveProp();
  return IsLevelDurationLimit() ? Boosters().GetDurationReviveProp() : Boosters().GetGuestReviveProp();
}

std::string GameLevel::GetLevelReviveTitleStr() const {
  return IsConditionFailed() ? GetLevelReviveConditionTitleStr() : GetLevelReviveLimitTitleStr();
}

std::string GameLevel::GetLevelReviveInfoStr() const {
  return IsConditionFailed() ? GetLevelReviveConditionInfoStr() : GetLevelReviveLimitInfoStr();
}

std::string GameLevel::GetLevelReviveConditionTitleStr() const {
  const ConditionTexts* texts = FindTexts(play_.failed_condition);
  return texts ? Str(texts->revive_title) : std::string();
}

std::string GameLevel::GetLevelReviveConditionInfoStr() const { return Str(EStringId::kReviveConditionInfo); }

std::string GameLevel::GetLevelReviveLimitTitleStr() const {
  return Str(IsLevelDurationLimit() ? EStringId::kReviveOutOfTimeTitle : EStringId::kReviveOutOfGuestsTitle);
}

std::string GameLevel::GetLevelReviveLimitInfoStr() const {
  const GameStringTbl& texts = GameStringTbl::SharedGameStringTbl();
  return IsLevelDurationLimit() ? texts.sign_str(EStringId::kReviveTimeInfo, ReviveSeconds(), "#")
                                : texts.sign_str(EStringId::kReviveGuestsInfo, ReviveGuests(), "#");
}

std::string GameLevel::GetLevelReviveLimitStr() const {
  return IsLevelDurationLimit() ? Numbered("+", ReviveSeconds()) : Numbered("x", ReviveGuests());
}

// Marks the orders and holds them still until FinishSugarProp, which has to follow to release
// both.
void GameLevel::TriggerSugarProp() {
  Orders().MarkSugarMissions();
  Orders().PauseLevel(true);
}

void GameLevel::FinishSugarProp() {
  // After a broken condition the revive, taken or declined, wakes the orders. Woken here, they would wait out their
  // patience under the warning and the revive sheet, and a guest could leave before the player has chosen.
  if (!play_.is_pause && !IsConditionFailed()) Orders().ResumeLevel(false);
  // Runs even when the orders stay paused, so that the sugar marks are dealt with whichever way
  // the pause ends.
  Orders().RelieveSugarMissions();
}
