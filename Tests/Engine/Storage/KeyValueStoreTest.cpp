#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#include "Engine/Files/Files.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Engine/Storage/Sqlite.h"
#include "Tests/Driver/SaveDamage.h"
#include "Tests/Driver/ScratchFolder.h"

namespace engine {
namespace {

class KeyValueStoreTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(store_.Open(path_)); }

  // What a process that started once the writer was done would find.
  std::string OnDisk(const char* key) {
    store_.WaitUntilWritten();
    KeyValueStore other;
    return other.Open(path_) ? other.GetString(key, "absent") : "unreadable";
  }

  // Lets the writer try a failed commit again by itself while the game only commits what did not change, as on a map
  // where the player waits: true once it has landed, within about the longest wait between two tries.
  bool LandsByItself() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!store_.Commit()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
  }

  ScratchFolder folder_;
  std::string path_ = folder_.path() / "save.db";
  KeyValueStore store_;
};

TEST_F(KeyValueStoreTest, EveryKindOfValueSurvivesReopening) {
  store_.SetBool("bool", true);
  store_.SetInt("int", -100000);
  store_.SetFloat("float", 0.1f);
  store_.SetString("text'; --", "厨房 '\" \n");
  store_.SetString("gone", "x");
  store_.Delete("gone");
  ASSERT_TRUE(store_.Open(path_));
  EXPECT_TRUE(store_.GetBool("bool"));
  EXPECT_EQ(store_.GetInt("int"), -100000);
  EXPECT_EQ(store_.GetFloat("float"), 0.1f);
  EXPECT_EQ(store_.GetString("text'; --"), "厨房 '\" \n");
  EXPECT_EQ(store_.GetInt("gone", 7), 7);
}

// The writer learns of a full disk; the game hears of it at its next commit, and the writer tries again by itself, with
// nothing more committed, until the disk has room.
TEST_F(KeyValueStoreTest, FlushedValuesReachTheDiskTogetherOrNotAtAll) {
  store_.SetInt("coins", 100);
  store_.Flush();
  EXPECT_EQ(OnDisk("coins"), "absent");
  ASSERT_TRUE(store_.Commit());
  // Commits that queue up are written as one: this one must land before the disk fills.
  ASSERT_TRUE(store_.WaitUntilWritten());

  std::signal(SIGXFSZ, SIG_IGN);
  rlimit disk_full{.rlim_cur = 64 << 10, .rlim_max = RLIM_INFINITY};
  setrlimit(RLIMIT_FSIZE, &disk_full);
  store_.SetInt("coins", 40);
  store_.SetString("upgrade", std::string(1 << 20, 'x'));
  store_.Flush();
  EXPECT_TRUE(store_.Commit()) << "the commit is only handed over";
  EXPECT_FALSE(store_.WaitUntilWritten());
  EXPECT_EQ(OnDisk("coins"), "100");
  EXPECT_EQ(OnDisk("upgrade"), "absent");
  EXPECT_FALSE(store_.Commit()) << "the failure is told to the game";
  disk_full.rlim_cur = RLIM_INFINITY;
  setrlimit(RLIMIT_FSIZE, &disk_full);

  EXPECT_TRUE(LandsByItself()) << store_.error();
  EXPECT_EQ(OnDisk("coins"), "40");
  EXPECT_NE(OnDisk("upgrade"), "absent");
}

// Were a commit to reach SQLite, another program's write lock would fail it there and then.
TEST_F(KeyValueStoreTest, ACommitLeavesTheFileToTheWriterAndABlockedOneLandsLater) {
  store_.SetInt("coins", 100);
  store_.Flush();
  ASSERT_TRUE(store_.Commit());
  ASSERT_TRUE(store_.WaitUntilWritten());
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  store_.SetInt("coins", 40);
  store_.SetString("upgrade", "oven");
  store_.Flush();
  EXPECT_TRUE(store_.Commit());
  EXPECT_FALSE(store_.WaitUntilWritten());
  EXPECT_EQ(store_.error(), "another program is using it");
  store_.SetInt("gems", 3);
  store_.Flush();
  EXPECT_FALSE(store_.Commit());
  EXPECT_FALSE(store_.WaitUntilWritten()) << "still held";
  // The writer's tries go on while the lock is held, and change nothing.
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  EXPECT_FALSE(store_.Commit());
  {
    Statement coins(other, "SELECT value FROM store WHERE key = 'coins'");
    EXPECT_EQ(coins.Step(), SQLITE_ROW);
    EXPECT_EQ(coins.Column(0), "100");
  }

  sqlite3_close(other);
  EXPECT_TRUE(LandsByItself()) << store_.error();
  EXPECT_EQ(OnDisk("coins"), "40");
  EXPECT_EQ(OnDisk("upgrade"), "oven");
  EXPECT_EQ(OnDisk("gems"), "3");
}

