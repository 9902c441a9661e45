#pragma once

class DesktopGame;

// Plays a launched game in its window until the player leaves, or the process is asked to end.
void RunEventLoop(DesktopGame& game);
