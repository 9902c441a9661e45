/*
 * Binds the chapter panel and the small panels around it to the nodes of a loaded scene, gives
 * them their words and their coin picture, and wires the taps that open, switch and close them.
 * InitView must run first, because the other methods work on the members it fills. RefreshData
 * then hides the panels and starts the entry into the map, and Open attaches the touch handlers.
 * From there control runs through callbacks: closing the chapter panel leads to an offer of what
 * to do next, and the back key presses the close button of the frontmost open panel. The page last
 * shown is kept as a tag on the panel's box, so it can still be read after the panel has closed.
 */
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

// Touch begin, end and cancel must be given the same scale, so that an icon that grew under the
// finger returns to its own size.
constexpr Vec2 kTabIconScale{1.2f, 1.2f};

// A panel over the map and the box in it, which holds the rest; returns the box.
Bound<ImageView> BindPanel(Bound<Panel>& panel, Bound<ImageView>& box, const Node* root, std::string_view name) {
  // The assignment yields the box it has just stored, so one call sets both members and hands back
  // the root for the lookups that follow.
  return box = ViewLogic::GetChild<ImageView>(ViewLogic::Bind(panel, root, name), "Image_bg");
}

}  // namespace

// The order matters. BindStore finds the box under which BindPage looks for its nodes, and
// BindEffects searches the levels page and its detail, so it has to come last.
void GameChapterView::InitView(Node* root) {
  VerifyRoot(root, "GameChapterView");
  Bind(img_limit_tamplate_, root, "Image_limit_template");
  Bind(img_new_tamplate_, root, "Image_new_template");
  Bind(img_hardlevel_time_template_, root, "Image_hardlevel_time_template");
  Bind(img_hardlevel_tips_template_, root, "Image_hardlevel_tips_template");

  BindStore(root);
  BindLockPanels(root);
  // Button and frame of a tab get the same tag, the number of the page. For "machine",
  // Image_machine and Node_machine both get 2.
  for (const auto& [name, page] :
       {std::pair{"level", levels_.type}, {"basefood", basefoods_.type}, {"machine", machines_.type}}) {
    GetChild(store_.node_store_btns, std::string("Image_") + name)->set_tag(ToInt(page));
    GetChild(store_.node_store_btns_frame, std::string("Node_") + name)->set_tag(ToInt(page));
  }
  // cur_page() casts this tag back to a page, so it needs a valid value before any page has been
  // shown.
  store_.img_store_bg->set_tag(ToInt(EChapterInfoSubType::kLevels));

  // The inner Bind fills the typed member in pages_ and passes the same node on as the page's
  // detail. It has to be done here because Page holds references to its node, list and template
  // but has a detail of its own.
  BindPage(levels_, "Node_levels", "ScrollView_levels",
           Bind(pages_.img_store_level_detail, store_.img_store_bg, "Node_detail/Node_level"));
  BindPage(basefoods_, "Node_basefoods", "ScrollView_basefoods",
           Bind(pages_.img_store_basefood_detail, store_.img_store_bg, "Node_detail/Image_basefood"));
  BindPage(machines_, "Node_machine", "ScrollView_machines",
           Bind(pages_.img_store_machine_detail, store_.img_store_bg, "Node_detail/Image_machine"));
  Bind(pages_.layout_store_leveladd_template, levels_.node, "Panel_add_template");
  Bind(pages_.layout_store_levelhard_template, levels_.node, "Panel_hard_temple");
  Bind(pages_.img_store_level_detail_tips, levels_.detail, "Image_info/Image_tips");
  BindEffects(root);
}

void GameChapterView::BindStore(const Node* root) {
  const Bound<ImageView> bg = BindPanel(store_.store_bg, store_.img_store_bg, root, "Panel_store");
  Bind(store_.node_store_btns, bg, "Node_btns");
  Bind(store_.node_store_btns_frame, bg, "Node_btns_frame");
  Bind(store_.text_store_title, bg, "Image_title/Text_words");
  Bind(store_.img_store_close, bg, "Image_close");
  Bind(store_.img_store_board_template, bg, "Image_board_template");
}

