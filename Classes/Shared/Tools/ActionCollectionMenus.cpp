/*
 * Plays the entrances, exits, idle breathing and click responses of menus and buttons, each as one
 * chain of steps on the node it moves. A method sets the starting pose at once and then runs the
 * chain, whose last steps restore the node and call back. The easing entrances and exits take the
 * node's scale at the call as its resting one, so exits put it back before hiding the node. Clicks
 * get their base scale from the caller instead, because a press may land while the button is
 * breathing.
 */
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Classes/Shared/Tools/ActionSteps.h"
#include "Engine/UI/Widget.h"

using namespace engine;
using namespace engine::act;
using namespace steps;

namespace {

// Entrances are timed in the first unit; exits, breathing and clicks in the second.
constexpr float kRise = 1.0f / 35;
// A step of 5 * kFall lasts 5/45, about 0.11 seconds.
constexpr float kFall = 1.0f / 45;

void Place(Node& node, Vec2 position, Vec2 scale) {
  node.set_position(position);
  node.set_scale(scale);
}

// The empty call fills the place of Hide. A null step would end the chain there and drop the steps
// behind it.
Action* HideIf(bool hide) { return hide ? Hide() : Do({}); }

// The background is not the node that runs the chain, so it may be gone by the end.
Callback Hider(Node* background) {
  // A null background gives a call that does nothing, so callers need not check first.
  return [background = WeakPtr<Node>(background)] {
    if (Node* node = background.get()) node->set_visible(false);
  };
}

// How a panel or a button stands when it is not moving.
struct Rest {
  // Exits run this before Hide. Otherwise the next entrance would read the shrunken scale and the
  // faded opacity as the resting ones.
  Action* Restore() const { return Sequence(SetScale(scale), SetOpacity(opacity)); }

  Vec2 scale;
  int opacity;
};

// Shows the node, clear and at `start` times its size.
Rest BeginEntrance(Node& node, Vec2 start) {
  // Must be read before the lines below overwrite both values.
  const Rest rest{node.scale_xy(), node.opacity()};
  node.StopAllActions();
  node.set_visible(true);
  // A panel resting at {2, 2} with a start of {0.2, 0.1} begins at {0.4, 0.2}.
  node.set_scale(rest.scale * start);
  node.set_opacity(0);
  return rest;
}

// A button always ends opaque.
Vec2 BeginButtonEntrance(Widget& widget, bool reset_scale, Vec2 start) {
  // Comes first, so that BeginEntrance reads 1 as the resting scale.
  if (reset_scale) widget.set_scale(1);
  return BeginEntrance(widget, start).scale;
}

void ShowBackground(Node* background) {
  if (!background) return;
  background->set_visible(true);
  background->set_cascade_opacity(false);
}

// Negative means "take the fallback", while 0 is a real delay. For UIBtnEaseIn, -1 waits 5/35,
// about 0.14 seconds, and 0 starts at once.
float DelayOr(float delay, float fallback) { return delay < 0 ? fallback : delay; }

// A click's stage: wider and flatter than the base by `amount`.
Action* Click(float steps, Vec2 base, float amount) {
  // The amount is added, not multiplied: base {1, 1} with 0.1 gives {1.1, 0.9}, and with -0.15
  // gives {0.85, 1.15}, narrower and taller.
  return ScaleTo(steps * kFall, base + Vec2{amount, -amount}, ease::kSineInOut);
}

// UIBtnClickDown ends in this pose and the cancel and release start from it, so a different value
// in one of them would make the button jump.
constexpr float kPressed = 0.1f;

// A plain menu pops between this share of its size and the whole, in this many seconds.
constexpr Vec2 kPoppedScale{0.4f, 0.4f};
constexpr float kPopSeconds = 0.3f;

}  // namespace

// The node already shows in its starting pose during the delay. `call` is the last step, so null
// simply ends the chain.
void ActionCollection::MenuIn(Node* node, Vec2 start_scale, Vec2 start, Vec2 end_scale, Vec2 end, Action* call,
                              float delay, float duration) {
  if (!Prepare(node)) return;
  node->set_visible(true);
  Place(*node, start, start_scale);
  Run(node, Delay(delay),
      Together(act::MoveTo(duration, end, ease::kExpoOut), ScaleTo(duration, end_scale, ease::kBackOut)), call);
}

