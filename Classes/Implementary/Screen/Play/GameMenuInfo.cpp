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

void RefreshBoosterButton(GameFunctionProp* booster, const GameObject& button) {
  if (booster && button.widget_node()) booster->RefreshPropRes(button.widget_node(), false);
}

}  // namespace

void GameMenu::InitInfoPanel(Node* root) {
  Node* info = Bind(node_level_info_, root, "Image_info");
  Bind(node_level_limit_, info, "Node_limit");
  Bind(text_level_limit_, node_level_limit_, "Text_level_limit");
  Bind(img_level_condition_icon_, info, "Image_condition");
  Bind(node_cakes_, info, "Node_cakes");
  img_goods_activity_icon_.InitObj(GetChild(info, "Image_goods"), true);
  img_prop_cake_.InitObj(GetChild(info, "Image_cake"), true);
  img_prop_sugar_.InitObj(GetChild(info, "Image_sugar"), true);
  img_pause_.InitObj(GetChild(info, "Image_pause"), true);

  Node* objective = GetChild(info, "Node_objective");
  Bind(text_level_progress_, objective, "Text_progress")->set_z_order(kProgressTextZOrder);
  img_level_objective_icon_.InitObj(GetChild(objective, "Image_objective_icon"), true);
  objective_bar_ = AddProgressBar(objective, EResId::kObjectiveBar, {0, 0}, false, 0);
  objective_bar_->set_anchor_point({0, 0});

  const Bound<Node> combo = GetChild(info, "Node_combo");
  combo->set_z_order(kComboZOrder);
  Bind(img_level_combo_frozen_, combo, "Image_frozen");
  for (int number = 0; Bound<ImageView> & light : img_level_combo_tips_) {
    light = GetNumberedChild<ImageView>(combo, "Image_combo", ++number);
  }
  Bind(text_level_combo_income_, combo, "Text_combo");
  combo_timer_ = AddProgressTimer(combo, EResId::kComboTimer, {0, 0}, true, 0);
  combo_timer_->set_anchor_point({0, 0});

  Bind(node_level_hard_, info, "Node_hard");
  Bind(text_level_hard_time_, node_level_hard_, "Text_time");
  Bind(text_level_hard_reward_, node_level_hard_, "Text_reward");
  for (int number = 0; Bound<Sprite> & star : hard_stars_) {
    star = GetNumberedChild<Sprite>(node_level_hard_, "Sprite_star", ++number);
  }
}

void GameMenu::EnterLevelInfo() {
  node_level_info_.Show();
  RefreshLeveInfo();
  UpdateLevelLimitInfo(Level().GetLevelLimitType() == ELevelLimitType::kDuration);
}

void GameMenu::ExitLevelInfo() {
  node_level_info_->StopAllActions();
  node_level_info_.Hide();
}

void GameMenu::ResetTimers() {
  combo_timer_->set_percentage(0);
  objective_bar_->set_percentage(0);
}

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
  img_level_condition_icon_.SetVisible(!hard && !Level().IsLevelNoCondition());
  hard ? RefreshHardLevelInfo(*level->GetChapterInfo()) : RefreshOrdinaryLevelInfo(*level->GetChapterInfo());
  SetChildText(pause_.bg, "Text_level_name", level->GetLevelFullName());
  RefreshLevelInfoPropFlag();

  const ActivityInfo* event = hard ? nullptr : User().GetActivityList().GetProgressGoodsActivity(false);
  img_goods_activity_icon_.SetVisible(event != nullptr);
  if (!event) return;
  RefreshImageRes(img_goods_activity_icon_.image_node(), event->GetElementRes());
  RefreshActivityGoodsNum();
}

void GameMenu::RefreshHardLevelInfo(const ChapterInfo& chapter) {
  const float start = node_level_hard_->ConvertToNodeSpace(objective_bar_->ConvertToWorldSpace({0, 0})).x;
  for (int stage = 0; const Bound<Sprite>& star : hard_stars_) {
    const auto percent = static_cast<float>(chapter.static_chapter().hard_level_progress(stage++));
    star->set_position_x(start + objective_bar_->width() * percent / 100);
  }
  RefreshImageResId(img_level_objective_icon_.image_node(), EResId::kIconHardLevel, true);
  GetChild(img_level_objective_icon_.node(), "Image_coin").Hide();
}

