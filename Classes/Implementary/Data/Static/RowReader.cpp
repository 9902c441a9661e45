/*
 * Walks a JSON array of rows and converts their cells to typed values. A typed getter finds its
 * cell by key and, if the cell is missing or of the wrong kind, rejects the row and carries on
 * with an empty value instead of stopping. The visitor therefore has to test ok() after its reads
 * before it keeps the result.
 */
#include "Classes/Implementary/Data/Static/RowReader.h"

#include <rapidjson/document.h>

#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Log.h"

void RowReader::ForEachRow(const rapidjson::Value& root, std::string_view source,
                           const std::function<void(RowReader&)>& visit) {
  if (!root.IsArray()) return;
  int index = 0;
  for (const rapidjson::Value& element : root.GetArray()) {
    RowReader row(element, source, index++);
    visit(row);
  }
}

RowReader::RowReader(const rapidjson::Value& row, std::string_view source, int index)
    : row_(row), source_(source), index_(index) {}

bool RowReader::Has(std::string_view key) { return Find(key) != nullptr; }

void RowReader::Skip(std::string_view key) {
  if (!Has(key)) Reject(key, "a value");
}

int RowReader::Int(std::string_view key) {
  // IsInt is false for 5.0 and for numbers beyond the range of int, so both reject the row.
  if (const rapidjson::Value* cell = Find(key); cell && cell->IsInt()) return cell->GetInt();
  Reject(key, "an integer");
  return 0;
}

float RowReader::Float(std::string_view key) {
  if (const rapidjson::Value* cell = Find(key); cell && cell->IsNumber()) return static_cast<float>(cell->GetDouble());
  Reject(key, "a number");
  return 0;
}

engine::Rect RowReader::Rect(std::string_view key) { return Utils::toRect(Text(key).c_str()); }

engine::Color RowReader::Color(std::string_view key) { return Utils::toColor3B(Text(key)); }

std::vector<std::string> RowReader::Texts(std::string_view key) {
  std::vector<std::string> texts;
  Utils::SplitString(View(key), texts);
  return texts;
}

std::vector<std::vector<RowReader::Ints>> RowReader::Groups(std::string_view key) {
  std::vector<std::vector<Ints>> groups;
  Utils::SplitStringTo3dInt(View(key), groups);
  return groups;
}

RowReader::Ints RowReader::IntList(std::string_view key) {
  Ints numbers;
  Utils::SplitStringToInt(View(key), numbers);
  return numbers;
}

std::vector<RowReader::Ints> RowReader::IntRows(std::string_view key) {
  std::vector<Ints> rows;
  Utils::SplitStringTo2dInt(View(key), rows);
  return rows;
}

// The view points into the JSON document and must not outlive it.
std::string_view RowReader::View(std::string_view key) {
  if (const rapidjson::Value* cell = Find(key); cell && cell->IsString())
    return {cell->GetString(), cell->GetStringLength()};
  Reject(key, "a text");
  return {};
}

// The cursor stays on the cell found last, so keys asked for in file order cost few comparisons.
// With cells ID, Name and Type and the cursor on Name, asking for Type tries two cells; a missing
// key tries all three and leaves the cursor on Name again.
const rapidjson::Value* RowReader::Find(std::string_view key) {
  if (!row_.IsObject()) return nullptr;
  const unsigned count = row_.MemberCount();
  for (unsigned tried = 0; tried < count; ++tried) {
    const auto& member = row_.MemberBegin()[cursor_];
    if (key == std::string_view(member.name.GetString(), member.name.GetStringLength())) return &member.value;
    if (++cursor_ == count) cursor_ = 0;
  }
  return nullptr;
}

void RowReader::Reject(std::string_view key, std::string_view wanted) {
  // Logs the first problem of a row alone, counting rows from 1.
  if (ok_) engine::LogError(R"({}: row {} is skipped, as it needs {} under "{}")", source_, index_ + 1, wanted, key);
  ok_ = false;
}
