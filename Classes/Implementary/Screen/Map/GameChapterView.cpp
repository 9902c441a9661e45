#include "Classes/Implementary/Screen/Map/GameChapterView.h"

#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapInfo.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Static/StaticMapTbl.h"
#include "Classes/Implementary/GameObject/FunctionProp/FunctionPropCollection.h"
#include "Classes/Implementary/GameObject/Tutor/TutorManager.h"
#include "Classes/Implementary/Screen/Map/GameMapView.h"
#include "Classes/Implementary/Screen/Map/HubSupport.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Engine/Animation/Armature.h"
#include "Engine/Scene/ParticleSystem.h"
#include "Engine/Scene/ProgressTimer.h"

using namespace engine;
using namespace hub;

namespace {

constexpr Vec2 kTabIconScale{1.2f, 1.2f};

}  // namespace

void GameChapterView::InitView(Node* root) {
  VerifyRoot(root, "GameChapterView");
  Bind(img_limit_tamplate_, root, "Image_limit_template");
  Bind(img_new_tamplate_, root, "Image_new_template");
  Bind(img_hardlevel_time_template_, root, "Image_hardlevel_time_template");
  Bind(img_hardlevel_tips_template_, root, "Image_hardlevel_tips_template");

  store_ = BindDialog(root, "Panel_store");
  level_key_ = BindDialog(root, "Panel_level_key");
  coin_less_ = BindDialog(root, "Panel_coin_less");
  chapter_lock_info_ = BindDialog(root, "Panel_chapter_info");
  map_lock_info_ = BindDialog(root, "Panel_map_info");

  Bind(node_store_btns_, store_.bg, "Node_btns");
  Bind(node_store_btns_frame_, store_.bg, "Node_btns_frame");
  for (const auto& [name, page] :
       {std::pair{"level", levels_.type}, {"basefood", basefoods_.type}, {"machine", machines_.type}}) {
    GetChild(node_store_btns_, std::string("Image_") + name)->set_tag(ToInt(page));
    GetChild(node_store_btns_frame_, std::string("Node_") + name)->set_tag(ToInt(page));
  }
  store_.bg->set_tag(ToInt(EChapterInfoSubType::kLevels));

  BindPage(levels_, "Node_levels", "ScrollView_levels", "Node_detail/Node_level");
  BindPage(basefoods_, "Node_basefoods", "ScrollView_basefoods", "Node_detail/Image_basefood");
  BindPage(machines_, "Node_machine", "ScrollView_machines", "Node_detail/Image_machine");
  Bind(img_store_board_template_, store_.bg, "Image_board_template");
  Bind(layout_store_leveladd_template_, levels_.node, "Panel_add_template");
  Bind(layout_store_levelhard_template_, levels_.node, "Panel_hard_temple");
  Bind(img_store_level_detail_tips_, levels_.detail, "Image_info/Image_tips");
  BindEffects(root);
}

GameChapterView::Dialog GameChapterView::BindDialog(const Node* root, std::string_view name) {
  const auto panel = GetChild<Panel>(root, name);
  return {panel, GetChild<ImageView>(panel, "Image_bg"), GetChild<ImageView>(panel, "Image_bg/Image_close")};
}

void GameChapterView::BindPage(Page& page, std::string_view node, std::string_view list, std::string_view detail) {
  Bind(page.node, store_.bg, node);
  Bind(page.list, page.node, list)->set_scroll_bar_enabled(false);
  Bind(page.cell_template, page.node, "Panel_template");
  Bind(page.detail, store_.bg, detail)->set_tag(0);
}

void GameChapterView::BindEffects(const Node* root) {
  ani_chapter_unlock_.InitAniEventObj(GetChild<Armature>(root, "ani_chapter_unlock"), true);
  ani_level_gradeup_cell_.InitAniEventObj(GetChild<Armature>(levels_.node, "ani_grade"), true);
  ani_level_open_.InitAniEventObj(GetChild<Armature>(levels_.node, "ani_add"), true);
  ani_level_key_tips_.InitAniEventObj(GetChild<Armature>(levels_.node, "ani_key_tips"), true);
  ani_store_item_unlock_.InitAniEventObj(GetChild<Armature>(store_.bg, "ani_unlock"), true);
  ani_store_item_gradeup_.InitAniEventObj(GetChild<Armature>(store_.bg, "ani_gradeup"), true);
  Bind(effect_level_key_, levels_.node, "Particle_key");

  const auto bar_base = GetChild(levels_.detail, "Image_grade/Image_base");
  bar_level_grade_ = AddProgressBar(bar_base, EResId::kGradeBar, bar_base->content_size().center(), false, 0);

  // The smoke must scroll along with its booster.
  const auto first_booster = GetChild(levels_.detail, "Image_prop/ListView_props/Panel_prop1");
  if (ParticleSystem* smoke = GetAniPartical(first_booster, "ani", "dj_smoke"))
    smoke->set_motion(EParticleMotion::kRelative);
}

