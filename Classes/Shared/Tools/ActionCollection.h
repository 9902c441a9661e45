#pragma once

#include <functional>
#include <string>

#include "Engine/Base/Callback.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"

namespace engine {
class Action;
class Node;
class ProgressTimer;
class Sprite;
class Widget;
}  // namespace engine

// The game's vocabulary of motion. Each operation builds one chain of tweens and starts it on the node at once.
// Unless it has a `stop` flag or says otherwise, it first stops whatever the node was running, and a stopped chain
// never calls back. A null node does nothing; any callback may be empty. Times are seconds.
class ActionCollection : public engine::Ref {
 public:
  using Callback = engine::Callback;
  using Node = engine::Node;
  using Vec2 = engine::Vec2;
  using Widget = engine::Widget;

  // As a number of times or turns.
  static constexpr int kForever = -1;
  // As the delay of a button's entrance or exit.
  static constexpr float kDefaultDelay = -1;
  static constexpr int kNoTag = -1;

  static ActionCollection& SharedActionCollection();
  static void PurgeActionCollection();

  // Delayed calls. None stops the node's actions; the forms with a target hold it until they have run.
  void DelayTimeFunc(Node* node, float seconds, const Callback& callback);
  void DelayTimeFunc(Node* node, float seconds, engine::Action* call);
  template <typename T, typename Base>
  void DelayTimeFunc(Node* node, float seconds, T* target, void (Base::*method)()) {
    DelayTimeFunc(node, seconds, std::bind_front(method, Hold(target)));
  }
  template <typename T, typename Base>
  void DelayTimeFuncN(Node* node, float seconds, T* target, void (Base::*method)(Node*)) {
    DelayTimeFunc(node, seconds, std::bind_front(method, Hold(target), node));
  }
  template <typename T, typename Base>
  void DelayTimeFuncND(Node* node, float seconds, T* target, void (Base::*method)(Node*, void*), void* data) {
    DelayTimeFunc(node, seconds, std::bind_front(method, Hold(target), node, data));
  }
  template <typename T, typename Base>
  void DelayTimeFuncO(Node* node, float seconds, T* target, void (Base::*method)(engine::Ref*), engine::Ref* object) {
    DelayTimeFunc(node, seconds,
                  [method, held = Hold(target), argument = Hold(object)] { (*held.*method)(argument.get()); });
  }

  // Moves.
  void SetNodePostion(Node* node, Vec2 position);
  void MoveTo(Node* node, Vec2 start, Vec2 target, float delay, const Callback& done, float duration);
  void MoveTo2(Node* node, Vec2 target, float delay, float duration);
  void MoveTo3(Node* node, Vec2 start, Vec2 target, float delay, bool stop, const Callback& done, float duration);
  void NodeIn(Node* node, Vec2 start, Vec2 target, float delay, const Callback& done = {});
  void NodeOut(Node* node, Vec2 target, const Callback& done = {});
  void MoveToSmooth(Node* node, float duration, Vec2 start, Vec2 start_scale, Vec2 target, Vec2 target_scale,
                    const Callback& done = {});
  void MoveOut(Node* node, Vec2 target, const Callback& done = {});

  // Emphasis. With `forever` the whole chain repeats, its delay and its callback included.
  void JeteNode(Node* node, bool forever, float delay);
  void JeteNode3(Node* node, float height, float half_time, bool forever, float delay);
  void JeteNode3Scale(Node* node, float base, float peak, float half_time, bool forever, float delay, bool stop);
  // Forever, it calls back at the top of each jump; once, after the drop.
  void JeteNode2Angle(Node* node, bool forever, float delay, bool stop, engine::Action* call = nullptr);
  void RockNode(Node* node, float angle, bool forever, float step_time, bool stop);
  void PingpongNode(Node* node, Vec2 target, float delay, const Callback& done = {});
  void BlinkNode(Node* node, int times, bool forever);
  void PulseNode(Node* node, float scale_a, float scale_b, float period, bool forever, float delay, bool stop,
                 const Callback& done = {});
  void ScaleNode(Node* node, float scale_a, float scale_b, float period, bool forever, bool stop,
                 engine::Action* call = nullptr);
  void ScaleAvgNode(Node* node, float amount, float period, bool forever, bool stop, const Callback& done = {});
  void BulgeNode(Node* node, float scale, engine::Action* call = nullptr);
  void BulgeNode(Node* node, float start, float target, engine::Action* call = nullptr);
  void BulgeNode(Node* node, Vec2 start, Vec2 target, engine::Action* call = nullptr);
  // The target comes before the start.
  void BulgeNodeReverse(Node* node, float target, float start, engine::Action* call = nullptr);
  void SwapSlot(Node* a, Node* b, const Callback& done = {});

