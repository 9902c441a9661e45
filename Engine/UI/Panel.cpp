/*
 * Draws an optional background behind a widget's children and can clip them to its bounds. The
 * background sprite is made on first use, then kept and hidden rather than destroyed.
 */
#include "Engine/UI/Panel.h"

#include "Engine/Render/Renderer.h"

namespace engine {

Panel::Panel() { Node::set_anchor_point({0, 0}); }

Panel* Panel::Create() { return Make<Panel>(); }

Sprite& Panel::EnsureBackground() {
  if (background_) {
    background_->set_visible(true);
    return *background_;
  }
  background_ = Sprite::Create();
  background_->set_color(Color::kBlack);
  AddPart(background_);
  // The qualified call lays out the background alone, without running a subclass's override.
  Panel::OnResized();
  return *background_;
}

void Panel::set_background_color(Color color) {
  EnsureBackground().set_color(color);
  background_->set_opacity(color.a);
}

void Panel::set_background_opacity(std::uint8_t opacity) { EnsureBackground().set_opacity(opacity); }

bool Panel::LoadBackground(const std::string& path) {
  // Loading first means that a failed load leaves the current background untouched.
  Picture picture = Picture::Load(path);
  if (!picture) return false;
  EnsureBackground().set_picture(std::move(picture));
  // A new background is black, which would tint the picture; white shows its own colours.
  background_->set_color(Color::kWhite);
  Panel::OnResized();
  return true;
}

void Panel::HideBackground() {
  if (background_) background_->set_visible(false);
}

void Panel::OnResized() {
  if (!background_) return;
  background_->set_content_size(content_size());
  background_->set_position(content_size().center());
}

void Panel::Visit(Renderer& renderer, const DrawState& parent) {
  if (!visible()) return;
  const DrawState state = Inherit(parent);
  // The flag must not change while drawing, or the scissor push and pop would no longer match.
  if (clips_children_) renderer.PushScissor(state.transform.Apply(Rect{{0, 0}, content_size()}));
  DrawSubtree(renderer, state);
  if (clips_children_) renderer.PopScissor();
}

Node* Panel::CloneSelf() const { return CopyPanelTo(Create()); }

Panel* Panel::CopyPanelTo(Panel* copy) const {
  copy->clips_children_ = clips_children_;
  if (background_) {
    copy->background_ = static_cast<Sprite*>(background_->Clone());
    copy->AddPart(copy->background_);
  }
  CopyWidgetTo(copy);
  return copy;
}

}  // namespace engine
