#include "Engine/Storage/StoreWriter.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "Engine/Base/Log.h"
#include "Engine/Storage/Sqlite.h"

namespace engine {
namespace {

// About the most play that a power cut can cost.
constexpr auto kCheckpointInterval = std::chrono::seconds(10);
// A failed commit is tried again after this, then after twice as long each time, up to the longest: a lock that a
// backup holds for a moment is gone by the first tries, and a full disk that is cleared costs at most the longest.
constexpr auto kFirstRetry = std::chrono::milliseconds(250);
constexpr auto kLongestRetry = std::chrono::milliseconds(2000);

void Apply(const StoreWriter::Changes& changes, StoreWriter::Values& values) {
  for (const auto& [key, value] : changes) {
    if (value) {
      values.insert_or_assign(key, *value);
    } else if (const auto found = values.find(key); found != values.end()) {
      values.erase(found);
    }
  }
}

}  // namespace

StoreWriter::LogFile StoreWriter::LogFile::Of(const std::string& database_path) {
  struct stat file {};
  if (stat((database_path + "-wal").c_str(), &file) != 0) return {};
  return {.device = file.st_dev, .inode = file.st_ino, .size = file.st_size};
}

bool StoreWriter::LogFile::IsCut(const std::string& database_path) const {
  if (inode == 0) return false;
  const LogFile now = Of(database_path);
  return now.inode != inode || now.device != device || now.size < size;
}

StoreWriter::StoreWriter(sqlite3* database, std::string path, Values committed, bool is_new)
    : database_(database),
      path_(std::move(path)),
      log_(LogFile::Of(path_)),
      committed_(std::move(committed)),
      is_new_(is_new),
      next_checkpoint_(std::chrono::steady_clock::now()) {
  thread_ = std::thread([this] { Run(); });
}

StoreWriter::~StoreWriter() {
  {
    const std::scoped_lock lock(mutex_);
    is_ending_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

std::string StoreWriter::Hand(Changes changes) {
  const std::scoped_lock lock(mutex_);
  if (!changes.empty() || !failure_.empty()) {
    handed_.push_back(std::move(changes));
    changed_.notify_all();
  }
  return failure_;
}

std::string StoreWriter::failure() {
  const std::scoped_lock lock(mutex_);
  return failure_;
}

std::string StoreWriter::WaitUntilWritten() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return handed_.empty() && !is_writing_; });
  return failure_;
}

std::string StoreWriter::SaveCopy(const std::string& path) {
  std::unique_lock lock(mutex_);
  copy_path_ = path;
  copy_failure_.reset();
  changed_.notify_all();
  changed_.wait(lock, [this] { return copy_failure_.has_value(); });
  return *std::exchange(copy_failure_, std::nullopt);
}

void StoreWriter::Run() {
  std::unique_lock lock(mutex_);
  const auto has_work = [this] { return !handed_.empty() || copy_path_ || is_ending_; };
  while (true) {
    if (const auto wake = NextWake()) {
      changed_.wait_until(lock, *wake, has_work);
    } else {
      changed_.wait(lock, has_work);
    }
    std::vector<Changes> handed = std::exchange(handed_, {});
    const std::optional<std::string> copy_path = std::exchange(copy_path_, std::nullopt);
    const bool is_ending = is_ending_;
    is_writing_ = true;
    lock.unlock();

    // Later commits over earlier ones: written together, they land together.
    for (Changes& changes : handed)
      for (auto& [key, value] : changes) pending_.insert_or_assign(key, std::move(value));
    // Also when there is nothing to write: a log that was cut must not be copied into the file.
    const std::string failure = Write();
    const auto now = std::chrono::steady_clock::now();
    NoteOutcome(failure, now);
    if (has_commits_to_checkpoint_ && (is_ending || now >= next_checkpoint_)) {
      if (failure.empty()) Checkpoint();
      next_checkpoint_ = now + kCheckpointInterval;
    }
    std::optional<std::string> copy_failure;
    if (copy_path) copy_failure = Copy(*copy_path);

    lock.lock();
    failure_ = failure;
    if (copy_failure) copy_failure_ = *copy_failure;
    is_writing_ = false;
    changed_.notify_all();
    if (is_ending) break;
  }
  lock.unlock();
  Disconnect();
}

std::optional<std::chrono::steady_clock::time_point> StoreWriter::NextWake() const {
  std::optional<std::chrono::steady_clock::time_point> wake;
  if (has_commits_to_checkpoint_) wake = next_checkpoint_;
  if (retry_delay_.count() > 0 && (!wake || next_retry_ < *wake)) wake = next_retry_;
  return wake;
}

