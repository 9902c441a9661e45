#include <functional>
#include <string>
#include <vector>

#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Events/DaySignList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Ids/EFunctionPropId.h"
#include "Classes/Implementary/Data/Ids/EViewId.h"
#include "Classes/Implementary/Data/Static/StaticPurchaseTbl.h"
#include "Classes/Implementary/GameObject/Tutor/TutorManager.h"
#include "Classes/Implementary/Screen/Menu/Shop/DaySignMenuView.h"
#include "Classes/Implementary/Screen/Menu/Shop/EShopMenuType.h"
#include "Classes/Implementary/Screen/Menu/Shop/GiftDoubleMenuView.h"
#include "Classes/Implementary/Screen/Menu/Shop/GiftMenuView.h"
#include "Classes/Implementary/Screen/Menu/Shop/PiggyMenuView.h"
#include "Classes/Implementary/Screen/Menu/Shop/PropInfoView.h"
#include "Classes/Implementary/Screen/Menu/Shop/RecommendShopView.h"
#include "Classes/Implementary/Screen/Menu/Shop/ShopView.h"
#include "Classes/Implementary/Screen/Menu/Shop/SubTrialView.h"
#include "Classes/Implementary/Screen/View.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Classes/Shared/Tools/Platform/PlatformSettings.h"
#include "Engine/Scene/Node.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/LayoutLoader.h"
#include "Engine/UI/ListView.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Widget.h"
#include "Tests/Driver/WidgetPath.h"
#include "Tests/Support/EconomyTest.h"
#include "Tests/Support/Listening.h"
#include "Tests/Support/LoopbackServer.h"
#include "Tests/Support/ShippedEvents.h"

using namespace testing;
using Feature = EGrowthFeatureId;
using Param = EGrowthParamId;

namespace {

// A tab that the shop does not have.
constexpr auto kNoSuchTab = static_cast<EShopMenuType>(5);

class ShopViewsTest : public EconomyTest {
 protected:
  static ShopView& shop() { return *views().GetShopView(); }
  // Heard a frame at a time until `moment` has come, so that only what starts with it is heard: how loud that is.
  int HeardWhen(const std::function<bool()>& moment) {
    for (int frame = 0; frame < 600 && !moment(); ++frame) {
      listening::Loudest();
      Wait(1.0f / 60);
    }
    EXPECT_TRUE(moment());
    return listening::Loudest();
  }
  // Whether the panel has started to slide out (it takes no touch from then on), or is gone.
  static bool IsLeaving(const char* panel) {
    const auto* widget = dynamic_cast<const engine::Widget*>(FindTopmost(panel));
    return !widget || !widget->visible() || !widget->enabled();
  }
  void AddView(EViewId id) {
    if (!views().ExsitLayout(id)) screen().AddDynamicLayer(id);
    Wait(0.5f);
  }

