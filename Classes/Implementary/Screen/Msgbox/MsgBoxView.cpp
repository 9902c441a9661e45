/*
 * Fills, shows and closes one shared modal box by changing which of its controls are visible and
 * what they run. The EnterMsg overloads that take a string id build the text and pass it on to a
 * version that first asks WaitForExit whether the box is still leaving, then clears the box with
 * EnterBox and adds its own controls. Callbacks wrapped by ExitThen go through ExitMsg, which
 * locks the buttons, plays the exit and runs the callback once the box is hidden. `leaving_` and
 * `after_exit_` carry a request made during that exit over to its end.
 */
#include "Classes/Implementary/Screen/Msgbox/MsgBoxView.h"

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/GameStringTbl.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/Panel.h"
#include "Engine/UI/Text.h"

using namespace engine;

namespace {

constexpr int kContentFontSize = 38;

const GameStringTbl& Strings() { return GameStringTbl::SharedGameStringTbl(); }

// kNone leaves the words from an earlier box in place: if one box relabels yes and the next passes
// kNone, the second shows the first one's label. RefreshData brings the default words back.
void Relabel(Button* button, EStringId label) {
  if (label != EStringId::kNone) ViewLogic::SetText(button, "Text_words", label, true);
}

}  // namespace

MsgBoxView* MsgBoxView::Current() { return ViewManager::SharedViewManager().GetMsgBoxView(); }

// Parents are bound before their children: the background panel first, then the image inside it,
// under which the other controls are looked up.
void MsgBoxView::InitView(Node* root) {
  VerifyRoot(root, "MsgBoxView");
  Bind(panel_bg_, root, "Panel_bg");
  Bind(img_bg_, panel_bg_, "Image_bg");
  Bind(btn_ok_, img_bg_, "Button_ok");
  Bind(btn_yes_, img_bg_, "Button_yes");
  Bind(btn_no_, img_bg_, "Button_no");
  Bind(btn_free_, img_bg_, "Button_free");
  Bind(img_close_, img_bg_, "Image_close");
  Bind(text_content_, img_bg_, "Text_content");
  Bind(img_npc_, img_bg_, "Image_npc");
}

// Besides restoring the default labels, this hides the box at once and drops a box waiting in
// `after_exit_`, whose callbacks then never run. `leaving_` is cleared with it so that the next
// box opens directly instead of waiting for an exit.
void MsgBoxView::RefreshData() {
  // The OK label is set as it stands; the others are fitted.
  GetChild<Text>(btn_ok_, "Text_words")->set_text(Strings().str(EStringId::kOk));
  Relabel(btn_yes_, EStringId::kYes);
  Relabel(btn_no_, EStringId::kNo);
  Relabel(btn_free_, EStringId::kFree);
  hide_msg();
  leaving_ = false;
  after_exit_ = nullptr;
}

// Goes through the close image rather than calling ExitMsg, so the key follows the action
// EnterCloseImage attached, whether or not that closes the box first. A hidden box leaves the key
// unused.
bool MsgBoxView::OnBackKeyPressed() {
  if (!is_show_msg()) return false;
  img_close_->Press();
  return true;
}

void MsgBoxView::EnterMsgWithOk(const std::string& text, const Callback& on_ok, const Callback& on_close, bool show_npc,
                                bool npc_happy, bool close_first, bool background_is_ok, EStringId ok_label) {
  // The lambda copies the text and callbacks, because the caller's references may be gone by the
  // time the exit ends. This check has to come before EnterBox, which would overwrite the box that
  // is still leaving.
  if (WaitForExit([=, this] {
        EnterMsgWithOk(text, on_ok, on_close, show_npc, npc_happy, close_first, background_is_ok, ok_label);
      }))
    return;
  EnterBox(text);
  // Without `close_first` the callbacks are attached bare, so the box stays open until something
  // calls ExitMsg or hide_msg.
  const Callback ok = close_first ? ExitThen(on_ok) : on_ok;
  const Callback close = close_first ? ExitThen(on_close) : on_close;
  EnterButton(btn_ok_, ok);
  EnterCloseImage(close);
  // When the box does not close first, the background keeps the empty listener from EnterBox, and
  // `background_is_ok` has no effect.
  if (close_first) AddTouchListenerNormal(panel_bg_, background_is_ok ? ok : close);
  ShowNpc(show_npc, npc_happy);
  Relabel(btn_ok_, ok_label);
}

void MsgBoxView::EnterMsgWithOk(EStringId text, const Callback& on_ok, const Callback& on_close, bool show_npc,
                                bool npc_happy, bool close_first, bool background_is_ok, EStringId ok_label) {
  EnterMsgWithOk(Strings().str_without_sign(text, "#"), on_ok, on_close, show_npc, npc_happy, close_first,
                 background_is_ok, ok_label);
}

