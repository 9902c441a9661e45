/*
 * Sells, unlocks and consumes the player's shop items and keeps the results in two records. The
 * items hold the live state, while unlocked_ids_ and stacks_ mirror the records: purchases and
 * stack changes alter the item first, then the mirror, then save. Reset goes the other way and
 * rebuilds the items from the mirrors, so a change that reached only an item is lost there.
 * Purchases test the item before paying, because nothing here gives money back.
 */
#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemList.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/Queries.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EShopItemLimitType.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/Data/Static/StaticShopTbl.h"
#include "Classes/Implementary/GameRecord/GameRecordManager.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Log.h"

namespace {

constexpr const char* kEmptyRecord = "{}";

bool IsOfType(const ShopItemInfo* item, EGameObjectType type) { return item->static_shop_item()->obj_type() == type; }

// Appends the items of a type that pass `test`.
template <typename Test>
void AppendOfType(const InfoMap<ShopItemInfo>& all, EGameObjectType type, std::vector<ShopItemInfo*>& items,
                  Test test) {
  // std::invoke lets the test be a plain function, a lambda or a member function such as
  // &ShopItemInfo::HasStack. It runs only for items of the right type.
  std::ranges::copy_if(all, std::back_inserter(items),
                       [&](const ShopItemInfo* item) { return IsOfType(item, type) && std::invoke(test, item); });
}

bool AnyItem(const ShopItemInfo* /*item*/) { return true; }

// The {id, stack} rows of a stack record, in their stored order; a damaged row is left out.
std::vector<std::pair<int, int>> StackRows(const std::string& record) {
  std::vector<Utils::Ints> rows;
  if (record != kEmptyRecord) Utils::SplitStringTo2dInt(record, rows);
  std::vector<std::pair<int, int>> stacks;
  for (const Utils::Ints& row : rows) {
    if (row.size() >= 2) stacks.emplace_back(row[0], row[1]);
  }
  return stacks;
}

bool PayPackage(const StaticShopItem& row) {
  WealthPackage paid;
  return User().GetEconomyList().EconomyConsume(row.economy_id(), paid);
}

bool PayCoins(const StaticShopItem& row, int count) {
  WealthPackage paid;
  return User().GetEconomyList().EconomyConsumeForCoin(row.economy_id(), count, paid);
}

bool PayGems(const StaticShopItem& row, int count) {
  WealthPackage paid;
  return User().GetEconomyList().EconomyConsumeForGem(row.economy_id(), count, paid);
}

// Paying for such an item would buy nothing.
bool IsOwnedInFull(const ShopItemInfo& item) { return item.is_unlock() && item.IsStackMax(); }

}  // namespace

bool ShopItemList::Initialize() {
  // Both records are read before Reset, which copies them into the items, and the items are filled
  // before it because it walks them.
  ReadRecords();
  ReadItemStack();
  items_.Fill(StaticShopTbl::SharedStaticShopTbl().static_shop_tbl(), "Initialize...shop_item_info is null !");
  Reset();
  engine::Log("----c++-----ShopItemList::Initialize");
  return true;
}

void ShopItemList::Clear() { items_.Clear(); }

void ShopItemList::Reset() {
  for (ShopItemInfo* item : items_) {
    item->Reset();
    // The record can only add an unlock; an item that is unlocked by default stays so without one.
    // The stack is taken as stored, without applying the limit.
    if (IsRecordExistId(ToInt(item->id()))) item->set_is_unlock(true);
    item->set_cur_stack(GetItemStack(item->id()));
  }
}

ShopItemInfo* ShopItemList::shopitem_info(EShopItemId id) const { return items_.Find(ToInt(id)); }

ShopItemInfo* ShopItemList::shopitem_info_for_index(int index) const {
  ShopItemInfo* item = items_.At(index);
  engine::Verify(item);
  return item;
}

ShopItemInfo* ShopItemList::RequireItem(EShopItemId id, std::source_location where) const {
  ShopItemInfo* item = shopitem_info(id);
  // The default for `where` is the place of the call, so the failure names the operation that
  // asked and not this helper.
  if (!item) engine::Fail({}, where);
  return item;
}

bool ShopItemList::IsLock(EShopItemId id) const {
  const ShopItemInfo* item = RequireItem(id);
  // An unknown id answers false, the same as an unlocked item.
  return item && !item->is_unlock();
}

bool ShopItemList::Unlock(EShopItemId id, int count) {
  ShopItemInfo* item = RequireItem(id);
  if (!item || (item->is_unlock() && count == 0)) return false;

  const StaticShopItem& row = *item->static_shop_item();
  switch (row.limit_type()) {
    case EShopItemLimitType::kByUnlockType:
      return UnlockByType(*item, count);
    case EShopItemLimitType::kPackage:
      if (IsOwnedInFull(*item) || !PayPackage(row)) return false;
      // This purchase does not add the item to the unlock record, so Reset cannot bring the unlock
      // back from it. The stack is different: ShopItemInfo::Unlock saves it.
      item->Unlock(count);
      return true;
    case EShopItemLimitType::kRepeatable:
      // Only pays: neither the flag nor the stack changes and `count` is not used, so the item can
      // be bought again.
      return PayPackage(row);
    default:
      return false;
  }
}

