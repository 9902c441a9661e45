/*
 * Checks energy, experience, cake, piggy, boosters and the subscriber's day on a game that the
 * fixture starts before each test. A test changes the model directly or writes a raw record with
 * Store, then calls Restart, which reads the records again and, given a clock command, moves the
 * time. What the getters or the stored text show after that tells what was saved and how the time
 * away was settled. Rows added to a static table before a Restart are in force after it.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "Classes/Implementary/Data/Dynamic/Lookups.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/VipDaySignInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/PurchaseInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/PurchaseList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EConstantID.h"
#include "Classes/Implementary/Data/Ids/EFunctionPropId.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/ConstantTbl.h"
#include "Classes/Implementary/Data/Static/FunctionPropTbl.h"
#include "Classes/Implementary/Data/Static/PiggyGradeTbl.h"
#include "Classes/Implementary/Data/Static/PlayerGradeTbl.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Engine/Base/Ref.h"
#include "Tests/Support/ModelTest.h"

namespace {

// Seconds for one unit of energy to come back. The countdown texts below are worked out by hand
// from this value.
constexpr int kPeriod = 1200;

class PlayerInfoTest : public ModelTest {
 protected:
  void SetUp() override {
    Start();
    // A fatal failure here keeps the test body from running, so a changed constant shows up as one
    // message and not as many wrong countdowns.
    ASSERT_EQ(ConstantValue(EConstantID::kEnergyRecoverSeconds), kPeriod);
  }

  static PlayerInfo& player() { return User().GetPlayerInfo(); }
  // Dereferences the lookup without a check, so the id must have a booster in the list.
  static FunctionPropInfo& booster(EFunctionPropId id) {
    return *User().GetFunctionPropList().function_prop_info_for_id(id);
  }
};

TEST_F(PlayerInfoTest, ExperienceRaisesOneLevelACallAndStopsAtTheTop) {
  player().SavePlayerInfo();
  EXPECT_EQ(Stored(ERecordId::kPlayer), "{1,0,1,5,,1,,,0,1,0}");
  const int needed = player().GetPlayerExpMax();
  EXPECT_FALSE(player().AddPlayerExp(needed - 1));
  // The two gains add up to needed + 1000. Paying for level 2 leaves 1000, enough for the next
  // level too, but a call raises one level only, so the surplus stays and is_fulfil_gradeup()
  // reports it.
  EXPECT_TRUE(player().AddPlayerExp(1001));
  Restart();
  EXPECT_EQ(player().cur_player_level(), 2);
  EXPECT_EQ(player().cur_player_exp(), 1000);
  EXPECT_TRUE(player().is_fulfil_gradeup());

  // As a lifetime total, needed is level 2 with nothing left over, which is less than the player
  // already holds.
  player().ForceUpdatePlayerTotalExp(needed);
  EXPECT_EQ(player().cur_player_exp(), 1000) << "a restore lowers nothing";
  player().ForceUpdatePlayerTotalExp(10'000'000);
  // At the top a further gain must neither add a level nor move the percentage past 100.
  player().AddPlayerExp(50);
  EXPECT_EQ(player().cur_player_level(), PlayerGradeTbl::SharedPlayerGradeTbl().player_grade_size());
  EXPECT_EQ(player().GetPlayerExpPercent(), 100);
}

// The record is counted; clearing it gives every field back its start, stamps included, and leaves its holders be.
TEST_F(PlayerInfoTest, ClearingGivesEveryFieldItsStartAndKeepsTheRecordsHolders) {
  // Takes a second reference to the record. A count of 2 after Clear() means that the user's data
  // still points to this object: it was reset in place, not replaced.
  const engine::RefPtr<PlayerInfo> held = &player();
  player().AddPlayerExp(player().GetPlayerExpMax() + 5);
  player().ConsumeEnergy();
  player().AddNoLimitEnergy(60);
  player().AddCurPiggyProgress();
  player().Clear();
  EXPECT_EQ(held->reference_count(), 2);
  player().SavePlayerInfo();
  EXPECT_EQ(Stored(ERecordId::kPlayer), "{1,0,1,5,,1,,,0,1,0}");
  EXPECT_FALSE(player().IsEnergyNoLimit());
}

// Levels beyond tables that an update made shorter: the player's and the cake's stand as stored and read the top rows;
// the piggy, whose values are its own row's only, is shown at the top, at the start and on coming back alike.
TEST_F(PlayerInfoTest, StoredLevelsBeyondTheirTablesReadTheTopRows) {
  // The fields that matter are the level 9999, the experience 5, the energy -3 with an empty stamp
  // behind it, the cake's level 50 and, next to last, the piggy's level 77.
  Store(ERecordId::kPlayer, "{9999,5,1,-3,,50,,,0,77,0}");
  Restart();
  EXPECT_EQ(player().cur_player_level(), 9999);
  EXPECT_GT(player().GetPlayerExpMax(), 0);
  EXPECT_EQ(player().cur_cake_lv(), 50);
  EXPECT_TRUE(player().IsCurCakeLvMax());
  EXPECT_GT(player().GetCurCakeTotalNum(), 0);
  const int top_piggy = PiggyGradeTbl::SharedPiggyGradeTbl().GetPiggyGradeMax();
  EXPECT_EQ(player().cur_piggy_lv(), top_piggy);
  // The stored -3 reads as 0, so one period brings the energy to 1.
  player().Tick(kPeriod);
  EXPECT_EQ(player().cur_energy_num(), 1) << "missing energy recovers even without a stamp";
  player().SavePlayerInfo();
  EXPECT_THAT(Stored(ERecordId::kPlayer), testing::StartsWith("{9999,5,1,1,")) << "a save keeps the level";

  Store(ERecordId::kPlayer, "{9999,5,1,5,,50,,,0,77,0}");
  player().ReadPlayerInfo(/*is_playing=*/false);
  EXPECT_EQ(player().cur_piggy_lv(), top_piggy) << "on coming back to the front";
  EXPECT_GT(player().GetCurPiggyProgressMax(), 0);
}