void GameChapterView::RefreshData() {
  const LoadTimer timer("GameChapterView::RefreshData");
  for (const Dialog* dialog : {&store_, &level_key_, &coin_less_, &chapter_lock_info_, &map_lock_info_})
    dialog->panel.Hide();
  for (const Page* page : {&levels_, &basefoods_, &machines_}) {
    page->node.Hide();
    page->detail.Hide();
    page->cell_template.Hide();
  }
  for (const BoundNode& node : std::initializer_list<BoundNode>{
           img_limit_tamplate_, img_new_tamplate_, img_hardlevel_time_template_, img_hardlevel_tips_template_,
           img_store_board_template_, layout_store_leveladd_template_, layout_store_levelhard_template_,
           img_store_level_detail_tips_, effect_level_key_}) {
    node.Hide();
  }
  ani_chapter_unlock_.SetVisible(false);
  StopPageEffects();
  ShowMapCoin();
  BeginMapEnter();
}

void GameChapterView::ShowMapCoin() {
  const StaticRes* coin = CurMap() ? CurMap()->GetMapCoinIcon() : nullptr;
  for (const Node* prices : std::initializer_list<const Node*>{basefoods_.detail, machines_.detail, coin_less_.bg}) {
    RefreshImageRes(GetChild<ImageView>(prices, "Image_coin"), coin);
    RefreshImageRes(GetChild<ImageView>(prices, "Node_less/Image_coin"), coin);
  }
  RefreshImageRes(GetChild<ImageView>(basefoods_.detail, "Node_price/Image_cur"), coin);
  RefreshImageRes(GetChild<ImageView>(basefoods_.detail, "Node_price/Image_arrow/Image_next"), coin);
}

void GameChapterView::BeginMapEnter() {
  const ChapterInfo* progress = CurMap() ? CurMap()->GetCurProgressChapter() : nullptr;
  if (Runtime().IsNoSelectChapter() && progress) Runtime().set_cur_chapter_cls_id(progress->id());

  Screen().LockUi();
  Delay(Screens().scene_translate_duration(), [] {
    Screen().UnlockUi();
    Runtime().HandleMapEnter([] {
      if (GameMapView* map = Views().GetGameMapView()) {
        map->UnlockUI();
        map->ScrollToChapter(Runtime().cur_chapter_cls_id(), false);
      }
      Screen().ShowBtnsUI();
    });
  });
}

void GameChapterView::Open() {
  for (const Page* page : {&levels_, &basefoods_, &machines_}) BindTab(page->type);
  AddTouchListenerNormal(store_.panel, {});
  AddTouchListener(store_.close, [this] { ExitChapterInfo([this] { OfferAfterClose(); }); });
  AddTouchListenerNormal(map_lock_info_.panel, [this] { ExitMapLockInfo({}); });
  AddTouchListener(map_lock_info_.close, [this] { ExitMapLockInfo({}); });
  AddTouchListenerNormal(level_key_.panel, [this] { ExitLevelKeyInfo(); });
  AddTouchListener(level_key_.close, [this] { ExitLevelKeyInfo(); });
  AddClickListener(GetChild<Button>(level_key_.bg, "Button_find"), [this] { ShowKeyLevel(); });
}

void GameChapterView::BindTab(EChapterInfoSubType page) {
  ImageView* icon = GetMenuIcon(page);
  const TouchCallbacks touch{.began = [icon] { Tweens().NodeTouchBegin2(icon, {}, kTabIconScale); },
                             .released =
                                 [this, icon, page] {
                                   SelectChapterSubInfo(Runtime().cur_chapter_cls_id(), page, {}, 0);
                                   Tweens().NodeTouchEnd2(icon, {}, kTabIconScale, false);
                                 },
                             .cancelled = [icon] { Tweens().NodeTouchCancel2(icon, {}, kTabIconScale, false); }};
  AddTouchListener(GetMenuBtn(page), touch, true, EAudioId::kDetailOpen, false);
}

