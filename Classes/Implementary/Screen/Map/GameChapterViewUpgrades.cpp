// The ingredient and machine pages, which differ only in where their items come from and in the figures they show.

#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemInfo.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Static/GameStringTbl.h"
#include "Classes/Implementary/Data/Static/StaticMachineTbl.h"
#include "Classes/Implementary/GameObject/Economy/EconomyManager.h"
#include "Classes/Implementary/Screen/Map/GameChapterView.h"
#include "Classes/Implementary/Screen/Map/HubSupport.h"
#include "Engine/UI/CheckBox.h"

using namespace engine;
using namespace hub;

namespace {

// Fills the cells of an item page and the detail panel beside them, and carries a level-up from
// the press to the redrawn cell. BuildItemsPage fills each cell through FillItemCell, then
// ItemsPageReady picks the item to show. The detail panel's tag holds the class id of the item on
// show, and cells are tagged with class ids too, so selection works by comparing tags. A level-up
// locks the page, lets the economy take payment, and ends in ShowItemLevelUp, which unlocks and
// redraws. The helpers taking a page type are where ingredients and machines part ways; most of
// the rest is shared.
constexpr int kPipCount = 3;
constexpr Color kPriceColor{182, 99, 23};
constexpr Color kPriceTooHighColor{207, 39, 39};
constexpr Vec2 kPricePosition{120, -50};
// Leaves room for the price in coins and gems.
constexpr Vec2 kPriceTooHighPosition{50, -20};
// An item's name shrinks to fit its title from this font size (points).
constexpr int kItemTitleFontSize = 28;
// A new item is unveiled this long after its page has built (seconds).
constexpr float kUnveilDelay = 0.5f;

bool IsMachines(EChapterInfoSubType page) { return page == EChapterInfoSubType::kMachines; }

// The count and ItemAt must pass the same flag for machines, or the indexes would no longer match
// the items.
int ItemCount(EChapterInfoSubType page, const ChapterInfo& chapter) {
  return IsMachines(page) ? chapter.GetMachinesNum(true) : chapter.GetBaseFoodsNum();
}

KitchenItemInfo* ItemAt(EChapterInfoSubType page, const ChapterInfo& chapter, int index) {
  // RecommendedIndex may give -1, and callers pass that straight in, so a negative index has to
  // yield null rather than reach the chapter.
  if (index < 0) return nullptr;
  if (IsMachines(page)) return chapter.GetMachine(index, true);
  return chapter.GetBaseFood(index);
}

// -1 when there is nothing to upgrade.
int RecommendedIndex(EChapterInfoSubType page, const ChapterInfo& chapter) {
  return IsMachines(page) ? chapter.GetNeedLevelUpMachineIndex() : chapter.GetNeedLevelUpBaseFoodIndex();
}

// An item with fewer levels than there are pips uses the last ones.
void ShowPips(const Node* bar, const KitchenItemInfo& item) {
  for (int pip = 1; pip <= kPipCount; ++pip) {
    // Shifts levels to the right-hand pips. With level_max 2, pip 1 stands for level 0 and is
    // hidden, while pips 2 and 3 stand for levels 1 and 2. With level_max 3 the pip number is the
    // level.
    const int level = pip - (kPipCount - item.level_max());
    const auto box = ViewLogic::GetNumberedChild<CheckBox>(bar, "CheckBox_level", pip);
    box.SetVisible(level >= 1 && item.IsPassConditionLevel());
    box->set_selected(item.cur_level() >= level);
  }
}

void ShowFigure(const Node* detail, std::string_view name, bool shown, const KitchenItemInfo& item,
                const std::string& now, const std::string& next) {
  const auto row = ViewLogic::GetChild(detail, name);
  // A locked item shows no figures, but one at its top level does, whatever its unlock condition
  // says.
  row.SetVisible(shown && (item.IsLevelMax() || item.IsPassConditionLevel()));
  ViewLogic::SetChildText(row, "Text_cur", now);
  // Text_next is a child of the arrow, so hiding the arrow at the top level hides the next figure
  // with it.
  ViewLogic::GetChild(row, "Image_arrow").SetVisible(!item.IsLevelMax());
  ViewLogic::SetChildText(row, "Image_arrow/Text_next", next);
}

void ShowFigures(const Node* detail, const KitchenItemInfo& item) {
  if (const auto* food = dynamic_cast<const BaseFoodInfo*>(&item)) {
    ShowFigure(detail, "Node_price", true, item, food->GetCurAttributionStr(), food->GetNextAttributionStr());
  } else if (const auto* machine = dynamic_cast<const MachineInfo*>(&item)) {
    // A match machine has no making time to show, so its time row is hidden while its number row
    // stays.
    const bool takes_time = !machine->static_machine().is_match_machine();
    ShowFigure(detail, "Node_time", takes_time, item, machine->GetCurMakingTimeStr(), machine->GetNextMakingTimeStr());
    ShowFigure(detail, "Node_num", true, item, machine->GetCurMakingMaxNumStr(), machine->GetNextMakingMaxNumStr());
  }
}

void ShowPrice(const Node* detail, int price) {
  const EconomyList& wallet = User().GetEconomyList();
  // When the coins fall short, the full price turns red and moves aside, and Node_less shows the
  // split into coins and gems. When they suffice, this returns early without touching Node_less,
  // so the caller must have hidden it beforehand.
  const bool too_high = wallet.IsCoinCostLess(price);
  const auto coins = ViewLogic::GetChild(detail, "Image_coin");
  coins.Show();
  coins->set_position(too_high ? kPriceTooHighPosition : kPricePosition);
  ViewLogic::SetChildText(coins, "Text_coin", std::to_string(price));
  ViewLogic::GetChild<Text>(coins, "Text_coin")->set_text_color(too_high ? kPriceTooHighColor : kPriceColor);
  if (!too_high) return;

  const auto split = ViewLogic::GetChild(detail, "Node_less");
  const int coin_part = wallet.GetCoinLessCoinCost(price);
  split.Show();
  ViewLogic::SetChildText(split, "Image_coin/Text_coin", std::to_string(coin_part));
  ViewLogic::SetChildText(split, "Image_gem/Text_gem", std::to_string(wallet.GetCoinLessGemCost(price)));
  // With no coins to contribute, the coin amount and the plus sign go, leaving the gem amount
  // alone.
  SetChildrenVisible(split, {"Image_coin", "Text_add"}, coin_part > 0);
}

void ShowUnlockLevel(const Node* detail, const LevelInfo* level) {
  // Without a level to name, the text stays hidden, as FillItemDetail left it.
  if (!level) return;
  ViewLogic::GetChild(detail, "Text_lock").Show();
  ViewLogic::SetChildText(
      detail, "Text_lock",
      GameStringTbl::SharedGameStringTbl().sign_str(EStringId::kUnlocksAtLevel, level->level_id(), "#"), true);
}

}  // namespace

