#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <map>
#include <optional>

#include "Engine/Files/Files.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Host/Desktop/SaveFolder.h"
#include "Tests/Driver/SaveDamage.h"
#include "Tests/Driver/ScratchFolder.h"
#include "Tests/Support/ScopedVariable.h"

using namespace engine;
using namespace testing;

namespace {

class SaveFolderTest : public Test {
 protected:
  // One run of the game that starts on its save: gives the coins that it found, and leaves `coins` behind.
  int Run(int coins) {
    SaveFolder folder(scratch_.path());
    KeyValueStore store;
    EXPECT_TRUE(folder.Lock() && folder.OpenSave(store) && folder.KeepCopy(store)) << folder.message();
    message_ = folder.message();
    const int found = store.GetInt("coins");
    store.SetInt("coins", coins);
    return found;
  }
  std::string PathOf(const char* name) const { return scratch_.path() / name; }
  // Each file of the folder but the ones that SQLite keeps beside an open save, with what it holds.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(scratch_.path())) {
      const std::string name = entry.path().filename();
      if (!name.ends_with("-wal") && !name.ends_with("-shm"))
        files[name] = Files::Shared().Read(entry.path().string()).value_or("");
    }
    return files;
  }
  // What a start that cannot open the save tells the player; the start must fail.
  std::string RefusedStart() const {
    SaveFolder folder(scratch_.path());
    KeyValueStore store;
    EXPECT_TRUE(folder.Lock());
    EXPECT_FALSE(folder.OpenSave(store) && folder.KeepCopy(store));
    return folder.message();
  }
  // A run that leaves `coins` in the save and is killed, which leaves the save's logs beside it.
  void RunAndKill(int coins) const {
    const pid_t child = fork();
    if (child == 0) {
      SaveFolder folder(scratch_.path());
      KeyValueStore store;
      if (!(folder.Lock() && folder.OpenSave(store) && folder.KeepCopy(store))) _exit(1);
      store.SetInt("coins", coins);
      store.Flush();
      if (!(store.Commit() && store.WaitUntilWritten())) _exit(1);
      kill(getpid(), SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the run fails before its kill";
  }

  // No file may grow, as on a full disk; SQLite calls that a full disk or an I/O error, by where the write stopped.
  static void FillDisk(bool full) { LimitFiles(full ? std::optional<rlim_t>(0) : std::nullopt); }
  // No file may grow past `bytes`: a disk that is full but for the room that its files already hold.
  static void LimitFiles(std::optional<rlim_t> bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes.value_or(limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
  }

  // No file of the folder can be made, renamed or removed while `on`, whoever asks; those in it can still be written.
  // False where this user or file system cannot do that.
  bool Freeze(bool on) const {
    const int folder = open(scratch_.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int flags = 0;
    bool is_done = folder >= 0 && ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    is_done = is_done && ioctl(folder, FS_IOC_SETFLAGS, &flags) == 0;
    if (folder >= 0) close(folder);
    return is_done;
  }

  ScratchFolder scratch_;
  std::string message_;
};

TEST_F(SaveFolderTest, SavesGoToTheUsersDataFolder) {
  const std::filesystem::path data = scratch_.path() / "data";
  const std::filesystem::path home = scratch_.path() / "home";
  {
    const ScopedVariable xdg("XDG_DATA_HOME", data.c_str());
    EXPECT_EQ(SaveFolder::Default(false), data / "brazelo" / "");
    EXPECT_EQ(SaveFolder::Default(true), data / "brazelo-sandbox" / "") << "the sandbox keeps a folder of its own";
  }
  const ScopedVariable xdg("XDG_DATA_HOME", nullptr);
  const ScopedVariable user("HOME", home.c_str());
  EXPECT_EQ(SaveFolder::Default(false), home / ".local/share/brazelo" / "");
}

TEST_F(SaveFolderTest, ASecondCopyIsRefusedUntilTheFirstHasGone) {
  auto first = std::make_unique<SaveFolder>(PathOf("new/folder"));
  ASSERT_TRUE(first->Lock());
  SaveFolder second(PathOf("new/folder"));
  EXPECT_FALSE(second.Lock());
  EXPECT_THAT(second.message(), HasSubstr("already running"));
  first.reset();
  EXPECT_TRUE(SaveFolder(PathOf("new/folder")).Lock());

  Files::Write(PathOf("file"), "");
  EXPECT_FALSE(SaveFolder(PathOf("file")).Lock());
}

TEST_F(SaveFolderTest, ADamagedSaveIsSetAsideForTheCopyOfTheLastGoodStart) {
  Run(10);
  EXPECT_EQ(Run(20), 10);
  EXPECT_EQ(message_, "");

  const std::string rubbish(500, 'x');
  Files::Write(PathOf("save.db"), rubbish);
  EXPECT_EQ(Run(30), 10);
  EXPECT_THAT(message_, HasSubstr("last good start"));

  Files::Write(PathOf("save.db"), "");
  EXPECT_EQ(Run(40), 10);
  EXPECT_EQ(Files::Shared().Read(PathOf("save.db.damaged-1")), rubbish);

  Files::Write(PathOf("save.db"), rubbish);
  Files::Write(PathOf("save-copy.db"), rubbish);
  EXPECT_EQ(Run(50), 0);
  EXPECT_THAT(message_, HasSubstr("a new game"));
  EXPECT_EQ(Run(60), 50);
}

// A save that opens but is not whole would otherwise begin a new game, and the next start would copy that over the
// spare copy: the player's game would survive nowhere.
TEST_F(SaveFolderTest, ASaveThatOpensButIsNotWholeIsSetAsideAndNeverCopied) {
  Run(10);
  Run(20);
  std::vector<std::string> damages = save_damage::SchemaChanges();
  damages.emplace_back("index");
  for (const std::string& damage : damages) {
    const std::string save = PathOf("save.db");
    ASSERT_TRUE(damage == "index" ? save_damage::FlipBitsOfKey(save, "coins", 3) : save_damage::RunSql(save, damage));
    const std::string damaged = Files::Shared().Read(save).value_or("");
    EXPECT_EQ(Run(20), 10) << damage;
    EXPECT_THAT(message_, HasSubstr("last good start")) << damage;
    EXPECT_TRUE(Files::Shared().Read(PathOf("save.db.damaged-1")) == damaged) << damage << " is kept as it was";
    std::filesystem::remove(PathOf("save.db.damaged-1"));
  }
  EXPECT_EQ(Run(20), 20) << "the copy's game goes on";

  // A spare copy is trusted only when it is whole itself.
  ASSERT_TRUE(save_damage::FlipBitsOfKey(PathOf("save-copy.db"), "coins", 3));
  ASSERT_TRUE(save_damage::RunSql(PathOf("save.db"), "DROP TABLE store"));
  EXPECT_EQ(Run(30), 0);
  EXPECT_THAT(message_, HasSubstr("a new game"));
  EXPECT_TRUE(std::filesystem::exists(PathOf("save-copy.db.damaged-1")));
}

// Only damage sets a save aside. A save that cannot be reached now holds newer values than its copy: it is left as it
// is, with every other file, and the next start goes on from it.
TEST_F(SaveFolderTest, ASaveThatCannotBeReachedNowIsLeftAsItIs) {
  Run(10);
  Run(20);
  sqlite3* other = nullptr;
  const std::pair<const char*, std::function<void(bool)>> kTroubles[] = {
      {"a full disk", FillDisk},
      {"another program's lock",
       [&](bool on) {
         if (!on) return static_cast<void>(sqlite3_close(std::exchange(other, nullptr)));
         sqlite3_open(PathOf("save.db").c_str(), &other);
         sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
       }},
      // In the log's mode this leaves the save readable: only a write would meet it.
      {"another program's write",
       [&](bool on) {
         if (!on) return static_cast<void>(sqlite3_close(std::exchange(other, nullptr)));
         sqlite3_open(PathOf("save.db").c_str(), &other);
         sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
       }},
  };
  for (const auto& [what, trouble] : kTroubles) {
    const auto before = Files();
    trouble(true);
    EXPECT_THAT(RefusedStart(), AllOf(HasSubstr("cannot be opened"), HasSubstr("Nothing has been changed"))) << what;
    trouble(false);
    EXPECT_EQ(Files(), before) << what;
    EXPECT_EQ(Run(20), 20) << what;
    EXPECT_EQ(message_, "") << what;
  }
}

// A kill leaves the save's logs beside it, and with them the save opens on a full disk: they hold the room that opening
// it takes. The start meets the disk at its first write instead, and ends there as it would without them.
TEST_F(SaveFolderTest, AFullDiskEndsTheStartAlsoWithTheLogsThatAKillLeaves) {
  {
    SaveFolder folder(scratch_.path());
    KeyValueStore store;
    ASSERT_TRUE(folder.Lock() && folder.OpenSave(store));
    // A save larger than the room left.
    store.SetString("upgrades", std::string(200 << 10, 'x'));
  }
  Run(10);
  RunAndKill(20);
  ASSERT_TRUE(std::filesystem::exists(PathOf("save.db-wal")) && std::filesystem::exists(PathOf("save.db-shm")));
  const auto before = Files();
  LimitFiles(64 << 10);
  EXPECT_THAT(RefusedStart(), AllOf(HasSubstr("cannot be opened"), HasSubstr("Nothing has been changed")));
  LimitFiles(std::nullopt);
  EXPECT_EQ(Files(), before);
  EXPECT_EQ(Run(30), 20);
  EXPECT_EQ(message_, "");
}

// Setting the damaged save aside while its copy cannot take its place would begin a new game, and the next start would
// copy that over the copy.
TEST_F(SaveFolderTest, ADamagedSaveStaysWhereItIsWhileItsCopyCannotTakeItsPlace) {
  Run(10);
  Run(20);
  Files::Write(PathOf("save.db"), "not a save");
  const auto before = Files();
  FillDisk(true);
  EXPECT_THAT(RefusedStart(), HasSubstr("its copy cannot take its place"));
  FillDisk(false);
  EXPECT_EQ(Files(), before);
  EXPECT_EQ(Run(30), 10);
  EXPECT_THAT(message_, HasSubstr("last good start"));
}

// Where the damaged save cannot be set aside, the player is told why and what to do, with or without a copy, and the
// next start where the folder may be written recovers as ever.
TEST_F(SaveFolderTest, ADamagedSaveInAFolderThatMayNotBeWrittenIsLeftAsItIs) {
  for (const bool has_copy : {true, false}) {
    for (const auto& entry : std::filesystem::directory_iterator(scratch_.path())) std::filesystem::remove(entry);
    Run(10);
    Run(20);
    if (!has_copy) std::filesystem::remove(PathOf("save-copy.db"));
    Files::Write(PathOf("save.db"), "not a save");
    const auto before = Files();
    if (!Freeze(true)) GTEST_SKIP() << "this user cannot keep a folder from being written";
    EXPECT_THAT(RefusedStart(), AllOf(HasSubstr("Operation not permitted"), HasSubstr("Nothing has been changed")))
        << has_copy;
    ASSERT_TRUE(Freeze(false));
    EXPECT_EQ(Files(), before) << has_copy;
    EXPECT_EQ(Run(30), has_copy ? 10 : 0);
    EXPECT_THAT(message_, HasSubstr(has_copy ? "last good start" : "a new game"));
  }
}

// A good save in a folder that may not be written cannot take the log it needs: the player is told so, and nothing
// is set aside.
TEST_F(SaveFolderTest, AGoodSaveInAFolderThatMayNotBeWrittenIsToldSo) {
  Run(10);
  Run(20);
  const auto before = Files();
  if (!Freeze(true)) GTEST_SKIP() << "this user cannot keep a folder from being written";
  EXPECT_THAT(RefusedStart(), AllOf(HasSubstr("may not be written"), HasSubstr("Nothing has been changed")));
  ASSERT_TRUE(Freeze(false));
  EXPECT_EQ(Files(), before);
  EXPECT_EQ(Run(30), 20);
  EXPECT_EQ(message_, "");
}

}  // namespace
