#include "Classes/Implementary/Data/Static/StaticData.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <sys/stat.h>

#include <filesystem>

#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Files/Files.h"
#include "Engine/Files/JsonFile.h"

using namespace engine;

StaticData::StaticData() = default;

StaticData::~StaticData() = default;

bool StaticData::CreateDirectory(const std::string& path) {
  const mode_t mask = umask(0);
  mkdir(path.c_str(), 0777);
  umask(mask);
  std::error_code ignored;
  return std::filesystem::is_directory(path, ignored);
}

bool StaticData::CreateJson() {
  if (doc_) return false;
  doc_ = std::make_unique<rapidjson::Document>();
  return true;
}

bool StaticData::DestroyJson() {
  const bool was_open = std::exchange(doc_, nullptr) != nullptr;
  texts_.clear();
  return was_open;
}

// Parsed in place, since copying every string of every table would cost as much again as the parse. A failed parse
// leaves the document as it was, which may still point into the earlier texts.
bool StaticData::ParseJson(const std::string& path) {
  if (!doc_) return false;
  // A missing or broken file is the configuration manager's to report, by its load stage.
  std::optional<std::string> text = Files::Shared().Read(path);
  if (!text) return false;
  std::string& kept = texts_.emplace_back(std::move(*text));
  return !ParseJsonInsitu(kept.data(), *doc_);
}

// A remote text that is not JSON is ignored, as the caller keeps what it had.
bool StaticData::ParseJsonForData(const std::string& text) {
  if (!doc_) return false;
  return !engine::ParseJson(text, *doc_);
}

bool StaticData::SaveJson(const std::string& path) const {
  if (!doc_) return false;
  rapidjson::StringBuffer buffer;
  rapidjson::Writer writer(buffer);
  return doc_->Accept(writer) && Files::Write(path, {buffer.GetString(), buffer.GetSize()});
}

rapidjson::Value* StaticData::GetMember(const std::string& key, int id) const {
  if (!doc_ || !doc_->IsArray()) return nullptr;
  for (rapidjson::Value& row : doc_->GetArray()) {
    if (!row.IsObject()) continue;
    const auto cell = row.FindMember(key.c_str());
    if (cell != row.MemberEnd() && cell->value.IsInt() && cell->value.GetInt() == id) return &row;
  }
  return nullptr;
}

bool StaticData::ModifyMemberData(rapidjson::Value& row, const std::string& key, EJsonType type,
                                  const std::string& text) {
  // Without an open document there is no allocator to own a new text, and a row that is not an object has no cells:
  // nothing can be changed, so the edit says it failed rather than let an editor believe its change was made.
  if (!doc_ || !row.IsObject()) return false;
  // A column the row lacks is never added.
  if (!row.HasMember(key.c_str())) return true;
  rapidjson::Value& cell = row[key.c_str()];
  switch (type) {
    case EJsonType::kNull:
      cell.SetNull();
      break;
    case EJsonType::kFalse:
    case EJsonType::kTrue:
      cell.SetBool(type == EJsonType::kTrue);
      break;
    case EJsonType::kString:
      cell.SetString(text.data(), static_cast<rapidjson::SizeType>(text.size()), doc_->GetAllocator());
      break;
    case EJsonType::kNumber:
      cell.SetInt(Utils::toIntFromString(text));
      break;
    case EJsonType::kObject:
    case EJsonType::kArray:
      break;
  }
  return true;
}

bool StaticData::ModifyDataForID(int id, const std::string& key, const std::string& text) {
  rapidjson::Value* row = GetMember("ID", id);
  return row && ModifyMemberData(*row, key, EJsonType::kString, text);
}

bool StaticData::ModifyDataForID(int id, const std::string& key, int value) {
  rapidjson::Value* row = GetMember("ID", id);
  return row && ModifyMemberData(*row, key, EJsonType::kNumber, Utils::toStringFromInt(value));
}

std::string StaticData::EditedFileOr(const std::string& edited, const std::string& shipped) {
  return !edited.empty() && Files::Shared().Exists(edited) ? edited : shipped;
}

const rapidjson::Value& StaticData::root() const { return *doc_; }

bool StaticData::ReadFile(const std::string& path, const RootReader& read, bool keep_document) {
  if (!CreateJson()) return false;
  const bool parsed = ParseJson(path);
  if (parsed) read(root());
  if (!parsed || !keep_document) DestroyJson();
  return parsed;
}
