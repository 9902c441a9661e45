/*
 * Checks the settings view inside a booted game, using the hub's fixture. The first case loads the
 * layout itself and calls the view's methods directly; the other three open the dialog with
 * scripted taps and judge it mostly by what the script finds on screen. Launch options and
 * settings come before or with the boot, so each case starts the game in the state it needs.
 * BootToMap and Play report failure by returning false.
 */
#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Ids/EViewId.h"
#include "Classes/Implementary/GameAudio/GameAudioManager.h"
#include "Classes/Implementary/Screen/Menu/SettingMenuView.h"
#include "Engine/UI/LayoutLoader.h"
#include "Tests/Driver/WidgetPath.h"
#include "Tests/Implementary/Screen/Map/HubTest.h"

namespace {

using namespace engine;
using namespace hub;
using SettingMenuViewTest = HubTest;

TEST_F(SettingMenuViewTest, WithoutTheHudItShowsTwoSwitchesAndTheBackKeyClosesOnePanelAtATime) {
  ASSERT_TRUE(BootToMap());
  const RefPtr<Node> root = LayoutLoader::Load("layouts/FrameMenuView.json");
  const auto view = MakeRef<SettingMenuView>(EViewId::kFrameMenu);
  // Taken out before the root joins the screen, so these panels are never there for the later
  // searches to find.
  for (const char* other : {"Panel_chapter_work", "Panel_fulfil"}) root->RemoveChildByName(other);
  Screen().AddChild(root, 5);
  view->InitView(root);
  view->RefreshTexts();
  view->RefreshData();
  view->Open();

  // Without graded vibration there are two switches.
  const Bound<Node> dialog = ViewLogic::GetChild(root, "Panel_setting/Image_bg");
  EXPECT_FALSE(ViewLogic::GetChild(dialog, "Image_vibrate").visible());
  // Only the first entry names the pair type, and the rest take it from there. Two switches stand
  // 295 apart at scale 0.8; the case with three expects steps of 195 at scale 0.7.
  for (const auto& [track, x] : {std::pair{"Image_sound", 240.0f}, {"Image_music", 535.0f}}) {
    EXPECT_EQ(ViewLogic::GetChild(dialog, track)->position_x(), x) << track;
    EXPECT_EQ(ViewLogic::GetChild(dialog, track)->scale_xy(), Vec2(0.8f)) << track;
  }

  view->EnterOrderMenu();
  EXPECT_FALSE(view->IsCurUIShow());
  view->EnterLangueMenu();
  Wait(2);
  // Only the current language is marked; the others, shipped or not, are drawn alike.
  for (const char* row :
       {"Panel_en", "Panel_ch", "Panel_hant", "Panel_fr", "Panel_it", "Panel_de", "Panel_ru", "Panel_ja", "Panel_ko"}) {
    // Both sides are bools, so a missing mark on Panel_en fails just as a mark on another row
    // does. The string_view compares the text, where two char pointers would compare addresses.
    EXPECT_EQ(FindTopmost(fmt::format("{}/Image_select", row)) != nullptr, std::string_view(row) == "Panel_en") << row;
    const Node* name = FindTopmost(fmt::format("{}/Text_name", row));
    ASSERT_NE(name, nullptr) << row;
    EXPECT_EQ(name->opacity(), 255) << row;
  }
  // The language panel was opened over the order panel. The first press closes it and leaves the
  // order panel (true); the second closes that too (false).
  for (const bool order_left : {true, false}) {
    EXPECT_TRUE(view->OnBackKeyPressed());
    Wait(2);
    EXPECT_FALSE(view->is_show_langue());
    EXPECT_EQ(view->is_show_check_order(), order_left);
  }
  // With both panels closed the view reports the press as not handled.
  EXPECT_FALSE(view->OnBackKeyPressed());

  view->EnterSettingMenu();
  EXPECT_TRUE(view->CloseAllUI());
  EXPECT_FALSE(view->is_show_setting());
  // The test put the root on the screen itself, so it also takes it off, after the view has
  // closed.
  view->Close();
  root->RemoveFromParent();
}

TEST_F(SettingMenuViewTest, AGradedVibratorGetsAThirdSwitchThatIsKept) {
  // Played before the boot, so the game already has the setting when the dialog is built.
  ASSERT_TRUE(Play("settings {'graded_vibration': true}"));
  ASSERT_TRUE(BootToMap());
  ASSERT_TRUE(Play("tap Image_setting\nexpect enabled Panel_setting/Image_close"));
  const Bound<Node> dialog = FindTopmost("Panel_setting/Image_bg");
  ASSERT_TRUE(dialog);
  for (const auto& [track, x] :
       {std::pair{"Image_sound", 185.0f}, {"Image_music", 380.0f}, {"Image_vibrate", 575.0f}}) {
    const Bound<Node> node = ViewLogic::GetChild(dialog, track);
    EXPECT_TRUE(node->visible()) << track;
    EXPECT_EQ(node->position_x(), x) << track;
    EXPECT_EQ(node->scale_xy(), Vec2(0.7f)) << track;
  }
  // One tap must change the vibration label alone, so the sound label is read as well. The
  // relaunch then shows that Off was stored and not just held by the open dialog.
  ASSERT_TRUE(Play(R"(expect text Image_vibrate/CheckBox_select On
                      tap Image_vibrate
                      expect text Image_vibrate/CheckBox_select Off
                      expect text Image_sound/CheckBox_select On
                      relaunch
                      include quiet_map
                      tap Image_setting
                      expect enabled Panel_setting/Image_close
                      expect text Image_vibrate/CheckBox_select Off
                      shot hub_settings_vibration)"));
  EXPECT_FALSE(Common::SharedAudio().IsVibrateOn());
}

TEST_F(SettingMenuViewTest, TheRegionalBuildHasNoLanguagesAndNoSocialNetwork) {
  ASSERT_TRUE(BootToMap("--sandbox --regional"));
  // The close button is expected first, since the absent buttons would also be absent if the
  // dialog had never opened.
  EXPECT_TRUE(Play(R"(tap Image_setting
                      expect enabled Panel_setting/Image_close
                      expect no Button_language
                      expect no Button_facebook
                      expect no Button_login_logout
                      expect enabled Button_feedback
                      shot hub_settings_regional)"));
}

TEST_F(SettingMenuViewTest, SigningOutAsksFirstAndRestartsTheGame) {
  ASSERT_TRUE(BootToMap());
  // The first sign-out is answered with a failure: after Button_yes and Button_ok the prompt goes
  // away and the button can be tapped again. The second attempt goes through.
  ASSERT_TRUE(Play(R"(tap Image_setting
                      tap Button_login_logout
                      wait 3
                      dismiss Button_ok
                      back
                      tap Image_setting
                      expect text Button_login_logout "Sign out"
                      answer logout failure
                      tap Button_login_logout
                      tap Button_yes
                      tap Button_ok
                      expect gone Panel_bg
                      tap Button_login_logout
                      tap Button_yes)"));
  // The restart goes on after the script's last tap, so the scene is polled for.
  EXPECT_TRUE(driver().WaitUntil([] { return Screens().current_scene_id() == EGameScreenID::kLogo; }));
}

}  // namespace
