#include <chrono>
#include <cstdlib>
#include <numeric>
#include <random>

#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Log.h"

namespace {

// These helpers draw from the C library's generator, which the game never seeds; the rest of the game draws from
// the engine's.

// From `low` up to, but not including, `high`. A lambda, so that a crossed range is logged as its operator().
constexpr auto Draw = [](int low, int high) {
  engine::Verify(high >= low);
  return high > low ? low + std::rand() % (high - low) : low;
};

// The system clock in nanoseconds, cut to 32 bits.
uint32_t ClockSeed() {
  return static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch() / std::chrono::nanoseconds(1));
}

// Each pair trades places with a later one and may then turn round. An odd last item is a pair without a second half.
void ShufflePairs(Utils::Ints& items, int first_pair) {
  const int size = static_cast<int>(items.size());
  const int pairs = (size + 1) / 2;
  for (int pair = first_pair; pair < size / 2; ++pair) {
    const int at = 2 * pair;
    if (pair + 1 < pairs) {
      const int other = 2 * Draw(pair + 1, pairs);
      std::swap(items[at], items[other]);
      if (other + 1 < size) std::swap(items[at + 1], items[other + 1]);
    }
    if (Utils::RandomBool()) std::swap(items[at], items[at + 1]);
  }
}

// Walks on from `index` to a worth that leaves neither too little nor too much for the `rest` of the picks.
int NextFittingIndex(const Utils::Ints& worths, int index, int total, int rest) {
  const int size = static_cast<int>(worths.size());
  int lowest = 0;
  int highest = size - 1;
  while (true) {
    index = Utils::AvgExtractIndex(size, true, index, lowest, highest);
    const int left = total - worths[index];
    if (left <= worths.front() * rest) {
      if (--highest < 0) return index;
    } else if (left < worths.back() * rest || ++lowest == size) {
      return index;
    }
  }
}

}  // namespace

int Utils::AvgExtractIndex(int count, bool from_low, int previous, int lowest, int highest) {
  const int middle = count / 2;
  int index = from_low ? 0 : count - 1;
  if (previous >= 0 && previous != middle) {
    index = count - 1 - previous;
    if ((previous >= middle) == from_low) index += index < middle ? 1 : -1;
  }
  // Not a clamp: the bounds may have crossed, and then the upper one holds.
  index = std::min(std::max(index, lowest), highest);
  engine::Verify(index >= 0 && index < count);
  return index;
}

Utils::Ints Utils::DistributeIndices(const Ints& worths, int count, int total) {
  Ints picks;
  int index = -1;
  for (int rest = count - 1; rest >= 0; --rest) {
    if (rest > 0) {
      index = NextFittingIndex(worths, index, total, rest);
    } else if (const auto last = std::ranges::find_if(worths, [total](int worth) { return worth >= total; });
               last != worths.end()) {
      index = static_cast<int>(last - worths.begin());
    }
    picks.push_back(std::max(index, 0));
    total -= worths[picks.back()];
  }
  return picks;
}

Utils::Ints Utils::ShuffledIndices(int size, EShuffle mode, int start) {
  Ints order(size);
  std::iota(order.begin(), order.end(), 0);
  start = std::clamp(start, 0, size);
  switch (mode) {
    case EShuffle::kProcessRandom:
    case EShuffle::kSwapForward:
      for (int at = start; at + 1 < size; ++at) std::swap(order[at], order[Draw(at, size)]);
      break;
    case EShuffle::kFixedSeed:
      std::shuffle(order.begin() + start, order.end(), std::minstd_rand0(1));
      break;
    case EShuffle::kClockSeed:
      std::shuffle(order.begin() + start, order.end(), std::minstd_rand0(ClockSeed()));
      break;
    case EShuffle::kPairs:
      ShufflePairs(order, start);
      break;
  }
  return order;
}

bool Utils::RandomBool() { return std::rand() % 2 == 0; }

float Utils::RandomFloat(float a, float b) {
  constexpr int kSteps = 32767;
  return b + (a - b) * static_cast<float>(std::rand() % (kSteps + 1)) / kSteps;
}
