/*
 * Works out which resources a screen change has to unload and load, as one ordered list of
 * messages. GetScreenLoadMsgs drives it: the views of the previous screen go in as unloads, then
 * those of the current one as loads, each view's table row giving the resource ids. AddLoadingMsg
 * keeps one entry per resource, so one that both screens use ends as a load. The sorted list can
 * then be counted or searched.
 */
#include <algorithm>

#include "Classes/Implementary/Data/Static/LoadResTbl.h"
#include "Classes/Implementary/Data/Static/StaticViewTbl.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Implementary/Screen/ScreenViews.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Log.h"

using namespace engine;

namespace {

using enum ELoadResType;

// Unloading comes first; layouts come last, when all that they show is there.
auto Rank(const LoadingMsg& msg) {
  constexpr ELoadResType kOrder[] = {ELoadResType_Pictures,  ELoadResType_ExportJson, ELoadResType_Plist,
                                     ELoadResType_SpineData, ELoadResType_Picture,    ELoadResType_Audio};
  // A type missing from kOrder gets the end position, 6, and so sorts after Audio at 5; an unload
  // gets -1.
  return msg.load ? std::ranges::find(kOrder, msg.res->type()) - std::begin(kOrder) : -1;
}

}  // namespace

void ScreenManager::AddLoadingMsg(std::vector<LoadingMsg>& list, const LoadingMsg& msg) {
  const auto listed = std::ranges::find(list, msg.res, &LoadingMsg::res);
  if (listed == list.end()) {
    list.push_back(msg);
  } else {
    listed->load = msg.load;
  }
}

void ScreenManager::GetViewLoadRes(EViewId view, std::vector<LoadingMsg>& list, bool load) {
  const StaticView* row = StaticViewTbl::SharedStaticViewTbl().static_view(view);
  if (!Verify(row)) return;
  const auto add = [&](int id) {
    const LoadRes* res = LoadResTbl::SharedLoadResTbl().load_res(id);
    if (Verify(res)) AddLoadingMsg(list, {res, load});
  };
  if (row->view_bg_id() != 0) add(row->view_bg_id());
  std::ranges::for_each(row->load_res_ids_const(), add);
  add(row->view_edit_id());
}

void ScreenManager::GetScreenUnLoadRes(EGameScreenID screen, std::vector<LoadingMsg>& list) const {
  for (const EViewId view : ViewsToUnload(screen)) GetViewLoadRes(view, list, false);
}

void ScreenManager::GetScreenLoadRes(EGameScreenID screen, std::vector<LoadingMsg>& list) const {
  for (const EViewId view : ViewsToLoad(screen)) GetViewLoadRes(view, list, true);
}

void ScreenManager::GetScreenLoadMsgs(std::vector<LoadingMsg>& list, LoadRes* kitchen) const {
  // Swapping these two calls would turn a resource that both screens need into an unload, since
  // the later call sets the flag.
  GetScreenUnLoadRes(previous_loading_screen_, list);
  GetScreenLoadRes(current_loading_screen_, list);

  std::vector<int> pictures;
  if (kitchen && IsCurLoadingGamePlayScreen())
    RuntimeInfo::SharedRuntimeInfo().GetEnterLevelKitchenLoadResIds(pictures);
  if (!pictures.empty()) {
    // The ids become one entry, written into the caller's own row. The list only points to that
    // row, so it must outlive the list.
    kitchen->set_type(ELoadResType_Pictures);
    kitchen->set_file(Utils::ToStringFromIntArray(pictures));
    list.push_back({kitchen, true});
  }
  std::ranges::stable_sort(list, {}, Rank);
}

int ScreenManager::GetScreenLoadMsgsTotalNum(const std::vector<LoadingMsg>& list) {
  int total = 0;
  for (const LoadingMsg& msg : list) {
    std::vector<int> ids;
    const bool is_list = msg.res->type() == ELoadResType_Audio || msg.res->type() == ELoadResType_Pictures;
    if (is_list) Utils::SplitStringToInt(msg.res->file(), ids);
    // Three picture ids and one plist count as 3 + 1 = 4; unloads are counted too.
    total += is_list ? static_cast<int>(ids.size()) : 1;
  }
  return total;
}

bool ScreenManager::ExistViewLoadResLoad(const std::vector<LoadingMsg>& list, int res_id) {
  return std::ranges::any_of(list, [res_id](const LoadingMsg& msg) { return msg.load && msg.res->id() == res_id; });
}