void GameChapterView::BindLockPanels(const Node* root) {
  // The same local is bound again for each panel below, so every path is relative to the box bound
  // last. A new line must stay within the block of its panel.
  Bound<ImageView> bg = BindPanel(key_info_.level_key, key_info_.img_level_key_bg, root, "Panel_level_key");
  Bind(key_info_.text_level_key_cur, bg, "Image_key/Text_cur");
  Bind(key_info_.text_level_key_need, bg, "Image_key/Text_need");
  Bind(key_info_.btn_level_key_find, bg, "Button_find");
  Bind(key_info_.img_level_key_close, bg, "Image_close");

  bg = BindPanel(coin_info_.coin_less, coin_info_.img_coin_less_bg, root, "Panel_coin_less");
  Bind(coin_info_.text_coin_less_coin, bg, "Image_coin/Text_coin");
  Bind(coin_info_.img_coin_less_coin, bg, "Node_less/Image_coin");
  // Two nodes are called Text_coin. The one under Image_coin shows the coins held, and this one,
  // inside Node_less, shows the price.
  Bind(coin_info_.text_coin_less_price_coin, coin_info_.img_coin_less_coin, "Text_coin");
  Bind(coin_info_.img_coin_less_gem, bg, "Node_less/Image_gem");
  Bind(coin_info_.text_coin_less_gem, coin_info_.img_coin_less_gem, "Text_gem");
  Bind(coin_info_.btn_coin_less_gradeup, bg, "Button_gradeup");
  Bind(coin_info_.img_coin_less_close, bg, "Image_close");

  ChapterLockPanel& chapter = chapter_info_;
  bg = BindPanel(chapter.chapter_lock_info, chapter.img_chapter_lock_info_bg, root, "Panel_chapter_info");
  Bind(chapter.img_chapter_lock_info_icon, bg, "Image_info");
  Bind(chapter.text_chapter_lock_info_title, bg, "Image_title/Text_title");
  // The key counts and the find button hang under this node, so hiding it hides them together. The
  // open and download buttons sit directly on the box and are switched one by one.
  const auto find = Bind(chapter.node_chapter_lock_info_find, bg, "Node_find");
  Bind(chapter.text_chapter_lock_info_cur, find, "Text_cur");
  Bind(chapter.text_chapter_lock_info_need, find, "Text_need");
  Bind(chapter.btn_chapter_lock_info_find, find, "Button_find");
  Bind(chapter.btn_chapter_lock_info_open, bg, "Button_open");
  // The paths have to match the names in the scene letter for letter, including spellings such as
  // "comming" here beside "coming" in the next path.
  Bind(chapter.text_chapter_lock_info_comingsoon, bg, "Text_comming_soon");
  Bind(chapter.text_chapter_lock_info_comingsoon_tips, bg, "Text_coming_tips");
  Bind(chapter.btn_chapter_lock_info_download, bg, "Button_download");
  Bind(chapter.img_chapter_lock_info_close, bg, "Image_close");

  bg = BindPanel(map_info_.map_lock_info, map_info_.img_map_lock_info_bg, root, "Panel_map_info");
  Bind(map_info_.text_map_lock_comming_tips_date, bg, "Text_coming_date");
  Bind(map_info_.text_map_lock_comming_tips, bg, "Text_coming");
  Bind(map_info_.btn_map_lock_info_download, bg, "Button_download");
  Bind(map_info_.btn_map_lock_info_find, bg, "Button_find");
  Bind(map_info_.img_map_lock_info_close, bg, "Image_close");
}

// Page refers to members of pages_, so binding through it also fills pages_, and the accessors
// that read pages_ see the same widgets.
void GameChapterView::BindPage(Page& page, std::string_view node, std::string_view list, Node* detail) {
  Bind(page.node, store_.img_store_bg, node);
  Bind(page.list, page.node, list)->set_scroll_bar_enabled(false);
  Bind(page.cell_template, page.node, "Panel_template");
  page.detail = detail;
  page.detail->set_tag(0);
}

