/*
 * Pins down the text, time and list helpers of Utils by their exact results. Text goes through
 * splitting, conversion, placeholders and back into written lists; the time tests set the clock
 * first, since the helpers measure from it. Stamps are year, day of the year counted from 0, and
 * time of day, as in 2024002090507 for 3 January 2024, 09:05:07. The list tests cover sorting,
 * even picking and shuffling.
 */
#include <set>

#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Clock.h"
#include "Tests/Support/DataTest.h"

using testing::ElementsAre;
using Ints = std::vector<int>;
using UtilsTest = DataTest;

TEST(UtilsText, ReadsOneLevel) {
  // A list must start with its opening brace, even a leading blank makes it unreadable, but a
  // missing end is accepted and text after the end is ignored. An empty or unreadable piece
  // becomes 0 and keeps its place, and 1.9 is cut to 1.
  const std::vector<std::pair<const char*, Ints>> cases{
      {"", {}},
      {"{}", {}},
      {"{", {}},
      {"1,2", {}},
      {" {1,2}", {}},
      {"{1,2,3", {1, 2, 3}},
      {"{1,2}tail", {1, 2}},
      {"{1,,3}", {1, 0, 3}},
      {"{1,2,}", {1, 2, 0}},
      {"{ 1, -2 }", {1, -2}},
      {"{a,+2,1.9,0x10}", {0, 2, 1, 0}},
  };
  for (const auto& [text, expected] : cases) {
    Ints numbers;
    // The return value tells whether anything was read.
    EXPECT_EQ(Utils::SplitStringToInt(text, numbers), !expected.empty()) << text;
    EXPECT_EQ(numbers, expected) << text;
  }

  Utils::Strings texts{"kept"};
  std::string seen;
  // Pieces are added after what the vector already holds, with their blanks kept. The index given
  // to the callback counts the pieces of this text, so it starts at 0 although "kept" comes first.
  Utils::SplitString("{ a,,b}", texts, kListForm,
                     [&](int index, const std::string& item) { seen += std::to_string(index) + item; });
  EXPECT_THAT(texts, ElementsAre("kept", " a", "", "b"));
  EXPECT_EQ(seen, "0 a12b");
}

TEST(UtilsText, NestedListsComeBackAsWritten) {
  const std::vector<std::vector<Ints>> groups{{{1, -2}, {3}}, {}, {{4}}};
  const std::string text = Utils::ToStringFromInt3dArray(groups);
  // Each depth has its own brackets and separator, so one level can be split without touching the
  // next. An empty group is written as {} and survives the way back.
  EXPECT_EQ(text, "[{(1;-2),(3)}.{}.{(4)}]");
  std::vector<std::vector<Ints>> read;
  EXPECT_TRUE(Utils::SplitStringTo3dInt(text, read));
  EXPECT_EQ(read, groups);

  std::vector<Ints> rows;
  // A row that is no list comes back empty instead of being left out, so later rows keep their
  // index.
  Utils::SplitStringTo2dInt("[{1,2}.x]", rows);
  EXPECT_THAT(rows, ElementsAre(Ints{1, 2}, Ints{}));

  std::vector<Utils::Strings> prices;
  // The default form parts rows at dots, which would cut 0.99 in two, so prices need this other
  // form.
  Utils::SplitString2d(Utils::ToStringFromString2dArray({{"0.99", "a"}, {"b"}}, kSemicolonRowsForm), prices,
                       kSemicolonRowsForm);
  EXPECT_THAT(prices, ElementsAre(ElementsAre("0.99", "a"), ElementsAre("b")));
}

TEST(UtilsText, ConvertsSingleValues) {
  // The sense is the reverse of the usual one: zero or empty text gives true, other numbers false.
  EXPECT_TRUE(Utils::toBoolFromString("0") && Utils::toBoolFromString(""));
  EXPECT_FALSE(Utils::toBoolFromString("1") || Utils::toBoolFromString("2"));
  EXPECT_EQ(Utils::toLongFromString("1700000000123"), 1700000000123);
  // Too large a number stops at the limit instead of wrapping.
  EXPECT_EQ(Utils::toInt("99999999999"), INT32_MAX);
  EXPECT_EQ(Utils::toFloat("3e2x"), 300);
  EXPECT_EQ(Utils::toStringFromFloat(1234567), "1.23457e+06");
  EXPECT_EQ(Utils::toStringFromFloat(2), "2");
  // The flag drops the fraction first and then writes two decimals.
  EXPECT_EQ(Utils::toStringFromFloat(12.5f, true), "12.00");
  EXPECT_EQ(Utils::toStringFromIntForDigits(1234567), "1,234,567");
  EXPECT_EQ(Utils::toStringFromIntForDigits(-123456), "-123,456");
  EXPECT_EQ(Utils::toStringFromVec2({12.5f, 3}), "(12.500000|3.000000)");
  EXPECT_EQ(Utils::toVec2FromString("(1.5)"), engine::Vec2(1.5f, 0));
  // Channels wrap to a byte: 300 - 256 = 44, and -1 becomes 255.
  EXPECT_EQ(Utils::toColor3B("{300,128,-1}"), (engine::Color{44, 128, 255}));
  EXPECT_EQ(Utils::toRect("{1,2,3.5,4}"), engine::Rect(1, 2, 3.5f, 4));
}

