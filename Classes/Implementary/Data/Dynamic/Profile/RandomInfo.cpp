/*
 * Keeps the changing weight of one random entry between uses, starting from its row's default. Use
 * and Adjust move the weight and then have the player's RandomList store it, while Reset and the
 * plain setter change it in memory without saving.
 */
#include "Classes/Implementary/Data/Dynamic/Profile/RandomInfo.h"

#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Dynamic/Profile/RandomList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EGameRandomId.h"
#include "Classes/Implementary/Data/Static/GameRandomTbl.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Random.h"

RandomInfo* RandomInfo::Create(int id) { return CreateInfo<RandomInfo>(id); }

bool RandomInfo::Init(int id) {
  game_random_ = GameRandomTbl::SharedGameRandomTbl().game_random(static_cast<EGameRandomId>(id));
  // Without its row the entry has no default to start from and every later use would read through a null row, so it
  // is not made at all.
  if (!engine::Verify(game_random_)) return false;
  Reset();
  return true;
}

void RandomInfo::Reset() { dynamic_weight_ = game_random_->weight_default(); }
int RandomInfo::GetDistanceMax() const { return game_random_->weight_max() - dynamic_weight_; }
bool RandomInfo::IsLessMin() const { return dynamic_weight_ < game_random_->weight_min(); }
int RandomInfo::GetSysytemRandomValue() const {
  return engine::Random::Int(game_random_->weight_min(), game_random_->weight_max());
}

// May leave the weight below its minimum; refilling is left to UseAndAdjustForTimes or to the
// list's lift.
void RandomInfo::Use() { Adjust(-game_random_->weight_consume()); }

// With a maximum of 10, a minimum of 3 and a cost of 4, three uses from 10 go 6, then 2 refilled
// to 10, then 6, and return 1. The weight is saved once, after the loop.
int RandomInfo::UseAndAdjustForTimes(int times) {
  int refills = 0;
  for (int i = 0; i < times; ++i) {
    dynamic_weight_ -= game_random_->weight_consume();
    if (!IsLessMin()) continue;
    dynamic_weight_ = game_random_->weight_max();
    ++refills;
  }
  Save();
  return refills;
}

void RandomInfo::Adjust(int amount) {
  dynamic_weight_ += amount;
  Save();
}

void RandomInfo::Save() const { User().GetRandomList().SaveRandomRecord(ToInt(game_random_->id())); }
