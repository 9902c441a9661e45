#include "Host/Desktop/Questions.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "Engine/Base/Log.h"
#include "Engine/Scene/Stage.h"
#include "Host/Desktop/ProcessLife.h"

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
    {"videos", {{"offered", nullptr}, {"withheld", nullptr}}},
    {"share", {{"shared", "Done"}, {"dismissed", "Cancel"}}},
    {"offer", {{"earned", "Earn coins"}, {"nothing", "Leave"}}},
};

SDL_Window* GameWindow() {
  const engine::Window* window = engine::Stage::Shared().window();
  return window ? window->handle() : nullptr;
}

// A system dialog holds its thread until it is answered, in a process that SDL forks for it. It runs on a thread of its
// own, so that a request to end the game ends the dialog's process too, and the game goes on to its end. While the
// dialog is up this thread only waits, so SDL is never called from two threads at once. The button's index, or -1
// when there was no answer.
int ShowUntilEndAsked(const std::function<int()>& show) {
  if (IsEndAsked()) return -1;
  struct Outcome {
    std::mutex mutex;
    std::condition_variable changed;
    bool is_over = false;
    int button = -1;
  } outcome;
  const pid_t earlier_child = LastForkedChild();
  std::thread dialog([&] {
    const int button = show();
    const std::scoped_lock lock(outcome.mutex);
    outcome.button = button;
    outcome.is_over = true;
    outcome.changed.notify_one();
  });
  std::unique_lock lock(outcome.mutex);
  bool is_ended = false;
  while (!outcome.changed.wait_for(lock, std::chrono::milliseconds(50), [&] { return outcome.is_over; })) {
    // Once only: after SDL has reaped the process, its number may go to another.
    const pid_t child = LastForkedChild();
    if (IsEndAsked() && child != earlier_child && !std::exchange(is_ended, true)) kill(child, SIGKILL);
  }
  lock.unlock();
  dialog.join();
  return IsEndAsked() ? -1 : outcome.button;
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
  const int pressed = ShowUntilEndAsked([&] {
    int button = -1;
    if (SDL_ShowMessageBox(&dialog, &button) != 0 && !IsEndAsked())
      engine::LogError("No dialog can be shown: {}", SDL_GetError());
    return button;
  });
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
  if (use_dialogs_) fmt::print(stderr, "{}\n", text);
  Tell(text);
}

void Questions::Tell(const std::string& text) const {
  if (!use_dialogs_) return;
  ShowUntilEndAsked(
      [&] { return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Brazelo", text.c_str(), GameWindow()); });
}
