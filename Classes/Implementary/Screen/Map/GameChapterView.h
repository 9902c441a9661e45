#pragma once

#include "Classes/Implementary/GameObject/GameAniEventObject.h"
#include "Classes/Implementary/Screen/Map/EChapterInfoSubType.h"
#include "Classes/Implementary/Screen/ViewLogic.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/ScrollView.h"

class BaseFoodInfo;
class ChapterInfo;
class KitchenItemInfo;
class LevelInfo;
class MachineInfo;

// The chapter panel (levels, ingredients and machines, with the detail of the selected cell) and the small panels that
// explain what is still locked. It also starts the flows that run on entering the map.
//
// The selected chapter and level live in RuntimeInfo, and the page in the tag of img_store_bg(). Cells are found by
// tag: a level's number, or an item's class id. While a page builds or an effect plays, the tabs and the close button
// are locked; whichever step comes last unlocks them.
class GameChapterView : public ViewLogic {
 public:
  using ViewLogic::ViewLogic;

  void InitView(engine::Node* root) override;
  void RefreshData() override;
  void Open() override;
  void Close() override;
  void RefreshTexts() override;
  bool IsCurUIShow() override;
  bool CloseAllUI() override;
  void TouchScreen(const engine::Vec2& point) override;
  bool OnBackKeyPressed() override;

  // The panel's tabs and close button come and go with the panel itself, so there is nothing else to show or hide.
  void EnterBtns() {}
  void ExitBtns() {}

  // Call before covering the panel with another menu, which re-enters it on closing.
  void CheckChapterUI();

  // Navigation. `level_id` names the cell to scroll to; 0 leaves the choice to the page.
  void EnterChapterInfo(int chapter_id, EChapterInfoSubType page, int level_id);
  // Makes the level the one to enter and opens its chapter's levels page on it. A panel that is already open stays as
  // it is, its selection too, so that its cells and its start button keep to the chapter that it shows: a search that
  // ends as a message or another panel goes out may find the player in a chapter by then. False in that case.
  bool EnterChapterInfoOnLevel(const LevelInfo& level);
  void ExitChapterInfo(engine::Callback done);
  void RefreshChapterInfo(int chapter_id, EChapterInfoSubType page, int level_id);
  void SelectChapterSubInfo(int chapter_id, EChapterInfoSubType page, engine::Callback done, int level_id);
  void EnterLevelDetail(bool sound);
  void ExitLevelDetail();
  void EnterBaseFoodDetail(bool sound);
  void ExitBaseFoodDetail();
  void EnterMachineDetail(bool sound);
  void ExitMachineDetail();
  engine::ImageView* GetMenuBtn(EChapterInfoSubType page) const;
  engine::Node* GetMenuBtnFrame(EChapterInfoSubType page) const;
  engine::ImageView* GetMenuIcon(EChapterInfoSubType page) const;
  void LockMenuBtns();
  void UnlockMenuBtns();

  // The level list.
  void RefreshChapterLevelInfo(ChapterInfo* chapter, int index, engine::Widget* cell);
  void RefreshChapterLevelOpen(ChapterInfo* chapter, engine::Widget* cell);
  void RefreshChapterLevelReward(ChapterInfo* chapter, engine::Widget* cell);
  void RefreshChapterLevelHard(ChapterInfo* chapter, engine::Widget* cell);
  void RefreshChapterLevelHardTime(ChapterInfo* chapter, engine::Widget* cell);
  void HandleChapterLevelOpen(ChapterInfo* chapter);
  void OpenChapterLevelsItem(ChapterInfo* chapter, engine::Widget* add_cell, engine::Callback done);
  void HandleChapterLevelReward(ChapterInfo* chapter);
  engine::Widget* GetChapterLevelItem(int level_id) const;
  engine::Widget* GetChapterLevelItemForIndex(ChapterInfo* chapter, int index) const;
  engine::Widget* GetChapterLevelAddItem() const;
  engine::Widget* GetChapterLevelRewardItem() const;
  engine::Widget* GetChapterGradeUpLevelItem() const;
  engine::Widget* GetChapterLevelHardItem() const;
  void StopChapterLevelHardItemAllActions();

