#include <algorithm>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Static/StaticLevelTbl.h"
#include "Classes/Implementary/GameAudio/GameAudioManager.h"
#include "Classes/Implementary/Screen/Editor/EditorLevel.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Engine/Actions/Actions.h"
#include "Engine/UI/Widget.h"

using namespace engine;

namespace {

using Condition = ELevelConditionType;

// The header's choice menus grow from nothing and shrink back (seconds).
constexpr float kMenuGrowSeconds = 0.4f;
constexpr float kMenuShrinkSeconds = 0.36f;

struct Toggle {
  const char* button;
  const char* marker;
  Condition condition;
};

constexpr std::array<Toggle, 4> kToggles{{
    {"Image_no_dustbin_used", "Image_select1", Condition::kDustbin},
    {"Image_no_faild_food", "Image_select2", Condition::kFood},
    {"Image_no_guest_gone", "Image_select3", Condition::kGuest},
    {"Image_no_submit_error", "Image_select4", Condition::kSubmit},
}};

// By the toggles that are on, the first as the lowest bit. No type holds all four.
constexpr std::array kCombinations{
    Condition::kNone,
    Condition::kDustbin,
    Condition::kFood,
    Condition::kDustbinFood,
    Condition::kGuest,
    Condition::kDustbinGuest,
    Condition::kFoodGuest,
    Condition::kDustbinFoodGuest,
    Condition::kSubmit,
    Condition::kSubmitDustbin,
    Condition::kSubmitFood,
    Condition::kSubmitDustbinFood,
    Condition::kSubmitGuest,
    Condition::kSubmitGuestDustbin,
    Condition::kSubmitGuestFood,
    Condition::kDustbinFoodGuest,
};

Condition MarkedCondition(const Node* menu) {
  size_t bits = 0;
  for (size_t i = 0; i < kToggles.size(); ++i) {
    if (ViewLogic::GetChild(menu, kToggles[i].marker).visible()) bits |= size_t{1} << i;
  }
  return kCombinations[bits];
}

}  // namespace

void EditorLevel::BindChoiceMenus() {
  const auto bind = [this](const char* button, Widget* menu, void (EditorLevel::*enter)(),
                           void (EditorLevel::*exit)()) {
    AddTouchListenerNormal(GetChild<Widget>(info_, button), [=, this] { (this->*enter)(); });
    AddTouchListener(GetChild<Widget>(menu, "Image_close"), [=, this] { (this->*exit)(); });
  };
  bind("Panel_progress", objective_menu_, &EditorLevel::EnterLevelObjectiveSelectMenu,
       &EditorLevel::ExitLevelObjectiveSelectMenu);
  bind("Panel_progress/Image_objective_icon", objective_menu_, &EditorLevel::EnterLevelObjectiveSelectMenu,
       &EditorLevel::ExitLevelObjectiveSelectMenu);
  bind("Panel_limit_btn", limit_menu_, &EditorLevel::EnterLevelLimitSelectMenu, &EditorLevel::ExitLevelLimitSelectMenu);
  bind("Panel_condition_btn", condition_menu_, &EditorLevel::EnterLevelConditionSelectMenu,
       &EditorLevel::ExitLevelConditionSelectMenu);
  AddTouchListenerNormal(menus_backdrop_, [this] {
    ExitLevelObjectiveSelectMenu();
    ExitLevelLimitSelectMenu();
    ExitLevelConditionSelectMenu();
  });
}

void EditorLevel::EnterLevelObjectiveSelectMenu() {
  GrowChoiceMenu(objective_menu_, &EditorLevel::RefreshObjectiveSelect);
}

void EditorLevel::EnterLevelLimitSelectMenu() { GrowChoiceMenu(limit_menu_, &EditorLevel::RefreshLimitSelect); }

void EditorLevel::EnterLevelConditionSelectMenu() {
  GrowChoiceMenu(condition_menu_, &EditorLevel::RefreshConditionSelect);
}

void EditorLevel::ExitLevelObjectiveSelectMenu() {
  ShrinkChoiceMenu(objective_menu_, &EditorLevel::hide_layout_level_info_objective_select);
}

void EditorLevel::ExitLevelLimitSelectMenu() {
  ShrinkChoiceMenu(limit_menu_, &EditorLevel::hide_layout_level_info_limit_select);
}

void EditorLevel::ExitLevelConditionSelectMenu() {
  ShrinkChoiceMenu(condition_menu_, &EditorLevel::hide_layout_level_info_condition_select);
}

// Nothing to lock: a menu refuses to close until it has grown to its full size, and the menus' background, shown
// before a menu grows and hidden only after the last one has shrunk, takes every tap meant for the screen behind.
void EditorLevel::LockUI() {}

