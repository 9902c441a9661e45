// The panels that explain what is locked or unaffordable, and the flows that lead to the next thing to play.

#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapInfo.h"
#include "Classes/Implementary/Data/Static/StaticChapterTbl.h"
#include "Classes/Implementary/Data/Static/StaticMapTbl.h"
#include "Classes/Implementary/Screen/Map/GameChapterView.h"
#include "Classes/Implementary/Screen/Map/GameMapView.h"
#include "Classes/Implementary/Screen/Map/HubSupport.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"

using namespace engine;
using namespace hub;

namespace {

void OpenStorePage() { Common::SharedPlatform().Comment(); }

bool HasGoalToTake(const ChapterInfo& chapter) { return chapter.CheckChapterLevelsOpen() || chapter.CanGetReward(); }

// Shows the button, on its way in, if it is wanted.
void OfferChoice(const Node* parent, std::string_view path, bool wanted, Callback action) {
  const auto button = ViewLogic::GetChild<Button>(parent, path);
  button.SetVisible(wanted);
  if (wanted) OfferButton(button, std::move(action));
}

}  // namespace

void GameChapterView::EnterChapterLockInfo(int chapter_id, Callback on_close) {
  const Dialog& dialog = chapter_lock_info_;
  if (!MenuIn(dialog.panel, dialog.bg, {.refuse_if_menu_open = true, .hide_buttons = true})) return;
  const auto close = [this, on_close = std::move(on_close)] { ExitChapterLockInfo(on_close); };
  AddTouchListenerNormal(dialog.panel, close);
  OfferClose(dialog.close, close);
  RefreshChapterLockInfo(chapter_id);
}

void GameChapterView::ExitChapterLockInfo(Callback then) {
  MenuOut(chapter_lock_info_.panel, chapter_lock_info_.bg, {.done = std::move(then), .show_buttons = true});
}

void GameChapterView::RefreshChapterLockInfo(int chapter_id) {
  ChapterInfo* chapter = User().GetChapterList().chapter(chapter_id);
  if (!Verify(chapter, "RefreshChapterLockInfo: no such chapter")) return;
  const Node* bg = chapter_lock_info_.bg;
  RefreshImageRes(GetChild<ImageView>(bg, "Image_info"), chapter->GetChapterIcon());
  SetText(GetChild<Text>(bg, "Image_title/Text_title"), chapter->GetChapterName(), true, false, 40);

  const bool can_open = chapter->CheckChapterCanOpen();
  const bool coming = !can_open && chapter->IsComingSoon();
  const bool needs_update = coming && chapter->CanDownload();
  const bool needs_keys = !can_open && !coming;

  OfferChoice(bg, "Button_open", can_open, [this, chapter] { OpenLockedChapter(chapter); });
  OfferChoice(bg, "Button_download", needs_update, OpenStorePage);
  SetChildrenVisible(bg, {"Text_comming_soon", "Text_coming_tips"}, coming && !needs_update);
  if (coming) SetChildText(bg, "Text_coming_tips", chapter->GetChapterOpenTips(), true);

  GetChild(bg, "Node_find").SetVisible(needs_keys);
  SetChildText(bg, "Node_find/Text_cur", chapter->GetMapInfo()->GetCurKeyStr());
  SetChildText(bg, "Node_find/Text_need", chapter->GetConditionNeedStr());
  OfferChoice(bg, "Node_find/Button_find", needs_keys, [this] { ExitChapterLockInfo([this] { FindNextGoal(); }); });
}

void GameChapterView::OpenLockedChapter(ChapterInfo* chapter) {
  chapter->OpenChapter(true);
  ExitChapterLockInfo([this, chapter] {
    GameMapView* map = Views().GetGameMapView();
    if (!map) return;
    map->EffectOpenChapter(chapter->static_chapter().chapter_id(), Guard([this, chapter] {
                             EnterChapterInfo(chapter->id(), EChapterInfoSubType::kLevels, 0);
                           }));
  });
}

void GameChapterView::EnterMapLockInfo() {
  if (!MenuIn(map_lock_info_.panel, map_lock_info_.bg, {.refuse_if_menu_open = true, .hide_buttons = true})) return;
  RefreshMapLockInfo();
  EaseInClose(map_lock_info_.close);
}

void GameChapterView::ExitMapLockInfo(Callback then) {
  MenuOut(map_lock_info_.panel, map_lock_info_.bg, {.done = std::move(then), .show_buttons = true});
}

void GameChapterView::RefreshMapLockInfo() {
  const MapInfo* next = CurMap() ? CurMap()->GetNextMap() : nullptr;
  const bool released = next && next->static_map().is_open();
  const bool earned = next && next->IsConditionFulfil();
  const bool needs_update = earned && next->CanDownload();

  const Node* bg = map_lock_info_.bg;
  GetChild(bg, "Text_coming").SetVisible(!next);
  const auto date = GetChild<Text>(bg, "Text_coming_date");
  date.SetVisible(next && !released && !needs_update);
  if (date.visible()) SetText(date, next->GetMapOpenTips(), true);
  OfferChoice(bg, "Button_download", needs_update, OpenStorePage);
  OfferChoice(bg, "Button_find", released && !earned, [this] { ExitMapLockInfo([this] { FindNextGoal(); }); });
}

void GameChapterView::EnterLevelKeyInfo() {
  if (!MenuIn(level_key_.panel, level_key_.bg)) return;
  RefreshLevelKeyInfo();
  EaseInButton(GetChild<Button>(level_key_.bg, "Button_find"));
  EaseInClose(level_key_.close);
}

