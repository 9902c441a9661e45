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

void Relabel(Button* button, EStringId label) {
  if (label != EStringId::kNone) ViewLogic::SetText(button, "Text_words", label, true);
}

}  // namespace

MsgBoxView* MsgBoxView::Current() { return ViewManager::SharedViewManager().GetMsgBoxView(); }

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

bool MsgBoxView::OnBackKeyPressed() {
  if (!is_show_msg()) return false;
  img_close_->Press();
  return true;
}

void MsgBoxView::EnterMsgWithOk(const std::string& text, const MsgOk& box) {
  if (WaitForExit([this, text, box] { EnterMsgWithOk(text, box); })) return;
  EnterBox(text);
  const Callback ok = box.close_first ? ExitThen(box.on_ok) : box.on_ok;
  const Callback close = box.close_first ? ExitThen(box.on_close) : box.on_close;
  EnterButton(btn_ok_, ok);
  EnterCloseImage(close);
  if (box.close_first) AddTouchListenerNormal(panel_bg_, box.background_is_ok ? ok : close);
  ShowNpc(box.show_npc, box.npc_happy);
  Relabel(btn_ok_, box.ok_label);
}

void MsgBoxView::EnterMsgWithOk(EStringId text, const MsgOk& box) {
  EnterMsgWithOk(Strings().str_without_sign(text, "#"), box);
}

void MsgBoxView::EnterMsgWithOk(EStringId text, int value, const MsgOk& box) {
  EnterMsgWithOk(Strings().sign_str(text, value, "#"), box);
}

void MsgBoxView::EnterMsgWithOk(EStringId text, const std::string& value, const MsgOk& box) {
  EnterMsgWithOk(value.empty() ? Strings().str_without_sign(text, "#") : Strings().sign_str(text, value, "#"), box);
}

void MsgBoxView::EnterMsgWithOk(EStringId text, const std::string& first, const std::string& second, const MsgOk& box) {
  EnterMsgWithOk(Strings().sign2_str(text, first, second, "#", "^"), box);
}

void MsgBoxView::EnterMsgWithOk(EStringId text, const std::string& first, const std::string& second,
                                const std::string& first_sign, const std::string& second_sign, const MsgOk& box) {
  std::string filled = Strings().str(text);
  Utils::replaceSign2String(filled, first_sign, first, second_sign, second, 2);
  EnterMsgWithOk(filled, box);
}

void MsgBoxView::EnterMsgWithYN(const std::string& text, const MsgYesNo& box) {
  if (WaitForExit([this, text, box] { EnterMsgWithYN(text, box); })) return;
  EnterBox(text);
  EnterChoice(box);
  EnterCloseImage(ExitThen(box.on_close));
  AddTouchListenerNormal(panel_bg_, ExitThen(box.on_close));
  ShowNpc(box.show_npc, box.npc_happy);
}

void MsgBoxView::EnterMsgWithYN(EStringId text, const MsgYesNo& box) {
  EnterMsgWithYN(Strings().str_without_sign(text, "#"), box);
}

void MsgBoxView::EnterMsgWithYN(EStringId text, int value, const MsgYesNo& box) {
  EnterMsgWithYN(Strings().sign_str(text, value, "#"), box);
}

void MsgBoxView::EnterMsgWithYNForJustChoose(const std::string& text, const MsgYesNo& box) {
  if (WaitForExit([this, text, box] { EnterMsgWithYNForJustChoose(text, box); })) return;
  EnterBox(text);
  EnterChoice(box);
}

void MsgBoxView::EnterMsgWithYNForJustChoose(EStringId text, const MsgYesNo& box) {
  EnterMsgWithYNForJustChoose(Strings().str(text), box);
}

void MsgBoxView::EnterMsgWithFree(EStringId text, int value, const MsgYesNo& box) {
  if (WaitForExit([this, text, value, box] { EnterMsgWithFree(text, value, box); })) return;
  MsgYesNo unlabelled = box;
  unlabelled.yes_label = unlabelled.no_label = EStringId::kNone;
  EnterMsgWithYN(text, value, unlabelled);
  btn_no_->StopAllActions();
  hide_btn_no();
  show_btn_free();
  EnterButton(btn_free_, ExitThen(box.on_no));
}

// Leaves the box with its text, no controls and a background that only swallows taps.
void MsgBoxView::EnterBox(const std::string& text) {
  MenuIn(panel_bg_, img_bg_);
  for (Widget* control : std::initializer_list<Widget*>{btn_ok_, btn_yes_, btn_no_, btn_free_, img_close_, img_npc_}) {
    if (control) control->set_visible(false);
  }
  SetText(text_content_, text, true, false, kContentFontSize);
  AddTouchListenerNormal(panel_bg_, {});
}

void MsgBoxView::EnterChoice(const MsgYesNo& box) {
  EnterButton(btn_yes_, ExitThen(box.on_yes));
  EnterButton(btn_no_, ExitThen(box.on_no));
  Relabel(btn_yes_, box.yes_label);
  Relabel(btn_no_, box.no_label);
  RefreshBtnMoreObviousSkin(box.yes_prominent ? btn_yes_ : btn_no_);
  RefreshBtnLessObviousSkin(box.yes_prominent ? btn_no_ : btn_yes_);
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

void MsgBoxView::ShowNpc(bool show, bool happy) {
  img_npc_.SetVisible(show);
  if (show) RefreshImageResId(img_npc_, happy ? EResId::kHostHappy : EResId::kHostWorried);
}

Callback MsgBoxView::ExitThen(Callback then) {
  return [this, then = std::move(then)] { ExitMsg(then); };
}

void MsgBoxView::ExitMsg(Callback then) {
  const Callback hidden = [this, then = std::move(then)] {
    leaving_ = false;
    UnlockockBtns();
    Call(then);
    if (const Callback entry = std::exchange(after_exit_, nullptr)) entry();
  };
  // Locked even when the exit is refused: the box is still easing in then, and its entrance gives the buttons back.
  LockBtns();
  const bool was_leaving = leaving_;
  leaving_ = true;
  if (!MenuOut(panel_bg_, img_bg_, hidden, kMenuInSound)) leaving_ = was_leaving;
}

// A box asked for while the box leaves opens once it has gone, after the callback of the exit, which may open one of
// its own for this one to refill. Refilled at once, it would vanish with the exit, and its callbacks would never run:
// a caller that waits for its answer, such as a store purchase that gives its sheet's buttons back when the player has
// read why it failed, would wait for good. Of several asked for meanwhile, the latest opens, as refills would have it.
bool MsgBoxView::WaitForExit(Callback entry) {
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
