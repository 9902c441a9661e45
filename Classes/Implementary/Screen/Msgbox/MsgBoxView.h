#pragma once

#include <string>
#include <utility>

#include "Classes/Implementary/Screen/ViewLogic.h"

// The modal message box. It closes itself and runs the chosen callback once it is hidden, so a callback may open the
// next box. Entering it while it is open replaces its contents; entering it while it leaves opens it again once it has
// gone.
class MsgBoxView : public ViewLogic {
 public:
  using ViewLogic::ViewLogic;

  void InitView(engine::Node* root) override;
  void RefreshData() override;
  bool OnBackKeyPressed() override;

  // After the text come the callbacks, then the flags: show the character, which one (true the happy host), close
  // first (false: OK and close run their callback at once and the box stays), and whether a tap beside the box means
  // OK rather than close (only when it closes first). A label of 0 keeps whatever the button said last. The values
  // fill the text's "#" and "^", or the two-character signs given.
  void EnterMsgWithOk(const std::string& text, const engine::Callback& on_ok, const engine::Callback& on_close,
                      bool show_npc, bool npc_happy, bool close_first, bool background_is_ok, EStringId ok_label);
  void EnterMsgWithOk(EStringId text, const engine::Callback& on_ok, const engine::Callback& on_close, bool show_npc,
                      bool npc_happy, bool close_first, bool background_is_ok, EStringId ok_label);
  void EnterMsgWithOk(EStringId text, int value, const engine::Callback& on_ok, const engine::Callback& on_close,
                      bool show_npc, bool npc_happy, bool close_first, bool background_is_ok, EStringId ok_label);
  void EnterMsgWithOk(EStringId text, std::string value, const engine::Callback& on_ok,
                      const engine::Callback& on_close, bool show_npc, bool npc_happy, bool close_first,
                      bool background_is_ok, EStringId ok_label);
  void EnterMsgWithOk(EStringId text, std::string first, std::string second, const engine::Callback& on_ok,
                      const engine::Callback& on_close, bool show_npc, bool npc_happy, bool close_first,
                      bool background_is_ok, EStringId ok_label);
  void EnterMsgWithOk(EStringId text, std::string first, std::string second, std::string first_sign,
                      std::string second_sign, const engine::Callback& on_ok, const engine::Callback& on_close,
                      bool show_npc, bool npc_happy, bool close_first, bool background_is_ok, EStringId ok_label);
  void EnterMsgWithYN(const std::string& text, const engine::Callback& on_yes, const engine::Callback& on_no,
                      const engine::Callback& on_close, bool show_npc, bool npc_happy, bool yes_prominent,
                      EStringId yes_label, EStringId no_label);
  void EnterMsgWithYN(EStringId text, const engine::Callback& on_yes, const engine::Callback& on_no,
                      const engine::Callback& on_close, bool show_npc, bool npc_happy, bool yes_prominent,
                      EStringId yes_label, EStringId no_label);
  void EnterMsgWithYN(EStringId text, int value, const engine::Callback& on_yes, const engine::Callback& on_no,
                      const engine::Callback& on_close, bool show_npc, bool npc_happy, bool yes_prominent,
                      EStringId yes_label, EStringId no_label);
  // Only yes and no close this one, and it has no character.
  void EnterMsgWithYNForJustChoose(const std::string& text, const engine::Callback& on_yes,
                                   const engine::Callback& on_no, bool yes_prominent, EStringId yes_label,
                                   EStringId no_label);
  void EnterMsgWithYNForJustChoose(EStringId text, const engine::Callback& on_yes, const engine::Callback& on_no,
                                   bool yes_prominent, EStringId yes_label, EStringId no_label);
  // A yes/no box whose no is the free (video) button. The labels stay as they are; a `prominence` other than 0 draws
  // yes as the prominent button.
  void EnterMsgWithFree(EStringId text, int value, const engine::Callback& on_yes, const engine::Callback& on_free,
                        const engine::Callback& on_close, bool show_npc, bool npc_happy, EStringId prominence);

  // The box on the screen, if any. Tell and Ask take the arguments of EnterMsgWithOk and EnterMsgWithYN, show the
  // box when there is one, and answer whether they did, so that a caller can go on without it.
  static MsgBoxView* Current();
  template <class... Args>
  static bool Tell(Args&&... args) {
    MsgBoxView* box = Current();
    if (box) box->EnterMsgWithOk(std::forward<Args>(args)...);
    return box != nullptr;
  }
  template <class... Args>
  static bool Ask(Args&&... args) {
    MsgBoxView* box = Current();
    if (box) box->EnterMsgWithYN(std::forward<Args>(args)...);
    return box != nullptr;
  }

  void ExitMsg(engine::Callback then);
  void hide_msg() { panel_bg_.Hide(); }
  bool is_show_msg() const { return panel_bg_.visible(); }
  void hide_img_close() { img_close_.Hide(); }
  void hide_btn_ok() { btn_ok_.Hide(); }
  void hide_btn_yes() { btn_yes_.Hide(); }
  void hide_btn_no() { btn_no_.Hide(); }
  void show_btn_free() { btn_free_.Show(); }
  void hide_btn_free() { btn_free_.Hide(); }
  void show_img_npc() { img_npc_.Show(); }
  void hide_img_npc() { img_npc_.Hide(); }

 private:
  void EnterBox(const std::string& text);
  void EnterChoice(const engine::Callback& on_yes, const engine::Callback& on_no, bool yes_prominent,
                   EStringId yes_label, EStringId no_label);
  void EnterButton(engine::Button* button, engine::Callback action);
  void EnterCloseImage(engine::Callback action);
  void ShowNpc(bool show, bool happy);
  engine::Callback ExitThen(engine::Callback then);
  void LockBtns() { EnableBtns(false); }
  void UnlockockBtns() { EnableBtns(true); }
  void EnableBtns(bool enabled);
  bool WaitForExit(engine::Callback entry);

  Bound<engine::Panel> panel_bg_;
  Bound<engine::ImageView> img_bg_;
  Bound<engine::ImageView> img_close_;
  Bound<engine::Button> btn_ok_;
  Bound<engine::Button> btn_yes_;
  Bound<engine::Button> btn_no_;
  Bound<engine::Button> btn_free_;
  Bound<engine::Text> text_content_;
  Bound<engine::ImageView> img_npc_;
  bool leaving_ = false;
  engine::Callback after_exit_;
};
