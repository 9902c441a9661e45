/*
 * Checks the wallet: payments by economy id, payouts up to a cap, gems standing in for missing
 * coins, and balances per map. SetUp adds two price rows and restarts so that the list knows them;
 * each test then starts from 100 coins and no gems. A payment returns whether it went through and
 * writes what it took into a package, so refused payments are checked on both the package and the
 * balance.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/WealthPackage.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EGameEconomyId.h"
#include "Classes/Implementary/Data/Static/StaticEconomyTbl.h"
#include "Tests/Support/ModelTest.h"

namespace {

class EconomyListTest : public ModelTest {
 protected:
  // Costs 50 coins and 10 gems and pays out 20 coins; the other costs 30 coins and nothing else.
  static constexpr EGameEconomyId kMixed{77};
  static constexpr EGameEconomyId kCoinsOnly{78};

  void SetUp() override {
    Start();
    AddRows(StaticEconomyTbl::SharedStaticEconomyTbl(), R"([
      {"ID": 77, "Name": "", "Type": 0, "ConsumeCoin": 50, "ProduceCoin": 20, "ConsumeGem": 10, "ProduceGem": 0},
      {"ID": 78, "Name": "", "Type": 0, "ConsumeCoin": 30, "ProduceCoin": 0, "ConsumeGem": 0, "ProduceGem": 0}])");
    // The price entries are made from the rows at a start, so rows added later need another one.
    Restart();
  }

  static EconomyList& wallet() { return User().GetEconomyList(); }
};

TEST_F(EconomyListTest, APaymentTakesAllOrNothing) {
  WealthPackage paid;
  wallet().EconomyForceProduce({.gems = 5});
  // Five gems are short of ten, and the 100 coins that would do must stay untouched.
  EXPECT_FALSE(wallet().EconomyConsume(kMixed, paid));
  // Four times 30 is 120, more than the 100 coins held.
  EXPECT_FALSE(wallet().EconomyConsumeForCoin(kCoinsOnly, 4, paid));
  EXPECT_FALSE(wallet().EconomyConsumeForGem(kCoinsOnly, 1, paid)) << "it has no gem price";
  EXPECT_FALSE(wallet().EconomyConsumeForCoin(kCoinsOnly, -1, paid));
  // 30 times this count is 4,294,967,310, which is 14 more than 32 bits can hold; a wrapped amount
  // would look affordable.
  EXPECT_FALSE(wallet().EconomyConsumeForCoin(kCoinsOnly, 143'165'577, paid)) << "the amount would wrap round to 14";
  EXPECT_EQ(paid, WealthPackage{});

  wallet().EconomyForceProduce({.gems = 5});
  EXPECT_TRUE(wallet().EconomyConsume(kMixed, paid));
  // The package holds signed changes, so what was paid is negative.
  EXPECT_EQ(paid, (WealthPackage{-50, -10, 0}));
  Restart();
  EXPECT_EQ(wallet().user_economy(), (WealthPackage{50, 0, 0}));

  wallet().set_user_economy({.coins = -5, .gems = 10});
  EXPECT_TRUE(wallet().EconomyForceConsume({.gems = 4})) << "the coins are not asked for";
  // Six gems would cover the four, but the missing coin refuses the whole payment and the gems
  // stay at 6.
  EXPECT_FALSE(wallet().EconomyForceConsume({.coins = 1, .gems = 4}));
  EXPECT_EQ(wallet().user_economy(), (WealthPackage{-5, 6, 0}));
}

// Each payment that meets an economy id with no entry is told by its own name, and takes nothing.
TEST_F(EconomyListTest, APaymentForAnUnknownPriceIsToldByItsName) {
  constexpr EGameEconomyId kUnknown{76};
  WealthPackage paid;
  // These three share one signature and can be called through a member pointer; EconomyConsume
  // takes no count and is checked on its own after the loop.
  const struct {
    const char* name;
    bool (EconomyList::*pay)(EGameEconomyId, int, WealthPackage&);
  } payments[] = {{"EconomyConsumeForCoin", &EconomyList::EconomyConsumeForCoin},
                  {"EconomyConsumeForGem", &EconomyList::EconomyConsumeForGem},
                  {"EconomyConsumeForCrystal", &EconomyList::EconomyConsumeForCrystal}};
  for (const auto& payment : payments) {
    EXPECT_FALSE((wallet().*payment.pay)(kUnknown, 1, paid));
    EXPECT_THAT(log().TakeComplaints(),
                testing::MatchesRegex(fmt::format("[^ ]*/EconomyList.cpp function:{} line:[0-9]+\n", payment.name)));
  }
  EXPECT_FALSE(wallet().EconomyConsume(kUnknown, paid));
  EXPECT_THAT(log().TakeComplaints(),
              testing::MatchesRegex("[^ ]*/EconomyList.cpp function:EconomyConsume line:[0-9]+\n"));
  EXPECT_EQ(paid, WealthPackage{});
  EXPECT_EQ(wallet().user_economy(), (WealthPackage{100, 0, 0}));

  EXPECT_EQ(EconomyInfo::Create(kUnknown), nullptr) << "an entry is never made without its row";
  EXPECT_THAT(log().TakeComplaints(), testing::HasSubstr("coin_data_ is null !"));
}

