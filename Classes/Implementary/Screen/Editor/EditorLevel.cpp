/*
 * Binds the editor's widgets and drives the choice of a chapter, then a level, then a grade. A
 * tapped chapter goes to SelectChapter, which refills the level list and picks the first level
 * unless the current one already belongs to that chapter. SelectLevel takes the level's modifiable
 * record, sets up the generator's custom level for the same grade and then redraws the header. The
 * header reads the grade back from the generator, so cur_level_ and the generator's current level
 * have to change together. InitView must run before RefreshData and Open, which use the widgets it
 * binds; Close drops the selection and the generator's data.
 */
#include "Classes/Implementary/Screen/Editor/EditorLevel.h"

#include <fmt/format.h>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Figures.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EChapterPartyType.h"
#include "Classes/Implementary/Data/Static/StaticChapterTbl.h"
#include "Classes/Implementary/Data/Static/StaticLevelTbl.h"
#include "Classes/Implementary/GameAudio/GameAudioManager.h"
#include "Classes/Implementary/GameObject/Level/CustomLevelData.h"
#include "Classes/Implementary/GameObject/Level/LevelDataGenerator.h"
#include "Classes/Implementary/GameObject/Mission/FoodMissionCollection.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Shared/Tools/FitResolution.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Classes/Shared/Tools/SpineTextureCache.h"
#include "Engine/UI/CheckBox.h"
#include "Engine/UI/ListView.h"
#include "Engine/UI/LoadingBar.h"
#include "Engine/UI/TextField.h"

using namespace engine;

namespace {

// Chapter rows and level rows both keep their text in a child of this name, so filling and
// recolouring share it.
constexpr const char* kItemText = "Text_content";
// The two sizes of party chapter, in levels.
constexpr int kShortPartyLevels = 5;
constexpr int kLongPartyLevels = 9;
// The chapter and level tables fill a few rows a step (points, seconds).
constexpr int kTableRowsPerStep = 8;
constexpr float kTableRowMargin = 10;
constexpr float kTableStepSeconds = 0.01f;

const StaticLevel* FindLevel(int id) { return StaticLevelTbl::SharedStaticLevelTbl().static_level(id); }

// SelectChapter relies on the level count tested here when it asks for the level at index 0.
bool IsEditable(const StaticChapter* chapter) { return chapter->level_size() > 0 && chapter->is_open(); }

// The type follows from the level count and the kind together. A party chapter of 5 levels is
// kParty5 or kParty5e, one of 9 is kParty9 only if it is not of the second kind, and other sizes,
// or 9 levels of the second kind, give kOther.
EChapterPartyType PartyTypeOf(const StaticChapter* chapter) {
  if (!chapter->is_party_chapter()) return EChapterPartyType::kMain;
  const bool second_kind = chapter->is_party_e_chapter();
  if (chapter->level_size() == kShortPartyLevels) {
    return second_kind ? EChapterPartyType::kParty5e : EChapterPartyType::kParty5;
  }
  return chapter->level_size() == kLongPartyLevels && !second_kind ? EChapterPartyType::kParty9
                                                                   : EChapterPartyType::kOther;
}

// Fills the list in steps, so it may still be incomplete when this returns. Work that needs the
// rows belongs in done; 20 rows, for example, take steps of 8, 8 and 4.
void FillTable(const EditorList& list, int count, std::function<bool(int, Widget*)> fill, const Callback& done) {
  // Adapts done to a callback that returns an item index. It holds its own copy of done, because
  // the caller's reference may be gone by the time a later step runs.
  const auto first_item = [done] {
    done();
    return 0;
  };
  ViewLogic::InitListItemsForSubstep(list.view, list.item, count, kTableRowsPerStep, kTableRowMargin, kTableStepSeconds,
                                     fill, {}, first_item, false, false);
}

}  // namespace

