/*
 * Fills the editor's value panels for the selected level at the current grade, and the list of
 * orders next to them. The refresh methods hand a title, a range, a getter and an apply function
 * to BindValuePanel, which wires them to a slider and its plus and minus buttons. Getters read the
 * level anew at each call, while ranges and the objective and limit types are taken when a panel
 * is bound, so a panel has to be refreshed to see a change in them. RefreshMissions rebuilds the
 * shared order collection first, and the list's lines then read from it by index.
 */
#include <fmt/format.h>

#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Static/StaticBaseFoodTbl.h"
#include "Classes/Implementary/Data/Static/StaticLevelTbl.h"
#include "Classes/Implementary/Data/Static/StaticMainFoodTbl.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Classes/Implementary/GameObject/Level/CustomLevelData.h"
#include "Classes/Implementary/GameObject/Mission/FoodMissionCollection.h"
#include "Classes/Implementary/GameObject/Mission/GameFoodMission.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/Editor/EditorLevel.h"
#include "Engine/UI/ListView.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/TextField.h"

using namespace engine;

namespace {

constexpr int kMostDishes = 3;
// Between two orders, at the longest gap between guests.
constexpr float kWidestOrderGap = 50;

// Where the dishes of an order stand, by their number.
struct DishColumn {
  float first_y;
  float step;
};
// Indexed by the number of dishes; entry 0 also serves a count above kMostDishes. Each place
// stands one step below the one before: three dishes stand at 200, 135 and 70, two at 165 and 105,
// a single one at 135.
constexpr std::array<DishColumn, kMostDishes + 1> kDishColumns{{{180, 70}, {135, 0}, {165, 60}, {200, 65}}};

// Gives 0 at the lower end and 1 at the upper. A range of one value gives 0 instead of dividing by
// zero. Nothing is clamped: 15 in a range of 0 to 10 gives 1.5.
float Share(int value, const ValueRange& range) {
  return range.max == range.min ? 0 : static_cast<float>(value - range.min) / static_cast<float>(range.max - range.min);
}

// A type without an entry of its own, negative ones included, gets entry 0: with five prefixes,
// type 4 gives the last one and type 5 the first.
template <size_t kCount>
const char* PrefixOf(const std::array<const char*, kCount>& prefixes, int type) {
  return prefixes[type > 0 && type < static_cast<int>(kCount) ? type : 0];
}

// Returns the picture's row. A missing one is asserted at the place of the dish's refresh.
const StaticRes* AddPicture(Node* node, EResId id, float y, std::source_location where) {
  const StaticRes* picture = StaticResTbl::SharedStaticResTbl().static_res(id);
  if (!Verify(picture, {}, where)) return nullptr;
  Sprite* sprite = ViewLogic::CreateSprite(picture);
  sprite->set_position_y(y);
  node->AddChild(sprite);
  return picture;
}

}  // namespace

// Shows the current value, then connects the slider and the two buttons to it. The handlers
// capture a copy of the panel's description, so the caller may pass a temporary.
void EditorLevel::BindValuePanel(const ValuePanel& panel) {
  const auto slider = GetChild<Slider>(panel.node, panel.slider);
  // The handlers live in the panel's own widgets, and a touch or an action may keep one of those a while after the
  // panel has gone: they find the panel through weak pointers, and do nothing once it or the editor is gone.
  const WeakPtr<Node> node = panel.node;
  const WeakPtr<Slider> ball = slider.get();
  const auto show_text = [node, prefix = panel.prefix](int value) {
    if (node) SetChildText(node, "Text_info", prefix + std::to_string(value));
  };
  // The ball moves in whole percents, cut down, while the text keeps the exact value: 7 in a range
  // of 0 to 30 puts the ball at 23.
  const auto show = [=](int value) {
    show_text(value);
    if (ball) ball->set_percent(static_cast<int>(Share(value, panel.range) * 100));
  };
  // Starts from what the getter tells now and not from the ball, so the rounding to percents does
  // not creep into the steps.
  const auto step = Guard([=](int by) {
    if (!node) return;
    const int value = panel.value() + by;
    // Only the end that the step heads for is checked, so a value already outside can still come
    // back: with a range of 5 to 10, a value of 12 refuses a step up but goes down to 11.
    if (panel.bounded && (by > 0 ? value > panel.range.max : value < panel.range.min)) return;
    show(value);
    panel.apply(value);
  });

  SetChildText(slider, "Text_min", std::to_string(panel.range.min));
  SetChildText(slider, "Text_max", std::to_string(panel.range.max));
  show(panel.value());
  // While the ball is dragged only the text follows. The value is applied once, at the end of the
  // touch, and a cancelled touch counts as an end too, so the data matches the text left on the
  // panel.
  slider->set_event_handler(Guard([=](Slider& moved, ESliderEvent event) {
    if (!node) return;
    const int value = panel.range.at_percent(moved.percent());
    show_text(value);
    if (event == ESliderEvent::kReleased || event == ESliderEvent::kCancelled) panel.apply(value);
  }));
  AddTouchListener(GetChild<Widget>(panel.node, "Image_add"), [step] { step(1); });
  AddTouchListener(GetChild<Widget>(panel.node, "Image_sub"), [step] { step(-1); });
}