// A copy takes the place of the earlier one only once it is whole; one that fails leaves nothing of itself behind.
TEST_F(KeyValueStoreTest, ACopyThatFailsLeavesTheEarlierOneAndNothingElse) {
  const std::string copy = folder_.path() / "copy.db";
  store_.SetInt("coins", 100);
  store_.Flush();
  ASSERT_TRUE(store_.Commit());
  ASSERT_TRUE(store_.SaveCopy(copy)) << store_.error();
  store_.SetString("upgrade", std::string(1 << 20, 'x'));
  store_.Flush();
  ASSERT_TRUE(store_.Commit());
  ASSERT_TRUE(store_.WaitUntilWritten());

  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{.rlim_cur = 64 << 10, .rlim_max = RLIM_INFINITY};
  setrlimit(RLIMIT_FSIZE, &limit);
  const bool is_copied = store_.SaveCopy(copy);
  limit.rlim_cur = RLIM_INFINITY;
  setrlimit(RLIMIT_FSIZE, &limit);
  EXPECT_FALSE(is_copied);
  EXPECT_EQ(store_.error(), "its files may grow no larger");
  EXPECT_FALSE(std::filesystem::exists(copy + ".part"));
  KeyValueStore earlier;
  ASSERT_TRUE(earlier.Open(copy)) << earlier.error();
  EXPECT_EQ(earlier.GetInt("coins"), 100);
  EXPECT_FALSE(earlier.Has("upgrade"));
}

// A kill may come while the writer is inside a transaction, or holds commits not yet written: the file then holds
// the commits up to some point, each whole, and none after it.
TEST_F(KeyValueStoreTest, AKillAtAnyMomentKeepsTheCommitsUpToAPointEachWhole) {
  store_.Close();
  std::mt19937 random(7);
  for (int round = 0; round < 12; ++round) {
    std::filesystem::remove(path_);
    std::filesystem::remove(path_ + "-wal");
    int written[2];
    ASSERT_EQ(pipe(written), 0);
    const pid_t child = fork();
    if (child == 0) {
      close(written[0]);
      KeyValueStore store;
      if (!store.Open(path_)) _exit(1);
      // Each commit sets its number on two keys and adds a key of its own, large enough that writing takes a while.
      for (int commit = 1;; ++commit) {
        store.SetInt("first", commit);
        store.SetString(fmt::format("commit {}", commit), std::string(4000, 'x'));
        store.SetInt("last", commit);
        store.Flush();
        store.Commit();
        // The kill comes only once the first commit is on disk, however slowly the writer got to it.
        if (commit == 1 && !(store.WaitUntilWritten() && write(written[1], "w", 1) == 1)) _exit(1);
      }
    }
    close(written[1]);
    char done = 0;
    const bool is_written = read(written[0], &done, 1) == 1;
    close(written[0]);
    if (is_written)
      std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 30000)(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(is_written) << "round " << round;
    ASSERT_TRUE(WIFSIGNALED(status));
    KeyValueStore after;
    ASSERT_TRUE(after.Open(path_)) << after.error();
    const int last = after.GetInt("last");
    EXPECT_GE(last, 1) << "round " << round << ": a written commit was lost";
    EXPECT_EQ(after.GetInt("first"), last) << "round " << round;
    for (int commit = 1; commit <= last + 1; ++commit)
      ASSERT_EQ(after.Has(fmt::format("commit {}", commit)), commit <= last) << "round " << round << ", " << commit;
  }
}

TEST_F(KeyValueStoreTest, ADamagedFileIsRefusedAndLeftAsItIs) {
  store_.Close();
  const std::string rubbish(5000, '?');
  ASSERT_TRUE(Files::Write(path_, rubbish));
  EXPECT_FALSE(store_.Open(path_));
  EXPECT_TRUE(store_.is_damaged());
  EXPECT_EQ(Files::Shared().Read(path_), rubbish);
}

