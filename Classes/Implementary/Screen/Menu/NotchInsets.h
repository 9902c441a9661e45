#pragma once

// In full-screen landscape a notch takes one side of the screen, and the side buttons of the map's menus step away
// from it. The HUD, the piggy's button and the events' buttons all move by these.
namespace notch {

// In design units.
inline constexpr float kLeftInset = 80;
inline constexpr float kRightInset = 100;

bool IsOnLeft();
bool IsOnRight();

}  // namespace notch
