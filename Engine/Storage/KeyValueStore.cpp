#include "Engine/Storage/KeyValueStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cerrno>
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

constexpr int kStartWaitMilliseconds = 2000;

constexpr const char* kCreateTable = "CREATE TABLE store (key TEXT PRIMARY KEY, value TEXT)";
// The table above as its columns describe it: the name, the type and whether it is the primary key, in order.
constexpr std::array<std::string_view, 2> kColumns = {"key TEXT 1", "value TEXT 0"};

// What went wrong, in words for the player where SQLite's would not do.
std::string Describe(int code, int system_error, const char* message) {
  // SQLite calls a file that has been deleted or moved away under it "readonly".
  if (code == SQLITE_READONLY_DBMOVED) return "its file has been moved or deleted";
  const int kind = code & 0xff;
  // SQLite notes the system's error only for these; otherwise it is an earlier one.
  const bool is_system = kind == SQLITE_IOERR || kind == SQLITE_CANTOPEN;
  if (kind == SQLITE_FULL || (is_system && (system_error == ENOSPC || system_error == EDQUOT)))
    return "the disk is full";
  if (kind == SQLITE_READONLY || kind == SQLITE_PERM ||
      (is_system && (system_error == EACCES || system_error == EPERM || system_error == EROFS)))
    return "it may not be written";
  if (kind == SQLITE_BUSY || kind == SQLITE_LOCKED) return "another program is using it";
  return message;
}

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
  path_ = path;
  // Another program, such as a backup, may hold the file for a moment. A start waits for it; a frame never does.
  if (Connect(kStartWaitMilliseconds) && Load()) {
    sqlite3_busy_timeout(database_, 0);
    return true;
  }
  LogError("{}: {}", path, error_);
  Close();
  return false;
}

bool KeyValueStore::Connect(int busy_milliseconds) {
  if (sqlite3_open_v2(path_.c_str(), &database_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
    return NoteError();
  sqlite3_busy_timeout(database_, busy_milliseconds);
  return true;
}

void KeyValueStore::Disconnect() {
  // The checkpoint on closing would copy a cut log's pages into the file, half of a transaction among them.
  if (database_ && log_.IsCut(path_)) sqlite3_db_config(database_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close(database_);
  database_ = nullptr;
  // After the store's own connection: the last to close checkpoints.
  checkpointer_.reset();
  log_ = {};
}

bool KeyValueStore::Load() {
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
  // A new file takes the log first, so that its table is made as any commit is; another's file is not changed.
  const bool is_new = *pages == "0";
  if (!(is_new || HasOwnTable()) || !UseLog() || (is_new && !Execute(kCreateTable))) return false;
  Statement rows(database_, "SELECT key, value FROM store");
  int status = SQLITE_OK;
  while ((status = rows.Step()) == SQLITE_ROW) values_[rows.Column(0)] = rows.Column(1);
  return status == SQLITE_DONE || NoteError();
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

bool KeyValueStore::UseLog() {
  // The game commits after every frame that changed a value. In the log a commit is one append, which the disk is
  // made to hold only at the checkpoints: a kill keeps every commit, a power cut those up to the last checkpoint.
  if (!Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 0")) return false;
  log_ = LogFile::Of(path_);
  checkpointer_ = std::make_unique<LogCheckpointer>(path_, log_);
  return true;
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
  if (!std::exchange(flush_wanted_, false) || !database_) return true;
  if (!HasMoved() && (!log_.IsCut(path_) || Reconnect())) {
    if (changed_.empty() && !rewrite_all_) return true;
    if (Execute("BEGIN IMMEDIATE") && WriteChanges() && Execute("COMMIT")) {
      changed_.clear();
      rewrite_all_ = false;
      log_ = LogFile::Of(path_);
      if (checkpointer_) checkpointer_->Wake(log_);
      return true;
    }
    sqlite3_exec(database_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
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

// The file holds what the last checkpoint left, and the commits since then went with the log; memory still has them.
bool KeyValueStore::Reconnect() {
  Log("The log of {} was removed or cut: every value is written again", path_);
  Disconnect();
  rewrite_all_ = true;
  return Connect(0) && UseLog();
}

bool KeyValueStore::WriteChanges() {
  // In place: a replace would delete the row and its index entry and write both anew.
  Statement put(database_, "INSERT INTO store VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2");
  Statement drop(database_, "DELETE FROM store WHERE key = ?");
  if (rewrite_all_) {
    if (!Execute("DELETE FROM store")) return false;
    for (const auto& [key, value] : values_)
      if (!put.Run({key, value})) return NoteError();
    return true;
  }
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

std::optional<std::string> KeyValueStore::Ask(const char* sql) {
  Statement statement(database_, sql);
  const int status = statement.Step();
  if (status == SQLITE_ROW) return statement.Column(0);
  if (status == SQLITE_DONE) return std::string();
  NoteError();
  return std::nullopt;
}

bool KeyValueStore::NoteError() {
  const int code = sqlite3_extended_errcode(database_);
  is_damaged_ = (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB;
  error_ = Describe(code, sqlite3_system_errno(database_), sqlite3_errmsg(database_));
  return false;
}

bool KeyValueStore::NoteDamage(const char* reason) {
  is_damaged_ = true;
  error_ = reason;
  return false;
}

}  // namespace engine
