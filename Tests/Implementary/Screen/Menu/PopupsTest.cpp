/*
 * Exercises the hub's popups, from energy, video offers and gifts to level-up, rating, sharing,
 * welcome and rewards. A popup that may not be built yet is fetched through Need(), entered with a
 * counting callback and driven by scripted taps and video or share outcomes; then the wallet and
 * the number of callbacks are compared. The main question is whether a popup closes and hands back
 * once, however it ends, also when data or another popup it relies on is gone. The welcome texts
 * are checked in two languages, and the reward tests record the cells that the popup reports.
 */
#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EIncentiveAdPosType.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EWealthType.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/RewardList.h"
#include "Classes/Implementary/Data/Ids/EFunctionPropId.h"
#include "Classes/Implementary/Data/Ids/EShopItemId.h"
#include "Classes/Implementary/Data/Ids/EViewId.h"
#include "Classes/Implementary/Data/Static/FunctionPropTbl.h"
#include "Classes/Implementary/Data/Static/GameStringTbl.h"
#include "Classes/Implementary/GameAudio/GameAudioManager.h"
#include "Classes/Implementary/GameObject/Economy/EconomyManager.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/Menu/AdRewardMenuView.h"
#include "Classes/Implementary/Screen/Menu/EnergyMenuView.h"
#include "Classes/Implementary/Screen/Menu/FacebookMenuView.h"
#include "Classes/Implementary/Screen/Menu/PlayerLevelUpView.h"
#include "Classes/Implementary/Screen/Menu/RateMenuView.h"
#include "Classes/Implementary/Screen/Menu/RewardMenuView.h"
#include "Classes/Implementary/Screen/Menu/WelcomeView.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Engine/Audio/AudioEngine.h"
#include "Engine/Render/Picture.h"
#include "Engine/UI/ImageView.h"
#include "Tests/Implementary/Screen/Map/HubTest.h"
#include "Tests/Support/GrowthRecords.h"
#include "Tests/Support/Listening.h"

namespace {

using namespace engine;
using namespace hub;

class PopupsTest : public MapHubTest {
 protected:
  // The map builds only the popups that are due.
  template <class Popup>
  Popup& Need(Popup* (ViewManager::*find)() const, EViewId id) {
    // A null from the getter means that the popup has not been built, so its layer is added. It
    // must be there by the end of the wait, because the result of the second lookup is
    // dereferenced.
    if (!(Views().*find)()) Screen().AddDynamicLayer(id);
    Wait(1);
    return *(Views().*find)();
  }

