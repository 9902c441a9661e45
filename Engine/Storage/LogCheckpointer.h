#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace engine {

// A store's write-ahead log as it was seen last. A log that was removed or cut since then took commits with it that
// its file has not taken in yet, and must never be copied into that file.
struct LogFile {
  unsigned long device = 0;
  unsigned long inode = 0;  // 0 while it is not known
  long size = 0;

  // The log of the database at `database_path` as it is now.
  static LogFile Of(const std::string& database_path);
  // SQLite never shrinks the log nor gives it another file while the database is open: it writes it again from
  // its start.
  bool IsCut(const std::string& database_path) const;
};

// Copies what a store's log holds into its file, on a thread of its own, so that no frame waits for the disk: only
// here is the disk made to hold the commits. Its connection to the file is the last to close, so that SQLite's
// checkpoint on closing runs here too; the store's own connection never checkpoints.
class LogCheckpointer {
 public:
  // Opens the file again. When it cannot, the store's connection is the last and checkpoints on closing.
  LogCheckpointer(std::string path, const LogFile& log);
  LogCheckpointer(const LogCheckpointer&) = delete;
  LogCheckpointer& operator=(const LogCheckpointer&) = delete;
  // Waits for the last checkpoint: the store's connection must be closed before.
  ~LogCheckpointer();

  // After each commit, with the log that it left.
  void Wake(const LogFile& log);

 private:
  void Run();
  void Checkpoint();

  std::string path_;
  sqlite3* database_ = nullptr;
  std::mutex mutex_;
  std::condition_variable woken_;
  LogFile log_;
  bool is_due_ = false;
  bool is_ending_ = false;
  std::thread thread_;
};

}  // namespace engine