void EditorLevel::InitView(Node* root) {
  VerifyRoot(root, "EditorLevel");
  const auto background = GetChild<Widget>(root, "Panel_bg");
  if (background) Common::SharedFitResolution().FitNodeResolutionScale(background);
  AddTouchListenerNormal(
      background, [] {}, true, EAudioId::kNone);

  // A panel is bound before the lists inside it, since they are looked up from that panel and not
  // from the root.
  Bind(level_table_, root, "Panel_level");
  chapters_.Bind(level_table_, "ListView_chapter", "Panel_template_chapter");
  levels_.Bind(level_table_, "ListView_level", "Panel_template_level");

  Bind(info_, root, "Node_info");
  Bind(menus_backdrop_, info_, "Panel_bg");
  Bind(objective_menu_, info_, "Panel_objective");
  Bind(limit_menu_, info_, "Panel_limit");
  Bind(condition_menu_, info_, "Panel_condition");
  Bind(objective_icon_, info_, "Panel_progress/Image_objective_icon");
  Bind(limit_icon_, info_, "Panel_limit_btn/Image_icon");
  Bind(condition_icon_, info_, "Panel_condition_btn/Image_icon");

  // The inner Bind yields the panel just bound, which then serves as the parent for its list.
  roles_.Bind(Bind(roles_panel_, root, "Panel_role"), "ListView_role", "Image_template_role");
  missions_.Bind(Bind(missions_panel_, root, "Panel_mission"), "ListView_mission", "Image_template_mission");
  WhitenScrollBar(Bind(attributes_, missions_panel_, "ListView_attr"));
  Bind(preview_level_, missions_panel_, "Panel_progress_level/Node_progress_level");
  Bind(income_, missions_panel_, "Image_income/TextField_economy");
  Bind(mission_src_, missions_panel_, "Image_src");
  // Each list reaches from its own x to the right edge of the design area: with a design width of
  // 1280 and x at 200, it becomes 1080 wide. The height stays as laid out.
  for (const auto& list : {roles_.view, missions_.view})
    list->set_content_size({design_size().width - list->position_x(), list->height()});

  role_picker_.Bind(root, "Panel_role_tbl", "ScrollView_roles", "Image_template_role");
  target_picker_.Bind(root, "Panel_targets", "ScrollView_targets", "Image_template_target");
  src_picker_.Bind(root, "Panel_src", "ScrollView_src", "Image_template_src");
}

// Puts the screen in its starting state, with nothing selected to show. The level's header and
// missions panel come back in SelectChapter, while the row and cell templates are hidden because
// they serve as patterns for the lists and grids.
void EditorLevel::RefreshData() {
  hide_node_level_info();
  hide_layout_level_missions();
  hide_list_chapter_select();
  hide_list_level_select();
  hide_layout_level_info_bg();
  hide_layout_level_select();
  hide_layout_chapter_template();
  hide_layout_level_template();
  hide_layout_level_info_objective_select();
  hide_layout_level_info_limit_select();
  hide_layout_level_info_condition_select();
  hide_layout_role_tbl();
  hide_img_level_role_template();
  hide_img_level_mission_template();
  hide_img_role_tbl_template();
  hide_layout_level_roles();
  hide_layout_targets();
  hide_img_target_template();
  hide_layout_src();
  hide_img_src_template();
}

