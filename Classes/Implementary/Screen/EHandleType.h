#pragma once

// What a screen does with a view: add it when the screen is entered, or run its exit when the screen is left.
enum class EHandleType : int { kOpen = 0, kClose = 1 };
