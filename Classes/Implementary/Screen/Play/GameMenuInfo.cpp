/*
 * Fills the level HUD's info panel and keeps it in step with the running level: the limit, the
 * objective bar, hard level stars and their rewards, event goods and two booster buttons.
 * InitInfoPanel has to run first, since the other methods use the nodes it binds. EnterLevelInfo
 * then shows the panel, refills it through RefreshLeveInfo, which splits hard levels from ordinary
 * ones, and starts the limit text; ExitLevelInfo stops and hides it. Figures are read from the
 * level at each refresh, while the bar's own percentage is kept as the start of its next run.
 */
#include "Classes/Implementary/Data/Dynamic/Events/ActivityInfo.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/ELevelLimitType.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Static/StaticChapterTbl.h"
#include "Classes/Implementary/GameObject/FunctionProp/FunctionPropCollection.h"
#include "Classes/Implementary/GameObject/FunctionProp/GameFunctionProp.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/Screen/Play/GameMenu.h"
#include "Classes/Implementary/Screen/Play/PlayCommon.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/Text.h"

using namespace engine;
using namespace play;

namespace {

constexpr int kProgressTextZOrder = 10;
constexpr int kComboZOrder = 20;
// The objective bar catches up with the level's progress in this long (seconds).
constexpr float kObjectiveFillSeconds = 0.2f;
// A hard level's stage reward pops up from this scale to that one and stays this long (seconds).
constexpr float kRewardStartScale = 0.2f;
constexpr float kRewardEndScale = 1.2f;
constexpr float kRewardHoldSeconds = 0.5f;

// Does nothing when the level has no such booster or the panel has no widget for it, so callers
// need not check either.
void RefreshBoosterButton(GameFunctionProp* booster, const GameObject& button) {
  if (booster && button.widget_node()) booster->RefreshPropRes(button.widget_node(), false);
}

}  // namespace

// Parents are bound before their children: the limit and hard level texts are looked up under
// nodes bound just above them.
void GameMenu::InitInfoPanel(Node* root) {
  Node* info = Bind(node_level_info_, root, "Image_info");
  Bind(info_.node_level_limit, info, "Node_limit");
  Bind(info_.text_level_limit, info_.node_level_limit, "Text_level_limit");
  Bind(info_.img_level_condition_icon, info, "Image_condition");
  Bind(info_.node_cakes, info, "Node_cakes");
  info_.img_goods_activity_icon.InitObj(GetChild(info, "Image_goods"), true);
  info_.img_prop_cake.InitObj(GetChild(info, "Image_cake"), true);
  info_.img_prop_sugar.InitObj(GetChild(info, "Image_sugar"), true);
  info_.img_pause.InitObj(GetChild(info, "Image_pause"), true);

  Node* objective = GetChild(info, "Node_objective");
  // The bar is added to this same node further down, so the text is raised to stay readable over
  // it.
  Bind(info_.text_level_progress, objective, "Text_progress")->set_z_order(kProgressTextZOrder);
  info_.img_level_objective_icon.InitObj(GetChild(objective, "Image_objective_icon"), true);
  info_.objective_bar = AddProgressBar(objective, EResId::kObjectiveBar, {0, 0}, false, 0);
  info_.objective_bar->set_anchor_point({0, 0});

  const Bound<Node> combo = GetChild(info, "Node_combo");
  combo->set_z_order(kComboZOrder);
  Bind(info_.img_level_combo_frozen, combo, "Image_frozen");
  Bind(info_.img_level_combo_tips1, combo, "Image_combo1");
  Bind(info_.img_level_combo_tips2, combo, "Image_combo2");
  Bind(info_.img_level_combo_tips3, combo, "Image_combo3");
  Bind(info_.img_level_combo_tips4, combo, "Image_combo4");
  Bind(info_.img_level_combo_tips5, combo, "Image_combo5");
  Bind(info_.text_level_combo_income, combo, "Text_combo");
  info_.combo_timer = AddProgressTimer(combo, EResId::kComboTimer, {0, 0}, true, 0);

  Bind(info_.node_level_hard, info, "Node_hard");
  Bind(info_.text_level_hard_time, info_.node_level_hard, "Text_time");
  Bind(info_.text_level_hard_reward, info_.node_level_hard, "Text_reward");
  // Stars are numbered from 1 but stored from 0: hard_stars[0] takes number 1, hard_stars[1]
  // number 2.
  for (int number = 0; Bound<Sprite> & star : info_.hard_stars) {
    star = GetNumberedChild<Sprite>(info_.node_level_hard, "Sprite_star", ++number);
  }
}