void MsgBoxView::EnterMsgWithOk(EStringId text, int value, const Callback& on_ok, const Callback& on_close,
                                bool show_npc, bool npc_happy, bool close_first, bool background_is_ok,
                                EStringId ok_label) {
  EnterMsgWithOk(Strings().sign_str(text, value, "#"), on_ok, on_close, show_npc, npc_happy, close_first,
                 background_is_ok, ok_label);
}

void MsgBoxView::EnterMsgWithOk(EStringId text, std::string value, const Callback& on_ok, const Callback& on_close,
                                bool show_npc, bool npc_happy, bool close_first, bool background_is_ok,
                                EStringId ok_label) {
  // An empty value removes the "#" from the text instead of filling it.
  EnterMsgWithOk(value.empty() ? Strings().str_without_sign(text, "#") : Strings().sign_str(text, value, "#"), on_ok,
                 on_close, show_npc, npc_happy, close_first, background_is_ok, ok_label);
}

void MsgBoxView::EnterMsgWithOk(EStringId text, std::string first, std::string second, const Callback& on_ok,
                                const Callback& on_close, bool show_npc, bool npc_happy, bool close_first,
                                bool background_is_ok, EStringId ok_label) {
  // The first value replaces "#" and the second "^", whatever their order in the text.
  EnterMsgWithOk(Strings().sign2_str(text, first, second, "#", "^"), on_ok, on_close, show_npc, npc_happy, close_first,
                 background_is_ok, ok_label);
}

void MsgBoxView::EnterMsgWithOk(EStringId text, std::string first, std::string second, std::string first_sign,
                                std::string second_sign, const Callback& on_ok, const Callback& on_close, bool show_npc,
                                bool npc_happy, bool close_first, bool background_is_ok, EStringId ok_label) {
  std::string filled = Strings().str(text);
  Utils::replaceSign2String(filled, first_sign, first, second_sign, second, 2);
  EnterMsgWithOk(filled, on_ok, on_close, show_npc, npc_happy, close_first, background_is_ok, ok_label);
}

void MsgBoxView::EnterMsgWithYN(const std::string& text, const Callback& on_yes, const Callback& on_no,
                                const Callback& on_close, bool show_npc, bool npc_happy, bool yes_prominent,
                                EStringId yes_label, EStringId no_label) {
  if (WaitForExit([=, this] {
        EnterMsgWithYN(text, on_yes, on_no, on_close, show_npc, npc_happy, yes_prominent, yes_label, no_label);
      }))
    return;
  EnterBox(text);
  EnterChoice(on_yes, on_no, yes_prominent, yes_label, no_label);
  // The close image and a tap beside the box both lead to `on_close`, not `on_no`, so a caller can
  // tell a dismissal from a refusal.
  EnterCloseImage(ExitThen(on_close));
  AddTouchListenerNormal(panel_bg_, ExitThen(on_close));
  ShowNpc(show_npc, npc_happy);
}

void MsgBoxView::EnterMsgWithYN(EStringId text, const Callback& on_yes, const Callback& on_no, const Callback& on_close,
                                bool show_npc, bool npc_happy, bool yes_prominent, EStringId yes_label,
                                EStringId no_label) {
  EnterMsgWithYN(Strings().str_without_sign(text, "#"), on_yes, on_no, on_close, show_npc, npc_happy, yes_prominent,
                 yes_label, no_label);
}

void MsgBoxView::EnterMsgWithYN(EStringId text, int value, const Callback& on_yes, const Callback& on_no,
                                const Callback& on_close, bool show_npc, bool npc_happy, bool yes_prominent,
                                EStringId yes_label, EStringId no_label) {
  EnterMsgWithYN(Strings().sign_str(text, value, "#"), on_yes, on_no, on_close, show_npc, npc_happy, yes_prominent,
                 yes_label, no_label);
}

// No close image is entered and the background keeps its empty listener, so a tap beside the box
// does nothing.
void MsgBoxView::EnterMsgWithYNForJustChoose(const std::string& text, const Callback& on_yes, const Callback& on_no,
                                             bool yes_prominent, EStringId yes_label, EStringId no_label) {
  if (WaitForExit([=, this] { EnterMsgWithYNForJustChoose(text, on_yes, on_no, yes_prominent, yes_label, no_label); }))
    return;
  EnterBox(text);
  EnterChoice(on_yes, on_no, yes_prominent, yes_label, no_label);
}

void MsgBoxView::EnterMsgWithYNForJustChoose(EStringId text, const Callback& on_yes, const Callback& on_no,
                                             bool yes_prominent, EStringId yes_label, EStringId no_label) {
  EnterMsgWithYNForJustChoose(Strings().str(text), on_yes, on_no, yes_prominent, yes_label, no_label);
}

