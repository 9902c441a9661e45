#include <gtest/gtest.h>

#include "Classes/Implementary/ActivityManager/ActivityManager.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/Menu/Activity/MultiplePartyMenuView.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Tests/Support/GameTest.h"
#include "Tests/Support/ShippedEvents.h"

namespace {

using events::kGrandTour;

using ActivityManagerTest = GameTest;

// Nothing on the map asks for the multiple party's reminder, so it is run here.
TEST_F(ActivityManagerTest, TheMultiplePartysReminderOpensItsHelpOnlyWhileItCanTakeProgress) {
  ASSERT_TRUE(Play("include party_goer\nclock 2026-03-17 12:00"));
  ASSERT_TRUE(Boot());
  ASSERT_TRUE(Play("wait Panel_help\ndismiss Image_close\nwait Text_time"));
  ActivityManager& manager = RuntimeInfo::SharedActivityManager();
  const MultiplePartyMenuView& menu = *ViewManager::SharedViewManager().GetMultiplePartyMenuView();

  int closed = 0;
  ASSERT_TRUE(manager.CheckMultiplePartyMenu(
      {}, [&closed] { ++closed; }, false));
  ASSERT_TRUE(Play("wait 1"));
  EXPECT_TRUE(menu.is_show_help());
  ASSERT_TRUE(Play("dismiss Image_close\nwait 1"));
  EXPECT_FALSE(menu.is_show_help());
  EXPECT_EQ(closed, 1);

  User().GetActivityList().activity(kGrandTour)->EndLife(true);
  EXPECT_FALSE(manager.CheckMultiplePartyMenu({}, {}, false));
}

}  // namespace