void EditorLevel::Open() {
  Common::SharedPlatform().HideBannerAD();
  BindChoiceMenus();
  BindPickers();
  // One button both opens and closes the table, judged by whether the table is visible at the tap.
  AddTouchListener(GetChild<Widget>(editor_root(), "Image_select"), [this] {
    if (is_show_layout_level_select()) return ExitLevelTbl();
    EnterLevelTbl();
  });
  AddTouchListenerNormal(level_table_, [this] { ExitLevelTbl(); });
  // The roles panel's own buttons take the tap and do nothing: the roles are edited from their list.
  for (const char* name : {"Image_add", "Image_remove"})
    AddTouchListenerNormal(GetChild<Widget>(roles_panel_, name), [] {});
  AddTouchListener(GetChild<Widget>(editor_root(), "Image_shared"), [this] { ShareLevels(); });
  AddTouchListener(GetChild<Widget>(editor_root(), "Image_save"), [this] { SaveLevels(); });
  AddTouchListener(GetChild<Widget>(editor_root(), "Image_back"), [this] { HandleBackBtn(); });
  // The income is taken when the field loses focus, so half-typed numbers do not become edits.
  income_->set_event_handler([this](TextField& field, ETextFieldEvent event) {
    if (event == ETextFieldEvent::kUnfocused) AcceptIncome(field.text());
  });
}

void EditorLevel::HandleBackBtn() { AskToLeaveEditor("HandleBackBtn"); }

// With cur_level_ null, HasLevel fails and the refreshes that ask it return early, which matters
// because the generator's custom levels are cleared here too. Textures are swept last, after the
// level data has been cleared.
void EditorLevel::Close() {
  ViewLogic::Close();
  cur_chapter_ = nullptr;
  cur_level_ = nullptr;
  RuntimeInfo::SharedLevelDataGenerator().ClearCustomLevels();
  RuntimeInfo::SharedFoodMissionCollection().ClearFoodMissions();
  SpineTextureCache::SharedSpineTextureCache().RemoveUnusedTextures();
}

// Both halves are needed: cur_level_ guards the record, and the generator's check guards the
// pointer that level_data() dereferences.
bool EditorLevel::HasLevel(std::source_location where) const {
  return Verify(cur_level_ && RuntimeInfo::SharedLevelDataGenerator().IsCurCustomLevel(), {}, where);
}

// Dereferences without a check, so call HasLevel first, or make sure that SelectLevel has set up
// the generator's level.
CustomLevelData& EditorLevel::level_data() { return *RuntimeInfo::SharedLevelDataGenerator().GetCurCustomLevel(); }

ELevelProgressType EditorLevel::grade() { return level_data().level_progress_type(); }

// The entrance animation waits for the chapter rows, as it starts from the fill's callback. The
// level list is not refilled here; it reopens with the rows of the last selected chapter, and
// stays hidden while no level is selected.
void EditorLevel::EnterLevelTbl() {
  RefreshChaptersTbl([this] {
    MenuIn(level_table_, chapters_.view, {}, kMenuInSound, true, false, {}, true);
    if (!cur_chapter_ || !cur_level_) return;
    show_list_level_select();
    // The level list opens with the table that holds it, whose entrance has just sounded: one table, heard once.
    MenuIn(nullptr, levels_.view, {}, EAudioId::kNone, true, false, {}, true);
  });
}

void EditorLevel::ExitLevelTbl() {
  MenuOut(level_table_, chapters_.view, {}, kMenuOutSound, true, true);
  // The level list closes with the table that holds it, whose closing has just sounded: one table, heard once.
  MenuOut(nullptr, levels_.view, {}, EAudioId::kNone, true, true);
}

void EditorLevel::RefreshChaptersTbl(const Callback& done) {
  FillTable(chapters_, StaticChapterTbl::SharedStaticChapterTbl().static_chapters_size(),
            std::bind_front(&EditorLevel::RefreshEachChapter, this), done);
}

// Returns false for an index outside the table, before anything on the row is touched.
bool EditorLevel::RefreshEachChapter(int index, Widget* item) {
  const auto& chapters = StaticChapterTbl::SharedStaticChapterTbl().static_chapters();
  if (index < 0 || index >= static_cast<int>(chapters.size())) return false;
  // The chapters are stored by key, so a row's position is reached by stepping from the beginning,
  // not by using the index as an id.
  const StaticChapter* chapter = std::next(chapters.begin(), index)->second;
  // The tag is the chapter's id, the same value that SelectChapter hands to ColorItem when the
  // selection moves.
  item->set_tag(chapter->id());
  SetChildText(item, kItemText, fmt::format(" CHAPTER : {}", chapter->id()));
  // Red marks a chapter that SelectChapter will refuse. The selected chapter is black whatever
  // this colour is.
  const Color unless_selected = IsEditable(chapter) ? Color::kWhite : Color::kRed;
  SetTextColor(item, kItemText, chapter == cur_chapter_ ? Color::kBlack : unless_selected);
  AddTouchListenerNormal(
      item, [this, chapter] { SelectChapter(chapter); }, false);
  return true;
}

