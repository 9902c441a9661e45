#include "Host/Desktop/SaveFolder.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Engine/Base/Log.h"
#include "Engine/Storage/KeyValueStore.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSaveName = "save.db";
constexpr const char* kCopyName = "save-copy.db";
constexpr const char* kLeftAsItIs = "Nothing has been changed: start the game again once that is put right.";

}  // namespace

fs::path SaveFolder::Default(bool sandbox) {
  char* folder = SDL_GetPrefPath(nullptr, sandbox ? "brazelo-sandbox" : "brazelo");
  fs::path path = folder ? folder : "";
  SDL_free(folder);
  return path;
}

SaveFolder::~SaveFolder() {
  if (lock_ >= 0) close(lock_);
}

bool SaveFolder::Lock() {
  std::error_code error;
  fs::create_directories(path_, error);
  // The folder itself is locked: that works where nothing can be written, and leaves no file behind.
  lock_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock_ < 0) {
    message_ = fmt::format("The save folder {} cannot be used: {}.", path_.string(),
                           error ? error.message() : std::strerror(errno));
    return false;
  }
  if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    message_ = fmt::format("Brazelo is already running with the save folder {}.", path_.string());
    return false;
  }
  return true;
}

fs::path SaveFolder::save_path() const { return path_ / kSaveName; }

bool SaveFolder::OpenSave(engine::KeyValueStore& store) {
  const fs::path save = path_ / kSaveName;
  std::error_code error;
  // SQLite would take a file cut to nothing for a new game, and the good copy would be the next thing lost.
  const bool is_emptied = fs::file_size(save, error) == 0 && fs::exists(path_ / kCopyName, error);
  if (is_emptied || !store.Open(save)) {
    // A whole save that cannot be reached now, on a full disk or under another program's lock, is no damage: the
    // copy would take the place of newer values.
    if (!is_emptied && !store.is_damaged()) return CannotBeOpened(store);
    if (!Recover(store)) return false;
  }
  // A new game is not worth a copy.
  has_game_ = !store.values().empty();
  return true;
}

// The logs that a kill leaves beside the save let it open on a full disk, which the start would otherwise meet in
// making them. The copy is the start's first write, and meets it there: the start ends as it would without them.
bool SaveFolder::KeepCopy(engine::KeyValueStore& store) {
  if (!has_game_ || store.SaveCopy(path_ / kCopyName)) return true;
  return CannotBeOpened(store);
}

bool SaveFolder::CannotBeOpened(const engine::KeyValueStore& store) {
  message_ = fmt::format("The save {} cannot be opened: {}.\n{}", save_path().string(), store.error(), kLeftAsItIs);
  return false;
}

bool SaveFolder::Recover(engine::KeyValueStore& store) {
  const fs::path save = path_ / kSaveName;
  const fs::path copy = path_ / kCopyName;
  // The copy is made ready before the save is set aside: where it cannot be, a new game would begin, and the next
  // start would copy that over it.
  const fs::path draft = save.string() + ".part";
  std::error_code error;
  fs::remove(draft, error);
  const bool has_copy = fs::copy_file(copy, draft, error);
  if (!has_copy && error != std::errc::no_such_file_or_directory) {
    message_ = fmt::format("The save {} cannot be read, and its copy cannot take its place: {}.\n{}", save.string(),
                           error.message(), kLeftAsItIs);
    fs::remove(draft, error);
    return false;
  }
  const fs::path aside = SetAside(save, error);
  if (aside.empty()) {
    message_ = fmt::format("The save {} is damaged, and cannot be set aside: {}.\n{}", save.string(), error.message(),
                           kLeftAsItIs);
    fs::remove(draft, error);
    return false;
  }
  message_ = fmt::format("The save could not be read, and is kept as {}.\n", aside.string());

  if (has_copy) {
    fs::rename(draft, save, error);
    if (!error && store.Open(save)) {
      message_ += "The game goes on from the copy made at its last good start.";
      return true;
    }
    if (error || !store.is_damaged()) {
      message_ += fmt::format(
          "The copy made at its last good start cannot be opened: {}.\nStart the game again once "
          "that is put right.",
          error ? error.message() : store.error());
      return false;
    }
    fs::remove(save, error);
    SetAside(copy, error);
  }
  if (!store.Open(save)) {
    message_ += fmt::format("A new one cannot be made: {}.", store.error());
    return false;
  }
  message_ += "There is no good copy, so a new game begins.";
  return true;
}

fs::path SaveFolder::SetAside(const fs::path& file, std::error_code& error) {
  fs::path aside;
  for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
    aside = fmt::format("{}.damaged-{}", file.string(), number);
  }
  fs::rename(file, aside, error);
  if (error) return {};
  // SQLite would replay these into the file that takes the name next.
  std::error_code ignored;
  for (const char* suffix : {"-journal", "-wal", "-shm"})
    fs::rename(file.string() + suffix, aside.string() + suffix, ignored);
  return aside;
}
