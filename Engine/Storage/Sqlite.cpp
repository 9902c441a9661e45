#include "Engine/Storage/Sqlite.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace engine {

Statement::Statement(sqlite3* database, const char* sql) { sqlite3_prepare_v2(database, sql, -1, &handle_, nullptr); }

Statement::~Statement() { sqlite3_finalize(handle_); }

int Statement::Step() { return handle_ ? sqlite3_step(handle_) : SQLITE_ERROR; }

bool Statement::Run(std::initializer_list<std::string_view> arguments) {
  if (!handle_) return false;
  sqlite3_reset(handle_);
  int index = 0;
  for (const std::string_view text : arguments) {
    sqlite3_bind_text(handle_, ++index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  }
  return Step() == SQLITE_DONE;
}

std::string Statement::Column(int index) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle_, index));
  return text ? std::string(text, sqlite3_column_bytes(handle_, index)) : std::string();
}

std::string DescribeFailure(sqlite3* database) {
  const int code = sqlite3_extended_errcode(database);
  // SQLite calls a file that has been deleted or moved away under it "readonly".
  if (code == SQLITE_READONLY_DBMOVED) return "its file has been moved or deleted";
  const int kind = code & 0xff;
  const int system_error = sqlite3_system_errno(database);
  // SQLite notes the system's error only for these; otherwise it is an earlier one.
  const bool is_system = kind == SQLITE_IOERR || kind == SQLITE_CANTOPEN;
  if (kind == SQLITE_FULL || (is_system && (system_error == ENOSPC || system_error == EDQUOT)))
    return "the disk is full";
  // A file-size limit, as the shell's ulimit sets.
  if (is_system && system_error == EFBIG) return "its files may grow no larger";
  if (kind == SQLITE_READONLY || kind == SQLITE_PERM ||
      (is_system && (system_error == EACCES || system_error == EPERM || system_error == EROFS)))
    return "it may not be written";
  if (kind == SQLITE_BUSY || kind == SQLITE_LOCKED) return "another program is using it";
  // The log and its index beside the file cannot be made; SQLite keeps the error of its last try, not the reason.
  const char* file = kind == SQLITE_CANTOPEN ? sqlite3_db_filename(database, "main") : nullptr;
  if (file && *file && access(std::filesystem::path(file).parent_path().c_str(), W_OK) != 0)
    return "it may not be written";
  return sqlite3_errmsg(database);
}

}  // namespace engine
