#pragma once

#include <functional>

class GameFoodMission;

// Tells a food slot about the order that took its dish, and which of the order's places the dish goes to.
using MissionCallback = std::function<void(GameFoodMission* mission, int place)>;