// The turn has its own time, 0.3 seconds with a `call` and 0.5 without, whatever `duration` is.
void ActionCollection::MenuIn(Node* node, Vec2 start_scale, Vec2 start, float start_rotation, Vec2 end_scale, Vec2 end,
                              float end_rotation, Action* call, float delay, float duration) {
  if (!Prepare(node)) return;
  node->set_visible(true);
  node->set_rotation(start_rotation);
  Place(*node, start, start_scale);
  Run(node, Delay(delay),
      Together(act::MoveTo(duration, end, ease::kExpoOut), ScaleTo(duration, end_scale, ease::kBackOut),
               RotateTo(call ? 0.3f : 0.5f, end_rotation)),
      call);
}

// The node is hidden before `call` runs. It is not made visible first, unlike in MenuIn.
void ActionCollection::MenuOut(Node* node, Vec2 start_scale, Vec2 start, Vec2 end_scale, Vec2 end, Action* call,
                               float delay, bool hide, float duration) {
  if (!Prepare(node)) return;
  Place(*node, start, start_scale);
  Run(node, Delay(delay),
      Together(act::MoveTo(duration, end, ease::kExpoIn), ScaleTo(duration, end_scale, ease::kBackIn)), HideIf(hide),
      call);
}

// Differs from MenuOut in its fixed half second, in pulling back on the move instead of the scale,
// and in taking a callback instead of an action.
void ActionCollection::MenuOut2(Node* node, Vec2 start_scale, Vec2 start, Vec2 end_scale, Vec2 end,
                                const Callback& done, float delay, bool hide) {
  if (!Prepare(node)) return;
  Place(*node, start, start_scale);
  Run(node, Delay(delay), Together(act::MoveTo(0.5f, end, ease::kBackIn), ScaleTo(0.5f, end_scale)), HideIf(hide),
      Do(done));
}

void ActionCollection::UIMenuIn(Node* background, Node* panel, const Callback& done) {
  // The panel pops where it stands, so it must be there: reading the place of a missing one would crash.
  if (!panel) return;
  if (background) background->set_visible(true);
  // Start and end are the same place, so only the scale changes, and it ends at 1 whatever the
  // panel had before.
  MenuIn(panel, kPoppedScale, panel->position(), {1, 1}, panel->position(), Do(done), 0, kPopSeconds);
}

void ActionCollection::UIMenuOut(Node* background, Node* panel, const Callback& done) {
  // As UIMenuIn: nothing to shrink, and no place to read, without a panel.
  if (!panel) return;
  // MenuOut has hidden the panel by the time this runs, so `done` finds both panel and background
  // hidden.
  const auto finish = [hide = Hider(background), done] {
    hide();
    Call(done);
  };
  MenuOut(panel, {1, 1}, panel->position(), kPoppedScale, panel->position(), Do(finish), 0, true, kPopSeconds);
}

// `mid` comes after 8 + 6 = 14 steps, 0.4 seconds in, and `done` after 32, about 0.91 seconds.
// Without a panel the background is still shown, but neither is called.
void ActionCollection::UIMenuEaseInSlowly(Node* background, Node* panel, const Callback& mid, const Callback& done) {
  ShowBackground(background);
  if (!panel) return;
  const Rest rest = BeginEntrance(*panel, {0.2f, 0.1f});
  Run(panel,
      Together(ScaleTo(8 * kRise, rest.scale * Vec2{1.2f, 1.05f}, ease::kSineOut), FadeIn(5 * kRise, ease::kSineOut)),
      ScaleTo(6 * kRise, rest.scale * Vec2{0.95f, 0.9f}, ease::kSineOut), Do(mid),
      Squashes(rest.scale, {{6 * kRise, {1.05f, 1.02f}, ease::kSineOut},
                            {6 * kRise, {0.99f, 0.99f}, ease::kSineOut},
                            {6 * kRise, {1, 1}, ease::kQuadOut}}),
      rest.Restore(), Do(done));
}

