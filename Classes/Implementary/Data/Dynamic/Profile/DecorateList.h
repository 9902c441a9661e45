/*
 * Declares the owner of all decorations and of their stored progress. After Initialize has filled
 * the list, Tick moves the builds on, and the queries work either on the whole list or on one
 * chapter's part of it.
 */
#pragma once

#include <vector>

#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Dynamic/Profile/DecorateInfo.h"

class ShopItemInfo;

// Every decoration, stored by position. The list is empty unless a decoration table was loaded.
class DecorateList {
 public:
  DecorateList() = default;
  // Not copied: the progress of the decorations is kept in one place, which Tick changes and
  // SaveDecorationInfo writes.
  DecorateList(const DecorateList&) = delete;
  DecorateList& operator=(const DecorateList&) = delete;
  ~DecorateList() { Clear(); }

  bool Initialize();
  void Clear() { decorate_infos_.Clear(); }
  void Reset();
  void Tick(float seconds);
  void ReadDecorationInfo();
  void SaveDecorationInfo() const;

  int decorate_infos_size() const { return decorate_infos().size(); }
  DecorateInfo* decorate_info(int id) const { return decorate_infos().Find(id); }
  // The index counts through the whole list and is also the position of the stored row.
  DecorateInfo* decorate_info_for_index(int index) const;
  // Appends to `out`, in list order.
  void GetChapterDecorations(int chapter_id, std::vector<DecorateInfo*>& out) const;
  int GetChapterDecorationsNum(int chapter_id) const;
  // Here the index counts only the decorations of the chapter.
  DecorateInfo* GetChapterDecorate(int chapter_id, int index) const;
  DecorateInfo* GetCanLevelUpChapterDecorate(int chapter_id) const;
  // Both append to `out`.
  void GetLevelUpItems(int chapter_id, std::vector<ShopItemInfo*>& out) const;
  void GetCurLevelItems(int chapter_id, std::vector<ShopItemInfo*>& out) const;
  int GetChapterDecorationsLvNum(int chapter_id, int level) const;
  bool IsAllLevelUpMax() const;
  int GetAddLove(int chapter_id) const;

  const InfoMap<DecorateInfo>& decorate_infos() const { return decorate_infos_; }

 private:
  InfoMap<DecorateInfo> decorate_infos_;
};
