#pragma once

class ShopItemInfo;
enum class EShopItemId : int;

// A shop item together with a count to take or give.
class GameItemInfo {
 public:
  void AddItem(EShopItemId id, int count);
  void AddStack(int count) { stack_ += count; }
  void RemoveStack(int count) { stack_ -= count; }

  ShopItemInfo* item_info() const { return item_info_; }
  int stack() const { return stack_; }

 private:
  ShopItemInfo* item_info_ = nullptr;
  int stack_ = 0;
};