Node* EditorLevel::AttributeNode(std::string_view path) const { return GetChild(attributes_, path); }

// The level and the grade are looked up at each call, not when the panel is bound. `where` goes to
// the level check in place of the lambda's own position; without a level the value is 0.
std::function<int()> EditorLevel::ValueOf(int (StaticLevel::*getter)(ELevelProgressType) const,
                                          std::source_location where) const {
  return [this, getter, where] { return HasLevel(where) ? (cur_level_->*getter)(grade()) : 0; };
}

// Joins both halves of a change into one apply function. The update gets no argument, so it has to
// run after the edit has taken the value.
std::function<void(int)> EditorLevel::EditThen(void (EditorLevel::*edit)(int), void (EditorLevel::*update)()) {
  // Each of the two asserts a selected level in its own name.
  return [this, edit, update](int value) {
    (this->*edit)(value);
    (this->*update)();
  };
}

// Redraws the orders and the value panels, except for the progress panel, which
// RefreshLevelProgress binds separately.
void EditorLevel::RefreshLevelConfig() {
  if (!HasLevel()) return;
  RefreshMissions({});
  RefreshLevelFoodSize();
  RefreshLevelMissionSize();
  RefreshLevelObjective();
  RefreshLevelLimit();
  RefreshLevelRevive();
  RefreshLevelAppear();
  RefreshLevelWaiting();
  RefreshLevelCellMax();
  RefreshLevelPrefabIncome();

  AddTouchListener(GetChild<Widget>(missions_panel_, "Image_targets"), [this] { EnterTargetsSelect(); });
  const ChapterInfo* chapter = level_data().level_info()->GetChapterInfo();
  // A level without a chapter is treated like one outside a party chapter: the source picture is
  // hidden and gets no listener.
  if (chapter && chapter->IsPartyChapter()) {
    show_img_level_mission_src();
    AddTouchListener(mission_src_, [this] { EnterSrcSelect(); });
  } else {
    hide_img_level_mission_src();
  }
  // Reorders the shared collection and redraws the lines in place. A line's tag holds the index of
  // its order, so the line shows whichever order stands at that index now, and the list need not
  // be rebuilt.
  AddTouchListener(GetChild<Widget>(missions_panel_, "Image_sort"), [this] {
    RuntimeInfo::SharedFoodMissionCollection().RandomSortMission(true);
    for (Widget* line : missions_.view->items()) RefreshEachMission(line->tag(), line);
  });
}

void EditorLevel::RefreshLevelFoodSize() {
  if (!HasLevel()) return;
  BindValuePanel({AttributeNode("Panel_food/Node_food"), "Slider_food", "Food : ", level_data().GetFoodsNumRange(),
                  ValueOf(&StaticLevel::food_size),
                  EditThen(&EditorLevel::HandleFoodSizeData, &EditorLevel::UpdateLevelFoodSize)});
}

// The range follows from the number of foods at the time of binding, so it has to be refreshed
// after that number changes.
void EditorLevel::RefreshLevelMissionSize() {
  if (!HasLevel()) return;
  BindValuePanel({AttributeNode("Panel_mission/Node_mission"), "Slider_mission", "Mission : ",
                  level_data().GetMissionsNumRange(cur_level_->food_size(grade())), ValueOf(&StaticLevel::mission_size),
                  EditThen(&EditorLevel::HandleMissionSizeData, &EditorLevel::UpdateLevelMissionSize)});
}

