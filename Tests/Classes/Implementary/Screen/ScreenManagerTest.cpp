#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Enums/ELevelProgressType.h"
#include "Classes/Implementary/Data/Ids/EConstantID.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Ids/EViewId.h"
#include "Classes/Implementary/Data/Static/ConstantTbl.h"
#include "Classes/Implementary/Data/Static/LoadResTbl.h"
#include "Classes/Implementary/Data/Static/StaticViewTbl.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/AnimationTools.h"
#include "Classes/Implementary/Screen/Background/BackgroundView.h"
#include "Classes/Implementary/Screen/Play/GameMenu.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Implementary/Screen/View.h"
#include "Classes/Implementary/Screen/ViewLogic.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Engine/Animation/Timeline.h"
#include "Engine/Files/Files.h"
#include "Engine/Scene/Stage.h"
#include "Engine/UI/LayoutLoader.h"
#include "Engine/UI/Text.h"
#include "Tests/Driver/ScratchFolder.h"
#include "Tests/Driver/WidgetPath.h"
#include "Tests/Support/DataTest.h"
#include "Tests/Support/GameTest.h"

using namespace engine;

namespace {

class ScreenManagerTest : public GameTest {
 protected:
  testing::AssertionResult Arrive(EGameScreenID screen) {
    const auto there = [screen] { return Screens().current_scene_id() == screen && !Stage::Shared().switching(); };
    if (!driver().WaitUntil(there)) return testing::AssertionFailure() << "the screen never comes";
    return Play("wait 2");
  }

  testing::AssertionResult LoadAndGo(EGameScreenID screen) {
    Screens().LoadingAndGoToScreen(screen, true);
    if (!driver().WaitUntil([] { return Screens().current_scene_id() == EGameScreenID::kLoading; })) {
      return testing::AssertionFailure() << "no loading";
    }
    return Arrive(screen);
  }
};

class ViewLifeTest : public ScreenManagerTest, public testing::WithParamInterface<bool> {};

TEST_P(ViewLifeTest, ALevelPlaysAgainWhetherItsViewsWereKeptOrRebuilt) {
  const bool keep = GetParam();
  ASSERT_TRUE(Play("include taught"));
  ASSERT_TRUE(Boot());
  const Constant* threshold = ConstantTbl::SharedConstantTbl().constant(EConstantID::kKeepViewLoadSeconds);
  const_cast<Constant*>(threshold)->set_value(keep ? 0 : 1000);
  for (const auto& [id, row] : StaticViewTbl::SharedStaticViewTbl().static_screen_tbl()) row->set_can_keep(true);
  const WeakPtr<GameMenu> hud = Views().GetGameMenuView();

  ASSERT_TRUE(Play("cook win\ntap result_success/Button_continue"));
  ASSERT_TRUE(Arrive(EGameScreenID::kGameMap));
  EXPECT_EQ(hud.get() != nullptr, keep);
  EXPECT_EQ(Views().GetGameMenuView(), nullptr);

  RuntimeInfo::SharedGameLevel().EnterLevel(1, 1, ELevelProgressType::kUnlocked, true);
  ASSERT_TRUE(LoadAndGo(EGameScreenID::kGamePlay));
  EXPECT_EQ(Views().GetGameMenuView() == hud.get(), keep);
  EXPECT_TRUE(
      Play("expect no result_success\nexpect text Text_progress 0/10\ncook win\n"
           "tap result_success/Button_continue\nexpect Image_player_info"));
}

INSTANTIATE_TEST_SUITE_P(, ViewLifeTest, testing::Bool());

TEST_F(ScreenManagerTest, ALoadingUnloadsFirstBuildsLayoutsLastAndListsNothingTwice) {
  ASSERT_TRUE(Play("include veteran"));
  ASSERT_TRUE(Boot());
  Screens().SetLoadScreen(EGameScreenID::kGamePlay, false);
  std::vector<LoadingMsg> list;
  Screens().GetScreenLoadMsgs(list, nullptr);

  EXPECT_TRUE(std::ranges::is_partitioned(list, [](const LoadingMsg& msg) { return !msg.load; }));
  EXPECT_TRUE(std::ranges::is_partitioned(
      list, [](const LoadingMsg& msg) { return !msg.load || msg.res->type() != ELoadResType::ELoadResType_Csb; }));
  for (const LoadingMsg& msg : list) EXPECT_EQ(std::ranges::count(list, msg.res, &LoadingMsg::res), 1);
  EXPECT_TRUE(ScreenManager::ExistViewLoadResLoad(list, static_cast<int>(EViewId::kEnergyMenu))) << "on both screens";
  EXPECT_FALSE(ScreenManager::ExistViewLoadResLoad(list, static_cast<int>(EViewId::kChapter)));
  EXPECT_GT(ScreenManager::GetScreenLoadMsgsTotalNum(list), std::ssize(list)) << "each listed sound is a step";
}

using LoadListTest = DataTest;

// A view without a row, or a row that names a resource without one, is logged by its place alone and adds nothing.
TEST_F(LoadListTest, AViewOrResourceWithoutARowIsLoggedByItsPlaceAndLeftOut) {
  ASSERT_TRUE(LoadResTbl::SharedLoadResTbl().Load(
      File("[{'ID': 1, 'Name': 'back', 'Type': 0, 'File': 'back.png'}, {'ID': 2, 'Name': 'menu', 'Type': 3, 'File': "
           "'menu.json'}]")));
  ASSERT_TRUE(StaticViewTbl::SharedStaticViewTbl().Load(
      File("[{'ID': 5, 'Name': 'menu', 'Edit': 2, 'Bg': 1, 'CanKeep': 1, 'Load': '{987654}'}]")));
  const std::string place = "Classes/Implementary/Screen/ScreenManagerLoading.cpp function:";
  std::vector<LoadingMsg> list;
  ScreenManager::GetViewLoadRes(static_cast<EViewId>(5), list, true);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].res->file(), "back.png");
  EXPECT_EQ(list[1].res->file(), "menu.json");
  EXPECT_THAT(log_.TakeComplaints(), testing::StartsWith(place + "operator() line:"));
  ScreenManager::GetViewLoadRes(static_cast<EViewId>(9999), list, true);
  EXPECT_EQ(list.size(), 2u);
  EXPECT_THAT(log_.TakeComplaints(), testing::StartsWith(place + "GetViewLoadRes line:"));
}

