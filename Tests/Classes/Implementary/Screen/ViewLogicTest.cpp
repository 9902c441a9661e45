/*
 * Runs the helpers of ViewLogic against a booted game and checks what they leave behind on
 * widgets, the interface lock, the sound and the log. The fixture boots the game, puts loose
 * widgets in the middle of the current screen and hands out callbacks that write into one shared
 * string, so a single comparison shows both the order of calls and the lock at each of them. Much
 * of what the helpers do is spread over time, so a test acts, waits long enough for a bounce, a
 * fill step or a scroll, and then looks. A wait that is shorter is deliberate and catches the
 * helper halfway. Failed look-ups are checked through the complaints they write to the log.
 */
#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <utility>

#include "Classes/Implementary/Data/Dynamic/Events/ActivityInfo.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/RewardInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EFunctionPropId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Ids/EViewId.h"
#include "Classes/Implementary/Data/Static/GameStringTbl.h"
#include "Classes/Implementary/Data/Static/StaticRewardTbl.h"
#include "Classes/Implementary/Screen/ERewardTipsPosType.h"
#include "Classes/Implementary/Screen/GameScreen.h"
#include "Classes/Implementary/Screen/Msgbox/MsgBoxView.h"
#include "Classes/Implementary/Screen/ViewLogic.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Engine/Base/Dispatch.h"
#include "Engine/Scene/Stage.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/LayoutLoader.h"
#include "Engine/UI/ListView.h"
#include "Engine/UI/Panel.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextAtlas.h"
#include "Tests/Driver/WidgetPath.h"
#include "Tests/Support/GameTest.h"
#include "Tests/Support/Listening.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// The helpers at work on loose widgets, above everything else on the map.
class ViewLogicTest : public GameTest {
 protected:
  // Half of 1280 by 720. Widgets from Add have their centre here, so a tap at this point lands on
  // the one added last.
  static constexpr Vec2 kMiddle = {640, 360};

  // The save has to be chosen before the game boots. The wait gives the first screen time to come
  // up, since every later call goes through current_scene_world().
  void SetUp() override {
    ASSERT_TRUE(Play("include veteran"));
    ASSERT_TRUE(Boot());
    Wait(3);
  }

  // The screen's child list keeps the widget alive, so tests hold plain pointers. Touch is
  // switched on here because a tap is delivered by position. Widgets added one after another lie
  // on the same spot.
  template <class T>
  T* Add(Size size) {
    T* widget = T::Create();
    widget->set_content_size(size);
    widget->set_anchor_point({0.5f, 0.5f});
    widget->set_position(kMiddle);
    widget->set_touch_enabled(true);
    screen().AddChild(widget, 1000);
    return widget;
  }

  // The cell has no parent yet. A test that fills from the same cell more than once holds it in a
  // RefPtr; the others hand it straight to its user.
  static Widget* Cell(Size size) {
    Widget* cell = Widget::Create();
    cell->set_content_size(size);
    return cell;
  }

  // Notes its name, with a star while the interface is locked.
  Callback Note(std::string name) {
    // The lock is read when the note is called, not when it is made: "up* after " means that the
    // lock was held at the lift and given back before the last call.
    return [this, name] { notes_ += name + (screen().IsLock() ? "* " : " "); };
  }

  // Static, so that a lambda without captures can reach the screen, as the locking callbacks below
  // do. The screen is looked up anew at each call.
  static GameScreen& screen() { return *ViewLogic::current_scene_world(); }

  std::string notes_;
};

// The expected strings also show when the lock ends. A plain click listener runs its callback
// after the lock is returned, while the forms that are given a lock flag and no final flag still
// hold it during "after".
TEST_F(ViewLogicTest, EachListenerHasItsOwnOrderOfCallsAndLock) {
  using V = ViewLogic;
  Widget* widget = Add<Widget>({100, 100});
  const Callback up = Note("up"), after = Note("after");
  // Turns a callback without arguments into one that takes and ignores a single argument, as the
  // listeners that pass a tag or a node need.
  const auto any = [](Callback callback) { return [callback](auto) { callback(); }; };
  const std::pair<Callback, const char*> cases[] = {
      {[&] { V::AddClickListener(widget, after); }, "after "},
      {[&] { V::AddTouchListener(widget, after); }, "after "},
      {[&] { V::AddTouchListener(widget, Note("down"), up, after, {}, true, kClickSound, true); }, "down* up* after "},
      {[&] { V::AddTouchListener(widget, up, after, true, kClickSound); }, "up* after* "},
      {[&] { V::AddTouchListener(widget, up, after, Note("cancel"), false, kClickSound); }, "up after "},
      {[&] { V::AddTouchListenerWithTag(widget, any(up), any(after), true, kClickSound); }, "up* after* "},
      {[&] { V::AddTouchListenerWithNode(widget, any(up), true, kClickSound); }, "up* "},
      {[&] { V::AddTouchListenerNormal(widget, Note("down")); }, "down "},
      {[&] { V::SetBtnClickListener(widget, after, false, true, kClickSound); }, "after* "},
  };
  // The same widget serves all the cases, so a new listener has to replace the former one,
  // whichever helper set it. Otherwise the second case would read "after after " instead of "after
  // ".
  for (const auto& [listen, expected] : cases) {
    notes_.clear();
    listen();
    driver().Tap(kMiddle);
    // The bounce has to end before the comparison, because "after" is called at its end.
    Wait(1);
    EXPECT_EQ(notes_, expected);
    EXPECT_FALSE(screen().IsLock()) << expected;
  }
}

