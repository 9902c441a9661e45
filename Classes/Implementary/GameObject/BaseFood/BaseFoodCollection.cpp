/*
 * Builds one source for each ingredient of a chapter and, on every tick, lets the sources act for
 * the helpers. The filters here choose which kinds of ingredient take part; how many units move is
 * decided by the source itself. Lookups return plain pointers to sources that the collection
 * holds, so they should not be kept past ClearGameBaseFoods.
 */
#include "Classes/Implementary/GameObject/BaseFood/BaseFoodCollection.h"

#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Static/StaticBaseFoodTbl.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"

using namespace kitchen;

bool BaseFoodCollection::InitGameBaseFoods(int chapter_id) {
  std::vector<BaseFoodInfo*> infos;
  User().GetBaseFoodList().GetChapterBaseFoods(chapter_id, infos);
  for (BaseFoodInfo* info : infos) {
    // Adds to the list without emptying it, so ClearGameBaseFoods has to run before another
    // chapter is set up.
    foods_.emplace_back(GameBaseFood::Create(info));
  }
  return true;
}

void BaseFoodCollection::ClearGameBaseFoods() { foods_.clear(); }

int BaseFoodCollection::ResetGameBaseFoods() { return ForEachItem(foods_, &GameBaseFood::Reset); }

int BaseFoodCollection::CheckGameBaseFoodsActive() { return ForEachItem(foods_, &GameBaseFood::CheckActive); }

bool BaseFoodCollection::BaseFoodTick(float /*dt*/) {
  // Matching goes first, so the cooking round counts its needs with the boards as matching has
  // just left them.
  CheckHelperMatch();
  CheckHelperProcess();
  return true;
}

bool BaseFoodCollection::CheckHelperMatch() {
  return IsNormalPlaying() && AnyActs(foods_, [](GameBaseFood& food) {
           return food.static_basefood().is_just_vector() && food.CheckHelperMatch();
         });
}

bool BaseFoodCollection::CheckHelperProcess() {
  return IsNormalPlaying() && AnyActs(foods_, [](GameBaseFood& food) {
           const StaticBaseFood& row = food.static_basefood();
           // A kVectorProcess ingredient goes from its source to a board, as SendToMachine shows,
           // and so must not be fed to a cooker from here.
           return row.is_process() && !row.is_vector_process() && food.CheckHelperProcess();
         });
}

GameBaseFood* BaseFoodCollection::game_basefood(int base_food_id) const {
  return FindItem(foods_, [&](const GameBaseFood& food) { return food.cls_id() == base_food_id; });
}

GameBaseFood* BaseFoodCollection::game_basefood_for_index(int index) const {
  return EntryAt(foods_, index, "game_basefood_for_index");
}

void BaseFoodCollection::GetGameBaseFoods(std::vector<GameBaseFood*>& foods) const {
  // Replaces whatever the caller's list held.
  foods.assign(foods_.begin(), foods_.end());
}

void BaseFoodCollection::GetConditionGameBaseFoods(std::vector<GameBaseFood*>& foods) const {
  AppendItems(foods_, foods, &GameBaseFood::IsCondition);
}

void BaseFoodCollection::CheckNewBaseFoods(std::vector<GameBaseFood*>& foods) const {
  AppendItems(foods_, foods, &GameBaseFood::IsDisplayNew);
}