  // The level detail. Showing a level makes it the level to enter.
  void RefreshChapterLevelDetail(LevelInfo* level, int index, engine::Widget* cell);
  // The cell is not read: the row and the bar are the detail's own.
  void RefreshChapterLevelGradeDetail(LevelInfo* level, engine::Widget* cell);
  float GetChapterLevelGradePercent(LevelInfo* level) const;
  void RefreshChapterLevelKey(LevelInfo* level, engine::Widget* cell, bool animate);
  void SetLevelsItemEnable(bool enable);
  void ScrollToLevelDetailProp(int prop_id);
  void HandleChapterLevelStart(bool checkEnergy, engine::Callback beforeStart);
  // Neither tests nor takes energy.
  void StartLevel();

  // The upgrade pages.
  bool RefreshChapterBaseFoodInfo(ChapterInfo* chapter, int index, engine::Widget* cell, bool recommend, bool selected);
  bool RefreshChapterMachineInfo(ChapterInfo* chapter, int index, engine::Widget* cell, bool recommend, bool selected);
  void RefreshChapterBaseFoodDetail(BaseFoodInfo* item, int index, engine::Widget* cell);
  void RefreshChapterMachineDetail(MachineInfo* item, int index, engine::Widget* cell);
  void HandleChapterBaseFoodLevelUp(BaseFoodInfo* item, int index, engine::Widget* cell);
  void HandleChapterMachineLevelUp(MachineInfo* item, int index, engine::Widget* cell);
  engine::Widget* GetChapterBaseFoodItem(int class_id) const;
  engine::Widget* GetChapterMachineItem(int class_id) const;
  int SetBaseFoodsItemEnable(bool enable);
  int SetMachinesItemEnable(bool enable);
  engine::Widget* RefreshChapterBaseFoodRecommend(ChapterInfo* chapter, int index) const;
  engine::Widget* RefreshChapterMachineRecommend(ChapterInfo* chapter, int index) const;
  void SetBaseFoodMenuBtnRecommend(bool show);
  void SetMachineMenuBtnRecommend(bool show);
  // The panel has no decoration page, so there is no tab to mark.
  void SetDecorateMenuBtnRecommend(bool /*show*/) {}

  // The small panels. One that refuses to open or close drops the continuations it was given.
  void EnterChapterLockInfo(int chapter_id, engine::Callback on_close);
  void ExitChapterLockInfo(engine::Callback then);
  void RefreshChapterLockInfo(int chapter_id);
  void EnterMapLockInfo();
  void ExitMapLockInfo(engine::Callback then);
  void RefreshMapLockInfo();
  void EnterLevelKeyInfo();
  void ExitLevelKeyInfo();
  void RefreshLevelKeyInfo();
  void EnterCoinLess(int price, engine::Callback pay_with_gems, engine::Callback cancelled);
  void ExitCoinLess(engine::Callback then);
  void RefreshCoinLess(int price);

  // A player who keeps turning down the gem offer is sent to a level to earn the coins.
  void ResetCloseCoinLessMenuNum() { coin_info_.close_coin_less_menu_num = 0; }
  bool IsCloseCoinLessMenuFull() const;
  void CloseCoinLessMenu();
  void ShowCoinLessTips();

  // These lead the player to what to do next, and answer false when there is nothing to show.
  bool FindChapterLevelKey(bool from_first);
  bool CheckChapterUnlockTips(engine::Callback on_close);
  bool FindChapterCanPlayLevel();

  // Effects.
  void SelectEffectCellItem(engine::Widget* cell);
  void UnselectEffectCellItem(engine::Widget* cell);
  void RecommendEffectCellItem(engine::Widget* cell);
  void StopEffectCellItem(engine::Widget* cell);
  void RewardEffectCellItem(engine::Widget* cell, float delay);
  void TriggerNewGradeLevelEffect();
  void TriggerNewGradeLevelComplete(engine::Widget* cell, ChapterInfo* chapter, LevelInfo* level);
  void TriggerLevelKeyTipsEffect(LevelInfo* level, engine::Callback then);
  void TriggerItemGradeUpEffect(engine::Widget* cell);
  void TriggerNewItemEffect(engine::Widget* cell, engine::Callback then, float delay);
  void NewItemUnlockEffect(engine::Widget* cell, engine::Callback then);

