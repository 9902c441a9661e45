// What plays over the chapter panel's cells.

#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Classes/Implementary/GameObject/Tutor/TutorManager.h"
#include "Classes/Implementary/Screen/Map/GameChapterView.h"
#include "Classes/Implementary/Screen/Map/HubSupport.h"
#include "Classes/Implementary/Screen/Menu/Shop/RecommendShopView.h"
#include "Engine/Scene/ParticleSystem.h"
#include "Engine/Scene/ProgressTimer.h"

using namespace engine;
using namespace hub;

namespace {

constexpr int kCellZOrder = 100;
constexpr int kSelectedCellZOrder = 200;
constexpr float kSelectedCellDrop = 5;
constexpr int kFlyingKeyZOrder = 10000;
constexpr std::string_view kFlyingKeyName = "Sprite_flying_key";
// A reward cell pulses between these scales, once a period (seconds).
constexpr float kRewardPulseScale = 1.1f;
constexpr float kRewardPulseSeconds = 0.8f;
constexpr float kRewardPulseRest = 1.8f;
// The grade bar fills to the new grade in this long (seconds).
constexpr float kGradeFillSeconds = 0.6f;
// A key won grows, hovers within this box (points), and flies to its goal along this many steps.
constexpr float kKeyStartScale = 1.5f;
constexpr float kKeyEndScale = 1.2f;
constexpr float kKeyGrowSeconds = 0.3f;
constexpr Size kKeyHover = {80, 40};
constexpr float kKeyFlightDelay = 0.2f;
constexpr int kKeyFlightSteps = 25;
// The goal's key bumps from this scale when the flying one lands (seconds).
constexpr float kGoalKeyStartScale = 0.8f;
constexpr float kGoalKeyPulseScale = 1.1f;
constexpr float kGoalKeyPulseSeconds = 0.5f;
// The list scrolls to the goal before the key sets off, and the panel goes on once the key has landed (seconds).
constexpr float kScrollToGoalSeconds = 0.5f;
constexpr float kAfterLandingSeconds = 0.5f;
// A cell waiting for the unlock animation looks again this often (seconds).
constexpr float kUnlockTurnRetrySeconds = 0.5f;
// The shop's unlock tip follows the unlock animation's start (seconds).
constexpr float kUnlockTipDelay = 0.4f;

void SetSelected(Widget* cell, bool selected) {
  if (!cell) return;
  cell->set_z_order(selected ? kSelectedCellZOrder : kCellZOrder);
  const auto frame = ViewLogic::GetChild(cell, "Image_select");
  if (frame.visible() == selected) return;
  frame.SetVisible(selected);
  cell->set_position_y(cell->position_y() + (selected ? -kSelectedCellDrop : kSelectedCellDrop));
}

}  // namespace

void GameChapterView::SelectEffectCellItem(Widget* cell) { SetSelected(cell, true); }
void GameChapterView::UnselectEffectCellItem(Widget* cell) { SetSelected(cell, false); }

void GameChapterView::RecommendEffectCellItem(Widget* cell) {
  const auto icon = GetChild(cell, "Image_icon", false);
  icon.Show();
  icon->set_scale(1);
  Breathe(GetChild(cell, "Image_recommend"));
}

void GameChapterView::StopEffectCellItem(Widget* cell) {
  const auto icon = GetChild(cell, "Image_icon", false);
  icon->StopAllActions();
  icon->set_rotation(0);
  icon->set_scale(1);
}

void GameChapterView::RewardEffectCellItem(Widget* cell, float delay) {
  if (!cell) return;
  cell->set_visible(true);
  cell->set_scale(1);
  DelayTimeFunc(delay, [cell = RefPtr(cell)] {
    Tweens().PulseNode(cell, kRewardPulseScale, 1, kRewardPulseSeconds, true, kRewardPulseRest, true);
  });
}

// Effects belong to the cells they play over, and end when those are replaced.
void GameChapterView::StopPageEffects() {
  for (GameAniEventObject* effect :
       {&effects_.ani_level_gradeup_cell, &effects_.ani_level_open, &effects_.ani_level_key_tips,
        &effects_.ani_store_item_unlock, &effects_.ani_store_item_gradeup}) {
    effect->StopAll();
    effect->SetVisible(false);
  }
  levels_.node->RemoveChildByName(kFlyingKeyName);
  new_items_pending_ = 0;
}

