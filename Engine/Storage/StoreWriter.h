#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct sqlite3;

namespace engine {

// Writes a store's commits into its file on a thread of its own, so that no frame waits for the disk. Once the store
// has opened the file, the connection is this thread's alone: it applies each commit handed to it as one transaction,
// in order, and several that queued up as one (so each still lands whole or not at all). It copies the log into the
// file every ten seconds or so while there are commits, and when it ends: only then is the disk made to hold them.
// A commit that fails stays here and goes again by itself, soon and then every two seconds, until it lands: a player
// who waits on the map after a win commits nothing, and a kill would lose it. The next commit tries it at once too.
// The game thread and this one share only the queue, the failure and the spare copy's request, under one mutex.
class StoreWriter {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;
  // Each key with its new value, or nothing where it was deleted.
  using Changes = std::map<std::string, std::optional<std::string>, std::less<>>;

  // Takes over `database`, a connection to `path` that read `committed` from it, or found a new file.
  StoreWriter(sqlite3* database, std::string path, Values committed, bool is_new);
  StoreWriter(const StoreWriter&) = delete;
  StoreWriter& operator=(const StoreWriter&) = delete;
  // Writes what was handed over, checkpoints and closes.
  ~StoreWriter();

  // Queues one commit and returns at once, with the reason why earlier ones are not in the file yet: empty when
  // they are, or are still on their way. Nothing changed and nothing failed queues nothing; nothing changed after a
  // failure tries that again at once.
  std::string Hand(Changes changes);
  // What Hand would give.
  std::string failure();
  // Waits until every commit handed over is written, or has failed; gives the failure as Hand does.
  std::string WaitUntilWritten();
  // Writes a whole copy of what was handed over to `path`, replacing it only on success, and waits for it; empty, or
  // what went wrong.
  std::string SaveCopy(const std::string& path);

 private:
  // The log as it was seen last. A log that was removed or cut since then took commits with it that the file has
  // not taken in yet, and must never be copied into the file.
  struct LogFile {
    unsigned long device = 0;
    unsigned long inode = 0;  // 0 while it is not known
    long size = 0;

    static LogFile Of(const std::string& database_path);
    // SQLite never shrinks the log nor gives it another file while the database is open: it writes it again from
    // its start.
    bool IsCut(const std::string& database_path) const;
  };

  void Run();
  // When the writer has to act though nothing is handed over: to copy the log into the file, or to try a failed
  // commit again. Nothing while it only waits.
  std::optional<std::chrono::steady_clock::time_point> NextWake() const;
  // Sets the next try after `failure`, sooner after the first; forgets it when nothing failed.
  void NoteOutcome(const std::string& failure, std::chrono::steady_clock::time_point now);
  // Empty, or what went wrong; the commits that it could not write stay pending.
  std::string Write();
  bool WriteAll();
  bool WriteChanges();
  bool Execute(const char* sql);
  bool NoteError();
  // Logs error_ and gives it.
  std::string Fail();
  std::string Copy(const std::string& path);
  void Checkpoint();
  bool Reconnect();
  void Disconnect();

  // Shared with the game thread, under mutex_.
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Changes> handed_;
  std::string failure_;
  std::optional<std::string> copy_path_;
  std::optional<std::string> copy_failure_;
  bool is_writing_ = false;
  bool is_ending_ = false;

  // The writer's own.
  sqlite3* database_;
  const std::string path_;
  LogFile log_;
  // What the file holds, or will once the log is copied in: what a cut log makes the writer write again.
  Values committed_;
  Changes pending_;
  std::string error_;
  // Until the first write: the store's own connection writes nothing, so that no start waits for the disk either.
  bool is_new_;
  bool is_in_log_mode_ = false;
  // A cut log has taken commits with it.
  bool must_write_all_ = false;
  bool has_commits_to_checkpoint_ = false;
  std::chrono::steady_clock::time_point next_checkpoint_;
  // Zero while nothing fails.
  std::chrono::milliseconds retry_delay_{0};
  std::chrono::steady_clock::time_point next_retry_;
  // The failure that the log has been told of, so that a retry that meets it again does not repeat it.
  std::string logged_failure_;
  std::thread thread_;
};

}  // namespace engine