  // The badges that the map view clones, and the effect it plays over a chapter that opens.
  engine::ImageView* img_limit_tamplate() const { return img_limit_tamplate_; }
  engine::ImageView* img_new_tamplate() const { return img_new_tamplate_; }
  engine::ImageView* img_hardlevel_time_template() const { return img_hardlevel_time_template_; }
  engine::ImageView* img_hardlevel_tips_template() const { return img_hardlevel_tips_template_; }
  GameAniEventObject& ani_chapter_unlock() { return effects_.ani_chapter_unlock; }

  engine::ImageView* img_store_bg() const { return store_.img_store_bg; }
  // The page last shown, which is the tag of img_store_bg().
  EChapterInfoSubType cur_page() const { return static_cast<EChapterInfoSubType>(store_.img_store_bg->tag()); }
  engine::ScrollView* scroll_store_levels() const { return pages_.scroll_store_levels; }
  engine::Node* img_store_level_detail() const { return pages_.img_store_level_detail; }
  engine::ImageView* img_store_machine_detail() const { return pages_.img_store_machine_detail; }
  bool is_need_show_chapter() const { return store_.need_show_chapter; }
  void set_is_need_show_chapter(bool need) { store_.need_show_chapter = need; }
  // Each shows, hides or asks the visibility of its widget; for an animation, of the node it plays on.
  void show_node_store_levels_bg() const { pages_.node_store_levels_bg.Show(); }
  void show_img_store_level_detail() const { pages_.img_store_level_detail.Show(); }
  void show_img_store_level_detail_tips() const { pages_.img_store_level_detail_tips.Show(); }
  void show_ani_level_gradeup_cell() { effects_.ani_level_gradeup_cell.SetVisible(true); }
  void show_ani_level_open() { effects_.ani_level_open.SetVisible(true); }
  void show_effect_level_key() const { pages_.effect_level_key.Show(); }
  void show_ani_level_key_tips() { effects_.ani_level_key_tips.SetVisible(true); }
  void show_node_store_basefoods_bg() const { pages_.node_store_basefoods_bg.Show(); }
  void show_img_store_basefood_detail() const { pages_.img_store_basefood_detail.Show(); }
  void show_node_store_machines_bg() const { pages_.node_store_machines_bg.Show(); }
  void show_img_store_machine_detail() const { pages_.img_store_machine_detail.Show(); }
  void show_ani_store_item_unlock() { effects_.ani_store_item_unlock.SetVisible(true); }
  void show_ani_store_item_gradeup() { effects_.ani_store_item_gradeup.SetVisible(true); }
  void show_img_coin_less_coin() const { coin_info_.img_coin_less_coin.Show(); }
  void show_node_chapter_lock_info_find() const { chapter_info_.node_chapter_lock_info_find.Show(); }
  void show_btn_chapter_lock_info_open() const { chapter_info_.btn_chapter_lock_info_open.Show(); }
  void show_btn_chapter_lock_info_download() const { chapter_info_.btn_chapter_lock_info_download.Show(); }
  void show_text_chapter_lock_info_comingsoon() const { chapter_info_.text_chapter_lock_info_comingsoon.Show(); }
  void show_text_chapter_lock_info_comingsoon_tips() const {
    chapter_info_.text_chapter_lock_info_comingsoon_tips.Show();
  }
  void show_text_map_lock_comming_tips_date() const { map_info_.text_map_lock_comming_tips_date.Show(); }
  void show_text_map_lock_comming_tips() const { map_info_.text_map_lock_comming_tips.Show(); }
  void show_btn_map_lock_info_download() const { map_info_.btn_map_lock_info_download.Show(); }
  void show_btn_map_lock_info_find() const { map_info_.btn_map_lock_info_find.Show(); }
  void hide_node_store_levels_bg() const { pages_.node_store_levels_bg.Hide(); }
  void hide_img_store_level_detail() const { pages_.img_store_level_detail.Hide(); }
  void hide_img_store_level_detail_tips() const { pages_.img_store_level_detail_tips.Hide(); }
  void hide_ani_level_gradeup_cell() { effects_.ani_level_gradeup_cell.SetVisible(false); }
  void hide_ani_level_open() { effects_.ani_level_open.SetVisible(false); }
  void hide_effect_level_key() const { pages_.effect_level_key.Hide(); }
  void hide_ani_level_key_tips() { effects_.ani_level_key_tips.SetVisible(false); }
  void hide_node_store_basefoods_bg() const { pages_.node_store_basefoods_bg.Hide(); }
  void hide_img_store_basefood_detail() const { pages_.img_store_basefood_detail.Hide(); }
  void hide_node_store_machines_bg() const { pages_.node_store_machines_bg.Hide(); }
  void hide_img_store_machine_detail() const { pages_.img_store_machine_detail.Hide(); }
  void hide_ani_store_item_unlock() { effects_.ani_store_item_unlock.SetVisible(false); }
  void hide_ani_store_item_gradeup() { effects_.ani_store_item_gradeup.SetVisible(false); }
  void hide_img_coin_less_coin() const { coin_info_.img_coin_less_coin.Hide(); }
  void hide_node_chapter_lock_info_find() const { chapter_info_.node_chapter_lock_info_find.Hide(); }
  void hide_btn_chapter_lock_info_open() const { chapter_info_.btn_chapter_lock_info_open.Hide(); }
  void hide_btn_chapter_lock_info_download() const { chapter_info_.btn_chapter_lock_info_download.Hide(); }
  void hide_text_chapter_lock_info_comingsoon() const { chapter_info_.text_chapter_lock_info_comingsoon.Hide(); }
  void hide_text_chapter_lock_info_comingsoon_tips() const {
    chapter_info_.text_chapter_lock_info_comingsoon_tips.Hide();
  }
  void hide_text_map_lock_comming_tips_date() const { map_info_.text_map_lock_comming_tips_date.Hide(); }
  void hide_text_map_lock_comming_tips() const { map_info_.text_map_lock_comming_tips.Hide(); }
  void hide_btn_map_lock_info_download() const { map_info_.btn_map_lock_info_download.Hide(); }
  void hide_btn_map_lock_info_find() const { map_info_.btn_map_lock_info_find.Hide(); }
  void hide_img_limit_tamplate() const { img_limit_tamplate_.Hide(); }
  void hide_img_new_tamplate() const { img_new_tamplate_.Hide(); }
  void hide_img_hardlevel_time_template() const { img_hardlevel_time_template_.Hide(); }
  void hide_img_hardlevel_tips_template() const { img_hardlevel_tips_template_.Hide(); }
  void hide_ani_chapter_unlock() { effects_.ani_chapter_unlock.SetVisible(false); }
  void hide_store_bg() const { store_.store_bg.Hide(); }
  void hide_img_store_board_template() const { store_.img_store_board_template.Hide(); }
  void hide_layout_store_level_template() const { pages_.layout_store_level_template.Hide(); }
  void hide_layout_store_leveladd_template() const { pages_.layout_store_leveladd_template.Hide(); }
  void hide_layout_store_levelhard_template() const { pages_.layout_store_levelhard_template.Hide(); }
  void hide_layout_store_basefood_template() const { pages_.layout_store_basefood_template.Hide(); }
  void hide_layout_store_machine_template() const { pages_.layout_store_machine_template.Hide(); }
  void hide_level_key() const { key_info_.level_key.Hide(); }
  void hide_coin_less() const { coin_info_.coin_less.Hide(); }
  void hide_chapter_lock_info() const { chapter_info_.chapter_lock_info.Hide(); }
  void hide_map_lock_info() const { map_info_.map_lock_info.Hide(); }
  bool is_show_store_bg() const { return store_.store_bg.visible(); }
  bool is_show_img_store_bg() const { return store_.img_store_bg.visible(); }
  bool is_show_node_store_levels_bg() const { return pages_.node_store_levels_bg.visible(); }
  bool is_show_img_store_level_detail() const { return pages_.img_store_level_detail.visible(); }
  bool is_show_node_store_basefoods_bg() const { return pages_.node_store_basefoods_bg.visible(); }
  bool is_show_node_store_machines_bg() const { return pages_.node_store_machines_bg.visible(); }
  bool is_show_ani_level_open() const { return effects_.ani_level_open.IsVisible(); }
  bool is_show_ani_store_item_unlock() const { return effects_.ani_store_item_unlock.IsVisible(); }
  bool is_show_level_key() const { return key_info_.level_key.visible(); }
  bool is_show_coin_less() const { return coin_info_.coin_less.visible(); }
  bool is_show_chapter_lock_info() const { return chapter_info_.chapter_lock_info.visible(); }
  bool is_show_node_chapter_lock_info_find() const { return chapter_info_.node_chapter_lock_info_find.visible(); }
  bool is_show_btn_chapter_lock_info_open() const { return chapter_info_.btn_chapter_lock_info_open.visible(); }
  bool is_show_btn_chapter_lock_info_download() const { return chapter_info_.btn_chapter_lock_info_download.visible(); }
  bool is_show_map_lock_info() const { return map_info_.map_lock_info.visible(); }

