/*
 * Draws one task row from the task's current state and passes a finished step on to the awards
 * above it. FillRow only reads the task and sets every part it handles anew, so the same row can
 * be filled again after progress. CheckHigherAwards climbs from chapter to map, and goes on to the
 * map only when the chapter's check succeeds.
 */
#include "Classes/Implementary/Screen/Menu/ChapterWorkRows.h"

#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterWorkInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EChapterSubType.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Static/StaticChapterWorkTbl.h"
#include "Classes/Implementary/Screen/ViewLogic.h"
#include "Engine/UI/CheckBox.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/LoadingBar.h"
#include "Engine/UI/Text.h"

using namespace engine;

namespace chapter_works {
namespace {

// The row has this many star boxes; FillRow hides those beyond the task's own number of steps.
constexpr int kMostSteps = 3;
// In points.
constexpr int kNameFont = 25;
constexpr int kDescriptionFont = 22;

}  // namespace

// `row` itself must be an ImageView, because its own picture is changed to show a finished task.
void FillRow(const ChapterWorkInfo& task, Widget* row) {
  const bool finished = task.IsCurIndexMax();
  ViewLogic::RefreshImageResId(dynamic_cast<ImageView*>(row), finished ? EResId::kTaskRowDone : EResId::kTaskRow);
  ViewLogic::RefreshImageRes(ViewLogic::GetChild<ImageView>(row, "Image_icon"), task.GetChapterWorkIconRes());
  ViewLogic::SetText(ViewLogic::GetChild<Text>(row, "Image_name/Text_name"), task.GetName(), true, false, kNameFont);
  ViewLogic::SetText(ViewLogic::GetChild<Text>(row, "Text_decribe"), task.GetDescribe(), true, false, kDescriptionFont);
  ViewLogic::GetChild<LoadingBar>(row, "Image_bar/LoadingBar_progress")
      ->set_percent(static_cast<float>(task.GetProgressPercent()));
  ViewLogic::SetChildText(row, "Image_bar/Text_progress", task.GetProgressStr());
  for (int step = 0; step < kMostSteps; ++step) {
    // The boxes are numbered from 1 and the steps from 0. With two steps and `cur_index` 1, the
    // first star is lit, the second is shown empty and the third is hidden.
    const auto star = ViewLogic::GetNumberedChild<CheckBox>(row, "CheckBox_level", step + 1);
    star.SetVisible(step < task.GetIndexMax());
    star->set_selected(step < task.cur_index());
  }

  ViewLogic::GetChild(row, "Image_done").SetVisible(finished);
  const auto prize = ViewLogic::GetChild(row, "Image_reward");
  // The gems give way to the done mark on a finished task, and are hidden as well once the reward
  // can be claimed.
  prize.SetVisible(!finished && !task.CanGetCurReward() && task.IsGemReward());
  if (prize.visible()) ViewLogic::SetChildText(prize, "Text_gem", task.GetGemRewardStr());
}

void CheckHigherAwards(const StaticChapterWork& task) {
  const MapList& maps = User().GetMapList();
  if (task.type() == EChapterSubType::kMapAchievement) maps.CheckMapsAchievement();
  if (task.type() != EChapterSubType::kChapterAchievement ||
      !User().GetChapterList().CheckChapterAchievement(task.chapter_id()))
    return;
  // A chapter may belong to no map, and then the climb ends here.
  if (const MapInfo* map = maps.GetMapForChapterID(task.chapter_id())) map->CheckMapAchievement();
}

}  // namespace chapter_works
