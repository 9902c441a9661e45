#pragma once

#include <vector>

#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Dynamic/Profile/RandomInfo.h"

enum class EGameRandomGroupType : int;

// The weighted choices. Among equal weights the earliest entry wins.
class RandomList {
 public:
  // A list of the process's own, apart from the player's: empty, and never initialised.
  static RandomList& GetRandomList();

  bool Initialize();
  void Clear();
  int Reset();
  void ReadRandomRecod();
  void SaveRandomRecord(int id);
  int GetRecordIdIndex(int id) const;

  RandomInfo* random_info(int id) const { return random_infos().Find(id); }
  // These append to `entries`. Only the group of goods looks at `ids`, which then name goods.
  void GetGroupRandom(EGameRandomGroupType group, std::vector<RandomInfo*>& entries) const;
  void GetGroupRandom(EGameRandomGroupType group, const std::vector<int>& ids, std::vector<RandomInfo*>& entries) const;

  // Sort `ids` like their entries and use the first `count`.
  void CountGroupRandomForDescending(EGameRandomGroupType group, std::vector<int>& ids, int count);
  void CountGroupRandomForIncreasing(EGameRandomGroupType group, std::vector<int>& ids, int count);
  // These use the heaviest entry, and return it, its id in `ids`, or its position there (-1 for none).
  RandomInfo* GetGroupMaxWeightRandom(EGameRandomGroupType group);
  int GetGroupMaxWeightRandom(EGameRandomGroupType group, const std::vector<int>& ids);
  int GetUseRandomIndex(const std::vector<int>& ids);
  // Appends the group's entries to `entries` and returns the heaviest of them, unused.
  RandomInfo* GetGroupMaxWeightRandomForAdjust(EGameRandomGroupType group, std::vector<RandomInfo*>& entries) const;

  // When even the heaviest entry has run low, lift them all until it is full.
  bool AdjustGroupWeight(EGameRandomGroupType group);
  bool AdjustRandomsWeight(const std::vector<int>& ids);
  int GetSystemRandomData(int id) const;

  const InfoMap<RandomInfo>& random_infos() const { return random_infos_; }

 private:
  struct Record {
    int id = 0;
    int weight = 0;
  };

  const std::vector<Record>& random_records() const { return random_records_; }
  std::vector<RandomInfo*> GroupOf(EGameRandomGroupType group) const;
  std::vector<RandomInfo*> GroupOf(EGameRandomGroupType group, const std::vector<int>& ids) const;
  void CountGroupRandom(EGameRandomGroupType group, std::vector<int>& ids, int count, bool heaviest_first);

  std::vector<Record> random_records_;  // In the order first saved.
  InfoMap<RandomInfo> random_infos_;
};