// The shorter form: `mid` comes after 13 steps, about 0.37 seconds, and `done` after 19, about
// 0.54.
void ActionCollection::UIMenuEaseIn(Node* background, Node* panel, const Callback& mid, const Callback& done) {
  ShowBackground(background);
  if (!panel) return;
  const Rest rest = BeginEntrance(*panel, {0.2f, 0.1f});
  Run(panel,
      Together(ScaleTo(7 * kRise, rest.scale * Vec2{1.15f, 1.06f}, ease::kSineOut), FadeIn(4 * kRise, ease::kSineIn)),
      ScaleTo(6 * kRise, rest.scale * 0.97f, ease::kSineOut), Do(mid), ScaleTo(6 * kRise, rest.scale), rest.Restore(),
      Do(done));
}

void ActionCollection::UIMenuEaseOut(Node* background, Node* panel, const Callback& done) {
  if (!Prepare(panel)) {
    // With no panel to animate, the background still goes and the caller still hears of the end.
    Hider(background)();
    Call(done);
    return;
  }
  const Rest rest{panel->scale_xy(), panel->opacity()};
  // The shrinking takes 5 + 8 steps and the fade starts at step 8 and takes 5, so both end
  // together at 13/45, about 0.29 seconds.
  Run(panel,
      Together(
          Squashes(rest.scale, {{5 * kFall, {1.1f, 1.1f}, ease::kSineInOut}, {8 * kFall, {0.1f, 0.2f}, ease::kSineIn}}),
          Sequence(Delay(8 * kFall), FadeOut(5 * kFall, ease::kSineInOut))),
      rest.Restore(), Hide(), Do(Hider(background)), Do(done));
}

// Returns the delay really used, not the length of the animation, and 0 without a widget. The lock
// is taken at the call, so the button is disabled through the delay as well. BeginButtonEntrance
// has to stop the old actions first: that releases a lock an earlier chain still holds, and
// LockWidget only takes one on an enabled widget.
float ActionCollection::UIBtnEaseIn(Widget* widget, float delay, bool lock, bool reset_scale, const Callback& done) {
  if (!widget) return 0;
  const Vec2 rest = BeginButtonEntrance(*widget, reset_scale, {0.5f, 0.5f});
  delay = DelayOr(delay, 5 * kRise);
  Run(widget, Delay(delay),
      Together(ScaleTo(5 * kRise, rest * Vec2{1.2f, 1.45f}, ease::kSineOut), FadeIn(5 * kRise, ease::kSineOut)),
      Squashes(rest, {{6 * kRise, {0.85f, 0.8f}, ease::kSineOut},
                      {6 * kRise, {1.1f, 1.1f}, ease::kSineOut},
                      {6 * kRise, {1, 1}, ease::kSineOut}}),
      Do(LockWidget(widget, lock)), SetOpacity(255), Do(done));
  return delay;
}

void ActionCollection::UIBtnEaseOut(Widget* widget, float delay, const Callback& done) {
  // A hidden button is left as it is, and `done` is not called.
  if (!widget || !widget->visible()) return;
  widget->StopAllActions();
  const Rest rest{widget->scale_xy(), widget->opacity()};
  Run(widget, Delay(DelayOr(delay, 2 * kFall)), ScaleTo(5 * kFall, rest.scale * Vec2{1.2f, 1.55f}, ease::kSineOut),
      Together(ScaleTo(5 * kFall, rest.scale * Vec2{0.3f, 0.5f}, ease::kSineInOut),
               FadeOut(5 * kFall, ease::kSineInOut)),
      rest.Restore(), Hide(), Do(LockWidget(widget)), Do(done));
}

// The default wait is 24/35, about 0.69 seconds. Started together with UIMenuEaseIn, which takes
// 19 steps, the button appears once the panel has settled.
void ActionCollection::UICloseBtnEaseIn(Widget* widget, float delay, bool lock, bool reset_scale,
                                        const Callback& done) {
  if (!widget) return;
  const Vec2 rest = BeginButtonEntrance(*widget, reset_scale, {0.2f, 0.3f});
  Run(widget, Delay(DelayOr(delay, 24 * kRise)),
      Together(ScaleTo(6 * kRise, rest * Vec2{1.2f, 1.1f}, ease::kSineInOut), FadeIn(6 * kRise, ease::kSineInOut)),
      Squashes(rest, {{6 * kRise, {0.9f, 0.95f}, ease::kSineInOut}, {6 * kRise, {1, 1}, ease::kSineInOut}}),
      Do(LockWidget(widget, lock)), SetOpacity(255), Do(done));
}

