#pragma once

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Classes/Shared/Tools/EnumCast.h"
#include "Classes/Shared/Tools/ListForm.h"
#include "Classes/Shared/Tools/MonthDay.h"
#include "Classes/Shared/Tools/WeekDay.h"
#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"

// Stateless helpers: the text forms of stored records and table cells, numbers and placeholders, stamps of the local
// calendar, and small list algorithms. Reading text never fails loudly: what cannot be read is 0 or empty.
class Utils {
 public:
  using Ints = std::vector<int>;
  using Strings = std::vector<std::string>;
  using ItemCallback = std::function<void(int index, const std::string& item)>;

  enum class EShuffle : int { kProcessRandom = 1, kFixedSeed, kClockSeed, kSwapForward, kPairs };

  static constexpr int kMinuteSeconds = 60;
  static constexpr int kHourSeconds = 60 * kMinuteSeconds;
  static constexpr int kDaySeconds = 24 * kHourSeconds;
  // A std::tm counts its years from this one.
  static constexpr int kTmBaseYear = 1900;

  Utils() = delete;

  // Lists as text. The readers append to `out`, and answer false when the text holds no item.

  static bool SplitString(std::string_view text, Strings& out, const ListForm& form = kListForm,
                          const ItemCallback& on_item = nullptr);
  static bool SplitStringToInt(std::string_view text, Ints& out, const ListForm& form = kListForm,
                               const ItemCallback& on_item = nullptr);
  static bool SplitString2d(std::string_view text, std::vector<Strings>& out, const ListForm& outer = kRowsForm,
                            const ListForm& inner = kListForm);
  static bool SplitStringTo2dInt(std::string_view text, std::vector<Ints>& out, const ListForm& outer = kRowsForm,
                                 const ListForm& inner = kListForm);
  static bool SplitStringTo3dInt(std::string_view text, std::vector<std::vector<Ints>>& out,
                                 const ListForm& outer = kRowsForm, const ListForm& middle = kListForm,
                                 const ListForm& inner = kThirdLevelForm);
  static std::string ToStringFromIntArray(const Ints& items, const ListForm& form = kListForm);
  static std::string ToStringFromStringArray(const Strings& items, const ListForm& form = kListForm);
  static std::string ToStringFromInt2dArray(const std::vector<Ints>& rows, const ListForm& outer = kRowsForm,
                                            const ListForm& inner = kListForm);
  static std::string ToStringFromString2dArray(const std::vector<Strings>& rows, const ListForm& outer = kRowsForm,
                                               const ListForm& inner = kListForm);
  static std::string ToStringFromInt3dArray(const std::vector<std::vector<Ints>>& groups,
                                            const ListForm& outer = kRowsForm, const ListForm& middle = kListForm,
                                            const ListForm& inner = kThirdLevelForm);

  // Single values as text. Stored booleans are reversed: 0 is true, and so is an empty text.

  static int toInt(const char* text);
  static int toIntFromString(std::string_view text);
  static int64_t toLongFromString(std::string_view text);
  static float toFloat(const char* text);
  static float toFloatFromString(const std::string& text);
  static constexpr int toIntFromBool(bool value) { return value ? 0 : 1; }
  static constexpr bool toBoolFromInt(int value) { return value == 0; }
  static bool toBoolFromString(std::string_view text);
  static std::string toStringFromBool(bool value);
  static std::string toStringFromInt(int value);
  static std::string toStringFromLong(int64_t value);
  // "1,234,567".
  static std::string toStringFromIntForDigits(int value, int group = 3);
  // Six significant digits. With `two_zeros`, a fraction is replaced by "00".
  static std::string toStringFromFloat(float value, bool two_zeros = false);
  // "(x|y)".
  static std::string toStringFromVec2(engine::Vec2 point);
  static engine::Vec2 toVec2FromString(const std::string& text);
  // "{r,g,b}".
  static engine::Color toColor3B(const std::string& text);
  // "{x,y,width,height}".
  static engine::Rect toRect(const char* text);

  // Placeholders. `count` is the number of characters replaced at each sign; 0 stands for the sign's length.

