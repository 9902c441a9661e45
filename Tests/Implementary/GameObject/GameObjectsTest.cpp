/*
 * Exercises the kitchen objects that wrap a scene node: plain ones, touchable ones, animated ones,
 * clocks, and the tools and targets that meet in a drag. Each test boots to the map, shows a fresh
 * node above everything at one fixed point, and hands it to an object through one of the Init
 * methods. It then drives the object by direct calls, by simulated touches or by letting time
 * pass, and compares the node with the state the object remembered. Object and node have separate
 * lives, so several tests let one of them go before the other.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/GameObject/GameAniEventObject.h"
#include "Classes/Implementary/GameObject/GameControlObject.h"
#include "Classes/Implementary/GameObject/GameNegativeObject.h"
#include "Classes/Implementary/GameObject/GameObject.h"
#include "Classes/Implementary/GameObject/GamePositiveObject.h"
#include "Classes/Implementary/GameObject/GameProgressObject.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Role/RoleCollection.h"
#include "Classes/Implementary/Screen/GameScreen.h"
#include "Engine/Animation/Armature.h"
#include "Engine/Animation/Bone.h"
#include "Engine/Animation/EMovementEvent.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputListener.h"
#include "Engine/Input/Touch.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Widget.h"
#include "Tests/Support/KitchenFixture.h"

using namespace engine;
using namespace kitchen;

namespace {

using testing::ElementsAre;

// Rows of the animation table that play on the cooking steam.
constexpr auto kLoopingAni = static_cast<EAniId>(1000031);
// Ends by itself in under a second, which the waits in the movement test rely on.
constexpr auto kOnceAni = static_cast<EAniId>(1000034);
// The steam rig lacks the movement of this row, so it serves to test plays that cannot start.
constexpr auto kAniOfAnotherRig = static_cast<EAniId>(1000036);

constexpr Vec2 kHome{600, 300};

class GameObjectsTest : public KitchenFixture {
 protected:
  void SetUp() override { BootToMap(); }

  // On top of everything on the screen.
  template <typename T>
  static T* Show(T* node) {
    // All shown nodes share this place and the same order. Two of them therefore overlap, and the
    // later one lies on top, which the test with a widget above another needs.
    node->set_position(kHome);
    Screen()->AddChild(node, 1000000);
    return node;
  }

  static Widget* ShowWidget() {
    Widget* widget = Show(Widget::Create());
    // The widget has no picture to take a size from, so this size is what gives it an area to be
    // touched.
    widget->set_content_size({100, 100});
    return widget;
  }

  static Armature* ShowSteam() { return Show(Armature::Create("kitchens/heat.json")); }
};

TEST_F(GameObjectsTest, AnObjectPutsItsNodeBackAndOutlivesIt) {
  Widget* widget = ShowWidget();
  widget->set_scale(2, 3);
  widget->set_opacity(128);
  GameObject object;
  // From here the object remembers the place, scale, opacity and parent that the node has now; the
  // calls below change some of them so that putting them back can be seen.
  object.InitObj(widget, true);
  object.SetParent(ShowWidget());
  object.GoPos({1, 1});
  object.GoScale({5, 5});
  object.Ready();
  EXPECT_FALSE(widget->enabled());
  object.Active();
  EXPECT_TRUE(object.IsInitialPos());
  EXPECT_EQ(widget->parent(), Screen());
  EXPECT_EQ(widget->opacity(), 128);
  // The area is the content size times the remembered scale: 100 by 2 and 100 by 3. Had the scale
  // of 5 stayed, it would be 500 by 500.
  EXPECT_EQ(object.GetObjArea(), Rect(0, 0, 200, 300));

  // Starts as true so that a callback that never runs fails the check too. The object is locked
  // while it moves and must be unlocked before the callback is called.
  bool locked_on_arrival = true;
  object.TurnPos({0, 0}, [&] { locked_on_arrival = object.is_lock(); });
  EXPECT_TRUE(object.is_lock());
  Wait(0.6f);
  EXPECT_FALSE(locked_on_arrival);

  widget->RemoveFromParent();
  Wait(0.1f);
  EXPECT_TRUE(object.is_node_null());
  // No check follows: it is enough that the call returns when the node is gone.
  object.GoInitial();
}

// The rotations about x and about y are captured and put back apart, so that a slanted node stays slanted.
TEST_F(GameObjectsTest, AnObjectPutsBackBothTurnsOfItsNode) {
  ImageView* counter = Show(ImageView::Create("kitchens/noodle_nook_counter.png"));
  counter->set_scale(0.35f);
  counter->set_rotation_xy({0, 25});
  GameObject object;
  object.InitObj(counter, true);
  EXPECT_EQ(object.initial_rotate(), Vec2(0, 25));
  // Both turns leave their first values, so that putting back only one of them would show.
  object.GoRotate({40, 40});
  EXPECT_EQ(counter->rotation_xy(), Vec2(40, 40));
  object.GoInitial();
  EXPECT_EQ(counter->rotation_xy(), Vec2(0, 25));
  ASSERT_TRUE(Play("shot slanted_counter"));
  object.Clear();
  EXPECT_EQ(object.initial_rotate(), Vec2(0, 0));
}

// The 3D rotation is remembered from another object's node and put back apart from the rest of the state.
TEST_F(GameObjectsTest, AnObjectPutsBackTheTurnInSpaceOfItsNode) {
  ImageView* counter = Show(ImageView::Create("kitchens/noodle_nook_counter.png"));
  counter->set_scale(0.35f);
  counter->set_rotation3d({50, 0, 10});
  GameObject object;
  object.InitObj(counter, true);
  // InitObj leaves the 3D rotation out: the node is already turned by 50 and 10, yet the object
  // remembers zeros.
  EXPECT_EQ(object.initial_rotate3d(), glm::vec3(0, 0, 0));
  // Both objects hold the same counter. The twin remembers nothing of its own at first and then
  // takes its initial state from the other object, this time with the node's 3D rotation.
  GameObject twin;
  twin.InitObj(counter, false);
  twin.Copy2Initial(object);
  EXPECT_EQ(twin.initial_rotate3d(), glm::vec3(50, 0, 10));

  const Rect tilted = counter->BoundingBox();
  twin.GoRotate3D({0, 40, 0});
  EXPECT_EQ(counter->rotation3d(), Vec3(0, 40, 0));
  EXPECT_EQ(counter->rotation_xy(), Vec2(0, 0));
  // GoInitial leaves the 3D rotation at 40 about y; only GoInitialRotate3D below brings back 50
  // and 10.
  twin.GoInitial();
  EXPECT_EQ(counter->rotation3d(), Vec3(0, 40, 0));
  twin.GoInitialRotate3D();
  EXPECT_EQ(counter->rotation3d(), Vec3(50, 0, 10));
  EXPECT_EQ(counter->BoundingBox(), tilted);
  ASSERT_TRUE(Play("shot tilted_counter"));
}

// Put back at its own size, a picture still takes the size of the next picture it is given.
TEST_F(GameObjectsTest, APictureSetBackStillFitsTheNextPicture) {
  ImageView* image = Show(ImageView::Create("icons/coin.png"));
  GameObject object;
  object.InitObj(image, true);
  object.GoInitial();
  // Had GoInitial fixed the size, the new picture would be squeezed into that of the coin. The
  // test needs two pictures of different sizes.
  ASSERT_TRUE(image->LoadPicture("icons/level.png"));
  EXPECT_NE(image->content_size(), object.initial_size());
  EXPECT_EQ(image->content_size(), image->natural_size());
}

TEST_F(GameObjectsTest, AWidgetFollowsTheFingerUnlessItIsLocked) {
  GameControlObject object;
  object.InitObj(ShowWidget(), true);
  object.RegisterTouchListener();
  // The finger lands 10 to the right of the widget's position, and this offset is kept through the
  // drag: with the finger at 700 the widget stands at 690.
  driver().Drag(kHome + Vec2{10, 0}, {700, 400}, 0.2f);
  EXPECT_EQ(object.node()->position(), Vec2(690, 400));
  EXPECT_EQ(object.touch_offset(), Vec2(10, 0));
  EXPECT_FALSE(object.is_fcous());

  // The widget has to be back under kHome, or the second drag would miss it and prove nothing
  // about the lock.
  object.GoInitial();
  object.Lock();
  driver().Drag(kHome, {700, 400}, 0.2f);
  EXPECT_TRUE(object.IsInitialPos());
}

// The touch lights the widget up, and only a touch that ends with it still lit counts as ended.
TEST_F(GameObjectsTest, AWidgetHearsTheEndOfATouchOnlyWhileStillHighlighted) {
  std::vector<ETouchPhase> heard;
  GameControlObject object;
  Widget* widget = ShowWidget();
  object.InitObj(widget, true);
  object.AddWidgetTouchListener([&](Node*, ETouchPhase phase, const Touch&) {
    heard.push_back(phase);
    return false;
  });
  Input::Shared().TouchBegan(kHome);
  EXPECT_TRUE(widget->pressed());
  Input::Shared().TouchEnded(kHome);
  widget->set_pressed(false);
  Input::Shared().TouchBegan(kHome);
  // With the highlight gone, the end of this touch is reported neither as ended nor as cancelled,
  // so the second touch adds only its beginning to the list.
  widget->set_pressed(false);
  Input::Shared().TouchEnded(kHome);
  EXPECT_THAT(heard, ElementsAre(ETouchPhase::kBegan, ETouchPhase::kEnded, ETouchPhase::kBegan));
  // The focus is dropped even though the listener did not hear the end.
  EXPECT_FALSE(object.is_fcous());
}

// A drag that begins on a kitchen object inside a scroll view scrolls the view, unless the widget keeps its touches.
TEST_F(GameObjectsTest, AWidgetPassesItsTouchesOnToTheScrollViewAroundIt) {
  ScrollView* view = Show(ScrollView::Create());
  view->set_content_size({200, 200});
  view->set_direction(EScrollDirection::kVertical);
  view->set_inner_size({200, 800});
  Widget* widget = Widget::Create();
  widget->set_content_size({100, 100});
  // The view is 200 high over an inner height of 800. Scrolled to its top it shows the heights 600
  // to 800, so a widget at 700 lies in its middle, where the drag can reach it.
  widget->set_position({100, 700});
  view->inner_container().AddChild(widget);
  std::vector<ETouchPhase> heard;
  GameControlObject object;
  object.InitObj(widget, true);
  object.AddWidgetTouchListener([&](Node*, ETouchPhase phase, const Touch&) {
    heard.push_back(phase);
    return false;
  });
  const float top = view->inner_position().y;
  const Vec2 from = widget->WorldPosition();
  driver().Drag(from, from + Vec2{0, 60}, 0.2f);
  EXPECT_GT(view->inner_position().y, top);
  EXPECT_EQ(heard.front(), ETouchPhase::kBegan);

  // Scrolling left over from the first drag would go on moving the content and spoil the
  // comparison at the end.
  view->StopAutoScroll();
  view->set_inner_position({0, top});
  widget->set_propagates_touches(false);
  driver().Drag(widget->WorldPosition(), widget->WorldPosition() + Vec2{0, 60}, 0.2f);
  EXPECT_EQ(view->inner_position().y, top);
}

// The focus lasts until the end has been heard, so that an object that follows the finger still knows it is held.
TEST_F(GameObjectsTest, ATouchThatEndsOffItsBoneOrSlotIsCancelled) {
  std::vector<ETouchPhase> phases;
  std::vector<bool> held_at_the_end;
  // The listener is made before the objects it serves, so it finds the touched one through this
  // pointer, which must be set before each touch.
  const GameControlObject* touched = nullptr;
  const auto note = [&](Node*, ETouchPhase phase, const Touch&) {
    // Moves are left out because their number depends on how the drag is split into steps.
    if (phase != ETouchPhase::kMoved) phases.push_back(phase);
    // The focus is read inside the callback, since it is already gone when the touch has been
    // handled.
    if (phase == ETouchPhase::kEnded || phase == ETouchPhase::kCancelled)
      held_at_the_end.push_back(touched->is_fcous());
    return false;
  };
  const auto tap_and_slide_off = [&](const GameControlObject& object, Vec2 point) {
    // Both runs share these lists, so what the steam left there must not count for the guest.
    phases.clear();
    held_at_the_end.clear();
    touched = &object;
    driver().Tap(point);
    // The slide of 400 leaves the bone or slot, so this touch ends as cancelled, while the tap
    // before it ended in place.
    driver().Drag(point, point + Vec2{400, 0}, 0.1f);
    EXPECT_THAT(phases,
                ElementsAre(ETouchPhase::kBegan, ETouchPhase::kEnded, ETouchPhase::kBegan, ETouchPhase::kCancelled));
    EXPECT_THAT(held_at_the_end, ElementsAre(true, true));
    EXPECT_FALSE(object.is_fcous());
  };
  {
    GameControlObject steam;
    steam.InitAniObj(ShowSteam(), true);
    steam.AddBoneTouchListener("smoke", note);
    tap_and_slide_off(steam, steam.GetBone("smoke")->WorldPosition());
  }
  GameControlObject guest;
  guest.InitSpineObj(Show(RoleCollection::CreateGuestAni(1)), true);
  guest.ShowAni();
  guest.AddSlotTouchListener("collision", note);
  tap_and_slide_off(guest, kHome + Vec2{0, 30});
  EXPECT_EQ(guest.touch_slot_name(), "collision") << "the slot stays named after the touch";
}

// An emitter has no picture to hit, so its bone takes no listener.
TEST_F(GameObjectsTest, OnlyABoneThatShowsAPictureOrNothingTakesTouches) {
  GameControlObject icon;
  icon.InitAniObj(Show(Armature::Create("boosters.json")), true);
  const auto never = [](Node*, ETouchPhase, const Touch&) { return false; };
  icon.AddBoneTouchListener("dj_smoke", never);
  EXPECT_TRUE(icon.bone_skin_touch_infos().empty());
  icon.AddBoneTouchListener("icon", never);
  EXPECT_EQ(icon.bone_skin_touch_infos().size(), 1);
  // The same bone was refused above and is taken now: what it shows at the moment of the call
  // decides, not its name.
  icon.armature()->FindBone("dj_smoke")->ShowDisplay(Bone::kNoDisplay);
  icon.AddBoneTouchListener("dj_smoke", never);
  EXPECT_EQ(icon.bone_skin_touch_infos().size(), 2) << "a bone that shows nothing";
}

// Hiding or removing a bone's display works on whatever it shows, an emitter as well as a picture.
TEST_F(GameObjectsTest, ABoneShowingAnEmitterIsHiddenAndRemovedLikeAPicture) {
  GameControlObject icon;
  icon.InitAniObj(Show(Armature::Create("boosters.json")), true);
  // The node is kept here because the checks below still need it after its bone has given up the
  // display.
  Node* smoke = icon.armature()->FindBone("dj_smoke")->display_node();
  ASSERT_TRUE(smoke);
  icon.SetAniBoneVisible("dj_smoke", false);
  EXPECT_FALSE(smoke->visible());
  // Shown again first, so that the hidden state checked next can only come from the removal.
  icon.SetAniBoneVisible("dj_smoke", true);
  icon.RemoveAniRes("dj_smoke");
  EXPECT_FALSE(smoke->visible());
  EXPECT_EQ(smoke->opacity(), 0);
  // A bone that is not there is reported by its place alone.
  log().Allow("GameAniObject.cpp");
  log().Allow("GameControlObject.cpp");
  icon.RemoveAniRes("no_such_bone");
  EXPECT_TRUE(log().Saw("GameAniObject.cpp function:RemoveAniRes "));
  icon.AddBoneTouchListener("no_such_bone", [](Node*, ETouchPhase, const Touch&) { return false; });
  EXPECT_TRUE(log().Saw("GameControlObject.cpp function:"));
  EXPECT_FALSE(log().Saw("no_such_bone"));
}

// A copy takes the other's bone callbacks, each with a listener of its own that no node has; its own listeners stay
// on its bones and serve the copied callbacks, which do nothing once the other is gone.
TEST_F(GameObjectsTest, ACopyServesTheBoneCallbacksOfTheOtherOnItsOwnBones) {
  struct Counted : GameControlObject {
    int began = 0;
    // Counts the touches that reach this object through its own handler; the copy's tap must end
    // up here.
    bool UserTouchBegin(int /*touch_id*/, Vec2 /*location*/) override { return ++began, false; }
  };
  Armature* own = ShowSteam();
  // Moved aside so that a tap on this smoke cannot hit the model's steam, which is shown at kHome.
  own->set_position(kHome + Vec2{-300, 0});
  GameControlObject copy;
  copy.InitAniObj(own, true);
  int heard_by_own = 0;
  copy.AddBoneTouchListener("smoke", [&](Node*, ETouchPhase, const Touch&) { return ++heard_by_own, false; });
  // Switched off so that the copy can be seen to take over the model's touchable state.
  copy.set_touchable(false);
  const Vec2 on_own_smoke = own->FindBone("smoke")->display()->WorldPosition();
  {
    // The model lives only in this block, so the last tap of the test comes after its end.
    Counted model;
    model.InitAniObj(ShowSteam(), true);
    model.RegisterTouchListener("smoke");
    copy.CopyFrom(&model);
    EXPECT_TRUE(copy.touchable());
    const InputListener* clone = copy.bone_skin_touch_infos().at("smoke").touch_listener.get();
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone, model.bone_skin_touch_infos().at("smoke").touch_listener.get());
    for (const Bone* bone : {own->FindBone("smoke"), model.armature()->FindBone("smoke")}) {
      EXPECT_TRUE(std::ranges::none_of(bone->listeners(), [&](const auto& listener) { return listener == clone; }));
    }
    driver().Tap(on_own_smoke);
    // The copy's own listener on the bone receives the tap but runs the copied callback: the model
    // counts one touch, and the callback that the copy had before hears none.
    EXPECT_EQ(std::pair(model.began, heard_by_own), std::pair(1, 0));
  }
  // The copied callback must now find the model gone and do nothing; the test passes if the tap
  // does not reach into the destroyed object.
  driver().Tap(on_own_smoke);
}

