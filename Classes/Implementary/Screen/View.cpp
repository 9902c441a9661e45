/*
 * Builds a view in one fixed order: node tree, timeline, then the logic object that runs them.
 * Layout text held by ViewManager is used when there is any, otherwise the layout file is read. A
 * step that fails makes Init answer false and Create answer null. The time that a build took is
 * kept, and NeedKeep later weighs it.
 */
#include "Classes/Implementary/Screen/View.h"

#include <chrono>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Ids/EConstantID.h"
#include "Classes/Implementary/Data/Ids/EViewId.h"
#include "Classes/Implementary/Data/Static/ConstantTbl.h"
#include "Classes/Implementary/Data/Static/GameStringTbl.h"
#include "Classes/Implementary/Data/Static/StaticViewTbl.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Engine/Animation/Timeline.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Stage.h"
#include "Engine/UI/LayoutLoader.h"

using namespace engine;

View::View() = default;

// The logic is disposed of while the tree still stands, so Dispose may use its nodes. A build that
// stopped early may have neither, hence both tests.
View::~View() {
  if (logic_) logic_->Dispose();
  logic_.reset();
  if (!ui_) return;
  ui_->Cleanup();
}

RefPtr<View> View::Create(EViewId id) {
  RefPtr<View> view = MakeRef<View>();
  if (!view->Init(id)) return nullptr;
  return view;
}

bool View::Init(EViewId id) {
  // Set first, because CreateLogic chooses the class by it.
  layout_id_ = id;
  const auto start = std::chrono::steady_clock::now();
  PlatformInterface& platform = Common::SharedPlatform();
  platform.SetCrashlyIntValue("View::Init(EViewId id)", static_cast<int>(id));

  ViewManager& views = ViewManager::SharedViewManager();
  const std::string path = views.GetLayerFilePath(id);
  // No file to read gives no layout.
  if (!Verify(!path.empty())) return false;
  const std::string& data = views.AddLayoutData(id);
  if (data.empty()) platform.SetCrashlyIntValue("View::Init(EViewId id)---data.isNull()", static_cast<int>(id));
  LayoutLoader::SetTextResolver(
      [](int text) { return GameStringTbl::SharedGameStringTbl().str(static_cast<EStringId>(text)); });
  ui_ = data.empty() ? LayoutLoader::Load(path) : LayoutLoader::LoadFromText(data, path);
  if (!Verify(ui_)) return false;
  // The size must be set before the children are arranged, since they are laid out within it.
  ui_->set_content_size(Stage::Shared().design_size());
  ui_->ArrangeChildren();

  // Our layouts leave the timeline out when they have nothing to play, as nearly all of them do, and that stands
  // for an empty one; a timeline that is there but cannot be read stops the view, as a tree that cannot does.
  if (data.empty()) {
    action_ = LayoutLoader::LoadTimeline(path);
    if (!action_) action_ = Timeline::Create(nullptr, path);
  } else {
    action_ = LayoutLoader::LoadTimelineFromText(data, path);
  }
  if (!Verify(action_)) return false;

  CreateLogic();
  if (!Verify(logic_)) return false;
  // Sizes come first, so that InitView can already read them.
  logic_->Initialize();
  logic_->InitAction(action_);
  logic_->InitView(ui_);
  load_secs_ = std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
  return true;
}

// The limit itself is not enough: with a limit of 0.5, a build of 0.5 seconds is not kept and one
// of 0.6 is, provided that the row allows it.
bool View::NeedKeep() const {
  const StaticView* row = StaticViewTbl::SharedStaticViewTbl().static_view(layout_id_);
  return Verify(row) && row->can_keep() &&
         load_secs_ > ConstantTbl::SharedConstantTbl().constant_value_float(EConstantID::kKeepViewLoadSeconds);
}
