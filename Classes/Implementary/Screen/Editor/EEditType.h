#pragma once

// What a tap on a guest character does in the level editor.
enum class EEditType : int { kNone = 0, kAdd = 1, kRemove = 2, kReplace = 3 };