// Only a level limited by time gets the repeating update; for other limits the text is written
// once here.
void GameMenu::EnterLevelInfo() {
  node_level_info_.Show();
  RefreshLeveInfo();
  UpdateLevelLimitInfo(Level().GetLevelLimitType() == ELevelLimitType::kDuration);
}

void GameMenu::ExitLevelInfo() {
  // The limit text reschedules itself through this node's actions, so stopping them is what ends
  // the loop.
  node_level_info_->StopAllActions();
  node_level_info_.Hide();
}

// RefreshCurObjective starts from the percentage the bar shows, so a value left from the last
// level would hold back the new level's progress.
void GameMenu::ResetTimers() {
  info_.combo_timer->set_percentage(0);
  info_.objective_bar->set_percentage(0);
}

// Without a level record the panel keeps its old content. The hard and ordinary branches each undo
// what the other shows, because the same nodes serve level after level.
void GameMenu::RefreshLeveInfo() {
  const LevelInfo* level = LevelRecord();
  if (!level) return;
  ResetTimers();
  const bool hard = level->IsHardLevel();
  if (hard) {
    show_node_level_hard();
    hide_node_level_limit();
    hide_text_level_progress();
  } else {
    hide_node_level_hard();
    show_node_level_limit();
    show_text_level_progress();
  }
  hard ? RefreshHardLevelInfo(*level->GetChapterInfo()) : RefreshOrdinaryLevelInfo(*level->GetChapterInfo());
  SetChildText(pause_.img_pause_bg, "Text_level_name", level->GetLevelFullName());
  RefreshLevelInfoPropFlag();

  // A hard level counts as having no event, so its goods icon is hidden and the picture and number
  // below are left alone.
  const ActivityInfo* event = hard ? nullptr : User().GetActivityList().GetProgressGoodsActivity(false);
  info_.img_goods_activity_icon.SetVisible(event != nullptr);
  if (!event) return;
  RefreshImageRes(info_.img_goods_activity_icon.image_node(), event->GetElementRes());
  RefreshActivityGoodsNum();
}

void GameMenu::RefreshHardLevelInfo(const ChapterInfo& chapter) {
  // The stars and the bar hang under different nodes, so the bar's left end is carried through
  // world space into the stars' own.
  const float start = info_.node_level_hard->ConvertToNodeSpace(info_.objective_bar->ConvertToWorldSpace({0, 0})).x;
  for (int stage = 0; const Bound<Sprite>& star : info_.hard_stars) {
    const auto percent = static_cast<float>(chapter.static_chapter().hard_level_progress(stage++));
    // With the bar starting at 40, 200 wide, and a stage at 30 percent, the star stands at 40 +
    // 200 * 30 / 100 = 100.
    star->set_position_x(start + info_.objective_bar->width() * percent / 100);
  }
  RefreshImageResId(info_.img_level_objective_icon.image_node(), EResId::kIconHardLevel, true);
  // An ordinary level may have left the coin badge showing on this shared icon.
  GetChild(info_.img_level_objective_icon.node(), "Image_coin").Hide();
}

void GameMenu::RefreshOrdinaryLevelInfo(const ChapterInfo& chapter) {
  const GameLevel& level = Level();
  RefreshImageRes(info_.img_level_objective_icon.image_node(), level.GetLevelObjectiveIconRes(), true);
  RefreshImageRes(GetChild<ImageView>(info_.node_level_limit, "Image_icon"), level.GetLevelLimitIconRes(), true);
  if (level.IsLevelNoCondition()) {
    hide_img_level_condition_icon();
  } else {
    show_img_level_condition_icon();
    RefreshImageRes(info_.img_level_condition_icon, level.GetLevelConditionIconRes(), true);
  }

  // What each dish or heart pays on top.
  const auto worth = GetChild<ImageView>(info_.img_level_objective_icon.node(), "Image_coin");
  // The badge needs an objective counted in dishes or hearts, and party chapters go without it
  // even then.
  worth.SetVisible(!chapter.IsPartyChapter() && (level.IsLevelObjectiveDish() || level.IsLevelObjectiveLove()));
  if (!worth.visible()) return;
  const StaticChapter& row = chapter.static_chapter();
  RefreshImageRes(worth, level.GetLevelCoinRes());
  SetChildText(worth, "Text_coin",
               "+" + std::to_string(level.IsLevelObjectiveDish() ? row.dish_value() : row.love_value()));
}

