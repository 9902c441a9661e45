/*
 * Converts between the game's text records and rows of string fields, singly or in lists. Loading
 * fetches the text and splits it; saving joins the fields and stores the result, so both sides
 * must agree on the form. IsRemoteAhead uses the same parsing to compare a remote copy of a record
 * with the local one.
 */
#include "Classes/Implementary/Data/Dynamic/StoredRow.h"

#include <utility>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/GameRecord/GameRecordManager.h"
#include "Classes/Shared/Tools/Utils.h"

StoredRow StoredRow::Parse(std::string_view text) {
  Utils::Strings fields;
  Utils::SplitString(text, fields);
  return StoredRow(std::move(fields));
}

StoredRow StoredRow::Load(ERecordId record) { return Parse(Common::SharedRecord().GetRecord(record, "")); }

void StoredRow::Save(ERecordId record) const {
  Common::SharedRecord().SetRecord(record, Utils::ToStringFromStringArray(fields_));
}

StoredRow::Rows StoredRow::ParseAll(std::string_view text) {
  std::vector<Utils::Strings> groups;
  Utils::SplitString2d(text, groups);
  return Rows(groups.begin(), groups.end());
}

StoredRow::Rows StoredRow::LoadAll(ERecordId record) { return ParseAll(Common::SharedRecord().GetRecord(record, "")); }

void StoredRow::SaveAll(ERecordId record, const Rows& rows) {
  std::vector<Utils::Strings> groups;
  groups.reserve(rows.size());
  for (const StoredRow& row : rows) groups.push_back(row.fields_);
  Common::SharedRecord().SetRecord(record, Utils::ToStringFromString2dArray(groups));
}

std::vector<std::string> StoredRow::LoadTexts(ERecordId record) {
  std::vector<std::string> texts;
  // The form must match the one in SaveTexts, or the stored text would be split in other places.
  Utils::SplitString(Common::SharedRecord().GetRecord(record, ""), texts, kRowsForm);
  return texts;
}

void StoredRow::SaveTexts(ERecordId record, const std::vector<std::string>& texts) {
  Common::SharedRecord().SetRecord(record, Utils::ToStringFromStringArray(texts, kRowsForm));
}

bool StoredRow::IsRemoteAhead(ERecordId record, std::string_view remote, int old_size,
                              const std::function<bool(StoredRow&, StoredRow&)>& is_ahead) {
  if (remote.empty()) return false;
  const std::string local = Common::SharedRecord().GetRecord(record, "");
  if (local.empty()) return true;
  Rows here = ParseAll(local);
  Rows there = ParseAll(remote);
  // Passing this test makes here[i] valid in the loop. Extra local rows are not compared and do
  // not put the remote ahead.
  if (here.size() < there.size()) return true;
  for (size_t i = 0; i < there.size(); ++i) {
    if (here[i].size() < there[i].size()) return true;
    // Rows pair up by position; their ids are read before is_ahead gets the rows, and the values
    // are dropped.
    here[i].ReadId(old_size, 0);
    there[i].ReadId(old_size, 0);
    if (is_ahead(here[i], there[i])) return true;
  }
  return false;
}

void StoredRow::LoadInts(ERecordId record, std::vector<int>& values) {
  const std::string text = Common::SharedRecord().GetRecord(record, "");
  // An empty record leaves the caller's values as they are, so defaults can be set before the
  // call.
  if (text.empty()) return;
  values.clear();
  Utils::SplitStringToInt(text, values);
}

void StoredRow::SaveInts(ERecordId record, const std::vector<int>& values) {
  Common::SharedRecord().SetRecord(record, Utils::ToStringFromIntArray(values));
}

int StoredRow::ReadId(int old_size, int position) {
  int id = position;
  // A row longer than old_size carries its own id; any other takes its position. With old_size 3
  // at position 2, a row of 4 fields reads its id, and one of 3 fields gets 2.
  if (size() > old_size) Read(id);
  return id;
}

std::string StoredRow::Encode(bool value) { return Utils::toStringFromBool(value); }
std::string StoredRow::Encode(engine::Vec2 value) { return Utils::toStringFromVec2(value); }

// The bool and Vec2 forms must read what the Encode overloads above write, since stored records
// hold that text.
void StoredRow::Decode(const std::string& text, bool& value) { value = Utils::toBoolFromString(text); }
void StoredRow::Decode(const std::string& text, int& value) { value = Utils::toIntFromString(text); }
void StoredRow::Decode(const std::string& text, std::int64_t& value) { value = Utils::toLongFromString(text); }
void StoredRow::Decode(const std::string& text, engine::Vec2& value) { value = Utils::toVec2FromString(text); }