  // Takes the product out of the catalogue, as a catalogue without it would load.
  bool DropProduct(int id) {
    std::string rows = engine::Files::Shared().Read("data/purchases.json").value_or("");
    const size_t row = rows.find(fmt::format(R"({{"ID": {},)", id));
    if (row == std::string::npos) return false;
    rows.erase(row, rows.find('\n', row) - row + 1);
    StaticPurchaseTbl::SharedStaticPurchaseTbl().Clear();
    LoadRows(StaticPurchaseTbl::SharedStaticPurchaseTbl(), rows);
    User().GetPurchaseList().Initialize();
    return Product(id) == nullptr;
  }
};

TEST_F(ShopViewsTest, TheShopKeepsTheContinuationOfTheCallThatOpenedIt) {
  ASSERT_TRUE(BootMap());
  shop().EnterShop(kNoSuchTab, false, Done());
  shop().ExitShop(false, Cancelled());
  EXPECT_EQ(Outcome(2), "") << "it does not leave while it pops in";
  EXPECT_TRUE(shop().is_show_scroll_shop_gems());

  shop().MarkProp(ToInt(EFunctionPropId::kConditionRevive));
  shop().EnterShop(EShopMenuType::kProp, true, Cancelled());
  EXPECT_FALSE(shop().IsMarkProp());
  EXPECT_EQ(shop().GetPropItem(ToInt(EFunctionPropId::kEnergyShort)), nullptr);
  shop().RefreshPropShop(false, ToInt(EFunctionPropId::kConditionRevive));
  ASSERT_TRUE(Play("tap Image_prop4/Button_get\nexpect Image_prop4/Button_pay\nback"));
  EXPECT_EQ(Outcome(), "d");
  EXPECT_EQ(std::pair(Held(EFunctionPropId::kConditionRevive), gems()), std::pair(1, 100));
  EXPECT_THAT(Recorded(Feature::kShopOpen, Param::kShopEnterFlag), ElementsAre("0:1"));
}

// Any id marks, 0 included; the tab consumes a mark only at its booster's row, which the cake's row never does.
TEST_F(ShopViewsTest, ABoosterMarkNoRowTakesStaysUntilTheShopCloses) {
  ASSERT_TRUE(BootMap());
  EXPECT_FALSE(shop().IsMarkProp());
  shop().MarkProp(0);
  EXPECT_EQ(std::pair(shop().IsMarkProp(), shop().GetMarkProp()), std::pair(true, 0));
  shop().EnterShop(EShopMenuType::kProp, true);
  Wait(1);
  EXPECT_TRUE(shop().IsMarkProp());
  shop().MarkProp(ToInt(EFunctionPropId::kCake));
  shop().RefreshShop(EShopMenuType::kProp, false);
  EXPECT_EQ(shop().GetMarkProp(), ToInt(EFunctionPropId::kCake));
  shop().ExitShop(false, {});
  EXPECT_FALSE(shop().IsMarkProp());
}

// The shop's closing is heard once as it slides out, and a press that the slide-out refuses is still heard.
TEST_F(ShopViewsTest, LeavingTheShopSoundsItsClosingOnce) {
  ASSERT_TRUE(BootMap());
  shop().EnterShop(EShopMenuType::kGem, true);
  Wait(1);
  const int once = listening::Listen(EAudioId::kMenuOut);
  ASSERT_GT(once, 1000);

  shop().ExitShop(true, {});
  EXPECT_NEAR(listening::Loudest(), once, once / 10);
  Common::SharedAudio().StopAllEffect();
  listening::Loudest();
  Wait(0.05f);  // a second tap, a frame or two on
  shop().ExitShop(true, {});
  EXPECT_NEAR(listening::Loudest(), once, once / 10) << "while the shop still slides out";
  Wait(1);
  EXPECT_FALSE(shop().is_show_shop());
}

// Too few gems for a booster bought from its tips: the shop turns to its gems as the tips close, heard once.
TEST_F(ShopViewsTest, TipsShortOfGemsCloseUnderTheShopsTurnToItsGems) {
  ASSERT_TRUE(BootMap());
  SetWallet(0, 0);
  shop().EnterShop(EShopMenuType::kProp, true);
  ASSERT_TRUE(Play("tap Image_prop3/Image_icon\nwait 1\nexpect Panel_prop_tips"));
  const int once = listening::Listen(EAudioId::kMenuIn);
  ASSERT_TRUE(Play("tap Panel_prop_tips/Button_pay"));
  EXPECT_NEAR(HeardWhen([] { return IsLeaving("Panel_prop_tips"); }), once, once / 10);
  EXPECT_TRUE(Play("expect gone Panel_prop_tips\nexpect ScrollView_gems"));
}

// A cake level-up short of gems closes the cake menu as the shop turns to its gems, or slides in when the menu was
// opened without it: heard once.
TEST_F(ShopViewsTest, ACakeLevelUpShortOfGemsSoundsOnceAsTheShopOpensItsGems) {
  ASSERT_TRUE(BootMap());
  SetWallet(0, 0);
  for (const bool over_the_shop : {true, false}) {
    if (over_the_shop) shop().EnterShop(EShopMenuType::kProp, true);
    Wait(1);
    ASSERT_EQ(shop().is_show_shop(), over_the_shop);
    shop().EnterCakeMenu();
    ASSERT_TRUE(Play("wait 1\nexpect Panel_cake/Button_levelup"));
    const int once = listening::Listen(EAudioId::kMenuIn);
    ASSERT_TRUE(Play("tap Panel_cake/Button_levelup"));
    EXPECT_NEAR(HeardWhen([] { return IsLeaving("Panel_cake"); }), once, once / 10) << over_the_shop;
    EXPECT_TRUE(Play("expect gone Panel_cake\nexpect ScrollView_gems")) << over_the_shop;
    shop().ExitShop(true, {});
  }
}

// The cakes that land from the cake store close it and the cake menu under it: one closing, heard once with the last
// cake's arrival.
TEST_F(ShopViewsTest, TheCakePanelsThatCloseTogetherSoundOnce) {
  ASSERT_TRUE(BootMap());
  PlayerInfo& player = User().GetPlayerInfo();
  player.GetCurCakeProp()->AddProp(player.GetCurCakeTotalNum() - 1 - player.GetCurCakeNum());
  player.Tick(1e6f);
  shop().EnterShop(EShopMenuType::kProp, true);
  Wait(1);
  shop().EnterCakeMenu();
  ASSERT_TRUE(Play("wait 1\ntap Panel_cake/Button_get\nwait 1\nexpect Panel_cake_less"));
  listening::Listen(EAudioId::kNone);
  Common::SharedAudio().PlayEffect(EAudioId::kItemFly);
  Common::SharedAudio().PlayEffect(EAudioId::kMenuIn);
  const int once = listening::Loudest();
  Common::SharedAudio().StopAllEffect();
  ASSERT_TRUE(Play("tap Panel_cake_less/Button_get"));
  EXPECT_NEAR(HeardWhen([] { return IsLeaving("Panel_cake_less"); }), once, once / 10);
  EXPECT_TRUE(shop().is_show_cake_menu());
  EXPECT_TRUE(Play("expect gone Panel_cake_less\nexpect gone Panel_cake"));
}

// A view without its layout says so at its own place and goes on binding nothing, so that later calls fall on nothing.
TEST_F(ShopViewsTest, AViewWithoutItsLayoutSaysSoAndCarriesOn) {
  ASSERT_TRUE(BootMap());
  const std::pair<std::string, std::string> kViews[] = {
      {"ShopView: ui::Layout* null !", BuiltWithoutLayout<ShopView>()},
      {"PiggyMenuView: ui::Layout* null !", BuiltWithoutLayout<PiggyMenuView>()},
      {"RecommendShopView: ui::Layout* null !", BuiltWithoutLayout<RecommendShopView>()},
      {"GiftMenuView: ui::Layout* null !", BuiltWithoutLayout<GiftMenuView>()},
      {"GiftDoubleMenuView: ui::Layout* null !", BuiltWithoutLayout<GiftDoubleMenuView>()},
      {"DaySignMenuView: ui::Layout* null !", BuiltWithoutLayout<DaySignMenuView>()},
      {"SubTrialView: ui::Layout* null !", BuiltWithoutLayout<SubTrialView>()},
      {"PropInfoView: ui::Layout* null !", BuiltWithoutLayout<PropInfoView>()},
  };
  for (const auto& [message, complaints] : kViews) {
    EXPECT_THAT(complaints, StartsWith("Assert failed: " + message + "\nClasses/Implementary/Screen/Menu/Shop/"))
        << complaints;
    EXPECT_THAT(complaints, ContainsRegex("View.cpp function:InitView line:")) << message;
  }
}

// Each badge stands over the pay button of its pack. A pack that the catalogue lacks leaves its row as it was, and
// the badge that it would carry hidden.
TEST_F(ShopViewsTest, TheGemBadgesStandOverTheirPacks) {
  ASSERT_TRUE(BootMap());
  shop().EnterShop(EShopMenuType::kGem, true);
  ASSERT_TRUE(Play("wait 2\nshot shop_gem_badges"));
  const auto x = [](const char* path) { return FindTopmost(path)->WorldPosition().x; };
  EXPECT_FLOAT_EQ(x("ScrollView_gems/Image_hot"), x("Image_gem3/Button_pay"));
  EXPECT_FLOAT_EQ(x("ScrollView_gems/Image_discounts"), x("Image_gem6/Button_pay"));

  const std::string price = ViewLogic::GetChild<engine::Text>(FindTopmost("Image_gem3"), "Button_pay/Text_pay")->text();
  ASSERT_TRUE(DropProduct(ToInt(EPurchaseId::kHot)));
  shop().RefreshShop(EShopMenuType::kGem, false);
  EXPECT_THAT(log().TakeComplaints(),
              MatchesRegex("Classes/Implementary/Screen/Menu/Shop/ShopView.cpp function:RefreshGemShop line:[0-9]+\n"));
  EXPECT_TRUE(
      Play("expect no ScrollView_gems/Image_hot\nexpect ScrollView_gems/Image_discounts\n"
           "expect text Image_gem3/Button_pay/Text_pay \"" +
           price + "\""));
}

// The sign-in strip is lent only to the shop's gift list: while the screen has no shop, the sign-in neither pops up
// nor lends its strip.
TEST_F(ShopViewsTest, WithoutTheShopTheSignInKeepsItsStrip) {
  ASSERT_TRUE(BootMap());
  AddView(EViewId::kDaySignMenu);
  DaySignMenuView& sign_in = *views().GetDaySignMenuView();
  ASSERT_TRUE(User().GetDaySignList().CheckDaySignPop());
  View* shop_view = views().GetLayout(EViewId::kShop, false);
  shop_view->set_is_added(false);
  EXPECT_FALSE(sign_in.EnterDaysSign(Done()));
  sign_in.AddDaysSign();
  shop_view->set_is_added(true);
  EXPECT_FALSE(shop().IsDaySignReady());
  EXPECT_FALSE(shop().is_show_shop());
  EXPECT_EQ(Outcome(), "");
}

TEST_F(ShopViewsTest, AFullPurseBuysNoGems) {
  ASSERT_TRUE(BootMap());
  SetWallet(0, EconomyList::kCap.gems);
  shop().EnterShop(EShopMenuType::kGem, true);
  EXPECT_TRUE(
      Play("tap Image_gem1/Button_pay\nwait 1\nexpect calls purchaseItem 0\nexpect enabled Image_gem1/Button_pay"));
}

// A granted pack brings its own tab back, even when the player went to another while the gems flew.
TEST_F(ShopViewsTest, AGrantedPackShowsItsTabAgain) {
  ASSERT_TRUE(BootMap());
  shop().EnterShop(EShopMenuType::kGem, true);
  ASSERT_TRUE(Play("tap Image_gem1/Button_pay"));
  shop().RefreshShop(EShopMenuType::kProp, false);
  ASSERT_TRUE(Play("wait 4\nexpect enabled Image_gem1/Button_pay"));
  EXPECT_GT(gems(), 100);
  EXPECT_TRUE(shop().is_show_scroll_shop_gems());
  EXPECT_FALSE(shop().is_show_scroll_shop_props());
}

// Too few gems runs neither continuation of a booster purchase: the gem tab that opens instead frees the buttons.
TEST_F(ShopViewsTest, ABoosterBeyondThePurseLeadsToTheGemTabWithItsButtonsFree) {
  ASSERT_TRUE(BootMap());
  SetWallet(0, 0);
  shop().EnterShop(EShopMenuType::kProp, true);
  ASSERT_TRUE(Play(R"(tap Image_prop3/Button_pay
      expect ScrollView_gems
      expect enabled Image_gem1/Button_pay
      expect enabled Image_gem6/Button_pay)"));
  EXPECT_EQ(Held(EFunctionPropId::kDurationRevive), 0);

  shop().EnterShop(EShopMenuType::kProp, true);
  ASSERT_TRUE(Play(R"(tap Image_prop3/Image_icon
      tap Panel_prop_tips/Button_pay
      expect gone Panel_prop_tips
      expect ScrollView_gems
      expect enabled Image_gem3/Button_pay)"));
  EXPECT_EQ(Held(EFunctionPropId::kDurationRevive), 0);
}

// A gift's energy has a line of its own, wherever the reward lists it: the grid shows each other booster once.
TEST_F(ShopViewsTest, AGiftsGridLeavesTheEnergyOut) {
  ASSERT_TRUE(BootMap());
  shop().EnterShop(EShopMenuType::kProp, true);
  shop().RefreshShop(EShopMenuType::kGift, false);
  const auto slot = [](const char* path) {
    const auto* image = dynamic_cast<const engine::ImageView*>(FindTopmost(path));
    return image ? image->picture_path() : "";
  };
  const auto booster = [](EFunctionPropId id) {
    return ViewLogic::GetChild<engine::ImageView>(shop().GetPropItem(ToInt(id))->node(), "Image_base/Image_icon")
        ->picture_path();
  };
  // The pack lists the energy first, then the boosters from the instant cook to the sugar.
  EXPECT_EQ(slot("Panel_gift_template#8/Panel_prop4/Image_prop1"), booster(EFunctionPropId::kMomentCookFinish));
  EXPECT_EQ(slot("Panel_gift_template#8/Panel_prop4/Image_prop4"), booster(EFunctionPropId::kSugar));
  EXPECT_TRUE(
      Play("expect Panel_gift_template#8/Image_energy\nexpect text "
           "Panel_gift_template#8/Panel_prop4/Image_prop4/Text_get x3"));
}

// A catalogue without the no-ads product has no price to show nor a product to sell on that row: the row goes.
TEST_F(ShopViewsTest, WithoutItsProductTheNoAdsRowLeavesTheGiftTab) {
  ASSERT_TRUE(BootMap());
  shop().EnterShop(EShopMenuType::kGift, true);
  ASSERT_TRUE(Play("wait 1\nexpect EPrucahse_NoAds/Image_bg/Button_pay"));

  ASSERT_TRUE(DropProduct(ToInt(EPurchaseId::kRemoveAds)));
  shop().RefreshShop(EShopMenuType::kGift, false);
  EXPECT_TRUE(Play("expect no EPrucahse_NoAds\nexpect Panel_gift_template#8/Button_pay"));
}

// A shop built over a catalogue short of a gift pack says so once and goes on with the packs it has.
TEST_F(ShopViewsTest, AGiftPackTheCatalogueLacksHasNoRow) {
  ASSERT_TRUE(BootMap());
  constexpr int kLastGift = 10;
  ASSERT_TRUE(DropProduct(kLastGift));
  engine::Node* root = engine::LayoutLoader::Load("layouts/ShopView.json");
  screen().AddChild(root, 1000);
  const auto view = engine::MakeRef<ShopView>(EViewId::kShop);
  view->InitView(root);
  EXPECT_THAT(
      log().TakeComplaints(),
      MatchesRegex("Classes/Implementary/Screen/Menu/Shop/ShopViewGifts.cpp function:BindGiftRows line:[0-9]+\n"));

  view->RefreshTexts();
  view->RefreshData();
  view->RefreshShop(EShopMenuType::kGift, false);
  view->LockPurchaseBtn();
  view->UnlockPurchaseBtn();
  EXPECT_EQ(log().TakeComplaints(), "");
  const auto gifts = ViewLogic::GetChild<engine::ListView>(root, "Panel_shop/Image_bg/Node_bg/ListView_gifts");
  std::vector<std::string> rows;
  std::vector<int> tags;
  for (const engine::Widget* row : gifts->items()) {
    rows.push_back(row->name());
    tags.push_back(row->tag());
  }
  EXPECT_THAT(rows,
              ElementsAre("EPrucahse_NoAds", "Panel_gift_template", "Panel_gift_template", "Panel_gift_template"));
  EXPECT_THAT(std::vector(tags.begin() + 1, tags.end()), ElementsAre(7, 8, 9));
  root->RemoveFromParent();
}

TEST_F(ShopViewsTest, TheSubscriberGiftNeedsAnHonestClock) {
  constexpr int kWeeklySubscription = 20;  // a row of the purchase table
  const LoopbackServer site(200, "Mon, 02 Mar 2026 12:10:00 GMT");
  const LoopbackServer later(200, "Mon, 02 Mar 2026 18:00:00 GMT");
  ASSERT_TRUE(BootMap());
  shop().EnterShop(EShopMenuType::kSubscription, true);
  const auto claim = [this](std::vector<std::string> sites) {
    PlatformSettings::Shared().time_sites = std::move(sites);
    const AssertionResult tapped = Play("tap Panel_sub_template/Button_get\nwait 0.6");
    for (int wait = 0; wait < 2000 && screen().IsWaitingShow(); ++wait, driver().Frame())
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // On a slow machine the answer comes only now, and what it opens takes its own time to show.
    return tapped && Play("wait 0.6");
  };
  ASSERT_TRUE(claim({}) && Play("expect text Text_content has connection\ntap Button_ok"));
  ASSERT_TRUE(claim({later.url()}) && Play("expect text Text_content has clock\ntap Button_ok"));
  EXPECT_EQ(gems(), 100);
  ASSERT_TRUE(claim({site.url()}));
  EXPECT_TRUE(
      Play("tap Panel_reward/Button_get\nexpect Image_gem_right\nexpect disabled Panel_sub_template/Button_get"));
  EXPECT_EQ(gems(), 102);

  const engine::Node& page = *FindTopmost("Panel_sub_template");
  const auto offer = [&](const char* path) { return ViewLogic::GetChild<engine::Text>(&page, path)->text(); };
  EXPECT_EQ(offer("Image_reward_gem/Text_gem"), "X 2");
  EXPECT_THAT(offer("Image_reward_energy/Text_energy"), MatchesRegex("X [0-9]+h"));
  EXPECT_THAT(offer("Button_pay_1/Text_pay"), HasSubstr("\nthen TEST 1.99"));
  EXPECT_EQ(offer("Button_pay_3/Text_pay"), "TEST 39.99");
  Product(kWeeklySubscription)->set_is_new_user_for_sub(false);
  shop().RefreshShop(EShopMenuType::kSubscription, false);
  EXPECT_EQ(offer("Button_pay_1/Text_pay"), "TEST 1.99");
  EXPECT_EQ(FindTopmost("Button_pay_1"), nullptr);
}

TEST_F(ShopViewsTest, TheGemOfferStaysForItsSecondPackAndLeavesWithItsFirst) {
  ASSERT_TRUE(BootMap());
  RecommendShopView& offer = *views().GetRecommendShopView();
  offer.EnterGameShop(5000, Done());
  ASSERT_TRUE(Play("expect text Image_gem1/Text_get 1,400\nwait 2\nback"));
  EXPECT_EQ(Outcome(), "d");

  offer.EnterGameShop(20, Done());
  ASSERT_TRUE(Play(R"(expect text Image_gem1/Text_get 70
      expect Image_hot
      wait 2
      shot shop_gem_offer
      tap Image_gem2/Button_pay
      wait 4
      tap Image_gem1/Button_pay
      expect gone Image_gem1)"));
  EXPECT_EQ(Outcome(), "");
  EXPECT_EQ(gems(), 100 + 130 + 70);

  // Beyond every pack, the first slot sells the largest, not the pack it showed last time.
  offer.EnterGameShop(5000, Done());
  ASSERT_TRUE(Play("expect text Image_gem1/Text_get 1,400\nwait 2\ntap Image_gem1/Button_pay\nexpect gone Image_gem1"));
  EXPECT_EQ(gems(), 100 + 130 + 70 + 1400);
  EXPECT_THAT(Recorded(Feature::kRecommendShop, Param::kRecommendChoice), ElementsAre("0:2", "0:1", "0:0", "0:0"));
}

TEST_F(ShopViewsTest, AnEventsGiftsAreRecordedAsTheyAreBought) {
  ASSERT_TRUE(BootMap("include event_goer"));
  AddView(EViewId::kGiftMenu);
  AddView(EViewId::kGiftDoubleMenu);
  ActivityInfo& pair = RunningEvent(events::kHostCup);
  views().GetGiftDoubleMenuView()->EnterActivityGiftMenu(&pair, Done(), true);
  ASSERT_TRUE(Play(R"(expect disabled Image_right/Button_buy
      wait 2
      shot shop_two_packs
      tap Image_left/Button_buy
      tap Image_right/Button_buy)"));
  EXPECT_EQ(Outcome(), "d");
  EXPECT_FALSE(pair.HasGift2());
  EXPECT_EQ(std::pair(gems(), Held(EFunctionPropId::kDoubleFoodIncome)), std::pair(170, 15));

  ActivityInfo& single = *User().GetActivityList().activity(events::kDishDash);
  views().GetGiftMenuView()->EnterActivityGiftMenu(&single, Done(), false);
  ASSERT_TRUE(Play("answer purchase cancel\ntap Button_buy\ntap Button_ok\ntap Button_buy"));
  EXPECT_EQ(Outcome(), "d");
  EXPECT_TRUE(single.HasPurchasedGift(12));
  EXPECT_THAT(Recorded(Feature::kGiftEnd, Param::kActivityId), ElementsAre("0:3", "0:3", "0:1"));
}

TEST_F(ShopViewsTest, GemsTurnedDownAtALostLevelLeadToTheStarterGift) {
  ASSERT_TRUE(Play("include veteran\nstore gem 0"));
  ASSERT_TRUE(Boot("--sandbox"));
  ASSERT_TRUE(Play("tap Button_start\nwait Image_revive 300"));
  // The gift pops up once six wins are on record.
  for (int win = 0; win < 6; ++win)
    User().GetGrowthFeatureList().Collect(
        Feature::kLevelResult, [](ParamInfo*) { return 0; }, 1);
  ASSERT_TRUE(Play(R"(tap Image_revive/Button_ok
      tap Panel_shop/Image_close
      tap Panel_gift/Button_buy
      expect gone Panel_gift
      tap Image_revive/Button_ok
      expect gone Image_revive)"));
  EXPECT_EQ(gems(), 80 - 6);
}

TEST_F(ShopViewsTest, TheTrialPopupLeadsToTheShopOrJustCloses) {
  ASSERT_TRUE(BootMap());
  AddView(EViewId::kSubTrial);
  SubTrialView& trial = *views().GetSubTrialView();
  trial.EnterTrialMenu(false, Done());
  ASSERT_TRUE(Play("wait 2\nshot shop_trial\nback\nexpect Panel_sub_template\nexpect no Panel_trial"));
  EXPECT_EQ(Outcome(2), "");
  ASSERT_TRUE(Play("tap Image_back"));
  EXPECT_EQ(Outcome(), "d");

  for (const char* answer : {"tap Button_trial", "tap Panel_trial/Image_close"}) {
    trial.EnterTrialMenu(true, Done());
    ASSERT_TRUE(Play(answer));
    EXPECT_EQ(Outcome(), "d");
  }
  EXPECT_FALSE(shop().is_show_shop());
  EXPECT_EQ(User().showdays_subcribe_menu_view(), 1);
}

// The shop's gem cards may go without their energy row and the trial popup without its reward texts, unremarked;
// the gem offer's cards and the shop's club page say so when theirs are missing.
TEST_F(ShopViewsTest, OnlySomeLayoutsGoWithoutTheirRewardTextsUnremarked) {
  ASSERT_TRUE(BootMap());
  const auto shop_drawn = [](engine::Node* root) {
    const auto view = engine::MakeRef<ShopView>(EViewId::kShop);
    view->InitView(root);
    view->RefreshTexts();
    view->RefreshData();
    view->RefreshShop(EShopMenuType::kGem, false);
  };
  const auto offer_drawn = [](engine::Node* root) {
    const auto view = engine::MakeRef<RecommendShopView>(EViewId::kRecommendShop);
    view->InitView(root);
    view->RefreshTexts();
    view->RefreshGameShop(120);
  };
  const auto trial_drawn = [](engine::Node* root) {
    const auto view = engine::MakeRef<SubTrialView>(EViewId::kSubTrial);
    view->InitView(root);
    view->RefreshTexts();
  };
  const std::vector<std::string> kRewards = {"Text_reward", "Image_reward_gem/Text_gem",
                                             "Image_reward_energy/Text_energy"};
  const std::vector<std::string> kEnergy = {"Image_gem1/Image_base/Image_energy"};
  struct Case {
    const char* layout;
    const char* page;
    const std::vector<std::string>& removed;
    std::function<void(engine::Node*)> draw;
    bool complains;
  };
  const Case kCases[] = {
      {"layouts/ShopView.json", "Panel_shop/Image_bg/Node_bg/ScrollView_gems", kEnergy, shop_drawn, false},
      {"layouts/RecommendShopView.json", "Panel_shop/Image_bg", kEnergy, offer_drawn, true},
      {"layouts/SubTrialView.json", "Panel_trial/Image_bg", kRewards, trial_drawn, false},
      {"layouts/ShopView.json", "Panel_shop/Image_bg/Node_bg/Panel_sub_template", kRewards, shop_drawn, true},
  };
  for (const Case& each : kCases) {
    engine::Node* root = engine::LayoutLoader::Load(each.layout);
    screen().AddChild(root, 1000);
    const engine::Node* page = ViewLogic::GetChild(root, each.page);
    for (const std::string& path : each.removed) ViewLogic::GetChild(page, path)->RemoveFromParent();
    log().TakeComplaints();
    each.draw(root);
    const std::string complaints = log().TakeComplaints();
    EXPECT_EQ(!complaints.empty(), each.complains) << each.layout << "\n" << complaints;
    root->RemoveFromParent();
  }
}

// The back key closes the shop before the cake menu that was opened over it; once that menu is closed too, the
// map's buttons are back.
TEST_F(ShopViewsTest, TheMapsButtonsComeBackAfterACakeMenuThatOutlivedTheShop) {
  ASSERT_TRUE(BootMap());
  shop().EnterShop(EShopMenuType::kProp, true);
  Wait(1);
  shop().EnterCakeMenu();
  ASSERT_TRUE(Play("wait 1\nback\nwait 1"));
  EXPECT_FALSE(shop().is_show_shop());
  ASSERT_TRUE(shop().is_show_cake_menu());
  EXPECT_TRUE(Play("back\nwait 1\nexpect gone Panel_cake\nexpect Image_setting"));
}

// Closed and opened again before its close has come in, the cake menu can still be closed.
TEST_F(ShopViewsTest, ACakeMenuOpenedAgainWhileItsCloseComesInStillCloses) {
  ASSERT_TRUE(BootMap());
  shop().EnterShop(EShopMenuType::kProp, true);
  Wait(1);
  shop().EnterCakeMenu();
  Wait(0.7f);
  shop().ExitCakeMenu();
  Wait(0.35f);
  ASSERT_FALSE(shop().is_show_cake_menu());
  shop().EnterCakeMenu();
  EXPECT_TRUE(Play("tap Panel_cake/Image_close\nexpect gone Panel_cake"));
}

// A batch that would overflow the stock goes through the cake store, which takes what fits; its collect button,
// disabled by that collect, answers again on the store's next visit. With only one of the menu's two buttons shown,
// both stand in the middle of the menu.
TEST_F(ShopViewsTest, TheCakeStoreTakesWhatFitsOnEveryVisit) {
  ASSERT_TRUE(BootMap());
  PlayerInfo& player = User().GetPlayerInfo();
  const int room = player.GetCurCakeTotalNum();
  ASSERT_GT(player.GetCurCakeProductNum(), 1);
  shop().EnterShop(EShopMenuType::kProp, true);
  Wait(1);
  for (int visit = 1; visit <= 2; ++visit) {
    player.GetCurCakeProp()->AddProp(room - 1 - player.GetCurCakeNum());
    player.Tick(1e6f);
    shop().EnterCakeMenu();
    ASSERT_TRUE(Play("wait 1\ntap Panel_cake/Button_get\nwait 1\ntap Panel_cake_less/Button_get\nwait 4")) << visit;
    EXPECT_EQ(player.GetCurCakeNum(), room) << visit;
    EXPECT_FALSE(player.IsCurCakeGetRewardTimeOut()) << visit;
    if (shop().is_show_cake_store_menu()) shop().ExitCakeStore();
    if (shop().is_show_cake_menu()) shop().ExitCakeMenu();
    Wait(1);
    player.GetCurCakeProp()->UseProp();
  }

  shop().EnterCakeMenu();
  Wait(1);
  const float middle = FindTopmost("Panel_cake/Image_bg")->width() / 2;
  EXPECT_FALSE(shop().btn_cake_menu_get().IsVisible());
  EXPECT_FLOAT_EQ(shop().btn_cake_menu_get().node()->position_x(), middle);
}

TEST_F(ShopViewsTest, ThePanelsWorkOutsideTheShopAndKeepItUpToDate) {
  ASSERT_TRUE(BootMap());
  engine::Node* root = engine::LayoutLoader::Load("layouts/ShopView.json");
  screen().AddChild(root, 1000);
  const auto panels = engine::MakeRef<PropInfoView>(EViewId::kShop);
  panels->InitView(root);
  panels->RefreshTexts();
  panels->RefreshData();
  panels->Open();

  // The tips leave the screen's buttons as they found them.
  screen().HideBtnsUI();
  panels->EnterShopTips(User().GetFunctionPropList().function_prop_info_for_id(EFunctionPropId::kMomentCookFinish));
  ASSERT_TRUE(Play("tap Panel_prop_tips/Button_pay\nexpect text Panel_prop_tips/Text_num 6"));
  EXPECT_TRUE(shop().is_show_scroll_shop_props());
  EXPECT_TRUE(panels->OnBackKeyPressed());
  EXPECT_TRUE(Play("expect gone Panel_prop_tips\nexpect no Image_setting"));

  SetWallet(0, 0);
  panels->EnterCakeMenu();
  EXPECT_TRUE(Play("tap Button_levelup\nexpect ScrollView_gems\nexpect gone Panel_cake"));
  root->RemoveFromParent();
}

}  // namespace
