/*
 * Turns steps of a playthrough into frames and touches on the running game. Run looks a step's
 * verb up in a table and calls its method, and the step's outcome is whatever has gathered in
 * error_ by the end, together with complaints from the log. Game time passes only through Frame,
 * so the waits, taps and drags here are all counted in frames. Reach and ExpectClear combine those
 * waits with the hit tests at the top, which ask the engine's input which widget would take a
 * touch at a point.
 */
#include "Tests/Driver/Driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "Engine/Base/Clock.h"
#include "Engine/Base/Random.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Stage.h"
#include "Engine/UI/ScrollView.h"
#include "Tests/Driver/WidgetPath.h"

using namespace engine;

namespace {

// A target is at rest once its middle has moved less than kStillDistance per frame for this many
// frames in a row.
constexpr int kStillFrames = 3;
constexpr float kStillDistance = 1.5f;

// Reads "120,45" as a point. Anything that doesn't start with two numbers gives nothing, which
// tells the callers to look the word up as a node instead.
std::optional<Vec2> ParsePoint(const std::string& word) {
  Vec2 point{};
  if (std::sscanf(word.c_str(), "%f,%f", &point.x, &point.y) != 2) return std::nullopt;
  return point;
}

Vec2 MiddleOf(const Node& node) { return node.WorldBoundingBox().center(); }

// BRAZELO_SEED=N plays with other chances than the usual ones, to see how much a result owes to them.
uint32_t FirstSeed() {
  // Unset gives seed 1, while text that is no number gives 0, as strtoul does.
  const char* seed = std::getenv("BRAZELO_SEED");
  return seed ? static_cast<uint32_t>(std::strtoul(seed, nullptr, 10)) : 1;
}

// A label or an icon is reached through the button that it lies on, but a disabled button not through its panel.
bool TouchReachesAt(const Node& node, Vec2 point) {
  if (!Rect({0, 0}, Stage::Shared().design_size()).Contains(point)) return false;
  const Widget* taker = Input::Shared().WidgetAt(point);
  const auto* widget = dynamic_cast<const Widget*>(&node);
  if (widget && widget->touch_enabled()) {
    // A widget that takes the touch but doesn't swallow it is still reached when the topmost taker
    // is one of its own ancestors, or when there is no taker at all.
    const bool lets_through = !widget->swallows_touches() && widget->TakesTouchAt(point);
    return IsWithin(taker, widget) || (lets_through && (!taker || IsWithin(widget, taker)));
  }
  return IsWithin(taker, &node) || (taker && taker->has_touch_handler() && IsWithin(&node, taker));
}

bool TouchReaches(const Node& node) { return TouchReachesAt(node, MiddleOf(node)); }

// Its corners, the middles of its edges and its middle, each a pixel inside its box.
std::vector<Vec2> SpotsOn(const Node& node) {
  // A box 100 wide at x 10 gives the columns 11, 60 and 109.
  constexpr float kInset = 1;
  const Rect box = node.WorldBoundingBox();
  std::vector<Vec2> spots;
  for (const float u : {0.0f, 0.5f, 1.0f}) {
    for (const float v : {0.0f, 0.5f, 1.0f}) {
      spots.push_back({box.origin.x + kInset + u * (box.size.width - 2 * kInset),
                       box.origin.y + kInset + v * (box.size.height - 2 * kInset)});
    }
  }
  return spots;
}

// Turns the wheel over the scroll view that hides the node.
void ScrollTowards(const Node& node) {
  constexpr float kRim = 40;
  for (const Node* above = node.parent(); above; above = above->parent()) {
    if (!dynamic_cast<const ScrollView*>(above)) continue;
    const Rect window = above->WorldBoundingBox();
    const Vec2 offset = MiddleOf(node) - window.center();
    // In view means at least kRim inside the window's edge: in a window 400 wide, the middle may
    // lie up to 160 from the centre. A scroll view that already shows the node so is passed over
    // for the next one further out.
    const bool beside = std::abs(offset.x) > window.size.width / 2 - kRim;
    if (!beside && std::abs(offset.y) <= window.size.height / 2 - kRim) continue;
    Input::Shared().TurnWheel(window.center(), {0, (beside ? -offset.x : offset.y) > 0 ? 1 : -1});
    return;
  }
}

}  // namespace

