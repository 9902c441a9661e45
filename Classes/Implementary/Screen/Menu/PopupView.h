#pragma once

#include <source_location>
#include <string_view>

#include "Classes/Implementary/Screen/ViewLogic.h"

class GameObject;

// A view that is one popup: a panel over the whole screen, hidden until it is asked for, and the dialog on it.
class PopupView : public ViewLogic {
 public:
  using ViewLogic::ViewLogic;

  void RefreshData() override { HidePanel(); }
  bool IsCurUIShow() override { return is_open(); }
  // Hides it at once. Whatever was to follow its closing never runs.
  bool CloseAllUI() override;
  bool OnBackKeyPressed() override;

  bool is_open() const { return panel_.visible(); }

 protected:
  // A missing root is told as `view`'s, at the caller's place, and the popup goes on binding nothing.
  void BindPopup(const engine::Node* root, std::string_view view, std::string_view panel,
                 std::string_view dialog = "Image_bg", std::source_location where = std::source_location::current());
  // The control that the back key presses; with none, the key passes the popup by.
  void set_back_control(engine::Widget* control) { back_control_ = control; }
  // Both hide the screen's buttons for as long as the popup shows. False when it did not open.
  bool OpenPopup(MenuInOptions options = {});
  void ClosePopup(engine::Callback then);
  void HidePanel() const { panel_.Hide(); }
  engine::Node* dialog() const { return dialog_; }
  engine::Node* panel() const;
  // A single offer stands in the middle of the dialog; two stand where the layout has them. Both ease in.
  void EaseInAlone(GameObject& button) const;
  static void EaseInPair(GameObject& first, GameObject& second);

 private:
  Bound<engine::Panel> panel_;
  Bound<engine::Node> dialog_;
  engine::Widget* back_control_ = nullptr;
};
