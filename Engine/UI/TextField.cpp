/*
 * Edits one line of text in place. At most one field has the keyboard at a time, and
 * focused_field, which all fields share, remembers it. A finished tap reaches OnTouch and takes
 * the keyboard; the listener made in the constructor then passes typed text to Insert and
 * backspace to DeleteLast. Changes of focus go through set_focused, which also tells the window
 * and the event handler; the destructor just clears the pointer so that it cannot dangle.
 */
#include "Engine/UI/TextField.h"

#include "Engine/Input/InputListener.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Stage.h"
#include "Engine/UI/TextBlock.h"

namespace engine {
namespace {

constexpr std::uint8_t kPlaceholderOpacity = 110;
constexpr float kBackgroundMargin = 8;
// The caret stands a unit after the text and reaches below the line by a share of the font size, for descenders.
constexpr float kCaretGap = 1;
constexpr float kCaretWidth = 2;
constexpr float kCaretDrop = 1.0f / 6;

// The one field that has the keyboard.
TextField* focused_field = nullptr;

// UTF-8 marks the later bytes of a character with the top bits 10, so those go first and then the
// byte that leads them: é, stored as C3 A9, loses A9 and then C3. An empty string stays empty.
void DropLastCharacter(std::string& utf8) {
  while (!utf8.empty() && (utf8.back() & 0xC0) == 0x80) utf8.pop_back();
  if (!utf8.empty()) utf8.pop_back();
}

}  // namespace

TextField::TextField() : background_(Sprite::Create()), placeholder_(Text::Create()) {
  set_touch_enabled(true);
  placeholder_->set_anchor_point({0, 0});
  placeholder_->set_opacity(kPlaceholderOpacity);

  InputListener* keyboard = InputListener::Create();
  keyboard->on_text = [this](const std::string& utf8) {
    if (focused()) Insert(utf8);
    // Asked again after Insert, because the event handler that it calls may have given the
    // keyboard up.
    return focused();
  };
  keyboard->on_key = [this](EKey key) {
    if (!focused()) return false;
    key == EKey::kBackspace ? DeleteLast() : set_focused(false);
    return true;
  };
  keyboard->on_any_touch = [this](ETouchPhase phase, const Touch& touch) {
    if (phase == ETouchPhase::kBegan && !TakesTouchAt(touch.location)) set_focused(false);
  };
  AddListener(keyboard);
}

TextField::~TextField() {
  if (focused()) focused_field = nullptr;
}

TextField* TextField::Create() { return Make<TextField>(); }

void TextField::set_placeholder(const std::string& text) { placeholder_->set_text(text); }

bool TextField::focused() const { return focused_field == this; }

void TextField::set_focused(bool focus) {
  if (focused() == focus) return;
  // The old field lets go first, so that its SetTextInput(false) comes before this field's
  // SetTextInput(true).
  if (focus && focused_field) focused_field->set_focused(false);
  focused_field = focus ? this : nullptr;
  if (Window* window = Stage::Shared().window()) window->SetTextInput(focus);
  Call(event_handler_, *this, focus ? ETextFieldEvent::kFocused : ETextFieldEvent::kUnfocused);
}

void TextField::OnExit() {
  set_focused(false);
  Text::OnExit();
}

void TextField::OnTouch(ETouchPhase phase, const Touch& /*touch*/) {
  if (phase == ETouchPhase::kEnded) set_focused(true);
}

void TextField::Insert(const std::string& utf8) {
  // What does not fit is cut from the end: with a limit of 5, "abcd" and "xyz" make "abcdx". The
  // event follows even if nothing fitted.
  std::string longer = text() + utf8;
  while (max_length_ > 0 && std::ssize(DecodeUtf8(longer)) > max_length_) DropLastCharacter(longer);
  set_text(longer);
  Call(event_handler_, *this, ETextFieldEvent::kInserted);
}

void TextField::DeleteLast() {
  std::string shorter = text();
  DropLastCharacter(shorter);
  set_text(shorter);
  Call(event_handler_, *this, ETextFieldEvent::kDeleted);
}

void TextField::Draw(Renderer& renderer, const DrawState& state) {
  if (background_->picture()) {
    background_->set_content_size({width() + 2 * kBackgroundMargin, height()});
    background_->set_position(content_size().center());
    background_->Visit(renderer, state);
  }
  Text::Draw(renderer, state);
  if (focused()) {
    const float size = fitted_font_size();
    // At font size 24 the caret starts 4 units under the line and is 24 tall, so it ends 20 above.
    renderer.FillRect(state.transform, {EndOfText() + Vec2(kCaretGap, -size * kCaretDrop), {kCaretWidth, size}},
                      Modulate(text_color(), state.tint));
  } else if (text().empty()) {
    placeholder_->set_text_color(text_color());
    if (placeholder_->font_size() != font_size()) placeholder_->set_font_size(font_size());
    if (placeholder_->content_size() != content_size()) placeholder_->set_content_size(content_size());
    placeholder_->Visit(renderer, state);
  }
}

Node* TextField::CloneSelf() const {
  // The copy has a background sprite and a placeholder of its own, and starts without the
  // keyboard.
  TextField* copy = Create();
  copy->background_->set_picture(background_->picture());
  copy->set_placeholder(placeholder_->text());
  copy->event_handler_ = event_handler_;
  copy->max_length_ = max_length_;
  return CopyTextTo(copy);
}

}  // namespace engine