// A null on either side gives false, so the result of WidgetAt can be passed in unchecked.
bool IsWithin(const Node* node, const Node* ancestor) {
  while (node && node != ancestor) node = node->parent();
  return node != nullptr;
}

Driver::Driver(std::filesystem::path save_dir) : save_dir_(std::move(save_dir)) {
  setenv("TZ", "UTC", 1);
  tzset();
  Clock::Set(kStartTime);
  Seed(FirstSeed());
}

Driver::~Driver() {
  // These steps are called directly and not through Run, so a refusal here is not reported. A
  // caller who wants to hear of a failed quit has to run the step before the driver goes.
  QuitStep({});
  effects_.Check();
  ReleaseStep({});
  DiskStep({"free"});
  if (effects_.doubles() || effects_.coincidences()) {
    fmt::print("effects.doubles {} effects.coincidences {}\n", effects_.doubles(), effects_.coincidences());
  }
}

bool Driver::Run(const Step& step) {
  error_.clear();
  const auto verb = verbs().find(step.verb);
  if (verb == verbs().end()) {
    Refuse("no such step");
  } else if (step.words.size() < verb->second.least_words) {
    Refuse("the step needs more words");
  } else if (verb->second.needs_game && !game_) {
    Refuse("the game is not launched");
  } else {
    (this->*verb->second.run)(step.words);
  }
  // Taken even when the step has already failed, so that its complaints aren't charged to the next
  // step.
  const std::string complaints = log_.TakeComplaints();
  if (lenient_) fmt::print(stderr, "{}", complaints);
  if (!lenient_ && !complaints.empty()) Refuse("the game complains:\n" + complaints);
  // The value that the step's method returned is ignored: a step fails only by calling Refuse.
  if (error_.empty()) return true;
  error_ = step.origin + error_;
  return false;
}

// Both sources of chance, the engine's and the C library's, which parts of the game draw from. Each driver starts them
// afresh, so that a game played after another in one process meets the same chances as one played alone.
void Driver::Seed(uint32_t seed) {
  Random::Seed(seed);
  std::srand(seed);
}

bool Driver::Refuse(std::string reason) {
  error_ += "\n  " + std::move(reason);
  return false;
}

void Driver::Frame() {
  // The clock moves first, so the game's frame sees the new time; the listener comes last, when
  // the frame's effects have been checked.
  Clock::Advance(kFrameSeconds);
  game_->Frame(kFrameSeconds, drawing_);
  effects_.Check();
  if (frame_listener_) frame_listener_();
}

void Driver::Wait(float seconds) {
  // Rounded to the nearest frame: 0.5 seconds is 30 frames, and 0.005 is none.
  for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) Frame();
}

void Driver::WaitPaced(float seconds) {
  const auto frame =
      std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<float>(kFrameSeconds));
  auto next = std::chrono::steady_clock::now();
  for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) {
    Frame();
    // Each deadline is counted from the one before, not from now, so a slow frame is made up for
    // by shorter sleeps after it.
    std::this_thread::sleep_until(next += frame);
  }
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before the first frame and again after the last. The usual 20 seconds
  // make up to 1200 frames and 1201 tests, and one that already holds costs no time.
  for (long frames = std::lround(seconds / kFrameSeconds); !condition(); --frames) {
    if (frames <= 0) return false;
    Frame();
  }
  return true;
}