void EditorLevel::UnlockUI() {}

// A menu that is open already stays as it is.
void EditorLevel::GrowChoiceMenu(Widget* menu, void (EditorLevel::*refresh)()) {
  const Bound<Widget> shown = menu;
  if (shown.visible()) return;
  LockUI();
  show_layout_level_info_bg();
  shown.Show();
  if (!menu) return UnlockUI();
  Common::SharedActionCollection().MenuIn(menu, {0, 0}, menu->position(), {1, 1}, menu->position(),
                                          act::Do([this] { UnlockUI(); }), 0, kMenuGrowSeconds);
  Common::SharedAudio().PlayEffect(EAudioId::kMenuIn);
  (this->*refresh)();
}

// A menu that is still growing, or shrunk already, stays as it is. So does a hidden one, whatever its scale: the
// layout gives the menus their full size, so a menu not yet opened since the editor came up is hidden at scale 1, and
// the background, which closes all three, would shrink it unseen and sound its closing with the open menu's. One tap
// closes the one menu that shows, and only that closing is heard.
void EditorLevel::ShrinkChoiceMenu(Widget* menu, void (EditorLevel::*hide)()) {
  if (!menu || !menu->visible() || menu->scale_x() < 1) return;
  LockUI();
  const auto hidden = [this, hide] {
    (this->*hide)();
    if (!is_show_layout_level_info_objective_select() && !is_show_layout_level_info_limit_select() &&
        !is_show_layout_level_info_condition_select())
      hide_layout_level_info_bg();
    UnlockUI();
  };
  Common::SharedActionCollection().MenuOut(menu, {1, 1}, menu->position(), {0, 0}, menu->position(), act::Do(hidden), 0,
                                           false, kMenuShrinkSeconds);
  Common::SharedAudio().PlayEffect(EAudioId::kMenuOut);
}

// The images stand for the types from 1 up, and the marker stands beside the one that the level holds.
void EditorLevel::BindTypeChoices(Widget* menu, const std::vector<const char*>& images,
                                  const std::function<int()>& current_type, const std::function<void(int)>& choose) {
  const auto marker = GetChild(menu, "Image_select");
  std::vector<Widget*> choices;
  for (const char* name : images) choices.push_back(GetChild<Widget>(menu, name));
  // The level is read again after a choice, so the marker shows what was taken.
  const auto mark = [marker, choices, current_type] {
    const int type = current_type();
    if (type >= 1 && type <= std::ssize(choices)) marker->set_position_y(choices[type - 1]->position_y());
  };
  for (int type = 1; Widget * image : choices) {
    image->set_tag(type);
    AddTouchListenerNormal(image, [=] {
      choose(type);
      mark();
    });
    ++type;
  }
  mark();
}

void EditorLevel::RefreshObjectiveSelect() {
  if (!HasLevel()) return;
  BindTypeChoices(
      objective_menu_, {"Image_turnover", "Image_fee", "Image_food", "Image_combo"},
      [this] { return ToInt(cur_level_->level_objective_type(grade())); },
      [this](int type) {
        HandleObjectiveData(ELevelObjectiveType{type}, cur_level_->level_objective(grade()));
        UpdateLevelObjectiveSelect();
      });
}

void EditorLevel::RefreshLimitSelect() {
  if (!HasLevel()) return;
  BindTypeChoices(
      limit_menu_, {"Image_time", "Image_num"}, [this] { return ToInt(cur_level_->level_limit_type(grade())); },
      [this](int type) {
        HandleLimitData(ELevelLimitType{type}, cur_level_->level_limit(grade()));
        UpdateLevelLimit();
      });
}

void EditorLevel::RefreshConditionSelect() {
  if (!HasLevel()) return;
  const auto apply_marks = [this] {
    HandleContitionData(MarkedCondition(condition_menu_));
    RefreshCondition();
  };
  for (const Toggle& toggle : kToggles) {
    const auto marker = GetChild(condition_menu_, toggle.marker);
    marker.SetVisible(cur_level_->is_level_condition(grade(), toggle.condition));
    AddTouchListenerNormal(GetChild<Widget>(condition_menu_, toggle.button), [marker, apply_marks] {
      marker.SetVisible(!marker.visible());
      apply_marks();
    });
  }
  AddTouchListenerNormal(GetChild<Widget>(condition_menu_, "Image_reset"), [this, apply_marks] {
    for (const Toggle& toggle : kToggles) GetChild(condition_menu_, toggle.marker).Hide();
    apply_marks();
  });
}