// Ignores a chapter that is closed or has no levels, leaving the current selection as it was.
void EditorLevel::SelectChapter(const StaticChapter* chapter) {
  if (!IsEditable(chapter)) return;
  // The old row is recoloured before cur_chapter_ changes, while its id is still known. White
  // suits it because it passed IsEditable when it was chosen; tapping the same chapter again turns
  // it white and then black.
  if (cur_chapter_) chapters_.ColorItem(cur_chapter_->id(), kItemText, Color::kWhite);
  cur_chapter_ = chapter;
  chapters_.ColorItem(chapter->id(), kItemText, Color::kBlack);
  User().GetChapterList().set_enter_chapter_party_type(PartyTypeOf(chapter));

  // cur_chapter_ has to be set by now, since the level rows are built from it and not from the id
  // passed here.
  RefreshLevelsTbl(chapter->id(), [this, chapter] {
    show_node_level_info();
    show_layout_level_missions();
    show_list_level_select();
    MenuIn(nullptr, levels_.view, {}, kMenuInSound, true, false, {}, true);
    // Tapping the current level's own chapter again keeps that level and its grade.
    if (cur_level_ && cur_level_->chapter_id() == chapter->id()) return;
    if (const StaticLevel* first = FindLevel(chapter->level_cls_id(0))) SelectLevel(first, ELevelProgressType::kGrade1);
  });
}

void EditorLevel::RefreshLevelsTbl(int /*chapter_id*/, const Callback& done) {
  // The hard level, when its id is not 0, adds one row after the ordinary ones: 5 levels and a
  // hard one make 6 rows.
  const int count = cur_chapter_->level_size() + (cur_chapter_->hard_level_id() != 0 ? 1 : 0);
  FillTable(
      levels_, count,
      [this](int index, Widget* item) { return RefreshEachLevel(index, item, ELevelProgressType::kGrade1); }, done);
}

// Fills one row, and is called again for the same row when a grade box is tapped. The grade passed
// in decides the row's text and the grade that a tap on the row selects.
bool EditorLevel::RefreshEachLevel(int index, Widget* item, ELevelProgressType item_grade) {
  // Rows arrive over several steps and Close clears the chapter, so each row checks it anew.
  if (!cur_chapter_) return false;
  // In a chapter of 5 levels, indexes 0 to 4 are ordinary levels and index 5 is the hard one.
  const StaticLevel* level =
      FindLevel(index < cur_chapter_->level_size() ? cur_chapter_->level_cls_id(index) : cur_chapter_->hard_level_id());
  if (!level) return false;
  item->set_tag(level->id());
  SetChildText(item, kItemText, GetLevelInfoStr(level, item_grade));
  SetTextColor(item, kItemText, level == cur_level_ ? Color::kBlack : Color::kWhite);
  AddTouchListenerNormal(
      item, [=, this] { SelectLevel(level, item_grade); }, false);

  // Once a level is selected, the ticks follow the generator's current grade; before that they
  // follow the row's own.
  const ELevelProgressType checked = cur_level_ ? grade() : item_grade;
  for (const auto box_grade : {ELevelProgressType::kGrade1, ELevelProgressType::kGrade2, ELevelProgressType::kGrade3}) {
    const auto box = GetNumberedChild<CheckBox>(item, "CheckBox_star", ToInt(box_grade));
    // A level with a single grade shows no boxes, as there is nothing to choose. With grade_num 2,
    // a box numbered 3 stays hidden.
    box.SetVisible(level->grade_num() > 1 && level->grade_num() >= ToInt(box_grade));
    box->set_selected(box_grade == checked);
    box->set_change_handler([=, this](CheckBox&, bool) {
      Common::SharedAudio().PlayEffect(EAudioId::kTouch);
      // The selection comes first because the refresh after it reads the new grade to set the
      // ticks. That refresh also rewrites the row's text and binds its tap to the chosen grade.
      SelectLevel(level, box_grade);
      RefreshEachLevel(index, item, box_grade);
    });
  }
  return true;
}

