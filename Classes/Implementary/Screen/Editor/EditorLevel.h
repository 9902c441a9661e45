#pragma once

#include <array>
#include <source_location>

#include "Classes/Implementary/Data/Dynamic/ValueRange.h"
#include "Classes/Implementary/Screen/Editor/EEditType.h"
#include "Classes/Implementary/Screen/Editor/EditorCommon.h"
#include "Classes/Implementary/Screen/ViewLogic.h"

namespace engine {
class ImageView;
class TextField;
}  // namespace engine

class CustomLevelData;
class MainFoodInfo;
class StaticChapter;
class StaticLevel;
enum class ELevelConditionType : int;
enum class ELevelLimitType : int;
enum class ELevelObjectiveType : int;
enum class ELevelProgressType : int;

// The developer's editor of the level table. It works on one grade of one level at a time: every edit goes into the
// level's record and into the table's document, the values that depend on it are pulled back into the ranges that the
// level-data generator allows, and the orders that it would make are shown. The grade is that of the generator's
// current level.
class EditorLevel : public ViewLogic {
 public:
  using ViewLogic::ViewLogic;

  void InitView(engine::Node* root) override;
  void RefreshData() override;
  void Open() override;
  void Close() override;

  // Its tag is the level up to which the preview counts the chapter as played.
  engine::Node* node_level_mission_progress() const { return preview_level_; }

  // The widgets whose visibility the screen's states change.
  void hide_layout_level_select() { level_table_.Hide(); }
  bool is_show_layout_level_select() const { return level_table_.visible(); }
  void hide_list_chapter_select() { chapters_.view.Hide(); }
  void hide_layout_chapter_template() { chapters_.item.Hide(); }
  void show_list_level_select() { levels_.view.Show(); }
  void hide_list_level_select() { levels_.view.Hide(); }
  void hide_layout_level_template() { levels_.item.Hide(); }
  void show_node_level_info() { info_.Show(); }
  void hide_node_level_info() { info_.Hide(); }
  void show_layout_level_info_bg() { menus_backdrop_.Show(); }
  void hide_layout_level_info_bg() { menus_backdrop_.Hide(); }
  void show_layout_level_info_objective_select() { objective_menu_.Show(); }
  void hide_layout_level_info_objective_select() { objective_menu_.Hide(); }
  bool is_show_layout_level_info_objective_select() const { return objective_menu_.visible(); }
  void show_layout_level_info_limit_select() { limit_menu_.Show(); }
  void hide_layout_level_info_limit_select() { limit_menu_.Hide(); }
  bool is_show_layout_level_info_limit_select() const { return limit_menu_.visible(); }
  void show_img_level_info_condition_icon() { condition_icon_.Show(); }
  void hide_img_level_info_condition_icon() { condition_icon_.Hide(); }
  void show_layout_level_info_condition_select() { condition_menu_.Show(); }
  void hide_layout_level_info_condition_select() { condition_menu_.Hide(); }
  bool is_show_layout_level_info_condition_select() const { return condition_menu_.visible(); }
  void hide_layout_level_roles() { roles_panel_.Hide(); }
  void hide_img_level_role_template() { roles_.item.Hide(); }
  void show_layout_level_missions() { missions_panel_.Show(); }
  void hide_layout_level_missions() { missions_panel_.Hide(); }
  void hide_img_level_mission_template() { missions_.item.Hide(); }
  void show_img_level_mission_src() { mission_src_.Show(); }
  void hide_img_level_mission_src() { mission_src_.Hide(); }
  void hide_layout_role_tbl() { role_picker_.panel.Hide(); }
  void hide_img_role_tbl_template() { role_picker_.cell.Hide(); }
  void hide_img_role_tbl_ok() { role_picker_.ok.Hide(); }
  void hide_layout_targets() { target_picker_.panel.Hide(); }
  void hide_img_target_template() { target_picker_.cell.Hide(); }
  void hide_layout_src() { src_picker_.panel.Hide(); }
  void hide_img_src_template() { src_picker_.cell.Hide(); }

  void SelectChapter(const StaticChapter* chapter);
  void SelectLevel(const StaticLevel* level, ELevelProgressType grade);
  void SaveLevels();
  void ShareLevels();
  static std::string GetLevelInfoStr(const StaticLevel* level, ELevelProgressType grade);