// The callbacks hold the page by reference and the chapter by pointer, so both must outlive the
// grid's building. Cells are filled unselected and unrecommended; ItemsPageReady adds those
// effects once the cells exist.
void GameChapterView::BuildItemsPage(const Page& page, ChapterInfo* chapter, const Callback& done, int class_id) {
  CellGrid(
      page.list, page.cell_template, ItemCount(page.type, *chapter),
      [this, &page, chapter](int index, Widget* cell) { FillItemCell(page, chapter, index, cell, false, false); },
      [this, &page, chapter, done, class_id] { return ItemsPageReady(page, chapter, done, class_id); }, nullptr);
}

// Scrolls to the item that was asked for; else selects the one to upgrade next, else the last, and shows its detail.
Widget* GameChapterView::ItemsPageReady(const Page& page, ChapterInfo* chapter, const Callback& done, int class_id) {
  // A class_id of 0 means that no particular item was asked for. For any other id the cell is just
  // looked up and returned, and the detail panel is not filled here.
  Widget* cell = class_id != 0 ? GetCell(page, class_id) : ShowItemsPageDetail(page, chapter);
  Call(done);
  // While new items are still pending, the menu buttons and the list are left as they are.
  if (new_items_pending_ == 0) {
    UnlockMenuBtns();
    page.list->set_enabled(true);
  }
  return cell;
}

Widget* GameChapterView::ShowItemsPageDetail(const Page& page, ChapterInfo* chapter) {
  const int recommended = RecommendedIndex(page.type, *chapter);
  // If nothing is recommended, five items give index 4. An empty page gives -1, for which
  // GetItemCell returns null and the method stops.
  const int index = recommended >= 0 ? recommended : ItemCount(page.type, *chapter) - 1;
  Widget* cell = GetItemCell(page, chapter, index);
  // This check also covers the item: GetItemCell returns a cell only for an item that exists, so
  // the item below needs no check of its own.
  if (!cell) return nullptr;
  KitchenItemInfo* item = ItemAt(page.type, *chapter, index);
  // A new item's highlight is left to the unveiling callback in FillItemCell, so it does not start
  // before the item is revealed.
  if (index == recommended && !item->is_ui_new()) RecommendEffectCellItem(cell);
  FadeInDetail(page, false);
  FillItemDetail(page, item, index, cell);
  return cell;
}