// Before the first screen a menu has nothing to open over, and a progress timer without its parent is told.
TEST_F(LoadListTest, AMenuStaysShutWithoutAScreenAndATimerNeedsItsParent) {
  const RefPtr<Widget> panel = Widget::Create();
  panel->set_visible(false);
  const RefPtr<Widget> content = Widget::Create();
  content->set_visible(false);
  EXPECT_FALSE(ViewLogic::MenuIn(panel.get(), nullptr, {}, kMenuInSound, true, true, {}, true));
  EXPECT_FALSE(ViewLogic::MenuIn(panel.get(), content.get()));
  EXPECT_FALSE(panel->visible());
  EXPECT_FALSE(content->visible());
  // Content alone asks nothing of the screen, so it pops in all the same.
  EXPECT_TRUE(ViewLogic::MenuIn(nullptr, content.get()));
  EXPECT_TRUE(content->visible());
  // Nor does an exit that ends at once, though it is asked to show the screen's buttons.
  bool closed = false;
  EXPECT_TRUE(ViewLogic::MenuOut(
      nullptr, nullptr, [&] { closed = true; }, kMenuOutSound, false, true));
  EXPECT_TRUE(closed);

  log_.Allow("function:AddProgressTimer ");
  EXPECT_EQ(ViewLogic::AddProgressTimer(nullptr, EResId::kButtonBlue, {0, 0}, false, 0), nullptr);
  EXPECT_TRUE(log_.Saw("ActionCollectionTravel.cpp function:AddProgressTimer "));
}

