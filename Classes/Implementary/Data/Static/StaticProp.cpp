/*
 * Reads field props and their detail records, and answers which objects a prop may be used on. A
 * prop's targets stay as raw rows and are filtered by object type on each query.
 */
#include "Classes/Implementary/Data/Static/StaticProp.h"

#include "Classes/Shared/Tools/FitResolution.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Log.h"

void StaticProp::Read(RowReader& row) {
  set_sub_type(row.Enum<EPropSubType>("SubType"));
  set_sub_type_id(row.Int("SubID"));
  targets_ = row.Rows<int>("Targets");
  sound_ids_ = row.List<EAudioId>("SoundID");
  set_shop_item_id(row.Enum<EShopItemId>("ShopItemID"));
  add_fsm_events(row.Rows<int>("HandleEvents"));
}

void StaticHandlerProp::Read(RowReader& row) {
  row.Skip("ConfigPos");
  // The ranges are stored as read; only the move range is adjusted, at the end.
  set_trigger_range(row.Rect("Trigger"));
  set_display_rect(row.Rect("DisplayRect"));
  set_move_range(row.Rect("MoveRange"));
  ani_ids_ = row.List<EAniId>("AniID");
  skin_item_ids_ = row.List<EShopItemId>("ShopItemID");
  add_fsm_events(row.Rows<int>("HandleEvents"));
  // A range without a right or top edge reaches across the screen.
  const engine::Size screen = FitResolution::SharedFitResolution().GetResolutionSize();
  // Each axis is tested alone. A range at x 0 with width 0 has max_x() 0, so on a screen 960 wide
  // its width becomes 960.
  if (move_range_.max_x() == 0) move_range_.size.width = screen.width;
  if (move_range_.max_y() == 0) move_range_.size.height = screen.height;
}

void StaticCellProp::Read(RowReader& row) {
  row.Skip("ClothType");
  row.Skip("MakeoverType");
  add_fsm_events(row.Rows<int>("HandleEvents"));
}

void StaticProp::GetTargets(EGameObjectType type, std::vector<int>& out) const {
  for (const std::vector<int>& row : targets_) {
    // The emptiness check must come first, since front() needs an element. For type 2, rows {2,
    // 10, 11}, {3, 5} and {2, 12} append 10, 11 and 12; out is not cleared beforehand.
    if (engine::Verify(!row.empty()) && row.front() == ToInt(type)) out.insert(out.end(), row.begin() + 1, row.end());
  }
}

bool StaticProp::exist_target(EGameObjectType type, int id) const {
  std::vector<int> ids;
  GetTargets(type, ids);
  return Utils::existVectorElement(ids, id);
}
