#include <memory>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Ids/EAudioId.h"
#include "Classes/Implementary/GameAudio/GameAudioManager.h"
#include "Classes/Implementary/Screen/GameLock/GameLockView.h"
#include "Classes/Implementary/Screen/GameScreen.h"
#include "Classes/Implementary/Screen/Menu/TutorView.h"
#include "Classes/Implementary/Screen/ViewLogic.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Engine/UI/Widget.h"

using namespace engine;

const EAudioId kClickSound = EAudioId::kClick;
const EAudioId kBackgroundTapSound = EAudioId::kTouch;

namespace {

// The UI lock as one touch holds it. A hold that is dropped unreleased, because the bounce that was to release it
// has been stopped, releases itself: otherwise the screen would stay deaf for good.
// A lock taken by someone else while the touch holds it, such as a lesson's that starts from the touch's own callback
// or from an animation that ends during the bounce, is left to its taker: hiding it would let touches through between
// the lesson's steps, and the player could spend what the lesson is about to point at.
class UiHold {
 public:
  explicit UiHold(bool wanted) : wanted_(wanted) {}
  UiHold(const UiHold&) = delete;
  UiHold& operator=(const UiHold&) = delete;
  ~UiHold() { Unlock(); }

  void Lock() {
    if (!wanted_) return;
    GameLockView* overlay = ViewManager::SharedViewManager().GetLockView();
    if (overlay && overlay == overlay_.get() && IsTakenOver(*overlay) && overlay->is_show_game_lock()) return;
    overlay_ = overlay;
    if (!overlay) return;
    overlay->show_game_lock();
    locked_as_ = overlay->times_locked();
  }

  void Unlock() {
    if (GameLockView* overlay = overlay_.get(); overlay && !IsTakenOver(*overlay)) overlay->hide_game_lock();
    overlay_ = nullptr;
  }

 private:
  bool IsTakenOver(const GameLockView& overlay) const { return overlay.times_locked() != locked_as_; }

  bool wanted_;
  WeakPtr<GameLockView> overlay_;
  int locked_as_ = 0;
};

using WidgetCallback = std::function<void(Widget&)>;

// A listener that bounces its widget. The members of the family differ only in these fields.
struct Bounce {
  WidgetCallback began = {};
  WidgetCallback released = {};
  WidgetCallback after_release = {};
  Callback cancelled = {};
  bool lock = true;
  EAudioId sound = kClickSound;
  bool animate = true;
  bool deaf_while_disabled = false;
  bool lock_before_released = false;
  bool unlock_before_after_release = false;
  Vec2 rest = {1, 1};
};

void Release(const Bounce& bounce, Widget& widget, const std::shared_ptr<UiHold>& hold) {
  Common::SharedAudio().PlayEffect(bounce.sound);
  if (bounce.lock_before_released) hold->Lock();
  Call(bounce.released, widget);
  if (!bounce.lock_before_released) hold->Lock();

  const Callback tail = [after = bounce.after_release, unlock_first = bounce.unlock_before_after_release, &widget,
                         hold] {
    if (unlock_first) hold->Unlock();
    Call(after, widget);
    hold->Unlock();
  };
  if (bounce.animate) {
    Common::SharedActionCollection().NodeTouchEnd2(&widget, tail, bounce.rest, true);
  } else {
    tail();
  }
}

void Listen(Widget* widget, Bounce bounce) {
  if (!widget) return;
  bounce.rest = widget->scale_xy();
  auto pressed = std::make_shared<std::shared_ptr<UiHold>>();
  widget->set_touch_handler([bounce = std::move(bounce), pressed](Widget& sender, ETouchPhase phase) {
    if (phase == ETouchPhase::kMoved) return;
    // Taken out first, so that a touch which ends unheard still gives the lock back.
    std::shared_ptr<UiHold> hold = std::exchange(*pressed, nullptr);
    if (bounce.deaf_while_disabled && !sender.enabled()) return;
    if (!hold) hold = std::make_shared<UiHold>(bounce.lock);

    ActionCollection& actions = Common::SharedActionCollection();
    if (phase == ETouchPhase::kBegan) {
      hold->Lock();
      *pressed = hold;
      Call(bounce.began, sender);
      if (bounce.animate) actions.NodeTouchBegin2(&sender, {}, {1, 1});
    } else if (phase == ETouchPhase::kEnded) {
      Release(bounce, sender, hold);
    } else {
      actions.NodeTouchCancel2(&sender, bounce.cancelled, bounce.rest, true);
    }
  });
}

WidgetCallback Plain(Callback callback) {
  return [callback = std::move(callback)](Widget&) { Call(callback); };
}

WidgetCallback WithTag(ViewLogic::TagCallback callback) {
  return [callback = std::move(callback)](Widget& widget) { Call(callback, widget.tag()); };
}

WidgetCallback WithNode(ViewLogic::NodeCallback callback) {
  return [callback = std::move(callback)](Widget& widget) { Call(callback, &widget); };
}

}  // namespace

