/*
 * Decides which dishes a level asks for at one grade and how they are split into orders, then
 * writes the result into the shared order objects. src_foods_ is the pool sorted by income,
 * mission_foods_ the flat list of dishes to serve, and food_counts_ cuts that list into
 * consecutive orders, so the last two only make sense together. UpdateMissions rebuilds the
 * dishes, then the counts, and finally fills the orders. New dishes go to the front of the list,
 * where they get orders of their own if there is room.
 */
#include "Classes/Implementary/GameObject/Level/CustomLevelData.h"

#include <algorithm>
#include <numeric>

#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/ELevelProgressType.h"
#include "Classes/Implementary/Data/Static/StaticChapterTbl.h"
#include "Classes/Implementary/Data/Static/StaticLevelTbl.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/Mission/FoodMissionCollection.h"
#include "Classes/Implementary/GameObject/Mission/GameFoodMission.h"
#include "Classes/Implementary/Screen/EGameScreenID.h"
#include "Classes/Implementary/Screen/Editor/EditorLevel.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Node.h"

using namespace engine;
using namespace kitchen;

namespace {

// A chapter's first level, where every way of putting a dish together is met for the first time.
constexpr int kFirstLevelId = 1;

// The editor previews a level as if the player had got so far in the chapter; 0 stands for the real progress.
int GetPreviewProgress() {
  if (ScreenManager::SharedSceneManager().current_scene_id() != EGameScreenID::kEditorLevel) return 0;
  const EditorLevel* editor = ViewManager::SharedViewManager().GetEditorLevelView();
  const Node* selector = editor ? editor->node_level_mission_progress() : nullptr;
  // The selector's tag carries the chosen progress. A missing editor or selector gives 0, just as
  // on any other screen.
  return selector ? selector->tag() : 0;
}

template <typename T>
void ShuffleFrom(std::vector<T>& items, int first) {
  // Only the items from `first` on are shuffled, through a copy because RandomSortVector takes a
  // whole vector. With first = 2, {a, b, c, d} keeps a and b in place. `first` must not exceed the
  // size.
  std::vector<T> tail(items.begin() + first, items.end());
  Utils::RandomSortVector(tail);
  std::ranges::copy(tail, items.begin() + first);
}

}  // namespace

CustomLevelData* CustomLevelData::Create(LevelInfo* level_info, ELevelProgressType grade) {
  auto* data = Make<CustomLevelData>();
  data->Init(level_info, grade);
  return data;
}

bool CustomLevelData::Init(LevelInfo* level_info, ELevelProgressType grade) {
  level_info_ = level_info;
  level_progress_type_ = grade;
  return true;
}

void CustomLevelData::Reset() {
  // row() dereferences this pointer, so after a reset the object needs Init before anything that
  // reads the level's row.
  level_info_ = nullptr;
  src_foods_.clear();
  mission_foods_.clear();
  food_counts_.clear();
}

void CustomLevelData::Clear() {
  if (!IsFree()) Reset();
}

const StaticLevel& CustomLevelData::row() const { return level_info_->static_level(); }

bool CustomLevelData::IsFirstGrade() const { return level_progress_type_ == ELevelProgressType::kGrade1; }

void CustomLevelData::SortSrcFoods(bool reload) {
  if (reload || src_foods_.empty()) {
    src_foods_.clear();
    User().GetMainFoodList().GetChapterConditionMainFoods(row().chapter_id(), src_foods_, row().level_id(),
                                                          GetPreviewProgress(), true);
  }
  // Called for its effect, as the result is dropped: the sort below reads income(), which depends
  // on this grade's targets. That is why it runs even when the pool is reused.
  for (MainFoodInfo* food : src_foods_) food->GetIncomeForTarget(row().target_ids(level_progress_type_), 0, false);
  // Being stable, the sort keeps dishes of equal income in the order the player's list gave them.
  std::ranges::stable_sort(src_foods_, {}, &MainFoodInfo::income);
}

void CustomLevelData::UpdateMissions(bool shuffle) {
  // Dishes come first because the second call ends in FillOrders, which deals them out by the new
  // counts.
  RandomSortMissionsFood(true, shuffle);
  RandomSortMissionsFoodNum(true, shuffle);
}

