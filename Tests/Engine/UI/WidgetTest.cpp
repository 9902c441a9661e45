/*
 * Drives widgets with made-up touches, wheel turns and typing, and checks what they report and how
 * they look. Show puts a layout on the stage, Record notes a widget's touch events as letters, and
 * TakeRecord hands the notes over and empties them, so each check sees only what happened since
 * the one before. Movement that takes time, such as a list's glide, advances only with Step.
 */
#include "Engine/Actions/Actions.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CheckBox.h"
#include "Engine/UI/ListView.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/TextField.h"
#include "Tests/Engine/StageTest.h"

namespace engine {
namespace {

class WidgetTest : public StageTest {
 protected:
  // Each touch event of the widget adds its label and one of b, m, e and c to the record.
  void Record(std::string_view name, const std::string& label) {
    Get<Widget>(name).set_touch_handler([this, label](Widget&, ETouchPhase phase) {
      // The phase's number picks its letter, so kEnded, 2, gives "e". Moves are left out, which
      // keeps the record the same however many frames a drag takes.
      if (phase != ETouchPhase::kMoved) record_ += label + "bmec"[static_cast<int>(phase)] + " ";
    });
  }
  std::string TakeRecord() { return std::exchange(record_, ""); }

  void Drag(Vec2 from, Vec2 to, int frames = 5) {
    input_.TouchBegan(from);
    for (int i = 1; i <= frames; ++i) {
      // The last move lands exactly on the end point, and a step after each move lets the widgets
      // see the drag's speed.
      input_.TouchMoved(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
      Step();
    }
    input_.TouchEnded(to);
  }

  ListView& ShowList() {
    // The list covers 0 to 100 both ways. Ten rows of 40 and nine gaps of 10 make 490, which
    // leaves 390 to scroll; row 1 is centred at height 80, row 2 at 30 and row 3, out of view, at
    // -20.
    Show(
        R"({"ListView_rows": {"size": 100, "xy": [50, 50], "gap": 10, "Panel_row{n}": {"repeat": 10, "size": [100, 40]}}})");
    return Get<ListView>("ListView_rows");
  }

 private:
  std::string record_;
};

TEST_F(WidgetTest, TheTopmostUsableWidgetTakesTheTouch) {
  Show(R"({"Panel_back": {}, "Panel_front": {"size": 100, "Button_ok": {"size": 20}}})");
  Record("Panel_back", "back:");
  Record("Panel_front", "front:");
  Record("Button_ok", "ok:");
  Tap({100, 100});
  EXPECT_EQ(TakeRecord(), "ok:b ok:e ");

  // The touch now goes on to the panel behind, which swallows it, so Panel_back still hears
  // nothing. WidgetAt passes over the button too.
  Get<Widget>("Button_ok").set_swallows_touches(false);
  Tap({100, 100});
  EXPECT_EQ(TakeRecord(), "ok:b front:b ok:e front:e ");
  EXPECT_EQ(input_.WidgetAt({100, 100}), &Get("Panel_front"));

  // Disabling the panel also shuts out the button inside it.
  Get<Widget>("Panel_front").set_enabled(false);
  Tap({100, 100});
  EXPECT_EQ(TakeRecord(), "back:b back:e ");
  EXPECT_FALSE(Get<Widget>("Panel_front").Press());
  EXPECT_TRUE(Get<Widget>("Panel_back").Press());
  EXPECT_EQ(TakeRecord(), "back:b back:e ");
}

// A view takes its panels out and puts them back; what the panel does when tapped must come back with it.
TEST_F(WidgetTest, CleanUpStopsActionsAndSchedulesButKeepsTheTouchHandler) {
  Node& root = Show(R"({"Panel_a": {"size": 40, "Panel_same": {}}, "Panel_b": {"Panel_same": {}}})");
  EXPECT_EQ(root.FindDescendant("Panel_same")->parent(), &Get("Panel_a")) << "a lookup gives the first match";
  const RefPtr<Widget> panel = &Get<Widget>("Panel_a");
  Record("Panel_a", "a:");
  int ticks = 0;
  panel->Schedule("tick", [&](float) { ++ticks; });
  panel->RunAction(act::Forever(act::Do([&] { ++ticks; })));
  // No step has run yet, so a tick counted later could only come from work that survived the
  // removal. The RefPtr keeps the panel alive meanwhile.
  panel->RemoveFromParent();
  root.AddChild(panel);
  Step(3);
  EXPECT_EQ(ticks, 0);
  EXPECT_FALSE(panel->IsScheduled("tick"));
  EXPECT_TRUE(panel->Press());
  EXPECT_EQ(TakeRecord(), "a:b a:e ");
}

TEST_F(WidgetTest, ATouchThatBeganAlwaysFinishes) {
  Show(R"({"Button_ok": {"use": "green", "size": 60}})");
  Record("Button_ok", "");
  auto& button = Get<Button>("Button_ok");
  // A release outside the button cancels the touch. Disabling the button midway still lets it end,
  // while removing it cancels at once, and the late release adds nothing.
  Drag({100, 100}, {10, 10});
  EXPECT_EQ(TakeRecord(), "b c ");

  input_.TouchBegan({100, 100});
  EXPECT_EQ(button.sprite().picture().path, "kit/button_green_down.png");
  button.set_enabled(false);
  input_.TouchEnded({100, 100});
  EXPECT_EQ(TakeRecord(), "b e ");

  button.set_enabled(true);
  input_.TouchBegan({100, 100});
  button.RemoveFromParent();
  Step();
  input_.TouchEnded({100, 100});
  EXPECT_EQ(TakeRecord(), "b c ");
}

TEST_F(WidgetTest, AListenerForAnyTouchHearsSwallowedOnes) {
  Show(R"({"Panel_cover": {"touch": true}})");
  int heard = 0;
  InputListener* listener = InputListener::Create();
  listener->on_any_touch = [&](ETouchPhase, const Touch&) { ++heard; };
  scene().AddListener(listener);
  Tap({100, 100});
  EXPECT_EQ(heard, 2);
}

TEST_F(WidgetTest, DraggingAListCancelsTheTapGlidesOnAndStopsAtTheEnd) {
  ListView& list = ShowList();
  Record("Panel_row2", "");
  Record("Panel_row3", "hidden:");
  EXPECT_EQ(list.inner_size(), Size(100, 490));
  // Moving by 5 is too little to scroll and still counts as a tap. The tap at -20 falls on row 3,
  // which the list's edge cuts off, so it leaves no record.
  Drag({50, 30}, {50, 35});
  Tap({50, -20});
  EXPECT_EQ(TakeRecord(), "b e ");
  EXPECT_EQ(list.percent(), 0);

  Drag({50, 20}, {50, 90});
  EXPECT_EQ(TakeRecord(), "b c ");
  // The content starts at 100 - 490 = -390 and follows the finger by 70. After the release it
  // glides at least 80 further, until a tap stops it.
  EXPECT_FLOAT_EQ(list.inner_position().y, -390 + 70);
  Step(20);
  EXPECT_GT(list.inner_position().y, -390 + 150);
  EXPECT_TRUE(list.auto_scrolling());
  Tap({50, 50});
  EXPECT_FALSE(list.auto_scrolling());

  list.JumpToPercent(100);
  // At the end the content can be pulled past 0, but it must settle back on exactly 0.
  Drag({50, 20}, {50, 90});
  EXPECT_GT(list.inner_position().y, 0);
  Step(30);
  EXPECT_EQ(list.inner_position().y, 0);
}

TEST_F(WidgetTest, TheWheelScrollsAListUnlessSomethingCoversIt) {
  ListView& list = ShowList();
  input_.TurnWheel({50, 50}, {0, -1});
  Step(30);
  const float scrolled = list.percent();
  EXPECT_GT(scrolled, 10);

  Show(R"({"Panel_cover": {"touch": true}})");
  input_.TurnWheel({50, 50}, {0, -1});
  Step(30);
  EXPECT_EQ(list.percent(), scrolled);
}

TEST_F(WidgetTest, AListKeepsItsOrderAndItsPlaceAsItemsChange) {
  ListView& list = ShowList();
  Widget* first = list.GetItem(0);
  first->set_z_order(5);
  Widget* copy = first->Clone();
  list.InsertItem(copy, 1);
  // The copy made eleven items, so index 10 is the last row. Places follow the index and not the z
  // order: the first stays at 80 despite its z order of 5.
  list.RemoveItem(10);
  EXPECT_EQ(list.item_count(), 10);
  EXPECT_EQ(first->WorldPosition(), Vec2(50, 80));
  EXPECT_EQ(copy->WorldPosition(), Vec2(50, 30));
}

TEST_F(WidgetTest, ACloneHasTheLooksOfItsTemplateAndALifeOfItsOwn) {
  Show(R"({"Image_cell": {"use": "reward", "tag": 7, "insets": [9, 9, 9, 9], "$icon": "icons/gem", "$text": "12",
                           "LoadingBar_a": {"percent": 30}}})");
  ImageView* copy = Get<ImageView>("Image_cell").Clone();
  EXPECT_EQ(copy->tag(), 7);
  EXPECT_EQ(copy->content_size(), Size(120, 130));
  EXPECT_EQ(copy->GetChild<LoadingBar>("LoadingBar_a")->percent(), 30);
  copy->LoadPicture("kit/well.png");
  EXPECT_EQ(copy->insets().left, 9);
  EXPECT_EQ(copy->content_size(), Size(120, 130));
  // The copy was never added to the stage, so Get finds the template's text.
  copy->GetChild<Text>("Text_num")->set_text("13");
  EXPECT_EQ(Get<Text>("Text_num").text(), "12");
}

TEST_F(WidgetTest, APanelsBackgroundHidesUntilItIsSetAgain) {
  RefPtr<Panel> panel = Panel::Create();
  panel->HideBackground();
  EXPECT_EQ(panel->background(), nullptr) << "hiding makes none";
  panel->set_background_color({10, 20, 30, 40});
  ASSERT_NE(panel->background(), nullptr);
  panel->HideBackground();
  EXPECT_FALSE(panel->background()->visible());
  EXPECT_FALSE(panel->Clone()->background()->visible());
  // Changing the opacity is enough to show a hidden background again.
  panel->set_background_opacity(90);
  EXPECT_TRUE(panel->background()->visible());
}

TEST_F(WidgetTest, TextMeasuresWrapsAndShrinks) {
  Text* text = Text::Create("one two three", 20);
  const float one_line = text->width();
  EXPECT_GT(one_line, 100);
  text->set_text("one two three\nfour");
  EXPECT_EQ(text->content_size(), Size(one_line, 48));

  text->set_content_size({one_line - 5, 100});
  EXPECT_EQ(text->line_count(), 3);
  EXPECT_EQ(text->fitted_font_size(), 20);
  // Six wide characters at size 20 need about 120 of the 100 allowed, hence two lines, and these
  // need 48 of the 24 in height. At 16 all six fit in one line, yet line_count() still answers 2.
  text->set_text("一二三四五。");
  text->set_content_size({100, 24});
  EXPECT_EQ(text->line_count(), 2);
  EXPECT_EQ(text->fitted_font_size(), 16);
  // These are the first two bytes of a three-byte UTF-8 character; such a broken text must still
  // be measured.
  text->set_text("\xE4\xB8");
  EXPECT_EQ(text->line_count(), 1);
}

TEST_F(WidgetTest, ThePlayerTicksSlidesAndTypes) {
  Show(
      R"({"CheckBox_a": {"xy": [100, 170]}, "Slider_a": {"size": [100, 30]}, "TextField_a": {"xy": [100, 30], "length": 3}})");
  Tap({100, 170});
  EXPECT_TRUE(Get<CheckBox>("CheckBox_a").selected());

  std::vector<int> released;
  Get<Slider>("Slider_a").set_event_handler([&](Slider& slider, ESliderEvent event) {
    if (event == ESliderEvent::kReleased) released.push_back(slider.percent());
  });
  // The slider spans 50 to 150, so 125 is 75 percent. It keeps following the finger although the
  // height of 20 lies outside it.
  Drag({60, 100}, {125, 20});
  EXPECT_THAT(released, testing::ElementsAre(75));

  input_.TypeText("early");
  Tap({100, 30});
  // The limit of 3 counts characters, not bytes: "d" is dropped and the backspace takes "字". What
  // is typed before the field is tapped, or after a tap elsewhere, is lost.
  input_.TypeText("a汉字d");
  input_.PressKey(EKey::kBackspace);
  Tap({5, 100});
  input_.TypeText("late");
  EXPECT_EQ(Get<TextField>("TextField_a").text(), "a汉");
}

}  // namespace
}  // namespace engine
