#pragma once

namespace engine {
class Widget;
}

class ChapterWorkInfo;
class StaticChapterWork;

// The chapter tasks as the HUD's list and the achievement menu both draw them. Each view wires the claim button of a
// row and the buttons of its notice itself.
namespace chapter_works {

// A task's row, all but its claim button: the look, the progress, one star a step, the done mark, and the gems that
// the next step will pay while it is not ready to claim.
void FillRow(const ChapterWorkInfo& task, engine::Widget* row);
// Finishing a step of an award can complete a step of the award above it.
void CheckHigherAwards(const StaticChapterWork& task);

// The notice of a completed task pops in its stars, then its medal after this many seconds, and its button this long
// after the medal.
inline constexpr int kNoticeStars = 4;
inline constexpr float kNoticeMedalDelay = 0.7f;
inline constexpr float kNoticeButtonAfterMedal = 0.4f;

}  // namespace chapter_works
