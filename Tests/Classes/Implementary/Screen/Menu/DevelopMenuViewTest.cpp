/*
 * Works the developer menu through scripted input, then checks the user's data, the managers and
 * the current screen for the effect. Scripts and direct calls alternate within a test: each step
 * starts from the state the last one left, so their order matters, and an ASSERT ends the test
 * when a step that later ones need has failed. Where the menu itself is not the subject, a test
 * sets user data or a static table directly.
 */
#include <fmt/format.h>

#include "Classes/GameApplication.h"
#include "Classes/Implementary/Data/Dynamic/Events/DayWorkInfo.h"
#include "Classes/Implementary/Data/Dynamic/Events/DayWorkList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Static/StaticDayWorkTbl.h"
#include "Classes/Implementary/Data/Static/StaticLevelTbl.h"
#include "Classes/Implementary/Screen/Menu/DevelopMenuView.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Engine/Scene/Stage.h"
#include "Engine/UI/Text.h"
#include "Tests/Classes/Implementary/Screen/Editor/EditorTest.h"
#include "Tests/Driver/WidgetPath.h"
#include "Tests/Support/ShippedEvents.h"

namespace {

using DevelopMenuViewTest = EditorTest;

TEST_F(DevelopMenuViewTest, SwitchesAndTheButtonsPlaceLastOnlyInADevelopersBuild) {
  // The touch at 20,360 closes the menu and leaves its button free to drag. The drag must not
  // count as a tap, which would open the menu again.
  ASSERT_TRUE(Play(R"(include developer
    tap CheckBox_auto
    tap CheckBox_ad
    touch 20,360
    drag Panel_dev 400,300
    expect no Panel_dev_menu)"));
  // A relaunch at another size than the helper's default 1280x720: the dragged place must still
  // come back as 400,300, give or take one.
  ASSERT_TRUE(RestartIntoMenu("1024x768"));
  EXPECT_TRUE(User().is_auto_level() && User().is_no_ad());
  EXPECT_NEAR(User().dev_btn_pos().x, 400, 1);
  EXPECT_NEAR(User().dev_btn_pos().y, 300, 1);
  ASSERT_TRUE(Play("shot dev_menu_narrow\ntap CheckBox_log\nwait 1\nshot dev_log\ntap Image_clear_log"));

  // A developer's own build starts every launch as one; only the others show no button and keep no switch.
  if (ThisBuild().developer) return;
  ASSERT_TRUE(Play("relaunch --sandbox\ninclude quiet_map\nexpect no Panel_dev"));
  EXPECT_FALSE(User().is_auto_level() || User().is_no_ad());
}

TEST_F(DevelopMenuViewTest, OnePartyAtATimeIsForced) {
  using events::kBeachParty, events::kLanternNight;
  // List entries are addressed by tag, which here is the party's id.
  ASSERT_TRUE(Play(
      fmt::format("include developer\ntap CheckBox_party\ntap Panel_party_list\ntap ListView_party_list/#{}\nwait 1",
                  kBeachParty)));
  EXPECT_TRUE(User().IsDevParty(kBeachParty));
  ASSERT_TRUE(Play(fmt::format("tap ListView_party_list/#{}\nwait 1\nshot dev_menu", kLanternNight)));
  EXPECT_TRUE(User().IsDevParty(kLanternNight));
  // Only the entry goes: the open list stays as it is until the menu opens again.
  ASSERT_TRUE(Play("tap CheckBox_party\nexpect no Panel_party_list\nexpect ListView_party_list"));
  // Unticking once must leave no party forced, including the one picked first.
  EXPECT_FALSE(User().ExsitDevParty());
}

TEST_F(DevelopMenuViewTest, TheShortcutsTakeThePlaceOfALevelsStart) {
  ASSERT_TRUE(Play(R"(include veteran
    launch --developer --sandbox
    wait Button_start 40)"));
  User().set_is_all_open(true);
  ASSERT_TRUE(Play("tap Button_start\nwait Image_level3\nshot dev_level_start\ntap Image_allreset\nwait 1"));
  // The reset has to clear passes already on record, not only the level about to start.
  EXPECT_FALSE(User().GetLevelList().level(105)->IsLevelOncePass());

  // With two incomes instead of three steps to offer, level 101 shows Image_level2 but no
  // Image_level3. The shared table is changed before the start panel opens, since the panel is
  // expected to reflect it.
  StaticLevelTbl::SharedStaticLevelTbl().static_levels_modify().at(101)->set_incomes({17, 20});
  ASSERT_TRUE(Play("tap =01\ntap Button_start\nwait Image_level2\nexpect no Image_level3\ntap Image_level2\nwait 8"));
  EXPECT_TRUE(ScreenManager::SharedSceneManager().IsCurSceneGamePlay());
}

TEST_F(DevelopMenuViewTest, WithoutTheMenuALevelStartsAsUsual) {
  ASSERT_TRUE(Play("include developer\ntap CheckBox_open\ntap CheckBox_is_dev\nexpect no Panel_dev"));
  ScreenManager::SharedSceneManager().LoadingAndGoToScreen(EGameScreenID::kGameMap, true);
  ASSERT_TRUE(Play("wait 8\ninclude quiet_map\nexpect no Panel_dev"));
  // After the map is loaded again the view is not built at all, rather than merely hidden, while
  // the switch that opens all levels stays on.
  ASSERT_EQ(ViewManager::SharedViewManager().GetDevelopMenuView(), nullptr);
  ASSERT_TRUE(User().is_all_open());
  ASSERT_TRUE(Play("tap Image_chapter1\nwait Button_start\ntap =05\ntap Button_start\nwait 8"));
  EXPECT_TRUE(ScreenManager::SharedSceneManager().IsCurSceneGamePlay());
}

TEST_F(DevelopMenuViewTest, APlayersLostProgressIsTriedOut) {
  // The quotes are escaped because the row sits inside a JSON string: lost_records holds an array
  // written out as text, not a nested array.
  const std::string row =
      R"({\"ID\": 1, \"Version\": 1, \"UID\": \"ada\", \"LevelProgress\": 115, \"CurCoin\": 9, \"CurGem\": 9})";
  // Written before the first script runs, so that the settings are in place when the game starts.
  std::ofstream(save_dir() / "settings.json") << R"({"remote_config": {"lost_records": "[)" << row << R"(]"}})";
  ASSERT_TRUE(Play(R"(include developer
    expect no Panel_recover
    tap Panel_user
    wait 1
    shot dev_users
    tap "=1. ada"
    expect gone Panel_dev_menu
    include quiet_map
    tap Panel_dev
    expect text Panel_user has ada
    shot dev_user
    tap Panel_recover
    wait 8)"));
  // A progress of 115 means that the level before it, 114, has been passed.
  EXPECT_TRUE(User().GetLevelList().level(114)->IsLevelOncePass());
}

TEST_F(DevelopMenuViewTest, ADailyTaskIsForced) {
  ASSERT_TRUE(Play("include developer\ntouch 20,360"));
  bool changed = false;
  ViewManager::SharedViewManager().GetDevelopMenuView()->EnterDayWorks([&changed] { changed = true; });
  ASSERT_TRUE(Play("wait 1\nshot dev_daily_tasks"));
  // The row's tag is the task's id. The check below makes sure that it is not the current task
  // already, or the pick would prove nothing.
  const int id = FindTopmost("ListView_dayworks/Panel_daywork_template")->tag();
  ASSERT_NE(User().GetDayWorkList().cur_daywork_id(), id);
  ASSERT_TRUE(Play("tap ListView_dayworks/#" + std::to_string(id) + "\nexpect gone Panel_daywork_select"));
  EXPECT_EQ(User().GetDayWorkList().cur_daywork_id(), id);
  EXPECT_TRUE(changed);
}

TEST_F(DevelopMenuViewTest, TheDailyTaskCardShowsTheTaskPickedForIt) {
  ASSERT_TRUE(Play("include developer\ntouch 20,360\nexpect gone Panel_dev_menu"));
  // Set once the menu is closed and before the card is opened, which the next script does through
  // Panel_btn.
  User().set_is_free(true);
  ASSERT_TRUE(Play("tap Panel_btn\nexpect Image_menu\ntap Image_change\nexpect Panel_daywork_select\nwait 1"));
  const int id = FindTopmost("ListView_dayworks/Panel_daywork_template")->tag();
  ASSERT_NE(User().GetDayWorkList().cur_daywork_id(), id);
  ASSERT_TRUE(Play("tap ListView_dayworks/#" + std::to_string(id) + "\nexpect gone Panel_daywork_select"));
  const DayWorkInfo* picked = User().GetDayWorkList().GetCurDayWorkInfo();
  ASSERT_TRUE(picked && picked->static_daywork().cls_id() == id);
  // A missing text gives "(none)", so the comparison fails with a readable value instead of
  // following a null pointer.
  const auto shown = [](const char* path) {
    const auto* text = dynamic_cast<const engine::Text*>(FindTopmost(path));
    return text ? text->text() : std::string("(none)");
  };
  EXPECT_EQ(shown("Image_menu/Text_desc"), picked->GetDescribe());
  EXPECT_EQ(shown("Image_menu/Text_progress"), User().GetDayWorkList().GetCurDayWorkProgressStr());
}

// A second switch asked for while the first is still on its way, as when one editor's entry ends its bounce after the
// other's has: whenever it comes, the loading ends, once, on the screen asked for last.
TEST_F(DevelopMenuViewTest, ASwitchAskedForOnTheWayIsReached) {
  ASSERT_TRUE(Play("include developer\ntap CheckBox_level\ntap Button_ok\ntap CheckBox_sample"));
  // Seconds between reaching the loading screen and the second request, closest together from 0.9
  // to 1.5. Each round relaunches, so one delay does not carry over into the next.
  for (const float after : {0.0f, 0.1f, 0.5f, 0.7f, 0.9f, 1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.7f}) {
    ASSERT_TRUE(RestartIntoMenu()) << after;
    ASSERT_TRUE(Play("tap Panel_growth_edit")) << after;
    ASSERT_TRUE(driver().WaitUntil([] { return Screens().current_scene_id() == EGameScreenID::kLoading; })) << after;
    Wait(after);
    // Counted anew each round because the comparison is with this round's start: if the log
    // already holds 3 entries, it must hold 4 at the end.
    const int entered = log().Count("Enter---EditorLevel");
    Screens().LoadingAndGoToScreen(EGameScreenID::kEditorLevel, true);
    // The scene's id alone is not enough, as the stage may still be switching when it already
    // names the editor.
    EXPECT_TRUE(driver().WaitUntil([] {
      return Screens().current_scene_id() == EGameScreenID::kEditorLevel && !engine::Stage::Shared().switching();
    })) << after;
    EXPECT_TRUE(Play("tap Image_select\nexpect ListView_chapter\nwait 1")) << after;
    // Checked after the script's one-second wait, so that a second entry arriving late would be
    // counted too.
    EXPECT_EQ(log().Count("Enter---EditorLevel"), entered + 1) << after;
  }
}

}  // namespace
