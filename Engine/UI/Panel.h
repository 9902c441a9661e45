#pragma once

#include <string>

#include "Engine/Scene/Sprite.h"
#include "Engine/UI/Widget.h"

namespace engine {

// A rectangle that holds other widgets, with a colour or a picture behind them if wanted.
class Panel : public Widget {
 public:
  Panel();
  static Panel* Create();

  Panel* Clone() const { return static_cast<Panel*>(Node::Clone()); }

  // The colour's alpha becomes the background opacity.
  void set_background_color(Color color);
  // On a panel with no background this starts a black one.
  void set_background_opacity(std::uint8_t opacity);
  bool LoadBackground(const std::string& path);
  // Draws nothing behind the children until a colour, an opacity or a picture is set again.
  void HideBackground();
  // What draws the picture or the colour; null when there is neither.
  Sprite* background() const { return background_; }

  // Clipping is to the upright box around the panel, and keeps touches out as well.
  bool clips_children() const override { return clips_children_; }
  void set_clips_children(bool clips) { clips_children_ = clips; }

  void Visit(Renderer& renderer, const DrawState& parent) override;

 protected:
  void OnResized() override;
  Node* CloneSelf() const override;
  Panel* CopyPanelTo(Panel* copy) const;

 private:
  Sprite& EnsureBackground();

  Sprite* background_ = nullptr;
  bool clips_children_ = false;
};

}  // namespace engine