TEST_F(PlayerInfoTest, EnergyComesBackOneUnitAPeriod) {
  // The argument dates the use 1200 seconds back. The unit is due at once, but the running game
  // has not settled it yet; the next read of the row does.
  EXPECT_TRUE(player().ConsumeEnergy(kPeriod));
  EXPECT_EQ(player().cur_energy_num(), 4);
  EXPECT_EQ(player().GetRecorverEnergyTimeStr(), "00:00") << "taken from full a period ago, no unit is on its way";
  Restart();
  EXPECT_TRUE(player().IsFullEnergy()) << "the unit comes back when the row is read again";
  for (int unit = 0; unit < 5; ++unit) EXPECT_TRUE(player().ConsumeEnergy());
  EXPECT_FALSE(player().ConsumeEnergy());
  EXPECT_EQ(player().GetUIEnergyDifferNum(), 5);
  // 1135 of the 1200 seconds pass, so 65 remain. A unit given with keep_timer leaves that
  // countdown running: 01:05 still shows, and 65 seconds later the timer's own unit makes it 2.
  player().Tick(kPeriod - 65);
  player().RecoverEnergy(1, /*keep_timer=*/true);
  EXPECT_EQ(player().GetRecorverEnergyTimeStr(), "01:05");
  player().Tick(65);
  EXPECT_EQ(player().cur_energy_num(), 2);
  // Three units are missing and a new period has just begun, hence three whole periods.
  EXPECT_EQ(player().GetFullEnergyRecoverTime(), 3 * kPeriod);
}