void EditorLevel::RefreshLevelObjective() {
  if (!HasLevel()) return;
  constexpr std::array kPrefixes{"Objective : ", "Turnover : ", "Fee : ", "Food : ", "Combo : "};
  const ELevelObjectiveType type = cur_level_->level_objective_type(grade());
  // Captures the type that also chose the title, so a value is stored under the type the panel
  // shows.
  const auto apply = [this, type](int value) {
    HandleObjectiveData(type, value);
    RefreshObjective();
  };
  // The closing false leaves the buttons unbounded: they may step past the range that the slider
  // works with.
  BindValuePanel({AttributeNode("Panel_objective/Node_objective"), "Slider_objective", PrefixOf(kPrefixes, ToInt(type)),
                  level_data().GetObjectiveRange(cur_level_->food_size(grade())),
                  ValueOf(&StaticLevel::level_objective), apply, false});
}

// The range depends on both the food and the mission size. An edit only stores the value, with no
// update after it, and the buttons are unbounded as for the objective.
void EditorLevel::RefreshLevelLimit() {
  if (!HasLevel()) return;
  constexpr std::array kPrefixes{"Limit : ", "Seconds : ", "Number : "};
  const ELevelLimitType type = cur_level_->level_limit_type(grade());
  BindValuePanel({AttributeNode("Panel_limit/Node_limit"), "Slider_limit", PrefixOf(kPrefixes, ToInt(type)),
                  level_data().GetLimitRange(cur_level_->food_size(grade()), cur_level_->mission_size(grade())),
                  ValueOf(&StaticLevel::level_limit), [this, type](int value) { HandleLimitData(type, value); },
                  false});
}

void EditorLevel::RefreshLevelRevive() {
  if (!HasLevel()) return;
  BindValuePanel({AttributeNode("Panel_revive/Node_revive"), "Slider_revive",
                  "Revive : ", level_data().GetReviveRange(), ValueOf(&StaticLevel::revive),
                  EditThen(&EditorLevel::HandleReviveData, &EditorLevel::UpdateLevelRevive)});
}

// The appear value also sets the gap between the lines in RefreshMissions.
void EditorLevel::RefreshLevelAppear() {
  if (!HasLevel()) return;
  BindValuePanel({AttributeNode("Panel_appear/Node_appear"), "Slider_appear",
                  "Appear : ", level_data().GetAppearRange(), ValueOf(&StaticLevel::appear),
                  EditThen(&EditorLevel::HandleAppearData, &EditorLevel::UpdateLevelAppear)});
}

void EditorLevel::RefreshLevelWaiting() {
  if (!HasLevel()) return;
  BindValuePanel({AttributeNode("Panel_waiting_time/Node_waiting_time"), "Slider_waiting_time",
                  "Waiting : ", level_data().GetWaitingRange(), ValueOf(&StaticLevel::waiting_time),
                  EditThen(&EditorLevel::HandleWaitingData, &EditorLevel::UpdateLevelWaiting)});
}

void EditorLevel::RefreshLevelCellMax() {
  if (!HasLevel()) return;
  BindValuePanel({AttributeNode("Panel_mission_num/Node_mission_num"), "Slider_cellmax",
                  "CellMax : ", level_data().GetCellMaxNumRange(), ValueOf(&StaticLevel::cell_max),
                  EditThen(&EditorLevel::HandleCellMaxData, &EditorLevel::UpdateLevelCellMax)});
}

// Picks a level instead of editing one. The picked id lives in the tag of the preview node, so the
// steps count from the preview and not from cur_level_.
void EditorLevel::RefreshLevelProgress() {
  if (!HasLevel()) return;
  const auto apply = [this](int level) {
    preview_level_->set_tag(level);
    UpdateProgressLevel();
  };
  // Must come before the binding, which reads the tag at once for the first text and ball
  // position.
  preview_level_->set_tag(cur_level_->level_id());
  BindValuePanel({preview_level_, "Slider_level", "Progress : ", level_data().GetProgressRange(),
                  [this] { return preview_level_->tag(); }, apply});
}

void EditorLevel::RefreshLevelPrefabIncome() {
  if (HasLevel()) income_->set_text(std::to_string(level_data().GetLevelPrefabIncome()));
}

