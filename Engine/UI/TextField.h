#pragma once

#include <functional>
#include <string>

#include "Engine/Scene/Sprite.h"
#include "Engine/UI/Text.h"

namespace engine {

enum class ETextFieldEvent : int { kFocused, kUnfocused, kInserted, kDeleted };

// A line of text that the player edits. A tap gives it the keyboard; Enter or a tap elsewhere takes it away.
class TextField : public Text {
 public:
  using EventHandler = std::function<void(TextField& sender, ETextFieldEvent event)>;

  TextField();
  ~TextField() override;
  static TextField* Create();

  // A picture behind the text, a little wider than it.
  bool LoadBackground(const std::string& path) { return background_->LoadPicture(path); }
  // Shown faintly while the field is empty.
  void set_placeholder(const std::string& text);
  // In characters; 0 for no limit.
  void set_max_length(int length) { max_length_ = length; }
  void set_event_handler(EventHandler handler) { event_handler_ = std::move(handler); }
  bool focused() const;
  void set_focused(bool focused);

  void OnExit() override;

 protected:
  void Draw(Renderer& renderer, const DrawState& state) override;
  void OnTouch(ETouchPhase phase, const Touch& touch) override;
  Node* CloneSelf() const override;

 private:
  void Insert(const std::string& utf8);
  void DeleteLast();

  RefPtr<Sprite> background_;
  RefPtr<Text> placeholder_;
  EventHandler event_handler_;
  int max_length_ = 0;
};

}  // namespace engine