TEST_F(PlayerInfoTest, TimeAwayAndAnUnfinishedLevelAreSettledAtTheStart) {
  constexpr int kNone = -1;
  // Ages are in seconds. The result is the stored units plus the whole periods since the stamp,
  // less 1 for an unfinished level, cut to the full 5. What is left of the last period is the
  // countdown: 3000 seconds are two periods of 1200 and 600 more, so 600 remain, 10:00.
  const struct {
    const char* what;
    int units, stamp_age, level_age, unlimited_ended_ago;
    int units_after;
    const char* countdown;
    int units_at_next_start = kNone;  // kNone: as at the first.
  } cases[] = {
      {"two periods", 2, 3000, kNone, kNone, 4, "10:00"},
      {"two periods, less the level", 2, 3000, 1000, kNone, 3, "10:00"},
      {"more than a refill pays for the level", 4, 3000, 1000, kNone, 5, "00:00"},
      {"full, level a moment ago", 5, kNone, 200, kNone, 4, "16:40"},
      // Charged as of the level's start, long ago: the unit is back at the next reading.
      {"full, level long ago", 5, kNone, 5000, kNone, 4, "00:00", 5},
      {"level begun under unlimited energy", 5, kNone, 200, 100, 5, "00:00"},
      {"level begun after it", 5, kNone, 200, 300, 4, "16:40"},
      {"clock set back a little", 2, -60, kNone, kNone, 2, "21:00"},
      // Without a stamp the units would never come back.
      {"below full without a stamp", 3, kNone, kNone, kNone, 3, "20:00"},
  };
  // In the third row 4 + 2 - 1 is 5: the level is charged before the cut to 5, as the other order
  // would leave 4. A level begun from full 200 seconds ago starts a period then, which leaves 1000
  // seconds, 16:40. A stamp 60 seconds ahead lengthens the wait to 1260, 21:00.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto stamp = [](int age) { return age == kNone ? "" : StampAgo(age); };
    // The 900 seconds are stored by their start, so a period that ended 100 seconds ago began 1000
    // ago. A level begun 200 seconds ago falls inside it and costs nothing; with an end 300
    // seconds ago it falls after it.
    const std::string unlimited =
        c.unlimited_ended_ago == kNone ? ",0" : StampAgo(c.unlimited_ended_ago + 900) + ",900";
    Store(ERecordId::kPlayer, fmt::format("{{1,0,1,{},{},1,,{},1,0}}", c.units, stamp(c.stamp_age), unlimited));
    // The last field is the start of the unfinished level, which is kept in the login row and not
    // in the player's.
    Store(ERecordId::kLoginDays, fmt::format("{{{0},{0},1,1,1,0,,{1}}}", StampAgo(0), stamp(c.level_age)));
    // The second start shows that the first one saved what it settled, so the level is not charged
    // twice.
    for (int start = 0; start < 2; ++start) {
      Restart();
      EXPECT_EQ(player().cur_energy_num(),
                start == 1 && c.units_at_next_start != kNone ? c.units_at_next_start : c.units_after);
      EXPECT_EQ(player().GetRecorverEnergyTimeStr(), c.countdown);
    }
  }
}

TEST_F(PlayerInfoTest, ARecoveryPeriodOfNoTimeRefillsAtOnce) {
  // Puts 0 in place of the 1200 that SetUp has already checked.
  AddRows(ConstantTbl::SharedConstantTbl(), R"([{"ID": 15, "Name": "EnergyRecoverSeconds", "Value": 0}])");
  Store(ERecordId::kPlayer, fmt::format("{{1,0,1,2,{},1,,,0,1,0}}", StampAgo(3000)));
  Restart();
  EXPECT_TRUE(player().IsFullEnergy());
  EXPECT_TRUE(player().ConsumeEnergy());
  player().Tick(1);
  EXPECT_TRUE(player().IsFullEnergy());
}

