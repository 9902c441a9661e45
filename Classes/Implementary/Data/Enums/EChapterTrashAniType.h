#pragma once

// The index into a chapter's dustbin animations.
enum class EChapterTrashAniType : int {
  kClose = 0,
  kOpen = 1,
};

inline constexpr int kChapterTrashAniCount = 2;