int CustomLevelData::UpdateMissionsFood() {
  SortSrcFoods(true);
  mission_foods_.clear();
  GetSrcLevelNewFoods(mission_foods_);
  // A newly met way of putting a dish together is taught before a new producer.
  Utils::SortVector(mission_foods_, [this](int, const MainFoodInfo* earlier, const MainFoodInfo* later) {
    // May be null for a dish without such an ingredient; the test below then fails before CheckNew
    // is reached. In the editor and in the first level the ingredient counts as new without
    // asking.
    BaseFoodInfo* base = later->GetVectorBaseFood();
    return earlier->IsProductFood() && base &&
           (User().is_edit() || row().level_id() == kFirstLevelId || base->CheckNew(false));
  });
  // Taken while the list holds nothing but new dishes. The caller uses it to keep them out of the
  // shuffle.
  const int new_dishes = GetMissionFoodsSize();
  // The remaining places share the remaining income. With 10 dishes, an income of 500 and two new
  // dishes worth 40 each, 8 dishes are picked to bring in about 420.
  Utils::DistributeAvgWorth(src_foods_, {}, mission_foods_, row().food_size(level_progress_type_) - new_dishes,
                            GetLevelIncome() - GetMissionFoodsIncome(),
                            [](MainFoodInfo* food) { return food->income(); }, {});
  return new_dishes;
}

int CustomLevelData::UpdateMissionFoodNum() {
  const int foods = row().food_size(level_progress_type_);
  const int missions = row().mission_size(level_progress_type_);
  const int new_dishes = GetOneDishMissions(foods, missions);
  // Each new dish gets an order to itself. These counts line up with the front of mission_foods_,
  // where the new dishes stand.
  food_counts_.assign(new_dishes, 1);
  std::vector<int> choices;
  for (int count = 1; count <= GetLevelCellMaxSize(); ++count) choices.push_back(count);
  // Splits the remaining dishes over the remaining orders, each taking from 1 up to the cell
  // limit. For 10 dishes, 6 orders and 2 new dishes, 4 orders share 8 dishes, 2 each on average.
  Utils::DistributeAvgWorth(choices, {}, food_counts_, missions - new_dishes, foods - new_dishes,
                            [](int count) { return count; }, {});
  return new_dishes;
}

int CustomLevelData::GetOneDishMissions(int foods, int missions) const {
  const int new_dishes = GetSrcLevelNewFoodsNum();
  // If the new dishes outnumber the dishes or the orders, none gets an order of its own; otherwise
  // the caller would be left with a negative remainder to distribute. With 3 new dishes and 2
  // orders the result is 0.
  return new_dishes <= std::min(foods, missions) ? new_dishes : 0;
}

void CustomLevelData::RandomSortMissionsFood(bool regenerate, bool shuffle) {
  const int new_dishes = regenerate ? UpdateMissionsFood() : 0;
  // After a rebuild the new dishes keep their places at the front; without one the whole list is
  // shuffled.
  if (shuffle) ShuffleFrom(mission_foods_, new_dishes);
}

void CustomLevelData::RandomSortMissionsFoodNum(bool regenerate, bool shuffle) {
  // Counts made for another number of orders cannot be dealt out, so they are rebuilt even when
  // the caller did not ask.
  const bool is_stale = GetMissionsSize() != row().mission_size(level_progress_type_);
  const int new_dishes = regenerate || is_stale ? UpdateMissionFoodNum() : 0;
  if (shuffle) ShuffleFrom(food_counts_, new_dishes);
  FillOrders();
}

void CustomLevelData::FillOrders() {
  const int missions = row().mission_size(level_progress_type_);
  // Runs on through mission_foods_ across all orders. Counts {1, 1, 2} give dish 0 to the first
  // order, dish 1 to the second and dishes 2 and 3 to the third.
  int cursor = 0;
  for (int i = 0; i < missions; ++i) {
    GameFoodMission* order = Orders().game_mission(i);
    // The orders have to exist already; this method fills them but creates none.
    if (!order) break;
    order->ClearMissionFoods();
    const int count = i < GetMissionsSize() ? food_counts_[i] : 1;
    for (int place = 0; place < count; ++place, ++cursor) {
      // A place beyond the end of the dish list gets the pool's substitute dish, so an order is
      // never left short.
      order->SetMissionFood(place, cursor < GetMissionFoodsSize() ? mission_foods_[cursor] : GetSrcMinIncomeFood());
    }
  }
  if (!User().is_debug()) return;
  Verify(Orders().game_mission_size() == missions, "RandomSortMissionsFoodNum");
  // Holds only if the counts add up to the grade's number of dishes and no order was missing.
  Verify(cursor == row().food_size(level_progress_type_));
}

MainFoodInfo* CustomLevelData::GetSrcFood(int index) const {
  return Verify(index >= 0 && index < GetSrcFoodsSize(), "GetSrcFood") ? src_foods_[index] : nullptr;
}

MainFoodInfo* CustomLevelData::GetSrcCloseMinIncomeFood(int income) const {
  // The index search answers 0 for an empty pool as well, so the pool is checked before it is
  // indexed.
  return src_foods_.empty() ? nullptr : src_foods_[GetSrcCloseMinIncomeFoodIndex(income)];
}

int CustomLevelData::GetSrcCloseMinIncomeFoodIndex(int income) const {
  int best_index = 0;
  int best_difference = 0;
  for (int i = 0; i < GetSrcFoodsSize(); ++i) {
    const int difference = src_foods_[i]->income() - income;
    if (best_difference != 0 && (difference <= 0 || difference >= best_difference)) continue;
    best_index = i;
    best_difference = difference;
  }
  return best_index;
}