void GameChapterView::TriggerNewGradeLevelEffect() {
  const RefPtr<Widget> cell = GetChapterGradeUpLevelItem();
  if (!cell) return;
  LockLevelsPage();
  ChapterInfo* chapter = Runtime().GetSelectChapterInfo();
  LevelInfo* level = chapter->GetLevelForID(cell->tag());

  // The sequence ends with the key's arrival when there is one, else with the ring.
  Callback after_ring = [this, cell, chapter, level] { TriggerNewGradeLevelComplete(cell, chapter, level); };
  if (level->IsLevelExsitKey(level->cur_progress())) {
    level->TriggerGetKey();
    const bool for_reward = !GetChapterLevelAddItem();
    if (const RefPtr<Widget> goal = for_reward ? GetChapterLevelRewardItem() : GetChapterLevelAddItem()) {
      const std::string keys =
          for_reward ? chapter->GetChapterRewardLimitStr() : chapter->GetChapterLevelsOpenLimitStr();
      GetChild(cell, "Image_key").Show();
      TriggerLevelKeyTipsEffect(level, [this, cell, goal, keys, then = std::exchange(after_ring, nullptr)] {
        FlyKey(cell, goal, keys, then);
      });
    }
  }

  level->TriggerNewGrade();
  RunProgressTimer(pages_.bar_level_grade, pages_.bar_level_grade->percentage(), GetChapterLevelGradePercent(level),
                   kGradeFillSeconds, [this, level, cell] { RefreshChapterLevelGradeDetail(level, cell); });
  PlaceOver(effects_.ani_level_gradeup_cell.node(), GetChild(cell, "Image_icon"));
  PlaySound(EAudioId::kUpgrade);
  effects_.ani_level_gradeup_cell.StopAll();
  PlayOnce(effects_.ani_level_gradeup_cell, EAniId::kLevelGradeUp, after_ring);
}

void GameChapterView::FlyKey(Widget* cell, Widget* goal, const std::string& keys, const Callback& then) {
  const auto cell_key = GetChild(cell, "Image_key");
  cell_key.Hide();
  const RefPtr<Sprite> key = CreateSprite(StaticResTbl::SharedStaticResTbl().static_res(EResId::kKey));
  key->set_name(std::string(kFlyingKeyName));
  levels_.node->AddChild(key, kFlyingKeyZOrder);
  PlaceOver(key, cell_key);
  Tweens().ScaleNode(key, kKeyStartScale, kKeyEndScale, kKeyGrowSeconds, false, true);
  Tweens().FloatIdleNode(key, kKeyHover);

  const auto goal_key = GetChild(goal, "Image_limit/Image_key");
  const auto arrive = [this, key = key.get(), goal = RefPtr(goal), goal_key, keys, then] {
    goal_key->set_scale(kGoalKeyStartScale);
    Tweens().PulseNode(goal_key, kGoalKeyPulseScale, 1, kGoalKeyPulseSeconds, false, 0, true);
    pages_.effect_level_key.Show();
    PlaceOver(pages_.effect_level_key, key);
    pages_.effect_level_key->Restart();
    PlaySound(EAudioId::kLevelComplete);
    SetChildText(goal, "Image_limit/Text_limit", keys);
    DelayTimeFunc(kAfterLandingSeconds, then, effects_.ani_level_gradeup_cell.node());
    key->RemoveFromParent();
  };
  ScrollToItem(levels_.list, goal, true, 0, kScrollToGoalSeconds, [key, goal_key, arrive] {
    Tweens().FlyToNode(key, goal_key, kKeyFlightDelay, arrive, kKeyFlightSteps);
  });
}

void GameChapterView::TriggerNewGradeLevelComplete(Widget* cell, ChapterInfo* chapter, LevelInfo* level) {
  if (RuntimeInfo::SharedTutorManager().IsTutorRunning(ETutorId::kHigherGrade)) return UnlockLevelsPage();

  ProposeNextLevel(cell, chapter, level);
  // A tutorial, or a level group that is opening, unlocks the page at its own end.
  if (!CheckPropTutor() && !is_show_ani_level_open()) UnlockLevelsPage();
}

