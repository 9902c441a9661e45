#pragma once

#include <functional>

#include "Engine/UI/ImageView.h"

namespace engine {

// A box whose mark a tap switches on and off.
class CheckBox : public ImageView {
 public:
  using ChangeHandler = std::function<void(CheckBox& sender, bool selected)>;

  CheckBox();
  static CheckBox* Create(const std::string& box = {}, const std::string& mark = {});

  bool LoadMark(const std::string& path);
  bool selected() const { return mark_->visible(); }
  // The handler hears only of the player's changes.
  void set_selected(bool selected) { mark_->set_visible(selected); }
  void set_change_handler(ChangeHandler handler) { change_handler_ = std::move(handler); }

 protected:
  void OnTouch(ETouchPhase phase, const Touch& touch) override;
  void OnResized() override;
  Node* CloneSelf() const override;

 private:
  Sprite* mark_;
  ChangeHandler change_handler_;
};

}  // namespace engine
