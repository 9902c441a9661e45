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
  DelayTimeFunc(delay, [cell = RefPtr(cell)] { Tweens().PulseNode(cell, 1.1f, 1, 0.8f, true, 1.8f, true); });
}

// Effects belong to the cells they play over, and end when those are replaced.
void GameChapterView::StopPageEffects() {
  for (GameAniEventObject* effect : {&ani_level_gradeup_cell_, &ani_level_open_, &ani_level_key_tips_,
                                     &ani_store_item_unlock_, &ani_store_item_gradeup_}) {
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
  RunProgressTimer(bar_level_grade_, bar_level_grade_->percentage(), GetChapterLevelGradePercent(level), 0.6f,
                   [this, level] { RefreshChapterLevelGradeDetail(level); });
  PlaceOver(ani_level_gradeup_cell_.node(), GetChild(cell, "Image_icon"));
  PlaySound(EAudioId::kUpgrade);
  ani_level_gradeup_cell_.StopAll();
  PlayOnce(ani_level_gradeup_cell_, EAniId::kLevelGradeUp, after_ring);
}

void GameChapterView::FlyKey(Widget* cell, Widget* goal, const std::string& keys, const Callback& then) {
  const auto cell_key = GetChild(cell, "Image_key");
  cell_key.Hide();
  const RefPtr<Sprite> key = CreateSprite(StaticResTbl::SharedStaticResTbl().static_res(EResId::kKey));
  key->set_name(std::string(kFlyingKeyName));
  levels_.node->AddChild(key, kFlyingKeyZOrder);
  PlaceOver(key, cell_key);
  Tweens().ScaleNode(key, 1.5f, 1.2f, 0.3f, false, true);
  Tweens().FloatIdleNode(key, {80, 40});

  const auto goal_key = GetChild(goal, "Image_limit/Image_key");
  const auto arrive = [this, key = key.get(), goal = RefPtr(goal), goal_key, keys, then] {
    goal_key->set_scale(0.8f);
    Tweens().PulseNode(goal_key, 1.1f, 1, 0.5f, false, 0, true);
    effect_level_key_.Show();
    PlaceOver(effect_level_key_, key);
    effect_level_key_->Restart();
    PlaySound(EAudioId::kLevelComplete);
    SetChildText(goal, "Image_limit/Text_limit", keys);
    DelayTimeFunc(0.5f, then, ani_level_gradeup_cell_.node());
    key->RemoveFromParent();
  };
  ScrollToItem(levels_.list, goal, true, 0, 0.5f,
               [key, goal_key, arrive] { Tweens().FlyToNode(key, goal_key, 0.2f, arrive, 25); });
}

void GameChapterView::TriggerNewGradeLevelComplete(Widget* cell, ChapterInfo* chapter, LevelInfo* level) {
  if (RuntimeInfo::SharedTutorManager().IsTutorRunning(ETutorId::kHigherGrade)) return UnlockLevelsPage();
  // No level can start while any new grade is still to be shown.
  if (GetChapterGradeUpLevelItem()) return TriggerNewGradeLevelEffect();

  ProposeNextLevel(cell, chapter, level);
  // A tutorial, or a level group that is opening, unlocks the page at its own end.
  if (!CheckPropTutor() && !ani_level_open_.IsVisible()) UnlockLevelsPage();
}

void GameChapterView::ProposeNextLevel(Widget* cell, ChapterInfo* chapter, LevelInfo* level) {
  const bool goal_reached = chapter->CheckChapterLevelsOpen() || chapter->CanGetReward();
  LevelInfo* next = goal_reached ? nullptr : chapter->FindLevel();
  Widget* next_cell = next && next != level ? GetChapterLevelItem(next->level_id()) : nullptr;
  if (goal_reached) ScrollToItem(levels_.list, GetChapterLevelAddItem(), true, 0, 0.2f);

  if (next_cell && is_show_node_store_levels_bg()) {
    SelectAndCentreLevel(chapter, next);
  } else {
    UnselectEffectCellItem(GetChapterLevelItem(Runtime().cur_enter_level_id()));
    LevelInfo* shown = next_cell ? next : level;
    RefreshChapterLevelDetail(shown, chapter->GetLevelIndexForID(shown->level_id()), next_cell ? next_cell : cell);
  }
  if (next_cell) RefreshChapterLevelKey(next, next_cell, true);
}

void GameChapterView::TriggerLevelKeyTipsEffect(LevelInfo* level, Callback then) {
  const Widget* cell = GetChapterLevelItem(level->level_id());
  if (!cell) return;
  PlaceOver(ani_level_key_tips_.node(), GetChild(cell, "Image_key"));
  PlaySound(EAudioId::kKeyTip);
  PlayOnce(ani_level_key_tips_, EAniId::kKeyTips, std::move(then));
}

void GameChapterView::TriggerItemGradeUpEffect(Widget* cell) {
  PlaceOver(ani_store_item_gradeup_.node(), cell);
  PlayOnce(ani_store_item_gradeup_, EAniId::kItemGradeUp);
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
    if (ani_store_item_unlock_.IsVisible()) return AwaitNewItemTurn(cell, then, 0.5f);
    NewItemUnlockEffect(cell, then);
  };
  DelayTimeFunc(delay, try_turn, ani_store_item_unlock_.node());
}

void GameChapterView::NewItemUnlockEffect(Widget* cell, Callback then) {
  const auto icon = GetChild<ImageView>(cell, "Image_icon");
  const auto lock = GetChild(cell, "Image_lock");
  icon.Hide();
  lock.Hide();
  PlaceOver(ani_store_item_unlock_.node(), lock);
  ani_store_item_unlock_.ChangeAniRes("gift_icon", icon->picture_path(), false);
  PlayOnce(ani_store_item_unlock_, EAniId::kItemUnlock, [icon = RefPtr(icon.get()), then = std::move(then)] {
    if (icon) icon->set_visible(true);
    Call(then);
  });
  DelayTimeFunc(0.4f, [position = lock->WorldPosition()] {
    if (RecommendShopView* shop = Views().GetRecommendShopView()) shop->EnterUnlockComplete(position, {}, true);
  });
}