// Three ways for a tap to end early: the bounce is stopped, the finger leaves the widget, or the
// widget is disabled during the touch. In each the lock must come back although the usual end of
// the tap is not reached.
TEST_F(ViewLogicTest, AnInterruptedTapGivesTheLockBackWithoutItsCallback) {
  Widget* widget = Add<Widget>({100, 100});
  ViewLogic::AddClickListener(widget, Note("after"));

  driver().Tap(kMiddle);
  // Proves that the tap did take the lock, without which the check for its return would hold for
  // nothing.
  ASSERT_TRUE(screen().IsLock());
  // Stopping the actions also discards the step that would have ended the bounce, so the lock has
  // to be returned by another path than that step.
  widget->StopAllActions();
  Wait(1);
  EXPECT_FALSE(screen().IsLock()) << "the bounce was stopped";

  // The widget spans x from 590 to 690 and the finger lifts at 940, well outside it.
  driver().Drag(kMiddle, kMiddle + Vec2(300, 0), 0.2f);
  Wait(1);
  EXPECT_FALSE(screen().IsLock()) << "the finger slid off";
  EXPECT_EQ(notes_, "");

  // Passed as the callback for the finger going down, so the widget is already disabled when the
  // finger lifts.
  const Callback disable = [widget] { widget->set_enabled(false); };
  ViewLogic::AddTouchListener(widget, disable, {}, Note("after"), {}, true, kClickSound, true);
  driver().Tap(kMiddle);
  Wait(1);
  EXPECT_FALSE(screen().IsLock()) << "it was disabled under the finger";
  EXPECT_EQ(notes_, "");
}

// A lesson that locks the screen while a button still bounces, from the button's own callback or from an animation
// that happens to end then, keeps its lock once the bounce is over.
TEST_F(ViewLogicTest, ALockTakenWhileAButtonBouncesOutlastsTheBounce) {
  using V = ViewLogic;
  Widget* widget = Add<Widget>({100, 100});
  const Callback lock = [] { screen().LockUi(); };
  struct Case {
    Callback listen;
    Callback during_the_bounce;
    const char* what;
  };
  // The first case locks from outside, between the tap and the end of the bounce. The second locks
  // from the listener's own callback for the lift, so it has nothing left to run during the
  // bounce.
  const Case cases[] = {
      {[&] { V::AddClickListener(widget, {}); }, lock, "locked during the bounce"},
      {[&] { V::AddTouchListener(widget, lock, {}, {}, true, kClickSound); }, {}, "locked as the finger lifts"},
  };
  for (const auto& [listen, during_the_bounce, what] : cases) {
    listen();
    driver().Tap(kMiddle);
    Call(during_the_bounce);
    Wait(1);
    // Both the button and the lesson asked for the lock, and the button may give back its own
    // share only. A bounce that simply cleared the lock would fail here.
    EXPECT_TRUE(screen().IsLock()) << what;
    // Gives back the lesson's lock, so that the next case starts from an unlocked screen.
    screen().UnlockUi();
  }
  // Otherwise the button's bounce still gives back the lock that it took.
  V::AddClickListener(widget, {});
  driver().Tap(kMiddle);
  Wait(1);
  EXPECT_FALSE(screen().IsLock());
}

TEST_F(ViewLogicTest, AMenuOpensOnceAndRefusesToLeaveWhileItIsStillComingIn) {
  Panel* panel = Add<Panel>({1280, 720});
  Widget* content = Cell({300, 200});
  panel->AddChild(content);
  // MenuIn takes a hidden panel as closed. It refuses one that is already open or opening, as the
  // second call below shows.
  panel->set_visible(false);

  // The two callbacks come at different times: "done" when the menu has arrived, "after" somewhat
  // later.
  ASSERT_TRUE(ViewLogic::MenuIn(panel, content, Note("done"), kMenuInSound, false, false, Note("after")));
  EXPECT_FALSE(ViewLogic::MenuIn(panel, content));
  Wait(0.1f);
  EXPECT_FALSE(ViewLogic::MenuOut(panel, content));
  // Now 0.42 seconds after the opening: late enough for "done" and still too early for "after".
  Wait(0.32f);
  EXPECT_EQ(notes_, "done ");
  Wait(1);
  EXPECT_EQ(notes_, "done after ");

  ASSERT_TRUE(ViewLogic::MenuOut(panel, content, Note("out")));
  Wait(1);
  EXPECT_EQ(notes_, "done after out ");
  EXPECT_FALSE(panel->visible());
  // The panel is hidden by now, so there is nothing to close and the call is refused.
  EXPECT_FALSE(ViewLogic::MenuOut(panel, content));
}