// A file that opens is not yet a whole save: the store must hold the table that it writes, and every index must
// match its table, or one key would read as another.
TEST_F(KeyValueStoreTest, AFileThatOpensButIsNotWholeIsRefusedAndLeftAsItIs) {
  store_.SetInt("coins", 1500);
  store_.SetString("settings", "music on");
  store_.Flush();
  store_.Close();
  const std::string good = Files::Shared().Read(path_).value_or("");

  std::vector<std::pair<std::string, std::function<bool()>>> damages;
  for (const std::string& sql : save_damage::SchemaChanges())
    damages.emplace_back(sql, [this, sql] { return save_damage::RunSql(path_, sql); });
  damages.emplace_back("three flipped bits in a key", [this] { return save_damage::FlipBitsOfKey(path_, "coins", 3); });
  damages.emplace_back("another table alone",
                       [this] { return save_damage::RunSql(path_, "DROP TABLE store; CREATE TABLE other (x)"); });
  for (const auto& [what, damage] : damages) {
    ASSERT_TRUE(Files::Write(path_, good));
    ASSERT_TRUE(damage()) << what;
    const std::string damaged = Files::Shared().Read(path_).value_or("");
    EXPECT_FALSE(store_.Open(path_)) << what << " reads " << store_.GetString("coins", "nothing");
    EXPECT_TRUE(store_.is_damaged()) << what;
    EXPECT_TRUE(Files::Shared().Read(path_) == damaged) << what << " is left as it was";
  }

  ASSERT_TRUE(Files::Write(path_, good));
  EXPECT_EQ(OnDisk("coins"), "1500") << "the undamaged file still opens";
  std::filesystem::remove(path_);
  EXPECT_EQ(OnDisk("coins"), "absent") << "and a missing one is a new store";
  EXPECT_EQ(OnDisk("coins"), "absent") << "which opens again";
}

// A backup or a sync tool may hold the file. A start waits a moment for it, and then gives up without calling the file
// damaged, which would set a good save aside.
TEST_F(KeyValueStoreTest, AFileThatAnotherProgramHoldsIsWaitedForAndIsNoDamage) {
  store_.SetInt("coins", 100);
  store_.Close();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
            SQLITE_OK);
  EXPECT_FALSE(store_.Open(path_));
  EXPECT_FALSE(store_.is_damaged());
  EXPECT_EQ(store_.error(), "another program is using it");

  std::thread release([other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sqlite3_close(other);
  });
  EXPECT_TRUE(store_.Open(path_)) << store_.error();
  release.join();
  EXPECT_EQ(store_.GetInt("coins"), 100);
}

// The values since the last checkpoint are only in the log; a log removed or cut under the game would take them with
// it at the next kill. The next commit notices, and writes every value again.
TEST_F(KeyValueStoreTest, ALogRemovedOrCutUnderTheStoreLosesNothingAtAKill) {
  const std::string log = path_ + "-wal";
  const std::pair<const char*, std::function<void()>> kCuts[] = {
      {"removed", [&] { std::filesystem::remove(log); }},
      {"cut to nothing", [&] { std::filesystem::resize_file(log, 0); }},
      {"cut short", [&] { std::filesystem::resize_file(log, std::filesystem::file_size(log) / 2); }},
  };
  store_.Close();
  for (const auto& [what, cut] : kCuts) {
    std::filesystem::remove(path_);
    // A process of its own, so that the kill leaves the files as a killed game would.
    const pid_t child = fork();
    if (child == 0) {
      KeyValueStore store;
      bool written = store.Open(path_);
      for (int coins = 1; coins <= 50; ++coins) {
        store.SetInt("coins", coins);
        store.SetString(fmt::format("key {}", coins), std::string(500, 'x'));
        store.Flush();
        written = store.Commit() && written;
      }
      store.Delete("key 1");
      written = store.Commit() && store.WaitUntilWritten() && written;
      cut();
      store.SetInt("gems", 3);
      store.Flush();
      written = store.Commit() && store.WaitUntilWritten() && written;
      if (!written) _exit(1);
      kill(getpid(), SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << what << ": every commit succeeds";
    KeyValueStore after;
    ASSERT_TRUE(after.Open(path_)) << what << ": " << after.error();
    EXPECT_EQ(after.GetInt("coins"), 50) << what;
    EXPECT_EQ(after.GetInt("gems"), 3) << what;
    EXPECT_EQ(after.GetString("key 50"), std::string(500, 'x')) << what;
    EXPECT_FALSE(after.Has("key 1")) << what << ": a deleted key stays deleted";
  }
}

}  // namespace
}  // namespace engine