void StoreWriter::NoteOutcome(const std::string& failure, std::chrono::steady_clock::time_point now) {
  if (failure.empty()) {
    if (!logged_failure_.empty()) Log("The store is written again");
    logged_failure_.clear();
    retry_delay_ = {};
    return;
  }
  retry_delay_ = retry_delay_.count() == 0 ? kFirstRetry : std::min(retry_delay_ * 2, kLongestRetry);
  next_retry_ = now + retry_delay_;
}

std::string StoreWriter::Write() {
  int moved = 0;
  // The log goes on taking writes for a file that was deleted or moved under it, and they would be lost with it.
  if (sqlite3_file_control(database_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0) {
    error_ = "the file is gone";
    return Fail();
  }
  if (log_.IsCut(path_) && !Reconnect()) return Fail();
  // A new file takes its table before the log, in a transaction of its own: a kill leaves it new or whole.
  if (is_new_ && !Execute(kCreateTable)) return Fail();
  is_new_ = false;
  if (!is_in_log_mode_ && !Execute(kLogMode)) return Fail();
  is_in_log_mode_ = true;
  if (pending_.empty() && !must_write_all_) return {};
  if (!(Execute("BEGIN IMMEDIATE") && (must_write_all_ ? WriteAll() : WriteChanges()) && Execute("COMMIT"))) {
    sqlite3_exec(database_, "ROLLBACK", nullptr, nullptr, nullptr);
    return Fail();
  }
  Apply(pending_, committed_);
  pending_.clear();
  must_write_all_ = false;
  log_ = LogFile::Of(path_);
  has_commits_to_checkpoint_ = true;
  return {};
}

// The file holds what the last checkpoint left, and the commits since then went with the log: they are written again
// from what the writer keeps.
bool StoreWriter::Reconnect() {
  Log("The log of {} was removed or cut: every value is written again", path_);
  Disconnect();
  must_write_all_ = true;
  is_in_log_mode_ = false;
  const bool is_open =
      sqlite3_open_v2(path_.c_str(), &database_, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK || NoteError();
  log_ = LogFile::Of(path_);
  return is_open;
}

bool StoreWriter::WriteAll() {
  Values values = committed_;
  Apply(pending_, values);
  if (!Execute(kCreateTable) || !Execute("DELETE FROM store")) return false;
  Statement put(database_, "INSERT INTO store VALUES (?1, ?2)");
  for (const auto& [key, value] : values)
    if (!put.Run({key, value})) return NoteError();
  return true;
}

bool StoreWriter::WriteChanges() {
  // In place: a replace would delete the row and its index entry and write both anew.
  Statement put(database_, "INSERT INTO store VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2");
  Statement drop(database_, "DELETE FROM store WHERE key = ?");
  for (const auto& [key, value] : pending_) {
    if (!(value ? put.Run({key, *value}) : drop.Run({key}))) return NoteError();
  }
  return true;
}

bool StoreWriter::Execute(const char* sql) {
  return sqlite3_exec(database_, sql, nullptr, nullptr, nullptr) == SQLITE_OK || NoteError();
}

std::string StoreWriter::Fail() {
  if (error_ != logged_failure_) LogError("The store could not be written: {}", error_);
  logged_failure_ = error_;
  return error_;
}

bool StoreWriter::NoteError() {
  error_ = DescribeFailure(database_);
  return false;
}

std::string StoreWriter::Copy(const std::string& path) {
  const std::string draft = path + ".part";
  std::error_code error;
  std::filesystem::remove(draft, error);
  std::string failure;
  if (Statement copy(database_, "VACUUM INTO ?"); !copy.Run({draft})) {
    failure = DescribeFailure(database_);
  } else if (std::filesystem::rename(draft, path, error); error) {
    failure = error.message();
  }
  // What a failed copy wrote is of no use, and would stay for good.
  if (!failure.empty()) std::filesystem::remove(draft, error);
  return failure;
}

void StoreWriter::Checkpoint() {
  // A passive checkpoint leaves what another reader still holds, such as a backup, for the next one.
  sqlite3_wal_checkpoint_v2(database_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  has_commits_to_checkpoint_ = false;
}

void StoreWriter::Disconnect() {
  // The checkpoint on closing would copy a cut log's pages into the file, half of a transaction among them.
  if (log_.IsCut(path_)) sqlite3_db_config(database_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close(database_);
  database_ = nullptr;
}

}  // namespace engine