TEST(UtilsText, FillsPlaceholders) {
  std::string text = "#2 before #1, #1";
  Utils::replaceSign2String(text, "#1", "A#1", "#2", "B");
  EXPECT_EQ(text, "B before A#1, A#1");
  // Only the first sign is removed.
  Utils::removeSignString(text, "#");
  EXPECT_EQ(text, "B before A1, A#1");
  // The search starts again from the front, so a sign that forms across a replacement is replaced too.
  text = "##1";
  Utils::replaceSignString(text, "#1", "1");
  EXPECT_EQ(text, "1");
  text = "#1#1";
  Utils::replaceSignString(text, "#1", "#", 1);
  EXPECT_EQ(text, "#1#1") << "a value that puts the sign back is not replaced again";
  // Pieces count from 0 and empty ones are included, so c is number 2. An index past the end gives
  // empty text.
  EXPECT_EQ(Utils::GetStringSub("a..c", 2, "."), "c");
  EXPECT_EQ(Utils::GetStringSub("a.b", 5, "."), "");
  // No separator: the whole text is one piece, rather than a search that never moves on.
  EXPECT_EQ(Utils::GetStringSub("a.b", 0, ""), "a.b");
  EXPECT_EQ(Utils::GetStringSub("a.b", 1, ""), "");
  Utils::Strings pieces;
  EXPECT_TRUE(Utils::SplitString("{a,b}", pieces, ListForm{"{", "}", ""}));
  EXPECT_EQ(pieces, Utils::Strings{"a,b"});
}

// The editors share their fields as JSON: a number is written as today, and a quote or a backslash stays text.
TEST(UtilsText, WritesKeyValuePairsAsJsonStrings) {
  EXPECT_EQ(Utils::JsonStr("level_id", "12"), R"("level_id":"12")");
  // A line break is escaped as well, so the result stays on one line.
  EXPECT_EQ(Utils::JsonStr("say \"hi\"", "a\\b\n"), R"("say \"hi\"":"a\\b\n")");
  EXPECT_EQ(Utils::JsonStr("", ""), R"("":"")");
}

TEST_F(UtilsTest, WritesStamps) {
  SetClock(2024, 1, 3, 9, 5, 7);
  EXPECT_EQ(Utils::getSystemTimeFormatForDay(), "2024002090507");
  EXPECT_EQ(Utils::getSystemYearDayForWeek(), "202400203");
  EXPECT_EQ(Utils::getSystemTimeFormat(), "202401003090507");
  SetClock(2025, 1, 1, 0, 0, 30);
  // Going back 60 seconds crosses into 2024, a leap year whose last day is number 365. In the next
  // case the last day of 2023 is 364.
  EXPECT_EQ(Utils::getSystemTimeFormatForDay(60), "2024365235930");
  EXPECT_EQ(Utils::getSystemTimeFormatForDay("2024000000030", 60), "2023364235930");
  EXPECT_EQ(Utils::GetTodayLeftTime(), 86370);
}

TEST_F(UtilsTest, MeasuresAcrossYearsInBothDirections) {
  SetClock(2025, 1, 1, 1, 0, 0);
  EXPECT_EQ(Utils::getDaysDistanceDate("2023000000000"), 731);
  // Only 61 minutes have passed, but the hour changed twice, at 0:00 and 1:00.
  EXPECT_EQ(Utils::getHoursDistanceDate("2024365235900"), 2);
  // With a second argument the result is what remains of that span: 100 seconds have passed, so
  // 300 leaves 200, and 50 leaves 0, never less.
  EXPECT_EQ(Utils::getSecondsDistanceDate("2025000005820", 300), 200);
  EXPECT_EQ(Utils::getSecondsDistanceDate("2025000005820", 50), 0);
  EXPECT_EQ(Utils::getSecondsDistanceDate(""), INT32_MAX);

  SetClock(2024, 12, 31, 23, 0, 0);
  EXPECT_EQ(Utils::getSecondsDistanceDate("2025000010000"), -7200);
  EXPECT_EQ(Utils::getMinutesDistanceDate("2025000010000"), -120);
  // Only two hours lie ahead, but midnight is between them, so it counts as a day.
  EXPECT_EQ(Utils::getDaysDistanceDate("2025000010000"), -1);
  EXPECT_EQ(Utils::getSecondsBetweenDatas("2025000000000", "2024365235959"), -1);
  EXPECT_EQ(Utils::distance_year_days(2023, 2025), 0);
}

