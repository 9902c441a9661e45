#pragma once

// Where a reward bubble of two or more items sits against the point it belongs to.
enum class ERewardTipsPosType : int { kLeft = 0, kCenter = 1, kRight = 2 };