TEST_F(ScreenManagerTest, ALoadingGetsPastEmptyListsAndMissingPictures) {
  ASSERT_TRUE(Play("include at_work\nallow \"function:LoadingEachFrame \""));
  ASSERT_TRUE(Boot());
  for (const auto& [id, row] : LoadResTbl::SharedLoadResTbl().load_res_tbl()) {
    if (row->type() == ELoadResType::ELoadResType_Audio) row->set_file("{}");
    if (row->type() == ELoadResType::ELoadResType_Pictures) row->set_file("{987654321}");
  }
  RuntimeInfo::SharedGameLevel().ExitLevel();
  RuntimeInfo::SharedGameLevel().EnterLevel(1, 16, ELevelProgressType::kUnlocked, true);
  Screens().LoadingAndGoToScreen(EGameScreenID::kGamePlay, true);
  // An empty list counts no steps but takes one, so the steps taken overtake the total: the bar still stops at 100.
  int highest = -1;
  for (int frame = 0; frame < 1000; ++frame) {
    const auto* words = dynamic_cast<const Text*>(FindTopmost("Image_bar/Text_words"));
    if (!words && highest >= 0) break;
    const std::string shown = words ? words->text() : "";
    const size_t open = shown.rfind('(');
    if (open != std::string::npos) highest = std::max(highest, std::atoi(shown.c_str() + open + 1));
    Wait(0.01f);
  }
  EXPECT_EQ(highest, 100);
  EXPECT_TRUE(Arrive(EGameScreenID::kGamePlay));
  // A picture without its resource is told by the step's place alone.
  EXPECT_TRUE(log().Saw("Classes/Implementary/Screen/Loading/LoadingView.cpp function:LoadingEachFrame line:"));
  EXPECT_FALSE(log().Saw("Assert failed"));
}

TEST_F(ScreenManagerTest, ADynamicViewClosesWithItsScreenAndOneThatCannotBeBuiltIsLeftOut) {
  ASSERT_TRUE(Play("include veteran\nallow null"));
  log().Allow("ViewManager.cpp function:GetLayerFilePath ");
  log().Allow("Screen/View.cpp function:Init ");
  ASSERT_TRUE(Boot());
  int opened = 0;
  constexpr auto kNoSuchView = static_cast<EViewId>(999);
  Screens().current_scene()->AddDynamicLayer(kNoSuchView, [&] { opened += 10; });
  Screens().current_scene()->AddDynamicLayer(EViewId::kSubTrial, [&] { ++opened; });
  Wait(2);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(log().Saw("layout is null !"));
  EXPECT_TRUE(log().Saw("ViewManager.cpp function:GetLayerFilePath ")) << "a view without a row, by its place alone";
  EXPECT_TRUE(log().Saw("Screen/View.cpp function:Init ")) << "and then the build that found no layout";
  EXPECT_NE(Views().GetSubTrialView(), nullptr);

  ASSERT_TRUE(LoadAndGo(EGameScreenID::kDecorate));
  EXPECT_EQ(Views().GetSubTrialView(), nullptr);
  EXPECT_EQ(Views().GetGameMapView(), nullptr);
  EXPECT_NE(Views().GetChapterView(), nullptr);
}

// A reward's flight that lands after the world button was pressed asks for the level-up popup while the loading is
// the current screen: the popup must not be opened there, where the loading takes the map's views away under it.
TEST_F(ScreenManagerTest, APopupAskedForDuringALoadingWaitsForTheNextScreen) {
  ASSERT_TRUE(Play("include veteran"));
  ASSERT_TRUE(Boot());
  Screens().LoadingAndGoToScreen(EGameScreenID::kMapSelect, false);
  ASSERT_EQ(Screens().current_scene_id(), EGameScreenID::kLoading);
  bool opened = false;
  Screens().current_scene()->AddDynamicLayer(EViewId::kPlayerLevelUp, [&] { opened = true; });
  ASSERT_TRUE(Arrive(EGameScreenID::kMapSelect));
  EXPECT_FALSE(opened);
  EXPECT_EQ(Views().GetPlayerLevelUpView(), nullptr);
  ASSERT_TRUE(LoadAndGo(EGameScreenID::kGameMap));
}