 private:
  // How long a page takes to scroll to a cell (seconds).
  static constexpr float kScrollSeconds = 0.2f;
  // A chapter's name shrinks to fit its title from this font size (points).
  static constexpr int kTitleFontSize = 40;

  // The chapter panel's frame around its pages: the shade that swallows taps, the tabs, the title and the close button.
  struct StoreFrame {
    Bound<engine::Panel> store_bg;
    Bound<engine::ImageView> img_store_bg;
    Bound<engine::Node> node_store_btns;
    Bound<engine::Node> node_store_btns_frame;
    Bound<engine::Text> text_store_title;
    Bound<engine::ImageView> img_store_close;
    // Laid under each row of cells.
    Bound<engine::ImageView> img_store_board_template;
    // The panel was covered by another menu, which is to open it again on closing.
    bool need_show_chapter = false;
  };

  // The keys of the map against those the next level group or the chapter reward needs.
  struct LevelKeyPanel {
    Bound<engine::Panel> level_key;
    Bound<engine::ImageView> img_level_key_bg;
    Bound<engine::Text> text_level_key_cur;
    Bound<engine::Text> text_level_key_need;
    Bound<engine::Button> btn_level_key_find;
    Bound<engine::ImageView> img_level_key_close;
  };

  // The coins held against a price, and the rest of it in gems.
  struct CoinLessPanel {
    Bound<engine::Panel> coin_less;
    Bound<engine::ImageView> img_coin_less_bg;
    Bound<engine::Text> text_coin_less_coin;
    Bound<engine::ImageView> img_coin_less_coin;
    Bound<engine::Text> text_coin_less_price_coin;
    Bound<engine::ImageView> img_coin_less_gem;
    Bound<engine::Text> text_coin_less_gem;
    Bound<engine::Button> btn_coin_less_gradeup;
    Bound<engine::ImageView> img_coin_less_close;
    // How often the player has turned the gem offer down since the chapter panel opened.
    int close_coin_less_menu_num = 0;
  };

