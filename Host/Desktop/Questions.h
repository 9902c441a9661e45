#pragma once

#include <deque>
#include <map>
#include <string>

// What the host has to ask or tell the player outside the game's own screens. In a window that is a system
// dialog, which holds the game until it is answered; a test chooses its answers beforehand.
class Questions {
 public:
  explicit Questions(bool use_dialogs) : use_dialogs_(use_dialogs) {}

  // False for words that no question has (see DesktopGame::ChooseNextAnswer).
  bool Choose(const std::string& request, const std::string& answer);
  // The next answer chosen for the request; else the player's, or with no dialogs the first possible one.
  std::string Ask(const std::string& request, const std::string& text);
  // The answer chosen last, for a request that is a state and not an event.
  std::string Standing(const std::string& request) const;
  // Reports a trouble in the log, on the console and in a dialog.
  void Warn(const std::string& text) const;
  // Only the dialog, for what the log and the console have already been told.
  void Tell(const std::string& text) const;

  bool use_dialogs() const { return use_dialogs_; }

 private:
  bool use_dialogs_;
  std::map<std::string, std::deque<std::string>> chosen_;
};