void MsgBoxView::EnterMsgWithFree(EStringId text, int value, const Callback& on_yes, const Callback& on_free,
                                  const Callback& on_close, bool show_npc, bool npc_happy, EStringId prominence) {
  // Needs its own wait although EnterMsgWithYN has one: that one would store a plain yes/no box,
  // and the free button would be set up on the box that is leaving and be missing when the stored
  // one opens.
  if (WaitForExit(
          [=, this] { EnterMsgWithFree(text, value, on_yes, on_free, on_close, show_npc, npc_happy, prominence); }))
    return;
  EnterMsgWithYN(text, value, on_yes, {}, on_close, show_npc, npc_happy, prominence != EStringId::kNone,
                 EStringId::kNone, EStringId::kNone);
  // EnterChoice has already started the entrance of the no button; it is stopped before the button
  // is hidden and the free button takes over its role.
  btn_no_->StopAllActions();
  hide_btn_no();
  show_btn_free();
  EnterButton(btn_free_, ExitThen(on_free));
}

// Leaves the box with its text, no controls and a background that only swallows taps.
void MsgBoxView::EnterBox(const std::string& text) {
  MenuIn(panel_bg_, img_bg_);
  // Each box starts with these controls hidden, so one used by the previous box does not stay on
  // screen. The entry methods bring back the ones they need.
  for (Widget* control : std::initializer_list<Widget*>{btn_ok_, btn_yes_, btn_no_, btn_free_, img_close_, img_npc_}) {
    if (control) control->set_visible(false);
  }
  SetText(text_content_, text, true, false, kContentFontSize);
  AddTouchListenerNormal(panel_bg_, {});
}

void MsgBoxView::EnterChoice(const Callback& on_yes, const Callback& on_no, bool yes_prominent, EStringId yes_label,
                             EStringId no_label) {
  EnterButton(btn_yes_, ExitThen(on_yes));
  EnterButton(btn_no_, ExitThen(on_no));
  Relabel(btn_yes_, yes_label);
  Relabel(btn_no_, no_label);
  // One button gets each skin: with `yes_prominent` true, yes stands out and no recedes; with
  // false they swap.
  RefreshBtnMoreObviousSkin(yes_prominent ? btn_yes_ : btn_no_);
  RefreshBtnLessObviousSkin(yes_prominent ? btn_no_ : btn_yes_);
}

void MsgBoxView::EnterButton(Button* button, Callback action) {
  ResetControl(button);
  AddClickListener(button, std::move(action));
  Common::SharedActionCollection().UIBtnEaseIn(button, ActionCollection::kDefaultDelay, true, false);
}

void MsgBoxView::EnterCloseImage(Callback action) {
  ResetControl(img_close_);
  AddTouchListener(img_close_, std::move(action));
  Common::SharedActionCollection().UICloseBtnEaseIn(img_close_, ActionCollection::kDefaultDelay, true, false);
}

// The picture is chosen only when the character is shown; `happy` has no effect otherwise.
void MsgBoxView::ShowNpc(bool show, bool happy) {
  img_npc_.SetVisible(show);
  if (show) RefreshImageResId(img_npc_, happy ? EResId::kHostHappy : EResId::kHostWorried);
}

// The result is a real callback even when `then` is empty, so a control without an action of its
// own still closes the box. It holds `this`, so the view must outlive it.
Callback MsgBoxView::ExitThen(Callback then) {
  return [this, then = std::move(then)] { ExitMsg(then); };
}

// In `hidden`, `leaving_` is cleared before `then` runs, so a box opened by `then` is entered at
// once rather than queued. `after_exit_` is emptied before the waiting entry is called, because
// that entry checks WaitForExit again and may store itself anew.
void MsgBoxView::ExitMsg(Callback then) {
  const Callback hidden = [this, then = std::move(then)] {
    leaving_ = false;
    UnlockockBtns();
    Call(then);
    if (const Callback entry = std::exchange(after_exit_, nullptr)) entry();
  };
  // Locked even when the exit is refused: the box is still easing in then, and its entrance gives the buttons back.
  LockBtns();
  // A refused exit puts the old value back: false if the box was still easing in, true if an
  // earlier exit is running, so that new boxes keep waiting for it. The flag is set before MenuOut
  // because `hidden` clears it.
  const bool was_leaving = leaving_;
  leaving_ = true;
  if (!MenuOut(panel_bg_, img_bg_, hidden, kMenuInSound)) leaving_ = was_leaving;
}

// A box asked for while the box leaves opens once it has gone, after the callback of the exit, which may open one of
// its own for this one to refill. Refilled at once, it would vanish with the exit, and its callbacks would never run:
// a caller that waits for its answer, such as a store purchase that gives its sheet's buttons back when the player has
// read why it failed, would wait for good. Of several asked for meanwhile, the latest opens, as refills would have it.
bool MsgBoxView::WaitForExit(Callback entry) {
  // Both conditions count: hide_msg can hide the panel while `leaving_` is still true, and a box
  // asked for then opens directly. A request that replaces a stored one discards the earlier one's
  // callbacks.
  if (!leaving_ || !is_show_msg()) return false;
  after_exit_ = std::move(entry);
  return true;
}

void MsgBoxView::EnableBtns(bool enabled) {
  btn_ok_->set_enabled(enabled);
  btn_yes_->set_enabled(enabled);
  btn_no_->set_enabled(enabled);
  img_close_->set_enabled(enabled);
}
