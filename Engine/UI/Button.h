#pragma once

#include <array>
#include <string>

#include "Engine/Scene/Sprite.h"
#include "Engine/UI/Widget.h"

namespace engine {

enum class EButtonState : int { kNormal, kPressed, kDisabled };

// A touchable picture with a look for each state; a state with no picture shows the normal one.
// Its label is an ordinary child.
class Button : public Widget {
 public:
  Button();
  static Button* Create(const std::string& normal = {}, const std::string& pressed = {},
                        const std::string& disabled = {});

  Button* Clone() const { return static_cast<Button*>(Node::Clone()); }

  // An empty path leaves that state as it is. Insets that were set stay; else each picture's own apply.
  void LoadPictures(const std::string& normal, const std::string& pressed = {}, const std::string& disabled = {});
  bool LoadPicture(EButtonState state, const std::string& path);
  const std::string& picture_path(EButtonState state = EButtonState::kNormal) const;
  // What draws the picture showing now; shaders go on this.
  Sprite& sprite() const;

  const Insets& insets() const { return sprites_[0]->insets(); }
  void set_insets(const Insets& insets);
  // A button that is not bright looks disabled (grey, if it has no picture for that) and works all the same.
  bool bright() const { return bright_; }
  void set_bright(bool bright);

  Size natural_size() const override { return sprites_[0]->natural_size(); }

 protected:
  void OnStateChanged() override;
  void OnResized() override;
  Node* CloneSelf() const override;

 private:
  Sprite& SpriteOf(EButtonState state) const { return *sprites_[static_cast<int>(state)]; }
  void SetPicture(EButtonState state, Picture picture);

  std::array<Sprite*, 3> sprites_{};
  bool own_insets_ = false;
  bool bright_ = true;
};

}  // namespace engine
