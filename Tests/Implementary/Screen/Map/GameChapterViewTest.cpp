/*
 * Drives the chapter panel of the map screen with scripted taps, waits and expectations, then
 * checks the state behind the widgets. A test usually sets the record first (wallet, wins, flags),
 * opens the panel through OpenChapter or EnterChapterInfo, plays a script, and compares Runtime(),
 * the wallet, the chapter data and cell positions with what the script should have caused.
 * Animations lock the panel for a while, so many tests wait and then ask ExpectPanelFree whether
 * the lock was released. The booster tests at the end start from a stored record of their own,
 * which has to be written before the game launches.
 */
#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineInfo.h"
#include "Classes/Implementary/Data/Ids/EFunctionPropId.h"
#include "Classes/Implementary/GameObject/FunctionProp/FunctionPropCollection.h"
#include "Classes/Implementary/GameObject/FunctionProp/GameFunctionProp.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/Screen/Menu/TutorView.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Engine/Animation/Armature.h"
#include "Engine/Scene/ParticleSystem.h"
#include "Engine/UI/CheckBox.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Text.h"
#include "Tests/Driver/WidgetPath.h"
#include "Tests/Implementary/Screen/Map/HubTest.h"

namespace {

using namespace engine;
using namespace hub;
using enum EChapterInfoSubType;

// Several expectations rest on the record the fixture starts with: chapter 1 lists 12 levels,
// level 9 can be entered while level 11 cannot, and the keys for the next group are not yet won.
class GameChapterViewTest : public MapHubTest {
 protected:
  // Builds the path of a list cell from the list's suffix and the cell's tag: Cell("machines", 7)
  // gives "ScrollView_machines/#7". Item cells are tagged with the item's cls_id, so callers pass
  // that and not the index in the list.
  static std::string Cell(std::string_view list, int tag) { return fmt::format("ScrollView_{}/#{}", list, tag); }
  // The machine tab and the close button are disabled while the panel plays an opening or a
  // celebration. Finding both enabled shows that the sequence ran to its end and gave the panel
  // back to the player.
  testing::AssertionResult ExpectPanelFree() {
    return Play("expect enabled Panel_store/Image_machine\nexpect enabled Panel_store/Image_close");
  }
};

TEST_F(GameChapterViewTest, LevelsUpToTheFrontierCanBeSelected) {
  ASSERT_TRUE(OpenChapter(1));
  ASSERT_TRUE(Play("tap ScrollView_levels/#2\nexpect text Image_grade/Text_words has 2\nexpect enabled Button_start"));
  EXPECT_EQ(Runtime().cur_enter_level_id(), 2);

  // Level 11 lies past the frontier, so the tap must be ignored and level 2 stay entered, not
  // merely fail to start.
  ASSERT_TRUE(Play("tap ScrollView_levels/#11\nwait 1"));
  EXPECT_EQ(Runtime().cur_enter_level_id(), 2);

  // A selected cell is drawn 5 units lower than its row. Level 1 is not selected and stands in the
  // same row, so it gives the height to compare with, both now and after the selection has moved
  // to level 9.
  const Widget* selected = chapter_view().GetChapterLevelItem(2);
  const Widget* neighbour = chapter_view().GetChapterLevelItem(1);
  EXPECT_EQ(selected->position_y(), neighbour->position_y() - 5);
  ASSERT_TRUE(Play("tap ScrollView_levels/#9\nwait 1"));
  EXPECT_EQ(selected->position_y(), neighbour->position_y());
}

// A key looked for as another panel closes (its find button) may come when the player has already opened another
// chapter: the open chapter keeps its selection, so that its cells and its start button stay its own.
TEST_F(GameChapterViewTest, AKeyLookedForUnderAnOpenChapterLeavesThatChapterSelected) {
  // Opens the first levels of chapter 2 on the record alone. The panel can then show chapter 2
  // while the player's progress still stands in another chapter, which is the situation under
  // test.
  std::vector<LevelInfo*> first_group;
  chapter(2).GetChapterGroupLevels(-1, first_group);
  for (LevelInfo* level : first_group) level->LevelOpen();
  ASSERT_TRUE(OpenChapter(2));
  ASSERT_TRUE(Play("wait 1"));
  const int entered = Runtime().cur_enter_level_id();
  // Were chapter 2 also the chapter in progress, the search for a key would stay there anyway and
  // the checks below would prove nothing.
  ASSERT_NE(CurMap()->GetCurProgressChapter()->id(), 2);
  EXPECT_TRUE(chapter_view().FindChapterLevelKey(true));
  EXPECT_EQ(Runtime().cur_chapter_cls_id(), 2);
  EXPECT_EQ(Runtime().cur_enter_level_id(), entered);
  // The cells must still belong to chapter 2 after the search, so a tap on one of them has to
  // leave the panel standing.
  ASSERT_TRUE(Play("tap ScrollView_levels/#1\nwait 1\nexpect Panel_store"));
}

// Both icons are checked through the same Image_tips path. The second expectation shows that a tap
// on the other icon does not just dismiss the hint; which text is up can be told from the two
// screenshots. The last touch lands on neither icon and must clear it.
TEST_F(GameChapterViewTest, GoalIconsExplainThemselvesUntilTheNextTouch) {
  ASSERT_TRUE(OpenChapter(1));
  ASSERT_TRUE(Play(R"(tap Image_objective
                      expect Image_info/Image_tips
                      shot hub_goal_hint
                      tap Image_info/Image_limit
                      expect Image_info/Image_tips
                      shot hub_limit_hint
                      touch Image_grade/Text_words
                      expect no Image_info/Image_tips)"));
}

// The find button closes the key panel as well, so the template is tapped a second time to bring
// the panel back before the back key is tried. The first press may close only the key panel and
// leave the store up; the second closes the store.
TEST_F(GameChapterViewTest, AClosedGroupAsksForKeysAndTheBackKeyClosesOnePanelAtATime) {
  ASSERT_TRUE(OpenChapter(1));
  ASSERT_TRUE(Play(R"(tap Panel_add_template
                      expect text Panel_level_key/Text_need /11
                      tap Panel_level_key/Button_find
                      expect gone Panel_level_key
                      tap Panel_add_template
                      expect enabled Panel_level_key/Image_close
                      shot hub_level_key
                      back
                      expect gone Panel_level_key
                      expect Panel_store
                      back
                      expect gone Panel_store)"));
}

TEST_F(GameChapterViewTest, EnoughKeysOpenTheNextGroupAndSelectItsFirstLevel) {
  // Levels 9 to 12 are the rest of the first twelve. Winning them earns the keys that the next
  // group asks for, so the tap below opens the group instead of the key panel.
  Win(1, 9, 12);
  ASSERT_TRUE(OpenChapter(1));
  // Half a second in, the opening is still playing and the tabs are locked. Checking this first
  // gives the ExpectPanelFree that follows its meaning: the lock was set and then released.
  ASSERT_TRUE(Play("tap Panel_add_template\nwait 0.5\nexpect disabled Panel_store/Image_machine"));
  ASSERT_TRUE(ExpectPanelFree());
  // The list grows from 12 levels to 18, so the first level of the new group is 13, and that is
  // the one to be selected.
  EXPECT_EQ(chapter(1).GetChapterCurLevelsNum(), 18);
  EXPECT_EQ(Runtime().cur_enter_level_id(), 13);
  ASSERT_TRUE(Play(
      "expect ScrollView_levels/#18\nexpect Panel_add_template\nexpect enabled Button_start\nshot hub_group_opened"));
  // The level selected before the opening (the ninth) is back in line with its row.
  EXPECT_EQ(chapter_view().GetChapterLevelItem(9)->position_y(), chapter_view().GetChapterLevelItem(8)->position_y());
}

// The last grade shown before a group can open fills the detail, and its cell is then the only one selected.
TEST_F(GameChapterViewTest, ACelebrationBeforeAGroupOpensLeavesOneCellSelected) {
  // The two calls differ on purpose. Level 12 alone is left uncelebrated, so entering the panel
  // plays its celebration first and opens the next group afterwards, within the same visit.
  Win(1, 9, 11);
  Win(1, 12, 12, /*celebrated=*/false);
  chapter_view().EnterChapterInfo(1, kLevels, 3);
  ASSERT_TRUE(Play("wait 4\nexpect enabled Button_start"));
  ASSERT_TRUE(chapter(1).CheckChapterLevelsOpen());
  std::vector<int> selected;
  for (int id = 1; id <= chapter(1).GetChapterCurLevelsNum(); ++id) {
    // A cell without an Image_select child, or with a hidden one, counts as not selected.
    const Node* frame = chapter_view().GetChapterLevelItem(id)->FindDescendant("Image_select");
    if (frame && frame->visible()) selected.push_back(id);
  }
  // Fails for no selected cell as well as for two, and also when the single selected cell is not
  // the level that would be entered.
  EXPECT_THAT(selected, testing::ElementsAre(Runtime().cur_enter_level_id()));
}

TEST_F(GameChapterViewTest, AGroupThatFailsToOpenLeavesThePanelUsable) {
  ASSERT_TRUE(OpenChapter(1));
  // Calls the opening directly, without the tap that would have shown the key panel. The record
  // lacks the keys, so the opening cannot succeed, and the panel must still unlock itself and keep
  // its 12 levels.
  chapter_view().HandleChapterLevelOpen(&chapter(1));
  Wait(2);
  ASSERT_TRUE(ExpectPanelFree());
  EXPECT_TRUE(Play("expect enabled Panel_add_template\nexpect enabled Button_start"));
  EXPECT_EQ(chapter(1).GetChapterCurLevelsNum(), 12);
}

// One grade is celebrated each time the levels page is shown; while another still waits, no level can start.
TEST_F(GameChapterViewTest, ANewGradeLeftWaitingIsCelebratedWhenTheLevelsPageIsShownAgain) {
  // Two grades wait, those of levels 9 and 10. The first showing celebrates 9 and leaves 10 as the
  // chapter's grade-up level, which keeps the start button hidden even after the panel is free
  // again.
  Win(1, 9, 10, /*celebrated=*/false);
  chapter_view().EnterChapterInfo(1, kLevels, 3);
  ASSERT_TRUE(
      Play("wait 0.6\nexpect no Button_start\nexpect Sprite_flying_key\nwait 0.4\nshot hub_key_flight\nwait 3"));
  ASSERT_TRUE(ExpectPanelFree());
  EXPECT_EQ(chapter(1).GetChapterGradeUpLevel(), chapter(1).GetLevelForID(10));
  // Going to the machines tab and back shows the levels page a second time, and that is what
  // starts the celebration of level 10.
  ASSERT_TRUE(Play(R"(expect no Button_start
                      expect no Node_level/Button_find
                      tap Panel_store/Image_machine
                      tap Panel_store/Image_level
                      wait 0.6
                      expect Sprite_flying_key
                      wait 3
                      expect enabled Button_start)"));
  ASSERT_TRUE(ExpectPanelFree());
  // With no grade left waiting, the start button is back and the selection moves on to level 11,
  // the one after the last win.
  EXPECT_EQ(chapter(1).GetChapterGradeUpLevel(), nullptr);
  EXPECT_EQ(Runtime().cur_enter_level_id(), 11);
}

TEST_F(GameChapterViewTest, ClosingDuringACelebrationLeavesNothingBehind) {
  Win(1, 9, 9, /*celebrated=*/false);
  chapter_view().EnterChapterInfo(1, kLevels, 0);
  // Makes sure that the key is really in flight, so that the closing below interrupts a running
  // celebration.
  ASSERT_TRUE(Play("expect Sprite_flying_key"));
  chapter_view().CloseAllUI();
  ASSERT_TRUE(OpenChapter(1));
  // The wait gives a callback left over from the interrupted celebration time to fire into the
  // reopened panel, where it would show as a stray key or a missing start button.
  EXPECT_TRUE(Play("wait 3\nexpect no Sprite_flying_key\nexpect enabled Button_start"));
}

TEST_F(GameChapterViewTest, AMasteredLevelLeadsToOneThatIsNot) {
  // Grade 3 is what makes a level mastered here. For such a level the find button takes the place
  // of the start button.
  chapter(1).GetLevelForID(1)->set_cur_progress(ELevelProgressType::kGrade3);
  ASSERT_TRUE(OpenChapter(1));
  ASSERT_TRUE(Play(R"(tap ScrollView_levels/#1
                      expect enabled Node_level/Button_find
                      expect no Button_start
                      wait 1
                      shot hub_mastered
                      tap Node_level/Button_find
                      expect enabled Button_start)"));
  // The search goes to level 9 and not to level 2, the neighbour of the mastered level.
  EXPECT_EQ(Runtime().cur_enter_level_id(), 9);
}

// Every level is mastered and the next group lacks keys; a damaged record may also have unlocked a level beyond
// a closed one, which the list does not show. With no level to propose, or none that is listed, the celebrated level
// keeps the detail, and the find button that waited for the celebration comes back.
class NothingToProposeTest : public GameChapterViewTest, public testing::WithParamInterface<bool> {};

TEST_P(NothingToProposeTest, TheCelebratedLevelOffersToFindAnother) {
  // False gives the plain case with nothing left to propose. True adds the damaged record, where
  // an unlocked level stands beyond a closed one.
  const bool unlisted_level = GetParam();
  ChapterInfo& one = chapter(1);
  const int listed = one.GetChapterCurLevelsNum();
  for (int id = 1; id <= listed; ++id) one.GetLevelForID(id)->set_cur_progress(ELevelProgressType::kGrade3);
  LevelInfo* celebrated = one.GetLevelForID(5);
  // Level 5 is first put back to grade 2, so that passing it with grade 3 is a rise in grade that
  // the panel has to celebrate. Left at grade 3, it would have nothing new to show.
  celebrated->set_cur_progress(ELevelProgressType::kGrade2);
  User().GetLevelList().PassLevel(celebrated->cls_id(), ELevelProgressType::kGrade3, 0, true);
  for (LevelInfo* level : one.GetLevels()) level->set_is_replay(false);
  // Without keys the next group stays closed, so no opening follows the celebration and moves the
  // selection away from level 5.
  one.GetMapInfo()->set_cur_key_num(0);
  // Skips one level past the list. With 12 listed, level 13 stays closed and level 14 is the one
  // that may be unlocked; the closed level between them is what keeps 14 out of the list.
  LevelInfo* beyond = one.GetLevelForID(listed + 2);
  ASSERT_TRUE(one.GetLevelForID(listed + 1)->IsLevelClose());
  if (unlisted_level) beyond->set_cur_progress(ELevelProgressType::kUnlocked);
  // Confirms that the record built above leads the search where the case needs it: to the level
  // beyond the list, or to nothing.
  ASSERT_EQ(one.FindLevel(), unlisted_level ? beyond : nullptr);

  chapter_view().EnterChapterInfo(1, kLevels, 0);
  ASSERT_TRUE(Play("expect no Node_level/Button_find\nwait 3\nshot hub_nothing_to_propose"));
  // Holds in both cases, since the level beyond has no cell whether or not it is unlocked.
  ASSERT_EQ(chapter_view().GetChapterLevelItem(beyond->level_id()), nullptr);
  EXPECT_EQ(Runtime().cur_enter_level_id(), 5);
  EXPECT_TRUE(Play("expect Node_level/Node_replay\nexpect enabled Node_level/Button_find"));
  EXPECT_EQ(chapter_view().GetChapterLevelItem(5)->position_y(),
            chapter_view().GetChapterLevelItem(4)->position_y() - 5)
      << "the celebrated level's cell is the one selected";
  EXPECT_TRUE(ExpectPanelFree());
  if (!unlisted_level) return;

  // A level proposed beyond the list has no cell to go to: the find button is spent, and the selection let go.
  ASSERT_TRUE(Play("tap Node_level/Button_find\nwait 1\nexpect disabled Node_level/Button_find"));
  EXPECT_EQ(chapter_view().GetChapterLevelItem(5)->position_y(), chapter_view().GetChapterLevelItem(4)->position_y());
}

INSTANTIATE_TEST_SUITE_P(GameChapterView, NothingToProposeTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           // Gives the two cases readable names in the test report, in place of
                           // the bare index of the parameter.
                           return info.param ? "ProposedLevelNotListed" : "NoLevelLeft";
                         });

TEST_F(GameChapterViewTest, WithoutEnergyTheStartButtonOffersARefillAndComesBack) {
  // No coins and 100 gems, so the refill below can be paid only in gems and its price can be read
  // from the gems that are left.
  SetWallet(0, 100);
  SpendAllEnergy();
  ASSERT_TRUE(OpenChapter(1));
  ASSERT_TRUE(
      Play("tap Button_start\nexpect enabled Panel_energy_recover/Image_close\nshot hub_energy\ntap "
           "Button_recover\nexpect enabled Button_start"));
  EXPECT_TRUE(player().IsFullEnergy());
  EXPECT_EQ(wallet().gems, 100 - player().GetRecoverEnergyGem());
  // The refill brings the start button back but does not go on to start the level; that takes
  // another tap.
  EXPECT_FALSE(RuntimeInfo::SharedGameLevel().is_level_state_enter());
}

TEST_F(GameChapterViewTest, StartingALevelTakesNoEnergyAndNamesItForCrashReports) {
  // Read before anything is opened, so that the comparison at the end covers the whole way into
  // the level.
  const int energy = player().cur_energy_num();
  ASSERT_TRUE(OpenChapter(1));
  const LevelInfo& frontier = *chapter(1).GetProgressLevel();
  ASSERT_EQ(frontier.cur_progress(), ELevelProgressType::kUnlocked);
  ASSERT_TRUE(Play(
      fmt::format("tap ScrollView_levels/#{}\ntap Button_start\nexpect disabled Button_start", frontier.level_id())));
  // The tap disables the button at once, while the level is entered only after the effect. Between
  // the two the button must not take a second tap.
  EXPECT_FALSE(RuntimeInfo::SharedGameLevel().is_level_state_enter()) << "the click effect comes first";
  ASSERT_TRUE(Play("wait 1"));
  EXPECT_TRUE(RuntimeInfo::SharedGameLevel().is_level_state_enter());
  EXPECT_TRUE(log().Saw(fmt::format("SetCrashlyStringValue StartLevel {}-0", frontier.GetLevelCode())));
  EXPECT_EQ(player().cur_energy_num(), energy);
}

// The developer's switches hand a start to the developer menu; a build that has not loaded it starts the level.
TEST_F(GameChapterViewTest, ASwitchWithoutTheDeveloperMenuStartsTheLevelAsForAPlayer) {
  // The test covers the case where the switch is on and the menu absent. If the menu were loaded,
  // the start would go there and the last check would mean something else.
  ASSERT_EQ(Views().GetDevelopMenuView(), nullptr);
  User().set_is_edit(true);
  ASSERT_TRUE(OpenChapter(1));
  ASSERT_TRUE(Play("tap ScrollView_levels/#2\ntap Button_start\nwait 1"));
  EXPECT_TRUE(RuntimeInfo::SharedGameLevel().is_level_state_enter());
}

// A level that recommends no booster leaves the bubble untagged, so that neither the list nor the bubble go back to
// the booster of the level shown before.
TEST_F(GameChapterViewTest, ALevelWithoutARecommendationForgetsTheLastOne) {
  ASSERT_TRUE(OpenChapter(1));
  Node* row = chapter_view().img_store_level_detail()->GetChildByName("Image_prop");
  Node* bubble = row->GetChildByName("Image_tips");
  auto* list = dynamic_cast<ScrollView*>(row->GetChildByName("ListView_props"));
  ASSERT_TRUE(bubble && list);
  // Tags the bubble by hand, as a level with a recommended booster would have left it. Without a
  // stale tag there would be nothing to forget.
  bubble->set_tag(ToInt(EFunctionPropId::kMomentCookFinish));
  ASSERT_TRUE(Play("tap ScrollView_levels/#2\nwait 1"));
  ASSERT_EQ(RuntimeInfo::SharedFunctionPropCollection().game_prop(bubble->tag()), nullptr);
  // The list has to rest at its beginning and not at the place of the former booster.
  EXPECT_EQ(list->inner_position().x, 0);
  // Scrolling is what could bring the bubble back if it were still tied to a booster, so the list
  // is moved before the bubble is checked.
  list->ScrollToPercent(50, 0.2f);
  Wait(0.5f);
  EXPECT_FALSE(bubble->visible());
}

// A record whose reward is taken before its last group of levels still ends the list with the hard level.
TEST_F(GameChapterViewTest, ATakenRewardEndsTheListWithTheHardLevelWhereverTheProgressIs) {
  ChapterInfo& one = chapter(1);
  ASSERT_TRUE(one.ExistHardLevel());
  // Together with the reward taken below, this makes a record that ordinary play would not be
  // expected to leave: the reward is gone although groups of levels are still to come.
  ASSERT_FALSE(one.IsLastChapterGroupLevels());
  one.set_is_get_reward(true);
  ASSERT_TRUE(OpenChapter(1));
  ASSERT_TRUE(Play("wait 1"));
  EXPECT_NE(chapter_view().GetChapterLevelHardItem(), nullptr);
}

TEST_F(GameChapterViewTest, AnUpgradeIsPaidInCoinsAndAtTheTopMovesOnToTheNextItem) {
  // There are no gems, so an upgrade that goes through must have been paid in coins.
  SetWallet(50000, 0);
  ASSERT_TRUE(OpenChapter(1, kMachines));
  ASSERT_TRUE(Play("wait 1\nshot hub_machines"));
  const MachineInfo* machine = chapter(1).GetNeedLevelUpMachine();
  ASSERT_NE(machine, nullptr);
  while (!machine->IsLevelMax()) {
    const int level = machine->cur_level();
    // Worked out before the tap, because the upgrade raises the level and the machine then quotes
    // the cost of the one after.
    const int coins = wallet().coins - machine->GetNextCoinCost();
    ASSERT_TRUE(Play("tap Image_machine/Button_levelup\nwait 4\ndismiss Panel_levelup/Button_get"));
    ASSERT_TRUE(ExpectPanelFree());
    ASSERT_EQ(machine->cur_level(), level + 1);
    EXPECT_EQ(wallet().coins, coins);
    // Leaves before the cell is tapped again. A tap would choose the item by hand and hide whether
    // the panel moved on to the next one by itself, which the check after the loop looks for.
    if (machine->IsLevelMax()) break;
    ASSERT_TRUE(Play("tap " + Cell("machines", machine->cls_id())));
  }
  EXPECT_EQ(chapter_view().img_store_machine_detail()->tag(), chapter(1).GetNeedLevelUpMachine()->cls_id());
}

TEST_F(GameChapterViewTest, MissingCoinsCanBePaidInGemsOrDeclined) {
  SetWallet(10, 500);
  ASSERT_TRUE(OpenChapter(1, kBaseFoods));
  const BaseFoodInfo* food = chapter(1).GetBaseFood(0);
  const int level = food->cur_level();
  // Taken while the wallet still holds its 10 coins and the food its old level. The offer, the
  // price shown and the gems left at the end are all compared with this one number.
  const int gems = User().GetEconomyList().GetCoinLessGemCost(food->GetNextCoinCost());
  ASSERT_TRUE(Play("tap " + Cell("basefoods", food->cls_id())));
  ASSERT_TRUE(Play(fmt::format("expect text Image_basefood/Node_less/Text_gem {}", gems)));
  ASSERT_TRUE(Play(R"(wait 1
                      shot hub_ingredients
                      tap Image_basefood/Button_levelup
                      expect enabled Panel_coin_less/Image_close
                      shot hub_coin_less
                      back
                      expect gone Panel_coin_less)"));
  // Declining with the back key must unlock the panel and leave the food at its level, so that the
  // same offer can be accepted further down.
  ASSERT_TRUE(ExpectPanelFree());
  EXPECT_EQ(food->cur_level(), level);

  const Bound<Node> price = ViewLogic::GetChild(FindTopmost("Image_basefood"), "Image_coin");
  EXPECT_EQ(ViewLogic::GetChild<Text>(price, "Text_coin")->text_color(), Color(207, 39, 39))
      << "a price the coins fall short of is red";
  EXPECT_EQ(price->position(), Vec2(50, -20));
  // The cell's pips are the last `level_max` of three; the one for the new level lights.
  const auto pip = [&](int level) {
    // With a level_max of 2, level 1 is CheckBox_level2 and level 2 is CheckBox_level3; with 3,
    // the numbers agree. The box is looked up anew on each call, so nothing depends on the cell
    // surviving an upgrade.
    const std::string name = fmt::format("CheckBox_level{}", 3 - food->level_max() + level);
    return dynamic_cast<const CheckBox*>(FindTopmost(Cell("basefoods", food->cls_id()) + "/Image_lv/" + name));
  };
  // The lookup gives null when the path finds no check box, so this comes before the pip is read.
  ASSERT_NE(pip(level + 1), nullptr);
  EXPECT_FALSE(pip(level + 1)->selected());

  ASSERT_TRUE(Play("tap Image_basefood/Button_levelup\ntap Button_gradeup\nwait 4"));
  EXPECT_EQ(food->cur_level(), level + 1);
  // The 10 coins are spent first and the gems cover what is missing, which leaves no coins and 500
  // less the quoted gems.
  EXPECT_EQ(wallet(), (WealthPackage{.coins = 0, .gems = 500 - gems}));
  EXPECT_TRUE(pip(level + 1)->selected());
  ASSERT_TRUE(ExpectPanelFree());
}

TEST_F(GameChapterViewTest, TheCoinLessPriceRowShowsCoinsOnlyWhenThePlayerHasSome) {
  constexpr int kPrice = 250;
  // The price row reads "0/250" in the first round and "30/250" in the second. Only the second
  // shows the coin part, since with an empty wallet there are no coins to put towards the price.
  for (const auto& [coins, coin_row] : {std::pair{0, "expect no Node_less/Image_coin\nshot hub_coin_less_gems_only"},
                                        {30, "expect text Node_less/Image_coin/Text_coin 30"}}) {
    SetWallet(coins, 100);
    // Lives for one round and is captured by reference, so the script closes the panel with the
    // back key before the round ends. The count also shows that declining reports back exactly
    // once.
    int declined = 0;
    chapter_view().EnterCoinLess(kPrice, {}, [&declined] { ++declined; });
    ASSERT_TRUE(
        Play(fmt::format("expect enabled Panel_coin_less/Image_close\nexpect Panel_coin_less/={}/{}\n"
                         "expect text Node_less/Image_gem/Text_gem {}\n{}\nback\nexpect gone Panel_coin_less",
                         coins, kPrice, User().GetEconomyList().GetCoinLessGemCost(kPrice), coin_row)));
    EXPECT_EQ(declined, 1) << coins;
  }
  // Still the wallet set in the last round: a declined offer takes neither coins nor gems.
  EXPECT_EQ(wallet(), (WealthPackage{.coins = 30, .gems = 100}));
}

TEST_F(GameChapterViewTest, TheFourthDeclinedGemOfferSendsThePlayerToALevel) {
  ASSERT_TRUE(OpenChapter(1, kBaseFoods));
  // Calls the closing directly, since only the number of refusals counts. Three of them bring up
  // no message; the fourth does, and its button turns the panel to the levels page.
  for (int closing = 0; closing < 3; ++closing) chapter_view().CloseCoinLessMenu();
  ASSERT_TRUE(Play("wait 1\nexpect no Button_ok"));
  chapter_view().CloseCoinLessMenu();
  ASSERT_TRUE(Play("tap Button_ok\nexpect enabled Button_start"));
  EXPECT_EQ(chapter_view().cur_page(), kLevels);
}

TEST_F(GameChapterViewTest, NewItemsAreUnveiledInTurnAndTheLastUnlocksTheTabs) {
  ASSERT_TRUE(OpenChapter(1, kBaseFoods));
  ASSERT_TRUE(
      Play("tap " + Cell("basefoods", chapter(1).GetBaseFoods().back()->cls_id()) + "\nwait 1\nshot hub_locked_item"));
  int unveiled = 0;
  for (int index : {0, 1}) {
    // Both effects are requested in the same frame and share one counter, so the second has to
    // wait for the first instead of playing over it.
    chapter_view().TriggerNewItemEffect(chapter_view().RefreshChapterBaseFoodRecommend(&chapter(1), index),
                                        Counting(unveiled), 0.5f);
  }
  ASSERT_TRUE(Play("wait 1.1\nshot hub_new_item"));
  // Catches the moment between the two effects. The first has reported back but the second is
  // still to come, so the tabs must stay locked until the counter reaches 2.
  ASSERT_TRUE(driver().WaitUntil([&] { return unveiled == 1; }));
  EXPECT_TRUE(Play("expect disabled Panel_store/Image_machine"));
  ASSERT_TRUE(ExpectPanelFree());
  EXPECT_EQ(unveiled, 2);
}

// The cell takes its picture's own size, so a level whose picture is drawn larger or smaller shows it so.
TEST_F(GameChapterViewTest, AnItemCellShowsItsPictureAtThePicturesOwnSize) {
  ASSERT_TRUE(OpenChapter(1, kBaseFoods));
  // The two pages fill their cells through different methods, so both are walked. The panel opens
  // on the ingredients; a tab tap is needed only for the machines.
  for (const EChapterInfoSubType page : {kBaseFoods, kMachines}) {
    if (page == kMachines) {
      ASSERT_TRUE(Play("tap Node_btns/Image_machine\nwait 1"));
    }
    const int items = page == kMachines ? chapter(1).GetMachinesNum(true) : chapter(1).GetBaseFoodsNum();
    for (int index = 0; index < items; ++index) {
      Widget* cell = page == kMachines ? chapter_view().RefreshChapterMachineRecommend(&chapter(1), index)
                                       : chapter_view().RefreshChapterBaseFoodRecommend(&chapter(1), index);
      ASSERT_NE(cell, nullptr) << index;
      const auto icon = ViewLogic::GetChild<ImageView>(cell, "Image_icon");
      // A cell that forced a common size on its pictures would differ here for a picture drawn
      // larger or smaller than the rest.
      EXPECT_EQ(icon->content_size(), icon->natural_size()) << icon->picture_path();
    }
  }
}

TEST_F(GameChapterViewTest, AnItemPageOpenedOnANamedItemOnlyScrollsToIt) {
  const int named = chapter(1).GetBaseFoods().back()->cls_id();
  chapter_view().EnterChapterInfo(1, kBaseFoods, named);
  // The cell is there, but after a second the detail still has no title: a named item is scrolled
  // to and not selected. Opening the same page without a name, below, does fill the detail.
  ASSERT_TRUE(Play("expect enabled Panel_store/Image_level\nexpect " + Cell("basefoods", named) +
                   "\nwait 1\nexpect no Image_basefood/Text_title"));
  ASSERT_TRUE(ExpectPanelFree());
  chapter_view().CloseAllUI();
  ASSERT_TRUE(OpenChapter(1, kBaseFoods));
  EXPECT_TRUE(Play("expect Image_basefood/Text_title"));
}

// A lesson may turn the panel to another page while the levels are still being laid out: the levels page, hidden,
// points at nothing, and the page turned to is the one whose detail shows.
TEST_F(GameChapterViewTest, APageTurnedToWhileTheLevelsAreBuildingLeavesThemQuiet) {
  // Wins what is left of the chapter, so that its reward is ready. That gives the levels page
  // something to point the hand at, which it must not do once it is hidden.
  Win(1, 9, 21);
  ASSERT_TRUE(chapter(1).CanGetReward());
  chapter_view().EnterChapterInfo(1, kLevels, 0);
  // Follows the opening with no wait between, so the page turns while the levels are still being
  // laid out.
  chapter_view().SelectChapterSubInfo(1, kBaseFoods, {}, 0);
  ASSERT_TRUE(Play("wait 0.5\nexpect Image_basefood/Text_title\nexpect no Button_start"));
  EXPECT_FALSE(Views().GetTutorView()->is_show_ani_hand());
}

TEST_F(GameChapterViewTest, ThePanelComesBackOnItsPageAfterTheShop) {
  ASSERT_TRUE(OpenChapter(1, kMachines));
  ASSERT_TRUE(Play(
      "tap Node_gem/Image_add\nexpect gone Panel_store\nwait 2\nback\nexpect enabled Image_machine/Button_levelup"));
  // The wish to come back after the shop is used up by the return; left set, it would still ask
  // for the panel later.
  EXPECT_FALSE(chapter_view().is_need_show_chapter());
}

TEST_F(GameChapterViewTest, ADeveloperEntersLockedChaptersResetsItemsAndDoublesCoins) {
  // Tapped first without the switch, when it must change nothing. The same tap with the switch on
  // turns 1500 coins into 3000.
  ASSERT_TRUE(Play("tap Node_coin/Text_coin"));
  EXPECT_EQ(wallet().coins, 1500);
  User().set_is_edit(true);
  ASSERT_TRUE(Play("tap Node_coin/Text_coin"));
  EXPECT_EQ(wallet().coins, 3000);

  BaseFoodInfo* food = chapter(1).GetBaseFood(0);
  // Puts the food at its top level on the record, where no upgrade is left. With the switch on,
  // the button takes it back to level 1 instead.
  food->set_cur_level(food->level_max());
  ASSERT_TRUE(OpenChapter(1, kBaseFoods));
  ASSERT_TRUE(Play("tap " + Cell("basefoods", food->cls_id()) + "\ntap Button_levelup\nwait 1"));
  EXPECT_EQ(food->cur_level(), 1);
  ASSERT_TRUE(CloseGreetings());

  User().set_is_all_open(true);
  ASSERT_TRUE(Play("tap Image_chapter2\nexpect enabled Button_start"));
  EXPECT_TRUE(chapter(2).is_open());
}

TEST_F(GameChapterViewTest, ARewardCellPulsesAfterItsDelay) {
  ASSERT_TRUE(OpenChapter(1));
  Widget* cell = chapter_view().GetChapterLevelItem(1);
  chapter_view().RewardEffectCellItem(cell, 1);
  // Stops just short of the one-second delay, so the cell must still be at its plain size; the
  // pulse is awaited only after that.
  Wait(0.9f);
  EXPECT_EQ(cell->scale(), 1);
  EXPECT_TRUE(driver().WaitUntil([cell] { return cell->scale() > 1.05f; }, 3));
}

// A mark recommended again while it breathes must not settle around the size it was caught at.
TEST_F(GameChapterViewTest, ARecommendMarkBreathesAroundFullSizeHoweverItWasCaught) {
  ASSERT_TRUE(OpenChapter(1));
  RefPtr<Widget> cell = Widget::Create();
  Widget* mark = Widget::Create();
  mark->set_name("Image_recommend");
  cell->AddChild(mark);
  chapter_view().img_store_bg()->AddChild(cell);
  // Stands for a mark caught in the middle of a breath, made far larger than a breath goes so that
  // a wrong centre cannot be missed.
  mark->set_scale(1.4f);
  chapter_view().RecommendEffectCellItem(cell);
  float widest = 0;
  // Samples 90 frames, or 1.5 seconds. The widest scale must show a breath above 1.05 but stay
  // under 1.08, and the first frame counts too, so the mark has to leave 1.4 at once and not
  // shrink from it slowly.
  for (int frame = 0; frame < 90; ++frame) {
    Wait(1.0f / 60);
    widest = std::max(widest, mark->scale_x());
  }
  EXPECT_GT(widest, 1.05f);
  EXPECT_LT(widest, 1.08f);
}

// A booster used in play is sold only on the play screen's own sheet, never through the shop.
TEST_F(GameChapterViewTest, ABoosterForPlayIsNotSoldFromTheMap) {
  ASSERT_TRUE(OpenChapter(1));
  // Calls the booster's touch handler directly, as a tap on its button would. Had it led to the
  // shop, the start button would be gone and the panel marked to come back.
  RuntimeInfo::SharedFunctionPropCollection().GetSugarProp()->HandleAttachPropTouchListener(nullptr);
  Wait(1);
  EXPECT_TRUE(Play("expect enabled Button_start"));
  EXPECT_FALSE(chapter_view().is_need_show_chapter());
}

// A player whose second restaurant has its boosters open.
class BoosterSmokeTest : public GameTest {
 protected:
  testing::AssertionResult OpenSecondRestaurant() {
    // The records are stored before the launch because the game reads them as it starts. They
    // agree with one another: 21 rows for levels 101 to 121 and 7 for 201 to 207 match the 21 and
    // 7 in the chapter rows, and their sum is the 28 in the map row.
    return Play(R"(include veteran
                      store levels [{101,1,0,0,20,1,0,0}.{102,1,0,0,40,1,0,0}.{103,1,0,0,60,1,0,0}.{104,1,0,0,80,1,0,0}.{105,1,0,0,100,1,0,0}.{106,1,0,0,120,1,0,0}.{107,1,0,0,140,1,0,0}.{108,1,0,0,160,1,0,0}.{109,1,0,0,180,1,0,0}.{110,1,0,0,200,1,0,0}.{111,1,0,0,220,1,0,0}.{112,1,0,0,240,1,0,0}.{113,1,0,0,260,1,0,0}.{114,1,0,0,280,1,0,0}.{115,1,0,0,300,1,0,0}.{116,1,0,0,320,1,0,0}.{117,1,0,0,340,1,0,0}.{118,1,0,0,360,1,0,0}.{119,1,0,0,380,1,0,0}.{120,1,0,0,400,1,0,0}.{121,1,0,0,420,1,0,0}.{201,1,0,0,20,1,0,0}.{202,1,0,0,40,1,0,0}.{203,1,0,0,60,1,0,0}.{204,1,0,0,80,1,0,0}.{205,1,0,0,100,1,0,0}.{206,1,0,0,120,1,0,0}.{207,1,0,0,140,1,0,0}.{208,0,0,0,0,1,0,0}]
                      store chapters [{1,21,0,1,0}.{2,7,0,1,0}]
                      store maps [{1,28,0,,1,1500}]
                      launch
                      include quiet_map
                      tap Image_chapter2
                      wait 1)");
  }
};

// A booster that beckons puffs its smoke once, and the puff scrolls with the list.
TEST_F(BoosterSmokeTest, TheFirstBoosterPuffsSmokeThatMovesWithIt) {
  ASSERT_TRUE(OpenSecondRestaurant());
  Node* first = FindTopmost("ListView_props/Panel_prop1");
  auto* rig = first ? dynamic_cast<Armature*>(first->GetChildByName("ani")) : nullptr;
  ASSERT_TRUE(rig && rig->IsShown());
  // The idle animation is forced first, so that the smoke found later can only come from the
  // trigger animation.
  ASSERT_TRUE(rig->Play("more_guests_idle"));
  Wait(0.1f);
  EXPECT_EQ(ViewLogic::GetAniPartical(first, "ani", "dj_smoke"), nullptr) << "no smoke while it idles";

  ASSERT_TRUE(rig->Play("more_guests_trigger"));
  Wait(0.2f);
  ParticleSystem* smoke = ViewLogic::GetAniPartical(first, "ani", "dj_smoke");
  ASSERT_NE(smoke, nullptr);
  // Relative motion ties the particles to the moving node, so the puff travels with the booster as
  // the list scrolls and does not hang where it was emitted.
  EXPECT_EQ(smoke->motion(), EParticleMotion::kRelative);
  EXPECT_GT(smoke->particle_count(), 0);
  ASSERT_TRUE(Play("shot hub_booster_smoke"));
  EXPECT_EQ(ViewLogic::GetAniPartical(first, "ani", "icon"), nullptr) << "a picture is no emitter";
}

// The bubble shows at its booster when recommended, even beyond the list's span; it hides there only as the list moves.
TEST_F(BoosterSmokeTest, TheRecommendBubbleShowsAtItsBoosterAndHidesOnlyWhenTheListMoves) {
  ASSERT_TRUE(OpenSecondRestaurant());
  Node* bubble = hub::Views()
                     .GetChapterView()
                     ->img_store_level_detail()
                     ->GetChildByName("Image_prop")
                     ->GetChildByName("Image_tips");
  ASSERT_TRUE(bubble);
  EXPECT_TRUE(bubble->visible());
  // The bubble's tag is the id of the booster it recommends, and the collection gives null for a
  // tag that names none.
  GameFunctionProp* booster = RuntimeInfo::SharedFunctionPropCollection().game_prop(bubble->tag());
  ASSERT_TRUE(booster);
  auto* list = dynamic_cast<Widget*>(bubble->parent()->GetChildByName("ListView_props"));
  ASSERT_TRUE(list);
  // A span of one pixel at the list's left edge leaves the booster's button beyond it.
  list->set_content_size({1, list->height()});
  // Recommending shows the bubble at full scale without asking whether the booster lies within the
  // list's span. The position update further down does ask, and hides the bubble because the span
  // is now one pixel wide.
  booster->RefreshPropRecommendTips();
  EXPECT_TRUE(bubble->visible());
  EXPECT_EQ(bubble->scale(), 1);
  booster->RefreshPropRecommendNodePos();
  EXPECT_FALSE(bubble->visible());
}

}  // namespace