  // The level's guest characters. The screen has no button that shows their panel.
  void RefreshLevelRoles();
  void SetRolesRemoveMode(bool on);
  void EnterRolesTbl(EEditType mode);

  // Edits (EditorLevelEdits.cpp).
  void HandleFoodSizeData(int foods);
  void HandleMissionSizeData(int missions);
  void HandleObjectiveData(ELevelObjectiveType type, int objective);
  void HandleLimitData(ELevelLimitType type, int limit);
  void HandleContitionData(ELevelConditionType type);
  void HandleReviveData(int revives);
  void HandleAppearData(int seconds);
  void HandleWaitingData(int seconds);
  void HandleCellMaxData(int foods);
  void HandlePrefabIncomeData(int income);
  void HandleTargetData(const std::vector<EShopItemId>& ids);
  void HandleSrcData(const std::vector<EShopItemId>& ids);
  // Changes the record only: the saved file keeps the roles it was loaded with.
  void HandleRoleData(EEditType edit, int role_id);
  // Nothing while no level is selected, or while its line is not in the list.
  void UpdateCurLevelData();

  // The values that a pass pulls into range.
  struct Clamped {
    bool foods = false;
    bool missions = false;
    bool objective = false;
    bool limit = false;
  };
  void UpdateLevelCore(const Clamped& clamped);

  // The value panels (EditorLevelValues.cpp): each shows its value of the current grade and its range.
  void RefreshLevelFoodSize();
  void RefreshLevelMissionSize();
  void RefreshLevelObjective();
  void RefreshLevelLimit();
  void RefreshLevelRevive();
  void RefreshLevelAppear();
  void RefreshLevelWaiting();
  void RefreshLevelCellMax();
  void RefreshLevelProgress();
  // Makes the orders of the grade anew and lists them; `done`, when set, runs once the list is filled.
  void RefreshMissions(const std::function<void()>& done);

  // Around the choice menus' animations.
  void LockUI();
  void UnlockUI();

 private:
  // A grid of candidates over a backdrop.
  struct Picker {
    void Bind(const engine::Node* root, std::string_view name, std::string_view grid_name, std::string_view cell_name);
    void Enter(const engine::Callback& fill) const;
    bool Exit(bool only_at_rest) const;

    Bound<engine::Widget> panel;
    Bound<engine::ScrollView> grid;
    Bound<engine::Widget> cell;
    Bound<engine::Widget> ok;
  };

  // A slider with a plus and a minus button.
  struct ValuePanel {
    engine::Node* node;
    const char* slider;
    std::string prefix;
    ValueRange range;
    std::function<int()> value;
    std::function<void(int)> apply;
    // Whether the buttons stop at the ends of the range.
    bool bounded = true;
  };

  // Asserts that a level is selected, at the place of the operation that asks; the two after it may be used once that
  // holds.
  bool HasLevel(std::source_location where = std::source_location::current()) const;
  static CustomLevelData& level_data();
  static ELevelProgressType grade();

  // The level table and the header.
  void EnterLevelTbl();
  void ExitLevelTbl();
  void RefreshChaptersTbl(const engine::Callback& done);
  bool RefreshEachChapter(int index, engine::Widget* item);
  // The list shows the selected chapter's levels; the caller passes that chapter's id.
  void RefreshLevelsTbl(int chapter_id, const engine::Callback& done);
  bool RefreshEachLevel(int index, engine::Widget* item, ELevelProgressType item_grade);
  void RefreshObjective();
  void RefreshLimit();
  void RefreshCondition();
  // What the objective bar shows as reached: nothing, as at the start of a level.
  static int GetObjectiveMax() { return 0; }

  // The header's menus (EditorLevelMenus.cpp).
  void BindChoiceMenus();
  // Asks before going back to the map; nothing is saved on leaving.
  void HandleBackBtn();
  void EnterLevelObjectiveSelectMenu();
  void EnterLevelLimitSelectMenu();
  void EnterLevelConditionSelectMenu();
  void ExitLevelObjectiveSelectMenu();
  void ExitLevelLimitSelectMenu();
  void ExitLevelConditionSelectMenu();
  void GrowChoiceMenu(engine::Widget* menu, void (EditorLevel::*refresh)());
  void ShrinkChoiceMenu(engine::Widget* menu, void (EditorLevel::*hide)());
  void BindTypeChoices(engine::Widget* menu, const std::vector<const char*>& images,
                       const std::function<int()>& current_type, const std::function<void(int)>& choose);
  void RefreshObjectiveSelect();
  void RefreshLimitSelect();
  void RefreshConditionSelect();