void GameMenu::RefreshLevelInfoPropFlag() {
  GetChild(info_.img_level_objective_icon.node(), "Image_prop").SetVisible(Boosters().IsDoubleFoodIncomeUsed());
}

// Each pass schedules the next one. Once the level's record is gone the early return schedules
// nothing, and the loop ends by itself.
void GameMenu::UpdateLevelLimitInfo(bool every_frame) {
  // The loop outlives the level by a fade when the level is left from a sheet.
  if (!Level().level_info()) return;
  SetText(Level().IsHardLevel() ? info_.text_level_hard_time : info_.text_level_limit, Level().GetLevelLimitStr());
  // Drops the pass still waiting, so a second call replaces the loop instead of adding another; a
  // call with false ends it after this last write.
  node_level_info_->StopAllActions();
  if (every_frame && node_level_info_)
    node_level_info_->RunAction(act::After(0, [this] { UpdateLevelLimitInfo(true); }));
}

void GameMenu::RefreshCurObjective() {
  const GameLevel& level = Level();
  if (!level.level_info()) return;
  const float shown = info_.objective_bar->percentage();
  // The bar only moves forward. Showing 40 with the level at 55, it runs from 40 to 55; if the
  // level falls to 30 it stays at 40, and once full it stays full.
  if (level.GetLevelProgress() > shown && shown < 100) {
    // The reward check is handed to the run, so a refresh that does not move the bar asks for
    // none.
    RunProgressTimer(info_.objective_bar, shown, level.GetLevelProgress(), kObjectiveFillSeconds,
                     [] { Level().CheckHardLevelReward(); });
  }
  if (level.IsHardLevel()) {
    // Hard levels have their own progress text, as the ordinary one is hidden for them.
    SetChildText(info_.node_level_hard, "Text_progress", level.GetLevelCurProgressStr());
  } else {
    SetText(info_.text_level_progress, level.GetLevelProgressStr());
  }

  // Everything below is for debug users only, so updates meant for all players belong above this
  // line.
  if (!User().is_debug()) return;
  debug_.turnover->set_text(std::to_string(level.cur_turnover()));
  debug_.love->set_text(std::to_string(level.cur_love()));
  debug_.combo_coins->set_text(std::to_string(level.cur_combo_coin()));
}

void GameMenu::RefreshHardLevelReward(int stage, Callback done) {
  const LevelInfo* level = Level().level_info();
  // A reward still on show turns a new one away, and so does a stage outside the stars: with three
  // stars, 0 to 2 are valid. A call refused here never runs done.
  if (!level || info_.text_level_hard_reward.visible() || stage < 0 || stage >= std::ssize(info_.hard_stars)) return;
  const Bound<Text> reward = info_.text_level_hard_reward;
  reward->set_text("+" + std::to_string(level->GetChapterInfo()->static_chapter().hard_level_reward(stage)));
  // The coin follows the text's width, so it is placed after the new amount is set.
  GetChild(reward, "Image_coin")->set_position_x(reward->width());
  // Earlier stars go too, in case progress jumped over a stage: stage 2 hides stars 0, 1 and 2.
  for (int passed = 0; passed <= stage; ++passed) info_.hard_stars[passed].Hide();
  reward->set_position(info_.hard_stars[stage]->position());
  reward.Show();

  // The text is hidden before done runs, because a visible text blocks the next reward; done may
  // therefore start one at once.
  const Callback gone = [reward, done = std::move(done)] {
    reward.Hide();
    Call(done);
  };
  Actions().NodeScaleInOut(reward, kRewardStartScale, kRewardEndScale, kRewardHoldSeconds, gone, false);
}

void GameMenu::RefreshActivityGoodsNum() {
  SetChildText(info_.img_goods_activity_icon.node(), "Image_num/Text_num",
               std::to_string(Level().GetCurActivityGoodsNum()));
}

// ExitGamePause redraws this button and the sugar one as the pause sheet closes, before GameResume
// uses the boosters attached on it.
void GameMenu::RefreshCakeProp() { RefreshBoosterButton(Boosters().GetCakeProp(), info_.img_prop_cake); }

void GameMenu::RefreshSugarProp() { RefreshBoosterButton(Boosters().GetSugarProp(), info_.img_prop_sugar); }
