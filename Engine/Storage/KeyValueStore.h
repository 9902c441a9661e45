#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

struct sqlite3;

namespace engine {

// Values by key, kept in one SQLite file. Reads come from memory. Writes gather until Commit, which the host calls
// after each frame and each life-cycle hook: all of them reach the disk as one transaction or none does, so a kill
// never keeps a payment and loses what it bought. A store that was never opened works, but only in memory.
class KeyValueStore {
 public:
  // The store of the saved game.
  static KeyValueStore& Shared();

  KeyValueStore() = default;
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;
  ~KeyValueStore() { Close(); }

  // Makes the file if there is none. False, with the file untouched and the reason in error(), when it is damaged or
  // does not hold this store's table as it writes it.
  bool Open(const std::string& path);
  // Commits, and forgets all values.
  void Close();
  // Closes without committing, so that the file keeps what the last commit left; later writes stay in memory.
  void Abandon();

  bool GetBool(std::string_view key, bool fallback = false) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  bool Has(std::string_view key) const { return values_.contains(key); }
  // Every value in its text form.
  const std::map<std::string, std::string, std::less<>>& values() const { return values_; }

  void SetBool(std::string_view key, bool value);
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void Delete(std::string_view key);

  // Asks that what was written be on the disk when this frame or hook ends.
  void Flush() { flush_wanted_ = true; }
  // Does nothing unless a flush was asked for. After a failure the file is as it was, and the next flush tries again.
  bool Commit();
  // Writes a whole copy of the committed values to another file, replacing it only on success.
  bool SaveCopy(const std::string& path);
  const std::string& error() const { return error_; }

 private:
  bool Load();
  bool IsWhole();
  bool IsEmpty();
  bool HasOwnTable();
  bool HasMoved();
  bool WriteChanges();
  bool Execute(const char* sql);
  bool NoteError();
  template <typename Number>
  Number GetNumber(std::string_view key, Number fallback) const;

  sqlite3* database_ = nullptr;
  std::map<std::string, std::string, std::less<>> values_;
  std::set<std::string, std::less<>> changed_;
  bool flush_wanted_ = false;
  std::string error_;
};

}  // namespace engine
