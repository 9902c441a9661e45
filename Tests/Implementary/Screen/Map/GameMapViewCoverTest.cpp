#include <algorithm>
#include <functional>

#include "Classes/Implementary/ActivityManager/ActivityManager.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EIncentiveAdPosType.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterWorkInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterWorkList.h"
#include "Classes/Implementary/Data/Enums/EActivityDateType.h"
#include "Classes/Implementary/Data/Enums/EActivitySubType.h"
#include "Classes/Implementary/Data/Enums/EActivityType.h"
#include "Classes/Implementary/Data/Enums/EGameObjectType.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Ids/EViewId.h"
#include "Classes/Implementary/Data/Static/StaticActivityTbl.h"
#include "Classes/Implementary/Data/Static/StaticChapterWorkTbl.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/GameScreen.h"
#include "Classes/Implementary/Screen/Menu/Activity/GoodsActivityMenuView.h"
#include "Classes/Implementary/Screen/Menu/Activity/LevelsActivityMenuView.h"
#include "Classes/Implementary/Screen/Menu/Activity/MultiplePartyMenuView.h"
#include "Classes/Implementary/Screen/Menu/Activity/RankActivityMenuView.h"
#include "Classes/Implementary/Screen/Menu/Activity/SinglePartyMenuView.h"
#include "Classes/Implementary/Screen/Menu/Activity/WelcomePartyMenuView.h"
#include "Classes/Implementary/Screen/Menu/AdRewardMenuView.h"
#include "Classes/Implementary/Screen/Menu/EUIWelcomeType.h"
#include "Classes/Implementary/Screen/Menu/EnergyMenuView.h"
#include "Classes/Implementary/Screen/Menu/FacebookMenuView.h"
#include "Classes/Implementary/Screen/Menu/PlayerLevelUpView.h"
#include "Classes/Implementary/Screen/Menu/RateMenuView.h"
#include "Classes/Implementary/Screen/Menu/RewardMenuView.h"
#include "Classes/Implementary/Screen/Menu/Shop/EShopMenuType.h"
#include "Classes/Implementary/Screen/Menu/Shop/GiftMenuView.h"
#include "Classes/Implementary/Screen/Menu/Shop/PiggyMenuView.h"
#include "Classes/Implementary/Screen/Menu/Shop/RecommendShopView.h"
#include "Classes/Implementary/Screen/Menu/Shop/ShopView.h"
#include "Classes/Implementary/Screen/Menu/Shop/SubTrialView.h"
#include "Classes/Implementary/Screen/Menu/WelcomeView.h"
#include "Classes/Implementary/Screen/Msgbox/MsgBoxView.h"
#include "Classes/Implementary/Screen/Msgbox/WebBoxView.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Stage.h"
#include "Engine/UI/ScrollView.h"
#include "Tests/Driver/WidgetPath.h"
#include "Tests/Implementary/Screen/Map/HubTest.h"
#include "Tests/Support/ShippedEvents.h"

namespace {

using namespace engine;
using namespace hub;

// Something the map screen opens over the map, and the widget that shows it is up.
struct Sheet {
  std::string_view name;
  std::function<void()> open;
  std::string_view shown;
  // The HUD's strip stays above it, so the HUD's own buttons take their touches.
  bool under_the_strip = false;
};

bool Within(const Node* node, const Node* ancestor) {
  for (; node; node = node->parent()) {
    if (node == ancestor) return true;
  }
  return false;
}

// The map screen opens panels, sheets and popups over the map, and some of them leave gaps where the map shows
// through: the chapter panel and the shop stop short of the top to leave the HUD's strip usable. A touch through a
// gap must reach neither the map's entrance, nor a chapter, nor the map's scrolling.
class GameMapViewCoverTest : public HubTest {
 protected:
  static MapInfo& map(int id) { return *User().GetMapList().map(id); }

  // The map builds only the popups that are due.
  template <class View>
  static View& Need(View* (ViewManager::*find)() const, EViewId id) {
    if (!(Views().*find)()) Screen().AddDynamicLayer(id);
    return *(Views().*find)();
  }

