#pragma once

#include <string>

class Driver;

// A lesson outside a level lets no touch through but one on what its hand points at, so a player who wants to get
// on taps there. Answers a lesson that waits for a touch so and gives true; false when none waits. Inside a level the
// cook answers lessons as it plays.
bool FollowTheLessonsHand(Driver& driver);

// The running lesson, its step and whether it waits for a touch, for the message of a failure; "" when none runs.
std::string WhatTheLessonHolds();