// Menus that one event moves together each give the same sound at the same moment: a second voice would only be
// louder, so the event is heard once; the same menus moved by two events at that moment are heard as two.
TEST_F(ViewLogicTest, MenusThatOneEventMovesTogetherAreHeardOnce) {
  // Builds new hidden panels for each round, because a panel left open by an earlier round would
  // make MenuIn refuse.
  const auto two_panels = [this] {
    std::pair<Panel*, Widget*> menus[2];
    for (auto& [panel, content] : menus) {
      panel = Add<Panel>({1280, 720});
      content = Cell({300, 200});
      panel->AddChild(content);
      panel->set_visible(false);
    }
    return std::to_array(menus);
  };
  for (const EAudioId sound : {kMenuInSound, kMenuOutSound}) {
    SCOPED_TRACE(sound == kMenuInSound ? "coming in" : "going out");
    // The loudness of one voice alone is the measure for both comparisons below.
    const int once = listening::Listen(sound);
    // Guards against silence: with a measure near zero the bounds below would say nothing about
    // the number of voices.
    ASSERT_GT(once, 1000);
    for (const bool one_event : {true, false}) {
      const auto menus = two_panels();
      // A menu can go out only once it is in. It is brought in without a sound, and the wait is
      // needed because MenuOut refuses while the menu is still moving.
      if (sound == kMenuOutSound) {
        for (const auto& [panel, content] : menus)
          ASSERT_TRUE(ViewLogic::MenuIn(panel, content, {}, EAudioId::kNone, false));
        Wait(1);
      }
      // Cuts off whatever is still sounding, so that the loudness measured next comes from these
      // two menus.
      Common::SharedAudio().StopAllEffect();
      for (const auto& [panel, content] : menus) {
        // Begins a new event before each menu without letting time pass, so the two sounds differ
        // in their event and not in their moment.
        if (!one_event) Dispatch::Next();
        ASSERT_TRUE(sound == kMenuInSound ? ViewLogic::MenuIn(panel, content, {}, sound, false)
                                          : ViewLogic::MenuOut(panel, content, {}, sound));
      }
      // With a single voice at 5000, one event must stay between 4500 and 5500, while two events
      // must exceed 6000. The gap between the two ranges keeps small differences in mixing from
      // deciding the test.
      if (one_event) {
        EXPECT_NEAR(listening::Loudest(), once, once / 10) << "one event";
      } else {
        EXPECT_GT(listening::Loudest(), once + once / 5) << "two events";
      }
      Wait(1);
    }
  }
}

TEST_F(ViewLogicTest, AGridFillsInStepsAndGrowsAtItsEnd) {
  ScrollView* view = Add<ScrollView>({340, 200});
  const RefPtr<Widget> cell = Cell({100, 80});
  std::vector<Widget*> items;
  // Records the items in the order in which they are filled, so that items[5] is the sixth cell of
  // the grid.
  const ItemCallback fill = [&](int, Widget* item) { items.push_back(item); };
  const auto fill_grid = [&] {
    ViewLogic::InitScrollItemsForSubstep(view, cell, 7, 0, 3, 10, {10, 20}, 3, 0.5f, fill, {}, {}, false, nullptr, {},
                                         nullptr);
  };

  fill_grid();
  // Steps of three items come half a second apart, so after 0.1 seconds only the first has run.
  // Its items stay disabled while the rest of the fill is outstanding.
  Wait(0.1f);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_FALSE(items[0]->enabled());

  // A new fill drops the steps that the old one had left.
  items.clear();
  fill_grid();
  Wait(2);
  // Had the first fill gone on, its remaining four items would have joined these seven and made
  // eleven.
  ASSERT_EQ(items.size(), 7u);
  EXPECT_TRUE(items[0]->enabled());
  // Seven items in three columns make three rows. A row takes 80 plus a gap of 20, and a further
  // 20 closes the grid: 3 * 100 + 20 = 320.
  EXPECT_EQ(view->inner_size().height, 320);
  // Index 5 is the third column of the second row. Column centres start at 60 and lie 110 apart,
  // giving 60 + 220 = 280; the row centre is 320 - 60 - 100 = 160.
  EXPECT_EQ(items[5]->position(), Vec2(280, 160));

  // Tells the helper which cells already stand. The fixed limit of 7 matters, because items grows
  // during the call and new cells must not pass for old ones.
  const auto existing = [&](int index) { return index < 7 ? items[index] : nullptr; };
  ViewLogic::AddScrollItemsForSubstep(view, cell, 7, 3, 0, 3, 10, {10, 20}, 3, 0.5f, existing, fill, {}, {}, {}, false,
                                      nullptr, {}, nullptr);
  Wait(2);
  ASSERT_EQ(items.size(), 10u);
  // Ten items need a fourth row, so the height becomes 420. Heights count from the bottom, so the
  // old items must be moved up by 100 to keep their distance from the top: 160 becomes 260.
  EXPECT_EQ(items[5]->position(), Vec2(280, 260));
  EXPECT_EQ(items[9]->position(), Vec2(60, 60));
}