  // Reaches the map on that day, with the event that greets the player joined and closed.
  void BootOn(std::string_view date, std::string_view save) {
    ASSERT_TRUE(Play(fmt::format("include {}\nclock {} 12:00", save, date)));
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(Play("wait Panel_help\ndismiss Image_close\nwait Text_time"));
    ASSERT_TRUE(CloseGreetings());
  }

  // The last chapter of the first map is open and its keys are won, so that its entrance leads on.
  static void OpenTheWayToTheNextMap() {
    Win(1, 9, 21);
    chapter(2).OpenChapter(true);
    Win(2, 1, 21);
  }

  // Points on a grid over the screen where a touch would land: on the map itself, or on the map's cover.
  struct Landing {
    std::vector<Vec2> on_map;
    std::vector<Vec2> on_cover;
  };
  static Landing Scan() {
    const Node* scroll = map_view().scroll_map();
    const Node* root = scroll->parent();
    const Size screen = Stage::Shared().design_size();
    Landing landing;
    for (float x = 10; x < screen.width; x += 20) {
      for (float y = 10; y < screen.height; y += 20) {
        const Widget* hit = Input::Shared().WidgetAt({x, y});
        if (Within(hit, scroll)) {
          landing.on_map.push_back({x, y});
        } else if (Within(hit, root)) {
          landing.on_cover.push_back({x, y});
        }
      }
    }
    return landing;
  }

  // Puts the widget's centre at `place`, as if the player had scrolled it under there.
  static void MoveUnder(Node& node, Vec2 place) {
    node.set_position(node.position() + place - node.WorldBoundingBox().center());
  }

  // The card is no menu of the screen: it slides out of the HUD's side and leaves the map in view around it.
  static void SlideTheDailyTaskCardOut() {
    hud().show_layout_daywork();
    hud().EnterDayWorkMenu();
  }

  void Open(const Sheet& sheet) {
    sheet.open();
    ASSERT_TRUE(Play(fmt::format("wait 1\nexpect {}", sheet.shown)));
  }

  // Many sheets close at a tap beside them.
  void Reopen(const Sheet& sheet) {
    if (!FindTopmost(sheet.shown)) Open(sheet);
  }

