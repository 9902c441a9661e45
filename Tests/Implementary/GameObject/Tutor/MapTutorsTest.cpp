/*
 * Plays the map's tutorials in the running game as a player would. A test arrives on the map with
 * a prepared profile, lets the map offer the lesson or asks the tutorial manager for it, follows
 * the overlay's tips by touch, and then checks the profile, the screen and the lock. In the
 * strings given to Follow each letter stands for one tip in order: "o" for a tip with a place to
 * touch, "t" for words alone. The booster tests at the end run once for each row of kPropTutors.
 * The manager, the player's data and the overlay are shared, so a lesson still pending has to be
 * followed or cancelled before another is asked for.
 */
#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapList.h"
#include "Classes/Implementary/Data/Enums/ELevelConditionType.h"
#include "Classes/Implementary/Data/Enums/EMachineSubType.h"
#include "Classes/Implementary/GameObject/FunctionProp/FunctionPropCollection.h"
#include "Classes/Implementary/GameObject/Tutor/PropTutors.h"
#include "Classes/Implementary/Screen/Map/EChapterInfoSubType.h"
#include "Classes/Implementary/Screen/Map/GameChapterView.h"
#include "Classes/Implementary/Screen/Menu/FrameMenuView.h"
#include "Tests/Implementary/GameObject/Tutor/TutorTest.h"