  // A chapter not yet opened: open it, find its keys, wait for it or update the game for it.
  struct ChapterLockPanel {
    Bound<engine::Panel> chapter_lock_info;
    Bound<engine::ImageView> img_chapter_lock_info_bg;
    Bound<engine::ImageView> img_chapter_lock_info_icon;
    Bound<engine::Text> text_chapter_lock_info_title;
    Bound<engine::Node> node_chapter_lock_info_find;
    Bound<engine::Text> text_chapter_lock_info_cur;
    Bound<engine::Text> text_chapter_lock_info_need;
    Bound<engine::Button> btn_chapter_lock_info_find;
    Bound<engine::Button> btn_chapter_lock_info_open;
    Bound<engine::Text> text_chapter_lock_info_comingsoon;
    Bound<engine::Text> text_chapter_lock_info_comingsoon_tips;
    Bound<engine::Button> btn_chapter_lock_info_download;
    Bound<engine::ImageView> img_chapter_lock_info_close;
  };

  // The same for the map after this one.
  struct MapLockPanel {
    Bound<engine::Panel> map_lock_info;
    Bound<engine::ImageView> img_map_lock_info_bg;
    Bound<engine::Text> text_map_lock_comming_tips_date;
    Bound<engine::Text> text_map_lock_comming_tips;
    Bound<engine::Button> btn_map_lock_info_download;
    Bound<engine::Button> btn_map_lock_info_find;
    Bound<engine::ImageView> img_map_lock_info_close;
  };

