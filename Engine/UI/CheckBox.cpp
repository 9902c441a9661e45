/*
 * Lays a mark over an image view's picture and uses the mark's visibility as the selected state,
 * so there is no second flag to keep in step. A touch that ends flips the state first and then
 * calls the handler, which therefore sees the new one.
 */
#include "Engine/UI/CheckBox.h"

namespace engine {

CheckBox::CheckBox() : mark_(Sprite::Create()) {
  mark_->set_visible(false);
  AddPart(mark_);
  set_touch_enabled(true);
}

CheckBox* CheckBox::Create(const std::string& box, const std::string& mark) {
  auto* check_box = Make<CheckBox>();
  if (!box.empty()) check_box->LoadPicture(box);
  if (!mark.empty()) check_box->LoadMark(mark);
  return check_box;
}

bool CheckBox::LoadMark(const std::string& path) {
  const bool loaded = mark_->LoadPicture(path);
  OnResized();
  return loaded;
}

void CheckBox::OnTouch(ETouchPhase phase, const Touch& /*touch*/) {
  if (phase != ETouchPhase::kEnded) return;
  set_selected(!selected());
  Call(change_handler_, *this, selected());
}

// The mark is scaled as the box is.
void CheckBox::OnResized() {
  ImageView::OnResized();
  const Size natural = natural_size();
  mark_->set_position(content_size().center());
  // A box 40 wide by nature and drawn 80 wide doubles its mark; without a natural size there is
  // nothing to divide by, and the scale stays.
  if (natural.width > 0 && natural.height > 0) mark_->set_scale(sprite().content_size().vec() / natural.vec());
}

Node* CheckBox::CloneSelf() const {
  CheckBox* copy = Create();
  copy->mark_->set_picture(mark_->picture());
  copy->set_selected(selected());
  copy->change_handler_ = change_handler_;
  return CopyImageTo(copy);
}

}  // namespace engine
