#pragma once

// A row of the shop item table. Items are named by other tables.
enum class EShopItemId : int {
  kNone = 0,
};