TEST_F(EconomyListTest, APayoutStopsAtTheCap) {
  struct Case {
    int held;
    int added;
    int after;
  };
  // The payout is 20 coins and the cap 99,999,999. Nine below the cap only 9 are added, and that
  // is the amount reported. A balance already above the cap gets nothing but is not cut down
  // either.
  for (const Case& each : std::vector<Case>{
           {99'999'990, 9, 99'999'999},
           {-5, 20, 15},
           {99'999'999, 0, 99'999'999},
           {100'000'050, 0, 100'000'050},
       }) {
    SCOPED_TRACE(each.held);
    wallet().set_user_economy({.coins = each.held});
    EXPECT_EQ(wallet().EconomyProduce(kMixed).coins, each.added);
    EXPECT_EQ(wallet().user_economy().coins, each.after);
  }
  // Adding the largest int to the first balance would overflow, so the room below the cap has to
  // be worked out before the sum.
  for (const int held : {99'999'990, -5}) {
    wallet().set_user_economy({.coins = held});
    wallet().EconomyForceProduce({.coins = std::numeric_limits<int>::max()});
    EXPECT_EQ(wallet().user_economy().coins, 99'999'999) << held;
  }
}

TEST_F(EconomyListTest, GemsCoverAShortfallRoundedUp) {
  // Coins per gem, read from the wallet so that the figures below follow the ratio.
  const int ratio = static_cast<int>(wallet().value_ratio());
  wallet().set_user_economy({.coins = 100, .gems = 2});
  EXPECT_EQ(wallet().GemCost(100), 0);
  // One missing coin already costs a whole gem.
  EXPECT_EQ(wallet().GemCost(101), 1);
  EXPECT_EQ(wallet().GemCost(100 + 2 * ratio), 2);
  EXPECT_EQ(wallet().CoinCost(100 + 2 * ratio), 100);
  EXPECT_TRUE(wallet().CanCoinCost(100 + 2 * ratio));
  // One coin beyond what two gems cover needs a third gem, which the wallet lacks.
  EXPECT_FALSE(wallet().CanCoinCost(101 + 2 * ratio));
}

TEST_F(EconomyListTest, EachMapKeepsItsOwnCoinsButGemsAreShared) {
  MapList& maps = User().GetMapList();
  wallet().EconomyForceProduce({.coins = 400});
  maps.GoMap(2);
  wallet().EconomyForceProduce({.coins = 7, .gems = 3});
  Restart();
  // The restart returns to the first map: 100 and 400 make 500. The 7 coins stayed on map 2, which
  // began with its own 100, while the 3 gems show on both.
  EXPECT_EQ(wallet().user_economy(), (WealthPackage{500, 3, 0}));
  maps.GoMap(2);
  EXPECT_EQ(wallet().user_economy(), (WealthPackage{107, 3, 0}));
}

}  // namespace
