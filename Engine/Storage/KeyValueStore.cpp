#include "Engine/Storage/KeyValueStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>
#include <vector>

#include "Engine/Base/Log.h"
#include "Engine/Storage/Sqlite.h"
#include "Engine/Storage/StoreWriter.h"

namespace engine {
namespace {

constexpr int kStartWaitMilliseconds = 2000;

// The store's table as its columns describe it: the name, the type and whether it is the primary key, in order.
constexpr std::array<std::string_view, 2> kColumns = {"key TEXT 1", "value TEXT 0"};

}  // namespace

KeyValueStore& KeyValueStore::Shared() {
  static auto* const instance = new KeyValueStore;
  return *instance;
}

KeyValueStore::KeyValueStore() = default;

KeyValueStore::~KeyValueStore() { Close(); }

bool KeyValueStore::Open(const std::string& path) {
  Close();
  error_.clear();
  is_damaged_ = false;
  if (Connect(path) && Load(path)) return true;
  LogError("{}: {}", path, error_);
  Close();
  return false;
}

bool KeyValueStore::Connect(const std::string& path) {
  if (sqlite3_open_v2(path.c_str(), &database_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
    return NoteError();
  // Another program, such as a backup, may hold the file for a moment. A start waits for it.
  sqlite3_busy_timeout(database_, kStartWaitMilliseconds);
  return true;
}

void KeyValueStore::Disconnect() {
  writer_.reset();
  sqlite3_close(database_);
  database_ = nullptr;
}

bool KeyValueStore::Load(const std::string& path) {
  // The quick check passes an index that no longer matches its table, and one key would then read as another.
  const std::optional<std::string> verdict = Ask("PRAGMA integrity_check(1)");
  if (!verdict) return false;
  if (*verdict != "ok") return NoteDamage("the file is damaged");
  if (sqlite3_db_readonly(database_, "main") == 1) {
    error_ = "it may not be written";
    return false;
  }
  const std::optional<std::string> pages = Ask("PRAGMA page_count");
  if (!pages) return false;
  // Another's file is not changed. A new one is left to the writer, which makes its table at its first write:
  // nothing here waits for the disk.
  const bool is_new = *pages == "0";
  if (!is_new) {
    if (!HasOwnTable()) return false;
    Statement rows(database_, "SELECT key, value FROM store");
    int status = SQLITE_OK;
    while ((status = rows.Step()) == SQLITE_ROW) values_[rows.Column(0)] = rows.Column(1);
    if (status != SQLITE_DONE) return NoteError();
  }
  // In the log's mode another program's write leaves the file readable, and a start would play on unsaved: the start
  // takes the write lock once, writing nothing.
  if (!Execute("BEGIN IMMEDIATE")) return false;
  Execute("ROLLBACK");
  // The writer meets another program's lock as it would a full disk: it tries again a moment later.
  sqlite3_busy_timeout(database_, 0);
  writer_ = std::make_unique<StoreWriter>(std::exchange(database_, nullptr), path, values_, is_new);
  return true;
}

// A store that was made here and lost its table, or a file that another program made, is no new store.
bool KeyValueStore::HasOwnTable() {
  const std::optional<std::string> kind = Ask("SELECT type FROM sqlite_master WHERE name = 'store'");
  if (!kind) return false;
  Statement info(database_, "SELECT name || ' ' || upper(type) || ' ' || pk FROM pragma_table_info('store')");
  std::vector<std::string> columns;
  int status = SQLITE_OK;
  while ((status = info.Step()) == SQLITE_ROW) columns.push_back(info.Column(0));
  if (status != SQLITE_DONE) return NoteError();
  return (*kind == "table" && std::ranges::equal(columns, kColumns)) ||
         NoteDamage("the file holds no values in the form that this store writes");
}

void KeyValueStore::Close() {
  Flush();
  Commit();
  Abandon();
}

void KeyValueStore::Abandon() {
  Disconnect();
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
  if (!writer_) return true;
  if (!std::exchange(flush_wanted_, false)) return NoteFailure(writer_->failure());
  StoreWriter::Changes changes;
  for (const std::string& key : changed_) {
    const auto found = values_.find(key);
    changes.emplace(key, found != values_.end() ? std::optional(found->second) : std::nullopt);
  }
  changed_.clear();
  return NoteFailure(writer_->Hand(std::move(changes)));
}

bool KeyValueStore::WaitUntilWritten() { return !writer_ || NoteFailure(writer_->WaitUntilWritten()); }

bool KeyValueStore::SaveCopy(const std::string& path) { return writer_ && NoteFailure(writer_->SaveCopy(path)); }

bool KeyValueStore::NoteFailure(std::string failure) {
  if (failure.empty()) return true;
  error_ = std::move(failure);
  return false;
}

bool KeyValueStore::Execute(const char* sql) {
  return sqlite3_exec(database_, sql, nullptr, nullptr, nullptr) == SQLITE_OK || NoteError();
}

std::optional<std::string> KeyValueStore::Ask(const char* sql) {
  Statement statement(database_, sql);
  const int status = statement.Step();
  if (status == SQLITE_ROW) return statement.Column(0);
  if (status == SQLITE_DONE) return std::string();
  NoteError();
  return std::nullopt;
}

bool KeyValueStore::NoteError() {
  const int kind = sqlite3_extended_errcode(database_) & 0xff;
  is_damaged_ = kind == SQLITE_CORRUPT || kind == SQLITE_NOTADB;
  error_ = DescribeFailure(database_);
  return false;
}

bool KeyValueStore::NoteDamage(const char* reason) {
  is_damaged_ = true;
  error_ = reason;
  return false;
}

}  // namespace engine