void GameChapterView::FillItemCell(const Page& page, ChapterInfo* chapter, int index, Widget* cell, bool recommend,
                                   bool selected) {
  KitchenItemInfo* item = ItemAt(page.type, *chapter, index);
  if (!Verify(item, IsMachines(page.type) ? "RefreshChapterMachineInfo" : "RefreshChapterBaseFoodInfo")) return;
  // Cells are refilled after a level-up, so earlier effects are cleared first. Callers that want
  // the recommendation effect must start it after this method, not before.
  StopEffectCellItem(cell);
  // GetCell is given this same class id later to find the cell again.
  cell->set_tag(item->cls_id());
  if (selected) {
    SelectEffectCellItem(cell);
  } else {
    UnselectEffectCellItem(cell);
  }

  const bool available = item->IsPassConditionLevel();
  // An item is unveiled when it is unlocked, still marked new and not yet upgraded. Until the
  // effect has run, its cell looks locked: the icon is hidden and the lock shown.
  const bool unveil = available && item->is_ui_new() && !item->IsAlreadyLevelUp();
  const auto icon = GetChild<ImageView>(cell, "Image_icon");
  if (const ShopItemInfo* look = item->GetCurShopItem()) RefreshImageRes(icon, look->GetIconStaticRes(), true);
  icon.SetVisible(available && !unveil);
  GetChild(cell, "Image_lock").SetVisible(!icon.visible());
  GetChild(cell, "Image_recommend").SetVisible(recommend && !item->is_ui_new());
  const auto bar = GetChild<ImageView>(cell, "Image_lv");
  RefreshImageResId(bar, available ? EResId::kItemLevelBar : EResId::kItemLevelBarLocked);
  ShowPips(bar, *item);

  if (unveil) {
    const auto unveiled = [this, &page, chapter, item, index, cell] {
      item->TriggerUINew();
      // The recommendation is worked out when the unveiling happens, as it may have changed since
      // the cell was filled.
      if (index == RecommendedIndex(page.type, *chapter)) RecommendEffectCellItem(cell);
    };
    TriggerNewItemEffect(cell, unveiled, kUnveilDelay);
  }

  const auto select = [this, &page, item, index, cell] {
    // Ignores the tap while the detail panel has no item yet, or when it already shows this one.
    // Returning before SetItemsEnable leaves the cells enabled.
    if (page.detail->tag() == 0 || page.detail->tag() == item->cls_id()) return;
    // Keeps the other cells from being tapped during this selection; the callback passed next to
    // AddTouchListener enables them again.
    SetItemsEnable(page, false);
    SelectItem(page, item, index, cell);
  };
  AddTouchListener(
      cell, {}, select, [&page] { SetItemsEnable(page, true); }, {}, true, kClickSound, true);
}

void GameChapterView::SelectItem(const Page& page, KitchenItemInfo* item, int index, Widget* cell) {
  // Must come before FillItemDetail, which overwrites the panel's tag: until then the tag still
  // names the item being left.
  UnselectEffectCellItem(GetCell(page, page.detail->tag()));
  FadeInDetail(page, true);
  FillItemDetail(page, item, index, cell);
  StopEffectCellItem(cell);
}

void GameChapterView::FillItemDetail(const Page& page, KitchenItemInfo* item, int index, Widget* cell) {
  page.detail->set_tag(item->cls_id());
  SelectEffectCellItem(cell);
  SetText(GetChild<Text>(page.detail, "Text_title"), item->GetName(), true, false, kItemTitleFontSize);
  // The panel is reused for every item, so all the optional parts are hidden first and each branch
  // below shows just what it needs. Otherwise a price or lock text from the previous item could
  // remain.
  SetChildrenVisible(page.detail, {"Node_reward", "Image_coin", "Node_less", "Text_lock", "Button_levelup"}, false);
  ShowFigures(page.detail, *item);

  const auto button = GetChild<Button>(page.detail, "Button_levelup");
  if (item->IsLevelMax()) {
    // At the top level the same button resets the item instead, and is offered only in edit or
    // all-open mode.
    OfferDetailButton(button, User().is_edit() || User().is_all_open(),
                      [this, &page, item, index] { PressResetLevel(page, item, index); });
  } else if (item->IsPassConditionLevel()) {
    GetChild(page.detail, "Node_reward").Show();
    SetChildText(page.detail, "Node_reward/Image_exp/Text_value", std::to_string(item->GetLevelUpExp()));
    ShowPrice(page.detail, item->GetNextCoinCost());
    OfferDetailButton(button, true, [this, &page, item, index] { PressLevelUp(page, item, index); });
  } else {
    ShowUnlockLevel(page.detail, item->GetConditionLevel());
  }
}

