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
  std::vector<BaseFoodInfo*> GetChapterBaseFoods(int chapter_id) const { return OfChapter(chapter_id); }
  // Those that have a source of their own on the counter.
  std::vector<BaseFoodInfo*> GetChapterDefaultBaseFoods(int chapter_id) const;
  int GetBaseFoodsSize(int chapter_id) const;
  int GetBaseFoodChanpterIndex(int chapter_id, int id) const;
  BaseFoodInfo* GetBaseFood(int chapter_id, int index) const;
  BaseFoodInfo* GetVectorProcessBaseFood(int chapter_id, int machine_id) const;
  BaseFoodInfo* GetCanLevelUpBaseFood(int chapter_id) const;
  // The shop item ids from `first_level` up, zeros included.
  std::vector<EShopItemId> GetChapterItems(int chapter_id, int first_level) const;
  std::vector<EResId> GetChapterLoadResIds(int chapter_id, int level_id) const;
  int ForceFulfilLevelProgressBaseFoodsGrade(const LevelInfo* level) { return ForceFulfil(level); }
};
