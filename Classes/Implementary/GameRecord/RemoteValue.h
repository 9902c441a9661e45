#pragma once

#include <string>
#include <variant>

#include "Classes/Implementary/GameRecord/RecordCache.h"

// A record's value as the remote database and the game centre hold it: a bool (0 for true) or an int as a number,
// a float or a text as a text.
using RemoteValue = std::variant<int, std::string>;

// What goes out for a number that was never stored.
inline constexpr int kNeverStored = -100000;

constexpr bool TravelsAsInt(ERecordType type) { return type == ERecordType::kBool || type == ERecordType::kInt; }
RemoteValue ToRemoteValue(ERecordType type, const RecordCache& value);
RecordCache FromRemoteValue(ERecordType type, const RemoteValue& value);
bool IsNeverStored(const RecordCache& value);