  // The pickers (EditorLevelPickers.cpp).
  void BindPickers();
  void ExitRolesTbl();
  void RefreshRolesTbl();
  bool RefreshEachRole(int index, engine::Widget* cell, int role_id);
  void BindRoleCell(engine::Widget* cell, int role_id);
  void AddMarkedRoles();
  using CellFiller = bool (EditorLevel::*)(int index, engine::Widget* cell, EShopItemId id);
  void EnterTargetsSelect();
  void ExitTargetsSelect();
  void RefreshTargets();
  bool RefreshEachTarget(int index, engine::Widget* cell, EShopItemId id);
  void EnterSrcSelect();
  void ExitSrcSelect();
  void RefreshSrc();
  bool RefreshEachSrc(int index, engine::Widget* cell, EShopItemId id);
  std::vector<EShopItemId> ChapterItems(int first_level) const;
  // The candidates whose cell shows its mark, in candidate order.
  std::vector<EShopItemId> MarkedItems(const Picker& picker, int first_level) const;
  void FillItems(const Picker& picker, int first_level, CellFiller refresh_each);
  static void RefreshEachItem(const Picker& picker, engine::Widget* cell, EShopItemId id, bool chosen);

  // The value panels and the orders (EditorLevelValues.cpp).
  void BindValuePanel(const ValuePanel& panel);
  engine::Node* AttributeNode(std::string_view path) const;
  // Asserts at the place of the refresh that asks for it, when it is read.
  std::function<int()> ValueOf(int (StaticLevel::*getter)(ELevelProgressType) const,
                               std::source_location where = std::source_location::current()) const;
  std::function<void(int)> EditThen(void (EditorLevel::*edit)(int), void (EditorLevel::*update)());
  void RefreshLevelConfig();
  void RefreshLevelPrefabIncome();
  bool RefreshEachMission(int index, engine::Widget* line);
  void RefreshMainFood(engine::Node* node, MainFoodInfo* dish, bool may_be_new);

  // What follows an edit.
  template <class Cell>
  void EditColumn(const char* column, const std::vector<Cell>& (StaticLevel::*cells)() const,
                  StaticLevel& (StaticLevel::*store)(std::vector<Cell>), const Cell& value,
                  std::source_location where = std::source_location::current());
  void AcceptIncome(const std::string& text);
  void UpdateEverything();
  void UpdateLevelTargets() { UpdateEverything(); }
  void UpdateLevelSrc() { UpdateEverything(); }
  void UpdateProgressLevel() { UpdateEverything(); }
  void UpdateLevelPrefabIncome() { UpdateEverything(); }
  void UpdateLevelFoodSize();
  void UpdateLevelMissionSize();
  void UpdateLevelObjectiveSelect();
  void UpdateLevelLimit();
  void UpdateLevelRevive();
  void UpdateLevelAppear();
  void UpdateLevelWaiting() { RefreshLevelWaiting(); }
  void UpdateLevelCellMax();

  Bound<engine::Widget> level_table_;
  EditorList chapters_;
  EditorList levels_;
  Bound<engine::Node> info_;
  Bound<engine::Widget> menus_backdrop_;
  Bound<engine::Widget> objective_menu_;
  Bound<engine::Widget> limit_menu_;
  Bound<engine::Widget> condition_menu_;
  Bound<engine::ImageView> objective_icon_;
  Bound<engine::ImageView> limit_icon_;
  Bound<engine::ImageView> condition_icon_;
  Bound<engine::Widget> roles_panel_;
  EditorList roles_;
  Bound<engine::Widget> missions_panel_;
  EditorList missions_;
  Bound<engine::ListView> attributes_;
  Bound<engine::Node> preview_level_;
  Bound<engine::TextField> income_;
  Bound<engine::Widget> mission_src_;
  Picker role_picker_;
  Picker target_picker_;
  Picker src_picker_;

  const StaticChapter* cur_chapter_ = nullptr;
  StaticLevel* cur_level_ = nullptr;
  EEditType role_edit_type_ = EEditType::kNone;
};
