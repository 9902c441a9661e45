// What the game holds: the resident peak through the map, the busiest level and
// the shop, drawn on the software rasteriser; and how the heap in use grows
// from the 10th to the 100th round of a level and the map.
#include <fmt/core.h>
#include <malloc.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "Benchmarks/Playing.h"
#include "Classes/Implementary/GameObject/Tutor/TutorContext.h"
#include "Engine/Scene/Stage.h"
#include "Tests/Driver/Arrival.h"
#include "Tests/Driver/Cook.h"
#include "Tests/Driver/Driver.h"
#include "Tests/Driver/ScratchFolder.h"

namespace {

constexpr float kPlaySeconds = 30;
constexpr int kEarlyRounds = 10;
constexpr int kRounds = 100;
constexpr float kRoundSeconds = 3;

// The high-water mark of this process's resident memory, from the kernel.
double PeakResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::strtod(line.c_str() + 6, nullptr) / 1024;
  }
  return -1;
}

double HeapInUse() { return static_cast<double>(mallinfo2().uordblks); }

void BackToMap(Driver& driver) {
  tutor::Screens().LoadingAndGoToScreen(EGameScreenID::kGameMap, true);
  const bool arrived =
      driver.WaitUntil([] { return tutor::Screens().IsCurSceneGameMap() && !engine::Stage::Shared().switching(); });
  if (!arrived) GiveUp(driver);
}

}  // namespace

int main() {
  const ScratchFolder folder;
  Driver driver(folder.path());
  if (!ArriveOnMap(driver, kBusiestLevel, {})) GiveUp(driver);
  driver.set_drawing(true);
  driver.Wait(2);
  if (!OpenLevel(driver, kBusiestLevel)) GiveUp(driver);
  Cook cook;
  driver.PlayLevel(cook, kPlaySeconds);
  BackToMap(driver);
  if (!RunSteps(driver, "include quiet_map\ntap Image_shop\nwait 2")) GiveUp(driver);
  const double peak = PeakResidentMegabytes();
  if (!RunSteps(driver, "back\nwait 1")) GiveUp(driver);

  // Undrawn, so that a hundred rounds take seconds rather than minutes.
  driver.set_drawing(false);
  double early = 0;
  for (int round = 1; round <= kRounds; ++round) {
    if (!OpenLevel(driver, kBusiestLevel)) GiveUp(driver);
    driver.Wait(kRoundSeconds);
    BackToMap(driver);
    driver.Wait(1);
    // Without a window the host records every platform call for the tests to look at; a window's game keeps none.
    driver.game().ClearJavaCalls();
    if (round == kEarlyRounds) early = HeapInUse();
  }
  const double growth = (HeapInUse() - early) / early * 100;
  fmt::print("memory.peak.mb {:.0f} MB\n", peak);
  fmt::print("memory.growth.percent {:.2f} %\n", growth);
}
