/*
 * Gives the growth tests a common way to play: load the shipped tables, start the game, let time
 * pass and collect events. SetUp loads the tables, then a test may replace rows, and Start builds
 * the user's growth data from tables and records. The helpers are static and work on the shared
 * user, so pointers taken before a Start should be fetched again after it.
 */
#pragma once

#include <fmt/format.h>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/ConfigManager.h"
#include "Classes/Implementary/Data/Dynamic/Growth/ConditionList.h"
#include "Classes/Implementary/Data/Dynamic/Growth/FeatureList.h"
#include "Classes/Implementary/Data/Dynamic/Growth/FeatureValues.h"
#include "Classes/Implementary/Data/Dynamic/Growth/LabelList.h"
#include "Classes/Implementary/Data/Dynamic/Growth/SampleList.h"
#include "Classes/Implementary/Data/Dynamic/Growth/SolutionList.h"
#include "Classes/Implementary/Data/Dynamic/Growth/StrategyList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/GameRecord/GameRecordManager.h"
#include "Engine/Base/Clock.h"
#include "Tests/Support/DataTest.h"

// The growth system on the shipped tables, over which a test may load rows of its own before it starts the game.
class GrowthTest : public DataTest {
 protected:
  using Feature = EGrowthFeatureId;
  using Param = EGrowthParamId;
  using Strategy = EGrowthStrategyId;

  static constexpr int kHour = 3600;
  static constexpr int kDay = 24 * kHour;

  void SetUp() override {
    DataTest::SetUp();
    ASSERT_TRUE(ConfigManager::SharedConfigManager().LoadGrowth());
    User().UpdateVersionCode("v 1.0.0.2.0");
  }

  // A start of the game: all that is left of the last one is its records.
  static void Start() {
    User().Clear();
    // Objects of the last start that wait in the autorelease pool go before the new ones are
    // built.
    engine::DrainAutoreleasePool();
    User().InitializeGrowth({});
  }
  // Moves only the clock; a negative number sets it back.
  static void Pass(int seconds) { engine::Clock::Advance(seconds); }

  // Level result 0 is a win and 1 a loss.
  static void Win(int levels_played = 1) {
    CollectFeature(Feature::kLevelResult, {{Param::kLevelResult, 0}, {Param::kLevelsPlayed, levels_played}});
  }
  static void Lose() { CollectFeature(Feature::kLevelResult, {{Param::kLevelResult, 1}}); }
  // Outcome 0 marks a completed purchase, and the price travels as the sum of the event.
  static void Buy(int product, int price) {
    CollectFeature(Feature::kPurchase, {{Param::kProductId, product}, {Param::kPurchaseOutcome, 0}}, price);
  }

  static StrategyList& Strategies() { return User().GetGrowthStrategyList(); }
  static SampleList& Samples() { return User().GetGrowthSampleList(); }
  static std::string LabelOf(const SampleInfo* sample) { return sample->cur_label()->growth_label().name(); }
  // A record that was never written reads as an empty one.
  static std::string Stored(ERecordId id) { return Common::SharedRecord().GetRecord(id, ""); }
};