void GameChapterView::BindEffects(const Node* root) {
  // The parent decides where an effect can be seen. The chapter effect hangs on the root, as it
  // plays over the map; the level effects vanish with the levels page; the item effects sit on the
  // box that both upgrade pages share.
  effects_.ani_chapter_unlock.InitAniEventObj(GetChild<Armature>(root, "ani_chapter_unlock"), true);
  effects_.ani_level_gradeup_cell.InitAniEventObj(GetChild<Armature>(levels_.node, "ani_grade"), true);
  effects_.ani_level_open.InitAniEventObj(GetChild<Armature>(levels_.node, "ani_add"), true);
  effects_.ani_level_key_tips.InitAniEventObj(GetChild<Armature>(levels_.node, "ani_key_tips"), true);
  effects_.ani_store_item_unlock.InitAniEventObj(GetChild<Armature>(store_.img_store_bg, "ani_unlock"), true);
  effects_.ani_store_item_gradeup.InitAniEventObj(GetChild<Armature>(store_.img_store_bg, "ani_gradeup"), true);
  Bind(pages_.effect_level_key, levels_.node, "Particle_key");

  // The bar is not part of the scene. It is created in the centre of its base image, which is
  // found through the levels detail and so needs BindPage to have run.
  const auto bar_base = GetChild(levels_.detail, "Image_grade/Image_base");
  pages_.bar_level_grade = AddProgressBar(bar_base, EResId::kGradeBar, bar_base->content_size().center(), false, 0);

  // The smoke must scroll along with its booster.
  const auto first_booster = GetChild(levels_.detail, "Image_prop/ListView_props/Panel_prop1");
  if (ParticleSystem* smoke = GetAniPartical(first_booster, "ani", "dj_smoke"))
    smoke->set_motion(EParticleMotion::kRelative);
}

// Brings the view to its starting state: everything that opens on demand is hidden before the
// entry into the map begins, so nothing left from an earlier visit shows through.
void GameChapterView::RefreshData() {
  const LoadTimer timer("GameChapterView::RefreshData");
  for (const BoundNode& panel :
       std::initializer_list<BoundNode>{store_.store_bg, key_info_.level_key, coin_info_.coin_less,
                                        chapter_info_.chapter_lock_info, map_info_.map_lock_info})
    panel.Hide();
  for (const Page* page : {&levels_, &basefoods_, &machines_}) {
    page->node.Hide();
    page->detail.Hide();
    page->cell_template.Hide();
  }
  // Most of these are templates, from which cells and badges are copied, so the originals stay out
  // of sight. The hint and the key particles wait until something shows them.
  for (const BoundNode& node : std::initializer_list<BoundNode>{
           img_limit_tamplate_, img_new_tamplate_, img_hardlevel_time_template_, img_hardlevel_tips_template_,
           store_.img_store_board_template, pages_.layout_store_leveladd_template,
           pages_.layout_store_levelhard_template, pages_.img_store_level_detail_tips, pages_.effect_level_key}) {
    node.Hide();
  }
  effects_.ani_chapter_unlock.SetVisible(false);
  StopPageEffects();
  ShowMapCoin();
  BeginMapEnter();
}

// Prices are paid in the coin of the current map, so its picture is set wherever a price appears.
// Without a current map the resource is null, and that null is what the image calls receive.
void GameChapterView::ShowMapCoin() {
  const StaticRes* coin = CurMap() ? CurMap()->GetMapCoinIcon() : nullptr;
  // These three boxes share the same two paths. The ingredient detail has two more coins, in its
  // row of current and next price, which are set after the loop.
  for (const Node* prices :
       std::initializer_list<const Node*>{basefoods_.detail, machines_.detail, coin_info_.img_coin_less_bg}) {
    RefreshImageRes(GetChild<ImageView>(prices, "Image_coin"), coin);
    RefreshImageRes(GetChild<ImageView>(prices, "Node_less/Image_coin"), coin);
  }
  RefreshImageRes(GetChild<ImageView>(basefoods_.detail, "Node_price/Image_cur"), coin);
  RefreshImageRes(GetChild<ImageView>(basefoods_.detail, "Node_price/Image_arrow/Image_next"), coin);
}

