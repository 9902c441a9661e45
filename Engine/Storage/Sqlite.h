#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The log's mode, for every connection that writes the store. A commit is one append to the log, which the disk is
// made to hold only at the checkpoints that the store's writer runs: a kill keeps every commit that was written, a
// power cut those up to the last checkpoint.
constexpr const char* kLogMode =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 0";

// The store's one table. The writer makes it at its first write into a new file, and again when a log removed before
// the first checkpoint took it with it.
constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value TEXT)";

// One prepared statement, finalized with its scope. A statement that did not prepare fails every step.
class Statement {
 public:
  Statement(sqlite3* database, const char* sql);
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement();

  int Step();
  // Binds the texts in order, borrowing them, and steps once: true when that ends the statement.
  bool Run(std::initializer_list<std::string_view> arguments);
  std::string Column(int index);

 private:
  sqlite3_stmt* handle_ = nullptr;
};

// What the connection's last failure was, in words for the player where SQLite's would not do.
std::string DescribeFailure(sqlite3* database);

}  // namespace engine