// The old orders are cleared and as many as the mission size are made before the list is built,
// because the list takes its length from the collection and its lines read from it.
void EditorLevel::RefreshMissions(const std::function<void()>& done) {
  if (!HasLevel()) return;
  FoodMissionCollection& orders = RuntimeInfo::SharedFoodMissionCollection();
  orders.ClearFoodMissions();
  orders.InitFoodMissions(cur_level_->mission_size(grade()), true);
  level_data().UpdateMissions(true);

  // The gap grows with the appear value, from 0 to kWidestOrderGap: in a range of 10 to 30, a
  // value of 20 gives 25.
  InitListItemsForSubstep(
      missions_.view, missions_.item, orders.game_mission_size(), orders.game_mission_size(),
      kWidestOrderGap * Share(cur_level_->appear(grade()), level_data().GetAppearRange()), 0,
      std::bind_front(&EditorLevel::RefreshEachMission, this), {},
      [done] {
        Call(done);
        return 0;
      },
      false, false);
  RefreshLevelPrefabIncome();
  SetChildText(missions_panel_, "Image_combo/Text_info", fmt::format("Combo : ${}", level_data().GetLevelComboMax()));
}

bool EditorLevel::RefreshEachMission(int index, Widget* line) {
  const GameFoodMission* order = RuntimeInfo::SharedFoodMissionCollection().game_mission(index);
  // A line that cannot be drawn stays in the list all the same.
  if (!HasLevel() || !order) return true;
  // The sort button reads this tag to find the line's order again.
  line->set_tag(index);
  SetChildText(line, "Text_index", fmt::format("Index:{}", index));
  SetChildText(line, "Image_income/Text_info", fmt::format("${}", order->GetMissionIncome()));

  const int count = order->GetMissionFoodsSize();
  const DishColumn& column = kDishColumns[count <= kMostDishes ? count : 0];
  // Goes through all the places even for a small order, since a line is drawn again after sorting:
  // places beyond the count are hidden and do not keep an earlier dish. Dishes beyond the third
  // are not shown.
  for (int place = 0; place < kMostDishes; ++place) {
    MainFoodInfo* dish = place < count ? order->GetMissionFood(place) : nullptr;
    const auto picture = GetNumberedChild(line, "Panel_food", place + 1);
    const auto income = GetNumberedChild<Text>(line, "Text_income", place + 1);
    const auto id = GetNumberedChild<Text>(line, "Text_food", place + 1);
    for (const auto& node : std::array<Bound<Node>, 3>{picture, income.get(), id.get()}) {
      node.SetVisible(dish != nullptr);
      node->set_position_y(column.first_y - static_cast<float>(place) * column.step);
    }
    if (!dish || !picture) continue;
    income->set_text(fmt::format("${}", dish->income()));
    id->set_text(std::to_string(dish->static_mainfood().cls_id()));
    // Without this, a redrawn line would stack the new ingredients on the old ones.
    picture->RemoveAllChildren();
    // Only the orders at the front can be marked as new: with a count of 2, those at index 0 and
    // 1.
    RefreshMainFood(picture, dish, index < level_data().GetSrcLevelNewFoodsNum());
  }
  return true;
}

// Stacks the ingredients as they look with the upgrades that the grade is built for.
void EditorLevel::RefreshMainFood(Node* node, MainFoodInfo* dish, bool may_be_new) {
  if (!HasLevel() || !node || !dish) return;
  const std::source_location here = std::source_location::current();
  float y = 0;
  EResId topping{};
  for (const int id : dish->static_mainfood().base_food_ids()) {
    const StaticBaseFood* food = StaticBaseFoodTbl::SharedStaticBaseFoodTbl().static_basefood(id);
    // An id without a row is left out and adds no height.
    if (!food) continue;
    // The highest upgrade of the ingredient among the targets, whatever their order.
    const int level = MainFoodInfo::GetLevelForBaseFood(*food, cur_level_->target_ids(grade()));
    const StaticRes* picture = AddPicture(node, food->res_id(level - 1, EBaseFoodResType::kPlated), y, here);
    // Held back until the loop ends, so that it lies on the whole stack. If several ingredients
    // bring one, the last wins.
    if (picture && food->is_vector() && picture->is_relevancy_id()) topping = picture->relevancy_id();
    // Grows even if the picture is missing, which keeps the ingredients above in place.
    // Thicknesses of 10, 6 and 8 put the pictures at 0, 10 and 16, and a topping at 24.
    y += static_cast<float>(food->thickness());
  }
  if (topping != EResId{}) AddPicture(node, topping, y, here);
  // White is set explicitly too, so a node that was orange for an earlier dish loses the tint.
  node->set_color(may_be_new && level_data().IsSrcLevelNewFood(dish, false) ? kEditorOrange : Color::kWhite);
}
