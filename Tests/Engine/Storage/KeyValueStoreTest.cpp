#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "Engine/Files/Files.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Tests/Driver/ScratchFolder.h"

namespace engine {
namespace {

class KeyValueStoreTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(store_.Open(path_)); }

  // What a process that started now would find.
  std::string OnDisk(const char* key) const {
    KeyValueStore other;
    return other.Open(path_) ? other.GetString(key, "absent") : "unreadable";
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

TEST_F(KeyValueStoreTest, FlushedValuesReachTheDiskTogetherOrNotAtAll) {
  store_.SetInt("coins", 100);
  store_.Flush();
  EXPECT_EQ(OnDisk("coins"), "absent");
  ASSERT_TRUE(store_.Commit());

  std::signal(SIGXFSZ, SIG_IGN);
  rlimit disk_full{.rlim_cur = 64 << 10, .rlim_max = RLIM_INFINITY};
  setrlimit(RLIMIT_FSIZE, &disk_full);
  store_.SetInt("coins", 40);
  store_.SetString("upgrade", std::string(1 << 20, 'x'));
  store_.Flush();
  EXPECT_FALSE(store_.Commit());
  disk_full.rlim_cur = RLIM_INFINITY;
  setrlimit(RLIMIT_FSIZE, &disk_full);
  EXPECT_EQ(OnDisk("coins"), "100");

  store_.Flush();
  EXPECT_TRUE(store_.Commit());
  EXPECT_EQ(OnDisk("coins"), "40");
  EXPECT_NE(OnDisk("upgrade"), "absent");
}

TEST_F(KeyValueStoreTest, ADamagedFileIsRefusedAndLeftAsItIs) {
  store_.Close();
  const std::string rubbish(5000, '?');
  ASSERT_TRUE(Files::Write(path_, rubbish));
  EXPECT_FALSE(store_.Open(path_));
  EXPECT_EQ(Files::Shared().Read(path_), rubbish);
}

}  // namespace
}  // namespace engine
