#pragma once

class DesktopGame;
union SDL_Event;

// Turns one event of the mouse or the keyboard into the player's touch, key, text, wheel or shake.
void HandleInput(const SDL_Event& event);

// Plays a launched game in its window until the player leaves, or the process is asked to end.
void RunEventLoop(DesktopGame& game);