void ViewLogic::AddTouchListener(Widget* widget, Callback began, Callback released, Callback after_release,
                                 Callback cancelled, bool lock, EAudioId sound, bool animate) {
  Listen(widget, {.began = Plain(began),
                  .released = Plain(released),
                  .after_release = Plain(after_release),
                  .cancelled = std::move(cancelled),
                  .lock = lock,
                  .sound = sound,
                  .animate = animate,
                  .deaf_while_disabled = true,
                  .unlock_before_after_release = true});
}

void ViewLogic::AddClickListener(Widget* button, Callback callback, EAudioId sound, bool animate) {
  AddTouchListener(button, {}, {}, std::move(callback), {}, true, sound, animate);
}

void ViewLogic::AddTouchListener(Widget* widget, Callback callback, bool lock, EAudioId sound) {
  Listen(widget, {.after_release = Plain(callback), .lock = lock, .sound = sound, .unlock_before_after_release = true});
}

void ViewLogic::AddTouchListener(Widget* widget, Callback released, Callback after_release, bool lock, EAudioId sound) {
  Listen(widget, {.released = Plain(released),
                  .after_release = Plain(after_release),
                  .lock = lock,
                  .sound = sound,
                  .lock_before_released = true});
}

void ViewLogic::AddTouchListener(Widget* widget, Callback released, Callback after_release, Callback cancelled,
                                 bool lock, EAudioId sound) {
  Listen(widget, {.released = Plain(released),
                  .after_release = Plain(after_release),
                  .cancelled = cancelled,
                  .lock = lock,
                  .sound = sound});
}

void ViewLogic::AddTouchListenerWithTag(Widget* widget, TagCallback released, bool lock, EAudioId sound) {
  AddTouchListenerWithTag(widget, std::move(released), {}, lock, sound);
}

void ViewLogic::AddTouchListenerWithTag(Widget* widget, TagCallback released, TagCallback after_release, bool lock,
                                        EAudioId sound) {
  Listen(widget,
         {.released = WithTag(released), .after_release = WithTag(after_release), .lock = lock, .sound = sound});
}

void ViewLogic::AddTouchListenerWithNode(Widget* widget, NodeCallback released, bool lock, EAudioId sound) {
  AddTouchListenerWithNode(widget, std::move(released), {}, lock, sound);
}

void ViewLogic::AddTouchListenerWithNode(Widget* widget, NodeCallback released, NodeCallback after_release, bool lock,
                                         EAudioId sound) {
  Listen(widget,
         {.released = WithNode(released), .after_release = WithNode(after_release), .lock = lock, .sound = sound});
}

void ViewLogic::AddTouchListenerNormal(Widget* widget, Callback callback, bool on_press, EAudioId sound,
                                       float disable_seconds) {
  if (!widget) return;
  widget->set_touch_handler([=](Widget& sender, ETouchPhase phase) {
    const bool rests = disable_seconds > 0;
    if (rests && phase == ETouchPhase::kBegan) sender.set_enabled(false);
    if (phase == (on_press ? ETouchPhase::kBegan : ETouchPhase::kEnded)) {
      Call(callback);
      Common::SharedAudio().PlayEffect(sound);
    }
    if (rests && phase == ETouchPhase::kEnded) {
      DelayTimeFunc(disable_seconds, [held = RefPtr<Widget>(&sender)] { held->set_enabled(true); });
    }
  });
}

void ViewLogic::SetBtnClickListener(Widget* widget, Callback callback, bool idle, bool lock, EAudioId sound) {
  auto hold = std::make_shared<UiHold>(lock);
  Common::SharedActionCollection().AddBtnClickListener(
      widget,
      [sound, hold] {
        Common::SharedAudio().PlayEffect(sound);
        hold->Lock();
      },
      [callback = std::move(callback), hold] {
        Call(callback);
        hold->Unlock();
      },
      idle);
}

void ViewLogic::ResetControl(Widget* widget) {
  if (!widget) return;
  widget->set_enabled(true);
  widget->set_scale(1);
}

void ViewLogic::ClickEffect(const Node* control, Callback then) {
  TutorView* overlay = ViewManager::SharedViewManager().GetTutorView();
  if (!overlay || !control) return Call(then);
  overlay->TriggerClickEffect(control->WorldPosition(), std::move(then));
}