  static void replaceSignString(std::string& text, std::string_view sign, std::string_view value, int count = 0);
  static void replaceSign2String(std::string& text, std::string_view sign1, std::string_view value1,
                                 std::string_view sign2, std::string_view value2, int count = 0);
  static void replaceSign3String(std::string& text, std::string_view sign1, std::string_view value1,
                                 std::string_view sign2, std::string_view value2, std::string_view sign3,
                                 std::string_view value3, int count = 0);
  // Removes the first occurrence only.
  static void removeSignString(std::string& text, std::string_view sign, int count = 0);
  // The piece with that index, or "".
  static std::string GetStringSub(std::string_view text, int index, std::string_view separator);
  // "key":"value", each a JSON string, so that quotes and backslashes in either stay text.
  static std::string JsonStr(std::string_view key, std::string_view value);

  // Stamps of the local calendar. Days of the year count from 0.

  static std::tm getSystemTimeInfo();
  // The date stamp YYYYDDDhhmmss of now, or of `stamp`, less the given seconds.
  static std::string getSystemTimeFormatForDay(int seconds_ago = 0);
  static std::string getSystemTimeFormatForDay(std::string_view stamp, int seconds_ago);
  // The week stamp YYYYDDDww, where weekday 0 is Sunday.
  static std::string getSystemYearDayForWeek();
  // The day stamp YYYYDDD.
  static std::string getSystemYearDay();
  // The log stamp YYYYMMdddhhmmss.
  static std::string getSystemTimeFormat();
  static int getYearFromDate(std::string_view stamp);
  static int getDayFromDate(std::string_view stamp);
  static int getHourFromDate(std::string_view stamp);
  static int getMinFromDate(std::string_view stamp);
  static int getSecondFromDate(std::string_view stamp);
  static int getYearFromDateForWeek(std::string_view stamp);
  static int getDayFromDateForWeek(std::string_view stamp);
  // The seconds from the stamp to now (negative for a stamp in the future), or, given a limit, what is left of it.
  static int getSecondsDistanceDate(std::string_view stamp, int limit = 0);
  static int getMinutesDistanceDate(std::string_view stamp);
  static int getHoursDistanceDate(std::string_view stamp);
  // Calendar days: 1 from any time yesterday.
  static int getDaysDistanceDate(std::string_view stamp);
  static int getSecondsBetweenDatas(std::string_view earlier, std::string_view later);
  // Seconds until and since local midnight.
  static int GetTodayLeftTime();
  static int GetTodayPassedTime();
  static int getYearDays(int year);
  // The days of the years from `earlier` up to `later`; 0 unless `earlier` comes first.
  static int distance_year_days(int later, int earlier);
  // Counts from 1, like its arguments.
  static int day_of_year(int year, int month, int day);
  static int getYearsFromSec(int year, int seconds);
  static int getDaysFromSec(int year, int seconds);
  static int getHoursFromSec(int seconds);
  static int getMinsFromSec(int seconds);
  static int getSecsFromSec(int seconds);

  // 1 Monday to 7 Sunday.
  static int getCurActualWeekDay();
  // Weeks begin on Monday; the days before the year's first Monday are week 0.
  static int week_num_of_year();
  // These read "a|b"; a number that is missing is -1.
  static WeekDay toWeekDay(const char* text);
  static MonthDay toMonthDay(const char* text);
  static int getDateData1(const char* text);

  // The parts of a duration, each with at least two digits.

  static std::string toStringForTime0000Int(int value);
  static std::string toStringForTime000Int(int value);
  static std::string toStringForTime00Int(int value);
  static std::string toStringForHourTime(float seconds, bool unpadded = false);
  static std::string toStringForMinuteTime(float seconds);
  static std::string toStringForSecondTime(float seconds);
  static std::string toStringGetTimeDaysFromDayHour(float seconds);
  static std::string toStringGetTimeHoursFromDayHour(float seconds);
  static std::string toStringGetTimeHoursFromHourMinute(float seconds);
  static std::string toStringGetTimeMinutesFromHourMinute(float seconds);
  static std::string toStringGetTimeMinutesFromMinuteSeconds(float seconds);
  static std::string toStringGetTimeSecondsFromMinuteSeconds(float seconds);
  // "02:05".
  static std::string toStringForMinSecTime(float seconds);
  // "01:02:05".
  static std::string toStringForHourMinSecTime(float seconds);