// Shrinks into place from twice its size, by default after a full second. `started` runs when the
// wait is over, just before the button fades in. The button is not locked meanwhile.
float ActionCollection::UIRewardBtnEaseIn(Widget* widget, float delay, bool reset_scale, const Callback& done,
                                          const Callback& started) {
  if (!widget) return 0;
  const Vec2 rest = BeginButtonEntrance(*widget, reset_scale, {2, 2});
  delay = DelayOr(delay, 35 * kRise);
  Run(widget, Delay(delay), Do(started),
      Together(ScaleTo(5 * kRise, rest * 0.9f, ease::kSineInOut), FadeIn(5 * kRise, ease::kSineInOut)),
      Squashes(rest, {{4 * kRise, {1.05f, 1.05f}, ease::kSineInOut}, {6 * kRise, {1, 1}, ease::kSineInOut}}),
      SetOpacity(255), Do(done));
  return delay;
}

void ActionCollection::UIBtnIdle(Node* node, float delay, bool reset_scale) {
  if (!Prepare(node)) return;
  const Vec2 rest = node->scale_xy();
  node->set_visible(true);
  node->set_opacity(255);
  if (reset_scale) node->set_scale(1);
  // The delay is inside the loop, so it comes before every breath of 40/45, about 0.89 seconds.
  // The loop has no end of its own and runs until the node's actions are stopped.
  node->RunAction(Forever(Delay(delay), Squashes(rest, {{20 * kFall, {1.07f, 0.93f}, ease::kSineInOut},
                                                        {20 * kFall, {1, 1}, ease::kSineInOut}})));
}

// Narrows first, then widens to the pressed pose and stays there until UIBtnClickCancel or
// UIBtnClickUp takes over.
void ActionCollection::UIBtnClickDown(Widget* widget, Vec2 base, const Callback& done) {
  if (!Prepare(widget)) return;
  widget->set_scale(base);
  Run(widget, Click(3, base, -0.15f), Click(4, base, kPressed), Do(done));
}

void ActionCollection::UIBtnClickCancel(Widget* widget, Vec2 base, const Callback& done) {
  if (!Prepare(widget)) return;
  // A quick tap can cut UIBtnClickDown short, so the pressed pose is set outright.
  widget->set_scale(base + Vec2{kPressed, -kPressed});
  Run(widget, Click(4, base, -0.1f), Click(3, base, 0.15f), SetScale(base), Do(LockWidget(widget)), Do(done));
}

// `clicked` runs after 8 of the 17 steps, about 0.18 seconds in, while the button is still
// bouncing and locked. If it starts another animation that stops the button's actions, the rest of
// the bounce is dropped and the lock is released with it.
void ActionCollection::UIBtnClickUp(Widget* widget, Vec2 base, const Callback& clicked) {
  if (!Prepare(widget)) return;
  widget->set_scale(base + Vec2{kPressed, -kPressed});
  Run(widget, Click(4, base, -0.06f), Click(4, base, 0.03f), Do(clicked), Click(4, base, -0.02f), Click(5, base, 0),
      Do(LockWidget(widget)));
}

void ActionCollection::AddBtnClickListener(Widget* widget, const Callback& on_release, const Callback& after_click,
                                           bool idle) {
  if (!widget) return;
  // The base is the scale at registration, so later changes of the resting scale do not reach the
  // clicks.
  widget->set_touch_handler([base = widget->scale_xy(), on_release, after_click](Widget& sender, ETouchPhase phase) {
    if (phase == ETouchPhase::kBegan) SharedActionCollection().UIBtnClickDown(&sender, base);
    if (phase == ETouchPhase::kCancelled) SharedActionCollection().UIBtnClickCancel(&sender, base);
    if (phase != ETouchPhase::kEnded) return;
    // Runs at once on release, before the bounce. `after_click` waits until the middle of
    // UIBtnClickUp.
    Call(on_release);
    SharedActionCollection().UIBtnClickUp(&sender, base, after_click);
  });
  // The breathing lasts until the first press: UIBtnClickDown stops it and the handler does not
  // start it again.
  if (idle) UIBtnIdle(widget, 0, true);
}
