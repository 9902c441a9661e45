#pragma once

namespace engine {

// What an Armature reports about the movement it plays.
enum class EMovementEvent : int { kStart = 0, kComplete = 1, kLoopComplete = 2 };

}  // namespace engine