TEST_F(GameObjectsTest, AWidgetThatHearsEveryFingerHearsThoseTakenAboveIt) {
  std::vector<ETouchPhase> heard;
  GameControlObject below;
  below.InitObj(ShowWidget(), true);
  below.AddWidgetTouchesListener([&](Node*, ETouchPhase phase, const Touch&) {
    heard.push_back(phase);
    return false;
  });
  GameControlObject above;
  above.InitObj(ShowWidget(), true);
  above.RegisterTouchListener();
  // The first tap finds the upper widget locked and the second finds it unlocked. The lower one
  // must hear both in full, which gives four phases.
  above.Lock();
  driver().Tap(kHome);
  above.UnLock();
  driver().Tap(kHome);
  EXPECT_THAT(heard, ElementsAre(ETouchPhase::kBegan, ETouchPhase::kEnded, ETouchPhase::kBegan, ETouchPhase::kEnded));
  EXPECT_NE(below.widget_touch_info().touches_listener, nullptr);
}

TEST_F(GameObjectsTest, OnlyTheSubscribedMovementIsReported) {
  GameAniEventObject object;
  object.InitAniEventObj(ShowSteam(), true);
  std::vector<EMovementEvent> events;
  EXPECT_TRUE(object.PlayMovementEventAni(kOnceAni, [&](EMovementEvent event) { events.push_back(event); }));
  Wait(1);
  // Started without a callback, so nothing this loop does in the next three seconds may be added
  // to the list of the first movement.
  object.PlayAni(kLoopingAni);
  Wait(3);
  EXPECT_THAT(events, ElementsAre(EMovementEvent::kStart, EMovementEvent::kComplete));
  EXPECT_FALSE(object.ResumeAni());

  object.armature()->GoToFrame(12);
  EXPECT_TRUE(object.PlayReverseAni(kLoopingAni, 5));
  // This comes to 59, so the reverse play has taken the armature away from frame 12, where it was
  // put before.
  EXPECT_EQ(object.armature()->frame(), 70 - 1 - 10);
  // A movement that the rig lacks does not start, yet the reverse play answers true.
  log().Allow("AnimationTools.cpp function:GetAnimationFrames ");
  EXPECT_TRUE(object.PlayReverseAni(kAniOfAnotherRig, 5));

  log().Allow("close");
  // Unlike the reverse play, a plain play of a missing movement answers false.
  EXPECT_FALSE(object.PlayAni(kAniOfAnotherRig));
  object.PlayAniOnce(kOnceAni);
  // A movement played once hides the object when it ends.
  WaitUntil([&] { return !object.IsVisible(); }, 1);
}