void GameChapterView::ProposeNextLevel(Widget* cell, ChapterInfo* chapter, LevelInfo* level) {
  const bool goal_reached = chapter->CheckChapterLevelsOpen() || chapter->CanGetReward();
  LevelInfo* next = goal_reached ? nullptr : chapter->FindLevel();
  Widget* next_cell = next && next != level ? GetChapterLevelItem(next->level_id()) : nullptr;
  if (goal_reached) ScrollToItem(levels_.list, GetChapterLevelAddItem(), true, 0, kScrollSeconds);

  if (next_cell && is_show_node_store_levels_bg()) {
    SelectAndCentreLevel(chapter, next);
  } else if (next_cell) {
    // Another page is shown: the next level waits selected, and fills the detail when the levels come back.
    UnselectEffectCellItem(GetChapterLevelItem(Runtime().cur_enter_level_id()));
    Runtime().set_cur_enter_level_id(next->level_id());
    SelectEffectCellItem(next_cell);
  } else {
    // Nothing else to show: the celebrated level fills the detail again, so that the buttons held back while its
    // grade waited come back. The level to enter may still be another one, whose cell would stay selected too.
    UnselectEffectCellItem(GetChapterLevelItem(Runtime().cur_enter_level_id()));
    RefreshChapterLevelDetail(level, chapter->GetLevelIndexForID(level->level_id()), cell);
  }
  if (next_cell) RefreshChapterLevelKey(next, next_cell, true);
}

void GameChapterView::TriggerLevelKeyTipsEffect(LevelInfo* level, Callback then) {
  const Widget* cell = GetChapterLevelItem(level->level_id());
  if (!cell) return;
  PlaceOver(effects_.ani_level_key_tips.node(), GetChild(cell, "Image_key"));
  PlaySound(EAudioId::kKeyTip);
  PlayOnce(effects_.ani_level_key_tips, EAniId::kKeyTips, std::move(then));
}

void GameChapterView::TriggerItemGradeUpEffect(Widget* cell) {
  PlaceOver(effects_.ani_store_item_gradeup.node(), cell);
  PlayOnce(effects_.ani_store_item_gradeup, EAniId::kItemGradeUp);
}

void GameChapterView::TriggerNewItemEffect(Widget* cell, Callback then, float delay) {
  ++new_items_pending_;
  LockMenuBtns();
  basefoods_.list->set_enabled(false);
  machines_.list->set_enabled(false);
  GetChild(cell, "Image_icon").Hide();
  const auto unveiled = [this, then = std::move(then)] {
    Call(then);
    if (--new_items_pending_ > 0) return;
    basefoods_.list->set_enabled(true);
    machines_.list->set_enabled(true);
    UnlockMenuBtns();
  };
  AwaitNewItemTurn(cell, unveiled, delay);
}

// There is one unlock animation, so the items take turns.
void GameChapterView::AwaitNewItemTurn(Widget* cell, const Callback& then, float delay) {
  const auto try_turn = [this, cell = RefPtr(cell), then] {
    LockMenuBtns();
    if (effects_.ani_store_item_unlock.IsVisible()) return AwaitNewItemTurn(cell, then, kUnlockTurnRetrySeconds);
    NewItemUnlockEffect(cell, then);
  };
  DelayTimeFunc(delay, try_turn, effects_.ani_store_item_unlock.node());
}

void GameChapterView::NewItemUnlockEffect(Widget* cell, Callback then) {
  const auto icon = GetChild<ImageView>(cell, "Image_icon");
  const auto lock = GetChild(cell, "Image_lock");
  icon.Hide();
  lock.Hide();
  PlaceOver(effects_.ani_store_item_unlock.node(), lock);
  effects_.ani_store_item_unlock.ChangeAniRes("gift_icon", icon->picture_path(), 0, false);
  PlayOnce(effects_.ani_store_item_unlock, EAniId::kItemUnlock, [icon = RefPtr(icon.get()), then = std::move(then)] {
    if (icon) icon->set_visible(true);
    Call(then);
  });
  DelayTimeFunc(kUnlockTipDelay, [position = lock->WorldPosition()] {
    if (RecommendShopView* shop = Views().GetRecommendShopView()) shop->EnterUnlockComplete(position, {}, true);
  });
}