// A layout is read from disk once: the view's timeline is made from those bytes too, even when the file has changed
// since, and a timeline that cannot be read stops the view.
TEST_F(ScreenManagerTest, AViewTakesItsTimelineFromTheBytesReadBefore) {
  ASSERT_TRUE(Play("include veteran"));
  ASSERT_TRUE(Boot());
  const std::string path = Views().GetLayerFilePath(EViewId::kSubTrial);
  ASSERT_EQ(Views().GetLayoutData(EViewId::kSubTrial), nullptr);
  const std::string shipped = Files::Shared().Read(path).value_or("");
  ASSERT_EQ(shipped.front(), '{');
  const auto with_timeline = [&](const std::string& timeline) {
    return "{\"timeline\": " + timeline + ", " + shipped.substr(1);
  };
  const ScratchFolder folder;
  const std::string copy = folder.path() / path;
  std::filesystem::create_directories(std::filesystem::path(copy).parent_path());
  ASSERT_TRUE(Files::Write(copy, with_timeline(R"({"pop": {"frames": 4, "Panel_trial.x": "0:0 4:10"},
                                                  "sink": {"frames": 120, "Panel_trial.y": "0:0 120:10"}})")));
  Files::Shared().AddSearchPath(folder.path().string(), true);
  Views().AddLayoutData(EViewId::kSubTrial);
  ASSERT_TRUE(Files::Write(copy, with_timeline("5")));
  const RefPtr<View> view = View::Create(EViewId::kSubTrial);
  Files::Shared().RemoveSearchPath(folder.path().string());
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->action()->HasClip("pop"));

  // The clip is found, and played, only while a view of the layout is built.
  const AnimationTools& tools = Common::SharedAnimationTools();
  EXPECT_EQ(tools.GetUIAnimation(EViewId::kSubTrial, "pop"), nullptr);
  const View* added = Views().AddLayout(EViewId::kSubTrial);
  ASSERT_TRUE(added);
  Screens().current_scene()->AddChild(added->ui());
  EXPECT_NE(tools.GetUIAnimation(EViewId::kSubTrial, "pop"), nullptr);
  int played = 0;
  tools.PlayUIAnimation(EViewId::kSubTrial, "pop", [&] { ++played; });
  Wait(1);
  EXPECT_EQ(played, 1);
  // Stopping a clip leaves another that the layout plays running.
  tools.PlayUIAnimation(EViewId::kSubTrial, "sink", {});
  tools.StopUIAnimation(EViewId::kSubTrial, "pop");
  EXPECT_TRUE(added->action()->is_playing());
  tools.StopUIAnimation(EViewId::kSubTrial, "sink");
  EXPECT_FALSE(added->action()->is_playing());
  Views().RemoveLayout(EViewId::kSubTrial);
  Wait(1);
  EXPECT_EQ(tools.GetUIAnimation(EViewId::kSubTrial, "pop"), nullptr);

  log().Allow("the timeline is not an object");
  log().Allow("Screen/View.cpp function:Init ");
  Views().RemoveLayoutData(EViewId::kSubTrial);
  Files::Shared().AddSearchPath(folder.path().string(), true);
  EXPECT_FALSE(View::Create(EViewId::kSubTrial));
  Files::Shared().RemoveSearchPath(folder.path().string());
  EXPECT_TRUE(log().Saw("Screen/View.cpp function:Init "));
}

// A switch that cannot show the loading view over the fade says so at the switch, and still arrives.
TEST_F(ScreenManagerTest, ASwitchWithoutTheLoadingViewTellsItAndGoesOn) {
  ASSERT_TRUE(Play("include veteran"));
  ASSERT_TRUE(Boot());
  ASSERT_EQ(Views().GetLayout(EViewId::kLoading, false), nullptr);
  auto* loading = const_cast<StaticView*>(StaticViewTbl::SharedStaticViewTbl().static_view(EViewId::kLoading));
  const int edit = loading->view_edit_id();
  loading->set_view_edit_id(0);
  for (const char* line : {"function:GetViewEditPath ", "View.cpp function:Init ", "uiLayout is null !",
                           "ScreenManager.cpp function:End "}) {
    log().Allow(line);
  }
  Screens().GoToScreen(EGameScreenID::kGameMap);
  loading->set_view_edit_id(edit);
  EXPECT_TRUE(log().Saw("Classes/Implementary/Screen/ScreenManager.cpp function:End line:"));
  EXPECT_TRUE(Arrive(EGameScreenID::kGameMap));
}

