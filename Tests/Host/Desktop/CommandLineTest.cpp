/*
 * Runs the command line parser on lists of words and checks the options, the output and the exit
 * code. An empty exit code means the game should start; a number means the program should end with
 * it.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "Host/Desktop/CommandLine.h"

using namespace testing;

namespace {

struct Parsed {
  explicit Parsed(std::vector<const char*> words) {
    // The parser expects the program's name first, as main receives it, so the tests list only the
    // words after it.
    words.insert(words.begin(), "brazelo");
    exit_code = ParseCommandLine(static_cast<int>(words.size()), words.data(), options, out, err);
  }

  DesktopOptions options;
  std::ostringstream out;
  std::ostringstream err;
  std::optional<int> exit_code;
};

TEST(CommandLineTest, ReadsTheOptions) {
  const Parsed parsed({"--size", "960x720", "--save-dir", "here", "--sandbox"});
  EXPECT_EQ(parsed.exit_code, std::nullopt);
  EXPECT_EQ(std::pair(parsed.options.width, parsed.options.height), std::pair(960, 720));
  EXPECT_EQ(parsed.options.save_dir, "here");
  EXPECT_TRUE(parsed.options.sandbox);
}

// The build fixes them, so that no player starts the developer menu or another build's game by a word.
TEST(CommandLineTest, TheBuildsSwitchesAreNoOptions) {
  for (const char* word : {"--developer", "--regional", "--business"}) {
    const Parsed parsed({word});
    // An empty exit code becomes 0 here, so the check fails both when the word is accepted and
    // when the program would end as if all were well.
    EXPECT_NE(parsed.exit_code.value_or(0), 0) << word;
    EXPECT_FALSE(parsed.options.build.developer || parsed.options.build.regional || parsed.options.build.business);
  }
}

TEST(CommandLineTest, HelpsAndRefuses) {
  EXPECT_EQ(Parsed({"--version"}).exit_code, 0);
  EXPECT_THAT(Parsed({"--help"}).out.str(), HasSubstr("--sandbox"));
  // "--settings" stands last because it lacks its value; the others are an unknown name and
  // malformed or zero sizes.
  for (const char* wrong :
       {"--colour", "--size=big", "--size=0x0", "--size=800x600x2", "--size=800,600", "--settings"}) {
    const Parsed parsed({wrong});
    EXPECT_NE(parsed.exit_code.value_or(0), 0) << wrong;
    EXPECT_THAT(parsed.err.str(), HasSubstr("--")) << wrong;
  }
}

}  // namespace
