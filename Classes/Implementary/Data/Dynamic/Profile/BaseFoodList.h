#pragma once

#include <vector>

#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/KitchenItemList.h"

class LevelInfo;
enum class EShopItemId : int;
enum class EResId : int;

// Every ingredient, with the levels that the player bought.
class BaseFoodList : public KitchenItemList<BaseFoodInfo> {
 public:
  BaseFoodList();

  bool Initialize();
  void ReadBaseFoodInfo() { ReadLevels(); }
  void SaveBaseFoodInfo() const { SaveLevels(); }

  BaseFoodInfo* basefood_info(int id) const { return items_.Find(id); }
  BaseFoodInfo* basefood_info_for_index(int index) const { return items_.At(index); }
  // Each Get... that takes a list appends to it.
  void GetChapterBaseFoods(int chapter_id, std::vector<BaseFoodInfo*>& out) const;
  // Those that have a source of their own on the counter.
  void GetChapterDefaultBaseFoods(int chapter_id, std::vector<BaseFoodInfo*>& out) const;
  int GetBaseFoodsSize(int chapter_id) const;
  int GetBaseFoodChanpterIndex(int chapter_id, int id) const;
  BaseFoodInfo* GetBaseFood(int chapter_id, int index) const;
  BaseFoodInfo* GetVectorProcessBaseFood(int chapter_id, int machine_id) const;
  BaseFoodInfo* GetCanLevelUpBaseFood(int chapter_id) const;
  // The shop item ids from `first_level` up, zeros included.
  void GetChapterItems(int chapter_id, std::vector<EShopItemId>& out, int first_level) const;
  // The ids of each ingredient that the level has, without zeros.
  void GetChapterLoadResIds(int chapter_id, int level_id, std::vector<EResId>& out) const;
  int ForceFulfilLevelProgressBaseFoodsGrade(const LevelInfo* level) { return ForceFulfil(level); }
};