void CustomLevelData::GetSrcLevelNewFoods(std::vector<MainFoodInfo*>& foods) const {
  for (MainFoodInfo* food : src_foods_) {
    // Appends to the caller's list without clearing it, and skips dishes already there.
    if (IsSrcLevelNewFood(food, false) && !Utils::ExistVectorElement(foods, food)) foods.push_back(food);
  }
}

int CustomLevelData::GetSrcLevelNewFoodsNum() const {
  std::vector<MainFoodInfo*> foods;
  GetSrcLevelNewFoods(foods);
  return SizeOf(foods);
}

bool CustomLevelData::IsSrcLevelNewFood(MainFoodInfo* food, bool untutored) const {
  // New dishes exist only at the first grade. One that is part of another new dish does not count,
  // since the larger dish introduces it too.
  return IsFirstGrade() && food->CheckLevelNewFood(row().level_id(), untutored) &&
         !IsSrcNewFoodsIncludeFood(food, untutored);
}

bool CustomLevelData::IsSrcNewFoodsIncludeFood(MainFoodInfo* food, bool untutored) const {
  return IsFirstGrade() && FindItem(src_foods_, [&](MainFoodInfo& other) {
           // A dish is not compared with itself, or it could rule itself out.
           return &other != food && other.CheckLevelNewFood(row().level_id(), untutored) && other.IsIncludeFood(*food);
         });
}

bool CustomLevelData::IsSrcExistNewFood(bool untutored, int index) const {
  if (index >= 0 && index < GetMissionFoodsSize()) {
    // The pool may have been rebuilt since the orders were dealt, so the pool's own entry for that dish decides.
    const int dish = mission_foods_[index]->cls_id();
    MainFoodInfo* pooled = FindItem(src_foods_, [dish](const MainFoodInfo& food) { return food.cls_id() == dish; });
    return pooled && IsSrcLevelNewFood(pooled, untutored);
  }
  // Without a valid index, such as -1, the question becomes whether any dish in the pool is new.
  return FindItem(src_foods_, [&](MainFoodInfo& food) { return IsSrcLevelNewFood(&food, untutored); });
}

int CustomLevelData::GetMissionFoods(int order, std::vector<MainFoodInfo*>& foods) const {
  if (!Verify(order >= 0 && order < GetMissionsSize(), "GetMissionFoods")) return 0;
  // The order's dishes start where the earlier counts end. With counts {1, 1, 3}, order 2 starts
  // at dish 2 and takes three. Both values are clamped to the list, so with only four dishes it
  // takes two, and no substitutes are added as in FillOrders.
  const int start =
      std::min(std::accumulate(food_counts_.begin(), food_counts_.begin() + order, 0), GetMissionFoodsSize());
  const int count = std::min(food_counts_[order], GetMissionFoodsSize() - start);
  foods.insert(foods.end(), mission_foods_.begin() + start, mission_foods_.begin() + start + count);
  return count;
}

int CustomLevelData::GetLevelIncome() const { return level_info_->GetLevelIncome(level_progress_type_); }

int CustomLevelData::GetLevelLove() const { return row().mission_size(level_progress_type_); }

int CustomLevelData::GetMissionFoodsIncome() const {
  int income = 0;
  for (const MainFoodInfo* food : mission_foods_) income += food->income();
  return income;
}

// Dishes worth 520 against a level income of 500 give 20; a shortfall gives 0, not a negative
// number.
int CustomLevelData::GetLevelIncomeOverflow() const { return std::max(0, GetMissionFoodsIncome() - GetLevelIncome()); }

int CustomLevelData::GetLevelComboMax() const {
  // Dereferenced unchecked: the level must belong to a chapter.
  const ChapterInfo& chapter = *level_info_->GetChapterInfo();
  const int longest = chapter.static_chapter().combo_max();
  // A longest combo of 0 would divide by zero; it yields no full combos and leaves every dish in
  // the rest.
  const int full_combos = longest > 0 ? GetMissionFoodsSize() / longest : 0;
  const int rest = GetMissionFoodsSize() - full_combos * longest;
  // The dishes left after the full combos earn something only if they reach the first paid length.
  // With a longest combo of 5, 23 dishes make 4 full combos and a rest of 3, which is paid if 3
  // lies in this range.
  const bool rest_pays = rest >= GameLevel::kFirstPaidCombo && rest < GameLevel::kFullCombo;
  return full_combos * chapter.GetComboValue(GameLevel::kFullCombo) + (rest_pays ? chapter.GetComboValue(rest) : 0);
}

int CustomLevelData::GetLevelCellMaxSize() const { return row().cell_max(level_progress_type_); }