  // Lists.

  // A bubble sort, because the callers' rules need not be strict orders: `must_swap(pass, earlier, later)` says
  // whether two neighbours change places. Answers whether anything moved.
  template <class T, class Rule>
  static bool SortVector(std::vector<T>& items, const Rule& must_swap) {
    return BubbleSort(items, must_swap);
  }
  template <class T, class Rule>
  static bool SortDeque(std::deque<T>& items, const Rule& must_swap) {
    return BubbleSort(items, must_swap);
  }

  template <class T, class Value>
  static bool ExistVectorElement(const std::vector<T>& items, const Value& value) {
    return std::find(items.begin(), items.end(), value) != items.end();
  }
  static bool existVectorElement(const Ints& items, int value) { return ExistVectorElement(items, value); }

  // Removes the first occurrence only.
  template <class T, class Value>
  static bool RemoveVectorElement(std::vector<T>& items, const Value& value) {
    const auto found = std::find(items.begin(), items.end(), value);
    if (found == items.end()) return false;
    items.erase(found);
    return true;
  }

  template <class T, class Value>
  static int GetVectorSameElementNum(const std::vector<T>& items, const Value& value) {
    return static_cast<int>(std::count(items.begin(), items.end(), value));
  }

  // -1 when absent.
  template <class T, class Value>
  static int GetVectorElementIndex(const std::vector<T>& items, const Value& value) {
    const auto found = std::find(items.begin(), items.end(), value);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
  }

  // Appends `count` candidates to `picks`, cheap and dear ones in turn, whose worths add up to about `total`.
  // The candidates must run from the least worth to the most, or be sorted so by `must_swap`.
  template <class T>
  static void DistributeAvgWorth(std::vector<T>& candidates,
                                 const std::type_identity_t<std::function<bool(int, T, T)>>& must_swap,
                                 std::vector<T>& picks, int count, int total,
                                 const std::type_identity_t<std::function<int(T)>>& worth,
                                 const std::type_identity_t<std::function<void(int, T)>>& on_pick = nullptr) {
    if (candidates.empty() || count <= 0 || total <= 0) return;
    if (must_swap) SortVector(candidates, must_swap);
    Ints worths;
    for (const T& candidate : candidates) worths.push_back(worth(candidate));
    int pick = 0;
    for (const int index : DistributeIndices(worths, count, total)) {
      picks.push_back(candidates[index]);
      if (on_pick) on_pick(pick++, candidates[index]);
    }
  }

  // The index after `previous` (-1 to begin) on a walk that alternates between the ends of a list, moving inward.
  static int AvgExtractIndex(int count, bool from_low, int previous, int lowest, int highest);

  // Mixes the items from `start` on. With kPairs, neighbours stay together and `start` counts pairs.
  template <class T>
  static void RandomSortVector(std::vector<T>& items, EShuffle mode = EShuffle::kPairs, int start = 0) {
    std::vector<T> mixed;
    for (const int index : ShuffledIndices(static_cast<int>(items.size()), mode, start)) mixed.push_back(items[index]);
    items = std::move(mixed);
  }

  static bool RandomBool();
  // Between the two, both included.
  static float RandomFloat(float a, float b);

 private:
  template <class Sequence, class Rule>
  static bool BubbleSort(Sequence& items, const Rule& must_swap) {
    const int size = static_cast<int>(items.size());
    for (int pass = 0;; ++pass) {
      bool swapped = false;
      for (int later = size - 1; later > pass; --later) {
        if (!must_swap(pass, items[later - 1], items[later])) continue;
        std::swap(items[later - 1], items[later]);
        swapped = true;
      }
      if (!swapped) return pass > 0;
    }
  }

  static Ints DistributeIndices(const Ints& worths, int count, int total);
  static Ints ShuffledIndices(int size, EShuffle mode, int start);
};
