#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Base/Geometry.h"
#include "Host/Desktop/DesktopGame.h"
#include "Tests/Driver/EffectWatch.h"
#include "Tests/Driver/LogWatch.h"
#include "Tests/Driver/Script.h"

class Cook;
struct sqlite3;
namespace engine {
class Node;
}

// Whether the node is the ancestor or lies inside it: what a touch on the node would reach.
bool IsWithin(const engine::Node* node, const engine::Node* ancestor);

// Plays the real game as a player and a device would: through the engine's input and the desktop host, on a fixed step,
// a set clock and a seeded random source, drawing only for screenshots. Driver.cpp holds time and touch, and
// DriverSteps.cpp the steps of a playthrough, which are made of those.
class Driver {
 public:
  using Words = std::vector<std::string>;

  static constexpr float kFrameSeconds = 1.0f / 60;
  // How long a step waits, in game time, for what it needs.
  static constexpr float kPatienceSeconds = 20;
  // Monday 2 March 2026, noon. The driver's time zone is UTC.
  static constexpr std::time_t kStartTime = 1772452800;

  explicit Driver(std::filesystem::path save_dir);
  ~Driver();

  // False, with the reason in error(), when the step fails or the game complains in the log.
  bool Run(const Step& step);
  const std::string& error() const { return error_; }
  // Complaints in the log are printed but fail nothing: for looking at work in progress.
  void set_lenient(bool lenient) { lenient_ = lenient; }
  // The words that a bare `relaunch` uses.
  void set_launch_words(Words words) { launch_words_ = std::move(words); }

  bool launched() const { return game_ != nullptr; }
  DesktopGame& game() { return *game_; }
  LogWatch& log() { return log_; }
  const EffectWatch& effects() const { return effects_; }
  // On from the start.
  void WatchEffects(bool on) { engine::EffectStarts::Watch(on); }

  void Seed(uint32_t seed);
  void Frame();
  // Draws every frame, as a window would; otherwise only screenshots draw.
  void set_drawing(bool drawing) { drawing_ = drawing; }
  // Called after every frame, once the game has saved what the frame wrote.
  void set_frame_listener(std::function<void()> listener) { frame_listener_ = std::move(listener); }
  // Called before each save of every game that this driver launches, with what was changed still only in memory.
  void set_save_listener(std::function<void()> listener) { save_listener_ = std::move(listener); }
  void Wait(float seconds);
  // The same at the pace of a screen, in real time: what runs beside the frames, such as the save's writer, has the
  // time that it would have on a device.
  void WaitPaced(float seconds);
  // Lets frames pass until the condition holds; false when it still does not after that long.
  bool WaitUntil(const std::function<bool()>& condition, float seconds = kPatienceSeconds);
  // Down on one frame and up on the next.
  void Tap(engine::Vec2 point);
  void Drag(engine::Vec2 from, engine::Vec2 to, float seconds);
  // Lets the cook play until the level is won or lost, or for that long. False when it is still going.
  bool PlayLevel(Cook& cook, float seconds);
  // Into build/shots/NAME.png.
  bool Screenshot(const std::string& name);
  // Notes the reason and gives false.
  bool Refuse(std::string reason);

 private:
  struct Verb {
    bool (Driver::*run)(const Words&);
    size_t least_words;
    bool needs_game;
  };
  static const std::map<std::string, Verb>& verbs();

  // A point "x,y", or the middle of a shown node.
  std::optional<engine::Vec2> PlaceOf(const std::string& target);
  // The same, once the node stands still and a touch there would reach it. Scrolls it into view if need be.
  std::optional<engine::Vec2> Reach(const std::string& target);
  // Waits until the node lies wholly on the screen and a touch anywhere on it would reach it. Never scrolls.
  bool ExpectClear(const std::string& target);
  std::string RecordName(const std::string& id_or_name) const;
  // Waits for `read` to give a value that passes the comparison in `test`, such as {">=", "5"} or {"5"}.
  bool ExpectValue(const std::function<std::optional<std::string>()>& read, const Words& test);

  bool LaunchStep(const Words& words);
  // Sets the options that a launch step names, turning to the fixtures if asked; false, refused, at an unknown one.
  bool ReadLaunchWords(const Words& words, DesktopOptions& options);
  bool RelaunchStep(const Words& words);
  bool QuitStep(const Words& words);
  bool StoreStep(const Words& words);
  bool SettingsStep(const Words& words);
  bool SeedStep(const Words& words);
  bool ClockStep(const Words& words);
  bool AllowStep(const Words& words);
  bool AnswerStep(const Words& words);
  bool BackgroundStep(const Words& words);
  bool ForegroundStep(const Words& words);
  bool TapStep(const Words& words);
  bool DoubleTapStep(const Words& words);
  bool TouchStep(const Words& words);
  bool DismissStep(const Words& words);
  bool DragStep(const Words& words);
  bool TypeStep(const Words& words);
  bool BackStep(const Words& words);
  bool EraseStep(const Words& words);
  bool CookStep(const Words& words);
  bool WaitStep(const Words& words);
  bool ExpectStep(const Words& words);
  bool PrintStep(const Words& words);
  bool ShotStep(const Words& words);
  bool ShotsStep(const Words& words);
  bool HoldStep(const Words& words);
  bool ReleaseStep(const Words& words);
  bool DiskStep(const Words& words);

  LogWatch log_;
  // After the log, which hears what it reports.
  EffectWatch effects_;
  std::filesystem::path save_dir_;
  std::unique_ptr<DesktopGame> game_;
  Words launch_words_;
  // Put before the name of every screenshot that a step takes, so that one list of steps serves several rounds.
  std::string shot_prefix_;
  std::function<void()> save_listener_;
  std::function<void()> frame_listener_;
  std::string error_;
  bool lenient_ = false;
  bool drawing_ = false;
  // Another program's connection to the save, which holds its write lock.
  sqlite3* holder_ = nullptr;
};
