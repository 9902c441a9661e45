#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodList.h"

#include <algorithm>

#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Queries.h"
#include "Classes/Implementary/Data/Static/StaticBaseFoodTbl.h"
#include "Classes/Implementary/Data/Static/StaticMainFoodTbl.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Log.h"

bool MainFoodList::Initialize() {
  dishes_.Fill(StaticMainFoodTbl::SharedStaticMainFoodTbl().static_main_food_tbl(),
               "Initialize...MainFoodInfo is null !");
  engine::Log("----c++-----MainFoodList::Initialize");
  return true;
}

void MainFoodList::Reset() { std::ranges::for_each(dishes_, &MainFoodInfo::Reset); }

std::vector<MainFoodInfo*> MainFoodList::GetChapterMainFoods(int chapter_id, bool reset_income) const {
  std::vector<MainFoodInfo*> dishes =
      Filter(dishes_, [chapter_id](const MainFoodInfo* dish) { return dish->GetChapterID() == chapter_id; });
  if (reset_income) std::ranges::for_each(dishes, &MainFoodInfo::ResetIncome);
  return dishes;
}

std::vector<MainFoodInfo*> MainFoodList::GetChapterConditionMainFoods(int chapter_id, int level_id,
                                                                      int progress_level_id, bool reset_income) const {
  std::vector<MainFoodInfo*> sources;
  for (MainFoodInfo* dish : GetChapterMainFoods(chapter_id, false)) {
    MainFoodInfo* served = dish->GetConditionMainFood(level_id, progress_level_id);
    if (Utils::ExistVectorElement(sources, served)) continue;
    sources.insert(sources.end(), std::max(served->static_mainfood().level_src_num(), 0), served);
    if (reset_income) served->ResetIncome();
  }
  return sources;
}

std::vector<BaseFoodInfo*> MainFoodList::GetChapterIncludeAuxiliaryBaseFoods(int chapter_id, int basefood_id) const {
  std::vector<BaseFoodInfo*> toppings;
  for (const MainFoodInfo* dish : GetChapterMainFoods(chapter_id, false)) {
    if (!dish->ExistBaseFood(basefood_id)) continue;
    for (BaseFoodInfo* food : dish->GetBaseFoods()) {
      const bool is_partner = food->cls_id() != basefood_id && food->static_basefood().is_auxiliary();
      if (is_partner && !Utils::ExistVectorElement(toppings, food)) toppings.push_back(food);
    }
  }
  return toppings;
}