  // Fades.
  void FadeInNode(Node* node, bool from_zero, float duration, engine::Action* call, bool stop);
  void FadeOutNode(Node* node, float duration, engine::Action* call, bool stop);
  void FadeInOut(Node* node, int times, bool from_zero, float duration, bool stop);
  void FadeFromTo(Node* node, int opacity_a, int opacity_b, bool set_first, int times, float duration, bool stop);
  void FadeInScaleNode(Node* node, float start, float target, float duration, const Callback& done, float delay,
                       bool stop);
  void FadeInMoveNode(Node* node, Vec2 offset, float duration, const Callback& done, float delay, bool stop);
  // Leaves the node hidden where it started, as opaque as it was.
  void FadeOutMoveNode(Node* node, Vec2 offset, float duration, const Callback& done, float delay, bool stop);

  // Squash and stretch. Most keep an enabled widget disabled until their last step; one that is cut short
  // leaves it disabled.
  void NodeCute(Node* node, engine::Action* call);
  void NodeCute(Node* node, const Callback& done, bool stop);
  void NodeCute(Node* node, float delay, const Callback& done);
  void NodeCuteLightly(Node* node, const Callback& done, bool lock);
  void NodeCuteQuickly(Node* node, const Callback& done = {});
  void NodeCuteForever(Node* node, float amount, float period, float pause);
  void NodeConfigCute(Node* node, float delay, const Callback& done = {});

  // Touch feedback; `rest` is the scale to come back to.
  void NodeTouchBegin(Node* node, const Callback& done = {});
  void NodeTouchEnd(Node* node, const Callback& done, Vec2 rest);
  void NodeTouchCancel(Node* node, const Callback& done, Vec2 rest);
  void NodeTouchBegin2(Node* node, const Callback& done, Vec2 rest);
  void NodeTouchEnd2(Node* node, const Callback& done, Vec2 rest, bool lock);
  void NodeTouchCancel2(Node* node, const Callback& done, Vec2 rest, bool lock);

  // Appearing and disappearing. With `keep_scale` the node's own scale is its full size, else 1 is.
  void NodeAppear(Node* node, const Callback& done, bool stop);
  // Leaves the hidden node at half its scale.
  void NodeDisAppear(Node* node, const Callback& done, bool stop);
  void NodeQuickDisAppear(Node* node, const Callback& done, bool stop);
  void NodeCuteAppear(Node* node, const Callback& done, float delay, bool keep_scale, bool enable);
  void NodeCuteDisAppear(Node* node, const Callback& done, float delay, bool keep_scale, bool disable);
  void NodeElasticAppear(Node* node, const Callback& done, float delay, bool keep_scale);
  void NodeElasticDisAppear(Node* node, const Callback& done, float delay, bool keep_scale);
  // These two return their chain without starting it.
  engine::Action* genBounceShowAction(Vec2 rest);
  engine::Action* genBounceDisappearAction(Vec2 rest);

  // Spins and drifts.
  void RotateScaleOut(Node* node, const Callback& done = {});
  void RotateScaleIn(Node* node, const Callback& done = {});
  void NodeRotate3D(Node* node, float turn_time, int turns);
  void NodeRotate(Node* node, float turn_time, int turns);
  void NodeArrow(Node* node, Vec2 offset, float start_scale, float target_scale, bool forever, float duration);
  void NodeFlutterLight(Node* node, float base_y, float rise, float growth, float time, bool stop);
  void NodeFlutter(Node* node, Vec2 centre, engine::Size area, bool stop);

  // Menus. The background, which may be null, is only shown or hidden.
  void MenuIn(Node* node, Vec2 start_scale, Vec2 start, Vec2 end_scale, Vec2 end, engine::Action* call, float delay,
              float duration);
  // Turns in 0.3 s when there is a call to make at the end, in 0.5 s when there is none.
  void MenuIn(Node* node, Vec2 start_scale, Vec2 start, float start_rotation, Vec2 end_scale, Vec2 end,
              float end_rotation, engine::Action* call, float delay, float duration);
  void MenuOut(Node* node, Vec2 start_scale, Vec2 start, Vec2 end_scale, Vec2 end, engine::Action* call, float delay,
               bool hide, float duration);
  void MenuOut2(Node* node, Vec2 start_scale, Vec2 start, Vec2 end_scale, Vec2 end, const Callback& done, float delay,
                bool hide);
  void UIMenuIn(Node* background, Node* panel, const Callback& done = {});
  void UIMenuOut(Node* background, Node* panel, const Callback& done = {});
  // `mid` runs as the panel first settles, `done` at the very end.
  void UIMenuEaseInSlowly(Node* background, Node* panel, const Callback& mid = {}, const Callback& done = {});
  void UIMenuEaseIn(Node* background, Node* panel, const Callback& mid = {}, const Callback& done = {});
  // Without a panel it hides the background and calls back at once.
  void UIMenuEaseOut(Node* background, Node* panel, const Callback& done = {});