  // The three pages of the chapter panel, each a list of cells made from its template, and the detail of the cell
  // that is selected.
  struct StorePages {
    Bound<engine::Node> node_store_levels_bg;
    Bound<engine::ScrollView> scroll_store_levels;
    Bound<engine::Panel> layout_store_level_template;
    // The template of the cell after the levels: more levels or the chapter reward, else the hard level.
    Bound<engine::Panel> layout_store_leveladd_template;
    Bound<engine::Panel> layout_store_levelhard_template;
    Bound<engine::Node> img_store_level_detail;
    // The hint of the goal icon last tapped.
    Bound<engine::ImageView> img_store_level_detail_tips;
    Bound<engine::ProgressTimer> bar_level_grade;
    Bound<engine::ParticleSystem> effect_level_key;
    Bound<engine::Node> node_store_basefoods_bg;
    Bound<engine::ScrollView> scroll_store_basefoods;
    Bound<engine::Panel> layout_store_basefood_template;
    Bound<engine::ImageView> img_store_basefood_detail;
    Bound<engine::Node> node_store_machines_bg;
    Bound<engine::ScrollView> scroll_store_machines;
    Bound<engine::Panel> layout_store_machine_template;
    Bound<engine::ImageView> img_store_machine_detail;
  };

  // The bone animations that play over cells and over the map. Each plays one thing at a time.
  struct StoreEffects {
    GameAniEventObject ani_chapter_unlock;
    GameAniEventObject ani_level_gradeup_cell;
    GameAniEventObject ani_level_open;
    GameAniEventObject ani_level_key_tips;
    GameAniEventObject ani_store_item_unlock;
    GameAniEventObject ani_store_item_gradeup;
  };

  // One page seen the same way as the others, so that the code they share is written once.
  struct Page {
    EChapterInfoSubType type;
    Bound<engine::Node>& node;
    Bound<engine::ScrollView>& list;
    Bound<engine::Panel>& cell_template;
    // The page's own member of the detail, which is a node for the levels and an image for the others; set where
    // that member is bound.
    Bound<engine::Node> detail;
  };

  void BindStore(const engine::Node* root);
  void BindLockPanels(const engine::Node* root);
  void BindPage(Page& page, std::string_view node, std::string_view list, engine::Node* detail);
  void BindEffects(const engine::Node* root);
  void BindTab(EChapterInfoSubType page);
  void ShowMapCoin();
  void BeginMapEnter();
  void OfferAfterClose();
  // Starts the next map's tutorial once the map has settled; true when it started.
  static bool CheckNextMapTutor();
  void ShowKeyLevel();

  // The grids of the chapter's pages: filled a row a step, or extended at once keeping the cells it has.
  void CellGrid(engine::ScrollView* list, engine::Widget* cell_template, int count, const ItemCallback& fill,
                const std::function<engine::Widget*()>& scroll_target, engine::Widget* extra) const;
  void CellGrid(engine::ScrollView* list, engine::Widget* cell_template, int listed, int added,
                const std::function<engine::Widget*(int index)>& existing_item, const ItemCallback& fill,
                const std::function<engine::Widget*()>& scroll_target, engine::Widget* extra) const;
  void BuildLevelsPage(ChapterInfo* chapter, const engine::Callback& done, int level_id);
  engine::Widget* LevelsPageReady(ChapterInfo* chapter, const engine::Callback& done, int level_id);
  engine::Widget* GetEnterLevelItem(ChapterInfo* chapter) const;
  void FillLevelsCell(ChapterInfo* chapter, int index, engine::Widget* cell);
  void EnableMenuBtns(bool enable);
  void LockLevelsPage();
  void UnlockLevelsPage();
  bool CheckPropTutor();
  void ShowDetail(const Page& page, bool sound);
  void FadeInDetail(const Page& page, bool sound);
  void FadeOutDetail(const Page& page);

