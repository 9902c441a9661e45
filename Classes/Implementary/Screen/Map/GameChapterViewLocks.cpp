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

// Either goal is taken by tapping its cell on the levels page, so the flows below open that page
// when this holds.
bool HasGoalToTake(const ChapterInfo& chapter) { return chapter.CheckChapterLevelsOpen() || chapter.CanGetReward(); }

// The price row of the coin-less panel: coins and gems side by side, or the gems alone in the middle.
constexpr float kCoinLessCoinX = 40;
constexpr float kCoinLessGemBesideCoinX = 210;
constexpr float kCoinLessGemAloneX = 130;

// The keys of the chapter's map. A chapter that no map lists would crash the panels that show them; it holds none.
std::string KeysHeld(const ChapterInfo& chapter) {
  const MapInfo* map = chapter.GetMapInfo();
  return map ? map->GetCurKeyStr() : "0";
}

// Shows the button, on its way in, if it is wanted.
void OfferChoice(const Bound<Button>& button, bool wanted, Callback action) {
  button.SetVisible(wanted);
  if (wanted) OfferButton(button, std::move(action));
}

}  // namespace

// If the panel does not come in, nothing is bound and on_close is not run. Otherwise on_close
// belongs to the backdrop and the close button only; the open and find buttons leave with a
// follow-up of their own.
void GameChapterView::EnterChapterLockInfo(int chapter_id, Callback on_close) {
  const ChapterLockPanel& panel = chapter_info_;
  if (!MenuIn(panel.chapter_lock_info, panel.img_chapter_lock_info_bg, {}, kMenuInSound, true, false, {}, true)) return;
  const auto close = [this, on_close = std::move(on_close)] { ExitChapterLockInfo(on_close); };
  AddTouchListenerNormal(panel.chapter_lock_info, close);
  OfferClose(panel.img_chapter_lock_info_close, close);
  RefreshChapterLockInfo(chapter_id);
}

void GameChapterView::ExitChapterLockInfo(Callback then) {
  MenuOut(chapter_info_.chapter_lock_info, chapter_info_.img_chapter_lock_info_bg, then, kMenuOutSound, true, true);
}

void GameChapterView::RefreshChapterLockInfo(int chapter_id) {
  ChapterInfo* chapter = User().GetChapterList().chapter(chapter_id);
  if (!Verify(chapter)) return;
  const ChapterLockPanel& panel = chapter_info_;
  RefreshImageRes(panel.img_chapter_lock_info_icon, chapter->GetChapterIcon());
  SetText(panel.text_chapter_lock_info_title, chapter->GetChapterName(), true, false, kTitleFontSize);

  const bool can_open = chapter->CheckChapterCanOpen();
  // The states exclude each other by construction. A chapter that can open ignores the rest; one
  // that is coming soon offers the download or shows its dates; whatever remains is waiting for
  // keys. A coming chapter with a download, for example, gives needs_update true, and both
  // shows_dates and needs_keys false.
  const bool coming = !can_open && chapter->IsComingSoon();
  const bool needs_update = coming && chapter->CanDownload();
  const bool needs_keys = !can_open && !coming;

  // One state at a time, so at most one of the three buttons shows.
  OfferChoice(panel.btn_chapter_lock_info_open, can_open, [this, chapter] { OpenLockedChapter(chapter); });
  OfferChoice(panel.btn_chapter_lock_info_download, needs_update, OpenStorePage);
  const bool shows_dates = coming && !needs_update;
  panel.text_chapter_lock_info_comingsoon.SetVisible(shows_dates);
  panel.text_chapter_lock_info_comingsoon_tips.SetVisible(shows_dates);
  if (shows_dates) SetText(panel.text_chapter_lock_info_comingsoon_tips, chapter->GetChapterOpenTips(), true);

  panel.node_chapter_lock_info_find.SetVisible(needs_keys);
  // The search starts only as the follow-up of closing, because it may bring in another panel.
  OfferChoice(panel.btn_chapter_lock_info_find, needs_keys,
              [this] { ExitChapterLockInfo([this] { FindNextGoal(); }); });
  if (!needs_keys) return;
  SetText(panel.text_chapter_lock_info_cur, KeysHeld(*chapter));
  SetText(panel.text_chapter_lock_info_need, chapter->GetConditionNeedStr());
}

void GameChapterView::OpenLockedChapter(ChapterInfo* chapter) {
  // The chapter is opened before the panel leaves, so the steps after it are only for show: the
  // effect on the map, then the chapter's levels page. Without a map view they are skipped and the
  // chapter is open all the same.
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
  const MapLockPanel& panel = map_info_;
  if (!MenuIn(panel.map_lock_info, panel.img_map_lock_info_bg, {}, kMenuInSound, true, false, {}, true)) return;
  RefreshMapLockInfo();
  EaseInClose(panel.img_map_lock_info_close);
}