namespace {

using enum ETutorId;
using tutor::Screens;
using MapTutorsTest = TutorTest;

// All of them locked, and none in stock.
constexpr char kNoBoosters[] =
    "store function_props [{1}.{1}.{1}.{1}.{1}.{1}.{1}.{1}.{1}.{1}.{1}.{1}.{1}]\nstore shop_item_stacks [{101,0}]";

// Returns a reference into the player's own list, so Unlock on it changes the running profile. The
// lookup is dereferenced unchecked: pass only boosters that the list holds.
FunctionPropInfo& Prop(EFunctionPropId id) {
  return *User().GetFunctionPropList().function_prop_info_for_id(ToInt(id));
}

TEST_F(MapTutorsTest, TheFirstVisitLeadsIntoALevelAndIgnoresAnEarlyTapElsewhere) {
  // The number is the level that the profile stands before, chapter times 100 plus place: 109 is
  // the ninth level of chapter 1. The list names the tutorials under test.
  ASSERT_TRUE(Arrive(109, {kStartLevel}));
  ASSERT_TRUE(driver().WaitUntil(AwaitsTouch));
  // The corner lies outside the box pointed at. This lesson must keep waiting there, and the offer
  // of another one must be refused meanwhile.
  driver().Tap({5, 5});
  EXPECT_TRUE(AwaitsTouch());
  EXPECT_FALSE(Tutors().CheckTutor(kWelcome, {}, {}, {}, 0, true));
  Follow(kStartLevel, "oo");
  EXPECT_TRUE(WaitForLevel());
}

// The HUD stays open to touches while the map's arrival goes on, so the lesson can find a menu over the map: its
// touch on the chapter must still open the panel, and only then is the level's start pointed at.
TEST_F(MapTutorsTest, TheFirstVisitOpensTheChapterOverAMenuLeftOpen) {
  ASSERT_TRUE(Arrive(109, {kStartLevel}));
  // The menu has to be opened before the first tip is up, or the test would not cover the case it
  // is meant for.
  ASSERT_FALSE(AwaitsTouch());
  // As on the way back from a level, no level is chosen until the panel chooses one.
  RuntimeInfo::SharedRuntimeInfo().ExitLevel();
  FrameMenuView* hud = tutor::Views().GetMenuFrameView();
  ASSERT_NE(hud, nullptr);
  hud->EnterChapterWork({}, 0);
  ASSERT_TRUE(hud->is_show_chapter_work());
  Follow(kStartLevel, "oo");
  EXPECT_FALSE(hud->is_show_chapter_work());
  EXPECT_TRUE(WaitForLevel());
}

// A start is pointed at only where the panel shows it: a panel shut before the lesson's last step leaves words
// alone, which pass the lesson, and no level starts from a panel that is not there.
TEST_F(MapTutorsTest, TheStartIsPointedAtOnlyWhileThePanelShowsIt) {
  ASSERT_TRUE(Arrive(109, {kStartLevel}));
  ASSERT_TRUE(driver().WaitUntil(AwaitsTouch));
  // The first touch opens the chapter's panel. Closing all UI right after it removes the panel
  // between the two steps, before the start can be pointed at.
  driver().Tap(Overlay()->target_rect().center());
  const GameChapterView* panel = tutor::Views().GetChapterView();
  ASSERT_TRUE(panel && panel->is_show_store_bg());
  Screens().current_scene()->CloseAllUI();
  ASSERT_FALSE(panel->is_show_store_bg());
  EXPECT_EQ(FollowTips([] { return Tutors().IsTutorRunning(kStartLevel); }, "tutorial_03_shut"), "t");
  EXPECT_TRUE(User().IsPassTutor(kStartLevel));
  // Gives a level started by mistake the time to leave the map before the scene is checked.
  Wait(2);
  EXPECT_TRUE(Screens().IsCurSceneGameMap());
  EXPECT_FALSE(IsLocked());
}

TEST_F(MapTutorsTest, BothMachinesAreUpgradedAndPaidFor) {
  ASSERT_TRUE(Arrive(109, {kMachineUpgrade}));
  // Both pointers are taken before the lesson and read again after it. Asking anew could give
  // another answer, since the lookup is for a machine that can still be upgraded.
  const auto machine = [](EMachineSubType type) { return User().GetMachineList().GetCanLevelUpTypeMachine(1, type); };
  const MachineInfo* cooker = machine(EMachineSubType::kProcess);
  const MachineInfo* plates = machine(EMachineSubType::kMatch);
  ASSERT_TRUE(cooker && plates);
  const int levels = cooker->GetCurLv() + plates->GetCurLv();
  Follow(kMachineUpgrade, "oooooo");
  EXPECT_EQ(cooker->GetCurLv() + plates->GetCurLv(), levels + 2);
  EXPECT_LT(User().GetEconomyList().user_economy().coins, 1500);
  EXPECT_TRUE(Play("expect enabled Button_start"));
}

// The upgrade looks its machine up again when the button is touched; one that can no longer be paid for is logged by
// the touch's own place.
TEST_F(MapTutorsTest, AnUpgradeThatCanNoLongerBePaidForIsLoggedByTheTouch) {
  ASSERT_TRUE(Arrive(109, {kMachineUpgrade}));
  for (int tip = 1; tip <= 3; ++tip) {
    ASSERT_TRUE(driver().WaitUntil(AwaitsTouch));
    Wait(0.4f);
    // The money goes only once the third tip is already up, so the lesson has passed its own check
    // and the touch is the first to find the purse empty.
    if (tip == 3) User().GetEconomyList().set_user_economy({});
    driver().Tap(Overlay()->target_rect().center());
  }
  // The name operator() shows that the complaint comes from the lambda run by the touch, not from
  // the function that set up the step.
  EXPECT_THAT(log().TakeComplaints(),
              testing::StartsWith("Classes/Implementary/GameObject/Tutor/TutorStepsMap.cpp function:operator() line:"));
  log().Allow("function:HandleTutor ");
}

TEST_F(MapTutorsTest, TheUpgradeTutorialWaitsUntilBothAreAffordable) {
  ASSERT_TRUE(Arrive(109, {kMachineUpgrade}, {}, "store coin 61\nstore maps [{1,8,0,,1,61}]"));
  // True means that the lesson is held back. It is with the stored 61 coins, and no longer is with
  // 5000.
  EXPECT_TRUE(Tutors().IsTutorLimit(kMachineUpgrade));
  User().GetEconomyList().set_user_economy({.coins = 5000, .gems = 100});
  EXPECT_FALSE(Tutors().IsTutorLimit(kMachineUpgrade));
  User().set_is_debug(true);
  EXPECT_FALSE(Tutors().IsTutorLimit(kMachineUpgrade));
  // Debug is still on here: debug alone changes nothing, while edit mode holds the lesson back
  // however much money there is.
  User().set_is_edit(true);
  EXPECT_TRUE(Tutors().IsTutorLimit(kMachineUpgrade));
}

TEST_F(MapTutorsTest, AWonLevelIsReplayedForItsNextStar) {
  ASSERT_TRUE(Arrive(109, {kHigherGrade}));
  Follow(kHigherGrade, "oo");
  EXPECT_TRUE(WaitForLevel());
}

// The tabs' boxes and the start button's and the grade's stand on the local origin plus half the size (the tab's at its
// own scale), which leaves the middle where a parent scales the tab or the button or the grade is scaled itself.
TEST_F(MapTutorsTest, TheTabAndStartBoxesStandOnTheOriginPlusHalfTheSize) {
  // No tutorial is due, so the overlay is free and the steps below can be shown directly, one by
  // one.
  ASSERT_TRUE(Arrive(109, {}));
  GameChapterView& panel = *tutor::Views().GetChapterView();
  panel.EnterChapterInfo(1, EChapterInfoSubType::kLevels, 0);
  ASSERT_TRUE(Play("expect enabled Button_start\nwait 1"));
  // Shows a single step without running its lesson, reads the box and takes the tip down again, so
  // that the next step starts from a clear overlay.
  const auto centre_of_box = [](ETutorId id, ETutorStepIndex step) {
    Screens().HandleTutor(id, step, {}, {}, false);
    const engine::Vec2 centre = Overlay()->target_rect().center();
    Overlay()->EndForceTips();
    return centre;
  };
  // The origin is converted through all the parents, but the half size is multiplied by the given
  // scale only. An icon 100 wide at its own scale 1.5 under a parent at 0.5 gets 50 * 1.5 = 75
  // added, while its drawn middle is only 37.5 from its edge.
  const auto origin_plus_half = [](const engine::Node& node, engine::Vec2 scale) {
    return node.ConvertToWorldSpace({0, 0}) + node.content_size().center() * scale;
  };
  const auto near = [](engine::Vec2 a, engine::Vec2 b) {
    return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f;
  };

  for (const EChapterInfoSubType page : {EChapterInfoSubType::kMachines, EChapterInfoSubType::kLevels}) {
    engine::Node* icon = ViewLogic::GetChild(panel.GetMenuBtnFrame(page), "Image_icon").get();
    ASSERT_NE(icon, nullptr);
    // With every scale at 1 the formula and the true middle would agree, and the check that they
    // differ would fail. The unequal x and y scales also show that each axis uses its own.
    icon->parent()->set_scale(0.5f);
    icon->set_scale(1.5f, 1.2f);
    const ETutorStepIndex step =
        page == EChapterInfoSubType::kMachines ? ETutorStepIndex::kMachinesTab : ETutorStepIndex::kLevelsTab;
    const engine::Vec2 centre = centre_of_box(kMachineUpgrade, step);
    EXPECT_TRUE(near(centre, origin_plus_half(*icon, icon->scale_xy())));
    EXPECT_FALSE(near(centre, icon->WorldBoundingBox().center()));
  }

  engine::Node* start = ViewLogic::GetChild(panel.img_store_level_detail(), "Button_start").get();
  engine::Node* grade = ViewLogic::GetChild(panel.img_store_level_detail(), "Image_grade").get();
  ASSERT_TRUE(start && grade);
  start->set_scale(0.5f);
  grade->set_scale(0.5f);
  // One step gives both places: the overlay's box is on the start button, and the added frame is
  // on the grade. The frame is read while the tip is still up.
  Screens().HandleTutor(kHigherGrade, ETutorStepIndex::kReplayLevel, {}, {}, false);
  const engine::Vec2 centre = Overlay()->target_rect().center();
  const engine::Vec2 grade_centre = FindTopmost("ani_stencil_add_frame")->WorldPosition();
  Overlay()->EndForceTips();
  // The scale passed is 1 although the button is at 0.5: its own scale is left out of the half
  // size, unlike the tabs'. A button 100 wide gets 50 added, not 25.
  EXPECT_TRUE(near(centre, origin_plus_half(*start, {1, 1})));
  EXPECT_FALSE(near(centre, start->WorldPosition()));
  EXPECT_TRUE(near(grade_centre, origin_plus_half(*grade, {1, 1})));
  EXPECT_FALSE(near(grade_centre, grade->WorldBoundingBox().center()));
}

TEST_F(MapTutorsTest, TheCakeAndTheCandyAreCollected) {
  // With the boosters locked and out of stock at the start, CanUse can turn true only through the
  // lessons.
  ASSERT_TRUE(Arrive(121, {kGetCake, kGetFreeze}, {}, kNoBoosters));
  Follow(kGetCake, "oo");
  EXPECT_TRUE(Prop(EFunctionPropId::kCake).CanUse());
  // The second lesson is met after a fresh start, on the profile that the first one left behind,
  // not on a newly prepared one.
  ASSERT_TRUE(Play("background\nquit"));
  ASSERT_TRUE(Boot());
  DismissPopUps();
  EXPECT_TRUE(Play("expect Image_tangguo"));
  Follow(kGetFreeze, "o");
  Wait(3);
  EXPECT_TRUE(Prop(EFunctionPropId::kSugar).CanUse());
}

TEST_F(MapTutorsTest, TheNextGroupOfLevelsIsOpened) {
  ASSERT_TRUE(
      Arrive(109, {kOpenLevelGroup}, {},
             "store levels [{101,1,0,0,20,1,0,0}.{102,1,0,0,40,1,0,0}.{103,1,0,0,60,1,0,0}.{104,1,0,0,80,1,0,0}."
             "{105,1,0,0,100,1,0,0}.{106,1,0,0,120,1,0,0}]\nstore chapters [{1,6,0,1,0}]"));
  // Levels 101 to 106 are in the stored profile; the one touch must unlock 107, the next after
  // them.
  Follow(kOpenLevelGroup, "o");
  Wait(3);
  EXPECT_TRUE(User().GetLevelList().level(107)->IsLevelUnlock());
}

TEST_F(MapTutorsTest, TheFirstFullPiggyBankIsFree) {
  ASSERT_TRUE(Arrive(109, {kPiggyBank}, {}, "store player {3,11,1,5,,1,,,0,1,500}"));
  Follow(kPiggyBank, "oo");
  Wait(5);
  EXPECT_GT(User().GetEconomyList().user_economy().gems, 100);
}

TEST_F(MapTutorsTest, TheDailyTasksAreOpened) {
  ASSERT_TRUE(Arrive(202, {kDailyTask}));
  Follow(kDailyTask, "o");
  EXPECT_TRUE(Play("expect enabled =Go"));
}

TEST_F(MapTutorsTest, TheWayToTheSecondMapIsShown) {
  ASSERT_TRUE(Arrive(221, {kNextMap}));
  Follow(kNextMap, "o");
  // The current map changes some time after the touch, so it is polled for instead of being read
  // once.
  EXPECT_TRUE(driver().WaitUntil([] { return User().GetMapList().GetCurMap()->id() == 2; }));
  Wait(3);
}

TEST_F(MapTutorsTest, AFinishedTaskIsPointedOut) {
  ASSERT_TRUE(Arrive(201, {kChapterTask}));
  Wait(3);
  // Here the test asks for the lesson itself. The answer true means that the manager has taken it
  // on, so Follow has something to wait for.
  ASSERT_TRUE(Tutors().CheckTutor(kChapterTask, {}, {}, {}, 0, true));
  Follow(kChapterTask, "o");
  EXPECT_TRUE(driver().WaitUntil([] { return Screens().current_scene()->IsCurUIShow(); }, 2));
}

TEST_F(MapTutorsTest, LostEnergyIsExplainedAndThenTheCallerGoesOn) {
  ASSERT_TRUE(Arrive(109, {kEnergy}));
  Wait(3);
  // Closes whatever the arrival has opened, so that the lesson starts over a bare map.
  Screens().current_scene()->CloseAllUI();
  Wait(1);
  bool went_on = false;
  // The fourth argument is called when the lesson is over, which lets a caller carry on with what
  // it had put off.
  ASSERT_TRUE(Tutors().CheckTutor(
      kEnergy, {}, {}, [&] { went_on = true; }, 0, true));
  Follow(kEnergy, "o");
  EXPECT_TRUE(went_on);
}

TEST_F(MapTutorsTest, AScreenChangeGivesATutorialUpAndLeavesNothingLocked) {
  ASSERT_TRUE(Arrive(109, {kWelcome, kEnergy}));
  // The screen changes about 1 after the request: with a delay of 10 the lesson is still waiting
  // to start, with 0 it has already begun. Both must be given up alike.
  for (const float delay : {10.0f, 0.0f}) {
    Wait(3);
    // Giving up is not finishing, so the callback must not run and the lesson must not count as
    // passed. That also lets the second round ask for it again.
    ASSERT_TRUE(Tutors().CheckTutor(
        kWelcome, {}, {}, [] { ADD_FAILURE(); }, delay, true));
    Wait(1);
    Screens().LoadingAndGoToScreen(EGameScreenID::kGameMap, true);
    Wait(5);
    EXPECT_FALSE(Tutors().IsTutorRunning());
    EXPECT_FALSE(User().IsPassTutor(kWelcome));
    EXPECT_FALSE(IsLocked());
  }
}

// The manager lives on in the process, where the game may be launched again: what it held must not hold the new game.
TEST_F(MapTutorsTest, AGameThatEndsUnderATutorialLeavesNoneRunningForTheNextLaunch) {
  ASSERT_TRUE(Arrive(109, {kWelcome, kEnergy}));
  Wait(3);
  Screens().current_scene()->CloseAllUI();
  Wait(1);
  ASSERT_TRUE(Tutors().CheckTutor(
      kWelcome, {}, {}, [] { ADD_FAILURE(); }, 0, true));
  ASSERT_TRUE(driver().WaitUntil(AwaitsTouch));
  ASSERT_TRUE(Play("relaunch\nwait 3"));
  EXPECT_FALSE(Tutors().IsTutorRunning());
  EXPECT_FALSE(User().IsPassTutor(kWelcome));
  // A manager that still held the earlier lesson would refuse this one. The delay of 5 keeps it
  // from showing anything before it is cancelled, so nothing is left pending.
  EXPECT_TRUE(Tutors().CheckTutor(kEnergy, {}, {}, {}, 5, true));
  Tutors().CancelTutor();
}

// A tutorial given up while it waited to start must not start later inside another one.
TEST_F(MapTutorsTest, AGivenUpTutorialStaysOutOfTheOneThatFollows) {
  ASSERT_TRUE(Arrive(109, {kWelcome, kEnergy}));
  Wait(3);
  Screens().current_scene()->CloseAllUI();
  Wait(1);
  // The second argument is called with the lesson's steps. Any step of this lesson after the
  // cancel fails the test.
  ASSERT_TRUE(Tutors().CheckTutor(
      kEnergy, [](ETutorStepIndex) { ADD_FAILURE(); }, {}, {}, 0.5f, true));
  Tutors().CancelTutor();
  ASSERT_TRUE(Tutors().CheckTutor(kWelcome, {}, {}, {}, 5, true));
  // Waits past the cancelled lesson's 0.5 but not up to the new one's 5. A leftover start would
  // show by now, while the new lesson must be running with no step reached yet.
  Wait(1);
  EXPECT_TRUE(Tutors().IsTutorRunning(kWelcome));
  EXPECT_TRUE(Tutors().IsTutorRunningStep(ETutorStepIndex::kNone));
  Tutors().CancelTutor();
}

// The parameter is an index into kPropTutors. The level tables in NextLevel and in the advice test
// are indexed by it too, so they must keep the same order, and a new row there needs an entry in
// both.
class PropTutorsTest : public TutorTest, public testing::WithParamInterface<int> {
 protected:
  const PropTutors& row() const { return kPropTutors[GetParam()]; }

