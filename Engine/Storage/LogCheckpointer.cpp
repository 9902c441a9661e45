#include "Engine/Storage/LogCheckpointer.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>

namespace engine {
namespace {

// About the most play that a power cut can cost. Each checkpoint makes the log start again, and the commit that starts
// it waits for the disk to hold its header: that is the one wait left to a frame, once in this time at most.
constexpr auto kCheckpointInterval = std::chrono::seconds(10);

}  // namespace

LogFile LogFile::Of(const std::string& database_path) {
  struct stat file {};
  if (stat((database_path + "-wal").c_str(), &file) != 0) return {};
  return {.device = file.st_dev, .inode = file.st_ino, .size = file.st_size};
}

bool LogFile::IsCut(const std::string& database_path) const {
  if (inode == 0) return false;
  const LogFile now = Of(database_path);
  return now.inode != inode || now.device != device || now.size < size;
}

LogCheckpointer::LogCheckpointer(std::string path, const LogFile& log) : path_(std::move(path)), log_(log) {
  if (sqlite3_open_v2(path_.c_str(), &database_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(database_);
    return;
  }
  // A connection that has read the file holds it open in the log's way, so that the store's connection is never the
  // last one.
  sqlite3_exec(database_, "PRAGMA schema_version", nullptr, nullptr, nullptr);
  thread_ = std::thread([this] { Run(); });
}

LogCheckpointer::~LogCheckpointer() {
  if (!thread_.joinable()) return;
  {
    const std::scoped_lock lock(mutex_);
    is_ending_ = true;
  }
  woken_.notify_one();
  thread_.join();
}

void LogCheckpointer::Wake(const LogFile& log) {
  {
    const std::scoped_lock lock(mutex_);
    log_ = log;
    is_due_ = true;
  }
  woken_.notify_one();
}

void LogCheckpointer::Checkpoint() {
  // A read first: a file that was new when this connection read it last was not yet in the log's mode.
  sqlite3_exec(database_, "PRAGMA schema_version", nullptr, nullptr, nullptr);
  // A passive checkpoint lets the store go on committing; what it leaves is for the next one.
  sqlite3_wal_checkpoint_v2(database_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

void LogCheckpointer::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    woken_.wait(lock, [this] { return is_due_ || is_ending_; });
    if (is_ending_) break;
    is_due_ = false;
    const LogFile log = log_;
    lock.unlock();
    if (!log.IsCut(path_)) Checkpoint();
    lock.lock();
    woken_.wait_for(lock, kCheckpointInterval, [this] { return is_ending_; });
  }
  const bool is_cut = log_.IsCut(path_);
  lock.unlock();
  // Half of a transaction may be among the pages of a cut log.
  if (is_cut) sqlite3_db_config(database_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close(database_);
}

}  // namespace engine
