#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropList.h"
#include "Classes/Implementary/Data/Ids/EFunctionPropId.h"
#include "Classes/Implementary/Data/Static/StaticChapterTbl.h"
#include "Classes/Implementary/Data/Static/StaticMapTbl.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/Screen/Map/GameMapSelectView.h"
#include "Classes/Implementary/Screen/Menu/Shop/EShopMenuType.h"
#include "Classes/Implementary/Screen/Menu/Shop/ShopView.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Stage.h"
#include "Engine/UI/ScrollView.h"
#include "Tests/Driver/WidgetPath.h"
#include "Tests/Implementary/Screen/Map/HubTest.h"
#include "Tests/Support/Listening.h"

namespace {

using namespace engine;
using namespace hub;

class GameMapViewTest : public MapHubTest {
 protected:
  static MapInfo& map(int id) { return *User().GetMapList().map(id); }
  static int CountChildren(const Node& node, std::string_view name) {
    return static_cast<int>(std::ranges::count(node.children(), name, [](const auto& child) { return child->name(); }));
  }
};

TEST_F(GameMapViewTest, ALockedChapterShowsItsKeysOnceAndLeadsToTheNextKey) {
  map_view().RefreshChapters();
  EXPECT_EQ(CountChildren(*map_view().GetChapterWidget(2), "Image_limit_template"), 1);
  ASSERT_TRUE(Play(R"(expect text Image_chapter2/Text_limit 8/19
                      shot hub_map
                      tap Image_chapter2
                      expect enabled Panel_chapter_info/Image_close
                      expect no Button_open
                      shot hub_chapter_locked
                      tap Panel_chapter_info/Button_find
                      expect enabled Button_start)"));
  EXPECT_EQ(Runtime().cur_enter_level_id(), 9);
}

// A chapter that no map lists holds no keys: its lock panel and the key panel say 0 and still lead on.
TEST_F(GameMapViewTest, AChapterThatNoMapListsShowsNoKeys) {
  auto& listed = const_cast<std::vector<int>&>(map(1).static_map().chapter_ids());
  const std::vector<int> shipped = listed;
  std::erase(listed, 2);
  ASSERT_EQ(chapter(2).GetMapInfo(), nullptr);
  chapter_view().EnterChapterLockInfo(2, {});
  EXPECT_TRUE(
      Play("expect enabled Panel_chapter_info/Image_close\nexpect text Node_find/Text_cur 0\n"
           "expect Node_find/Button_find\nback\nexpect gone Panel_chapter_info"));
  Runtime().set_cur_chapter_cls_id(2);
  chapter_view().EnterLevelKeyInfo();
  EXPECT_TRUE(Play("expect enabled Panel_level_key/Image_close\nexpect text Panel_level_key/Image_key/Text_cur 0"));
  listed = shipped;
}

using NarrowMapTest = HubTest;

TEST_F(GameMapViewTest, AFinishedChapterPaysItsRewardAndOpensTheNext) {
  Win(1, 9, 21);
  const int boosters = User().GetFunctionPropList().GetMainPropsLeftNum();
  ASSERT_TRUE(OpenChapter(1));
  ASSERT_TRUE(Play(R"(wait 0.8
                      shot hub_reward_cell
                      tap Panel_add_template
                      expect enabled Panel_reward/Button_get
                      wait 1
                      shot hub_chapter_reward
                      tap Panel_reward/Button_get
                      expect enabled Panel_chapter_info/Image_close
                      shot hub_chapter_can_open
                      tap Button_open
                      wait 0.9
                      shot hub_chapter_opens
                      expect enabled Button_start
                      expect text Panel_store/Image_title/Text_words "Noodle Nook"
                      expect no Image_chapter2/Image_new_template)"));
  EXPECT_TRUE(chapter(1).is_get_reward());
  EXPECT_TRUE(chapter(2).is_open());
  EXPECT_GT(User().GetFunctionPropList().GetMainPropsLeftNum(), boosters);

  // Both chapters' figures play, though they share one animation.
  map_view().RefreshChapters();
  const Node* content = map_view().GetChapterWidget(1)->parent();
  for (const char* figure : {"ani_role_chapter1", "ani_role_chapter2"}) {
    const Node* node = content->GetChildByName(figure);
    const GameAniObject* ani = map_view().GetChapterAni(node);
    ASSERT_NE(ani, nullptr) << figure;
    EXPECT_TRUE(ani->is_node(node)) << figure << " is played through another chapter's figure";
    EXPECT_TRUE(ani->IsEditorActionPlaying()) << figure;
  }
}

TEST_F(GameMapViewTest, TheHardLevelNeedsNoEnergyAndThenCoolsDownUntilPaidFor) {
  Win(1, 9, 21);
  chapter(1).GetReward();
  chapter(2).OpenChapter(true);
  ASSERT_TRUE(ReloadMap());
  SetWallet(0, 100);
  SpendAllEnergy();
  ASSERT_TRUE(Play("shot hub_hard_tip\ntap Image_hardlevel_tips_template\nexpect enabled Button_start"));
  // The tip acts once its release bounce is over, which would otherwise stop the breathing that it starts again.
  const Node* tip = FindTopmost("Image_chapter1/Image_hardlevel_tips_template");
  ASSERT_NE(tip, nullptr);
  EXPECT_GT(tip->running_action_count(), 0);
  ASSERT_TRUE(Play(R"(expect Node_hard/Image_info/Image_condition1
                      expect Node_hard/Image_info/Image_condition2
                      expect Node_hard/Image_info/Image_condition3
                      wait 1
                      shot hub_hard_level
                      tap Button_start
                      expect gone Panel_store)"));
  EXPECT_TRUE(map(1).IsHardLevelCoollingDown());
  EXPECT_TRUE(Runtime().GetEnterLevelInfo()->IsHardLevel());

  ASSERT_TRUE(
      Play("include quit_level\ninclude quiet_map\nexpect Image_chapter1/Image_hardlevel_time_template\nshot "
           "hub_hard_timer"));
  ASSERT_TRUE(Play(R"(tap Image_chapter1
                      tap Panel_hard_temple
                      expect Panel_hard_temple/Text_time
                      expect enabled Button_hard_level
                      wait 1
                      shot hub_hard_cooling
                      tap Button_hard_level
                      tap Button_yes
                      expect gone Panel_store)"));
  EXPECT_EQ(wallet().gems, 100 - map(1).GetResetHardLevelCoollingDownGem());
  EXPECT_TRUE(Runtime().GetEnterLevelInfo()->IsHardLevel());
}

// The second map has three chapters, the first without a condition. Opening it makes the next one the chapter to
// open: the map says so, with its keys, while the panel of the opened chapter is up, and the opened chapter's figure
// comes out.
TEST_F(GameMapViewTest, OpeningAChapterShowsWhatTheNextOneNeedsAtOnce) {
  Win(1, 9, 21);
  chapter(2).OpenChapter(true);
  Win(2, 1, 21);
  ASSERT_TRUE(ReloadMap());
  ASSERT_TRUE(Play("tap Image_entrance\nexpect Image_chapter3\ninclude quiet_map"));
  ASSERT_EQ(CurMap(), &map(2));
  ASSERT_FALSE(chapter(3).is_open());
  ASSERT_TRUE(Play(R"(expect Image_chapter1/Image_new_template
                      expect no Image_chapter2/Image_new_template
                      expect no ani_role_chapter1
                      tap Image_chapter1
                      expect enabled Panel_chapter_info/Button_open
                      tap Button_open
                      wait 0.9
                      expect enabled Button_start
                      expect no Image_chapter1/Image_new_template
                      expect Image_chapter2/Image_new_template
                      expect text Image_chapter2/Text_limit 0/19
                      expect ani_role_chapter1
                      back
                      expect gone Panel_store
                      shot hub_map2_chapter_opened)"));
  EXPECT_TRUE(chapter(3).is_open());
}

TEST_F(GameMapViewTest, TheFerryNeedsKeysAndTheWorldScreenLeadsBack) {
  ASSERT_TRUE(
      Play("tap Image_entrance\nexpect enabled Panel_map_info/Image_close\nexpect Panel_map_info/Button_find\nshot "
           "hub_map_locked\nback\nexpect gone Panel_map_info"));
  Win(1, 9, 21);
  chapter(2).OpenChapter(true);
  Win(2, 1, 21);
  ASSERT_TRUE(ReloadMap());
  EXPECT_TRUE(map_view().CheckEntranceTips());
  ASSERT_TRUE(
      Play("wait 0.7\nshot hub_entrance\ntap Image_entrance\nexpect Image_chapter3\ninclude quiet_map\nshot hub_map2"));
  EXPECT_EQ(CurMap(), &map(2));

  ASSERT_TRUE(Play(R"(tap Image_chapter3
                      expect enabled Panel_chapter_info/Image_close
                      expect Text_comming_soon
                      shot hub_chapter_coming
                      back
                      expect gone Text_comming_soon
                      drag 640,400 by -900,0
                      tap Image_entrance
                      expect Panel_map_info/Text_coming
                      expect no Panel_map_info/Button_find
                      tap Panel_map_info/Image_close
                      tap Image_world
                      expect "=Maple Heights"
                      wait 1
                      shot hub_world
                      drag 640,400 by 300,0
                      tap Image_map[1]
                      expect Image_whale)"));
  EXPECT_EQ(CurMap(), &map(1));
}

TEST_F(GameMapViewTest, TheCarouselTurnsOneCardForALongDragAndStopsAtItsEnds) {
  ASSERT_TRUE(Play("tap Image_world\nexpect Image_map\nwait 1"));
  // A release whitens the card the row rests on, whatever tinted it.
  Widget* first = Views().GetGameMapSelectView()->cards().front();
  first->set_color(Color::kGray);
  ASSERT_TRUE(Play("drag 640,400 by 300,0\nwait 1"));
  EXPECT_EQ(first->color(), Color::kWhite);
  const struct {
    int drag;
    int card;
  } steps[] = {// A drag of exactly the spacing (420) leaves the row on its next card with no step left to slide.
               {300, 0}, {-90, 0}, {-150, 1}, {-420, 2}, {-500, 2}, {-300, 2}, {110, 1}};
  for (const auto& step : steps) {
    ASSERT_TRUE(Play(fmt::format("drag 640,400 by {},0\nwait 1", step.drag)));
    ASSERT_NE(Views().GetGameMapSelectView(), nullptr) << "a drag is not a tap";
    EXPECT_EQ(Views().GetGameMapSelectView()->cur_index(), step.card) << step.drag;
  }
  ASSERT_TRUE(Play("shot hub_world_locked\ntap Image_map[2]\nwait 2\nexpect Image_locked\ndrag 640,400 by 300,0"));
  EXPECT_TRUE(Play("tap Layout_title[1]\nexpect Panel_chapter_work"));

  // The developer's switch opens every map.
  User().set_is_all_open(true);
  Wait(2);
  Screens().LoadingAndGoToScreen(EGameScreenID::kMapSelect, false);
  ASSERT_TRUE(
      Play("wait 3\nexpect Image_map\nexpect gone Image_locked\ntap Image_map[2]\nwait 3\nexpect Image_chapter1"));
  EXPECT_EQ(User().GetMapList().cur_map_id(), 2);
}

// Each visit to the world screen lays the row afresh: one card a main map and one for the maps to come. A current map
// that has no card of its own leaves the row on its last card, from where the others are a drag away.
TEST_F(GameMapViewTest, TheWorldRowRestsOnACardWhateverMapIsCurrent) {
  const auto main_maps = std::ranges::count_if(User().GetMapList().maps(), &MapInfo::IsMainMap);
  for (const int current : {1, 101}) {
    User().GetMapList().GoMap(current);
    Screens().LoadingAndGoToScreen(EGameScreenID::kMapSelect, false);
    ASSERT_TRUE(Play("wait 3\nexpect Image_map"));
    const GameMapSelectView& row = *Views().GetGameMapSelectView();
    ASSERT_EQ(std::ssize(row.cards()), main_maps + 1);
    const int last = static_cast<int>(row.cards().size()) - 1;
    EXPECT_EQ(row.cur_index(), current == 1 ? 0 : last) << current;
    ASSERT_TRUE(Play("drag 640,400 by 300,0\nwait 1"));
    EXPECT_EQ(row.cur_index(), current == 1 ? 0 : last - 1) << current;
  }
}

// A card's title lies over its picture, and a tap where they overlap reaches both: one tap, heard with one click. A
// tap on the picture alone is heard too. The second map is closed, so that no tap travels.
TEST_F(GameMapViewTest, ATapWhereACardsTitleLiesOverItsPictureClicksOnce) {
  ASSERT_TRUE(Play("tap Image_world\nexpect Image_map\nwait 1"));
  const Widget& closed = *Views().GetGameMapSelectView()->cards().at(1);
  const Rect title = closed.GetChild<Widget>("Layout_title")->WorldBoundingBox();
  const Rect picture = closed.GetChild<Widget>("Image_map")->WorldBoundingBox();
  ASSERT_TRUE(title.Intersects(picture));
  const float left = std::max(title.min_x(), picture.min_x());
  const float right = std::min(title.max_x(), picture.max_x());
  const float top = std::min(title.max_y(), picture.max_y());
  const float bottom = std::max(title.min_y(), picture.min_y());
  const int once = listening::Listen(EAudioId::kClick);
  ASSERT_GT(once, 1000);

  ASSERT_TRUE(Play(fmt::format("touch {},{}", (left + right) / 2, (top + bottom) / 2)));
  EXPECT_NEAR(listening::Loudest(), once, once / 10) << "where the title lies over the picture";
  Common::SharedAudio().StopAllEffect();
  listening::Loudest();
  ASSERT_TRUE(Play(fmt::format("wait 1\ntouch {},{}", picture.center().x, (picture.max_y() + top) / 2)));
  EXPECT_NEAR(listening::Loudest(), once, once / 10) << "on the picture alone";
  EXPECT_NE(Views().GetGameMapSelectView(), nullptr) << "a closed map is not travelled to";
}

// A map with no chapter task of its own travels from its title as from its picture.
TEST_F(GameMapViewTest, ATitleWithoutATaskLeadsToItsMap) {
  ASSERT_EQ(map(2).GetMapChapterWorkInfo(), nullptr);
  User().set_is_all_open(true);
  ASSERT_TRUE(Play("tap Image_world\nwait 3\ndrag 640,400 by -300,0\nwait 1"));
  GameMapSelectView& row = *Views().GetGameMapSelectView();
  ASSERT_EQ(row.cur_index(), 1);
  // Whatever disabled a card, the next touch wakes it.
  for (Widget* card : row.cards()) card->GetChild<Widget>("Image_map")->set_enabled(false);
  ASSERT_TRUE(Play("drag 640,400 by 10,0\nwait 1"));
  for (const Widget* card : row.cards()) EXPECT_TRUE(card->GetChild<Widget>("Image_map")->enabled());
  ASSERT_TRUE(Play("tap Layout_title[2]\nwait 3\nexpect Image_chapter3"));
  EXPECT_EQ(User().GetMapList().cur_map_id(), 2);
}

// The second map's first restaurant bears the number of this map's first: the map is not moved for it.
TEST_F(GameMapViewTest, TheMapScrollsOnlyToItsOwnRestaurants) {
  const ScrollView& scroll = *map_view().scroll_map();
  map_view().ScrollToChapter(1, false);
  const Vec2 at_first = scroll.inner_position();
  map_view().ScrollToChapter(2, false);
  const Vec2 at_second = scroll.inner_position();
  ASSERT_NE(at_first, at_second);

  ASSERT_EQ(chapter(3).static_chapter().chapter_id(), chapter(1).static_chapter().chapter_id());
  map_view().ScrollToChapter(3, false);
  EXPECT_EQ(scroll.inner_position(), at_second);
}

TEST_F(GameMapViewTest, TheCandyWaitsOnTheMapUntilItsBoosterIsHandedOut) {
  FunctionPropInfo* sugar = User().GetFunctionPropList().function_prop_info_for_id(EFunctionPropId::kSugar);
  sugar->set_is_unlock(false);
  ASSERT_TRUE(ReloadMap());
  ASSERT_TRUE(
      Play("touch Image_tangguo\nexpect text Panel_bg/Text_content has 09\ntap Button_ok\nexpect gone Panel_bg\nexpect "
           "Image_tangguo"));
  // Its tap waits with the rest of the map while a flow runs over it.
  map_view().LockUI();
  ASSERT_TRUE(Play("expect disabled Image_tangguo"));
  map_view().UnlockUI();
  ASSERT_TRUE(Play("expect enabled Image_tangguo"));
  Win(1, 9, 9);
  const int stock = sugar->GetStack();
  map_view().GetTagnGuo();
  ASSERT_TRUE(Play("wait 3\nexpect no Image_tangguo"));
  EXPECT_TRUE(sugar->is_unlock());
  EXPECT_GT(sugar->GetStack(), stock);
}

// The strip of the HUD lies open above the chapter panel, and the map shows through where the HUD leaves gaps: a hard
// level's tip touched there while the panel shows another chapter leaves the panel's cells and selection as they were.
TEST_F(GameMapViewTest, AHardLevelTipLeavesTheChapterPanelOpenOnAnotherChapterAlone) {
  Win(1, 9, 21);
  chapter(1).GetReward();
  chapter(2).OpenChapter(true);
  ASSERT_TRUE(ReloadMap());
  ASSERT_TRUE(OpenChapter(2));
  ASSERT_TRUE(Play("tap ScrollView_levels/#1\nwait 1"));
  Node* tip = FindTopmost("Image_chapter1/Image_hardlevel_tips_template");
  ASSERT_NE(tip, nullptr);
  const Size screen = Stage::Shared().design_size();
  tip->set_position(tip->position() + Vec2{20, screen.height - 20} - tip->WorldBoundingBox().center());
  ASSERT_TRUE(Play("touch Image_chapter1/Image_hardlevel_tips_template\nwait 1"));
  EXPECT_EQ(Runtime().cur_chapter_cls_id(), 2);
  EXPECT_EQ(Runtime().cur_enter_level_id(), 1);
  ASSERT_TRUE(Play("tap ScrollView_levels/#2\nwait 1\nexpect text Panel_store/Image_title/Text_words \"Noodle Nook\""));
}

// The chapter panel and the shop leave the HUD's row open at the top, and the map shows through where the HUD leaves
// gaps. A touch there on the entrance took the player to the next map with the menu open, and a drag there scrolled
// the map under it; neither reaches the map while a menu is open.
TEST_F(GameMapViewTest, NoTouchInTheHudsRowReachesTheMapUnderAnOpenMenu) {
  Win(1, 9, 21);
  chapter(2).OpenChapter(true);
  Win(2, 1, 21);
  struct Menu {
    std::string_view name;
    void (*open)();
    std::string_view shown;
  };
  const Menu menus[] = {
      {"chapter panel", [] { chapter_view().EnterChapterInfo(2, EChapterInfoSubType::kLevels, 0); },
       "Panel_store/Image_level"},
      {"shop", [] { Views().GetShopView()->EnterShop(EShopMenuType::kProp, true); }, "Panel_shop"},
  };
  const Size screen = Stage::Shared().design_size();
  for (const Menu& menu : menus) {
    SCOPED_TRACE(menu.name);
    ASSERT_TRUE(ReloadMap());
    ASSERT_EQ(CurMap(), &map(1));
    // From the map's left end a drag to the left has room to scroll.
    map_view().scroll_map()->JumpToPercent(0);
    menu.open();
    ASSERT_TRUE(Play(fmt::format("expect enabled {}\nwait 1", menu.shown)));
    Node* entrance = FindTopmost("Image_entrance");
    ASSERT_NE(entrance, nullptr);
    entrance->set_position(entrance->position() + Vec2{20, screen.height - 20} - entrance->WorldBoundingBox().center());
    const Vec2 scrolled = map_view().scroll_map()->inner_position();
    ASSERT_TRUE(Play("touch Image_entrance\nwait 1"));
    ASSERT_EQ(CurMap(), &map(1));
    ASSERT_TRUE(Play("drag Image_entrance by -300,0\nwait 1"));
    EXPECT_EQ(map_view().scroll_map()->inner_position(), scrolled);
    EXPECT_TRUE(Play(fmt::format("expect enabled {}", menu.shown)));
  }
}

}  // namespace