// A scroll still waiting when the grid is filled anew would carry the new items to where an old one stood.
TEST_F(ViewLogicTest, ANewFillDropsAScrollThatWasStillWaiting) {
  ScrollView* view = Add<ScrollView>({340, 200});
  const RefPtr<Widget> cell = Cell({100, 80});
  std::vector<Widget*> items;
  const auto fill_grid = [&] {
    // Fifteen cells in three columns make five rows of 80, 400 in a view of 200, so there is room
    // to scroll. They are filled in a single step.
    ViewLogic::InitScrollItemsForSubstep(
        view, cell, 15, 0, 3, 0, {}, 15, 0, [&](int, Widget* item) { items.push_back(item); }, {}, {}, false, nullptr,
        {}, nullptr);
  };
  fill_grid();
  Wait(0.5f);
  ASSERT_EQ(items.size(), 15u);
  // Without a delay the scroll has to arrive. This shows that the target is reachable, so that
  // staying at 0 later can only mean that the scroll was dropped.
  ViewLogic::ScrollToItem(view, items.back(), true, 0, 0.2f, {});
  Wait(0.5f);
  ASSERT_EQ(view->percent(), 100) << "the last row can be scrolled to";

  view->JumpToPercent(0);
  // This scroll waits half a second before it moves, and the new fill begins within that time.
  ViewLogic::ScrollToItem(view, items.back(), true, 0.5f, 0.2f, {});
  items.clear();
  fill_grid();
  // Longer than the delay and the movement together, 0.7 seconds, so a scroll that survived the
  // fill would show.
  Wait(1.5f);
  EXPECT_EQ(items.size(), 15u);
  EXPECT_EQ(view->percent(), 0);
}

// Else a cell that padded the grid would be filled and stay out of sight.
TEST_F(ViewLogicTest, AnItemAddedWhereTheGridWasPaddedShows) {
  ScrollView* view = Add<ScrollView>({340, 200});
  const RefPtr<Widget> cell = Cell({100, 80});
  // Two real items are padded to a full row of three; the third cell exists but is hidden.
  ViewLogic::InitScrollItemsForSubstep(view, cell, 2, 3, 3, 0, {}, 3, 0, {}, {}, {}, false, nullptr, {}, nullptr);
  Wait(1);
  ASSERT_EQ(view->child_count(), 3);
  // Held by reference, so that the checks at the end speak of this very cell even if the view were
  // to replace it.
  const RefPtr<Node> padding = view->children()[2];
  EXPECT_FALSE(padding->visible());

  int filled = -1;
  // Finds cells by their place in the view, so index 2 yields the padding cell and the helper can
  // take it over.
  const auto lookup = [view](int index) { return static_cast<Widget*>(view->children()[index].get()); };
  ViewLogic::AddScrollItemsForSubstep(
      view, cell, 2, 1, 0, 3, 0, {}, 3, 0, lookup, [&](int index, Widget*) { filled = index; }, {}, {}, {}, false,
      nullptr, {}, nullptr);
  Wait(1);
  // Index 2 is filled while the view still has three children: the padding was reused instead of a
  // fourth cell being made.
  EXPECT_EQ(filled, 2);
  EXPECT_EQ(view->child_count(), 3);
  EXPECT_TRUE(padding->visible());
}

// Returning false from the fill callback refuses an item. Indices 0, 3 and so on up to 27 are
// refused, ten of thirty. Among the twenty rows left, 19 is the last, so scrolling to it ends at
// the bottom.
TEST_F(ViewLogicTest, AListDropsRefusedItemsAndScrollsToItsTarget) {
  ListView* view = Add<ListView>({200, 200});
  ViewLogic::InitListItemsForSubstep(
      view, Cell({200, 50}), 30, 8, 0, 0, [](int index, Widget*) { return index % 3 != 0; }, {}, [] { return 19; },
      false, false);
  Wait(1);
  EXPECT_EQ(view->item_count(), 20);
  EXPECT_EQ(view->percent(), 100);
}

TEST_F(ViewLogicTest, AListEasesInTheRowsAtTheIndicesOfItsFirstTwoSteps) {
  ListView* view = Add<ListView>({200, 400});
  ViewLogic::InitListItemsForSubstep(
      view, Cell({200, 40}), 9, 3, 0, 0.5f, [](int index, Widget*) { return index != 1; }, {}, {}, false, true);
  // Writes one letter per row, 'e' for a row with a running action, so a string shows both how
  // many rows exist and which of them are easing.
  const auto easing = [view] {
    std::string rows;
    for (int index = 0; index < view->item_count(); ++index) {
      rows += view->GetItem(index)->running_action_count() > 0 ? 'e' : '.';
    }
    return rows;
  };
  // The steps are half a second apart, so the looks at 0.25, 0.75 and 1.25 seconds each fall
  // midway between two steps. Row 1 is refused, which leaves two rows of the first three.
  Wait(0.25f);
  EXPECT_EQ(easing(), "ee");
  // The second step looks its rows up by index: with one row refused, the first of its rows is passed over.
  Wait(0.5f);
  EXPECT_EQ(easing().substr(2), ".ee");
  Wait(0.5f);
  // The third step adds its three rows at once in place, without easing.
  EXPECT_EQ(easing().substr(5), "...");
}