// Locks the page before the click effect plays, so a second press cannot start another purchase
// meanwhile. Each outcome of LevelUpItem has to unlock it again: success in ShowItemLevelUp,
// cancelling in its callback, and a refusal right after the call.
void GameChapterView::PressLevelUp(const Page& page, KitchenItemInfo* item, int index) {
  EnableUpgrading(page, false);
  ClickEffect(GetChild(page.detail, "Button_levelup"),
              Guard([this, &page, item, index] { LevelUpItem(page, item, index); }));
}

void GameChapterView::EnableUpgrading(const Page& page, bool enable) {
  EnableMenuBtns(enable);
  GetChild<Button>(page.detail, "Button_levelup")->set_enabled(enable);
  page.list->set_enabled(enable);
}

void GameChapterView::LevelUpItem(const Page& page, KitchenItemInfo* item, int index) {
  const Callback done = Guard([this, &page, item, index] { ShowItemLevelUp(page, item, index); });
  const Callback cancelled = Guard([this, &page] { EnableUpgrading(page, true); });
  Node* exp_source = GetChild(page.detail, "Node_reward/Image_exp");
  const bool affordable = IsMachines(page.type)
                              ? Economy().LevelUpMachine(item->cls_id(), done, cancelled, exp_source)
                              : Economy().LevelUpBaseFood(item->cls_id(), done, cancelled, exp_source);
  // From here on, one of the two callbacks finishes the job. If the economy refuses, the page is
  // unlocked here and the free coins check follows.
  if (affordable) return;
  EnableUpgrading(page, true);
  Runtime().CheckFreeCoins({});
}

// The cell is looked up afresh: the page may have been rebuilt while the player was paying.
void GameChapterView::ShowItemLevelUp(const Page& page, KitchenItemInfo* item, int index) {
  // Comes before the early return below, so the page is unlocked even if its cell is gone.
  EnableUpgrading(page, true);
  ChapterInfo* chapter = item->GetChapterInfo();
  Widget* cell = GetCell(page, item->cls_id());
  if (!chapter || !cell) return;

  // Worked out after the upgrade, since the new level may move the recommendation to another item
  // or leave none, giving -1.
  const int next_index = RecommendedIndex(page.type, *chapter);
  FillItemCell(page, chapter, index, cell, index == next_index, true);
  RefreshTabMarks(chapter);
  Widget* next_cell = GetItemCell(page, chapter, next_index);
  // Has to follow FillItemCell, which stops a cell's effects: the next item may be the one just
  // upgraded.
  if (next_cell) RecommendEffectCellItem(next_cell);
  // Once an item is finished, the detail moves on to the next recommended one. If item 2 reaches
  // its top level and item 4 is recommended, the panel shows item 4. With no next cell, it stays
  // on the finished item.
  if (item->IsLevelMax() && next_cell) {
    // The finished item's cell is let go; the next one keeps the recommendation just started on it.
    UnselectEffectCellItem(cell);
    StopEffectCellItem(cell);
    FadeInDetail(page, true);
    FillItemDetail(page, ItemAt(page.type, *chapter, next_index), next_index, next_cell);
  } else {
    FillItemDetail(page, item, index, cell);
  }
  // Plays on the upgraded item's cell even when the detail has moved on.
  TriggerItemGradeUpEffect(cell);
}

void GameChapterView::PressResetLevel(const Page& page, KitchenItemInfo* item, int index) {
  const auto button = GetChild<Button>(page.detail, "Button_levelup");
  button->set_enabled(false);
  ClickEffect(button, Guard([this, &page, item, index] {
                // The reset happens before the cell is looked up, so it stands even if there is no
                // cell left to redraw.
                item->ResetLevel();
                Widget* cell = GetCell(page, item->cls_id());
                if (!cell) return;
                TriggerItemGradeUpEffect(cell);
                FillItemCell(page, item->GetChapterInfo(), index, cell, false, true);
                FillItemDetail(page, item, index, cell);
              }));
}

