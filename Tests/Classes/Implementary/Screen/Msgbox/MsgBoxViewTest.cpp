/*
 * Opens the game's message box straight through its Enter methods, then plays scripted taps,
 * touches and back presses against it in a booted game. Callbacks made by Note append their names
 * to one string, so a single comparison shows which answers ran, in what order, and whether the
 * box was still up. The box has to be looked up after the boot, which the fixture does before each
 * of its tests; one plain test runs without a game to cover the missing box. The last test drives
 * the scrolling text box instead.
 */
#include <algorithm>

#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Screen/GameScreen.h"
#include "Classes/Implementary/Screen/Msgbox/MsgBoxView.h"
#include "Classes/Implementary/Screen/Msgbox/WebBoxView.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Engine/UI/Panel.h"
#include "Engine/UI/ScrollView.h"
#include "Tests/Driver/WidgetPath.h"
#include "Tests/Support/GameTest.h"

using namespace engine;

namespace {

class MsgBoxViewTest : public GameTest {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, so box() is not reached without a
  // booted game.
  void SetUp() override {
    ASSERT_TRUE(Play("include veteran"));
    ASSERT_TRUE(Boot());
    Wait(3);
  }

  static MsgBoxView& box() { return *ViewManager::SharedViewManager().GetMsgBoxView(); }
  // Whether the box is up is asked when the callback runs, not when it is made: "ok" means the box
  // had gone, "ok over the box" that it still showed.
  Callback Note(std::string name) {
    return [this, name] { notes_ += name + (box().is_show_msg() ? " over the box" : ""); };
  }

