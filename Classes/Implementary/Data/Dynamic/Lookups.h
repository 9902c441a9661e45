#pragma once

#include <string>
#include <string_view>

class StaticRes;
enum class EConstantID : int;
enum class EGameEconomyId : int;
enum class EOnlineParamId : int;
enum class EResId : int;
enum class EShopItemId : int;
enum class EStringId : int;

// Short forms of what the player model keeps asking the tables.

int ConstantValue(EConstantID id);
// The remote value if there is one.
int TunedValue(EOnlineParamId remote, EConstantID fallback);
// Null for no picture.
const StaticRes* PictureOf(EResId id);
const std::string& GameText(EStringId id);
// With the value in place of "#".
std::string GameText(EStringId id, int value);
std::string GameText(EStringId id, std::string_view value);
// With the values in place of "#1", "#2" and "#3".
std::string NumberedText(EStringId id, std::string_view first, std::string_view second = {},
                         std::string_view third = {});
// 0 for an entry that does not exist.
int GemPrice(EGameEconomyId id);
EGameEconomyId EconomyIdOf(EShopItemId id);
