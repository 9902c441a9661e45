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
  // Each of these appends to `out`.
  void GetChapterMainFoods(int chapter_id, std::vector<MainFoodInfo*>& out, bool reset_income) const;
  // What a level's orders are drawn from: the stand-in of each dish, repeated as often as its row asks, unless `out`
  // holds it already.
  void GetChapterConditionMainFoods(int chapter_id, std::vector<MainFoodInfo*>& out, int level_id,
                                    int progress_level_id, bool reset_income) const;
  // The toppings that share a dish with the ingredient, unless `out` holds them already.
  void GetChapterIncludeAuxiliaryBaseFoods(int chapter_id, int basefood_id, std::vector<BaseFoodInfo*>& out) const;

 private:
  InfoMap<MainFoodInfo> dishes_;
};
