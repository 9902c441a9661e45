#pragma once

// A touchable part of a character.
enum class ERoleBoundingBoxType : int { kNone = -1, kBody = 0 };