TEST_F(ViewLogicTest, ALongColumnReusesAFewWidgetsHoweverFarItJumps) {
  ScrollView* view = Add<ScrollView>({200, 250});
  ViewLogic::InitScrollDaynamicItemsList(view, Cell({200, 100}), 50, 0, 0, {}, {}, {});
  // The tag of a widget is the index of the row it shows at present. A set sorts them, so the
  // order of the children does not matter.
  const auto shown = [view] {
    std::set<int> tags;
    for (const Node* item : view->children()) tags.insert(item->tag());
    return tags;
  };
  // A view of 250 shows at most parts of four rows of 100, so four widgets are enough for fifty
  // rows.
  EXPECT_THAT(shown(), ElementsAre(0, 1, 2, 3));
  view->JumpToPercent(100);
  EXPECT_THAT(shown(), ElementsAre(46, 47, 48, 49));
  view->JumpToPercent(50);
  // The scroll range is 50 * 100 - 250 = 4750. Half of it is 2375, which lies inside row 23, so
  // the four widgets take rows 23 to 26.
  EXPECT_THAT(shown(), ElementsAre(23, 24, 25, 26));

  // With gaps between the rows: a view that holds four and a half rows, moved down by two rows.
  ScrollView* spaced = Add<ScrollView>({200, 485});
  // Keeps the latest report for each row, overwriting earlier ones.
  std::map<int, bool> in_sight;
  ViewLogic::InitScrollDaynamicItemsList(spaced, Cell({200, 100}), 100, 0, 10, {},
                                         [&](int index, Widget*, bool seen) { in_sight[index] = seen; }, {});
  ASSERT_EQ(spaced->child_count(), 6);
  const float range = spaced->inner_size().height - spaced->height();
  // A row and its gap take 110, so two rows are 220, turned into a percentage of the scroll range
  // because the view jumps by percent.
  spaced->JumpToPercent(220 / range * 100);
  std::set<int> tags;
  for (const Node* item : spaced->children()) tags.insert(item->tag());
  // The widgets that showed rows 0 and 1 now show rows 6 and 7; the other four stay as they were.
  EXPECT_THAT(tags, ElementsAre(2, 3, 4, 5, 6, 7));
  const Node* sixth = spaced->GetChildByTag(6);
  ASSERT_NE(sixth, nullptr);
  // Measured down from the top: a margin of 10, half a row to the centre, and six rows of 110.
  EXPECT_FLOAT_EQ(sixth->position_y(), spaced->inner_size().height - 50 - 10 - 6 * 110);
  EXPECT_TRUE(in_sight[2]);
  EXPECT_FALSE(in_sight[0]) << "judged before it was moved down";
}

TEST_F(ViewLogicTest, ATextShrinksUntilItsLinesFitButNoFurtherThanTen) {
  Text* text = Add<Text>({200, 60});
  // Each slash starts a new line. Three lines in a box of 60 allow at most 20 per line, so the
  // size must drop from 40, yet it can stop above the floor of 10.
  ViewLogic::SetText(text, "one/two/three", true, true, 40);
  EXPECT_EQ(text->line_count(), 3);
  EXPECT_LE(3 * text->line_height(), 60);
  EXPECT_GT(text->font_size(), 10);

  // Nine lines would need less than 7 each. The shrinking stops at 10 and the text is allowed to
  // overflow its box.
  ViewLogic::SetText(text, "1/2/3/4/5/6/7/8/9", true, true, 40);
  EXPECT_EQ(text->font_size(), 10);
}

TEST_F(ViewLogicTest, ADigitStripSizesItsBackgroundAndSitsAtItsAnchor) {
  auto* background = Add<ImageView>({10, 10});
  TextAtlas* digits = TextAtlas::Create("kit/close.png");
  background->AddChild(digits);
  // One digit at scale 1 gives the unit from which the sizes below are worked out.
  ViewLogic::SetTextAtlasWith9SpirteParent(digits, "7", {1, 1}, {0, 0});
  const Size one_digit = background->content_size();
  ASSERT_GT(one_digit.width, 0);

  ViewLogic::SetTextAtlasWith9SpirteParent(digits, "123", {2, 0.5f}, {0.5f, 0.25f});
  EXPECT_EQ(digits->text(), "123");
  // Three digits at a horizontal scale of 2 make six units, while the height is scaled by 0.5
  // whatever the number of digits.
  EXPECT_FLOAT_EQ(background->content_size().width, one_digit.width * 3 * 2);
  EXPECT_FLOAT_EQ(background->content_size().height, one_digit.height * 0.5f);
  // The position is a fraction of the background's new size, so the background has to be resized
  // before the digits are placed.
  EXPECT_FLOAT_EQ(digits->position().x, background->content_size().width * 0.5f);
  EXPECT_FLOAT_EQ(digits->position().y, background->content_size().height * 0.25f);

  ViewLogic::SetTextAtlasWith9SpirteParent(digits, "", {1, 1}, {0, 0});
  EXPECT_EQ(digits->text(), "123") << "an empty string keeps the digits";

  auto* panel = Add<Panel>({10, 10});
  TextAtlas* loose = TextAtlas::Create("kit/close.png");
  panel->AddChild(loose);
  // The complaint is expected, so it is allowed before the call that causes it.
  log().Allow("SetTextAtlasWith9SpirteParent");
  ViewLogic::SetTextAtlasWith9SpirteParent(loose, "42", {1, 1}, {0.5f, 0.5f});
  EXPECT_TRUE(log().Saw("SetTextAtlasWith9SpirteParent"));
  EXPECT_EQ(panel->content_size(), Size(10, 10)) << "a parent that is no image is left alone";
}

