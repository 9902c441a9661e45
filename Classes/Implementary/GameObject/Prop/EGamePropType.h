#pragma once

// A field prop's index in the PropCollection; its table row has this id plus one. The game defines none yet.
enum class EGamePropType : int { kNone = -1 };