  void BindLevelCell(engine::Widget* cell, LevelInfo* level, int index);
  // Moves the selection to the level; null cells are in order.
  void SelectLevel(LevelInfo* level, int index, engine::Widget* cell);
  void SelectAndCentreLevel(ChapterInfo* chapter, LevelInfo* level);
  void FillGoalCell(engine::Widget* cell, const std::string& keys, bool reached, engine::Callback take);
  void PlayGoalCell(engine::Widget* cell, EAniId ani, engine::Callback then);
  engine::Widget* RevealOpenedLevels(ChapterInfo* chapter, int first, const engine::Callback& done);
  void LeadOnAfterReward(ChapterInfo* chapter);
  void AfterPanelClosed(engine::Callback then);

  void ShowMasteredLevel(bool with_button);
  void ShowHardLevel(LevelInfo* level, bool with_button);
  void ShowOrdinaryLevel(LevelInfo* level, bool with_button);
  void ShowBoosterRow();
  void BindGoalHint(std::string_view icon, const std::string& hint, bool mirrored);
  static void OfferDetailButton(engine::Button* button, bool show, engine::Callback action);
  void FindLevelToPlay();
  void AskHardLevelReset(ChapterInfo* chapter);
  void StartHardLevel(ChapterInfo* chapter);
  void OfferEnergy();

  void BuildItemsPage(const Page& page, ChapterInfo* chapter, const engine::Callback& done, int class_id);
  engine::Widget* ItemsPageReady(const Page& page, ChapterInfo* chapter, const engine::Callback& done, int class_id);
  engine::Widget* ShowItemsPageDetail(const Page& page, ChapterInfo* chapter);
  static engine::Widget* GetCell(const Page& page, int tag);
  static engine::Widget* GetItemCell(const Page& page, ChapterInfo* chapter, int index);
  static int SetItemsEnable(const Page& page, bool enable);
  void FillItemCell(const Page& page, ChapterInfo* chapter, int index, engine::Widget* cell, bool recommend,
                    bool selected);
  void SelectItem(const Page& page, KitchenItemInfo* item, int index, engine::Widget* cell);
  void FillItemDetail(const Page& page, KitchenItemInfo* item, int index, engine::Widget* cell);
  void PressLevelUp(const Page& page, KitchenItemInfo* item, int index);
  void PressResetLevel(const Page& page, KitchenItemInfo* item, int index);
  void LevelUpItem(const Page& page, KitchenItemInfo* item, int index);
  void ShowItemLevelUp(const Page& page, KitchenItemInfo* item, int index);
  void EnableUpgrading(const Page& page, bool enable);
  void RefreshTabMarks(ChapterInfo* chapter);

  void OpenLockedChapter(ChapterInfo* chapter);
  void FindNextGoal();
  void PointAtKeyLevel(LevelInfo* level);

  void FlyKey(engine::Widget* cell, engine::Widget* goal, const std::string& keys, const engine::Callback& then);
  void ProposeNextLevel(engine::Widget* cell, ChapterInfo* chapter, LevelInfo* level);
  void AwaitNewItemTurn(engine::Widget* cell, const engine::Callback& then, float delay);
  void StopPageEffects();

  StoreFrame store_;
  LevelKeyPanel key_info_;
  CoinLessPanel coin_info_;
  ChapterLockPanel chapter_info_;
  MapLockPanel map_info_;

  StorePages pages_;
  StoreEffects effects_;
  Page levels_{EChapterInfoSubType::kLevels,
               pages_.node_store_levels_bg,
               pages_.scroll_store_levels,
               pages_.layout_store_level_template,
               {}};
  Page basefoods_{EChapterInfoSubType::kBaseFoods,
                  pages_.node_store_basefoods_bg,
                  pages_.scroll_store_basefoods,
                  pages_.layout_store_basefood_template,
                  {}};
  Page machines_{EChapterInfoSubType::kMachines,
                 pages_.node_store_machines_bg,
                 pages_.scroll_store_machines,
                 pages_.layout_store_machine_template,
                 {}};

  Bound<engine::ImageView> img_limit_tamplate_;
  Bound<engine::ImageView> img_new_tamplate_;
  Bound<engine::ImageView> img_hardlevel_time_template_;
  Bound<engine::ImageView> img_hardlevel_tips_template_;

  // Items that are being unveiled or wait for their turn; the last one unlocks the page.
  int new_items_pending_ = 0;
};