// Gives null for an index without an item, -1 included, so callers can pass a recommended index
// unchecked.
Widget* GameChapterView::GetItemCell(const Page& page, ChapterInfo* chapter, int index) {
  const KitchenItemInfo* item = ItemAt(page.type, *chapter, index);
  return item ? GetCell(page, item->cls_id()) : nullptr;
}

int GameChapterView::SetItemsEnable(const Page& page, bool enable) {
  // Works on the chapter currently selected, not on one passed in. Without a selection it changes
  // nothing and returns 0.
  ChapterInfo* chapter = Runtime().GetSelectChapterInfo();
  const int count = chapter ? ItemCount(page.type, *chapter) : 0;
  for (int index = 0; index < count; ++index) {
    Widget* cell = GetItemCell(page, chapter, index);
    // An item without a cell is reported through the check and skipped, yet still counts in the
    // returned total.
    if (User().CheckConditionForDevAssert(cell != nullptr)) cell->set_enabled(enable);
  }
  return count;
}

// Sets both marks whichever page was upgraded. A tab is marked while its page has at least one
// item to recommend, index 0 included.
void GameChapterView::RefreshTabMarks(ChapterInfo* chapter) {
  SetBaseFoodMenuBtnRecommend(RecommendedIndex(basefoods_.type, *chapter) >= 0);
  SetMachineMenuBtnRecommend(RecommendedIndex(machines_.type, *chapter) >= 0);
}

void GameChapterView::SetBaseFoodMenuBtnRecommend(bool show) {
  GetChild(GetMenuIcon(basefoods_.type), "Image_mark").SetVisible(show);
}
void GameChapterView::SetMachineMenuBtnRecommend(bool show) {
  GetChild(GetMenuIcon(machines_.type), "Image_mark").SetVisible(show);
}

bool GameChapterView::RefreshChapterBaseFoodInfo(ChapterInfo* chapter, int index, Widget* cell, bool recommend,
                                                 bool selected) {
  FillItemCell(basefoods_, chapter, index, cell, recommend, selected);
  // The result is true even if FillItemCell found no item and left the cell alone.
  return true;
}

bool GameChapterView::RefreshChapterMachineInfo(ChapterInfo* chapter, int index, Widget* cell, bool recommend,
                                                bool selected) {
  FillItemCell(machines_, chapter, index, cell, recommend, selected);
  return true;
}

void GameChapterView::RefreshChapterBaseFoodDetail(BaseFoodInfo* item, int index, Widget* cell) {
  FillItemDetail(basefoods_, item, index, cell);
}
void GameChapterView::RefreshChapterMachineDetail(MachineInfo* item, int index, Widget* cell) {
  FillItemDetail(machines_, item, index, cell);
}
// Goes straight to LevelUpItem, without the locking and click effect of PressLevelUp. The cell is
// not needed, because ShowItemLevelUp looks it up by class id.
void GameChapterView::HandleChapterBaseFoodLevelUp(BaseFoodInfo* item, int index, Widget* /*cell*/) {
  LevelUpItem(basefoods_, item, index);
}
void GameChapterView::HandleChapterMachineLevelUp(MachineInfo* item, int index, Widget* /*cell*/) {
  LevelUpItem(machines_, item, index);
}
Widget* GameChapterView::GetChapterBaseFoodItem(int class_id) const { return GetCell(basefoods_, class_id); }
Widget* GameChapterView::GetChapterMachineItem(int class_id) const { return GetCell(machines_, class_id); }
int GameChapterView::SetBaseFoodsItemEnable(bool enable) { return SetItemsEnable(basefoods_, enable); }
int GameChapterView::SetMachinesItemEnable(bool enable) { return SetItemsEnable(machines_, enable); }
// Only finds the cell at this index; starting the effect is left to the caller.
Widget* GameChapterView::RefreshChapterBaseFoodRecommend(ChapterInfo* chapter, int index) const {
  return GetItemCell(basefoods_, chapter, index);
}
Widget* GameChapterView::RefreshChapterMachineRecommend(ChapterInfo* chapter, int index) const {
  return GetItemCell(machines_, chapter, index);
}