  // Buttons. A result is the delay that was used.
  float UIBtnEaseIn(Widget* widget, float delay, bool lock, bool reset_scale, const Callback& done = {});
  // Does nothing, and never calls back, for a hidden widget.
  void UIBtnEaseOut(Widget* widget, float delay, const Callback& done = {});
  void UICloseBtnEaseIn(Widget* widget, float delay, bool lock, bool reset_scale, const Callback& done = {});
  float UIRewardBtnEaseIn(Widget* widget, float delay, bool reset_scale, const Callback& done = {},
                          const Callback& started = {});
  void UIBtnIdle(Node* node, float delay, bool reset_scale);
  void UIBtnClickDown(Widget* widget, Vec2 base, const Callback& done = {});
  void UIBtnClickCancel(Widget* widget, Vec2 base, const Callback& done = {});
  // Calls back half way; the widget is usable again at the end.
  void UIBtnClickUp(Widget* widget, Vec2 base, const Callback& clicked = {});
  // Replaces the widget's touch listener.
  void AddBtnClickListener(Widget* widget, const Callback& on_release, const Callback& after_click, bool idle);

  // Pop in, hold, drift away.
  void NodeScaleInOut(Node* node, float start_scale, float end_scale, float hold, const Callback& done, bool up);
  void NodeInOut(Node* node, float hold, const Callback& done, bool up);
  void NodeInOut2(Node* node, float hold, const Callback& done = {});
  void NodeInOut3(Node* node, float hold, const Callback& done = {});
  void NodeFalling(Node* node, float height, float delay, const Callback& done = {});

  // Burst, float and fly. Floating and the flights' delays leave other actions running; `steps` are 1/45 s each.
  void MoveAppearNode(Node* node, Vec2 start, engine::Rect area, float start_scale, float delay,
                      const Callback& done = {});
  void FloatIdleNode(Node* node, engine::Size range);
  void FlyToNode(Node* node, Node* target, float delay, const Callback& done, int steps);
  void FlyBendToNode(Node* node, Node* target, float delay, const Callback& done, bool curve, bool fixed_time);
  // Bursts `count` sprites out of the source into `area` (in the space of the source's position), then flies them
  // to the target one by one. Returns the total time; 0, with no callback, when a node is missing.
  float CollectNodeSprite(Node* source, Node* layer, const std::string& image, int count, float interval,
                          engine::Rect area, engine::Size float_range, float hold, Node* target,
                          const std::function<void(int index)>& arrived, const Callback& done, float unused,
                          float item_scale, int steps);

  // Jolts. ShakeNode and WobbleNoder leave other actions running.
  void VibrateNode(Node* node, Vec2 rest);
  void ShakeNode(Node* node, float duration, Vec2 strength, const Callback& done = {});
  void WobbleNoder(Node* node, float duration, const Callback& done = {});

  // Radial progress timers.
  engine::ProgressTimer* AddProgressTimer(Node* parent, engine::Sprite* sprite, Vec2 position, bool reverse,
                                          float percentage);
  void RunProgressTimer(engine::ProgressTimer* timer, float from, float to, float duration, const Callback& done,
                        int tag = kNoTag);
  engine::ProgressTimer* RunProgressTimer(Node* parent, engine::Sprite* sprite, Vec2 position, float from, float to,
                                          float duration, const Callback& done, bool reverse, float percentage,
                                          int tag = kNoTag);
  void PauseProgressTimer(engine::ProgressTimer* timer);
  void ResumeProgressTimer(engine::ProgressTimer* timer);
  void StopProgressTimer(engine::ProgressTimer* timer);

 private:
  template <typename T>
  static engine::RefPtr<T> Hold(T* object) {
    return engine::RefPtr<T>(object);
  }
};

inline ActionCollection& Actions() { return ActionCollection::SharedActionCollection(); }
