#pragma once

#include <memory>
#include <vector>

#include "Classes/Implementary/GameObject/GameAniObject.h"
#include "Classes/Implementary/Screen/ViewLogic.h"

class ChapterInfo;
class MapInfo;

// The scrolling picture of the current map: a restaurant for each chapter, and the entrance to the next map. Every map
// has its own layout. A chapter's widget is tagged with the chapter's number within the map, not with its table id.
//
// The view locks itself on every entry; whoever ends the flows that run over the map calls UnlockUI().
class GameMapView : public ViewLogic {
 public:
  using ViewLogic::ViewLogic;

  void InitView(engine::Node* root) override;
  void RefreshData() override;
  void Open() override;
  void Close() override;
  void Dispose() override;

  void LockUI();
  // Unlocks the HUD too.
  void UnlockUI();

  void RefreshChapters();
  void SelectChapter(ChapterInfo* chapter, int level_id);
  void HandleEntranceFunc(MapInfo* next_map);
  void ScrollToChapter(int chapter_id, bool animated);
  void ScrollToEntrance(bool animated, engine::Callback done);
  // Points at the entrance when the next map is waiting to be opened.
  bool CheckEntranceTips();
  void EffectOpenChapter(int chapter_number, engine::Callback done);
  void EffectShopUnlock(engine::Widget* widget, engine::Callback done);
  // Hands out the sugar booster.
  void GetTagnGuo();

  engine::Widget* GetChapterWidget(int chapter_number) const;
  static engine::ImageView* GetChapterWidgetIcon(engine::Widget* widget);
  engine::ImageView* GetEntraceWidgetIcon() const;
  GameAniObject* GetChapterAni(int ani_id) const;
  engine::ScrollView* scroll_map() const { return scroll_map_; }
  // Null unless the sugar booster opens on this map.
  engine::ImageView* img_tangguo_tips() const { return img_tangguo_tips_; }
  void show_img_tangguo_tips();
  void hide_img_tangguo_tips();

 private:
  engine::ScrollView* scroll_map_ = nullptr;
  engine::ImageView* img_tangguo_tips_ = nullptr;
};