// However far the clock goes back, the unit on its way is at most a day away, and the stamp is moved to match.
TEST_F(PlayerInfoTest, AClockSetFarBackCostsAtMostADay) {
  player().ConsumeEnergy();
  Restart("clock -3d");
  // One unit is missing and its stamp lies three days ahead, yet the wait is cut to a day.
  EXPECT_EQ(player().GetFullEnergyRecoverTime(), 86'400);
  Restart("clock +23h");
  // 23 of the 24 hours have passed. Had the stamp not been moved, the clock would still be about
  // two days behind it.
  EXPECT_EQ(player().GetRecorverEnergyTimeStr(), "60:00");
  Restart("clock +1h");
  EXPECT_TRUE(player().IsFullEnergy());
}

TEST_F(PlayerInfoTest, AnEnergyBoosterBecomesUnlimitedEnergyAtOnce) {
  FunctionPropInfo& drink = booster(EFunctionPropId::kEnergyMedium);
  ASSERT_EQ(drink.GetEnergyMinutes(), 60);
  // Both ways of getting the booster turn into time and leave no stock: 1 + 2 boosters of 60
  // minutes are 3 hours.
  drink.AddProp(1);
  drink.RewardProp(2);
  EXPECT_EQ(drink.GetStack(), 0);
  Restart();  // In the very second of the grant.
  EXPECT_EQ(player().GetNolimitEnergyTimeStr(), "3h");
  // Under unlimited energy nothing is taken and the answer is false, the same as when no unit is
  // left. It turns true once the last minute is over.
  EXPECT_FALSE(player().ConsumeEnergy());
  Restart("clock +179m");
  EXPECT_EQ(player().GetNolimitEnergyTimeStr(), "01:00");
  Restart("clock +1m");
  EXPECT_TRUE(player().ConsumeEnergy());
}

TEST_F(PlayerInfoTest, AGrantAfterAPeriodStoredWithoutItsStartRunsInFull) {
  // The 900 seconds have an empty start in front of them. Were they added to the grant, 45:00
  // would be left after half an hour instead of 30:00.
  Store(ERecordId::kPlayer, "{1,0,1,5,,1,,,900,1,0}");
  Restart();
  player().AddNoLimitEnergy(3600);
  Restart("clock +30m");
  EXPECT_TRUE(player().IsEnergyNoLimit());
  EXPECT_EQ(player().GetNolimitEnergyTimeStr(), "30:00");
}

TEST_F(PlayerInfoTest, ABoosterUnlocksOnlyAfterItsLevel) {
  EXPECT_FALSE(player().UnlockCake());
  WinAll(101, booster(EFunctionPropId::kCake).function_prop().level_id_limit());
  EXPECT_TRUE(player().UnlockCake());
  Restart();
  EXPECT_TRUE(booster(EFunctionPropId::kCake).is_unlock());
  EXPECT_FALSE(booster(EFunctionPropId::kCake).CanUse()) << "none in stock";
  EXPECT_FALSE(booster(EFunctionPropId::kSugar).is_unlock());
}

TEST_F(PlayerInfoTest, StoredBoosterFlagsMatchByPositionAndLeaveTheRestAsCreated) {
  // Revive 1 is open from the start and is stored locked; 3 is stored unlocked; 4 has an empty group, 5 a value
  // that is not 0; the boosters past the last group keep what they were given; a group past the list is ignored.
  Store(ERecordId::kFunctionProps, "[{1}.{1}.{0}.{}.{7}]");
  Restart();
  const FunctionPropList& list = User().GetFunctionPropList();
  EXPECT_FALSE(booster(EFunctionPropId::kGuestRevive).is_unlock());
  EXPECT_TRUE(booster(EFunctionPropId::kMomentCookFinish).is_unlock());
  EXPECT_FALSE(booster(EFunctionPropId::kNoCookFailed).is_unlock());
  EXPECT_FALSE(booster(EFunctionPropId::kDoubleFoodIncome).is_unlock());
  EXPECT_TRUE(booster(EFunctionPropId::kConditionRevive).is_unlock());
  EXPECT_FALSE(booster(EFunctionPropId::kSugar).is_unlock());
  // Writes many empty places and then an unlocked group beyond the list. A row without a group for
  // a booster leaves it as created, so the first revive is open again.
  Store(ERecordId::kFunctionProps, fmt::format("[{}{{0}}]", std::string(3 * list.function_prop_size(), '.')));
  Restart();
  EXPECT_TRUE(booster(EFunctionPropId::kGuestRevive).is_unlock());
}

TEST_F(PlayerInfoTest, BoosterLookupsSkipUnknownIdsAndSetEnergyApart) {
  constexpr int kNoSuchBooster = 99;
  constexpr int kInstantCook = ToInt(EFunctionPropId::kMomentCookFinish);
  constexpr int kNoScorch = ToInt(EFunctionPropId::kNoCookFailed);
  constexpr int kShortEnergy = ToInt(EFunctionPropId::kEnergyShort);
  constexpr int kMediumEnergy = ToInt(EFunctionPropId::kEnergyMedium);
  const FunctionPropList& list = User().GetFunctionPropList();
  // The position counts among the ids that remain: with the energy booster and the unknown id
  // skipped, instant cook is 0 and no-scorch is 1.
  EXPECT_EQ(list.GetPropExceptEnergy({kShortEnergy, kNoSuchBooster, kInstantCook, kNoScorch}, 1),
            &booster(EFunctionPropId::kNoCookFailed));
  EXPECT_EQ(list.GetPropExceptEnergy({kShortEnergy, kInstantCook}, 1), nullptr);
  // Of several energy boosters, the first in the order of the ids is taken.
  EXPECT_EQ(list.GetEnergyProp({kInstantCook, kNoSuchBooster, kMediumEnergy, kShortEnergy}),
            &booster(EFunctionPropId::kEnergyMedium));
  EXPECT_EQ(list.GetEnergyProp({kInstantCook, kNoScorch}), nullptr);
  log().Allow("FunctionPropList.cpp function:function_prop_info ");
  // The size is one past the last position, so the answer is null and the log names the function.
  EXPECT_EQ(list.function_prop_info(list.function_prop_size()), nullptr);
  EXPECT_TRUE(log().Saw("FunctionPropList.cpp function:function_prop_info "));
  EXPECT_FALSE(log().Saw("Assert failed")) << "the place alone";

  EXPECT_EQ(booster(EFunctionPropId::kEnergyShort).GetEnergyTimeStr(0), "");
  EXPECT_EQ(booster(EFunctionPropId::kMomentCookFinish).GetEnergyTimeStr(2), "");
  EXPECT_EQ(booster(EFunctionPropId::kEnergyShort).GetEnergyTimeStr(2), "30" + GameText(EStringId::kUnitMinutes));
}

TEST_F(PlayerInfoTest, ABatchOfCakesIsCutToWhatFits) {
  const int room = player().GetCurCakeTotalNum();
  // Leaves room for one cake. The batch does not fit whole, so the reward fills the stock and
  // drops the rest instead of passing the limit.
  player().GetCurCakeProp()->AddProp(room - 1);
  EXPECT_TRUE(player().IsCurCakeRewardLess());
  EXPECT_TRUE(player().GetCurCakeReward());
  EXPECT_EQ(player().GetCurCakeNum(), room);

  // Read straight after a reward, so this is the whole wait. An hour later exactly 3600 seconds
  // are gone; the clock set to another date then gives the whole wait again.
  const float period = player().cur_cake_reward_time();
  player().GetCurCakeProp()->UseProp();
  Restart("clock +1h");
  EXPECT_EQ(player().cur_cake_reward_time(), period - 3600);
  EXPECT_FALSE(player().GetCurCakeReward());
  Restart("clock 2026-01-01");
  EXPECT_EQ(player().cur_cake_reward_time(), period);
}

TEST_F(PlayerInfoTest, ThePiggyFillsToTwiceItsSizeAndHandsOnTheOverflow) {
  EXPECT_FALSE(player().GetCurPiggyReward());
  const int most = player().GetCurPiggyProgressMax();
  // Progress stops at twice the size. The payout takes one size, and the other moves into the
  // piggy of level 2.
  for (int win = 0; win < 3 * most; ++win) player().AddCurPiggyProgress();
  EXPECT_EQ(player().cur_piggy_progress(), 2 * most);
  EXPECT_EQ(player().GetCurPiggyRealGetGem(), most);
  EXPECT_TRUE(player().GetCurPiggyReward());
  Restart();
  EXPECT_EQ(player().cur_piggy_lv(), 2);
  EXPECT_EQ(player().cur_piggy_progress(), most);
}

TEST_F(PlayerInfoTest, ABoosterWithoutItsRowIsNotMade) {
  EXPECT_EQ(FunctionPropInfo::Create(9999), nullptr);
  EXPECT_THAT(log().TakeComplaints(), testing::HasSubstr("function_prop_ is null !"));
}

TEST_F(PlayerInfoTest, ABoughtFirstPiggyStoresTheThirdEvenAboveAShortTable) {
  player().GetDefaultPiggyPurchaseInfo()->set_purchase_count(1);
  // The restart reads purchases from their record, so this one has to be saved first.
  User().GetPurchaseList().SavePurchaseInfos();
  PiggyGradeTbl& piggies = PiggyGradeTbl::SharedPiggyGradeTbl();
  piggies.Clear();
  AddRows(piggies, R"([
    {"ID": 1, "PurchaseId": 15, "LevelGem": 2, "LimitGem": 24},
    {"ID": 2, "PurchaseId": 16, "LevelGem": 6, "LimitGem": 60}])");
  Restart();
  // The level shown is cut to the last row, 2, while the record holds 3. The third piggy therefore
  // appears as soon as its row is there.
  EXPECT_EQ(player().cur_piggy_lv(), 2);
  EXPECT_THAT(Stored(ERecordId::kPlayer), testing::EndsWith(",3,0}"));
  AddRows(piggies, R"([{"ID": 3, "PurchaseId": 17, "LevelGem": 10, "LimitGem": 140}])");
  Restart();
  EXPECT_EQ(player().cur_piggy_lv(), 3);
}

