#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Base/Callback.h"

class Driver;
enum class ETutorId : int;

// The ways into the game that the tests and the benchmarks share. Each gives false with the reason in
// driver.error().

// Steps, one a line, as in a playthrough.
bool RunSteps(Driver& driver, std::string_view steps);
// Launches, and runs the start-up until every table and the player model are ready and the first screen shows:
// the first level on an empty save, or the map after "include veteran".
bool BootGame(Driver& driver, std::string_view options = "");
// Starts a veteran's game on the map, with `level` (a class id) the next to play and every tutorial taught but those
// in `untaught`. `prepare` edits the save on the way; `launch_options` are those of the launch step.
bool ArriveOnMap(Driver& driver, int level, const std::vector<ETutorId>& untaught, const engine::Callback& prepare = {},
                 const std::string& steps_before_launch = "", std::string_view launch_options = "");
// Rewards and events that greet the player before any tutorial can. Ends when none has shown for a while.
void DismissPopUps(Driver& driver);
// From the map into the level (a class id), once the map has settled.
bool OpenLevel(Driver& driver, int level);
bool WaitForLevel(Driver& driver);
