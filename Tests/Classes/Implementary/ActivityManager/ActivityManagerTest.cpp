#include <gtest/gtest.h>

#include "Classes/Implementary/ActivityManager/ActivityManager.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EActivityDateType.h"
#include "Classes/Implementary/Data/Enums/EActivitySubType.h"
#include "Classes/Implementary/Data/Enums/EActivityType.h"
#include "Classes/Implementary/Data/Ids/EViewId.h"
#include "Classes/Implementary/Data/Static/StaticActivityTbl.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/EScreenAppointStateType.h"
#include "Classes/Implementary/Screen/GameScreen.h"
#include "Classes/Implementary/Screen/Menu/Activity/MultiplePartyMenuView.h"
#include "Classes/Implementary/Screen/Menu/Activity/SinglePartyMenuView.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Tests/Support/GameTest.h"
#include "Tests/Support/ShippedEvents.h"

namespace {

using events::kGrandTour, events::kWinterFeast;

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

// The welcome of a big party leads to the party menu's help, whatever kind of party it greets.
TEST_F(ActivityManagerTest, ABigBranchPartysWelcomeOpensThePartyHelp) {
  ASSERT_TRUE(Play("include party_goer\nclock 2026-03-17 12:00"));
  ASSERT_TRUE(Boot());
  ASSERT_TRUE(Play("wait Panel_help\ndismiss Image_close\nwait Text_time"));
  ActivityInfo& feast = *User().GetActivityList().activity(kWinterFeast);
  auto& row = const_cast<StaticActivity&>(feast.static_activity());
  row.set_type(EActivityType::kBranchParty);
  row.set_sub_type(static_cast<EActivitySubType>(105));
  row.set_date_type(EActivityDateType::kEveryWeekDay);
  row.set_date("0|2");
  ASSERT_TRUE(feast.CheckLifeStart());
  // The map loads the welcome when it opens on a day that has one.
  ScreenManager::SharedSceneManager().current_scene()->AddDynamicLayer(EViewId::kWelcomePartyMenu);

  ASSERT_TRUE(RuntimeInfo::SharedActivityManager().CheckPartyWelcomeMenu({}, {}));
  ASSERT_TRUE(Play("tap Button_start\nwait 1"));
  EXPECT_TRUE(feast.is_runnning());
  EXPECT_TRUE(ViewManager::SharedViewManager().GetSinglePartyMenuView()->is_show_help());
}

// The goods tip follows a lost level; a hand-over that says so with no level played this run offers nothing.
TEST_F(ActivityManagerTest, TheGoodsTipNeedsALevelPlayedThisRun) {
  ASSERT_TRUE(Play("include event_goer\nclock 2026-03-23 12:00"));
  ASSERT_TRUE(Boot());
  ScreenManager::SharedSceneManager().screen_appoint_state().set_state_type(EScreenAppointStateType::kFailedBack);
  EXPECT_FALSE(RuntimeInfo::SharedActivityManager().CheckGoodsActivityTips({}));
}

}  // namespace