TEST_F(PlayerInfoTest, ASubscribersDayIsArmedAgainAcrossNewYear) {
  Restart("clock 2026-12-31");
  // This reference is used across the restarts below, so a start has to refill the object and not
  // replace it.
  VipDaySignInfo& vip = User().GetVipDaySignInfo();
  const int changes = vip.VipChangeDayWorkCount();
  vip.UpdateVipChangeDayWorkCount();
  vip.GetDaySubGift();
  // A day before the stored one is not a new day: the gift stays taken and the change stays spent.
  Restart("clock 2026-12-30");
  EXPECT_TRUE(vip.GetVipDaySignInfo()->is_get_gift());
  EXPECT_EQ(vip.VipChangeDayWorkCount(), changes - 1);
  // Here a new day does begin, although the day of the year falls from 365 to 1. The gift is due
  // again and the spent change is given back.
  Restart("clock 2027-01-01");
  EXPECT_TRUE(vip.GetVipDaySignInfo()->is_active());
  EXPECT_EQ(vip.VipChangeDayWorkCount(), changes);
}

// A change spent writes today's row before the gift is taken: a start later that day still offers the gift.
TEST_F(PlayerInfoTest, ASubscribersGiftStaysDueAfterARestartOnTheSameDay) {
  Restart("clock 2026-12-31");
  VipDaySignInfo& vip = User().GetVipDaySignInfo();
  vip.UpdateVipChangeDayWorkCount();
  Restart("clock +1h");
  EXPECT_FALSE(vip.GetVipDaySignInfo()->is_get_gift());
  EXPECT_TRUE(vip.GetVipDaySignInfo()->is_active());
}

}  // namespace
