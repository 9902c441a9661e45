#pragma once

#include <filesystem>
#include <string>

namespace engine {
class KeyValueStore;
}

// The folder that holds one player's game: the save, its spare copy, the log and the outbox.
// Only one process may use it at a time.
class SaveFolder {
 public:
  // The user's data folder; empty when there is none.
  static std::filesystem::path Default(bool sandbox);

  explicit SaveFolder(std::filesystem::path path) : path_(std::move(path)) {}
  ~SaveFolder();
  SaveFolder(const SaveFolder&) = delete;
  SaveFolder& operator=(const SaveFolder&) = delete;

  // Both answer false with the reason in message().
  bool Lock();
  // A save that is damaged (not a database, or not whole) is set aside, and the copy from the last good start takes
  // its place; message() then says so. One that cannot be opened for another reason is left as it is, and so is one
  // whose copy cannot take its place.
  bool OpenSave(engine::KeyValueStore& store);
  // Makes the spare copy from the save as it was opened. Only once the game has started on it: a save that the game
  // refuses, such as one from a newer version, is no good start. False, with the reason in message(), where the copy
  // cannot be written: on a full disk, the save could not take the game's writes either.
  bool KeepCopy(engine::KeyValueStore& store);

  const std::string& message() const { return message_; }
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path save_path() const;

 private:
  bool Recover(engine::KeyValueStore& store);
  // Refuses a save that cannot be reached now, for the store's reason: it is left as it is.
  bool CannotBeOpened(const engine::KeyValueStore& store);
  // Gives the new name, or an empty one with the reason in `error`.
  static std::filesystem::path SetAside(const std::filesystem::path& file, std::error_code& error);

  std::filesystem::path path_;
  int lock_ = -1;
  bool has_game_ = false;
  std::string message_;
};