TEST_F(GameObjectsTest, AClockKeepsOnlyItsLatestRunAndACopyDrivesTheSameClock) {
  GameProgressObject clock;
  clock.InitProgressObj(Show(Node::Create()), EResId::kClockMakingFace, EResId::kClockMakingFront,
                        EResId::kClockMakingBack, true);
  Sprite* back = clock.bg_sprite();
  clock.RefreshBg(EResId::kClockWarningBack);
  // The new picture goes into the sprite that is already there: no fourth child appears, and the
  // pointer stays the same.
  EXPECT_EQ(clock.node()->child_count(), 3);
  EXPECT_EQ(clock.bg_sprite(), back);
  clock.SetTimerVisible(false);
  EXPECT_FALSE(clock.IsTimerVisible() || back->visible() || clock.fg_sprite()->visible());
  clock.SetTimerVisible(true);

  std::vector<int> ended;
  clock.RunTimer(1, [&] { ended.push_back(1); });
  // This run replaces the first one, whose callback is dropped and not called early, so only 2 is
  // ever recorded.
  clock.RunTimer(4, [&] { ended.push_back(2); });
  Wait(2);
  // The copy shares the timer node, so pausing it stops the original too. After 2 of 4 seconds the
  // clock stands at 50 percent, keeps this through the 10 seconds of pause, and needs 2 more once
  // resumed.
  GameProgressObject copy = clock;
  copy.PauseTimer();
  Wait(10);
  EXPECT_NEAR(clock.timer()->percentage(), 50, 1);
  copy.ResumeTimer();
  EXPECT_NEAR(TimeUntil([&] { return !ended.empty(); }), 2, 0.05f);
  EXPECT_THAT(ended, ElementsAre(2));
}