  void ExpectTheMapUntouchedUnder(const Sheet& sheet) {
    SCOPED_TRACE(sheet.name);
    ASSERT_TRUE(ReloadMap());
    ASSERT_EQ(CurMap(), &map(1));
    // From the map's left end a drag to the left has room to scroll.
    map_view().scroll_map()->JumpToPercent(0);
    ASSERT_NO_FATAL_FAILURE(Open(sheet));
    const int chapter_id = Runtime().cur_chapter_cls_id();
    const int level_id = Runtime().cur_enter_level_id();
    const bool panel_open = chapter_view().is_show_store_bg();
    const bool lock_open = FindTopmost("Panel_chapter_info") != nullptr;
    const bool map_lock_open = FindTopmost("Panel_map_info") != nullptr;

    std::string shot = fmt::format("hub_cover_{}", sheet.name);
    std::ranges::replace(shot, ' ', '_');
    driver().Screenshot(shot);
    const Landing landing = Scan();
    EXPECT_TRUE(landing.on_map.empty()) << landing.on_map.size() << " points reach the map, the first at "
                                        << landing.on_map.front().x << "," << landing.on_map.front().y;
    // Where the map shows through, or else the strip's corner.
    const Size screen = Stage::Shared().design_size();
    const Vec2 gap = landing.on_cover.empty() ? Vec2{20, screen.height - 20} : landing.on_cover.front();

    Node* entrance = FindTopmost("Image_entrance");
    ASSERT_NE(entrance, nullptr);
    MoveUnder(*entrance, gap);
    const Vec2 scrolled = map_view().scroll_map()->inner_position();
    ASSERT_TRUE(Play("touch Image_entrance\nwait 1"));
    ASSERT_EQ(CurMap(), &map(1)) << "the map travelled";
    EXPECT_TRUE(map_lock_open || !FindTopmost("Panel_map_info")) << "the map's lock info opened";
    ASSERT_NO_FATAL_FAILURE(Reopen(sheet));
    ASSERT_TRUE(Play("drag Image_entrance by -300,0\nwait 1"));
    EXPECT_EQ(map_view().scroll_map()->inner_position(), scrolled) << "the map scrolled";
    ASSERT_NO_FATAL_FAILURE(Reopen(sheet));

    Node* restaurant = map_view().GetChapterWidget(1);
    MoveUnder(*restaurant, gap);
    ASSERT_TRUE(Play("touch Image_chapter1\nwait 1"));
    EXPECT_TRUE(panel_open || !chapter_view().is_show_store_bg()) << "the chapter panel opened";
    EXPECT_TRUE(lock_open || !FindTopmost("Panel_chapter_info")) << "a chapter's lock info opened";
    EXPECT_EQ(Runtime().cur_chapter_cls_id(), chapter_id);
    EXPECT_EQ(Runtime().cur_enter_level_id(), level_id);
    ASSERT_NO_FATAL_FAILURE(Reopen(sheet));

    // The strip's own buttons still answer above the panels that leave it open.
    const Node* gems = FindTopmost("Node_gem/Image_add");
    ASSERT_NE(gems, nullptr);
    const bool gems_take_it = Input::Shared().WidgetAt(gems->WorldBoundingBox().center()) == gems;
    EXPECT_EQ(gems_take_it, sheet.under_the_strip);
    if (sheet.under_the_strip) {
      EXPECT_TRUE(Play("tap Node_gem/Image_add\nwait 1\nexpect enabled Panel_shop"));
    }
  }
};

TEST_F(GameMapViewCoverTest, NoTouchThroughAGapReachesTheMapUnderAnythingTheHubOpens) {
  ASSERT_TRUE(BootToMap());
  OpenTheWayToTheNextMap();
  std::vector<ChapterWorkInfo*> tasks;
  User().GetChapterWorkList().GetAllWorks(tasks, 0);
  ASSERT_FALSE(tasks.empty());
  const int task = tasks.front()->static_chapter_work().cls_id();
  const Sheet sheets[] = {
      {"chapter levels", [] { chapter_view().EnterChapterInfo(2, EChapterInfoSubType::kLevels, 0); },
       "Panel_store/Image_level", true},
      {"chapter ingredients", [] { chapter_view().EnterChapterInfo(2, EChapterInfoSubType::kBaseFoods, 0); },
       "Panel_store", true},
      {"chapter machines", [] { chapter_view().EnterChapterInfo(2, EChapterInfoSubType::kMachines, 0); }, "Panel_store",
       true},
      {"chapter lock", [] { chapter_view().EnterChapterLockInfo(3, {}); }, "Panel_chapter_info/Image_close"},
      {"map lock", [] { chapter_view().EnterMapLockInfo(); }, "Panel_map_info/Image_close"},
      {"level keys",
       [] {
         Runtime().set_cur_chapter_cls_id(2);
         chapter_view().EnterLevelKeyInfo();
       },
       "Panel_level_key/Image_close"},
      {"shop", [] { Views().GetShopView()->EnterShop(EShopMenuType::kProp, true); }, "Panel_shop", true},
      {"shop gems", [] { Views().GetShopView()->EnterShop(EShopMenuType::kGem, true); }, "Panel_shop", true},
      {"cake menu",
       [] {
         Views().GetShopView()->EnterShop(EShopMenuType::kProp, true);
         Views().GetShopView()->EnterCakeMenu();
       },
       "Panel_cake"},
      {"settings", [] { hud().EnterSettingMenu(); }, "Panel_setting"},
      {"language", [] { hud().EnterLangueMenu(); }, "Panel_langue"},
      {"order check", [] { hud().EnterOrderMenu(); }, "Panel_check_order"},
      {"chapter tasks", [] { hud().EnterChapterWork({}, 0); }, "Panel_chapter_work"},
      {"task done", [task] { hud().EnterFulfil(EGameObjectType::kChapterWork, task, {}); }, "Panel_fulfil"},
      {"energy", [] { Need(&ViewManager::GetEnergyMenuView, EViewId::kEnergyMenu).EnterEnergyRecover({}); },
       "Panel_energy_recover"},
      {"level up", [] { Need(&ViewManager::GetPlayerLevelUpView, EViewId::kPlayerLevelUp).EnterLevelUp({}); },
       "Panel_levelup"},
      {"free coins", [] { Need(&ViewManager::GetAdRewardMenuView, EViewId::kAdRewardMenu).EnterFreeCoinsMenu({}); },
       "Panel_ad_reward"},
      {"rating", [] { Need(&ViewManager::GetRateMenuView, EViewId::kRateMenu).EnterRateMenu({}); }, "Panel_rate"},
      {"share", [] { Need(&ViewManager::GetFacebookMenuView, EViewId::kFacebookMenu).EnterFacebookMenu({}); },
       "Panel_facebook"},
      {"welcome",
       [] {
         Need(&ViewManager::GetWelcomeView, EViewId::kWelcome).EnterWelcomeMenu(EUIWelcomeType::kVersionUpdate, {}, {});
       },
       "Panel_welcome"},
      {"gift", [] { Need(&ViewManager::GetGiftMenuView, EViewId::kGiftMenu).EnterBeginnerGiftMenu({}, true); },
       "Panel_gift"},
      {"piggy bank", [] { Need(&ViewManager::GetPiggyMenuView, EViewId::kPiggyMenu).EnterPiggyMenu(true); },
       "Panel_piggy"},
      {"gem offer", [] { Views().GetRecommendShopView()->EnterGameShop(100); }, "Panel_shop"},
      {"trial", [] { Need(&ViewManager::GetSubTrialView, EViewId::kSubTrial).EnterTrialMenu(false, {}); },
       "Panel_trial"},
      {"reward", [] { Views().GetRewardMenuView()->EnterRewards(10, 0, {}, {}, EIncentiveAdPosType::kNone); },
       "Panel_reward"},
      {"message", [] { Views().GetMsgBoxView()->EnterMsgWithOk("?", {}, {}, true, true, true, false, {}); },
       "Panel_bg"},
      {"web text", [] { Views().GetWebBoxView()->EnterWebViewWithUrl("html/subscription.txt"); }, "Panel_bg"},
      {"daily task card", SlideTheDailyTaskCardOut, "Panel_menu/Image_menu", true},
  };
  for (const Sheet& sheet : sheets) ExpectTheMapUntouchedUnder(sheet);
}

// A tap on the card leaves it out; a tap beside it puts it back, and is all that tap does.
TEST_F(GameMapViewCoverTest, TheDailyTaskCardStaysOutUnderATapOnItAndGoesBackAtATapBeside) {
  ASSERT_TRUE(BootToMap());
  SlideTheDailyTaskCardOut();
  ASSERT_TRUE(Play("expect enabled Panel_btn\ntouch Image_menu/Text_desc\nwait 1\nexpect Image_menu"));

  const Node* card = FindTopmost("Panel_daywork/Panel_menu");
  ASSERT_NE(card, nullptr);
  Node* restaurant = map_view().GetChapterWidget(1);
  const Vec2 beside = card->WorldBoundingBox().center() - Vec2{card->WorldBoundingBox().size.width, 0};
  MoveUnder(*restaurant, beside);
  ASSERT_FALSE(card->ContainsWorldPoint(beside));
  ASSERT_TRUE(Play("touch Image_chapter1\nexpect gone Image_menu\nwait 1"));
  EXPECT_FALSE(chapter_view().is_show_store_bg()) << "the chapter panel opened";
  EXPECT_FALSE(FindTopmost("Panel_chapter_info")) << "a chapter's lock info opened";
}

// Each event's panels, on a day when the event runs. The levels event's info board has no row: it is no panel but a
// board beside its side button, which stays out while the map is played on and goes back only at that button.
struct EventDay {
  std::string_view date;
  std::vector<Sheet> sheets;
};

class GameMapViewEventCoverTest : public GameMapViewCoverTest, public testing::WithParamInterface<EventDay> {};

TEST_P(GameMapViewEventCoverTest, NoTouchThroughAGapReachesTheMapUnderAnEventsPanel) {
  // This player lacks the keys of the next map: the entrance, reached, would show the map's lock.
  ASSERT_NO_FATAL_FAILURE(BootOn(GetParam().date, "party_goer"));
  for (const Sheet& sheet : GetParam().sheets) ExpectTheMapUntouchedUnder(sheet);
}

// The winter feast made a branch party of the week that begins today, as if the table gave one beside the tour. The
// map loads the welcome when it opens on a day that has one.
void GreetABranchParty() {
  ActivityInfo& feast = *User().GetActivityList().activity(events::kWinterFeast);
  auto& row = const_cast<StaticActivity&>(feast.static_activity());
  row.set_type(EActivityType::kBranchParty);
  row.set_sub_type(static_cast<EActivitySubType>(105));
  row.set_date_type(EActivityDateType::kEveryWeekDay);
  row.set_date("0|2");
  feast.CheckLifeStart();
  if (!Views().GetWelcomePartyMenuView()) Screen().AddDynamicLayer(EViewId::kWelcomePartyMenu);
  RuntimeInfo::SharedActivityManager().CheckPartyWelcomeMenu({}, {});
}

ActivityInfo* Carnival() { return User().GetActivityList().activity(events::kPizzaCarnival); }

INSTANTIATE_TEST_SUITE_P(
    Each, GameMapViewEventCoverTest,
    testing::Values(
        EventDay{"2026-03-27",
                 {{"goods", [] { Views().GetGoodsActivityMenuView()->EnterInfo({}, {}); }, "Panel_info"},
                  {"goods help", [] { Views().GetGoodsActivityMenuView()->EnterHelp({}, {}); }, "Panel_help"},
                  {"levels help", [] { Views().GetLevelsActivityMenuView()->EnterHelp({}, {}); }, "Panel_help"},
                  {"levels keep", [] { Views().GetLevelsActivityMenuView()->EnterKeep({}); }, "Panel_keep"},
                  {"levels reward", [] { Views().GetLevelsActivityMenuView()->EnterReward({}); }, "Panel_reward"}}},
        EventDay{"2026-03-03",
                 {{"rank", [] { Views().GetRankActivityMenuView()->EnterInfo({}, {}); }, "Panel_info"},
                  {"rank help", [] { Views().GetRankActivityMenuView()->EnterHelp({}, {}); }, "Panel_help"},
                  {"rank describe", [] { Views().GetRankActivityMenuView()->EnterDescribe({}); }, "Panel_describe"}}},
        EventDay{
            "2026-03-07",
            {{"party", [] { Views().GetSinglePartyMenuView()->EnterInfo(Carnival(), {}); }, "Panel_info"},
             {"party help", [] { Views().GetSinglePartyMenuView()->EnterHelp(Carnival(), {}, {}); }, "Panel_help"},
             {"party reward", [] { Views().GetSinglePartyMenuView()->EnterReward(Carnival(), {}); }, "Panel_reward"}}},
        EventDay{"2026-03-17",
                 {{"tour", [] { Views().GetMultiplePartyMenuView()->EnterInfo({}); }, "Panel_info"},
                  {"tour help", [] { Views().GetMultiplePartyMenuView()->EnterHelp({}, {}); }, "Panel_help"},
                  {"tour reward", [] { Views().GetMultiplePartyMenuView()->EnterReward({}); }, "Panel_reward"},
                  {"party welcome", GreetABranchParty, "Panel_welcome"}}}),
    [](const testing::TestParamInfo<EventDay>& day) {
      std::string name(day.param.date);
      std::erase(name, '-');
      return "On" + name;
    });

}  // namespace