TEST(UtilsTime, FormatsDurations) {
  EXPECT_EQ(Utils::toStringForHourTime(7200), "02");
  EXPECT_EQ(Utils::toStringForHourTime(7200, true), "2");
  EXPECT_EQ(Utils::toStringForMinuteTime(3725) + Utils::toStringForSecondTime(3725.9f), "0205");
  EXPECT_EQ(Utils::toStringForMinSecTime(6000), "100:00");
  EXPECT_EQ(Utils::toStringForHourMinSecTime(90125.5f), "25:02:05") << "hours do not wrap at a day";
  EXPECT_EQ(Utils::toStringForTime000Int(-3), "000");
}

TEST_F(UtilsTest, PlacesTodayInSchedules) {
  const WeekDay saturday(1, 6);
  // One second more than a day, so the span reaches into a second day.
  const int two_days = 86401;
  EXPECT_TRUE(saturday.IsInWeek(two_days, 7));
  EXPECT_TRUE(saturday.IsInWeek(two_days, 1)) << "the end day is included";
  EXPECT_FALSE(saturday.IsInWeek(two_days, 2));
  EXPECT_FALSE(saturday.IsAcrossWeek(86400));
  EXPECT_EQ(saturday.GetLeftDays(86400, 4), 2);

  // A Monday at 06:00, two days and six hours after Saturday began. From 28 February it is five
  // days, as 2024 has a 29th.
  SetClock(2024, 3, 4, 6);
  EXPECT_EQ(saturday.GetDistanceWeekDaySecs(two_days, WeekDay().day), 2 * 86400 + 21600);
  EXPECT_EQ(MonthDay(2, 28).GetDistanceNowSecs(), 5 * 86400 + 21600);
  EXPECT_TRUE(MonthDay().IsOver({3, 4}));
  EXPECT_FALSE(MonthDay().IsOver({3, 5}));
  EXPECT_EQ(Utils::toMonthDay("7").day, -1);

  // 800 days from 1 January 2023 take in a whole leap year and two turns of the year. The expected
  // week is strftime's %W, where weeks begin on Monday and days before the first Monday are week
  // 0.
  for (int day = 0; day < 800; ++day) {
    SetClock(2023, 1, 1 + day);
    const std::tm now = engine::Clock::LocalTime();
    std::array<char, 4> week{};
    std::strftime(week.data(), week.size(), "%W", &now);
    ASSERT_EQ(Utils::week_num_of_year(), Utils::toInt(week.data())) << day;
  }
}

TEST(UtilsLists, SortsStablyByTheCallersRule) {
  Ints numbers{31, 12, 25, 11};
  // True means that the earlier item must move behind the later one. Equal tens give false, so 12
  // stays ahead of 11. SortVector reports whether anything moved.
  const auto by_tens = [](int, int earlier, int later) { return earlier / 10 > later / 10; };
  EXPECT_TRUE(Utils::SortVector(numbers, by_tens));
  EXPECT_THAT(numbers, ElementsAre(12, 11, 25, 31));
  EXPECT_FALSE(Utils::SortVector(numbers, by_tens));
}

TEST(UtilsLists, SpreadsWorthFromBothEnds) {
  Ints walk;
  // Each index is fed back in to get the next, starting from -1; after the middle the walk begins
  // again at 0.
  for (int index = -1; walk.size() < 7;) walk.push_back(index = Utils::AvgExtractIndex(6, true, index, 0, 5));
  EXPECT_THAT(walk, ElementsAre(0, 5, 1, 4, 2, 3, 0));

  const auto distribute = [](int count, int total) {
    Ints worths{5, 3, 1, 4, 2};
    Ints picks;
    Utils::DistributeAvgWorth(
        worths, [](int, int a, int b) { return a > b; }, picks, count, total, std::identity{});
    return picks;
  };
  EXPECT_THAT(distribute(1, 3), ElementsAre(3));
  EXPECT_THAT(distribute(1, 9), ElementsAre(1));
  // Sorted, the worths are 1 to 5; picks alternate between the ends until four of them add up to
  // 12.
  EXPECT_THAT(distribute(4, 12), ElementsAre(1, 5, 2, 4));
}

TEST_F(UtilsTest, Shuffles) {
  std::set<Ints> orders;
  for (int i = 0; i < 100; ++i) {
    Ints pairs{1, 2, 3, 4};
    Utils::RandomSortVector(pairs);
    orders.insert(pairs);
  }
  // Each item changes halves, which leaves just four orders for four items. A hundred rounds make
  // it very unlikely that one is missed.
  EXPECT_EQ(orders, (std::set<Ints>{{3, 4, 1, 2}, {4, 3, 1, 2}, {3, 4, 2, 1}, {4, 3, 2, 1}}));

  const Ints sorted{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  using enum Utils::EShuffle;
  for (const auto mode : {kProcessRandom, kFixedSeed, kClockSeed, kSwapForward}) {
    Ints mixed = sorted;
    // The 2 keeps the first two items in place, while the rest must still be the same items in
    // another order.
    Utils::RandomSortVector(mixed, mode, 2);
    EXPECT_NE(mixed, sorted);
    EXPECT_TRUE(mixed[0] == 0 && mixed[1] == 1 && std::ranges::is_permutation(mixed, sorted));
  }
}
