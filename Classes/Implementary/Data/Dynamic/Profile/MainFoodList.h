#pragma once

#include <vector>

#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodInfo.h"

class BaseFoodInfo;

// Every dish. Nothing about dishes is stored.
class MainFoodList {
 public:
  MainFoodList() = default;
  MainFoodList(const MainFoodList&) = delete;
  MainFoodList& operator=(const MainFoodList&) = delete;
  ~MainFoodList() { Clear(); }

  bool Initialize();
  void Clear() { dishes_.Clear(); }
  // No dish has anything to put back (see MainFoodInfo::Reset); nothing is stored either.
  void Reset();

  MainFoodInfo* mainfood_info(int id) const { return dishes_.Find(id); }
  std::vector<MainFoodInfo*> GetChapterMainFoods(int chapter_id, bool reset_income) const;
  // What a level's orders are drawn from: the stand-in of each dish, repeated as often as its row asks.
  std::vector<MainFoodInfo*> GetChapterConditionMainFoods(int chapter_id, int level_id, int progress_level_id,
                                                          bool reset_income) const;
  // The toppings that share a dish with the ingredient.
  std::vector<BaseFoodInfo*> GetChapterIncludeAuxiliaryBaseFoods(int chapter_id, int basefood_id) const;

 private:
  InfoMap<MainFoodInfo> dishes_;
};
