#pragma once

// A monster's index in the MonsterCollection; its table row has this id plus one. The game defines none yet.
enum class EGameMonsterType : int { kNone = -1 };
