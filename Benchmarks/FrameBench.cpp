// The busiest kitchen's frame: what it costs the processor alone, on the back end that draws nothing, and with the
// software rasteriser at 1280 x 720; its draw calls; how fast a level plays when nothing is drawn; and how long the
// largest view takes to build once its pictures are loaded.
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "Benchmarks/Playing.h"
#include "Classes/Implementary/Data/Ids/EViewId.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Engine/Base/Ref.h"
#include "Engine/Scene/Stage.h"
#include "Tests/Driver/Arrival.h"
#include "Tests/Driver/Cook.h"
#include "Tests/Driver/Driver.h"
#include "Tests/Driver/ScratchFolder.h"

using engine::Stage;

namespace {

// Frames are timed in runs between stretches of play, so that they meet every stage of the level.
constexpr float kPlaySeconds = 1;
constexpr int kFramesPerRun = 10;
constexpr float kLongestLevelSeconds = 600;
constexpr int kViewBuilds = 30;

using Milliseconds = std::chrono::duration<double, std::milli>;

double Percentile(std::vector<double> values, double fraction) {
  std::ranges::sort(values);
  return values[std::min(values.size() - 1, static_cast<size_t>(fraction * static_cast<double>(values.size())))];
}

double Median(std::vector<double> values) { return Percentile(std::move(values), 0.5); }

template <class Work>
double Time(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return Milliseconds(std::chrono::steady_clock::now() - start).count();
}

void EnterBusiestLevel(Driver& driver, std::string_view launch_options) {
  if (!ArriveOnMap(driver, kBusiestLevel, {}, {}, "", launch_options) || !OpenLevel(driver, kBusiestLevel))
    GiveUp(driver);
}

struct FrameFigures {
  double p99_milliseconds = 0;
  int most_draw_calls = 0;
};

// Plays the level through, and times drawn frames in between.
FrameFigures TimeFrames(std::string_view launch_options) {
  const ScratchFolder folder;
  Driver driver(folder.path());
  EnterBusiestLevel(driver, launch_options);
  Cook cook;
  std::vector<double> milliseconds;
  FrameFigures figures;
  for (float played = 0; played < kLongestLevelSeconds && !driver.PlayLevel(cook, kPlaySeconds);
       played += kPlaySeconds) {
    driver.set_drawing(true);
    for (int frame = 0; frame < kFramesPerRun; ++frame) {
      milliseconds.push_back(Time([&] {
        driver.Frame();
        Stage::Shared().FinishDrawing();
      }));
      figures.most_draw_calls = std::max(figures.most_draw_calls, Stage::Shared().draw_calls());
    }
    driver.set_drawing(false);
  }
  figures.p99_milliseconds = Percentile(milliseconds, 0.99);
  return figures;
}

// Game seconds per real second, over the whole level, with nothing drawn.
double SimulationSpeed() {
  const ScratchFolder folder;
  Driver driver(folder.path());
  EnterBusiestLevel(driver, "--no-display");
  Cook cook;
  const long first_frame = Stage::Shared().frame_count();
  bool ended = false;
  const double real = Time([&] { ended = driver.PlayLevel(cook, kLongestLevelSeconds); });
  if (!ended) fmt::print(stderr, "The level did not end.\n");
  const double played = static_cast<double>(Stage::Shared().frame_count() - first_frame) * Driver::kFrameSeconds;
  return played * 1000 / real;
}

// The shop, built again and again from the text of its layout, with its pictures in the cache.
double ViewBuildMilliseconds() {
  const ScratchFolder folder;
  Driver driver(folder.path());
  if (!RunSteps(driver, "include veteran") || !BootGame(driver)) GiveUp(driver);
  ViewManager& views = ViewManager::SharedViewManager();
  std::vector<double> milliseconds;
  for (int build = 0; build <= kViewBuilds; ++build) {
    views.ResetLayoutLoadSec(EViewId::kShop);
    views.RemoveLayout(EViewId::kShop);
    engine::DrainAutoreleasePool();
    const double spent = Time([&] {
      if (!views.AddLayout(EViewId::kShop)) GiveUp(driver);
    });
    // The first build loads the pictures.
    if (build > 0) milliseconds.push_back(spent);
  }
  return Median(milliseconds);
}

}  // namespace

int main() {
  const FrameFigures processor = TimeFrames("--no-display");
  const FrameFigures rasterised = TimeFrames("");
  const double speed = SimulationSpeed();
  const double view = ViewBuildMilliseconds();
  fmt::print("frame.cpu.ms {:.3f} ms\n", processor.p99_milliseconds);
  fmt::print("frame.total.ms {:.2f} ms\n", rasterised.p99_milliseconds);
  fmt::print("frame.drawcalls {} calls\n", rasterised.most_draw_calls);
  fmt::print("simulation.speed {:.0f} times\n", speed);
  fmt::print("view.build.ms {:.2f} ms\n", view);
}
