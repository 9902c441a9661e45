#pragma once

#include <string_view>

#include "Classes/Implementary/Screen/ViewLogic.h"

// One popup of an event view: a full-screen panel that dims the screen, and the board on it that pops in and out.
// Widgets are named by their path under the board.
class EventPanel {
 public:
  void Bind(const engine::Node* root, std::string_view panel, std::string_view board = "Image_bg");

  engine::Widget* panel() const { return panel_; }
  engine::Node* board() const { return board_; }
  engine::Widget* close() const;
  // For a board whose close image lies deeper. The text must outlive the panel.
  void set_close_path(std::string_view path) { close_path_ = path; }
  template <class T = engine::Node>
  Bound<T> Find(std::string_view path) const {
    return ViewLogic::GetChild<T>(board_, path);
  }

  bool visible() const { return panel_.visible(); }
  // At once, with no continuation.
  void Hide() const { panel_.Hide(); }
  bool HideIfShown() const;

  // Both hide the screen's buttons. Enter is refused while any menu of the screen is open, EnterOver only while
  // this one is.
  bool Enter() const;
  bool EnterOver(EAudioId sound = kMenuInSound) const;
  // Refused, and `done` dropped, while the panel is hidden or still moving.
  void Exit(const engine::Callback& done = {}) const;

  // These two bring the control back to rest before they wire it.
  void OnClick(std::string_view button, engine::Callback callback) const;
  void OnClose(engine::Callback callback) const;
  // Presses the control, by default the close image, as a finger would, if the panel is open; answers whether it is.
  bool PressIfShown(std::string_view control = {}) const;

  // Returns the delay used; a negative one stands for the usual.
  float EaseIn(std::string_view button, float delay = -1) const;
  void EaseInClose() const;

  // All three fit the content to the widget.
  void SetText(std::string_view path, EStringId id) const;
  void SetText(std::string_view path, const std::string& text, bool line_feed = false) const;
  void SetPicture(std::string_view path, const StaticRes* res) const;

 private:
  Bound<engine::Widget> panel_;
  Bound<engine::Node> board_;
  std::string_view close_path_ = "Image_close";
};