// Makes the level and grade current for the whole screen. It also runs when only the grade
// changes, and then replaces the same level's data.
void EditorLevel::SelectLevel(const StaticLevel* level, ELevelProgressType level_grade) {
  // Without the user's record for this level nothing can be set up, so it returns before the old
  // selection is touched.
  LevelInfo* info = User().GetLevelList().level(level->id());
  if (!Verify(info)) return;
  if (cur_level_) levels_.ColorItem(cur_level_->id(), kItemText, Color::kWhite);
  // The argument is read-only, so the editable entry with the same id is fetched from the table;
  // edits through cur_level_ change the table itself.
  cur_level_ = StaticLevelTbl::SharedStaticLevelTbl().static_levels_modify().at(level->id());
  levels_.ColorItem(level->id(), kItemText, Color::kBlack);
  // A role edit begun on the previous level must not carry over to this one.
  role_edit_type_ = EEditType::kNone;

  LevelDataGenerator& generator = RuntimeInfo::SharedLevelDataGenerator();
  // A level visited before has its custom data initialised again for the chosen grade instead of
  // being added twice. This must precede the refreshes below, which read the grade and level from
  // the generator.
  if (CustomLevelData* data = generator.GetCustomLevel(info, true)) {
    data->Init(info, level_grade);
  } else {
    generator.AddCustomLevel(info, level_grade, true);
  }

  SetChildText(info_, "Text_title", level->level_title_str(level_grade));
  RefreshObjective();
  RefreshLimit();
  RefreshCondition();
  RefreshLevelProgress();
  RefreshLevelConfig();
}

// The bar and text show the start of a level: an objective of 20 reads "0 / 20".
void EditorLevel::RefreshObjective() {
  if (!HasLevel()) return;
  const auto progress = GetChild(info_, "Panel_progress");
  RefreshImageRes(objective_icon_, cur_level_->level_objective_icon(grade()), true);
  const int reached = GetObjectiveMax();
  const int objective = cur_level_->level_objective(grade());
  GetChild<LoadingBar>(progress, "LoadingBar_fill")->set_percent(ObjectivePercent(reached, objective));
  SetChildText(progress, "Text_progress", fmt::format("{} / {}", reached, objective));
}

void EditorLevel::RefreshLimit() {
  if (HasLevel()) RefreshImageRes(limit_icon_, level_data().level_info()->GetLimitIconRes(grade()), true);
}

void EditorLevel::RefreshCondition() {
  if (!HasLevel()) return;
  const LevelInfo* level = level_data().level_info();
  if (level->IsNoCondition(grade())) return hide_img_level_info_condition_icon();
  // The icon may still be hidden from a level or grade without a condition, so it is shown again
  // before its image is set.
  show_img_level_info_condition_icon();
  RefreshImageRes(condition_icon_, level->GetConditionIconRes(grade()), true);
}

// Gives two lines, the id with the name in brackets and then the level's data, both for the grade
// passed in and not the current one.
std::string EditorLevel::GetLevelInfoStr(const StaticLevel* level, ELevelProgressType grade) {
  return fmt::format("ID: {} ({})\n{}", level->id(), level->level_name_str(grade), level->level_data_str(grade));
}
