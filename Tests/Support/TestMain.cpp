// The game lives in singletons, so every test gets a process of its own, also when the program is run by hand.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace {

// Runs the selected tests one at a time in child processes, in place of the usual run.
class OneProcessEach : public testing::EmptyTestEventListener {
 public:
  explicit OneProcessEach(const char* program) : program_(program) {}

  void OnTestProgramStart(const testing::UnitTest& all) override {
    if (all.test_to_run_count() < 2) return;
    int failed = 0;
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
      const testing::TestSuite& suite = *all.GetTestSuite(s);
      for (int t = 0; t < suite.total_test_count(); ++t) {
        const testing::TestInfo& test = *suite.GetTestInfo(t);
        if (test.should_run() && !Passes(std::string(suite.name()) + '.' + test.name())) ++failed;
      }
    }
    std::printf("%d passed, %d failed\n", all.test_to_run_count() - failed, failed);
    std::exit(failed == 0 ? 0 : 1);
  }

 private:
  bool Passes(const std::string& name) const {
    std::fflush(stdout);
    if (fork() == 0) _exit(execlp(program_, program_, ("--gtest_filter=" + name).c_str(), "--gtest_brief=1", nullptr));
    int status = 0;
    wait(&status);
    if (status != 0) std::printf("FAILED %s%s\n", name.c_str(), WIFSIGNALED(status) ? " (crashed)" : "");
    return status == 0;
  }

  const char* program_;
};

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// The leak checker's record of dynamic thread-local blocks goes stale once the GL driver's libraries have grown the
// thread vector, and reading it at exit kills the checker. The blocks stay reachable through the heap without it.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

int main(int count, char** arguments) {
  testing::InitGoogleMock(&count, arguments);
  testing::UnitTest::GetInstance()->listeners().Append(new OneProcessEach(arguments[0]));
  return RUN_ALL_TESTS();
}
