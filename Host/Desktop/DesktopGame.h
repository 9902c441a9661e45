#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Java/JavaMethodTable.h"
#include "Host/Desktop/DesktopOptions.h"

// One call that the game made to the host.
struct JavaCallRecord {
  engine::JavaMethod method;
  std::vector<engine::JavaValue> arguments;
};

// The game on a desktop: its save folder, window and settings, and the answers to its platform calls.
// `main` drives it from the window's events, and the playthrough driver from a script.
// The engine and the game are process-wide, so only one may be launched at a time.
class DesktopGame {
 public:
  explicit DesktopGame(DesktopOptions options);
  ~DesktopGame();
  DesktopGame(const DesktopGame&) = delete;
  DesktopGame& operator=(const DesktopGame&) = delete;

  // False when the game cannot start; error() then says why, in words for the player.
  [[nodiscard]] bool Launch();
  const std::string& error() const;

  // Advances the host's services and, unless it is in the background, the game.
  void Frame(float seconds, bool draw);
  void EnterBackground();
  void EnterForeground();
  bool is_in_background() const;
  // The player has confirmed the exit question.
  bool wants_to_quit() const;
  // Runs the background hook, which saves, and then shuts the game down.
  void Close();

  // Queues the answer to the next request of a kind; false for words that are not in this list.
  // Without a choice a window asks the player, and a test gets the first answer of the row.
  //   "exit"      "quit" "stay"
  // and in the sandbox:
  //   "purchase"  "success" "cancel" "failure" "other-product" "interrupted" (paid, but never answered)
  //   "video"     "watched" "closed" "unavailable"
  //   "advert"    "shown" "unavailable"
  //   "login"     "success" "failure"
  //   "logout"    "success" "failure"
  //   "database"  "online" "offline" (holds until it is chosen again)
  //   "share"     "shared" (stays away for 7 s) "dismissed"
  //   "offer"     "earned" "nothing"
  bool ChooseNextAnswer(const std::string& request, const std::string& answer);

  // Every call so far, oldest first. Kept only without a window.
  const std::vector<JavaCallRecord>& java_calls() const;
  int CountJavaCalls(const std::string& method_name) const;
  void ClearJavaCalls();

  const std::filesystem::path& save_dir() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};
