/*
 * Checks the shop's products from catalogue to delivery: their rewards, their prices, the record
 * of sales, the choice of a pack and the granting of missed purchases. The game is booted first in
 * each test, because the lists and the static tables are reached through the running game. Prices
 * come from the store when it has given a usable one and from the catalogue otherwise. Deliveries
 * are judged by what they leave behind, namely gems, held props, consume calls and recorded
 * events.
 */
#include "Classes/Implementary/Data/Ids/EFunctionPropId.h"
#include "Classes/Implementary/Data/Ids/EPurchaseId.h"
#include "Classes/Implementary/Data/Static/StaticPurchaseTbl.h"
#include "Classes/Implementary/Data/Static/StaticRewardTbl.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Tests/Support/EconomyTest.h"

using namespace testing;

namespace {

class PurchaseListTest : public EconomyTest {
 protected:
  static PurchaseList& purchases() { return User().GetPurchaseList(); }
};

// A sale pays the shop item's economy entry and a late delivery the reward's.
TEST_F(PurchaseListTest, EveryProductPaysTheSameOnBothRoads) {
  ASSERT_TRUE(BootMap());
  for (const auto& [id, row] : StaticPurchaseTbl::SharedStaticPurchaseTbl().static_purchase_tbl()) {
    const PurchaseInfo& product = *Product(id);
    ASSERT_TRUE(product.GetShopItemInfo() && product.GetRewardInfo()) << id;
    EXPECT_EQ(product.GetShopItemInfo()->GetEconomyInfo(), product.GetRewardInfo()->GetRewardEconomy()) << id;
    EXPECT_EQ(purchases().GetPurchaseInfoForSku(row->sku()), &product);
  }
  // Must come before the call, since the bad index is expected to write this complaint.
  log().Allow("PurchaseList.cpp function:GetPurchaseInfoForIndex ");
  EXPECT_EQ(purchases().GetPurchaseInfoForIndex(-1), nullptr);
  EXPECT_TRUE(log().Saw("PurchaseList.cpp function:GetPurchaseInfoForIndex "));
  EXPECT_FALSE(log().Saw("Assert failed")) << "by its place alone";
}

TEST_F(PurchaseListTest, PricesComeFromTheStoreOrElseTheCatalogue) {
  ASSERT_TRUE(BootMap());
  EXPECT_EQ(Product(EPurchaseId::kHot)->GetPruchasePriceStr(), "TEST 4.99");
  EXPECT_EQ(Product(EPurchaseId::kHot)->GetPruchasePriceCents(), 499);
  EXPECT_EQ(Product(EPurchaseId::kDiscount)->GetProductGemStr(), "1,400");
  EXPECT_EQ(Product(EPurchaseId::kHot)->GetPruchaseDiscountStr(), "");
  EXPECT_EQ(Product(EPurchaseId::kNewPlayerGift)->GetPruchaseDiscountStrNum(), "-70%");

  const StaticPurchase& row = *Product(EPurchaseId::kNewPlayerGift)->static_purchase();
  // The number is read from the front of the text. At 3.98 the store asks twice the catalogue
  // price, so the old price is doubled too.
  purchases().RecordLocalPrice(row.sku(), "3.98 euros", false);
  EXPECT_FLOAT_EQ(Product(EPurchaseId::kNewPlayerGift)->GetPurchaseOldPrice(), 2 * row.old_price());
  // No number, a negative one, a NaN and an absurdly large one are all refused, and the catalogue
  // price answers instead.
  for (const char* rubbish : {"free", "-3", "nan", "1e30"}) {
    purchases().RecordLocalPrice(row.sku(), rubbish, false);
    EXPECT_EQ(Product(EPurchaseId::kNewPlayerGift)->GetPurchasePrice(), row.price()) << rubbish;
  }

  // A catalogue price of nothing gives no exchange rate: the old price stays as the catalogue has it.
  purchases().RecordLocalPrice(row.sku(), "3.98", false);
  const float price = row.price();
  const_cast<StaticPurchase&>(row).set_price(0);
  EXPECT_FLOAT_EQ(Product(EPurchaseId::kNewPlayerGift)->GetPurchaseOldPrice(), row.old_price());
  // The row belongs to the shared table, so its price is put back. EXPECT does not leave the test,
  // so this line runs even if the check above fails.
  const_cast<StaticPurchase&>(row).set_price(price);
}

TEST_F(PurchaseListTest, SalesAreStoredByPositionAndOrderTheGifts) {
  // Groups match products by position, and an empty or short group is accepted. The first gives
  // product 1 its count of 2.
  ASSERT_TRUE(BootMap("store purchases [{0,1.98,2,0,1};{};{0,4.99}]"));
  EXPECT_EQ(Product(1)->purchase_count(), 2);
  EXPECT_FALSE(Product(1)->is_new_user_for_sub());
  EXPECT_TRUE(Product(EPurchaseId::kHot)->is_new_user_for_sub());
  EXPECT_EQ(purchases().GetAllPruchaseSum(), 5);

  // Products 20 and 21 are subscriptions, so five sales join the two stored ones and make 7. The
  // restart below shows that they were saved.
  for (const int id : {8, 8, 9, 9, 10, 20, 21}) Product(id)->Purchase();
  ASSERT_TRUE(Play("quit"));
  ASSERT_TRUE(Boot("--sandbox"));
  std::vector<int> gifts;
  purchases().GetUsrShopGiftIds(gifts);
  // More sales come first and equal ones go by id: 8 and 9 sold twice, 10 once and 7 not at all.
  EXPECT_THAT(gifts, ElementsAre(8, 9, 10, 7));
  EXPECT_EQ(purchases().GetPurchaseTotalCount(), 7) << "subscriptions are dated, not counted";
  EXPECT_EQ(purchases().GetVipTypeFeatureParamValueIndex(), 2);
  ASSERT_TRUE(Play("clock +40d"));
  EXPECT_EQ(purchases().GetVipTypeFeatureParamValueIndex(), 0);
}

TEST_F(PurchaseListTest, ChoosesTwoPacksForANeed) {
  ASSERT_TRUE(BootMap());
  for (const auto& [need, accurate, expectant] :
       {std::tuple{0, 1, 3}, {20, 2, 3}, {100, 3, 6}, {1399, 6, 6}, {1400, 0, 6}}) {
    EXPECT_EQ(purchases().GetAccuratePurchase(need), Product(accurate)) << need;
    EXPECT_EQ(purchases().GetExpectantPurchase(need), Product(expectant)) << need;
  }
}

TEST_F(PurchaseListTest, MissedPurchasesAreGrantedOnceAndFinished) {
  ASSERT_TRUE(BootMap());
  purchases().SetMissPurchase("brazelo.club_week", "a");
  purchases().SetMissPurchase("not.in.the.catalogue", "b");
  EXPECT_FALSE(purchases().ProcessMissPurchase());
  EXPECT_EQ(game().CountJavaCalls("consumeAsync"), 1);
  EXPECT_FALSE(User().isNoAds());

  purchases().SetMissPurchase("brazelo.gift_snack", "c");
  purchases().SetMissPurchase("brazelo.no_ads", "d");
  EXPECT_TRUE(purchases().ProcessMissPurchase());
  // The first run emptied the queue, so a second has nothing to grant, and the gems and props
  // below are those of one delivery. The consume count runs through the whole test: 1 before and 2
  // now.
  EXPECT_FALSE(purchases().ProcessMissPurchase());
  EXPECT_EQ(gems(), 150);
  EXPECT_EQ(Held(EFunctionPropId::kMomentCookFinish), 5);
  EXPECT_TRUE(User().isNoAds());
  EXPECT_EQ(game().CountJavaCalls("consumeAsync"), 3);
}

TEST_F(PurchaseListTest, ARewardSkipsEnergyOnRequestAndReportsADoublingInHalves) {
  ASSERT_TRUE(BootMap());
  const RewardInfo& starter = *Product(EPurchaseId::kNewPlayerGift)->GetRewardInfo();
  EXPECT_EQ(starter.GetRewardPropsSize(false), 4);
  EXPECT_EQ(starter.GetRewardPropsSize(true), 3);
  // With energy skipped, the three props left take the places 0 to 2. Energy then has no index,
  // and place 3 gives an empty text.
  EXPECT_EQ(starter.GetRewardPropIndex(ToInt(EFunctionPropId::kEnergyMedium), true), -1);
  EXPECT_EQ(starter.GetRewardPropNumStr(1, true), "x2");
  EXPECT_EQ(starter.GetRewardPropNumStr(3, true), "");
  EXPECT_EQ(starter.GetRewardEnergyNum(), 1);
  EXPECT_FALSE(starter.GetPropRewardForId(ToInt(EFunctionPropId::kSugar), false, 1, 1));

  // A doubled reward is recorded as two equal halves with their own sources: 80 gems under 2 and
  // 80 under 7. The prop call does the same with 2 under 1 and 2 under 9.
  starter.GetEconomyReward(true, 0, 2, 1, 7);
  starter.GetPropRewardForId(ToInt(EFunctionPropId::kNoCookFailed), true, 1, 9);
  EXPECT_EQ(gems(), 260);
  EXPECT_EQ(Held(EFunctionPropId::kNoCookFailed), 7);
  EXPECT_THAT(Recorded(EGrowthFeatureId::kGemEarn, EGrowthParamId::kGemSource), ElementsAre("80:2", "80:7"));
  EXPECT_THAT(Recorded(EGrowthFeatureId::kPropGet, EGrowthParamId::kPropSource), ElementsAre("2:1", "2:9"));
}

}  // namespace