TEST_F(GameObjectsTest, AToolIsDraggedOntoItsTargetAndFliesHome) {
  GameNegativeObject target;
  target.InitNegativeObj(Show(Node::Create()), true);
  GamePositiveObject tool;
  tool.InitPositiveObj(ShowWidget(), true);
  tool.RegisterTouchListener();
  EXPECT_FALSE(tool.register_fsm());
  Wait(0.1f);
  EXPECT_FALSE(tool.IsVisible()) << "ready objects wait unseen";
  tool.GoActive();
  target.GoActive();
  Wait(0.1f);

  // Touches are sent one by one, since the finger has to stay down while the hits are reported by
  // hand.
  Input::Shared().TouchBegan(kHome);
  Input::Shared().TouchMoved({800, 400});
  EXPECT_TRUE(tool.IsOnControl());
  EXPECT_EQ(tool.node()->position(), Vec2(800, 400));
  // Each side is told of the hit by its own call, as both keep a reference to the other.
  tool.OnHit(&target);
  target.OnHit(&tool);
  EXPECT_TRUE(tool.CollisionTarget());
  // The end of the hit clears the target but not the hold: the finger still controls the tool.
  tool.OnHitStop();
  EXPECT_TRUE(tool.IsOnControl());
  EXPECT_EQ(tool.current_target(), nullptr);

  // Released without a target, the tool flies home. The wait below covers the flight, after which
  // the tool is active, in its place and unlocked again.
  Input::Shared().TouchEnded({800, 400});
  target.OnDone();
  EXPECT_TRUE(target.IsOnDone());
  Wait(0.7f);
  EXPECT_TRUE(tool.IsOnActive());
  EXPECT_TRUE(tool.IsInitialPos());
  EXPECT_FALSE(tool.is_lock());
  EXPECT_FALSE(target.IsVisible());
  // Once done, the target must also let go of the tool, or it would keep pointing at an object
  // that has gone home.
  EXPECT_EQ(target.current_positive(), nullptr);
}

}  // namespace
