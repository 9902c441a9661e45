#pragma once

class Driver;

// The developer build's editors, used as a developer uses them: the level and growth editors save their tables only
// when their switch was on as the game started, and are left by their own back button, which asks first.

// A developer who has just turned an editor's switch on starts the game again, as the switch's message asks, so that
// the editor's tables are read for writing. False if the game cannot be started.
bool RestartForTheEditorSwitches(Driver& driver);

// Once the level editor is open, a level may hold what the developer made of it: a mission count that its range
// allows (from the cell maximum) can leave too few orders once each new dish has an order of its own, and the
// developer mode's order checks then log their assertions for the designer to read. From then on they are in order;
// our own levels never trip them.
void AllowWhatTheLevelEditorMakes(Driver& driver);

// One step out of an editor screen: closes what covers its back button, answers its question, or taps the button.
// False when no editor is open, or nothing there would take a tap.
bool LeaveTheEditor(Driver& driver);

// A developer who has picked a test user starts the game again as that user, and the start finds that user's saved
// game beside the one on the device: the developer loads it. False when that question is not asked.
bool AnswerTheSavedGameQuestion(Driver& driver);

// One step out of what the developer menu opens over the map: a tap on a panel's backdrop, which closes it, or the
// floating button dragged off the map's settings button. False when none of them is in the way.
bool CloseTheDevelopersPanels(Driver& driver);
