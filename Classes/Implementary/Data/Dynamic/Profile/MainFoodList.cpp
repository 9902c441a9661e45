/*
 * Fills the dishes from their static table and answers questions about one chapter by walking all
 * of them. The two narrower queries first collect the chapter's dishes through GetChapterMainFoods
 * into a list of their own, because `out` may already hold entries from the caller that must not
 * be processed as dishes of this chapter.
 */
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

void MainFoodList::GetChapterMainFoods(int chapter_id, std::vector<MainFoodInfo*>& out, bool reset_income) const {
  for (MainFoodInfo* dish : dishes_) {
    if (dish->GetChapterID() != chapter_id) continue;
    out.push_back(dish);
    if (reset_income) dish->ResetIncome();
  }
}

void MainFoodList::GetChapterConditionMainFoods(int chapter_id, std::vector<MainFoodInfo*>& out, int level_id,
                                                int progress_level_id, bool reset_income) const {
  std::vector<MainFoodInfo*> dishes;
  GetChapterMainFoods(chapter_id, dishes, false);
  for (MainFoodInfo* dish : dishes) {
    MainFoodInfo* served = dish->GetConditionMainFood(level_id, progress_level_id);
    if (Utils::ExistVectorElement(out, served)) continue;
    // A count of 3 puts the same pointer in three times, which gives the dish three chances in a
    // draw. The lower bound of 0 matters because a negative count would turn into a huge unsigned
    // size.
    out.insert(out.end(), std::max(served->static_mainfood().level_src_num(), 0), served);
    if (reset_income) served->ResetIncome();
  }
}

void MainFoodList::GetChapterIncludeAuxiliaryBaseFoods(int chapter_id, int basefood_id,
                                                       std::vector<BaseFoodInfo*>& out) const {
  std::vector<MainFoodInfo*> dishes;
  GetChapterMainFoods(chapter_id, dishes, false);
  for (const MainFoodInfo* dish : dishes) {
    if (!dish->ExistBaseFood(basefood_id)) continue;
    for (BaseFoodInfo* food : dish->GetBaseFoods()) {
      const bool is_partner = food->cls_id() != basefood_id && food->static_basefood().is_auxiliary();
      if (is_partner && !Utils::ExistVectorElement(out, food)) out.push_back(food);
    }
  }
}