TEST_F(ViewLogicTest, RewardsFanOutInTheirFixedOrder) {
  using enum EFunctionPropId;
  struct Case {
    int coins, gems;
    std::vector<EFunctionPropId> props;
    const char* left_to_right;
  };
  // Up to three rewards get a slot each, and the first of three boosters stands in the middle.
  // With more than three, the boosters share the one slot "props", while coins, gems and energy
  // keep their own.
  const Case cases[] = {
      {5, 0, {}, "coin "},
      {5, 5, {kMomentCookFinish}, "coin prop1 gem "},
      {0, 0, {kMomentCookFinish, kNoCookFailed, kDoubleFoodIncome}, "prop2 prop1 prop3 "},
      {0, 5, {kMomentCookFinish, kEnergyShort}, "gem prop1 energy "},
      {5, 5, {kMomentCookFinish, kNoCookFailed, kDoubleFoodIncome}, "gem props coin "},
      {0, 0, {kEnergyShort, kMomentCookFinish, kNoCookFailed, kDoubleFoodIncome}, "props energy "},
      // An id that names no booster takes no slot, else the slot would show the layout's picture.
      {0, 0, {kMomentCookFinish, static_cast<EFunctionPropId>(987654)}, "prop1 "},
  };
  Node* root = LayoutLoader::Load("layouts/RewardMenuView.json");
  screen().AddChild(root);
  const RefPtr<ViewLogic> view = MakeRef<ViewLogic>(EViewId::kRewardMenu);
  Node* node = ViewLogic::GetChild(root, "Panel_reward/Image_bg/Node_rewards");
  ASSERT_TRUE(node);
  // The same node is refreshed for case after case, so each refresh must also hide what the
  // previous case had shown.
  for (const Case& test : cases) {
    std::vector<int> prop_ids;
    for (const EFunctionPropId id : test.props) prop_ids.push_back(static_cast<int>(id));
    view->RefreshRewardNode(node, test.coins, test.gems, prop_ids, std::vector(prop_ids.size(), 2));
    // The items move to their places, and their x positions tell the order only after they have
    // arrived.
    Wait(2);
    // The map sorts by x and so reads the items from left to right. Two items on the same spot
    // would share an entry and appear one after the other.
    std::map<float, std::string> shown;
    for (const Node* item : node->children()) {
      if (item->visible()) shown[item->position_x()] += item->name().substr(std::string("Image_").size()) + " ";
    }
    std::string order;
    for (const auto& [x, name] : shown) order += name;
    EXPECT_EQ(order, test.left_to_right) << test.props.size() << " boosters";
  }
}

TEST_F(ViewLogicTest, AMissingWidgetIsReportedAndThenHarmless) {
  log().Allow("function:GetChild ");
  // Bound is what makes the missing widget harmless: calls made through it on nothing have no
  // effect. The helpers must accept such an empty one too.
  const Bound<Text> text = ViewLogic::GetChild<Text>(&screen(), "Panel_none/Text_none");
  text->set_text("lost");
  text.Show();
  ViewLogic::SetText(text, "lost");
  ViewLogic::AddClickListener(text, [] {});
  EXPECT_FALSE(text.visible());
  EXPECT_TRUE(log().Saw("Classes/Implementary/Screen/ViewLogic.h function:GetChild line:"));
}

TEST_F(ViewLogicTest, LookUpsByNameGoOneLevelAStepAndCheckTheKindAtTheEnd) {
  const RefPtr<Node> root = LayoutLoader::LoadFromText(
      R"({"Panel_a": {"Image_b": {"Panel_c": {"Text_d": {"text": "deep"}}}}})", "lookups.json");
  // Panel_a is no image, yet the look-up succeeds: the kind asked for is compared with the last
  // widget alone.
  EXPECT_EQ(ViewLogic::GetChild2<ImageView>(root, "Panel_a", "Image_b"), ViewLogic::GetChild(root, "Panel_a/Image_b"));
  EXPECT_NE(ViewLogic::GetChild3<Panel>(root, "Panel_a", "Image_b", "Panel_c"), nullptr);
  const Bound<Text> deep = ViewLogic::GetChild4<Text>(root, "Panel_a", "Image_b", "Panel_c", "Text_d");
  ASSERT_NE(deep, nullptr);
  EXPECT_EQ(deep->text(), "deep");
  // Successful look-ups leave no complaint. Taking the complaints also empties the log for the
  // failures that follow.
  EXPECT_EQ(log().TakeComplaints(), "");

  // Each failed look-up is one line, its own place alone; without `required` it is silent. (The log keeps one of
  // each line, so each case has a template of its own.)
  struct Case {
    Node* found;
    const char* function;
  };
  // The failures in turn: a wrong kind at the end, a missing step on the way, a missing last name,
  // no root at all, and a miss that was declared acceptable. The look-ups run while the array is
  // built, so their complaints come in this order.
  const Case cases[] = {{ViewLogic::GetChild2<Text>(root, "Panel_a", "Image_b"), "GetChild2"},
                        {ViewLogic::GetChild3<Node>(root, "Panel_a", "Image_x", "Panel_c"), "GetChild3"},
                        {ViewLogic::GetChild4<Text>(root, "Panel_a", "Image_b", "Panel_c", "Text_x"), "GetChild4"},
                        {ViewLogic::GetChild<Node>(nullptr, "Panel_a"), "GetChild"},
                        {ViewLogic::GetChild<Node>(root, "Panel_x", false), nullptr}};
  std::string lines;
  for (const Case& test : cases) {
    EXPECT_EQ(test.found, nullptr) << test.function;
    if (test.function)
      lines += fmt::format("Classes/Implementary/Screen/ViewLogic.h function:{} line:[0-9]+\n", test.function);
  }
  // The pattern must match the whole log, so an extra line fails as surely as a missing one. Line
  // numbers are left open.
  EXPECT_THAT(log().TakeComplaints(), testing::MatchesRegex(lines));

  // A missing animation is told by the look-up and then by the particle search itself.
  EXPECT_EQ(ViewLogic::GetAniPartical(root, "ani", "smoke"), nullptr);
  EXPECT_THAT(log().TakeComplaints(),
              testing::MatchesRegex("Classes/Implementary/Screen/ViewLogic.h function:GetChild line:[0-9]+\n"
                                    "Classes/Implementary/Screen/ViewLogicTexts.cpp function:GetAniPartical "
                                    "line:[0-9]+\n"));
}

