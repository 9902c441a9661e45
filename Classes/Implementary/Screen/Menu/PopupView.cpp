/*
 * Opens and closes one dialog on a full-screen panel, for views that derive from it. BindPopup has
 * to run first, since the other methods work on the two nodes it stores.
 */
#include "Classes/Implementary/Screen/Menu/PopupView.h"

#include "Classes/Implementary/GameObject/GameObject.h"
#include "Classes/Implementary/Screen/Map/HubSupport.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Panel.h"

using namespace engine;

void PopupView::BindPopup(const Node* root, std::string_view view, std::string_view panel, std::string_view dialog,
                          std::source_location where) {
  VerifyRoot(root, view, where);
  Bind(panel_, root, panel);
  // Looked up under the panel, so the panel must be bound first.
  Bind(dialog_, panel_, dialog);
}

Node* PopupView::panel() const { return panel_; }

bool PopupView::CloseAllUI() {
  // Read before hiding, or the answer would be false every time.
  const bool was_open = is_open();
  HidePanel();
  return was_open;
}

bool PopupView::OnBackKeyPressed() {
  if (!is_open() || !back_control_) return false;
  back_control_->Press();
  return true;
}

bool PopupView::OpenPopup(MenuInOptions options) {
  return MenuIn(panel_, dialog_, options.done, options.sound, options.refuse_if_menu_open, options.close_others,
                options.after, true);
}

void PopupView::ClosePopup(Callback then) { MenuOut(panel_, dialog_, then, kMenuOutSound, true, true); }

void PopupView::EaseInAlone(GameObject& button) const {
  // Half the dialog's width is its middle: a width of 600 gives x 300.
  button.GoPos({dialog_->width() / 2, button.initial_pos().y});
  hub::EaseInButton(button.btn_node());
}

void PopupView::EaseInPair(GameObject& first, GameObject& second) {
  for (GameObject* button : {&first, &second}) {
    // Undoes the move to the middle that EaseInAlone may have made.
    button->GoInitialPos();
    hub::EaseInButton(button->btn_node());
  }
}