bool ShopItemList::UnlockByType(ShopItemInfo& item, int count) {
  using enum EShopItemUnlockType;
  const StaticShopItem& row = *item.static_shop_item();
  const EShopItemUnlockType type = row.unlock_type();
  if (type == kCoin || type == kGem) {
    // A full item is refused before any payment is tried. The types that pass the range test below
    // unlock free of charge, and that test depends on the order of the enum: a type placed between
    // kNotForSale and kWishReward would be free as well.
    if (IsOwnedInFull(item) || !(type == kCoin ? PayCoins(row, count) : PayGems(row, count))) return false;
  } else if (type != kDefault && (type < kNotForSale || type > kWishReward)) {
    return false;
  }
  UnlockAndRecord(item, count);
  return true;
}

bool ShopItemList::UnlockForCoin(EShopItemId id, int count) {
  return PayAndUnlock(id, count, [count](const StaticShopItem& row) { return PayCoins(row, count); });
}

bool ShopItemList::UnlockForGem(EShopItemId id, int count, bool repeat) {
  return PayAndUnlock(id, count, [=](const StaticShopItem& row) { return PayGems(row, repeat ? count : 1); });
}

bool ShopItemList::UnlockForCrystal(EShopItemId id, int count) {
  return PayAndUnlock(id, count, [count](const StaticShopItem& row) {
    WealthPackage paid;
    return User().GetEconomyList().EconomyConsumeForCrystal(row.economy_id(), count, paid);
  });
}

bool ShopItemList::PayAndUnlock(EShopItemId id, int count, const std::function<bool(const StaticShopItem&)>& pay,
                                std::source_location where) {
  ShopItemInfo* item = RequireItem(id, where);
  // The payment comes last, so the other refusals happen before money is taken. A full stack
  // refuses even a locked item.
  if (!item || (item->is_unlock() && count == 0) || item->IsStackMax() || !pay(*item->static_shop_item())) return false;
  UnlockAndRecord(*item, count);
  return true;
}

void ShopItemList::UnlockAndRecord(ShopItemInfo& item, int count) {
  // An unchanged item is not recorded. A stack that grew has already been saved inside
  // ShopItemInfo::Unlock, so only the unlock is left to store.
  if (item.Unlock(count)) UpdateRecord(item.id());
}

bool ShopItemList::ForceUnlock(EShopItemId id, bool save) {
  ShopItemInfo* item = RequireItem(id);
  // Adds one to the stack as well as unlocking, without payment. When `save` is false the id is
  // not added to the unlock record, yet a stack that grew is still saved.
  if (!item || !item->Unlock(1)) return false;
  if (save) UpdateRecord(id);
  return true;
}

bool ShopItemList::Relock(EShopItemId id) {
  ShopItemInfo* item = RequireItem(id);
  if (!item) return false;
  // The stack is kept. An item that is unlocked by default is unlocked again at the next Reset,
  // since no record says that it was locked.
  item->set_is_unlock(false);
  RemoveRecord(id);
  return true;
}

void ShopItemList::ResetTempUnlock() {
  for (ShopItemInfo* item : items_) {
    if (item->static_shop_item()->limit_type() == EShopItemLimitType::kPackage) item->set_is_unlock(false);
  }
}

bool ShopItemList::AddStackOnly(EShopItemId id, int count) {
  ShopItemInfo* item = RequireItem(id);
  if (!item || !item->AddStack(count)) return false;
  UpdateItemStack(item);
  SaveItemStack();
  return true;
}

bool ShopItemList::ConsumeStack(EShopItemId id, int count) {
  ShopItemInfo* item = RequireItem(id);
  return item && ConsumeStack(item, count);
}

bool ShopItemList::ConsumeStack(ShopItemInfo* item, int count) {
  if (!engine::Verify(item) || !item->ConsumeStack(count)) return false;
  UpdateItemStack(item);
  SaveItemStack();
  return true;
}

bool ShopItemList::ConsumeItemsStack(const std::vector<GameItemInfo>& entries) {
  // Counted before anything is taken: taking the entries before a short one and then answering false would lose
  // those boosters while telling the caller that nothing was spent. An item named twice needs both counts.
  std::map<ShopItemInfo*, int> needs;
  for (const GameItemInfo& entry : entries) {
    ShopItemInfo* item = entry.item_info();
    if (!engine::Verify(item)) return false;
    // With 3 held and two entries of 2 for the same item, the sum is 2 after the first and 4 after
    // the second, so the whole request is refused with all 3 still held.
    needs[item] += entry.stack();
    if (item->cur_stack() < needs[item]) return false;
  }
  for (const auto& [item, count] : needs) {
    // The sums were checked above, so this cannot fall short. One save after the loop covers all
    // of the items.
    item->ConsumeStack(count);
    UpdateItemStack(item);
  }
  SaveItemStack();
  return true;
}

ShopItemInfo* ShopItemList::GetObjLockShopItem(EGameObjectType type) const {
  return FindFirst(items_, [type](const ShopItemInfo* item) { return IsOfType(item, type) && !item->is_unlock(); });
}

