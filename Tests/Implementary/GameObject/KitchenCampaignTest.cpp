#include <gtest/gtest.h>

#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Tests/Support/KitchenFixture.h"

namespace {

// Every shipped level can be won at a human pace, with the upgrades that its row counts on. The grades take turns.
class KitchenCampaignTest : public KitchenFixture, public testing::WithParamInterface<int> {};

TEST_P(KitchenCampaignTest, TheCookWinsEveryLevel) {
  const int chapter = GetParam();
  BootToMap();
  for (const LevelInfo* level : User().GetChapterList().chapter(chapter)->GetLevels()) {
    StartShipped(chapter, level->level_id(), level->level_id() % 3 + 1);
    EXPECT_TRUE(Play("cook win")) << "level " << level->cls_id();
  }
}

// The four restaurants that are open; the fifth is still to come.
INSTANTIATE_TEST_SUITE_P(Chapter, KitchenCampaignTest, testing::Range(1, 5));

}  // namespace
