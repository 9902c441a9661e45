/*
 * Converts a record's value to and from the int or text held remotely, and recognises the number
 * that marks a record never stored.
 */
#include "Classes/Implementary/GameRecord/RemoteValue.h"

#include "Classes/Shared/Tools/Utils.h"

RemoteValue ToRemoteValue(ERecordType type, const RecordCache& value) {
  switch (type) {
    case ERecordType::kBool:
      return Utils::toIntFromBool(value.bool_cache);
    case ERecordType::kInt:
      return value.int_cache;
    case ERecordType::kFloat:
      return Utils::toStringFromFloat(value.float_cache);
    default:
      return value.string_cache;
  }
}

// The alternative held decides first: an int never becomes a text, whatever the type says, and
// std::get below runs only once int is ruled out.
RecordCache FromRemoteValue(ERecordType type, const RemoteValue& value) {
  if (const int* number = std::get_if<int>(&value)) {
    return type == ERecordType::kBool ? RecordCache(Utils::toBoolFromInt(*number)) : RecordCache(*number);
  }
  const auto& text = std::get<std::string>(value);
  return type == ERecordType::kFloat ? RecordCache(Utils::toFloatFromString(text)) : RecordCache(text);
}

// A field not of the record's own type stays 0 and so cannot match, which lets both be tested
// without asking the type.
bool IsNeverStored(const RecordCache& value) {
  return value.int_cache == kNeverStored || value.float_cache == kNeverStored;
}
