#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/Application.h"
#include "Host/Desktop/DesktopOptions.h"
#include "Host/Desktop/DesktopServices.h"

class Sandbox;
class SaveFolder;

// The first of the user's languages as the system names it ("zh", "en"), read afresh at each call.
std::string PreferredLanguage();

// The game on a desktop: its save folder, window and settings, and the answers to its platform calls.
// `main` drives it from the window's events, and the playthrough driver from a script.
// The engine and the game are process-wide, so only one may be launched at a time.
class DesktopGame {
 public:
  explicit DesktopGame(DesktopOptions options);
  ~DesktopGame();
  DesktopGame(const DesktopGame&) = delete;
  DesktopGame& operator=(const DesktopGame&) = delete;

  // False when the game cannot start; error() then says why, in words for the player, and so does the console if the
  // options name one.
  [[nodiscard]] bool Launch();
  const std::string& error() const { return error_; }

  // Advances the host's services and, unless it is in the background, the game.
  void Frame(float seconds, bool draw);
  void EnterBackground();
  // The game stays in the background while a page of the sandbox is over it.
  void EnterForeground();
  bool is_in_background() const { return is_in_background_; }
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
  //   "videos"    "offered" "withheld" (whether a video can be played; holds until it is chosen again)
  //   "share"     "shared" (stays away for 7 s) "dismissed"
  //   "offer"     "earned" "nothing"
  bool ChooseNextAnswer(const std::string& request, const std::string& answer);

  // Every call so far, oldest first. Kept only without a window.
  const std::vector<JavaCallRecord>& java_calls() const;
  int CountJavaCalls(const std::string& method_name) const;
  void ClearJavaCalls();

  const std::filesystem::path& save_dir() const { return options_.save_dir; }
  // Called before each save, while what the frame or hook has changed is still only in memory.
  void set_save_listener(std::function<void()> listener) { save_listener_ = std::move(listener); }
  // Waits until the save, and the sandbox's file, hold every commit so far. For the test driver, whose frames come
  // back to back: a device leaves the store's writer the time between two.
  void WaitUntilSaved();

 private:
  bool GiveUp(std::string reason, bool in_dialog = false);
  // Gives up, and tells the player why in a dialog too.
  bool Refuse(std::string reason);
  bool OpenSaveFolder();
  bool OpenStage();
  void LoadSettings();
  bool StartServices();
  void UpdateLifeCycle();
  void CommitSave();

  DesktopOptions options_;
  Questions questions_;
  HostSettings settings_;
  std::unique_ptr<SaveFolder> save_folder_;
  std::unique_ptr<DesktopServices> services_;
  std::unique_ptr<Sandbox> sandbox_;
  // Made before the window opens; it hears of the background and the foreground only once its launch begins.
  std::unique_ptr<engine::Application> application_;
  bool is_launching_ = false;
  std::string error_;

  bool owns_engine_ = false;
  bool is_hidden_ = false;
  bool is_covered_ = false;
  bool is_in_background_ = false;
  bool has_warned_of_save_ = false;
  std::function<void()> save_listener_;
};
