/*
 * Wraps a popup's two nodes, panel and board, and passes its showing, wiring and filling on to
 * ViewLogic and the shared action collection. Bind comes first, as the other methods work on the
 * panel or look paths up under the board. Enter and Exit go through the menu transitions, whereas
 * Hide acts at once.
 */
#include "Classes/Implementary/Screen/Menu/Activity/EventPanel.h"

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/Text.h"

using namespace engine;

// The board is searched for under the panel just bound, so the order of the two lines matters.
void EventPanel::Bind(const Node* root, std::string_view panel, std::string_view board) {
  ViewLogic::Bind(panel_, root, panel);
  ViewLogic::Bind(board_, panel_, board);
}

bool EventPanel::HideIfShown() const {
  // Read before Hide, which would make the answer false in any case.
  const bool shown = visible();
  Hide();
  return shown;
}

bool EventPanel::Enter() const { return ViewLogic::MenuIn(panel_, board_, {}, kMenuInSound, true, false, {}, true); }

// Differs from Enter in the sound, which the caller picks, and in the flag after it, which is
// false here.
bool EventPanel::EnterOver(EAudioId sound) const {
  return ViewLogic::MenuIn(panel_, board_, {}, sound, false, false, {}, true);
}

void EventPanel::Exit(const Callback& done) const {
  ViewLogic::MenuOut(panel_, board_, done, kMenuOutSound, true, true);
}

void EventPanel::OnClick(std::string_view button, Callback callback) const {
  Widget* widget = Find<Widget>(button);
  ViewLogic::ResetControl(widget);
  ViewLogic::AddClickListener(widget, std::move(callback));
}

void EventPanel::OnClose(Callback callback) const {
  ViewLogic::ResetControl(close());
  ViewLogic::AddTouchListener(close(), std::move(callback));
}

// An empty `control` stands for the close image. On a hidden panel the control is not even looked
// up.
bool EventPanel::PressIfShown(std::string_view control) const {
  if (!visible()) return false;
  Find<Widget>(control.empty() ? close_path_ : control)->Press();
  return true;
}

float EventPanel::EaseIn(std::string_view button, float delay) const {
  return Common::SharedActionCollection().UIBtnEaseIn(Find<Widget>(button), delay, true, false);
}

void EventPanel::EaseInClose() const {
  Common::SharedActionCollection().UICloseBtnEaseIn(close(), ActionCollection::kDefaultDelay, true, false);
}

void EventPanel::SetText(std::string_view path, EStringId id) const { ViewLogic::SetText(board_, path, id, true); }

void EventPanel::SetText(std::string_view path, const std::string& text, bool line_feed) const {
  ViewLogic::SetChildText(board_, path, text, true, line_feed);
}

void EventPanel::SetPicture(std::string_view path, const StaticRes* res) const {
  ViewLogic::RefreshImageRes(Find<ImageView>(path), res);
}

Widget* EventPanel::close() const { return Find<Widget>(close_path_); }