void GameChapterView::ExitLevelKeyInfo() { MenuOut(level_key_.panel, level_key_.bg, {.sound = kMenuInSound}); }

void GameChapterView::RefreshLevelKeyInfo() {
  const ChapterInfo* chapter = Runtime().GetSelectChapterInfo();
  if (!chapter) return;
  const int needed =
      chapter->IsLastChapterGroupLevels() ? chapter->GetChapterAllKeysNum() : chapter->GetChapterLevelsOpenLimit();
  SetChildText(level_key_.bg, "Image_key/Text_cur", chapter->GetMapInfo()->GetCurKeyStr());
  SetChildText(level_key_.bg, "Image_key/Text_need", "/" + std::to_string(needed));
}

void GameChapterView::EnterCoinLess(int price, Callback pay_with_gems, Callback cancelled) {
  if (!MenuIn(coin_less_.panel, coin_less_.bg)) return;
  OfferChoice(coin_less_.bg, "Button_gradeup", true, [this, pay = std::move(pay_with_gems)] { ExitCoinLess(pay); });
  OfferClose(coin_less_.close, [this, cancelled = std::move(cancelled)] { ExitCoinLess(cancelled); });
  RefreshCoinLess(price);
}

void GameChapterView::ExitCoinLess(Callback then) {
  MenuOut(coin_less_.panel, coin_less_.bg, {.done = std::move(then), .sound = kMenuInSound});
}

void GameChapterView::RefreshCoinLess(int price) {
  const EconomyList& wallet = User().GetEconomyList();
  SetChildText(coin_less_.bg, "Image_coin/Text_coin", fmt::format("{}/{}", wallet.user_economy().coins, price));

  const int coin_part = wallet.GetCoinLessCoinCost(price);
  const auto coins = GetChild(coin_less_.bg, "Node_less/Image_coin");
  const auto gems = GetChild(coin_less_.bg, "Node_less/Image_gem");
  coins.SetVisible(coin_part > 0);
  coins->set_position_x(40);
  gems->set_position_x(coin_part > 0 ? 210 : 130);
  SetChildText(coins, "Text_coin", std::to_string(coin_part));
  SetChildText(gems, "Text_gem", std::to_string(wallet.GetCoinLessGemCost(price)));
}

bool GameChapterView::IsCloseCoinLessMenuFull() const {
  return close_coin_less_menu_num_ >= User().GetCoinLessTutorTriggerCount();
}

void GameChapterView::CloseCoinLessMenu() {
  ShowCoinLessTips();
  ++close_coin_less_menu_num_;
}

void GameChapterView::ShowCoinLessTips() {
  if (!IsCloseCoinLessMenuFull()) return;
  ResetCloseCoinLessMenuNum();
  Tell(EStringId::kEarnCoinsTips, MsgOk{.on_ok = Guard([this] { FindChapterCanPlayLevel(); }), .show_npc = true});
}

void GameChapterView::FindNextGoal() {
  if (FindChapterLevelKey(true) || CheckChapterUnlockTips({})) return;
  const ChapterInfo* chapter = CurMap() ? CurMap()->GetCurProgressChapter() : nullptr;
  if (chapter && HasGoalToTake(*chapter)) EnterChapterInfo(chapter->id(), EChapterInfoSubType::kLevels, 0);
}

bool GameChapterView::FindChapterLevelKey(bool from_first) {
  const ChapterInfo* chapter = CurMap() ? CurMap()->GetCurProgressChapter() : nullptr;
  if (!chapter) return false;
  LevelInfo* level = chapter->FindKeyLevel(from_first);
  if (chapter->GetChapterGradeUpLevel() || (!level && HasGoalToTake(*chapter))) {
    EnterChapterInfo(chapter->id(), EChapterInfoSubType::kLevels, 0);
    return true;
  }
  if (!level) level = CurMap()->GetCanGetKeyLevel(from_first);
  if (level) PointAtKeyLevel(level);
  return level != nullptr;
}

void GameChapterView::PointAtKeyLevel(LevelInfo* level) {
  ChooseLevel(*level);
  EnterChapterInfo(level->chapter_id(), EChapterInfoSubType::kLevels, level->level_id());
  if (!is_show_store_bg()) return;
  Delay(0.5f, [this, level] {
    // A grade-up that is using the effect must not lose its end.
    if (!ani_level_key_tips_.IsVisible()) TriggerLevelKeyTipsEffect(level, {});
  });
}

bool GameChapterView::CheckChapterUnlockTips(Callback on_close) {
  const ChapterInfo* chapter = CurMap() ? CurMap()->GetCanOpenChapter() : nullptr;
  if (!chapter) return false;
  AfterPanelClosed([this, id = chapter->id(), on_close = std::move(on_close)] { EnterChapterLockInfo(id, on_close); });
  if (GameMapView* map = Views().GetGameMapView()) map->ScrollToChapter(chapter->id(), false);
  return true;
}

bool GameChapterView::FindChapterCanPlayLevel() {
  const ChapterInfo* chapter = Runtime().GetSelectChapterInfo();
  if (!chapter && CurMap()) chapter = CurMap()->GetCanPlayChapter();
  const LevelInfo* level = chapter ? chapter->GetUnProgressMaxLevel() : nullptr;
  if (!level) return false;

  ChooseLevel(*level);
  if (is_show_store_bg() && cur_page() != EChapterInfoSubType::kLevels) {
    SelectChapterSubInfo(chapter->id(), EChapterInfoSubType::kLevels, {}, level->level_id());
  } else {
    EnterChapterInfo(chapter->id(), EChapterInfoSubType::kLevels, level->level_id());
  }
  return true;
}
