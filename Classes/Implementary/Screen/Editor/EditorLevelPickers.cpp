#include <fmt/format.h>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/RoleInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/RoleList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Static/GameStringTbl.h"
#include "Classes/Implementary/Data/Static/StaticBaseFoodTbl.h"
#include "Classes/Implementary/Data/Static/StaticLevelTbl.h"
#include "Classes/Implementary/Data/Static/StaticMachineTbl.h"
#include "Classes/Implementary/Data/Static/StaticRoleTbl.h"
#include "Classes/Implementary/Data/Static/StaticShopTbl.h"
#include "Classes/Implementary/Screen/Editor/EditorLevel.h"
#include "Classes/Implementary/Screen/SpineTools.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/ListView.h"
#include "Engine/UI/Text.h"

using namespace engine;

namespace {

constexpr int kLeastCells = 8;
// A level may be built for any upgrade; a party level also says which items it starts with at all.
constexpr int kFirstTargetLevel = 2;
constexpr int kFirstSourceLevel = 1;

// How a picker lays out its grid (points, seconds a step). Both place four cells a step.
struct GridLook {
  int columns;
  int left_margin;
  Vec2 spacing;
  float step_delay;
};
constexpr GridLook kRoleGrid = {5, 100, {50, 50}, 0.1f};
constexpr GridLook kItemGrid = {6, 20, {35, 60}, 0.04f};
constexpr int kCellsPerStep = 4;
constexpr float kRoleListMargin = 20;

// A role's figure stands in the middle of its cell, its feet this far below the cell's bottom edge.
constexpr float kRoleFeetBelowCell = 15;

// Over a role's figure: its id, then the remove and in-level marks, then the choice mark on top.
constexpr int kRoleIdZOrder = 10;
constexpr int kRoleMarkZOrder = 20;
constexpr int kRoleChoiceZOrder = 30;

// A role that may be removed rocks (degrees, seconds a swing).
constexpr float kRemovableRockDegrees = 4;
constexpr float kRemovableRockSeconds = 0.1f;

// A role cell may lack its mark; a target or source cell must have one.
Bound<Node> MarkOf(const Node* cell, bool required = true) {
  return ViewLogic::GetChild(cell, "Image_select", required);
}

// The ids of the marked cells, in the order of the grid.
template <class Id>
std::vector<Id> MarkedIds(const Node* grid) {
  std::vector<Id> ids;
  for (const Node* cell : grid->children()) {
    if (cell->visible() && MarkOf(cell, false).visible()) ids.push_back(Id{cell->tag()});
  }
  return ids;
}

const StaticKitchenItem* KitchenItemOf(const StaticShopItem& item) {
  if (item.obj_type() == EGameObjectType::kBaseFood)
    return StaticBaseFoodTbl::SharedStaticBaseFoodTbl().static_basefood(item.obj_id());
  return StaticMachineTbl::SharedStaticMachineTbl().static_machine(item.obj_id());
}

}  // namespace

void EditorLevel::Picker::Bind(const Node* root, std::string_view name, std::string_view grid_name,
                               std::string_view cell_name) {
  ViewLogic::Bind(panel, root, name);
  WhitenScrollBar(ViewLogic::Bind(grid, panel, grid_name));
  ViewLogic::Bind(cell, panel, cell_name).Hide();
  ViewLogic::Bind(ok, panel, "Image_ok");
}

// The grid is filled as the entrance pops.
void EditorLevel::Picker::Enter(const Callback& fill) const {
  MenuIn(panel, grid, fill, kMenuInSound, true, false, {}, true);
}

bool EditorLevel::Picker::Exit(bool only_at_rest) const {
  return MenuOut(panel, grid, {}, kMenuOutSound, only_at_rest, true);
}

void EditorLevel::BindPickers() {
  AddTouchListenerNormal(role_picker_.panel, [this] { ExitRolesTbl(); });
  AddTouchListener(role_picker_.ok, [this] { AddMarkedRoles(); });

  AddTouchListenerNormal(target_picker_.panel, [this] { ExitTargetsSelect(); });
  AddTouchListener(target_picker_.ok, [this] {
    HandleTargetData(MarkedItems(target_picker_, kFirstTargetLevel));
    UpdateLevelTargets();
    ExitTargetsSelect();
  });
  AddTouchListenerNormal(src_picker_.panel, [this] { ExitSrcSelect(); });
  AddTouchListener(src_picker_.ok, [this] {
    HandleSrcData(MarkedItems(src_picker_, kFirstSourceLevel));
    UpdateLevelSrc();
    ExitSrcSelect();
  });
}

