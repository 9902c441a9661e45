#pragma once

// A chapter task by its place in the task list, which holds the tasks in the order of their table ids.
enum class EChapterWorkType : int {};

// Task ids run from 1 without gaps.
constexpr EChapterWorkType ChapterWorkTypeOf(int cls_id) { return static_cast<EChapterWorkType>(cls_id - 1); }
