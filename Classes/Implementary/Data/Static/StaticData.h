#pragma once

#include <rapidjson/fwd.h>

#include <functional>
#include <list>
#include <memory>
#include <string>

#include "Engine/Base/Ref.h"

// The JSON document behind a table. It is open only while a file is read, unless an editor keeps it to change rows in
// it and write it back.
class StaticData : public engine::Ref {
 public:
  using RootReader = std::function<void(const rapidjson::Value& root)>;

  enum class EJsonType : int { kNull, kFalse, kTrue, kObject, kArray, kString, kNumber };

  StaticData();
  ~StaticData() override;

  // Also true when the directory is there already. Anyone may read and write in it.
  static bool CreateDirectory(const std::string& path);

  // False while a document is open.
  bool CreateJson();
  bool DestroyJson();
  // Each parses into the open document.
  bool ParseJson(const std::string& path);
  bool ParseJsonForData(const std::string& text);
  // Writes the open document on one line. False also when the file cannot be written: an editor that took it for
  // saved would share an earlier save, or nothing, as its edits.
  bool SaveJson(const std::string& path) const;
  // Null when none is open.
  rapidjson::Document* doc() const { return doc_.get(); }

  // The first row that holds `id` under `key`.
  rapidjson::Value* GetMember(const std::string& key, int id) const;
  // These change a cell that exists; they add none.
  bool ModifyMemberData(rapidjson::Value& row, const std::string& key, EJsonType type, const std::string& text);
  bool ModifyDataForID(int id, const std::string& key, const std::string& text);
  bool ModifyDataForID(int id, const std::string& key, int value);

 protected:
  // The file that an editor has saved, if it is there; else the shipped one.
  static std::string EditedFileOr(const std::string& edited, const std::string& shipped);

  // Of the open document.
  const rapidjson::Value& root() const;
  // Opens a document, parses the file and hands over its root. The document stays open only after a success, and
  // only when it is to be kept.
  bool ReadFile(const std::string& path, const RootReader& read, bool keep_document = false);

 private:
  // The files that the open document was parsed from. Its strings point into them, so they go with it; a list, since
  // a short text would move if its container grew.
  std::list<std::string> texts_;
  std::unique_ptr<rapidjson::Document> doc_;
};