  // Counts the hand-backs. GoogleTest makes a new fixture object for each test, so it starts at
  // zero; a test that enters a popup several times either resets it or checks the running total.
  int runs_ = 0;
};

TEST_F(PopupsTest, EnergyHandsBackOnlyAfterARefill) {
  SpendAllEnergy();
  EnergyMenuView& popup = *Views().GetEnergyMenuView();
  popup.EnterEnergyRecover(Counting(runs_));
  // A closed video takes the video button away but leaves Button_recover usable. Backing out then
  // ends the popup without a refill, so the callback must stay silent.
  ASSERT_TRUE(Play(R"(answer video closed
                      tap Button_free
                      expect gone Button_free
                      expect enabled Button_recover
                      back
                      expect gone Panel_energy_recover)"));
  EXPECT_EQ(runs_, 0);

  // Entered again, the popup offers the video anew. No answer is set this time, so the video
  // counts as watched, the energy comes in, and the callback of this entry is the only one to run.
  popup.EnterEnergyRecover(Counting(runs_));
  ASSERT_TRUE(Play("tap Button_free\nexpect gone Panel_energy_recover"));
  EXPECT_EQ(runs_, 1);
  EXPECT_TRUE(player().HasEnergy());
}

TEST_F(PopupsTest, AVideoOfferHandsBackOnceHoweverItEnds) {
  AdRewardMenuView& popup = Need(&ViewManager::GetAdRewardMenuView, EViewId::kAdRewardMenu);
  // The ways out of the offer, each with whether the coins must have gone up. An unavailable video
  // brings a message with a button of its own, hence the second tap in that row.
  const struct {
    std::string_view steps;
    bool paid;
  } endings[] = {{"expect enabled Panel_ad_reward/Image_close\nshot hub_free_coins\nback", false},
                 {"answer video closed\ntap Panel_ad_reward/Button_ok", false},
                 {"answer video unavailable\ntap Panel_ad_reward/Button_ok\ntap Panel_bg/Button_ok", false},
                 {"tap Panel_ad_reward/Button_ok", true}};
  for (const auto& ending : endings) {
    // Set back for each ending, so that a 1 below means once for this ending and not a sum over
    // several.
    runs_ = 0;
    const int coins = wallet().coins;
    popup.EnterFreeCoinsMenu(Counting(runs_));
    // The offer must refuse a general close, and the steps that follow show that it is still there
    // to be answered.
    EXPECT_FALSE(popup.CloseAllUI());
    ASSERT_TRUE(Play(ending.steps));
    // The extra second gives a surplus callback time to arrive and spoil the count.
    ASSERT_TRUE(Play("expect gone Panel_ad_reward\nwait 1"));
    EXPECT_EQ(runs_, 1) << ending.steps;
    EXPECT_EQ(wallet().coins > coins, ending.paid) << ending.steps;
  }
}

// An offer asked for while one is up is refused with its callbacks; the first caller is still the one answered.
TEST_F(PopupsTest, AVideoOfferAskedForAgainKeepsItsFirstCaller) {
  AdRewardMenuView& popup = Need(&ViewManager::GetAdRewardMenuView, EViewId::kAdRewardMenu);
  int second = 0;
  popup.EnterFreeCoinsMenu(Counting(runs_));
  popup.EnterFreeCoinsMenu(Counting(second));
  ASSERT_TRUE(Play("expect enabled Panel_ad_reward/Image_close\nback\nexpect gone Panel_ad_reward\nwait 1"));
  EXPECT_EQ(runs_, 1);
  // The refused caller hears nothing, not even when the first offer has ended.
  EXPECT_EQ(second, 0);
}

TEST_F(PopupsTest, TheFreeGiftOpensInTheRewardPopup) {
  int declined = 0;
  // The first callback is for a gift that was taken and the second for one that was declined.
  // Separate counters tell a wrong answer from a missing one.
  Need(&ViewManager::GetAdRewardMenuView, EViewId::kAdRewardMenu)
      .EnterFreeGiftMenu(Counting(runs_), Counting(declined));
  ASSERT_TRUE(
      Play("wait 2\nshot hub_free_gift\ntap Panel_ad_reward/Button_ok\ntap Panel_reward/Button_get\nexpect gone "
           "Panel_ad_reward"));
  EXPECT_EQ(runs_, 1);
  EXPECT_EQ(declined, 0);
}

TEST_F(PopupsTest, AGiftThatCannotBeShownStillClosesItsOffer) {
  Need(&ViewManager::GetAdRewardMenuView, EViewId::kAdRewardMenu).EnterFreeGiftMenu(Counting(runs_), {});
  // Taken away only after the offer is up, so the accepted gift finds no popup to open in. The
  // offer must still close and hand back, or whatever waits for it would be stuck.
  Views().RemoveLayout(EViewId::kRewardMenu);
  ASSERT_TRUE(Play("tap Panel_ad_reward/Button_ok\nexpect gone Panel_ad_reward"));
  EXPECT_EQ(runs_, 1);
}

TEST_F(PopupsTest, ALevelUpCannotBeSkippedAndBringsTheChapterPanelBack) {
  PlayerLevelUpView& popup = Need(&ViewManager::GetPlayerLevelUpView, EViewId::kPlayerLevelUp);
  // With no level-up due, the check returns false and drops the callback. The single run counted
  // at the end belongs to the real level-up.
  EXPECT_FALSE(popup.CheckPlayerLevelUp(Counting(runs_)));
  // The chapter panel is opened beforehand so that its return can be seen: its base foods are
  // expected on the screen once the popup has gone.
  ASSERT_TRUE(OpenChapter(1, EChapterInfoSubType::kBaseFoods));
  chapter_view().CheckChapterUI();
  player().AddPlayerExp(player().GetPlayerExpMax());
  // Worked out after the experience has been added, because the gems come from the economy row of
  // the player's current level, which the experience may have changed.
  const int gems = wallet().gems + player().GetCurLvEconomy()->GetProduce(EWealthType::kGem);

  ASSERT_TRUE(popup.CheckPlayerLevelUp(Counting(runs_)));
  ASSERT_TRUE(Play("wait 1.2\nshot hub_level_up"));
  // The reward is collected with the popup's button, so neither the back key nor a general close
  // may get past it.
  EXPECT_FALSE(popup.OnBackKeyPressed());
  EXPECT_FALSE(popup.CloseAllUI());
  ASSERT_TRUE(Play("tap Panel_levelup/Button_get\nexpect gone Panel_levelup\nexpect ScrollView_basefoods"));
  EXPECT_EQ(runs_, 1);
  EXPECT_EQ(wallet().gems, gems);
}

// The cheer that is due belongs to the character, so stopping the character stops it too.
TEST_F(PopupsTest, ClosingTheLevelUpCallsOffTheCheer) {
  PlayerLevelUpView& popup = Need(&ViewManager::GetPlayerLevelUpView, EViewId::kPlayerLevelUp);
  // Shows the popup without a level having been gained. At 0.2 seconds the fireworks are not yet
  // due; closing it then and waiting another second goes past the moment when they would have
  // started.
  popup.EnterLevelUp({});
  ASSERT_TRUE(Play("wait 0.2\nexpect no Panel_levelup/ani_fireworks"));
  popup.Close();
  EXPECT_TRUE(Play("wait 1\nexpect no Panel_levelup/ani_fireworks"));
}

// Its one button must close it even when the reward has already been taken.
TEST_F(PopupsTest, ALevelUpWithNothingLeftToTakeStillCloses) {
  PlayerLevelUpView& popup = Need(&ViewManager::GetPlayerLevelUpView, EViewId::kPlayerLevelUp);
  // The state under test: no reward is waiting. Otherwise the button would have something to pay
  // and the check on the gems would fail.
  ASSERT_FALSE(player().is_fulfil_gradeup());
  const int gems = wallet().gems;
  popup.EnterLevelUp(Counting(runs_));
  ASSERT_TRUE(Play("tap Panel_levelup/Button_get\nexpect gone Panel_levelup"));
  EXPECT_EQ(runs_, 1);
  EXPECT_EQ(wallet().gems, gems);
}

TEST_F(PopupsTest, ARatingLeadsToTheStoreOrToTheContactForm) {
  RateMenuView& popup = Need(&ViewManager::GetRateMenuView, EViewId::kRateMenu);
  // The logo keeps its picture's own size.
  const auto* logo = dynamic_cast<const ImageView*>(popup.editor_root()->FindDescendant("Image_logo"));
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->content_size(), Picture::Load(User().GetCurLangueLogo()).size());
  // Both counts are running totals, because the recorded calls are not cleared between the rounds:
  // the third row still expects the one contact made in the second.
  const struct {
    std::string_view steps;
    int store_visits;
    int contacts;
  } answers[] = {{"shot hub_rate\nback", 0, 0}, {"tap Button_low", 0, 1}, {"tap Button_high", 1, 1}};
  for (const auto& answer : answers) {
    User().set_rate_pop_levels(0);
    popup.EnterRateMenu(Counting(runs_));
    ASSERT_TRUE(Play(fmt::format("expect enabled Panel_rate/Image_close\n{}\nexpect gone Panel_rate", answer.steps)));
    EXPECT_EQ(game().CountJavaCalls("comment"), answer.store_visits);
    EXPECT_EQ(game().CountJavaCalls("ContactUs"), answer.contacts);
    // Only the visit to the store marks the player as having rated. A low rating leads to the
    // contact form and leaves the mark unset.
    EXPECT_EQ(User().is_rate(), answer.store_visits > 0);
    // After each of the three endings, a plain back included, the question must not be due again.
    EXPECT_FALSE(User().CanPopRate());
  }
  EXPECT_EQ(runs_, 3);
}

TEST_F(PopupsTest, OnlyARealShareIsPaidAndClosesItsPopup) {
  const int gems = wallet().gems;
  Need(&ViewManager::GetFacebookMenuView, EViewId::kFacebookMenu).EnterFacebookMenu(Counting(runs_));
  // A dismissed share pays nothing and leaves the popup open for another try. The wait of 5 gives
  // a wrong payment or a wrong close time to show itself.
  ASSERT_TRUE(Play(
      "wait 2\nexpect text Panel_facebook/Image_bg/Panel_info/Image_tips/Text_reward \"X 10\"\nshot hub_share\nanswer "
      "share dismissed\ntap Panel_facebook/Button_go\nwait 5\nexpect Panel_facebook"));
  EXPECT_EQ(wallet().gems, gems);
  ASSERT_TRUE(Play("answer share shared\ntap Panel_facebook/Button_go\nexpect gone Panel_facebook"));
  EXPECT_GT(wallet().gems, gems);
  EXPECT_EQ(runs_, 1);

  // The back key puts the share off, as the later button does; hiding the popup at once ends its chain.
  FacebookMenuView& popup = *Views().GetFacebookMenuView();
  popup.EnterFacebookMenu(Counting(runs_));
  ASSERT_TRUE(Play("wait 2\nback\nexpect gone Panel_facebook"));
  EXPECT_EQ(runs_, 2);
  // One record for each choice: the two taps on the share button, first dismissed and then shared,
  // give 0:0 each, and the back key gives 0:1.
  EXPECT_THAT(Recorded(EGrowthFeatureId::kFacebookMenu, EGrowthParamId::kFacebookChoice),
              testing::ElementsAre("0:0", "0:0", "0:1"));
  popup.EnterFacebookMenu(Counting(runs_));
  EXPECT_TRUE(popup.CloseAllUI());
  EXPECT_FALSE(popup.is_show_facebook());
  // Leaves time for a callback that must not come, so the count stays at the 2 reached before.
  Wait(2);
  EXPECT_EQ(runs_, 2);
}

TEST_F(PopupsTest, EachWelcomePaysItsGiftOnceEvenOnTheBackKey) {
  WelcomeView& popup = Need(&ViewManager::GetWelcomeView, EViewId::kWelcome);
  for (const EUIWelcomeType type : {EUIWelcomeType::kSpacialDay, EUIWelcomeType::kVersionUpdate}) {
    const int gems = wallet().gems;
    // The last argument is what a refusal would call. It fails the test, because the back key has
    // to take the gift here and not turn it down.
    popup.EnterWelcomeMenu(type, Counting(runs_), [] { ADD_FAILURE() << "a welcome cannot be declined"; });
    // The second back follows half a second after the first and must not hand back again: runs_
    // ends at 2, one for each type.
    ASSERT_TRUE(
        Play(fmt::format("wait 2\nshot hub_welcome{}\nback\nwait 0.5\nback\nexpect gone Panel_welcome", ToInt(type))));
    EXPECT_TRUE(Play(fmt::format("expect text Node_gem/Text_gem > {}", gems)));
    ASSERT_TRUE(CloseGreetings());
  }
  EXPECT_EQ(runs_, 2);
}

// With its gift row gone the economy pays nothing and never answers, so the popup must close by itself.
TEST_F(PopupsTest, AWelcomeWithoutItsGiftStillClosesAndHandsBack) {
  WelcomeView& popup = Need(&ViewManager::GetWelcomeView, EViewId::kWelcome);
  // Emptying the list takes the gift away from under the welcome, so the wallet must stay as it is
  // while the callback still comes once.
  User().GetRewardList().Clear();
  const int gems = wallet().gems;
  popup.EnterWelcomeMenu(EUIWelcomeType::kVersionUpdate, Counting(runs_), {});
  ASSERT_TRUE(
      Play("wait 2\nexpect gone Node_reward/Image_gem\ntap Panel_welcome/Button_start\nwait 1\n"
           "expect gone Panel_welcome"));
  EXPECT_EQ(runs_, 1);
  EXPECT_EQ(wallet().gems, gems);
}

// A booster whose row has lost its shop item has no icon: its cell stays hidden and the rest of the gift still shows.
TEST_F(PopupsTest, AGiftBoosterWithoutItsShopItemLeavesItsCellHidden) {
  WelcomeView& popup = Need(&ViewManager::GetWelcomeView, EViewId::kWelcome);
  // The table gives out its rows as const, and this one is altered in place. The table is shared,
  // so the old shop item is kept in sold_as and put back at the end.
  auto& booster = const_cast<FunctionProp&>(
      *FunctionPropTbl::SharedFunctionPropTbl().function_prop(EFunctionPropId::kDoubleFoodIncome));
  const EShopItemId sold_as = booster.shop_item_id();
  booster.set_shop_item_id(EShopItemId::kNone);
  popup.EnterWelcomeMenu(EUIWelcomeType::kSpacialDay, {}, {});
  // A failed EXPECT lets the test go on, where an ASSERT would return at once and skip the
  // restoring of the shared row below.
  EXPECT_TRUE(Play("wait 1\nexpect Node_reward/Image_energy\nexpect gone Node_reward/Image_prop1"));
  popup.CloseAllUI();
  booster.set_shop_item_id(sold_as);
}

// A type that is neither greeting has no words, no gift and no payer: the start button is spent and nothing follows.
TEST_F(PopupsTest, AGreetingOfNoKnownTypeShowsAndPaysNothing) {
  WelcomeView& popup = Need(&ViewManager::GetWelcomeView, EViewId::kWelcome);
  auto* title = dynamic_cast<Text*>(popup.editor_root()->FindDescendant("Image_info")->FindDescendant("Text_title"));
  ASSERT_NE(title, nullptr);
  // A marker that a greeting's own title would overwrite. Finding it unchanged later shows that no
  // words were set.
  title->set_text("layout");
  // A copy of the wallet, so it keeps the amounts from before the greeting for the comparison
  // below.
  const WealthPackage before = wallet();
  popup.EnterWelcomeMenu(static_cast<EUIWelcomeType>(2), Counting(runs_), {});
  ASSERT_TRUE(
      Play("wait 2\nexpect gone Node_reward/Image_gem\ntap Panel_welcome/Button_start\nwait 2\n"
           "expect disabled Panel_welcome/Button_start"));
  EXPECT_EQ(title->text(), "layout");
  EXPECT_EQ(runs_, 0);
  EXPECT_EQ(wallet().gems, before.gems);
  EXPECT_EQ(wallet().coins, before.coins);
  // Nothing has closed the popup or called back, so the test puts it away itself.
  popup.CloseAllUI();
}

// A row that does not allow shrinking keeps the layout's size, even for words too long for their box.
TEST_F(PopupsTest, AGreetingShrinksOnlyWhereItsRowAllowsIt) {
  WelcomeView& popup = Need(&ViewManager::GetWelcomeView, EViewId::kWelcome);
  const auto* tips =
      dynamic_cast<const Text*>(popup.editor_root()->FindDescendant("Image_info")->FindDescendant("Text_tips"));
  ASSERT_NE(tips, nullptr);
  // Read before a greeting is shown, so that both rounds are measured against the layout's own
  // size.
  const float layout_size = tips->font_size();
  auto& row = const_cast<GameString&>(*GameStringTbl::SharedGameStringTbl().game_string(EStringId::kUpdateWelcomeTips));
  const std::string kept_text = row.text();
  const bool kept_fit = row.is_fit();
  // Three copies of the text in a row are too long for the box, so it is the row's flag alone that
  // decides whether the words shrink. The row is shared, hence the kept values that are put back
  // below.
  row.set_text(fmt::format("{0} {0} {0}", row.text()));
  for (const bool may_shrink : {false, true}) {
    row.set_is_fit(may_shrink);
    popup.EnterWelcomeMenu(EUIWelcomeType::kVersionUpdate, {}, {});
    ASSERT_TRUE(Play("expect Panel_welcome/Text_tips"));
    // Covers both directions: without leave to shrink the size must not fall below the layout's,
    // and with it the size must.
    EXPECT_EQ(tips->font_size() < layout_size, may_shrink);
    popup.CloseAllUI();
  }
  row.set_text(kept_text);
  row.set_is_fit(kept_fit);
}

// Whatever their rows allow, the greeting's words fit their boxes at the layout's size in both languages.
class WelcomeTextsTest : public PopupsTest, public testing::WithParamInterface<bool> {
 protected:
  // Stands in for the base SetUp() and does not call it, because the language has to be chosen
  // before the boot. True is Chinese, stored as 2 and also passed as zh; false boots without
  // naming a language.
  void SetUp() override {
    const bool chinese = GetParam();
    ASSERT_TRUE(Play(chinese ? "include veteran\nstore langue 2" : "include veteran"));
    ASSERT_TRUE(Boot(chinese ? "--sandbox --language zh" : "--sandbox"));
    ASSERT_TRUE(CloseGreetings());
  }
};

TEST_P(WelcomeTextsTest, EveryGreetingFitsItsBoxUnshrunk) {
  const Node* info = Need(&ViewManager::GetWelcomeView, EViewId::kWelcome).editor_root()->FindDescendant("Image_info");
  using enum EStringId;
  // Each of the two boxes is tried with two texts, one from each greeting.
  for (const auto& [box, id] :
       {std::pair{"Text_title", kThanksTitle}, std::pair{"Text_tips", kThanksTips},
        std::pair{"Text_title", kUpdateWelcomeTitle}, std::pair{"Text_tips", kUpdateWelcomeTips}}) {
    auto* text = dynamic_cast<Text*>(info->FindDescendant(box));
    ASSERT_NE(text, nullptr);
    text->set_text(GameStringTbl::SharedGameStringTbl().str(id));
    // Read after the text is set and before the fitting. AmendTextFontSize() is called directly,
    // without asking the row for leave, so an unchanged size means that the words fit as they are.
    const float layout_size = text->font_size();
    ViewLogic::AmendTextFontSize(text);
    EXPECT_EQ(text->font_size(), layout_size) << text->text();
  }
}

// Runs the tests with false and with true, and names the runs English and Chinese so that a
// failure shows its language.
INSTANTIATE_TEST_SUITE_P(, WelcomeTextsTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Chinese" : "English"; });

class RewardMenuViewTest : public MapHubTest {
 protected:
  // Type, tag for a booster, amount, doubled.
  using Report = std::tuple<ERewardMenuItemType, int, int, bool>;

  // Opens the popup with boosters and counts paired by index, and clears the earlier reports so
  // that a test can call it again. Leaving the popup is up to the caller, which is why the closing
  // callback calls ExitRewards().
  void Show(int coins, int gems, const std::vector<EFunctionPropId>& boosters, const std::vector<int>& counts,
            EIncentiveAdPosType placement) {
    reports_.clear();
    const auto note = [this](ERewardMenuItemType type, Widget* cell, int amount, bool doubled) {
      // Relies on the order of ERewardMenuItemType, in which coins and gems come before kEnergy.
      // They are noted with the tag 0, while energy and boosters carry the tag of their cell,
      // which is the booster's id.
      reports_.emplace_back(type, type >= ERewardMenuItemType::kEnergy ? cell->tag() : 0, amount, doubled);
    };
    RewardMenuView* popup = Views().GetRewardMenuView();
    popup->EnterRewards(
        coins, gems, ToInts(boosters), counts, note, [popup] { popup->ExitRewards({}); }, placement);
  }

  // The reports in the order in which they came, which the tests compare as a whole, so a missing,
  // surplus or misplaced one fails.
  std::vector<Report> reports_;
};

TEST_F(RewardMenuViewTest, EveryShownCellIsReportedInOrder) {
  using enum ERewardMenuItemType;
  using P = EFunctionPropId;
  // The energy is asked for first but reported last, after the coins and the other booster. The
  // zero gems get no cell, so three reports come, and each amount stays with its booster: 1 for
  // the energy, 2 for the other.
  Show(120, 0, {P::kEnergyShort, P::kNoCookFailed}, {1, 2}, EIncentiveAdPosType::kNone);
  // A second reward is dropped while the first is up.
  Views().GetRewardMenuView()->EnterRewards(
      1, 1, {}, [] { ADD_FAILURE(); }, EIncentiveAdPosType::kNone);
  ASSERT_TRUE(
      Play("wait 2\nexpect no Button_double\nshot hub_reward\ntap Panel_reward/Button_get\nexpect gone Panel_reward"));
  EXPECT_THAT(reports_,
              testing::ElementsAre(Report{kCoin, 0, 120, false}, Report{kProp, ToInt(P::kNoCookFailed), 2, false},
                                   Report{kEnergy, ToInt(P::kEnergyShort), 1, false}));

  // Four boosters beside the gems, none of them energy: they are reported after the gems, in the
  // order in which they were asked for.
  Show(0, 5, {P::kMomentCookFinish, P::kNoCookFailed, P::kDoubleFoodIncome, P::kComboSlowly}, {1, 1, 1, 1},
       EIncentiveAdPosType::kNone);
  ASSERT_TRUE(Play("wait 2\nshot hub_reward_pack\ntap Panel_reward/Button_get\nexpect gone Panel_reward"));
  EXPECT_THAT(reports_,
              testing::ElementsAre(Report{kGem, 0, 5, false}, Report{kProp, ToInt(P::kMomentCookFinish), 1, false},
                                   Report{kProp, ToInt(P::kNoCookFailed), 1, false},
                                   Report{kProp, ToInt(P::kDoubleFoodIncome), 1, false},
                                   Report{kProp, ToInt(P::kComboSlowly), 1, false}));
}

TEST_F(RewardMenuViewTest, OnlyAWatchedVideoDoublesAndAFailedOneLeavesTheSingleReward) {
  const std::pair<std::string_view, bool> endings[] = {
      {"wait 2\nshot hub_reward_double\ntap Button_double", true},
      {"answer video closed\ntap Button_double\nexpect gone Button_double\ntap Panel_reward/Button_get", false},
      {"answer video unavailable\ntap Button_double\ntap Button_ok\ntap Panel_reward/Button_get", false}};
  for (const auto& [steps, doubled] : endings) {
    Show(0, 7, {}, {}, EIncentiveAdPosType::kFreeGemDouble);
    ASSERT_TRUE(Play(fmt::format("{}\nexpect gone Panel_reward", steps)));
    // The amount stays 7 in all three endings. Doubling is told by the flag and not by an amount
    // of 14, so whoever pays has to heed the flag.
    EXPECT_THAT(reports_, testing::ElementsAre(Report{ERewardMenuItemType::kGem, 0, 7, doubled})) << steps;
  }

  // Collecting while the video is offered tells the growth features that it was declined; without an offer nothing.
  const auto declines = [] { return Recorded(EGrowthFeatureId::kVideoAd, EGrowthParamId::kVideoPosition); };
  // Counted after the loop above, since its rounds may have left records of their own.
  const std::size_t before = declines().size();
  Show(0, 7, {}, {}, EIncentiveAdPosType::kNone);
  ASSERT_TRUE(Play("wait 2\ntap Panel_reward/Button_get\nexpect gone Panel_reward"));
  EXPECT_EQ(declines().size(), before);
  Show(0, 7, {}, {}, EIncentiveAdPosType::kFreeGemDouble);
  ASSERT_TRUE(Play("wait 2\ntap Panel_reward/Button_get\nexpect gone Panel_reward"));
  EXPECT_THAT(reports_, testing::ElementsAre(Report{ERewardMenuItemType::kGem, 0, 7, false}));
  // Stops the test if no record was added, since back() below needs one and must read the new one.
  ASSERT_EQ(declines().size(), before + 1);
  EXPECT_EQ(declines().back(),
            fmt::format("0:{}", UserInfo::VideoAdPos2FeatureParamValue(EIncentiveAdPosType::kFreeGemDouble)));
}

// A collect of coins and gems flies each from its own cell, as the economy manager does, and it is one reward coming:
// it sounds as loud as a collect of coins alone, where a second voice of the same sound would only be louder.
TEST_F(RewardMenuViewTest, ACollectOfCoinsAndGemsSoundsAsOneReward) {
  // Heard from here on: the game runs silent, and its engine gives way to one that can be listened to.
  AudioEngine::set_output(EAudioOutput::kLoopback);
  // Ends the silent engine only after the loopback output has been chosen for the one that
  // follows.
  AudioEngine::End();
  GameAudioManager& audio = Common::SharedAudio();
  const auto collect = [&](int coins, int gems) {
    // Music and leftover effects are stopped, and the first Loudest() is called only to throw away
    // what was heard so far. The reading further down then belongs to this collect alone.
    audio.StopMusic();
    audio.StopAllEffect();
    listening::Loudest();
    const auto fly = [](ERewardMenuItemType type, Widget* cell, int amount, bool) {
      // A cell holds either coins or gems, so its amount goes into one argument and the other gets
      // 0: a cell of 5 gems is passed on as 0 coins and 5 gems.
      const bool is_coin = type == ERewardMenuItemType::kCoin;
      RuntimeInfo::SharedEconomyManager().GetGameRewardProgress(is_coin ? amount : 0, is_coin ? 0 : amount, 0, {}, cell,
                                                                false);
    };
    RewardMenuView* popup = Views().GetRewardMenuView();
    popup->EnterRewards(
        coins, gems, fly, [popup] { popup->ExitRewards({}); }, EIncentiveAdPosType::kNone);
    EXPECT_TRUE(Play("wait 2\ntap Panel_reward/Button_get\nexpect gone Panel_reward"));
    // Read as soon as the popup has gone. The three seconds after it let the rest of the flight
    // and its sounds run out before the next collect.
    const int heard = listening::Loudest();
    EXPECT_TRUE(Play("wait 3"));
    return heard;
  };

  const int coins_alone = collect(120, 0);
  // Makes sure that something was heard at all, for two silent collects would pass the comparison
  // below.
  ASSERT_GT(coins_alone, 1000);
  // A tenth is allowed either way: if the coins alone gave 12000, anything from 10800 to 13200
  // would pass.
  EXPECT_NEAR(collect(120, 5), coins_alone, coins_alone / 10);
}

}  // namespace
