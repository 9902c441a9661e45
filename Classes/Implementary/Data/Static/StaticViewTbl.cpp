/*
 * Reads a view's row and turns the loading ids it stores into file names. Both path getters share
 * one helper and differ only in the id and the kind of item they expect.
 */
#include "Classes/Implementary/Data/Static/StaticViewTbl.h"

#include "Classes/Implementary/Data/Enums/ELoadResType.h"
#include "Classes/Implementary/Data/Static/LoadResTbl.h"
#include "Engine/Base/Log.h"

namespace {

// A missing item is logged by the place of the query that asked.
std::string FileOfItem(int id, ELoadResType type, std::source_location where) {
  const LoadRes* item = LoadResTbl::SharedLoadResTbl().load_res(id);
  // The check for a missing item comes first, so its type is not read through null. An item of
  // another type gives an empty string too, but without a log entry.
  return engine::Verify(item, {}, where) && item->type() == type ? item->file() : "";
}

}  // namespace

void StaticView::Read(RowReader& row) {
  set_name(row.Text("Name"));
  set_view_edit_id(row.Int("Edit"));
  set_view_bg_id(row.Int("Bg"));
  set_can_keep(row.Bool("CanKeep"));
  load_res_ids() = row.List<int>("Load");
}

std::string StaticView::GetViewEditPath() const {
  // Written out here so that the location is this getter's and not the helper's.
  return FileOfItem(view_edit_id_, ELoadResType::ELoadResType_Csb, std::source_location::current());
}

std::string StaticView::GetViewBgResPath() const {
  return FileOfItem(view_bg_id_, ELoadResType::ELoadResType_Picture, std::source_location::current());
}

StaticViewTbl& StaticViewTbl::SharedStaticViewTbl() {
  static StaticViewTbl table;
  return table;
}

const StaticView* StaticViewTbl::GetStaticViewFromeEditId(int edit_id) const {
  // The table is keyed by view id, so a layout id has to be searched for.
  return FindIf([edit_id](const StaticView& view) { return view.view_edit_id() == edit_id; });
}
