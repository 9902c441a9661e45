/*
 * Sorts finished touches into clicks, double clicks and drawn shapes and passes them to one of two
 * handlers. The listener's callbacks take a touch through BeginTouch, then EffectFollow and
 * FingerRecord for its moves, then EndTouch, where the time since the start picks the branch. The
 * branches meet in DoSomething, which goes by kind_ alone, so that field must be set before the
 * call.
 */
#include "Classes/Shared/Custom/CTouchManager.h"

#include "Engine/Base/Clock.h"
#include "Engine/Input/InputListener.h"
#include "Engine/Scene/ParticleSystem.h"

using namespace engine;

namespace {

constexpr int64_t kLongestTapMs = 199;
constexpr float kDoubleClickSeconds = 0.2f;
constexpr int kEffectZ = 10;

int64_t MilliSecondNow() { return Clock::NowMilliseconds(); }

}  // namespace

RefPtr<CTouchManager> CTouchManager::Create(ClickHandler on_click, GestureHandler on_gesture) {
  return MakeRef<CTouchManager>(std::move(on_click), std::move(on_gesture));
}

CTouchManager::CTouchManager(ClickHandler on_click, GestureHandler on_gesture)
    : on_click_(std::move(on_click)), on_gesture_(std::move(on_gesture)), effect_(Node::Create()) {
  recognizer_.loadTemplates();
  AddChild(effect_, kEffectZ);

  InputListener* listener = InputListener::Create();
  listener->swallows_touches = false;
  listener->on_touch_began = [this](const Touch& touch) {
    BeginTouch(touch);
    return true;
  };
  listener->on_touch_moved = [this](const Touch& touch) {
    EffectFollow(touch);
    FingerRecord(touch);
  };
  listener->on_touch_ended = [this](const Touch& touch) { EndTouch(touch); };
  listener->on_touch_cancelled = [this](const Touch&) { CancelTouch(); };
  AddListener(listener);
}

void CTouchManager::BeginTouch(const Touch& touch) {
  if (ParticleSystem* trail = ParticleSystem::Create("TouchEffect/TouchEffect.plist")) effect_->AddChild(trail);
  EffectFollow(touch);
  touch_start_ms_ = MilliSecondNow();
}

void CTouchManager::EndTouch(const Touch& touch) {
  effect_->RemoveAllChildren();
  last_point_ = touch.location_in_view();
  // Up to 199 ms is a tap, whatever path it drew; from 200 ms on the path decides.
  if (MilliSecondNow() - touch_start_ms_ > kLongestTapMs) {
    FingerJudge();
    DoSomething();
  } else if (waiting_for_second_tap_) {
    DoubleClick();
    DoSomething();
  } else {
    ScheduleOnce("click", kDoubleClickSeconds, [this] { Click(); });
    waiting_for_second_tap_ = true;
  }
}

void CTouchManager::CancelTouch() {
  waiting_for_second_tap_ = false;
  path_.clear();
}

void CTouchManager::EffectFollow(const Touch& touch) { effect_->set_position(touch.location); }

void CTouchManager::FingerRecord(const Touch& touch) { path_.emplace_back(touch.location_in_view()); }

// A finger held still records no moves and so is a click. A path whose points all coincide has no
// length and comes back as kNoMatch, which goes to the gesture handler like any shape.
void CTouchManager::FingerJudge() { kind_ = path_.empty() ? Kind::kClick : recognizer_.recognize(path_).kind; }

void CTouchManager::Click() {
  // A double click or a cancel lowers the flag but leaves the timer running, so a late call must
  // stop here or it would report a click that no longer stands.
  if (!std::exchange(waiting_for_second_tap_, false)) return;
  kind_ = Kind::kClick;
  DoSomething();
}

void CTouchManager::DoubleClick() {
  waiting_for_second_tap_ = false;
  kind_ = Kind::kDoubleClick;
}

void CTouchManager::DoSomething() {
  // A handler may drop this layer: the scene keeps a removed node until the end of the frame.
  if (kind_ == Kind::kClick || kind_ == Kind::kDoubleClick) {
    Call(on_click_, kind_, Vec2(last_point_));
  } else {
    Call(on_gesture_, kind_);
  }
  path_.clear();
}