void Driver::Tap(Vec2 point) {
  Input::Shared().TouchBegan(point);
  Frame();
  Input::Shared().TouchEnded(point);
  Frame();
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
  // At least one frame, or a very short drag would never move. 0.51 seconds gives 30 frames, with
  // the finger a thirtieth of the way further after each.
  const int frames = std::max(1, static_cast<int>(seconds / kFrameSeconds));
  Input::Shared().TouchBegan(from);
  for (int i = 1; i <= frames; ++i) {
    Frame();
    Input::Shared().TouchMoved(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
  }
  Input::Shared().TouchEnded(to);
  Frame();
}

std::optional<Vec2> Driver::PlaceOf(const std::string& target) {
  if (const std::optional<Vec2> point = ParsePoint(target)) return point;
  // No frame passes between the wait and the second search, so the node is still there. Unlike
  // Reach, this doesn't ask whether a touch would get to it.
  if (WaitUntil([&] { return FindTopmost(target) != nullptr; })) return MiddleOf(*FindTopmost(target));
  Refuse(target + " is not shown");
  return std::nullopt;
}

std::optional<Vec2> Driver::Reach(const std::string& target) {
  if (const std::optional<Vec2> point = ParsePoint(target)) return point;
  Vec2 place{};
  int still_frames = 0;
  const bool reached = WaitUntil([&] {
    const std::vector<Node*> found = FindShown(target);
    // Of several nodes that match, the last one found that a touch reaches is taken, so a covered
    // one doesn't block the others.
    const auto open = std::find_if(found.rbegin(), found.rend(), [](const Node* node) { return TouchReaches(*node); });
    if (open == found.rend() || Stage::Shared().switching()) {
      // At most one turn of the wheel in 15 frames, or four in a second of game time.
      if (!found.empty() && Stage::Shared().frame_count() % 15 == 0) ScrollTowards(*found.back());
      still_frames = 0;
      return false;
    }
    const Vec2 moved = MiddleOf(**open) - place;
    // This makes place the present middle. It starts at 0,0, so a node first seen at 100,50 seems
    // to have jumped and counts as moving; three frames at rest must follow before it is reached.
    place += moved;
    still_frames = std::hypot(moved.x, moved.y) < kStillDistance ? still_frames + 1 : 0;
    return still_frames >= kStillFrames;
  });
  if (reached) return place;
  const Node* node = FindTopmost(target);
  const Widget* taker = node ? Input::Shared().WidgetAt(MiddleOf(*node)) : nullptr;
  Refuse(node ? fmt::format("a touch on {} goes to {}", target, taker ? taker->name() : "nothing")
              : target + " is not shown");
  return std::nullopt;
}

bool Driver::ExpectClear(const std::string& target) {
  const auto clear = [&] {
    const Node* node = FindTopmost(target);
    return node && std::ranges::all_of(SpotsOn(*node), [node](Vec2 spot) { return TouchReachesAt(*node, spot); });
  };
  if (WaitUntil(clear)) return true;
  const Node* node = FindTopmost(target);
  if (!node) return Refuse(target + " is not shown");
  // Looks again at the frame on which the wait gave up, to name the first spot that is blocked and
  // what takes the touch there.
  for (const Vec2 spot : SpotsOn(*node)) {
    if (TouchReachesAt(*node, spot)) continue;
    const Widget* taker = Input::Shared().WidgetAt(spot);
    return Refuse(
        fmt::format("a touch at {:.0f},{:.0f} goes to {}", spot.x, spot.y, taker ? taker->name() : "nothing"));
  }
  return Refuse("it keeps moving");
}

bool Driver::Screenshot(const std::string& name) {
  const std::filesystem::path file = std::filesystem::path(BRAZELO_BUILD_DIR).parent_path() / "shots" / (name + ".png");
  std::filesystem::create_directories(file.parent_path());
  // Refuse gives false, so a failed save both notes the reason and makes the whole result false.
  return Stage::Shared().Screenshot().Save(file) || Refuse("cannot write " + file.string());
}