void GameChapterView::ExitMapLockInfo(Callback then) {
  MenuOut(map_info_.map_lock_info, map_info_.img_map_lock_info_bg, then, kMenuOutSound, true, true);
}

void GameChapterView::RefreshMapLockInfo() {
  // A null next map means that the current one is the last, or that there is no current map. All
  // three flags below are then false and only the general tip shows.
  const MapInfo* next = CurMap() ? CurMap()->GetNextMap() : nullptr;
  const bool released = next && next->static_map().is_open();
  const bool earned = next && next->IsConditionFulfil();
  const bool needs_update = earned && next->CanDownload();

  const MapLockPanel& panel = map_info_;
  panel.text_map_lock_comming_tips.SetVisible(!next);
  const Bound<Text>& date = panel.text_map_lock_comming_tips_date;
  // The date gives way to the download button. An unreleased map whose condition is met shows the
  // button if it can be downloaded and its date if not; a released map whose condition is not met
  // shows the find button instead.
  date.SetVisible(next && !released && !needs_update);
  // Visibility implies a next map, so the pointer can be used here.
  if (date.visible()) SetText(date, next->GetMapOpenTips(), true);
  OfferChoice(panel.btn_map_lock_info_download, needs_update, OpenStorePage);
  OfferChoice(panel.btn_map_lock_info_find, released && !earned,
              [this] { ExitMapLockInfo([this] { FindNextGoal(); }); });
}

void GameChapterView::EnterLevelKeyInfo() {
  const LevelKeyPanel& panel = key_info_;
  if (!MenuIn(panel.level_key, panel.img_level_key_bg)) return;
  RefreshLevelKeyInfo();
  EaseInButton(panel.btn_level_key_find);
  EaseInClose(panel.img_level_key_close);
}

void GameChapterView::ExitLevelKeyInfo() { MenuOut(key_info_.level_key, key_info_.img_level_key_bg, {}, kMenuInSound); }

void GameChapterView::RefreshLevelKeyInfo() {
  const ChapterInfo* chapter = Runtime().GetSelectChapterInfo();
  if (!chapter) return;
  // The last group has no further levels to open, so the target becomes all the keys of the
  // chapter, which its reward waits for.
  const int needed =
      chapter->IsLastChapterGroupLevels() ? chapter->GetChapterAllKeysNum() : chapter->GetChapterLevelsOpenLimit();
  SetText(key_info_.text_level_key_cur, KeysHeld(*chapter));
  SetText(key_info_.text_level_key_need, "/" + std::to_string(needed));
  // The next group also waits for every open level to be won; with the keys in hand, that is what is missing.
  const bool keys_enough = chapter->GetMapCurKeyNum() >= needed;
  using enum EStringId;
  // With 12 keys needed, holding 9 gives the captions about collecting keys, and holding 12 gives
  // those about winning the open levels first.
  SetCaptions(key_info_.img_level_key_bg, {{"Image_title/Text_title", keys_enough ? kWinLevelsFirst : kMoreKeysNeeded},
                                           {"Text_words", keys_enough ? kWinLevelsFirstTips : kCollectKeysTips}});
}

// Only one of the two callbacks can follow a visit: the gem button leaves with the payment, the
// close button with the cancellation. If the panel does not come in, neither is run.
void GameChapterView::EnterCoinLess(int price, Callback pay_with_gems, Callback cancelled) {
  const CoinLessPanel& panel = coin_info_;
  if (!MenuIn(panel.coin_less, panel.img_coin_less_bg)) return;
  OfferChoice(panel.btn_coin_less_gradeup, true, [this, pay = std::move(pay_with_gems)] { ExitCoinLess(pay); });
  OfferClose(panel.img_coin_less_close, [this, cancelled = std::move(cancelled)] { ExitCoinLess(cancelled); });
  RefreshCoinLess(price);
}

void GameChapterView::ExitCoinLess(Callback then) {
  MenuOut(coin_info_.coin_less, coin_info_.img_coin_less_bg, then, kMenuInSound);
}

void GameChapterView::RefreshCoinLess(int price) {
  const EconomyList& wallet = User().GetEconomyList();
  const CoinLessPanel& panel = coin_info_;
  SetText(panel.text_coin_less_coin, fmt::format("{}/{}", wallet.user_economy().coins, price));

  // The wallet splits the price into a coin part and a gem part. With a coin part above 0 the gems
  // stand beside it at 210; with a coin part of 0 the coin picture is hidden and the gems move to
  // 130.
  const int coin_part = wallet.GetCoinLessCoinCost(price);
  panel.img_coin_less_coin.SetVisible(coin_part > 0);
  panel.img_coin_less_coin->set_position_x(kCoinLessCoinX);
  panel.img_coin_less_gem->set_position_x(coin_part > 0 ? kCoinLessGemBesideCoinX : kCoinLessGemAloneX);
  SetText(panel.text_coin_less_price_coin, std::to_string(coin_part));
  SetText(panel.text_coin_less_gem, std::to_string(wallet.GetCoinLessGemCost(price)));
}