  std::string notes_;
};

TEST_F(MsgBoxViewTest, EachWayOutRunsItsOwnCallbackOnceTheBoxHasGone) {
  // The inner lambda copies the two flags, since they are parameters of a call that has returned
  // by the time a row of the table is entered.
  const auto ok = [&](bool background_is_ok, bool close_first = true) {
    return [=, this] {
      box().EnterMsgWithOk("Ready", Note("ok"), Note("close"), false, true, close_first, background_is_ok,
                           EStringId::kNone);
    };
  };
  const Callback yes_no = [&] {
    box().EnterMsgWithYN(EStringId::kQuitCostsEnergy, Note("yes"), Note("no"), Note("close"), true, true, true,
                         EStringId::kNone, EStringId::kNone);
  };
  const Callback free = [&] {
    box().EnterMsgWithFree(EStringId::kQuitCostsEnergy, 3, Note("yes"), Note("free"), Note("close"), true, true,
                           EStringId::kYes);
  };
  const std::tuple<Callback, const char*, const char*> cases[] = {
      {ok(true), "tap Button_ok", "ok"},
      {ok(true), "touch 20,20", "ok"},
      {ok(false), "touch 20,20", "close"},
      {yes_no, "shot message_box\ntap Button_yes", "yes"},
      {yes_no, "tap Button_no", "no"},
      {yes_no, "back", "close"},
      {free, "shot message_box_free\ntap Button_free", "free"},
      // Not closing first: OK and close answer at once and the box stays, and the background only takes the tap.
      {ok(true, false), "tap Button_ok", "ok over the box"},
      {ok(true, false), "back", "close over the box"},
      {ok(true, false), "touch 20,20", ""},
  };
  for (const auto& [enter, steps, expected] : cases) {
    // The rows share one string: without this the second row would compare "okok" with "ok".
    notes_.clear();
    enter();
    // A box still coming in refuses taps, so the steps wait for the entrance; the wait after them
    // lets the box leave, as a box that closes first answers only then.
    Wait(2);
    ASSERT_TRUE(Play(steps));
    Wait(2);
    EXPECT_EQ(notes_, expected) << steps;
  }
}

TEST_F(MsgBoxViewTest, TellAndAskFindTheBoxOnTheScreen) {
  EXPECT_TRUE(MsgBoxView::Tell("Ready", Note("ok"), nullptr, false, true, true, true, EStringId::kNone));
  ASSERT_TRUE(Play("wait 2\ntap Button_ok\nwait 2"));
  EXPECT_TRUE(MsgBoxView::Ask(EStringId::kQuitCostsEnergy, nullptr, Note(" no"), nullptr, false, true, true,
                              EStringId::kNone, EStringId::kNone));
  ASSERT_TRUE(Play("wait 2\ntap Button_no\nwait 2"));
  EXPECT_EQ(notes_, "ok no");
}

// Without a screen there is no box, and a caller that must go on hears so.
TEST(MsgBoxView, TellAndAskAnswerFalseWithNoBox) {
  // Tell takes a string id here and plain text in the test above, Ask the other way round, so both
  // forms of each are covered.
  EXPECT_FALSE(MsgBoxView::Tell(EStringId::kNoVideo, nullptr, nullptr, false, true, true, true, EStringId::kNone));
  EXPECT_FALSE(
      MsgBoxView::Ask("Sure?", nullptr, nullptr, nullptr, false, true, true, EStringId::kNone, EStringId::kNone));
}

TEST_F(MsgBoxViewTest, AForcedChoiceIgnoresTheBackKeyAndTheBackground) {
  box().EnterMsgWithYNForJustChoose("Which?", Note("yes"), {}, true, EStringId::kNone, EStringId::kNone);
  // No other callback is given, so the proof that back and the background did nothing is that
  // Button_yes still answers afterwards.
  ASSERT_TRUE(Play("wait 2\nback\nwait 1\ntouch 20,20\nwait 1\ntap Button_yes\nwait 2"));
  EXPECT_EQ(notes_, "yes");
}

TEST_F(MsgBoxViewTest, ATapWhileTheBoxComesInIsRefusedAndTheButtonsComeBackWithTheEntrance) {
  box().EnterMsgWithYN("Sure?", Note("yes"), {}, Note("close"), false, true, true, EStringId::kNone, EStringId::kNone);
  // Played without a wait, the touch lands during the entrance; had it been taken, "close" would
  // stand in the notes.
  ASSERT_TRUE(Play("touch 20,20\nwait 2\nexpect Button_yes"));
  EXPECT_EQ(notes_, "");
  ASSERT_TRUE(Play("tap Button_yes\nwait 2"));
  EXPECT_EQ(notes_, "yes");
}

TEST_F(MsgBoxViewTest, ABoxRefilledWhileItComesInShowsOnlyItsOwnButtons) {
  box().EnterMsgWithYN("Sure?", Note("yes"), {}, {}, false, true, true, EStringId::kNone, EStringId::kNone);
  box().EnterMsgWithOk("Done", Note("ok"), {}, false, true, true, true, EStringId::kNone);
  ASSERT_TRUE(Play("wait 2\nexpect no Button_yes\nexpect no Button_no\ntap Button_ok\nwait 2"));
  EXPECT_EQ(notes_, "ok");
}

TEST_F(MsgBoxViewTest, ACallbackMayOpenTheNextBox) {
  box().EnterMsgWithOk(
      "First",
      [this] { box().EnterMsgWithOk("Second", Note("second"), {}, false, true, true, true, EStringId::kNone); }, {},
      false, true, true, true, EStringId::kNone);
  ASSERT_TRUE(Play("tap Button_ok\nexpect text Text_content Second\ntap Button_ok\nwait 2"));
  EXPECT_EQ(notes_, "second");
}

// Refilled as it leaves, the box would vanish with the second message, and the second caller would never hear back.
TEST_F(MsgBoxViewTest, ABoxAskedForWhileTheBoxLeavesOpensOnceItHasGone) {
  box().EnterMsgWithOk("First", Note("first"), {}, false, true, true, true, EStringId::kNone);
  Wait(2);
  // Starts the exit, and the short wait after it puts both following requests in the middle of the
  // leaving. Only the later one opens: " second" is never noted.
  box().ExitMsg(Note("first"));
  Wait(0.1f);
  box().EnterMsgWithYN("Second", Note(" second"), {}, {}, false, true, true, EStringId::kNone, EStringId::kNone);
  box().EnterMsgWithOk("Third", Note(" third"), {}, false, true, true, true, EStringId::kNone);
  ASSERT_TRUE(Play("expect text Text_content Third\nexpect no Button_yes\ntap Button_ok\nwait 2"));
  EXPECT_EQ(notes_, "first third");
}

TEST_F(MsgBoxViewTest, TheTermsScrollInTwoPartsAndTheBackKeyClosesThem) {
  WebBoxView& web_box = *ViewManager::SharedViewManager().GetWebBoxView();
  web_box.EnterWebViewWithUrl("html/tarvolintermsofuse.txt");
  ASSERT_TRUE(Play("wait 2\nshot web_box"));
  const auto* view = dynamic_cast<ScrollView*>(FindTopmost("WebView"));
  ASSERT_TRUE(view);
  // Fatal, because the next line indexes both children.
  ASSERT_EQ(view->children().size(), 2u);
  const Node &first = *view->children()[0], &second = *view->children()[1];
  // Heights count upwards from the bottom: with an inner height of 1000 and a first part of 600,
  // the second part starts at 400 and may be at most 400 high.
  EXPECT_EQ(first.position_y(), view->inner_size().height);
  EXPECT_EQ(second.position_y(), first.position_y() - first.height());
  EXPECT_GE(second.position_y() - second.height(), 0);

  web_box.EnterWebViewWithUrl("html/subscription.txt");
  EXPECT_EQ(view->children().size(), 3u) << "the earlier texts stay until the box has closed";
  // The new text alone sets the scroll height, but never below the view's own: a text of 300 in a
  // view of 500 gives 500.
  EXPECT_EQ(view->inner_size().height, std::max(view->children()[2]->height(), view->height()));
  EXPECT_TRUE(Play("wait 2\nback\nexpect gone WebView"));
  // The view is read after the box has closed, so closing must empty it without destroying it.
  EXPECT_TRUE(view->children().empty());
}

}  // namespace
