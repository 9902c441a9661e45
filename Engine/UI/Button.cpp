/*
 * Shows one of three sprites, one for each state of a touchable widget. Loading a picture goes
 * through SetPicture, which fills that state's sprite, keeps insets that were set and reports the
 * new natural size. OnStateChanged then shows the sprite that sprite() picks and hides the others,
 * so the look is worked out afresh from enabled, bright and pressed.
 */
#include "Engine/UI/Button.h"

#include "Engine/Render/Material.h"

namespace engine {

Button::Button() {
  for (Sprite*& sprite : sprites_) {
    sprite = Sprite::Create();
    sprite->set_visible(false);
    AddPart(sprite);
  }
  set_touch_enabled(true);
}

Button* Button::Create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
  auto* button = Make<Button>();
  button->LoadPictures(normal, pressed, disabled);
  return button;
}

void Button::LoadPictures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
  if (!normal.empty()) LoadPicture(EButtonState::kNormal, normal);
  if (!pressed.empty()) LoadPicture(EButtonState::kPressed, pressed);
  if (!disabled.empty()) LoadPicture(EButtonState::kDisabled, disabled);
}

bool Button::LoadPicture(EButtonState state, const std::string& path) {
  Picture picture = Picture::Load(path);
  if (!picture) return false;
  SetPicture(state, std::move(picture));
  return true;
}

void Button::SetPicture(EButtonState state, Picture picture) {
  // Read before the new picture goes in: insets() asks the normal sprite, which may be the very
  // one that changes.
  const Insets kept = insets();
  SpriteOf(state).set_picture(std::move(picture));
  if (own_insets_) SpriteOf(state).set_insets(kept);
  NaturalSizeChanged();
  OnStateChanged();
}

const std::string& Button::picture_path(EButtonState state) const { return SpriteOf(state).picture().path; }

Sprite& Button::sprite() const {
  using enum EButtonState;
  Sprite& wanted = SpriteOf(!enabled() || !bright_ ? kDisabled : pressed() ? kPressed : kNormal);
  return wanted.picture() ? wanted : SpriteOf(kNormal);
}

void Button::set_insets(const Insets& insets) {
  // Insets equal to the normal picture's own count as not set: each sprite then goes back to those
  // of its picture.
  own_insets_ = insets != sprites_[0]->picture().insets;
  for (Sprite* sprite : sprites_) sprite->set_insets(own_insets_ ? insets : sprite->picture().insets);
}

void Button::set_bright(bool bright) {
  if (std::exchange(bright_, bright) == bright) return;
  // Grey goes on the normal sprite alone, since that is the one sprite() falls back to without a
  // disabled picture.
  SpriteOf(EButtonState::kNormal).set_material(bright ? nullptr : Material::Grey());
  OnStateChanged();
}

void Button::OnStateChanged() {
  for (Sprite* each : sprites_) each->set_visible(each == &sprite() && each->picture());
}

void Button::OnResized() {
  for (Sprite* sprite : sprites_) {
    sprite->set_content_size(content_size());
    sprite->set_position(content_size().center());
  }
}

Node* Button::CloneSelf() const {
  Button* copy = Create();
  // Pictures go first: set_insets compares with the normal picture's insets to tell whether these
  // were set.
  for (const EButtonState state : {EButtonState::kNormal, EButtonState::kPressed, EButtonState::kDisabled}) {
    copy->SetPicture(state, SpriteOf(state).picture());
  }
  copy->set_insets(insets());
  copy->set_bright(bright_);
  return CopyWidgetTo(copy);
}

}  // namespace engine
