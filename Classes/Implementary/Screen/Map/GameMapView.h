#pragma once

#include <memory>
#include <vector>

#include "Classes/Implementary/GameObject/GameAniObject.h"
#include "Classes/Implementary/Screen/ViewLogic.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/ScrollView.h"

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
  GameAniObject* GetChapterAni(const engine::Node* node) const;
  engine::ScrollView* scroll_map() const { return scroll_map_; }
  // Null unless the sugar booster opens on this map.
  engine::ImageView* img_tangguo_tips() const { return img_tangguo_tips_; }
  void show_img_tangguo_tips() { img_tangguo_tips_.Show(); }
  void hide_img_tangguo_tips() { img_tangguo_tips_.Hide(); }

 private:
  void InitCurMap(engine::Node* content);
  void RefreshChapter(engine::Widget* widget, ChapterInfo* chapter);
  void AddHardLevelBadges(engine::Widget* widget, ChapterInfo* chapter);
  void RefreshChapterHardLevelTime(ChapterInfo* chapter, engine::Widget* widget);
  void RefreshEntrance();
  void RefreshCurMap();
  void OpenCurMap();
  void PlayMapEffectAudio();
  void CheckTangGuo();
  void RefreshTangGuoTips();
  void LockCurMapUI();
  void UnlockCurMapUI();
  void EnableTargets(bool enable);
  void EnableSugarTip(bool enable);

  Bound<engine::ScrollView> scroll_map_;
  Bound<engine::Node> content_;
  Bound<engine::Widget> entrance_;
  Bound<engine::ImageView> img_tangguo_tips_;
  std::vector<engine::Widget*> chapter_widgets_;
  GameAniObject ani_cloud_;
  // The tag of each one's node is the animation it plays.
  std::vector<std::unique_ptr<GameAniObject>> element_anis_;
  std::vector<std::unique_ptr<GameAniObject>> chapter_anis_;
};