// A switch that keeps the hand-over lets the caller's state reach the next screen; the loading targets shift, so the
// way back leads to the screen left; only leaving the logo fades for a whole second.
TEST_F(ScreenManagerTest, ASwitchHandsOverWhatItWasToldAndRemembersWhereItCameFrom) {
  // The decorate screen names its missing background.
  ASSERT_TRUE(Play("include veteran\nallow \"is null\""));
  log().Allow("ViewManager.cpp function:GetLayerFilePath ");
  log().Allow("Screen/View.cpp function:Init ");
  Screens().GoToLogoScreen();
  EXPECT_FLOAT_EQ(Screens().scene_translate_duration(), 1.4f) << "the first screen comes without a fade";
  Screens().GoToLoadingScreen();
  EXPECT_FLOAT_EQ(Screens().scene_translate_duration(), 1.0f);
  ASSERT_TRUE(Boot());
  EXPECT_FLOAT_EQ(Screens().scene_translate_duration(), 0.4f);
  const auto hand_over = [] {
    const ScreenAppointState& state = Screens().screen_appoint_state();
    return std::tuple(state.state_type(), state.obj_id(), state.tag());
  };
  Screens().SetScreenAppointState(EScreenAppointStateType::kSuccessContinue, 5);
  Screens().LoadingAndGoToScreen(EGameScreenID::kDecorate, false);
  EXPECT_EQ(hand_over(), std::tuple(EScreenAppointStateType::kSuccessContinue, 5, -1));
  ASSERT_TRUE(Arrive(EGameScreenID::kDecorate));
  EXPECT_EQ(Screens().previous_loading_screen(), EGameScreenID::kGameMap);
  EXPECT_EQ(Screens().current_loading_screen(), EGameScreenID::kDecorate);
  Screens().LoadingAndGoToPreviousScreen(true);
  EXPECT_EQ(hand_over(), std::tuple(EScreenAppointStateType::kNormal, 0, -1));
  EXPECT_TRUE(Arrive(EGameScreenID::kGameMap));
  EXPECT_EQ(Screens().previous_loading_screen(), EGameScreenID::kDecorate);
}

// The game may be closed in the middle of a fade: by the time the leaving screen exits, its views are gone.
TEST_F(ScreenManagerTest, AGameClosedDuringASwitchQuitsQuietly) {
  ASSERT_TRUE(Play("include veteran"));
  ASSERT_TRUE(Boot());
  Screens().LoadingAndGoToScreen(EGameScreenID::kDecorate, true);
  Wait(0.1f);
  ASSERT_TRUE(Stage::Shared().switching());
  EXPECT_TRUE(Play("quit"));
}

// A restored save starts the game again in the same process: the views of the run before must not come back.
TEST_F(ScreenManagerTest, AGameStartedAgainInTheSameProcessBuildsItsViewsAfresh) {
  ASSERT_TRUE(Play("include veteran"));
  ASSERT_TRUE(Boot());
  ASSERT_NE(Views().GetGameMapView(), nullptr);
  ASSERT_TRUE(Play("quit"));
  EXPECT_EQ(Views().GetGameMapView(), nullptr);
  EXPECT_EQ(Views().GetLayout(EViewId::kGameLock, false), nullptr);
  ASSERT_TRUE(Boot());
  EXPECT_NE(Views().GetGameMapView(), nullptr);
}

// Without a screen to lend it to, the loading view stays where it is, and is given back there.
TEST_F(ScreenManagerTest, TheLoadingViewIsLentOnlyToAScreen) {
  ASSERT_TRUE(Play("include veteran"));
  ASSERT_TRUE(Boot());
  Screens().Clear();
  ASSERT_EQ(Screens().current_scene(), nullptr);
  const View* loading = Views().AddLayout(EViewId::kLoading);
  ASSERT_NE(loading, nullptr);
  const RefPtr<Node> owner = Node::Create();
  owner->AddChild(loading->ui());
  Screens().BorrowLoadingView();
  EXPECT_EQ(loading->ui()->parent(), owner.get());
  Screens().ReverLoadingView();
  EXPECT_EQ(loading->ui()->parent(), nullptr) << "nothing was lent, so there is no one to give it back to";
  Views().Clear();
}

// No chapter has a background layer, and the decorate screen says so as it comes in.
TEST_F(ScreenManagerTest, TheDecorateScreenNamesItsMissingBackgroundAndComesInWithoutIt) {
  ASSERT_TRUE(Play("include veteran\nallow \"is null\""));
  log().Allow("ViewManager.cpp function:GetLayerFilePath ");
  log().Allow("Screen/View.cpp function:Init ");
  ASSERT_TRUE(Boot());
  ASSERT_FALSE(log().Saw("layout is null !"));
  ASSERT_TRUE(LoadAndGo(EGameScreenID::kDecorate));
  EXPECT_TRUE(log().Saw("layout is null !"));
  EXPECT_NE(Views().GetChapterView(), nullptr);
  EXPECT_NE(Views().GetMenuFrameView(), nullptr);
}

