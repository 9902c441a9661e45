#include "Host/Desktop/Questions.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "Engine/Base/Log.h"
#include "Engine/Scene/Stage.h"

namespace {

struct Answer {
  const char* word;
  const char* button;  // null for an answer that only a test gives
};

// A dialog that is dismissed gives the second answer.
const std::map<std::string, std::vector<Answer>> kAnswers = {
    {"exit", {{"quit", "Quit"}, {"stay", "Keep playing"}}},
    {"purchase",
     {{"success", "Buy"},
      {"cancel", "Cancel"},
      {"failure", "Fail"},
      {"other-product", nullptr},
      {"interrupted", nullptr}}},
    {"video", {{"watched", "Watch to the end"}, {"closed", "Close early"}, {"unavailable", "No video"}}},
    {"advert", {{"shown", "Close"}, {"unavailable", nullptr}}},
    {"login", {{"success", "Sign in"}, {"failure", "Fail"}}},
    {"logout", {{"success", "Sign out"}, {"failure", "Fail"}}},
    {"database", {{"online", nullptr}, {"offline", nullptr}}},
    {"share", {{"shared", "Done"}, {"dismissed", "Cancel"}}},
    {"offer", {{"earned", "Earn coins"}, {"nothing", "Leave"}}},
};

SDL_Window* GameWindow() {
  const engine::Window* window = engine::Stage::Shared().window();
  return window ? window->handle() : nullptr;
}

std::string ShowDialog(const std::string& text, const std::vector<Answer>& answers) {
  std::vector<SDL_MessageBoxButtonData> buttons;
  for (int index = 0; const Answer& answer : answers) {
    const Uint32 key = index == 0   ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT
                       : index == 1 ? SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT
                                    : 0;
    if (answer.button) buttons.push_back({key, index, answer.button});
    ++index;
  }
  const SDL_MessageBoxData dialog{SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                  GameWindow(),
                                  "Brazelo",
                                  text.c_str(),
                                  static_cast<int>(buttons.size()),
                                  buttons.data(),
                                  nullptr};
  int pressed = -1;
  if (SDL_ShowMessageBox(&dialog, &pressed) != 0) engine::LogError("No dialog can be shown: {}", SDL_GetError());
  return answers[pressed >= 0 ? pressed : std::min<std::size_t>(1, buttons.size() - 1)].word;
}

}  // namespace

bool Questions::Choose(const std::string& request, const std::string& answer) {
  const auto answers = kAnswers.find(request);
  if (answers == kAnswers.end()) return false;
  if (std::ranges::none_of(answers->second, [&](const Answer& known) { return known.word == answer; })) return false;
  chosen_[request].push_back(answer);
  return true;
}

std::string Questions::Ask(const std::string& request, const std::string& text) {
  std::deque<std::string>& chosen = chosen_[request];
  if (chosen.empty()) return use_dialogs_ ? ShowDialog(text, kAnswers.at(request)) : kAnswers.at(request).front().word;
  std::string answer = std::move(chosen.front());
  chosen.pop_front();
  return answer;
}

std::string Questions::Standing(const std::string& request) const {
  const auto chosen = chosen_.find(request);
  return chosen == chosen_.end() || chosen->second.empty() ? kAnswers.at(request).front().word : chosen->second.back();
}

void Questions::Warn(const std::string& text) const {
  engine::LogError("{}", text);
  if (!use_dialogs_) return;
  fmt::print(stderr, "{}\n", text);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Brazelo", text.c_str(), GameWindow());
}
