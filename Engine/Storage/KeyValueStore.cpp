#include "Engine/Storage/KeyValueStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <utility>
#include <vector>

#include "Engine/Base/Log.h"

namespace engine {
namespace {

class Statement {
 public:
  Statement(sqlite3* database, const char* sql) { sqlite3_prepare_v2(database, sql, -1, &handle_, nullptr); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(handle_); }

  int Step() { return handle_ ? sqlite3_step(handle_) : SQLITE_ERROR; }

  bool Run(std::initializer_list<std::string_view> arguments) {
    if (!handle_) return false;
    sqlite3_reset(handle_);
    int index = 0;
    for (const std::string_view text : arguments) {
      sqlite3_bind_text(handle_, ++index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    return Step() == SQLITE_DONE;
  }

  std::string Column(int index) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle_, index));
    return text ? std::string(text, sqlite3_column_bytes(handle_, index)) : std::string();
  }

 private:
  sqlite3_stmt* handle_ = nullptr;
};

constexpr const char* kCreateTable = "CREATE TABLE store (key TEXT PRIMARY KEY, value TEXT)";
// The table above as its columns describe it: the name, the type and whether it is the primary key, in order.
constexpr std::array<std::string_view, 2> kColumns = {"key TEXT 1", "value TEXT 0"};

}  // namespace

KeyValueStore& KeyValueStore::Shared() {
  static auto* const instance = new KeyValueStore;
  return *instance;
}

bool KeyValueStore::Open(const std::string& path) {
  Close();
  error_.clear();
  if (sqlite3_open(path.c_str(), &database_) == SQLITE_OK ? Load() : NoteError()) return true;
  LogError("{}: {}", path, error_);
  Close();
  return false;
}

bool KeyValueStore::Load() {
  if (!IsWhole()) return false;
  if (IsEmpty()) {
    if (!Execute(kCreateTable)) return false;
  } else if (!HasOwnTable()) {
    error_ = "the file holds no values in the form that this store writes";
    return false;
  }
  // The game commits after every frame that changed a value. With a write-ahead log that costs one append and one sync
  // of the log, where a rollback journal took several; a kill or a power cut keeps every commit.
  if (!Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL")) return false;
  Statement rows(database_, "SELECT key, value FROM store");
  int status = SQLITE_OK;
  while ((status = rows.Step()) == SQLITE_ROW) values_[rows.Column(0)] = rows.Column(1);
  return status == SQLITE_DONE || NoteError();
}

bool KeyValueStore::IsWhole() {
  // The quick check passes an index that no longer matches its table, and one key would then read as another.
  Statement check(database_, "PRAGMA integrity_check(1)");
  if (check.Step() != SQLITE_ROW) return NoteError();
  if (check.Column(0) == "ok") return true;
  error_ = "the file is damaged";
  return false;
}

bool KeyValueStore::IsEmpty() {
  Statement pages(database_, "PRAGMA page_count");
  return pages.Step() == SQLITE_ROW && pages.Column(0) == "0";
}

// A store that was made here and lost its table, or a file that another program made, is no new store.
bool KeyValueStore::HasOwnTable() {
  Statement kind(database_, "SELECT type FROM sqlite_master WHERE name = 'store'");
  if (kind.Step() != SQLITE_ROW || kind.Column(0) != "table") return false;
  Statement info(database_, "SELECT name || ' ' || upper(type) || ' ' || pk FROM pragma_table_info('store')");
  std::vector<std::string> columns;
  while (info.Step() == SQLITE_ROW) columns.push_back(info.Column(0));
  return std::ranges::equal(columns, kColumns);
}

void KeyValueStore::Close() {
  Flush();
  Commit();
  Abandon();
}

void KeyValueStore::Abandon() {
  sqlite3_close(database_);
  database_ = nullptr;
  values_.clear();
  changed_.clear();
}

template <typename Number>
Number KeyValueStore::GetNumber(std::string_view key, Number fallback) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  const std::string& text = found->second;
  std::from_chars(text.data(), text.data() + text.size(), fallback);
  return fallback;
}

bool KeyValueStore::GetBool(std::string_view key, bool fallback) const {
  const auto found = values_.find(key);
  return found == values_.end() ? fallback : found->second == "true";
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const { return GetNumber(key, fallback); }

float KeyValueStore::GetFloat(std::string_view key, float fallback) const { return GetNumber(key, fallback); }

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::string(fallback) : found->second;
}

void KeyValueStore::SetBool(std::string_view key, bool value) { SetString(key, value ? "true" : "false"); }

void KeyValueStore::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

void KeyValueStore::SetFloat(std::string_view key, float value) { SetString(key, fmt::format("{}", value)); }

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  const auto [entry, is_new] = values_.try_emplace(std::string(key));
  if (!is_new && entry->second == value) return;
  entry->second = value;
  changed_.emplace(key);
}

void KeyValueStore::Delete(std::string_view key) {
  if (values_.erase(std::string(key)) == 0) return;
  changed_.emplace(key);
  Flush();
}

bool KeyValueStore::Commit() {
  if (!std::exchange(flush_wanted_, false) || changed_.empty() || !database_) return true;
  if (!HasMoved() && Execute("BEGIN IMMEDIATE") && WriteChanges() && Execute("COMMIT")) {
    changed_.clear();
    return true;
  }
  sqlite3_exec(database_, "ROLLBACK", nullptr, nullptr, nullptr);
  LogError("The store could not be written: {}", error_);
  return false;
}

// The log goes on taking writes for a file that was deleted or moved under it, and they would be lost with it.
bool KeyValueStore::HasMoved() {
  int moved = 0;
  if (sqlite3_file_control(database_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK || moved == 0) return false;
  error_ = "the file is gone";
  return true;
}

bool KeyValueStore::WriteChanges() {
  // In place: a replace would delete the row and its index entry and write both anew.
  Statement put(database_, "INSERT INTO store VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2");
  Statement drop(database_, "DELETE FROM store WHERE key = ?");
  for (const std::string& key : changed_) {
    const auto found = values_.find(key);
    if (!(found != values_.end() ? put.Run({key, found->second}) : drop.Run({key}))) return NoteError();
  }
  return true;
}

bool KeyValueStore::SaveCopy(const std::string& path) {
  if (!database_) return false;
  const std::string draft = path + ".part";
  std::error_code error;
  std::filesystem::remove(draft, error);
  if (!Statement(database_, "VACUUM INTO ?").Run({draft})) return NoteError();
  std::filesystem::rename(draft, path, error);
  if (error) error_ = error.message();
  return !error;
}

bool KeyValueStore::Execute(const char* sql) {
  return sqlite3_exec(database_, sql, nullptr, nullptr, nullptr) == SQLITE_OK || NoteError();
}

bool KeyValueStore::NoteError() {
  // SQLite calls a file that has been deleted or moved away under it "readonly".
  const bool is_gone = sqlite3_extended_errcode(database_) == SQLITE_READONLY_DBMOVED;
  error_ = is_gone ? "its file has been moved or deleted" : sqlite3_errmsg(database_);
  return false;
}

}  // namespace engine