TEST_F(ViewLogicTest, ATextByIdIsNamedOneLevelAStepAndAMissingOneIsLeftAlone) {
  const RefPtr<Node> root = LayoutLoader::LoadFromText(
      R"({"Text_1": {}, "Panel_a": {"Text_2": {}, "Image_b": {"Text_3": {}, "Panel_c": {"Text_4": {}}}}})",
      "named_texts.json");
  ViewLogic::SetText(root, "Text_1", EStringId::kCollect);
  ViewLogic::SetText(root, "Panel_a", "Text_2", EStringId::kCollect);
  ViewLogic::SetText(root, "Panel_a", "Image_b", "Text_3", EStringId::kCollect);
  ViewLogic::SetText(root, "Panel_a", "Image_b", "Panel_c", "Text_4", EStringId::kCollect);
  const std::string& collect = GameStringTbl::SharedGameStringTbl().str(EStringId::kCollect);
  // Were this string empty, a text that had not been set at all would pass the comparisons below.
  ASSERT_FALSE(collect.empty());
  for (const char* path : {"Text_1", "Panel_a/Text_2", "Panel_a/Image_b/Text_3", "Panel_a/Image_b/Panel_c/Text_4"}) {
    EXPECT_EQ(ViewLogic::GetChild<Text>(root, path)->text(), collect) << path;
  }
  EXPECT_EQ(log().TakeComplaints(), "");

  // A name that is not a text at its level, though one lies deeper, is not looked for further down.
  ViewLogic::SetText(root, "Panel_a", "Text_3", EStringId::kDone);
  // The deeper text still has its earlier words, so the failed call changed nothing.
  EXPECT_EQ(ViewLogic::GetChild<Text>(root, "Panel_a/Image_b/Text_3")->text(), collect);
  EXPECT_THAT(log().TakeComplaints(),
              testing::MatchesRegex("Classes/Implementary/Screen/ViewLogic.h function:GetChild2 line:[0-9]+\n"));
}

