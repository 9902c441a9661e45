/*
 * Gives three folders a file of the same name whose text is the folder's own name, so that each
 * read by a bare name tells which search path answered.
 */
#include <gtest/gtest.h>

#include "Engine/Files/Files.h"
#include "Tests/Driver/ScratchFolder.h"

namespace engine {
namespace {

TEST(Files, TheFirstSearchPathThatHasAFileWins) {
  const ScratchFolder root;
  for (const std::string folder : {".", "en", "zh"}) {
    std::filesystem::create_directories(root.path() / folder);
    ASSERT_TRUE(Files::Write(root.path() / folder / "logo", folder));
  }
  Files files;
  files.set_resource_root(root.path());
  EXPECT_EQ(files.Read("logo"), ".");
  files.AddSearchPath("en");
  files.AddSearchPath("zh");
  EXPECT_EQ(files.Read("logo"), "en");
  // zh is already on the list behind en; the true moves the answer to it, and a single removal
  // brings en back.
  files.AddSearchPath("zh", true);
  EXPECT_EQ(files.Read("logo"), "zh");
  files.RemoveSearchPath("zh");
  EXPECT_EQ(files.Read("logo"), "en");
  EXPECT_EQ(files.Read((root.path() / "zh/logo").string()), "zh");
  EXPECT_EQ(files.Read("en"), std::nullopt);
  EXPECT_FALSE(Files::Write(root.path() / "nowhere/logo", ""));
}

}  // namespace
}  // namespace engine