void EditorLevel::EnterRolesTbl(EEditType mode) {
  role_edit_type_ = mode;
  if (mode == EEditType::kAdd) role_picker_.ok.Show();
  role_picker_.Enter([this] { RefreshRolesTbl(); });
}

void EditorLevel::ExitRolesTbl() {
  if (role_picker_.Exit(true)) role_edit_type_ = EEditType::kNone;
}

void EditorLevel::RefreshRolesTbl() {
  std::vector<int> ids;
  for (const auto& [id, role] : StaticRoleTbl::SharedStaticRoleTbl().static_roles()) ids.push_back(id);
  InitScrollItemsForSubstep(
      role_picker_.grid, role_picker_.cell, SizeOf(ids), kLeastCells, kRoleGrid.columns, kRoleGrid.left_margin,
      kRoleGrid.spacing, kCellsPerStep, kRoleGrid.step_delay,
      [this, ids](int index, Widget* cell) { RefreshEachRole(index, cell, ids[index]); }, {}, {}, false, nullptr, {},
      nullptr);
}

void EditorLevel::RefreshLevelRoles() {
  if (!HasLevel()) return;
  const std::vector<int> ids = cur_level_->level_role_ids(grade());
  InitListItemsForSubstep(
      roles_.view, roles_.item, SizeOf(ids), SizeOf(ids), kRoleListMargin, 0,
      [this, ids](int index, Widget* cell) { return RefreshEachRole(index, cell, ids[index]); }, {}, {}, false, false);
  SetChildText(roles_panel_, "Text_num", Utils::toStringFromInt(SizeOf(ids)));
}

void EditorLevel::SetRolesRemoveMode(bool on) {
  if (role_edit_type_ == (on ? EEditType::kNone : EEditType::kRemove))
    role_edit_type_ = on ? EEditType::kRemove : EEditType::kNone;
  RefreshLevelRoles();
}

bool EditorLevel::RefreshEachRole(int /*index*/, Widget* cell, int role_id) {
  if (!HasLevel()) return true;
  cell->set_cascade_opacity(false);
  cell->set_opacity(0);
  cell->set_tag(role_id);
  // A role missing from the player's list stands without a figure.
  if (const RoleInfo* role = User().GetRoleList().role(role_id)) {
    Common::SharedSpineTools().AddAnimationAndPlay(role->static_role().ani_id(ERoleAniType::kIdle), cell,
                                                   {cell->width() / 2, -kRoleFeetBelowCell}, true);
  }
  // The children of a role cell are optional.
  const auto id_text = GetChild<Text>(cell, "Text_role_id", false);
  id_text->set_text(fmt::format("ID:{}", role_id));
  id_text->set_z_order(kRoleIdZOrder);
  for (const auto& [mark, z_order] : {std::pair{"Image_remove", kRoleMarkZOrder},
                                      {"Image_sign", kRoleMarkZOrder},
                                      {"Image_select", kRoleChoiceZOrder}}) {
    const auto image = GetChild(cell, mark, false);
    image->set_z_order(z_order);
    image.Hide();
  }
  BindRoleCell(cell, role_id);
  return true;
}

void EditorLevel::BindRoleCell(Widget* cell, int role_id) {
  if (role_edit_type_ == EEditType::kNone) {
    AddTouchListener(cell, [this, role_id] {
      // A replacement is picked by a tap, and the button keeps the role that it takes out.
      hide_img_role_tbl_ok();
      role_picker_.ok->set_tag(role_id);
      EnterRolesTbl(EEditType::kReplace);
    });
  } else if (role_edit_type_ == EEditType::kRemove) {
    const auto removed = [this, role_id] {
      HandleRoleData(EEditType::kRemove, role_id);
      RefreshLevelRoles();
    };
    const auto remove = GetChild<Widget>(cell, "Image_remove", false);
    remove.Show();
    Common::SharedActionCollection().RockNode(cell, kRemovableRockDegrees, true, kRemovableRockSeconds, true);
    AddTouchListener(remove, [cell, removed] {
      cell->StopAllActions();
      cell->set_rotation(0);
      Common::SharedActionCollection().NodeCuteDisAppear(cell, removed, 0, true, true);
    });
  } else if (cur_level_->is_level_role_exist(grade(), role_id)) {
    GetChild(cell, "Image_sign", false).Show();
  } else if (role_edit_type_ == EEditType::kAdd) {
    AddTouchListener(cell, [cell] { MarkOf(cell, false).Show(); });
  } else {
    AddTouchListener(cell, [this, role_id] {
      HandleRoleData(EEditType::kReplace, role_id);
      ExitRolesTbl();
      RefreshLevelRoles();
    });
  }
}

