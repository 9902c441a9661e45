#pragma once

// The occasion that the welcome popup greets the player for.
enum class EUIWelcomeType : int { kVersionUpdate = 0, kSpacialDay = 1 };