// Shows the first that is due: the next map's tutorial, free coins or the way to the next map, or what opens next.
void GameChapterView::OfferAfterClose() {
  if (RuntimeInfo::SharedTutorManager().CheckTutor(ETutorId::kNextMap, {.delay = 0.5f, .outside = false})) return;
  GameMapView* map_view = Views().GetGameMapView();
  const bool was_upgrading = cur_page() != EChapterInfoSubType::kLevels;
  if (was_upgrading ? Runtime().CheckFreeCoins({}) : map_view && map_view->CheckEntranceTips()) return;

  const MapInfo* map = CurMap();
  if (User().IsAllMapsOpenTest() || !map || Runtime().GetSelectChapterInfo() != map->GetCurProgressChapter()) return;
  if (const ChapterInfo* locked = map->GetNextLockChapter()) return EnterChapterLockInfo(locked->id(), {});
  const MapInfo* next = map->GetNextMap();
  if (next && next->static_map().is_open() && !next->is_open()) EnterMapLockInfo();
}

void GameChapterView::ShowKeyLevel() {
  ExitLevelKeyInfo();
  ChapterInfo* chapter = Runtime().GetSelectChapterInfo();
  LevelInfo* level = chapter ? chapter->FindKeyLevel(true) : nullptr;
  if (!level) return;
  Widget* cell = GetChapterLevelItem(level->level_id());
  SelectLevel(level, chapter->GetLevelIndexForID(level->level_id()), cell);
  ScrollToItem(levels_.list, cell, true, 0, 0.2f, [this, level] { TriggerLevelKeyTipsEffect(level, {}); });
}

void GameChapterView::Close() {
  RuntimeInfo::SharedFunctionPropCollection().ClearPropsRes();
  ani_store_item_unlock_.StopAll();
  ani_level_gradeup_cell_.StopAll();
  StopChapterLevelHardItemAllActions();
}

void GameChapterView::RefreshTexts() {
  const LoadTimer timer("GameChapterView::RefreshTexts");
  using enum EStringId;
  SetCaptions(levels_.detail, {{"Image_prop/Text_words", kBoosters, false},
                               {"Image_prop/Image_tips/Text_words", kRecommended, false},
                               {"Button_find/Text_words", kFindLevel, false},
                               {"Node_replay/Text_income/Text_high", kBestIncome, false},
                               {"Node_replay/Image_tips/Text_tips", kLevelMasteredTips},
                               {"Node_hard/Text_words", kHardLevel, false},
                               {"Button_start/Text_words", kStart, false}});
  for (const Page* page : {&basefoods_, &machines_}) {
    SetCaptions(page->detail,
                {{"Node_reward/Text_ui", kReward},
                 {"Node_reward/Image_exp/Image_icon/Text_exp", kExp, false},
                 {"Node_less/Text_or", kOr},
                 {"Button_levelup/Text_words", page == &basefoods_ ? kUpgradeIngredient : kUpgradeMachine}});
    SetText(page->cell_template, "Image_recommend/Text_recommed", kRecommended);
  }
  SetCaptions(level_key_.bg, {{"Image_title/Text_title", kMoreKeysNeeded},
                              {"Text_words", kCollectKeysTips},
                              {"Button_find/Text_words", kFindKeys}});
  SetCaptions(chapter_lock_info_.bg, {{"Node_find/Button_find/Text_words", kFindKeys},
                                      {"Button_open/Text_words", kOpenChapter},
                                      {"Button_download/Text_words", kDownloadChapter},
                                      {"Text_comming_soon", kComingSoon, false},
                                      {"Node_find/Text_words", kCollectKeysTips}});
  SetCaptions(map_lock_info_.bg, {{"Image_title/Text_title", kNewMap},
                                  {"Text_tips", kNewMapTips},
                                  {"Text_coming", kMoreMapsComing, false},
                                  {"Button_download/Text_words", kDownloadMap},
                                  {"Button_find/Text_words", kFindKeys}});
  SetCaptions(coin_less_.bg, {{"Image_title/Text_title", kCoinLessTitle},
                              {"Text_info", kCoinLessTips},
                              {"Button_gradeup/Text_words", kUpgrade}});
}

bool GameChapterView::IsCurUIShow() { return store_.panel.visible() || chapter_lock_info_.panel.visible(); }

bool GameChapterView::CloseAllUI() {
  bool closed = false;
  for (const Dialog* dialog : {&store_, &chapter_lock_info_, &map_lock_info_, &coin_less_}) {
    closed |= dialog->panel.visible();
    dialog->panel.Hide();
  }
  return closed;
}

void GameChapterView::TouchScreen(const Vec2& /*point*/) { img_store_level_detail_tips_.Hide(); }

bool GameChapterView::OnBackKeyPressed() {
  for (const Dialog* dialog : {&level_key_, &coin_less_, &chapter_lock_info_, &map_lock_info_, &store_}) {
    if (!dialog->panel.visible()) continue;
    dialog->close->Press();
    return true;
  }
  return false;
}

bool GameChapterView::CheckChapterUI() {
  if (need_show_chapter_ || !is_show_store_bg()) return false;
  need_show_chapter_ = true;
  return true;
}