bool GameChapterView::IsCloseCoinLessMenuFull() const {
  return coin_info_.close_coin_less_menu_num >= User().GetCoinLessTutorTriggerCount();
}

void GameChapterView::CloseCoinLessMenu() {
  // The check runs before this close is counted. With a trigger count of 3, the first three closes
  // only raise the counter; the fourth shows the tips, resets the counter and is then counted
  // itself. EnterChapterInfo resets it too, so the closes must fall within one visit to the
  // chapter panel.
  ShowCoinLessTips();
  ++coin_info_.close_coin_less_menu_num;
}

void GameChapterView::ShowCoinLessTips() {
  if (!IsCloseCoinLessMenuFull()) return;
  ResetCloseCoinLessMenuNum();
  Tell(EStringId::kEarnCoinsTips, Guard([this] { FindChapterCanPlayLevel(); }), nullptr, true, true, true, true,
       EStringId::kNone);
}

void GameChapterView::FindNextGoal() {
  // Both checks act on what they find and return true, so their order is the priority: a level
  // that holds a key, then a chapter that can be opened, and last a goal waiting to be taken.
  if (FindChapterLevelKey(true) || CheckChapterUnlockTips({})) return;
  const ChapterInfo* chapter = CurMap() ? CurMap()->GetCurProgressChapter() : nullptr;
  if (chapter && HasGoalToTake(*chapter)) EnterChapterInfo(chapter->id(), EChapterInfoSubType::kLevels, 0);
}

bool GameChapterView::FindChapterLevelKey(bool from_first) {
  const ChapterInfo* chapter = CurMap() ? CurMap()->GetCurProgressChapter() : nullptr;
  if (!chapter) return false;
  LevelInfo* level = chapter->FindKeyLevel(from_first);
  // A grade waiting to be shown goes ahead of any key, and a goal that can be taken counts only
  // when the chapter has no key level left. Both cases open the levels page without asking for a
  // level, so LevelsPageReady picks the cell to scroll to.
  if (chapter->GetChapterGradeUpLevel() || (!level && HasGoalToTake(*chapter))) {
    EnterChapterInfo(chapter->id(), EChapterInfoSubType::kLevels, 0);
    return true;
  }
  // The chapter in progress has no key to offer, so the search widens to the whole map.
  if (!level) level = CurMap()->GetCanGetKeyLevel(from_first);
  if (level) PointAtKeyLevel(level);
  // True means that a key level was found, even if PointAtKeyLevel left an open panel as it was.
  return level != nullptr;
}

void GameChapterView::PointAtKeyLevel(LevelInfo* level) {
  // The first test fails if the panel was already open; the second catches a panel that did not
  // come in. Without it the hint would be queued for a page that is not there.
  if (!EnterChapterInfoOnLevel(*level) || !is_show_store_bg()) return;
  constexpr float kAfterEnterSeconds = 0.5f;
  Delay(kAfterEnterSeconds, [this, level] {
    // A grade-up that is using the effect must not lose its end.
    if (!effects_.ani_level_key_tips.IsVisible()) TriggerLevelKeyTipsEffect(level, {});
  });
}

bool GameChapterView::CheckChapterUnlockTips(Callback on_close) {
  const ChapterInfo* chapter = CurMap() ? CurMap()->GetCanOpenChapter() : nullptr;
  if (!chapter) return false;
  // The chapter's id is copied into the callback, which may run only after the chapter panel has
  // closed. The map below starts scrolling without waiting for that.
  AfterPanelClosed([this, id = chapter->id(), on_close = std::move(on_close)] { EnterChapterLockInfo(id, on_close); });
  if (GameMapView* map = Views().GetGameMapView()) map->ScrollToChapter(chapter->id(), false);
  return true;
}

bool GameChapterView::FindChapterCanPlayLevel() {
  const ChapterInfo* chapter = Runtime().GetSelectChapterInfo();
  // With no chapter selected, the map proposes one that can be played. If that gives no level
  // either, the method returns false and opens nothing.
  if (!chapter && CurMap()) chapter = CurMap()->GetCanPlayChapter();
  const LevelInfo* level = chapter ? chapter->GetUnProgressMaxLevel() : nullptr;
  if (!level) return false;

  // The choice comes before the page is built, because filling the cells reads the entered level
  // to mark the selected one.
  ChooseLevel(*level);
  // A panel already open on another page only needs its page switched. EnterChapterInfo would try
  // to bring the whole panel in again.
  if (is_show_store_bg() && cur_page() != EChapterInfoSubType::kLevels) {
    SelectChapterSubInfo(chapter->id(), EChapterInfoSubType::kLevels, {}, level->level_id());
  } else {
    EnterChapterInfo(chapter->id(), EChapterInfoSubType::kLevels, level->level_id());
  }
  return true;
}