void EditorLevel::AddMarkedRoles() {
  const std::vector<int> ids = MarkedIds<int>(role_picker_.grid);
  if (ids.empty()) return;
  for (const int id : ids) HandleRoleData(EEditType::kAdd, id);
  ExitRolesTbl();
  RefreshLevelRoles();
}

void EditorLevel::EnterTargetsSelect() {
  target_picker_.Enter([this] { RefreshTargets(); });
}

void EditorLevel::ExitTargetsSelect() { target_picker_.Exit(false); }

void EditorLevel::RefreshTargets() {
  // The candidates are those of the level's chapter; each cell asserts the level data itself.
  if (cur_level_) FillItems(target_picker_, kFirstTargetLevel, &EditorLevel::RefreshEachTarget);
}

bool EditorLevel::RefreshEachTarget(int /*index*/, Widget* cell, EShopItemId id) {
  if (!HasLevel()) return true;
  RefreshEachItem(target_picker_, cell, id, Utils::ExistVectorElement(cur_level_->target_ids(grade()), id));
  return true;
}

void EditorLevel::EnterSrcSelect() {
  src_picker_.Enter([this] { RefreshSrc(); });
}

void EditorLevel::ExitSrcSelect() { src_picker_.Exit(false); }

void EditorLevel::RefreshSrc() {
  if (cur_level_) FillItems(src_picker_, kFirstSourceLevel, &EditorLevel::RefreshEachSrc);
}

bool EditorLevel::RefreshEachSrc(int /*index*/, Widget* cell, EShopItemId id) {
  if (!HasLevel()) return true;
  RefreshEachItem(src_picker_, cell, id, Utils::ExistVectorElement(cur_level_->src_ids(grade()), id));
  return true;
}

std::vector<EShopItemId> EditorLevel::ChapterItems(int first_level) const {
  std::vector<EShopItemId> ids;
  User().GetBaseFoodList().GetChapterItems(cur_level_->chapter_id(), ids, first_level);
  User().GetMachineList().GetChapterItems(cur_level_->chapter_id(), ids, first_level);
  return ids;
}

std::vector<EShopItemId> EditorLevel::MarkedItems(const Picker& picker, int first_level) const {
  std::vector<EShopItemId> ids;
  // The edit that takes them asserts a selected level in its own name.
  if (!cur_level_) return ids;
  for (const EShopItemId id : ChapterItems(first_level)) {
    // A candidate without a cell of its own is passed over.
    const Node* cell = picker.grid->GetChildByTag(ToInt(id));
    if (cell && MarkOf(cell).visible()) ids.push_back(id);
  }
  return ids;
}

void EditorLevel::FillItems(const Picker& picker, int first_level, CellFiller refresh_each) {
  const std::vector<EShopItemId> ids = ChapterItems(first_level);
  const auto fill = [this, ids, refresh_each](int index, Widget* cell) {
    (this->*refresh_each)(index, cell, ids[index]);
  };
  InitScrollItemsForSubstep(picker.grid, picker.cell, SizeOf(ids), kLeastCells, kItemGrid.columns,
                            kItemGrid.left_margin, kItemGrid.spacing, kCellsPerStep, kItemGrid.step_delay, fill, {}, {},
                            false, nullptr, {}, nullptr);
}

void EditorLevel::RefreshEachItem(const Picker& picker, Widget* cell, EShopItemId id, bool chosen) {
  const StaticShopItem* item = StaticShopTbl::SharedStaticShopTbl().static_shop_item(id);
  const StaticKitchenItem* object = item ? KitchenItemOf(*item) : nullptr;
  // A cell left as cloned has no id, so OK drops an id that names no shop item.
  if (!Verify(object)) return;
  cell->set_tag(ToInt(id));
  MarkOf(cell).SetVisible(chosen);

  RefreshImageRes(dynamic_cast<ImageView*>(cell), item->icon_static_res());
  SetChildText(cell, "Text_id", fmt::format("id : {}", ToInt(id)));
  SetChildText(
      cell, "Text_info",
      fmt::format("{} lv.{}", GameStringTbl::SharedGameStringTbl().str(object->name_id()), item->obj_index() + 1));
  AddTouchListener(cell, [&picker, cell, object] {
    // Choosing a level of an ingredient or machine drops the others; taking one back leaves the rest as they are.
    const bool marked = !MarkOf(cell).visible();
    MarkOf(cell).SetVisible(marked);
    if (!marked) return;
    for (const EShopItemId other : object->shop_item_ids_const()) {
      const Node* other_cell = picker.grid->GetChildByTag(ToInt(other));
      if (other_cell && other_cell != cell) MarkOf(other_cell).Hide();
    }
  });
}