void GameMenu::RefreshOrdinaryLevelInfo(const ChapterInfo& chapter) {
  const GameLevel& level = Level();
  RefreshImageRes(img_level_objective_icon_.image_node(), level.GetLevelObjectiveIconRes(), true);
  RefreshImageRes(GetChild<ImageView>(node_level_limit_, "Image_icon"), level.GetLevelLimitIconRes(), true);
  if (!level.IsLevelNoCondition()) RefreshImageRes(img_level_condition_icon_, level.GetLevelConditionIconRes(), true);

  // What each dish or heart pays on top.
  const auto worth = GetChild<ImageView>(img_level_objective_icon_.node(), "Image_coin");
  worth.SetVisible(!chapter.IsPartyChapter() && (level.IsLevelObjectiveDish() || level.IsLevelObjectiveLove()));
  if (!worth.visible()) return;
  const StaticChapter& row = chapter.static_chapter();
  RefreshImageRes(worth, level.GetLevelCoinRes());
  SetChildText(worth, "Text_coin",
               "+" + std::to_string(level.IsLevelObjectiveDish() ? row.dish_value() : row.love_value()));
}

void GameMenu::RefreshLevelInfoPropFlag() {
  GetChild(img_level_objective_icon_.node(), "Image_prop").SetVisible(Boosters().IsDoubleFoodIncomeUsed());
}

void GameMenu::UpdateLevelLimitInfo(bool every_frame) {
  // The loop outlives the level by a fade when the level is left from a sheet.
  if (!Level().level_info()) return;
  SetText(Level().IsHardLevel() ? text_level_hard_time_ : text_level_limit_, Level().GetLevelLimitStr());
  node_level_info_->StopAllActions();
  if (every_frame && node_level_info_)
    node_level_info_->RunAction(act::After(0, [this] { UpdateLevelLimitInfo(true); }));
}

void GameMenu::RefreshCurObjective() {
  const GameLevel& level = Level();
  if (!level.level_info()) return;
  const float shown = objective_bar_->percentage();
  if (level.GetLevelProgress() > shown && shown < 100) {
    RunProgressTimer(objective_bar_, shown, level.GetLevelProgress(), 0.2f, [] { Level().CheckHardLevelReward(); });
  }
  if (level.IsHardLevel()) {
    SetChildText(node_level_hard_, "Text_progress", level.GetLevelCurProgressStr());
  } else {
    SetText(text_level_progress_, level.GetLevelProgressStr());
  }

  if (!User().is_debug()) return;
  SetChildText(node_debug_, "Node_info/Text_level_turnover", std::to_string(level.cur_turnover()));
  SetChildText(node_debug_, "Node_info/Text_level_fee", std::to_string(level.cur_love()));
  SetChildText(node_debug_, "Node_info/Text_level_combo", std::to_string(level.cur_combo_coin()));
}

void GameMenu::RefreshHardLevelReward(int stage, Callback done) {
  const LevelInfo* level = Level().level_info();
  if (!level || text_level_hard_reward_.visible() || stage < 0 || stage >= std::ssize(hard_stars_)) return;
  const Bound<Text> reward = text_level_hard_reward_;
  reward->set_text("+" + std::to_string(level->GetChapterInfo()->static_chapter().hard_level_reward(stage)));
  GetChild(reward, "Image_coin")->set_position_x(reward->width());
  for (int passed = 0; passed <= stage; ++passed) hard_stars_[passed].Hide();
  reward->set_position(hard_stars_[stage]->position());
  reward.Show();

  const Callback gone = [reward, done = std::move(done)] {
    reward.Hide();
    Call(done);
  };
  Actions().NodeScaleInOut(reward, 0.2f, 1.2f, 0.5f, gone, false);
}

void GameMenu::RefreshActivityGoodsNum() {
  SetChildText(img_goods_activity_icon_.node(), "Image_num/Text_num", std::to_string(Level().GetCurActivityGoodsNum()));
}

void GameMenu::RefreshCakeProp() { RefreshBoosterButton(Boosters().GetCakeProp(), img_prop_cake_); }

void GameMenu::RefreshSugarProp() { RefreshBoosterButton(Boosters().GetSugarProp(), img_prop_sugar_); }
