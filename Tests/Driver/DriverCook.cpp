/*
 * Plays a level by taps alone. Each round asks the Cook for its next tap, sends it or lets one
 * frame pass, and tells the Cook on the next round how long that took. CookStep sets the Cook up
 * from its words, waits for a level in play, and then judges by the level's own state.
 */
#include <cstdlib>
#include <optional>

#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Tests/Driver/Cook.h"
#include "Tests/Driver/Driver.h"

namespace {

// No level takes a good player longer, tutorials included.
constexpr float kLongestLevelSeconds = 600;

bool IsJudged() { return kitchen::Level().is_level_state_success() || kitchen::Level().is_level_state_faild(); }

}  // namespace

bool Driver::PlayLevel(Cook& cook, float seconds) {
  float elapsed = kFrameSeconds;
  for (float left = seconds; left > 0 && !IsJudged(); left -= elapsed) {
    const std::optional<Cook::Tap> tap = cook.NextTap(elapsed);
    const int taps = !tap ? 0 : tap->twice ? 2 : 1;
    for (int i = 0; i < taps; ++i) Tap(tap->point);
    if (!tap) Frame();
    // Each tap is charged as two frames, so a double tap costs four and an idle round one.
    elapsed = kFrameSeconds * static_cast<float>(tap ? 2 * taps : 1);
  }
  return IsJudged();
}

bool Driver::CookStep(const Words& words) {
  Cook cook;
  std::optional<float> seconds;
  bool must_win = false;
  for (const std::string& word : words) {
    if (word == "combos") {
      cook.set_always_combos(true);
    } else if (word == "win") {
      must_win = true;
    } else if (seconds = std::strtof(word.c_str(), nullptr); seconds <= 0) {
      return Refuse("cook knows no \"" + word + "\"");
    }
  }
  const GameLevel& level = kitchen::Level();
  if (!WaitUntil([&] { return kitchen::Content() && !level.IsPlayOver(); })) return Refuse("no level is being played");
  // With a time given, as in "cook 30", a level still going at the end passes, unless "win" is
  // asked as well.
  if (!PlayLevel(cook, seconds.value_or(kLongestLevelSeconds)) && !seconds) return Refuse("the level does not end");
  return !must_win || level.is_level_state_success() || Refuse("the level is not won: " + level.GetLevelProgressStr());
}
