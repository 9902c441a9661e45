#pragma once

#include <vector>

#include "Classes/Implementary/Screen/EGameScreenID.h"

enum class EViewId : int;

// Which views belong to which screen, at this moment: pop-ups and event panels count only while they are due.
// The three lists differ on purpose. The overlays that every screen shows are neither preloaded nor unloaded, and a
// screen unloads whatever it might have shown.
std::vector<EViewId> ViewsToOpen(EGameScreenID screen);
std::vector<EViewId> ViewsToLoad(EGameScreenID screen);
std::vector<EViewId> ViewsToUnload(EGameScreenID screen);
