/*
 * Starts and ends the walkthrough of a new dish inside a level. CheckNewFoodTutor vets the dish,
 * pauses the level, locks the screen and hands over to NewFoodGuide, whose end callback leads to
 * EndNewFoodTutor, where pause and lock are undone and the orders go on. While `new_food_running_`
 * is set, no second walkthrough is accepted.
 */
#include <algorithm>

#include "Classes/Implementary/ActivityManager/ActivityManager.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Static/StaticMainFoodTbl.h"
#include "Classes/Implementary/GameObject/Level/CustomLevelData.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/Level/LevelDataGenerator.h"
#include "Classes/Implementary/GameObject/Machine/MachineCollection.h"
#include "Classes/Implementary/GameObject/Machine/MatchMachine.h"
#include "Classes/Implementary/GameObject/Machine/ProductMachine.h"
#include "Classes/Implementary/GameObject/Mission/FoodMissionCollection.h"
#include "Classes/Implementary/GameObject/Tutor/NewFoodGuide.h"
#include "Classes/Implementary/GameObject/Tutor/TutorContext.h"
#include "Classes/Implementary/GameObject/Tutor/TutorManager.h"
#include "Classes/Implementary/Screen/Play/GameMenu.h"
#include "Engine/UI/Widget.h"

using namespace engine;
using namespace tutor;

namespace {

void EnablePauseButton(bool enabled) {
  GameMenu* hud = Views().GetGameMenuView();
  if (Widget* button = hud ? hud->img_pause().widget_node() : nullptr) button->set_enabled(enabled);
}

// False for a null machine or one of another type: only a known machine without a slot for the
// dish counts as full.
bool HasNoRoomFor(MainFoodInfo* dish, const GameMachine* machine) {
  if (const auto* plates = dynamic_cast<const MatchMachine*>(machine)) return !plates->GetCanMatchFood(dish);
  const auto* producer = dynamic_cast<const ProductMachine*>(machine);
  return producer && !producer->GetCanMatchFood(dish);
}

// Stars decide for a main line chapter, progress for a party, where a missing current party means
// no. Other chapters always count as untried.
bool IsUntried(const ChapterInfo& chapter) {
  if (chapter.IsMainLineChapter()) return chapter.GetChapterCurStars() <= 0;
  if (!chapter.IsPartyChapter()) return true;
  const ActivityInfo* party = RuntimeInfo::SharedActivityManager().GetCurPlayParty();
  return party && party->cur_progress() <= 0;
}

EGameNewFoodTutorId FirstStep(const MainFoodInfo& dish, const ChapterInfo& chapter, int level_id) {
  if (dish.IsVectorFood() && IsUntried(chapter)) return EGameNewFoodTutorId::kShowOrder;
  return dish.IsNeedForceTutor(level_id) ? EGameNewFoodTutorId::kNone : EGameNewFoodTutorId::kToppingHint;
}

}  // namespace

bool TutorManager::CheckNewFoodTutor(GameFoodMission* order, MainFoodInfo* dish) {
  if (!dish || IsTutorRunning() || new_food_running_) return false;
  // A dish in this list stays refused until ClearTutorNewFoodIds empties it.
  if (std::ranges::count(walked_food_ids_, dish->static_mainfood().cls_id()) > 0) return false;
  if (HasNoRoomFor(dish, GetNewFoodMatchMachine(dish, false))) return false;
  const ChapterInfo* chapter = Runtime().GetSelectChapterInfo();
  const LevelInfo* progress = chapter ? chapter->GetProgressLevel() : nullptr;
  const int level_id = Runtime().cur_enter_level_id();
  // Only the level the chapter has progressed to qualifies: with progress at level 5, playing
  // level 3 again teaches nothing.
  if (!progress || progress->level_id() != level_id || !dish->CheckLevelNewFood(level_id, true)) return false;

  new_food_ = dish;
  Level().LevelPause();
  LockScreen();
  EnablePauseButton(false);
  // The callback keeps the bare `dish` pointer, so the dish must outlive the walkthrough.
  HandleNewFoodTutor(
      order, dish, [this, dish] { EndNewFoodTutor(dish); }, FirstStep(*dish, *chapter, level_id), "");
  // Set only after the first step has been run, so the end callback must not come inside that
  // call: EndNewFoodTutor would clear the flag and this line would raise it again.
  new_food_running_ = true;
  return true;
}

void TutorManager::HandleNewFoodTutor(GameFoodMission* order, MainFoodInfo* dish, const Callback& on_end,
                                      EGameNewFoodTutorId kind, const std::string& /*text*/) {
  // The guide is a temporary, gone when this statement ends; whatever it schedules must not refer
  // back to it.
  NewFoodGuide(*this, order, dish, on_end).Run(kind);
}

void TutorManager::EndNewFoodTutor(MainFoodInfo* dish) {
  dish->CompleteTutor();
  Level().LevelResume();
  EnablePauseButton(true);
  // Cleared before the orders go on below, as an order with another new dish would be refused a
  // walkthrough while this is set.
  new_food_running_ = false;
  new_food_ = nullptr;
  // The resume above may end the level, whose lock must hold until its result: lifted here, the boosters would take
  // touches and be spent on a level that is over.
  if (!Level().IsResultRunning()) UnlockScreen();

  const CustomLevelData* level = RuntimeInfo::SharedLevelDataGenerator().GetCurCustomLevel();
  FoodMissionCollection& orders = RuntimeInfo::SharedFoodMissionCollection();
  if (level && level->IsSrcExistNewFood(true, -1)) {
    orders.DirectAppearNextMission(1, true);
  } else {
    orders.RunNextMissions(true);
  }
  RuntimeInfo::SharedMachineCollection().CheckHelperMatch();
}

// A level is entered or left, so no walkthrough can go on either. One left running, as when the game ends under it,
// would refuse every lesson and walkthrough of the next game.
void TutorManager::ClearTutorNewFoodIds() {
  // Unlike EndNewFoodTutor, this neither completes the dish's tutorial nor resumes the level nor
  // lifts the lock.
  walked_food_ids_.clear();
  new_food_steps_.End();
  new_food_running_ = false;
  new_food_ = nullptr;
  new_food_shown_ = EGameNewFoodTutorId::kNone;
}
