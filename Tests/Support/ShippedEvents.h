#pragma once

// The rows of the shipped event table, under the names that the game shows for them.
namespace events {
inline constexpr int kDishDash = 1, kComboCraze = 2, kHostCup = 3, kDrinksDerby = 4, kHotStreak = 5;
inline constexpr int kBeachParty = 6, kLanternNight = 7, kPizzaCarnival = 8, kWinterFeast = 9, kGrandTour = 10;
}  // namespace events