int ShopItemList::GetUnlockShopItemNum(EGameObjectType type) const {
  return CountOf(items_, [type](const ShopItemInfo* item) { return IsOfType(item, type) && item->is_unlock(); });
}

void ShopItemList::GetObjUnlockShopItems(EGameObjectType type, std::vector<ShopItemInfo*>& items) const {
  AppendOfType(items_, type, items, &ShopItemInfo::is_unlock);
}
void ShopItemList::GetObjStackShopItems(EGameObjectType type, std::vector<ShopItemInfo*>& items) const {
  AppendOfType(items_, type, items, &ShopItemInfo::HasStack);
}
void ShopItemList::GetObjShopItems(EGameObjectType type, std::vector<ShopItemInfo*>& items) const {
  AppendOfType(items_, type, items, AnyItem);
}

void ShopItemList::UpdateRecord(EShopItemId id) {
  if (IsRecordExistId(ToInt(id))) return;
  unlocked_ids_.push_back(ToInt(id));
  SaveRecords();
}

void ShopItemList::RemoveRecord(EShopItemId id) {
  if (Utils::RemoveVectorElement(unlocked_ids_, ToInt(id))) SaveRecords();
}

bool ShopItemList::IsRecordExistId(int id) const { return Utils::existVectorElement(unlocked_ids_, id); }

void ShopItemList::ReadRecords() {
  unlocked_ids_.clear();
  const std::string record = Common::SharedRecord().GetRecord(ERecordId::kShopItemUnlocks, kEmptyRecord);
  // A bracket marks the form with rows. Whichever form was read, only the ids are kept, and the
  // next SaveRecords writes them as a plain list.
  if (record.find('[') == std::string::npos) {
    Utils::SplitStringToInt(record, unlocked_ids_);
    return;
  }
  // The record's other form has a row for each item, which begins with its id.
  std::vector<Utils::Ints> rows;
  Utils::SplitStringTo2dInt(record, rows);
  for (const Utils::Ints& row : rows) {
    if (!row.empty()) unlocked_ids_.push_back(row.front());
  }
}

void ShopItemList::SaveRecords() const {
  Common::SharedRecord().SetRecord(ERecordId::kShopItemUnlocks, Utils::ToStringFromIntArray(unlocked_ids_));
}

void ShopItemList::UpdateItemStack(const ShopItemInfo* item) {
  const int id = ToInt(item->id());
  // A positive stack overwrites its row without reaching the erase. A stack of 0 removes the row
  // if there is one, and stores a row of 0 only where there was none; GetItemStack answers 0 in
  // both cases.
  if (item->HasStack() || stacks_.erase(id) == 0) stacks_[id] = item->cur_stack();
}

void ShopItemList::RemoveItemStack(EShopItemId id) {
  // Changes the record but not the item, which keeps its stack until the next Reset.
  if (stacks_.erase(ToInt(id)) > 0) SaveItemStack();
}

int ShopItemList::GetItemStack(EShopItemId id) const {
  const auto found = stacks_.find(ToInt(id));
  return found == stacks_.end() ? 0 : found->second;
}

void ShopItemList::ReadItemStack() {
  stacks_.clear();
  const std::string record = Common::SharedRecord().GetRecord(ERecordId::kShopItemStacks, kEmptyRecord);
  for (const auto& [id, stack] : StackRows(record)) stacks_[id] = stack;
}

void ShopItemList::SaveItemStack() const {
  std::vector<Utils::Ints> rows;
  for (const auto& [id, stack] : stacks_) rows.push_back({id, stack});
  Common::SharedRecord().SetRecord(ERecordId::kShopItemStacks, Utils::ToStringFromInt2dArray(rows));
}

bool ShopItemList::CheckItemsNeedDiscover(const std::string& remote) const {
  if (remote.empty()) return false;
  const std::string local = Common::SharedRecord().GetRecord(ERecordId::kShopItemStacks, kEmptyRecord);
  if (local == kEmptyRecord) return true;

  // By position, damaged rows included, so that one damaged row does not shift every later pair; this errs
  // towards asking the player. A damaged remote row holds no stack to ask for; a damaged local row lacks one.
  std::vector<Utils::Ints> ours;
  std::vector<Utils::Ints> theirs;
  Utils::SplitStringTo2dInt(local, ours);
  Utils::SplitStringTo2dInt(remote, theirs);
  // A longer remote list has a row without a local partner. This test also guarantees that ours[i]
  // exists in the loop.
  if (ours.size() < theirs.size()) return true;
  const auto is_stack = [](const Utils::Ints& row) { return row.size() >= 2; };
  for (std::size_t i = 0; i < theirs.size(); ++i) {
    if (!is_stack(theirs[i])) continue;
    // Local rows {5, 2} and {7, 1} against remote rows {5, 2} and {7, 3} answer true, because 1 is
    // less than 3; with the two sides swapped the answer is false.
    if (!is_stack(ours[i]) || ours[i][0] != theirs[i][0] || ours[i][1] < theirs[i][1]) return true;
  }
  return false;
}
