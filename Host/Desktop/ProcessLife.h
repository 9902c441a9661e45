#pragma once

#include <sys/types.h>

// How the game's process meets the system around it. SIGINT and SIGTERM ask the game to end, as closing its window
// does, at any moment: also while a system dialog holds it. Every process that the game forks (a system dialog runs
// in one) dies with the game, even when the game is killed outright.
// A write past the file-size limit that a shell may set fails as on a full disk, so that the game can say so: by
// default it would kill the game without a word.
//
// Called once, first thing in main, before SDL starts: SDL then leaves the two signals to us.
void WatchProcessLife();

// True once SIGINT or SIGTERM came. A second one ends the game at once, unsaved.
bool IsEndAsked();

// The process that the game forked last, 0 before any.
pid_t LastForkedChild();