void GameChapterView::BeginMapEnter() {
  const ChapterInfo* progress = CurMap() ? CurMap()->GetCurProgressChapter() : nullptr;
  // The chapter in progress is only a default. A chapter that is already selected is kept, and
  // without a map or a chapter in progress the selection stays empty.
  if (Runtime().IsNoSelectChapter() && progress) Runtime().set_cur_chapter_cls_id(progress->id());

  // Input stays locked while the scene transition runs. The delayed step below must release it, or
  // the screen would go on ignoring the player.
  Screen().LockUi();
  Delay(Screens().scene_translate_duration(), [] {
    Screen().UnlockUi();
    Runtime().HandleMapEnter([] {
      // The map view is asked for only now, after the delay and the entry steps, and may be null.
      // The chapter id is also read at this point, so a selection changed meanwhile is the one
      // scrolled to. The screen's buttons come back in either case.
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
  // The empty handler lets the shade take the tap without closing the panel. The shades of the map
  // and key panels below do close theirs.
  AddTouchListenerNormal(store_.store_bg, {});
  AddTouchListener(store_.img_store_close, [this] { ExitChapterInfo([this] { OfferAfterClose(); }); });
  AddTouchListenerNormal(map_info_.map_lock_info, [this] { ExitMapLockInfo({}); });
  AddTouchListener(map_info_.img_map_lock_info_close, [this] { ExitMapLockInfo({}); });
  AddTouchListenerNormal(key_info_.level_key, [this] { ExitLevelKeyInfo(); });
  AddTouchListener(key_info_.img_level_key_close, [this] { ExitLevelKeyInfo(); });
  AddClickListener(key_info_.btn_level_key_find, [this] { ShowKeyLevel(); });
}

void GameChapterView::BindTab(EChapterInfoSubType page) {
  ImageView* icon = GetMenuIcon(page);
  AddTouchListener(
      GetMenuBtn(page), [icon] { Tweens().NodeTouchBegin2(icon, {}, kTabIconScale); },
      [this, icon, page] {
        // The chapter is read at the time of the tap, not when the listener is made, so a tab
        // follows later selections. Level 0 leaves the choice of cell to the page.
        SelectChapterSubInfo(Runtime().cur_chapter_cls_id(), page, {}, 0);
        Tweens().NodeTouchEnd2(icon, {}, kTabIconScale, false);
      },
      {}, [icon] { Tweens().NodeTouchCancel2(icon, {}, kTabIconScale, false); }, true, EAudioId::kDetailOpen, false);
}

// Shows the first that is due: the next map's tutorial, free coins or the way to the next map, or what opens next.
void GameChapterView::OfferAfterClose() {
  if (CheckNextMapTutor()) return;
  GameMapView* map_view = Views().GetGameMapView();
  // The tag outlives the closing of the panel. Closed from the machines page (2), the player is
  // checked for free coins; closed from the levels page (0), the map is asked for its entrance
  // tips. Only one of the two is tried.
  const bool was_upgrading = cur_page() != EChapterInfoSubType::kLevels;
  if (was_upgrading ? Runtime().CheckFreeCoins({}) : map_view && map_view->CheckEntranceTips()) return;

  const MapInfo* map = CurMap();
  // What opens next is offered only to a player who was looking at the chapter in progress.
  // Leaving an earlier chapter ends here without a panel.
  if (User().IsAllMapsOpenTest() || !map || Runtime().GetSelectChapterInfo() != map->GetCurProgressChapter()) return;
  // A locked chapter on this map comes before the next map, so the map panel is reached only when
  // GetNextLockChapter finds none.
  if (const ChapterInfo* locked = map->GetNextLockChapter()) return EnterChapterLockInfo(locked->id(), {});
  const MapInfo* next = map->GetNextMap();
  // Two different flags are compared: the static table must have the map open while the player's
  // own progress does not.
  if (next && next->static_map().is_open() && !next->is_open()) EnterMapLockInfo();
}

bool GameChapterView::CheckNextMapTutor() {
  constexpr float kSettleSeconds = 0.5f;
  return RuntimeInfo::SharedTutorManager().CheckTutor(ETutorId::kNextMap, {}, {}, {}, kSettleSeconds, false);
}

// The key panel closes first, so when no key level is found the player is simply back at the list.
void GameChapterView::ShowKeyLevel() {
  ExitLevelKeyInfo();
  ChapterInfo* chapter = Runtime().GetSelectChapterInfo();
  LevelInfo* level = chapter ? chapter->FindKeyLevel(true) : nullptr;
  if (!level) return;
  Widget* cell = GetChapterLevelItem(level->level_id());
  SelectLevel(level, chapter->GetLevelIndexForID(level->level_id()), cell);
  // The effect waits for the end of the scroll, because it plays over the cell. The level is
  // captured as a plain pointer and must still exist when the scroll finishes, 0.2 seconds later.
  ScrollToItem(levels_.list, cell, true, 0, kScrollSeconds, [this, level] { TriggerLevelKeyTipsEffect(level, {}); });
}

void GameChapterView::Close() {
  RuntimeInfo::SharedFunctionPropCollection().ClearPropsRes();
  effects_.ani_store_item_unlock.StopAll();
  effects_.ani_level_gradeup_cell.StopAll();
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
                               {"Node_hard/Text_words", kHardLevel, false}});
  // Both upgrade details have the same layout for these words, so they are set in one loop. Only
  // the caption of the upgrade button differs and is set separately below.
  for (const Page* page : {&basefoods_, &machines_}) {
    SetCaptions(page->detail, {{"Node_reward/Text_ui", kReward},
                               {"Node_reward/Image_exp/Image_icon/Text_exp", kExp, false},
                               {"Node_less/Text_or", kOr}});
  }
  SetCaptions(levels_.detail, {{"Button_start/Text_words", kStart, false}});
  SetCaptions(basefoods_.detail, {{"Button_levelup/Text_words", kUpgradeIngredient}});
  SetCaptions(machines_.detail, {{"Button_levelup/Text_words", kUpgradeMachine}});
  // The word is written on the hidden template, so cells made from it afterwards already carry it.
  for (const Page* page : {&basefoods_, &machines_})
    SetText(page->cell_template, "Image_recommend", "Text_recommed", kRecommended);
  // RefreshLevelKeyInfo gives the title and the words again for the state the panel opens in.
  SetCaptions(key_info_.img_level_key_bg, {{"Image_title/Text_title", kMoreKeysNeeded},
                                           {"Text_words", kCollectKeysTips},
                                           {"Button_find/Text_words", kFindKeys}});
  SetCaptions(chapter_info_.img_chapter_lock_info_bg, {{"Node_find/Button_find/Text_words", kFindKeys},
                                                       {"Button_open/Text_words", kOpenChapter},
                                                       {"Button_download/Text_words", kDownloadChapter},
                                                       {"Text_comming_soon", kComingSoon, false},
                                                       {"Node_find/Text_words", kCollectKeysTips}});
  SetCaptions(map_info_.img_map_lock_info_bg, {{"Image_title/Text_title", kNewMap},
                                               {"Text_tips", kNewMapTips},
                                               {"Text_coming", kMoreMapsComing, false},
                                               {"Button_download/Text_words", kDownloadMap},
                                               {"Button_find/Text_words", kFindKeys}});
  SetCaptions(coin_info_.img_coin_less_bg, {{"Image_title/Text_title", kCoinLessTitle},
                                            {"Text_info", kCoinLessTips},
                                            {"Button_gradeup/Text_words", kUpgrade}});
}

// Only the chapter panel and the chapter lock panel count. With just the map, coin or key panel
// open the answer is false.
bool GameChapterView::IsCurUIShow() { return is_show_store_bg() || chapter_info_.chapter_lock_info.visible(); }

// The level key panel stays: it only explains the cell under it.
bool GameChapterView::CloseAllUI() {
  bool closed = false;
  for (const BoundNode& panel : std::initializer_list<BoundNode>{store_.store_bg, chapter_info_.chapter_lock_info,
                                                                 map_info_.map_lock_info, coin_info_.coin_less}) {
    // Visibility is read before hiding, and the loop does not stop at the first hit, so one call
    // clears several open panels. They are hidden directly, without their exit methods, so no
    // continuation runs from here.
    closed |= panel.visible();
    panel.Hide();
  }
  return closed;
}

void GameChapterView::TouchScreen(const Vec2& /*point*/) { pages_.img_store_level_detail_tips.Hide(); }

bool GameChapterView::OnBackKeyPressed() {
  // The order is the priority, small panels before the chapter panel they can cover. With the key
  // panel open over the chapter panel, the first press closes the keys and the second the chapter.
  const std::pair<const BoundNode&, const Bound<ImageView>&> closes[] = {
      {key_info_.level_key, key_info_.img_level_key_close},
      {coin_info_.coin_less, coin_info_.img_coin_less_close},
      {chapter_info_.chapter_lock_info, chapter_info_.img_chapter_lock_info_close},
      {map_info_.map_lock_info, map_info_.img_map_lock_info_close},
      {store_.store_bg, store_.img_store_close}};
  for (const auto& [panel, close] : closes) {
    if (!panel.visible()) continue;
    // Pressing the button takes the same path as a tap, including the offers that follow the
    // closing of the chapter panel.
    close->Press();
    return true;
  }
  return false;
}

// Only raises the flag, and only while the chapter panel is showing. Lowering it is left to
// set_is_need_show_chapter, so repeated calls do no harm.
void GameChapterView::CheckChapterUI() {
  if (!store_.need_show_chapter && is_show_store_bg()) store_.need_show_chapter = true;
}