TEST_F(ScreenManagerTest, TheLockAndTheWaitingSignBothHoldTapsOff) {
  ASSERT_TRUE(Play("include at_work"));
  ASSERT_TRUE(Boot());
  GameScreen& screen = *Screens().current_scene();
  ASSERT_TRUE(Play("cook 15"));
  screen.LockUi();
  EXPECT_TRUE(Play("touch Image_pause\nback\nwait 1\nexpect no pause"));
  screen.UnlockUi();
  screen.ShowWaiting(EStringId::kLoading);
  EXPECT_TRUE(Play("touch Image_pause\nwait 1\nshot waiting\nexpect no pause"));
  screen.HideWaiting();
  EXPECT_TRUE(Play("tap Image_pause\nexpect pause"));
}

// The lock overlay stays on the screen across switches, so it is opened again before it is closed.
TEST_F(ScreenManagerTest, EveryScreenHearsEachTouchOnce) {
  ASSERT_TRUE(Play("include taught"));
  ASSERT_TRUE(Boot());
  const auto listeners = [] {
    const View* lock = Views().GetLayout(EViewId::kGameLock, true);
    return lock ? lock->ui()->GetChildByName("Panel_touch")->listeners().size() : 0;
  };
  EXPECT_EQ(listeners(), 1u);
  ASSERT_TRUE(Play("cook win\ntap result_success/Button_continue"));
  ASSERT_TRUE(Arrive(EGameScreenID::kGameMap));
  EXPECT_EQ(listeners(), 1u);
  RuntimeInfo::SharedGameLevel().EnterLevel(1, 1, ELevelProgressType::kUnlocked, true);
  ASSERT_TRUE(LoadAndGo(EGameScreenID::kGamePlay));
  EXPECT_EQ(listeners(), 1u);
}

TEST_F(ScreenManagerTest, ABackdropIsScaledToThePlayAreaAndDoesNotScrollThere) {
  ASSERT_TRUE(Play("include taught"));
  ASSERT_TRUE(Boot());
  Node* root = LayoutLoader::LoadFromText(R"({"Node_bg": {"ScrollView_bg": {"scroll": "x",
      "Image_bg": {"pic": "kit/card", "size": [3200, 720], "Panel_decorate": {}}}}})",
                                          "backdrop.json");
  const auto view = MakeRef<BackgroundView>(EViewId::kNone);
  view->Initialize();
  view->InitView(root);
  view->RefreshBg(false);
  EXPECT_LT(ViewLogic::GetChild(root, "Node_bg")->scale_x(), 0.6f);
  EXPECT_FALSE(ViewLogic::GetChild<Widget>(root, "Node_bg/ScrollView_bg")->enabled());

  // A picture of no width leaves the scale alone, and with no chapter chosen there is no music to start.
  ViewLogic::GetChild(root, "Node_bg")->set_scale(1);
  ViewLogic::GetChild(root, "Node_bg/ScrollView_bg/Image_bg")->set_content_size({0, 720});
  view->RefreshBg(false);
  EXPECT_EQ(ViewLogic::GetChild(root, "Node_bg")->scale_x(), 1);
  RuntimeInfo::SharedRuntimeInfo().set_cur_chapter_cls_id(0);
  BackgroundView::PlayBgm();
}

TEST_F(ScreenManagerTest, AnUnsupportedVersionStopsAtTheLogoAndIsToldSoOnce) {
  ASSERT_TRUE(Play(R"(
      settings {'online_params': {'support_version_number': '999'}}
      launch --sandbox --developer
      expect Button_ok
      wait 1
      shot update_message
      tap Button_ok
      wait 15
      expect Button_ok)"));
  EXPECT_EQ(Screens().current_scene_id(), EGameScreenID::kLogo);
  EXPECT_TRUE(log().Saw("step : 0 --- UpdateYourGame"));
  EXPECT_FALSE(log().Saw("step : 1"));
}

}  // namespace
