/*
 * Keeps one entry per view id and, apart from it, the text of layout files by the same id.
 * AddLayout builds a view or reuses the held one and marks it as added; RemoveLayout takes the
 * mark off and drops the view unless it asks to be kept. A kept view therefore stays findable, but
 * only for callers that do not insist on added ones. Clearing views leaves the layout texts alone,
 * and the reverse.
 */
#include "Classes/Implementary/Screen/ViewManager.h"

#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Static/StaticViewTbl.h"
#include "Classes/Implementary/Screen/View.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"

using namespace engine;

namespace {

const StaticView* RowOf(EViewId id) { return StaticViewTbl::SharedStaticViewTbl().static_view(id); }

}  // namespace

ViewManager::ViewManager() = default;

ViewManager::~ViewManager() { Clear(); }

ViewManager& ViewManager::SharedViewManager() {
  static ViewManager manager;
  return manager;
}

View* ViewManager::AddLayout(EViewId id) {
  View* view = GetLayout(id, false);
  if (!view) {
    const RefPtr<View> built = View::Create(id);
    if (!Verify(built, "uiLayout is null !")) return nullptr;
    // The registry's reference keeps the view alive once the local one ends; callers get a plain
    // pointer that they do not own.
    view = views_[id] = built;
  }
  view->set_is_added(true);
  return view;
}

View* ViewManager::GetLayout(EViewId id, bool only_added) const {
  const auto found = views_.find(id);
  if (found == views_.end() || (only_added && !found->second->is_added())) return nullptr;
  return found->second;
}

bool ViewManager::RemoveLayout(EViewId id) {
  // Held to the end, so that the view's Dispose finds the registry in order.
  const RefPtr<View> view = GetLayout(id, false);
  if (!view) return false;
  view->set_is_added(false);
  // Asked after the added mark is gone. A view that is kept stays in the map, so the next
  // AddLayout returns it without building.
  const bool released = !view->NeedKeep();
  if (released) views_.erase(id);
  if (User().is_dev()) {
    Log("------c++--------ViewManager::RemoveLayout---load_sec:{:f}, ({}, {})", view->load_secs(),
        RowOf(id) ? RowOf(id)->name() : "", released ? "Success" : "Failed");
  }
  return released;
}

bool ViewManager::ExsitLayout(EViewId id) const { return views_.contains(id); }

// Empties the member before the views are let go, so code that runs as they are destroyed finds an
// empty registry rather than a half-cleared map.
void ViewManager::Clear() { std::exchange(views_, {}).clear(); }

void ViewManager::ResetLayoutsLoadSec() {
  for (const auto& [id, view] : views_) view->ResetLoadSec();
}

void ViewManager::ResetLayoutLoadSec(EViewId id) {
  if (View* view = GetLayout(id, false)) view->ResetLoadSec();
}

void ViewManager::SwapZOrder(EViewId first, EViewId second) {
  const View* one = GetLayout(first, false);
  const View* other = GetLayout(second, false);
  if (!one || !other) return;
  one->ui()->set_z_order(static_cast<int>(other->zorder()));
  other->ui()->set_z_order(static_cast<int>(one->zorder()));
}

void ViewManager::ResetZOrder(EViewId id) {
  if (const View* view = GetLayout(id, false)) view->ui()->set_z_order(static_cast<int>(view->zorder()));
}

std::string ViewManager::GetLayerFilePath(EViewId id) const {
  const StaticView* row = RowOf(id);
  return Verify(row) ? row->GetViewEditPath() : std::string();
}

const std::string& ViewManager::AddLayoutData(EViewId id) {
  const auto [entry, is_new] = layout_data_.try_emplace(id);
  // Read only for a new entry. A failed read is stored as an empty text too, so it is not tried
  // again until the entry is removed. The returned reference lasts just as long, as other
  // insertions do not move a map's entries.
  if (is_new) entry->second = Files::Shared().Read(GetLayerFilePath(id)).value_or("");
  return entry->second;
}

const std::string* ViewManager::GetLayoutData(EViewId id) const {
  const auto found = layout_data_.find(id);
  return found == layout_data_.end() ? nullptr : &found->second;
}

void ViewManager::RemoveLayoutData(EViewId id) { layout_data_.erase(id); }

void ViewManager::RemoveLayoutsAllData() { layout_data_.clear(); }