TEST_F(ViewLogicTest, ARewardBubbleLinesUpItsItemsAndStaysOnScreen) {
  // A stage that pays gems and two boosters.
  ActivityInfo* event = nullptr;
  int stage = -1;
  bool energy = false;
  // The stage is searched for in the game's own data rather than fixed, so the expected width
  // below has to depend on what is found.
  for (ActivityInfo* candidate : User().GetActivityList().activities()) {
    for (int index = 0; !event && index < candidate->GetObjectiveSize(); ++index) {
      if (candidate->GetRewardGem(index) <= 0 || candidate->GetRewardPropSize(index) != 2) continue;
      if (!candidate->GetRewardProp(index, 0) || !candidate->GetRewardProp(index, 1)) continue;
      event = candidate;
      stage = index;
      // An energy booster makes the bubble 40 wider, which is why the kind is noted here.
      energy = candidate->GetRewardProp(index, 0)->IsEnergyProp() || candidate->GetRewardProp(index, 1)->IsEnergyProp();
    }
  }
  ASSERT_NE(event, nullptr) << "no event stage pays gems and two boosters";

  Node* tips = Node::Create();
  ImageView* bubble = ImageView::Create();
  bubble->set_content_size({10, 90});
  bubble->set_anchor_point({0, 0.5f});
  // A pattern for the rewards: the helper hides it and puts one copy per reward into the bubble.
  // It finds the number and its text by the names given here.
  ImageView* item = ImageView::Create();
  item->set_content_size({100, 60});
  ImageView* number = ImageView::Create();
  number->set_name("Image_num");
  number->set_insets({4, 4, 4, 4});
  Text* text = Text::Create();
  text->set_name("Text_num");
  number->AddChild(text);
  item->AddChild(number);
  tips->AddChild(bubble);
  tips->AddChild(item);
  screen().AddChild(tips, 1000);

  const float width = energy ? 450 : 410;
  ViewLogic::RefreshRewardTips(event, tips, bubble, item, stage, kMiddle, ERewardTipsPosType::kLeft);
  EXPECT_EQ(bubble->width(), width);
  EXPECT_EQ(bubble->height(), 90);
  EXPECT_FALSE(item->visible());
  std::vector<float> xs;
  for (const Node* child : bubble->children()) {
    xs.push_back(child->position_x());
    EXPECT_EQ(child->position_y(), 45);
  }
  // With items 100 wide, the first starts at 30 and has its centre at 80. The gap after the gems
  // is 25 and the one between the boosters 5, giving 205 and 310. The last item ends at 360, and
  // 50 more make 410.
  EXPECT_THAT(xs, ElementsAre(80, 205, 310));
  // A bubble of 410 is moved left by 143.5, so that the point given lies about a third of the way
  // along it.
  EXPECT_FLOAT_EQ(bubble->position_x(), -0.35f * width);
  EXPECT_EQ(tips->position(), kMiddle);

  // Sticking out on the right by 25, it is pulled back by as much.
  const float right = Stage::Shared().design_size().width;
  // The point is chosen on the screen but the helper sets a position inside the parent, so it is
  // converted first.
  const Vec2 tips_at = tips->parent()->ConvertToNodeSpace({right - width + 25, 300});
  ViewLogic::RefreshRewardTips(event, tips, bubble, item, stage, tips_at, ERewardTipsPosType::kCenter);
  EXPECT_NEAR(bubble->ConvertToWorldSpace({0, 0}).x + width, right, 1e-3);

  // No event leaves the bubble as it was.
  ViewLogic::RefreshRewardTips(nullptr, tips, bubble, item, stage, kMiddle, ERewardTipsPosType::kRight);
  // Still three after two refreshes, so a refresh replaces the earlier copies instead of adding to
  // them.
  EXPECT_EQ(bubble->child_count(), 3);

  // A booster that the player's list does not know has no icon or kind to show, and is left out.
  auto& ids = const_cast<std::vector<int>&>(event->GetRewardInfo(stage)->static_reward()->reward_props_ids_const());
  const auto second = std::ranges::find(ids, event->GetRewardPropId(stage, 1));
  ASSERT_NE(second, ids.end());
  // This changes the reward table that the game itself reads, so the real id is kept and put back
  // right after the call, before any check.
  const int known = std::exchange(*second, 987654);
  ViewLogic::RefreshRewardTips(event, tips, bubble, item, stage, kMiddle, ERewardTipsPosType::kRight);
  *second = known;
  EXPECT_EQ(bubble->child_count(), 2);
  // Two items of 100, the outer margins of 80, one gap of 5 and the extra 20 that follows the
  // gems: 305.
  EXPECT_EQ(bubble->width(), 100 * 2 + 80 + 5 + 20);
}

}  // namespace

// A skin loads new pictures into a button that is already set up, so the insets given before must
// survive the change. Both labels are looked up by name below the button.
TEST_F(ViewLogicTest, ASkinSwapsTheFacesKeepsTheInsetsAndOutlinesItsLabels) {
  Button* button = Add<Button>({240, 84});
  button->LoadPictures("kit/button_grey.png", "kit/button_grey_down.png", "");
  const Insets insets{40, 0, 40, 0};
  button->set_insets(insets);
  Text* words = Text::Create("Back", 36);
  Text* count = Text::Create("3", 20);
  button->AddChild(words);
  button->AddChild(count);
  words->set_name("Text_words");
  count->set_name("Text_num");

  // The skins share one signature, so a table of function pointers can run them all through the
  // same checks. Two of them use the blue face and differ in the outline.
  const struct {
    void (*skin)(Button*, std::string_view, std::string_view);
    const char* face;
    Color outline;
    float width;
  } kSkins[] = {{&ViewLogic::RefreshBtnLessObviousSkin, "kit/button_blue", {237, 176, 65}, 2},
                {&ViewLogic::RefreshBtnMoreObviousSkin, "kit/button_green", {15, 141, 1}, 3},
                {&ViewLogic::RefreshBtnBlueSkin, "kit/button_blue", {0, 108, 193}, 3}};
  for (const auto& each : kSkins) {
    SCOPED_TRACE(each.face);
    // Both labels go back to a red outline before each skin, so that one left over from the
    // previous skin cannot pass for the new one.
    words->SetOutline(Color::kRed, 1);
    count->SetOutline(Color::kRed, 1);
    each.skin(button, "Text_words", "Text_num");
    EXPECT_THAT(button->picture_path(EButtonState::kNormal), testing::HasSubstr(each.face));
    EXPECT_THAT(button->picture_path(EButtonState::kPressed), testing::HasSubstr(std::string(each.face) + "_down"));
    // A disabled button keeps the face of a normal one.
    EXPECT_EQ(button->picture_path(EButtonState::kDisabled), button->picture_path(EButtonState::kNormal));
    EXPECT_EQ(button->insets(), insets);
    EXPECT_EQ(words->outline_color(), each.outline);
    EXPECT_EQ(words->outline_width(), each.width);
    EXPECT_EQ(count->outline_color(), each.outline);
    EXPECT_EQ(count->outline_width(), each.width);
  }

  // A label that is not there is skipped; the one that is still takes the outline.
  count->SetOutline(Color::kRed, 1);
  ViewLogic::RefreshBtnMoreObviousSkin(button, "Text_num", "Text_gone");
  EXPECT_EQ(count->outline_color(), (Color{15, 141, 1}));
}