  // The level after the one that brings the booster.
  int NextLevel() {
    constexpr int kLevels[] = {112, 115, 118, 204, 207};
    return kLevels[GetParam()];
  }

  // Opens the chapter's panel at a level unless a lesson has started by itself during the wait, in
  // which case the screen is left to it. Level 204 splits into chapter 2 and place 4.
  void ShowLevel(int cls_id) {
    Wait(3);
    if (Tutors().IsTutorRunning()) return;
    tutor::Views().GetChapterView()->EnterChapterInfo(cls_id / 100, EChapterInfoSubType::kLevels, cls_id % 100);
  }
};

TEST_P(PropTutorsTest, TheBoosterIsTakenForFreeAndThenAttached) {
  ASSERT_TRUE(Arrive(NextLevel(), {row().get, row().attach}, {}, kNoBoosters));
  ShowLevel(NextLevel());
  Follow(row().get, "oo");
  Wait(3);
  EXPECT_TRUE(Prop(row().prop).CanUse());

  // Leaves the panel and enters it anew, since the second lesson is offered on a later visit, once
  // the booster is owned.
  ASSERT_TRUE(Play("back"));
  ShowLevel(NextLevel());
  Follow(row().attach, "o");
  EXPECT_TRUE(RuntimeInfo::SharedFunctionPropCollection().IsAttachProp(row().prop));
}

TEST_P(PropTutorsTest, TheBoosterIsAdvisedAfterFourLossesThatItWouldHaveHelpedWith) {
  // For each booster: a level with the goal that it serves, or the rule that it keeps.
  constexpr std::pair<int, ELevelConditionType> kLosses[] = {
      {107, {}}, {110, ELevelConditionType::kFood}, {104, {}}, {109, {}}, {114, ELevelConditionType::kSubmit}};
  const auto [cls_id, broken_rule] = kLosses[GetParam()];
  // The booster is unlocked while the profile is being prepared, but it is not attached: that is
  // left to the lesson.
  ASSERT_TRUE(Arrive(208, {row().advise}, [&] { Prop(row().prop).Unlock(); }));
  Screens().current_scene()->CloseAllUI();
  Wait(1);
  LevelList& levels = User().GetLevelList();
  User().GetBaseFoodList().ForceFulfilLevelProgressBaseFoodsGrade(levels.level(208));
  User().GetMachineList().ForceFulfilLevelProgressMachinesGrade(levels.level(208));
  for (int loss = 0; loss < 4; ++loss) {
    // Checked before each loss, so the advice must still be held back after 0, 1, 2 and 3 losses.
    // Only the fourth may release it.
    EXPECT_TRUE(Tutors().IsTutorLimit(row().advise));
    const ELevelProgressType grade = levels.level(cls_id)->cur_progress();
    levels.EnterLevel(cls_id, grade, true);
    levels.FailedLevel(cls_id, grade, 0, 0);
    // Set after the loss is recorded, so that nothing FailedLevel does can replace it.
    levels.set_last_play_failed_condition(broken_rule);
  }
  bool went_on = false;
  // The manager is not told which lesson to give. It has to choose this booster's advice from the
  // recorded losses, or Follow below would not find it.
  ASSERT_TRUE(Tutors().CheckProgressTutor([&] { went_on = true; }));
  Follow(row().advise, "o");
  EXPECT_TRUE(RuntimeInfo::SharedFunctionPropCollection().IsAttachProp(row().prop));
  EXPECT_TRUE(went_on);
}

// The end of the range is exclusive, so the indices run from 0 to the last row. The cast matches
// the size to the int parameter.
INSTANTIATE_TEST_SUITE_P(Each, PropTutorsTest, testing::Range(0, static_cast<int>(kPropTutors.size())));

}  // namespace
