// The steps that trouble the save from outside the game, as the machine around it may: another program that holds
// it, and a disk that fills.
#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>

#include "Tests/Driver/Driver.h"

// As a backup or a sync tool does, while it copies the save: it may still be read, but not written.
bool Driver::HoldStep(const Words&) {
  if (holder_) return Refuse("the save is held already");
  const bool is_open =
      sqlite3_open_v2((save_dir_ / "save.db").c_str(), &holder_, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
  // It waits for the game's writer to finish what it is writing.
  sqlite3_busy_timeout(holder_, 2000);
  if (is_open && sqlite3_exec(holder_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  const std::string reason = sqlite3_errmsg(holder_);
  ReleaseStep({});
  return Refuse("the save cannot be held: " + reason);
}

bool Driver::ReleaseStep(const Words&) {
  sqlite3_close(holder_);
  holder_ = nullptr;
  return true;
}

// A file-size limit of nothing: every write that would grow a file fails, as on a full disk. The game ignores the
// signal that the limit sends, and so does the driver for it.
bool Driver::DiskStep(const Words& words) {
  if (words[0] != "full" && words[0] != "free") return Refuse("a disk is full or free");
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = words[0] == "full" ? 0 : limit.rlim_max;
  return setrlimit(RLIMIT_FSIZE, &limit) == 0 || Refuse("the limit cannot be set");
}
