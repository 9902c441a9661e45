#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

struct sqlite3;

namespace engine {

class StoreWriter;

// Values by key, kept in one SQLite file. Reads come from memory. Writes gather until Commit, which the host calls
// after each frame and each life-cycle hook: all of them reach the disk as one transaction or none does, so a kill
// never keeps a payment and loses what it bought. A store that was never opened works, but only in memory.
// Open reads the file on the caller's thread; from then on the connection belongs to a StoreWriter, whose thread
// does every write. The two meet only at Commit, which hands the writer the changed values and returns, and at the
// calls that wait for it. The writer appends each commit to the file's write-ahead log, and copies the log into the
// file every ten seconds or so: only then does the disk have to hold it. A kill loses what was handed over in the
// last moment and not yet written (a frame leaves the writer ample time); a power cut may lose the commits since the
// last checkpoint, but never leaves the file half-written.
class KeyValueStore {
 public:
  // The store of the saved game.
  static KeyValueStore& Shared();

  KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;
  ~KeyValueStore();

  // Makes the file if there is none. False, with the file untouched and the reason in error(), when it cannot be
  // read; is_damaged() then tells a file that is no whole store from one that cannot be reached now: a full disk, a
  // lock that another program holds for longer than a short wait, a file that may not be written, a failing disk.
  bool Open(const std::string& path);
  // Whether the last Open failed because the file is not a database, is not whole or does not hold this store's
  // table as it writes it.
  bool is_damaged() const { return is_damaged_; }
  // Commits, waits for the writer, and forgets all values.
  void Close();
  // Closes without committing, so that the file keeps what the commits so far left; later writes stay in memory.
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
  // Hands the writer what changed, if a flush was asked for, and never waits for the disk. False tells of an earlier
  // commit that the writer could not write (the file is as it was then) and has not written since: it tries again by
  // itself until it can, and at once at the next flush.
  // A log that was removed or cut since the last commit held commits that the file has not taken in yet: the writer
  // then writes every value again.
  bool Commit();
  // Waits until every commit so far is in the file; false when the writer could not write one. For tests and the
  // test driver, which run frames back to back: a device leaves the writer the time between two frames.
  bool WaitUntilWritten();
  // Writes a whole copy of the committed values to another file, replacing it only on success; waits for it.
  bool SaveCopy(const std::string& path);
  const std::string& error() const { return error_; }

 private:
  bool Connect(const std::string& path);
  void Disconnect();
  // Hands the connection to a new writer once the values are read.
  bool Load(const std::string& path);
  bool HasOwnTable();
  bool Execute(const char* sql);
  // False, with the writer's reason in error(), for a non-empty one.
  bool NoteFailure(std::string failure);
  // The first column of the first row, empty when there is none; nothing, with the error noted, on failure.
  std::optional<std::string> Ask(const char* sql);
  bool NoteError();
  bool NoteDamage(const char* reason);
  template <typename Number>
  Number GetNumber(std::string_view key, Number fallback) const;

  // Only while opening; then the writer's.
  sqlite3* database_ = nullptr;
  std::unique_ptr<StoreWriter> writer_;
  std::map<std::string, std::string, std::less<>> values_;
  std::set<std::string, std::less<>> changed_;
  bool flush_wanted_ = false;
  bool is_damaged_ = false;
  std::string error_;
};

}  // namespace engine
