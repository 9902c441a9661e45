/*
 * Runs a view's logic through its entries and exits. Enter refreshes texts and data, waits, plays
 * the entrance and then calls Open; Exit plays the exit and then calls Close. The waits are
 * actions on nodes that may outlive the logic, so their callbacks are guarded by a lifetime. The
 * tree and the timeline are not stored here but looked up in ViewManager by id at each use.
 */
#include "Classes/Implementary/Screen/ViewLogic.h"

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Static/StaticViewTbl.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Implementary/Screen/View.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Engine/Animation/Timeline.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Stage.h"
#include "Engine/UI/LayoutLoader.h"

using namespace engine;

void ViewLogic::Initialize() {
  const Stage& stage = Stage::Shared();
  // The stage always shows the whole design size.
  design_size_ = visible_size_ = stage.design_size();
  origin_position_ = {0, 0};
  frame_size_ = stage.frame_size();
}

void ViewLogic::Enter(const Callback& done) {
  // A screen that comes while the last one is still going may enter a view that the last one is closing: the view is
  // this screen's now, and the close of the one that went must not reach it.
  exit_.End();
  if (User().is_dev()) {
    const StaticView* row = StaticViewTbl::SharedStaticViewTbl().static_view(id_);
    Log("------c++--------ViewLogic::Enter---{}", row ? row->name() : "");
  }
  RefreshAllTexts();
  RefreshData();
  AdjustUI();
  // The entrance starts halfway through the screen change: with a duration of 0.6 seconds, after
  // 0.3.
  Delay(ScreenManager::SharedSceneManager().scene_translate_duration() / 2, [this, done] { EnterTranslate(done); });
}

void ViewLogic::EnterTranslate(const Callback& done) { RunAfter(ActionEnter(), &ViewLogic::Open, done); }

// A negative time from ActionExit means that neither Close nor `done` runs. The wait is guarded by
// exit_ instead of going through Delay, whose guard Enter could not end without dropping the other
// delayed calls too.
void ViewLogic::Exit(const Callback& done) {
  const float seconds = ActionExit();
  if (seconds < 0) return;
  DelayTimeFunc(seconds, exit_.Guard([this, done] {
    Close();
    Call(done);
  }));
}

// Calling through the member pointer still reaches the subclass's override. Zero seconds also goes
// through Delay, and a negative time drops both the step and `done`.
void ViewLogic::RunAfter(float seconds, void (ViewLogic::*step)(), const Callback& done) {
  if (seconds < 0) return;
  Delay(seconds, [this, step, done] {
    (this->*step)();
    Call(done);
  });
}

// The view's own RefreshTexts comes last, so it can replace what the layout's ids gave.
void ViewLogic::RefreshAllTexts() {
  if (Node* root = editor_root()) LayoutLoader::RefreshTexts(*root);
  RefreshTexts();
}

void ViewLogic::ShowView() { Bound<Node>(editor_root()).Show(); }

void ViewLogic::HideView() { Bound<Node>(editor_root()).Hide(); }

GameScreen* ViewLogic::current_scene_world() { return ScreenManager::SharedSceneManager().current_scene(); }

Node* ViewLogic::editor_root() const {
  const View* view = ViewManager::SharedViewManager().GetLayout(id_, false);
  return view ? view->ui() : nullptr;
}

Timeline* ViewLogic::editor_action() const {
  const View* view = ViewManager::SharedViewManager().GetLayout(id_, false);
  return view ? view->action() : nullptr;
}

void ViewLogic::InitAction(Timeline* timeline) {
  if (!timeline) return;
  timeline->set_on_frame_event(Guard([this](const std::string& event) { OnEditorActionFrameEvent(event); }));
  timeline->set_on_last_frame(Guard([this] { OnEditorActionLastFrameEvent(); }));
}

// The callbacks are set only after the restart, because stopping clears them. Those of an
// animation cut short are dropped, not called.
void ViewLogic::PlayEditorAction(const std::string& name, bool loop, Callback on_last_frame,
                                 FrameEventCallback on_event) {
  Timeline* timeline = RestartEditorAction(0);
  if (!timeline) return;
  timeline->Play(name, loop);
  timeline->set_on_last_frame(std::move(on_last_frame));
  timeline->set_on_frame_event(std::move(on_event));
}

void ViewLogic::GoToEditorAction(const std::string& name, int frame) {
  Timeline* timeline = RestartEditorAction(frame);
  if (!timeline) return;
  timeline->Play(name, false);
  StopEditorAction();
}

// Stopping first takes the timeline off the root before it is run there again. The root needs no
// test: View::Init lets no view through with a timeline but no tree.
Timeline* ViewLogic::RestartEditorAction(int frame) {
  Timeline* timeline = editor_action();
  if (!Verify(timeline)) return nullptr;
  StopEditorAction();
  editor_root()->RunAction(timeline);
  timeline->GoToFrame(frame);
  return timeline;
}

void ViewLogic::StopEditorAction() {
  Timeline* timeline = editor_action();
  if (!timeline) return;
  timeline->Pause();
  timeline->set_on_last_frame({});
  timeline->set_on_frame_event({});
  editor_root()->StopAction(timeline);
}

bool ViewLogic::IsActionPlaying() const {
  const Timeline* timeline = editor_action();
  return timeline && timeline->is_playing();
}

bool ViewLogic::IsActionDone() const {
  const Timeline* timeline = editor_action();
  return timeline && timeline->is_finished();
}

void ViewLogic::DelayTimeFunc(float seconds, Callback callback, Node* node) {
  Common::SharedActionCollection().DelayTimeFunc(node ? node : current_scene_world(), seconds, callback);
}

void ViewLogic::Delay(float seconds, Callback callback) { DelayTimeFunc(seconds, Guard(std::move(callback))); }

bool ViewLogic::VerifyRoot(const Node* root, std::string_view view, std::source_location where) {
  if (!root) Fail(fmt::format("{}: ui::Layout* null !", view), where);
  return root != nullptr;
}

// Takes one name off the path and goes on from that child: "Image_bg/Text_title" finds Image_bg,
// then looks for Text_title in it. A missing step passes null on, which ends the search.
Node* ViewLogic::FindChild(const Node* parent, std::string_view path) {
  if (!parent) return nullptr;
  const size_t slash = path.find('/');
  Node* child = parent->GetChildByName(path.substr(0, slash));
  return slash == std::string_view::npos ? child : FindChild(child, path.substr(slash + 1));
}

// {"Image_bg", "Button_ok"} gives "Image_bg/Button_ok". A name that holds a '/' itself counts as
// several levels.
std::string ViewLogic::JoinPath(std::initializer_list<std::string_view> names) {
  std::string path;
  for (const std::string_view name : names) {
    if (!path.empty()) path += '/';
    path += name;
  }
  return path;
}

void ViewLogic::ReportMissingChild(const std::source_location& where) { Fail({}, where); }
