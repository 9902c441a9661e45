/*
 * Drives the hub map's frame with scripted steps through Play() and checks the widgets, the wallet
 * and the player's data afterwards. Many tests change the data behind User() or player(), call one
 * of the frame's Refresh or Check methods so that the widgets follow, and then play taps and
 * expectations. Callbacks handed to the frame are counted by Counting(), which shows when a chain
 * is handed back and that it happens once. The last tests quit and boot again, because their
 * settings are given before the frame is built.
 */
#include <functional>
#include <ranges>

#include "Classes/Implementary/Data/Dynamic/Events/ActivityInfo.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Events/DayWorkInfo.h"
#include "Classes/Implementary/Data/Dynamic/Events/DayWorkList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/VipDaySignInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterWorkInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterWorkList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/PurchaseList.h"
#include "Classes/Implementary/Data/Enums/EActivityType.h"
#include "Classes/Implementary/Data/Ids/EFunctionPropId.h"
#include "Classes/Implementary/Data/Ids/EPurchaseId.h"
#include "Classes/Implementary/Data/Ids/EViewId.h"
#include "Classes/Implementary/Data/Static/StaticChapterWorkTbl.h"
#include "Classes/Implementary/Data/Static/StaticDayWorkTbl.h"
#include "Classes/Implementary/Data/Static/StaticPurchaseTbl.h"
#include "Classes/Implementary/Screen/Menu/EnergyMenuView.h"
#include "Engine/Files/Files.h"
#include "Engine/UI/CheckBox.h"
#include "Engine/UI/ImageView.h"
#include "Tests/Driver/WidgetPath.h"
#include "Tests/Implementary/Screen/Map/HubTest.h"

namespace {

using namespace engine;
using namespace hub;

class FrameMenuViewTest : public MapHubTest {
 protected:
  static DayWorkList& daily() { return User().GetDayWorkList(); }

  // Spends the allowance one swap at a time until the count reads zero, so that the next swap has
  // to be paid for with gems or a video. The loop ends only because each update lowers the count.
  static void UseUpFreeSwaps() {
    VipDaySignInfo& allowance = User().GetVipDaySignInfo();
    while (allowance.VipChangeDayWorkCount() > 0) allowance.UpdateVipChangeDayWorkCount();
  }

  // Asks the list again on each call, so the order is the one in force at that moment. The
  // pointers lead to the list's own tasks, so a change made through them is seen by the frame.
  static std::vector<ChapterWorkInfo*> ShownTasks() {
    std::vector<ChapterWorkInfo*> shown;
    User().GetChapterWorkList().GetAllWorks(shown, 0);
    return shown;
  }

  // Fills the task's progress to its maximum and marks it newly complete, the state that
  // CheckChapterWorkTips() is then expected to announce. The index is a place in ShownTasks(), and
  // at() throws when it is out of range.
  static ChapterWorkInfo& CompleteTask(int index) {
    ChapterWorkInfo& task = *ShownTasks().at(index);
    task.set_cur_progress(task.GetProgressMax());
    task.set_is_new_complete(true);
    return task;
  }
};

TEST_F(FrameMenuViewTest, TheStripGroupsDigitsAndCountsEnergyBackUp) {
  SetWallet(2500000, 0);
  SpendAllEnergy();
  ASSERT_TRUE(
      Play("expect text Node_coin/Text_coin 2,500,000\nexpect text Node_gem/Text_gem 0\nexpect "
           "Node_limit/Image_add\nshot hub_no_energy"));
  // The full recovery time divided by the number of energies is the time for one, and two seconds
  // more keep the check off the exact moment. If five energies took 9000 seconds, the wait would
  // be 9000 / 5 + 2 = 1802.
  Wait(player().GetFullEnergyRecoverTime() / PlayerInfo::kEnergyMax + 2);
  EXPECT_TRUE(Play("expect no Node_limit/Image_add"));
  EXPECT_TRUE(hud().GetLastEnergyItem()->selected());

  // The 90 seconds of unlimited energy are added to the player's data only, so the strip is
  // refreshed by hand. The wait of 92 then outlasts them by two, and the node must go without a
  // further call.
  player().AddNoLimitEnergy(90);
  hud().RefreshPlayerEnergy();
  EXPECT_TRUE(Play("expect Node_nolimit\nshot hub_unlimited_energy\nwait 92\nexpect no Node_nolimit"));
}

TEST_F(FrameMenuViewTest, LostEnergyLeavesTheStripAndHandsBackOnce) {
  int runs = 0;
  // Nothing has been lost yet, so the strip has nothing to catch up with and answers within the
  // call.
  hud().ConsumeEnergy(Counting(runs));
  EXPECT_EQ(runs, 1);

  // Two energies are taken from the player before the strip is told. The count is still 1 right
  // after the call and 2 after the wait, so the callback comes later, and once for both losses.
  player().ConsumeEnergy();
  player().ConsumeEnergy();
  hud().ConsumeEnergy(Counting(runs));
  EXPECT_EQ(runs, 1);
  Wait(3);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(player().ui_energy_num(), 3);
}

// Each of the frame's show, hide and query operations drives its own widget.
TEST_F(FrameMenuViewTest, EachVisibilitySwitchDrivesItsOwnWidget) {
  FrameMenuView& frame = hud();
  // Walks the path one name at a time, each searched for below the node found before, so a path
  // may leave out the levels in between. A name that is not found gives null, and the rest of the
  // path keeps it null.
  const auto find = [&frame](std::string_view path) {
    const Node* node = frame.editor_root();
    for (const auto part : std::views::split(path, '/')) {
      node = node ? node->FindDescendant(std::string_view(part.begin(), part.end())) : nullptr;
    }
    return node;
  };
  using Action = std::function<void()>;
  // Each row ties a widget's path to the frame's calls for it. A call left as {} is an empty
  // std::function, which tests as false, so the loop below can skip it.
  const struct {
    std::string_view path;
    Action show;  // None where the frame only ever hides the widget.
    Action hide;
    std::function<bool()> shown;  // None where nobody asks.
  } kSwitches[] = {
      {"Image_player_info", [&] { frame.show_node_player_info(); }, [&] { frame.hide_node_player_info(); },
       [&] { return frame.is_show_node_player_info(); }},
      {"Node_energy/Node_limit", [&] { frame.show_node_energy_limit(); }, [&] { frame.hide_node_energy_limit(); }, {}},
      {"Node_energy/Node_nolimit",
       [&] { frame.show_node_energy_nolimit(); },
       [&] { frame.hide_node_energy_nolimit(); },
       {}},
      {"Node_limit/Image_add", [&] { frame.show_img_energy_add(); }, [&] { frame.hide_img_energy_add(); }, {}},
      {"Image_lv_tips",
       {},
       [&] { frame.hide_img_player_lv_tips(); },
       [&] { return frame.is_show_img_player_lv_tips(); }},
      {"Node_menu_btns", [&] { frame.show_node_btns(); }, [&] { frame.hide_node_btns(); }, {}},
      {"Node_menu_btns/Image_gift", [&] { frame.show_img_gift(); }, [&] { frame.hide_img_gift(); }, {}},
      {"Image_shop_light", [&] { frame.show_img_shop_light(); }, [&] { frame.hide_img_shop_light(); }, {}},
      {"Image_vip", [&] { frame.show_img_vip(); }, [&] { frame.hide_img_vip(); }, {}},
      {"Image_vip_light", [&] { frame.show_img_vip_light(); }, [&] { frame.hide_img_vip_light(); }, {}},
      {"Image_achievement", [&] { frame.show_img_achievement(); }, {}, {}},
      {"Image_setting", [&] { frame.show_img_setting(); }, {}, {}},
      {"Panel_chapter_work", {}, [&] { frame.hide_chapter_work(); }, [&] { return frame.is_show_chapter_work(); }},
      {"Panel_chapter_work/Image_template", {}, [&] { frame.hide_img_chapter_work_template(); }, {}},
      {"Panel_chapter_work/ani_grade",
       [&] { frame.show_ani_chapter_work_grade(); },
       [&] { frame.hide_ani_chapter_work_grade(); },
       {}},
      {"Panel_chapter_work/effect_icon",
       [&] { frame.show_effect_chapter_work_icon(); },
       [&] { frame.hide_effect_chapter_work_icon(); },
       {}},
      {"Panel_fulfil", {}, [&] { frame.hide_fulfil(); }, [&] { return frame.is_show_fulfil(); }},
      {"Panel_gift_btn", [&] { frame.show_btn_gift(); }, [&] { frame.hide_btn_gift(); },
       [&] { return frame.is_show_btn_gift(); }},
      {"Panel_gift_btn/Image_discounts",
       [&] { frame.show_img_gift_discount(); },
       [&] { frame.hide_img_gift_discount(); },
       {}},
      {"Node_activity_btns", [&] { frame.show_node_activity_tips(); }, [&] { frame.hide_node_activity_tips(); }, {}},
      {"Image_free_gems", [&] { frame.show_img_free_gems(); }, [&] { frame.hide_img_free_gems(); }, {}},
      {"Panel_daywork", [&] { frame.show_layout_daywork(); }, [&] { frame.hide_layout_daywork(); },
       [&] { return frame.is_show_layout_daywork(); }},
      {"Panel_btn/Image_gift", [&] { frame.show_img_daywork_gift(); }, [&] { frame.hide_img_daywork_gift(); }, {}},
      {"Panel_btn/Image_progress_bg",
       [&] { frame.show_img_daywork_progress(); },
       [&] { frame.hide_img_daywork_progress(); },
       {}},
      {"Panel_menu/Image_menu", [&] { frame.show_img_daywork_menu_bg(); }, [&] { frame.hide_img_daywork_menu_bg(); },
       [&] { return frame.is_show_img_daywork_menu_bg(); }},
  };
  for (const auto& [path, show, hide, shown] : kSwitches) {
    // find() returns a const node, while the loop has to set the node's visibility itself.
    Node* node = const_cast<Node*>(find(path));
    ASSERT_NE(node, nullptr) << path;
    for (const bool on : {true, false}) {
      // The widget is first put in the opposite state: hidden before show, visible before hide. A
      // call that does nothing, or that drives another widget, therefore fails the check instead
      // of passing by luck.
      node->set_visible(!on);
      const Action& action = on ? show : hide;
      if (!action) continue;
      action();
      EXPECT_EQ(node->visible(), on) << path;
      // The query is held to the same value as the widget, so one that reads the wrong widget is
      // noticed here.
      if (shown) {
        EXPECT_EQ(shown(), on) << path;
      }
    }
  }
}

// The frame carries the settings panels, but what it tells the log it tells under its own name.
TEST_F(FrameMenuViewTest, TheFrameReportsUnderItsOwnName) {
  // Builds the frame with no layout and collects its complaints as text. The first must name the
  // frame, and the settings view's name must not turn up anywhere in them.
  const std::string complaints = BuiltWithoutLayout<FrameMenuView>();
  EXPECT_THAT(complaints, testing::StartsWith("Assert failed: FrameMenuView: ui::Layout* null !"));
  EXPECT_THAT(complaints, testing::Not(testing::HasSubstr("SettingMenuView"))) << complaints;

  // The flag is set only around the refresh and put back before the checks, so a failed check
  // cannot leave it on.
  User().set_is_dev(true);
  hud().RefreshTexts();
  User().set_is_dev(false);
  EXPECT_TRUE(log().Saw("FrameMenuView::RefreshTexts-LOAD- Time = "));
  EXPECT_FALSE(log().Saw("SettingMenuView::RefreshTexts-LOAD-"));
}

TEST_F(FrameMenuViewTest, NoticesChainIntoTheTaskListWhereAStepIsClaimed) {
  // Two completed tasks give two notices in a row. Here the button of the first reads "Well done!"
  // and only goes on to the next, while that of the second reads "Collect" and leads to the task
  // list.
  CompleteTask(1);
  CompleteTask(2);
  const int gems = wallet().gems;
  int runs = 0;
  ASSERT_TRUE(hud().CheckChapterWorkTips(Counting(runs)));
  ASSERT_TRUE(Play(R"(expect enabled Button_go
                      expect text Button_go "Well done!"
                      shot hub_task_notice
                      back
                      expect text Button_go Collect
                      tap Button_go
                      expect enabled Panel_chapter_work/Image_close
                      shot hub_tasks)"));
  // The task is kept by pointer, so that cur_index() is read from the same task before and after
  // the claim, even if the list's order changes in between.
  const ChapterWorkInfo* first = ShownTasks().front();
  const int step = first->cur_index();
  ASSERT_TRUE(Play("tap Button_reward[1]\nwait 4\nshot hub_task_claimed\nexpect enabled Button_reward"));
  EXPECT_EQ(first->cur_index(), step + 1);
  EXPECT_GT(wallet().gems, gems);
  // Claiming a step does not end the chain: the count stays 0 while the task list is open and
  // becomes 1 once the back key has closed it.
  EXPECT_EQ(runs, 0);
  ASSERT_TRUE(Play("back\nexpect Image_achievement/Image_mark"));
  EXPECT_EQ(runs, 1);
  // Only one of the two rewards was collected, so the achievement button keeps its mark, but both
  // notices have been shown and a second check has nothing to announce.
  EXPECT_FALSE(hud().CheckChapterWorkTips(Counting(runs)));
}

// Over another menu the task list cannot open; the chain that showed the notice must still go on.
TEST_F(FrameMenuViewTest, ANoticesGoOverAnotherMenuHandsBackAtOnce) {
  CompleteTask(1);
  int runs = 0;
  ASSERT_TRUE(hud().CheckChapterWorkTips(Counting(runs)));
  ASSERT_TRUE(Play("expect enabled Button_go"));
  EnergyMenuView* energy = Views().GetEnergyMenuView();
  ASSERT_NE(energy, nullptr);
  // Opened on top of the notice, whose button is already enabled. The energy menu gets an empty
  // callback, so runs counts the notice's chain alone.
  energy->EnterEnergyRecover({});
  auto* go = dynamic_cast<Widget*>(FindTopmost("Panel_fulfil/Node_bg/Button_go"));
  ASSERT_NE(go, nullptr);
  // Press() goes straight to the widget, so the menu in front does not take the touch.
  go->Press();
  ASSERT_TRUE(Play("expect gone Panel_fulfil\nwait 1"));
  EXPECT_TRUE(Play("expect no Panel_chapter_work"));
  EXPECT_EQ(runs, 1);
}

TEST_F(FrameMenuViewTest, TheDailyTaskCardSlidesOutSwapsAndLeadsToALevel) {
  SetWallet(0, 50);
  // Read instead of assumed, because the first swap is checked as one less than whatever the
  // allowance was.
  const int free_swaps = User().GetVipDaySignInfo().VipChangeDayWorkCount();
  ASSERT_TRUE(
      Play("tap Panel_btn\nexpect enabled Panel_btn\nshot hub_daily_task\ntap Image_change\ntap Button_ok\nexpect gone "
           "Panel_bg"));
  EXPECT_EQ(User().GetVipDaySignInfo().VipChangeDayWorkCount(), free_swaps - 1);

  // With no free swap left, the frame asks first and Button_yes pays in gems: from 50, a cost of
  // 10 would leave 40. The task id is read after the free swap, so only the paid one can account
  // for the change.
  UseUpFreeSwaps();
  const int task = daily().cur_daywork_id();
  ASSERT_TRUE(
      Play("tap Image_change\nexpect enabled Button_yes\nshot "
           "hub_daily_swap\ntap Button_yes\nwait 1"));
  EXPECT_NE(daily().cur_daywork_id(), task);
  EXPECT_EQ(wallet().gems, 50 - daily().GetChangeWorkGemCost());
  // A touch beside the card closes it. The card is then opened again, and its go button must lead
  // to a level's start button.
  EXPECT_TRUE(Play("touch 300,640\nexpect gone Image_menu\ntap Panel_btn\ntap Image_go\nexpect enabled Button_start"));
}

TEST_F(FrameMenuViewTest, SwappingTheDailyTaskByVideoNeverLeavesTheScreenLocked) {
  // Without a free swap left, the box that asks about the swap offers Button_free, the video.
  UseUpFreeSwaps();
  // The swap holds the screen from the tap on, also while the economy says that no video came.
  hud().EnterDayWorkMenu();
  ASSERT_TRUE(Play("tap Image_change\nexpect Button_free\nanswer videos withheld\ntap Button_free\nexpect Button_ok"));
  // Shows that the swap does take the lock while its message is up. Without this, a swap that
  // never locked the screen would pass all the unlock checks that follow.
  EXPECT_TRUE(Screen().IsLock());
  ASSERT_TRUE(Play("answer videos offered\nwait 5\ndismiss Button_ok"));
  EXPECT_FALSE(Screen().IsLock());
  // One way for the video to end: a name for the failure messages, the steps up to that end, and
  // whether the task must change. The steps are a std::string so that the closing ones can be
  // appended with +.
  struct Case {
    const char* name;
    std::string taps;
    bool swaps;
  };
  // Withheld: the box offered a video, and the host has none left by the time of the tap. A watched video, which
  // holds the offer back for a while, comes last.
  for (const auto& [name, taps, swaps] :
       {Case{"closed", "answer video closed\ntap Image_change\ntap Button_free", false},
        Case{"unavailable", "answer video unavailable\ntap Image_change\ntap Button_free", false},
        Case{"withheld",
             "tap Image_change\nexpect Button_free\nanswer videos withheld\ntap Button_free\n"
             "expect Button_ok\nanswer videos offered",
             false},
        Case{"watched", "answer video watched\ntap Image_change\ntap Button_free", true}}) {
    // Taken afresh for each case, so that the comparison below sees only what this case has
    // changed.
    const int task = daily().cur_daywork_id();
    hud().EnterDayWorkMenu();
    ASSERT_TRUE(Play(taps + "\nwait 5\ndismiss Button_ok")) << name;
    EXPECT_FALSE(Screen().IsLock()) << name;
    // Checks both directions: a watched video must bring another task, and the other three endings
    // must leave the task as it was.
    EXPECT_EQ(daily().cur_daywork_id() != task, swaps) << name;
  }
}

TEST_F(FrameMenuViewTest, ThreeDailyTasksPayAndThenTheDayIsDone) {
  // Each pass finishes the current task and collects its reward, and the next pass then works on
  // the task that has taken its place. That is why the task is fetched inside the loop.
  for (int grade = 1; grade <= 3; ++grade) {
    const StaticDayWork& task = daily().GetCurDayWorkInfo()->static_daywork();
    // Passing the task's own logic type and progress id makes the progress count towards it,
    // whichever task is current. The 100000 must reach its goal, for the gift image is expected
    // right after.
    daily().UpdateDayWorkInfo(task.logic_type(), task.progress_id(), 100000);
    // The progress was changed in the data only, so the button is refreshed by hand before its
    // gift image is looked for.
    hud().RefreshDayWorkBtn();
    ASSERT_TRUE(
        Play("expect Panel_btn/Image_gift\ntap Panel_btn\ntap Panel_reward/Button_get\nexpect gone "
             "Panel_reward\nexpect no Panel_btn/Image_gift"));
  }
  EXPECT_TRUE(daily().IsEndDayWork());
  // With the day done the button has no progress bar, and a tap brings a message to confirm
  // instead of the task card.
  EXPECT_TRUE(Play("expect no Image_progress_bg\ntap Panel_btn\ntap Button_ok"));
}

TEST_F(FrameMenuViewTest, TheFreeGemsVideoPaysOnlyWhenWatched) {
  const int gems = wallet().gems;
  // A closed video puts the button away without paying, and RefreshFreeGem() below brings it back.
  // The answer covers one video only, so the second tap, for which none is given, counts as
  // watched.
  ASSERT_TRUE(Play("answer video closed\ntap Image_free_gems\nexpect gone Image_free_gems"));
  EXPECT_EQ(wallet().gems, gems);
  hud().RefreshFreeGem();
  ASSERT_TRUE(
      Play("tap Image_free_gems/Image_tips\ntap Panel_reward/Button_get\nexpect gone Panel_reward\nexpect gone "
           "Image_free_gems"));
  // The reward may be above its minimum, so only the lower bound is checked: with 3 gems before
  // and a minimum of 2, a wallet of 5 or more passes.
  EXPECT_GE(wallet().gems, gems + User().GetEconomyList().GetFreeGemsRewardMin());
}

// A watched video whose gems have no popup to show them in must not leave the button dead on the screen.
TEST_F(FrameMenuViewTest, TheFreeGemsButtonIsPutAwayWhenNoPopupCanShowTheGems) {
  // Fetched while the button is still on the screen, because its enabled state is checked after it
  // has gone.
  auto* button = dynamic_cast<Widget*>(FindTopmost("Image_free_gems"));
  ASSERT_NE(button, nullptr);
  Views().RemoveLayout(EViewId::kRewardMenu);
  const int gems = wallet().gems;
  ASSERT_TRUE(Play("tap Image_free_gems\nexpect gone Image_free_gems"));
  EXPECT_TRUE(button->enabled());
  EXPECT_EQ(wallet().gems, gems);
}

// The running events' buttons take the first places of the column; the tips of those to come stand above them.
TEST_F(FrameMenuViewTest, ComingEventsKeepTheirTipsAboveTheRunningOnes) {
  ActivityList& events = User().GetActivityList();
  std::vector<ActivityInfo*> coming;
  events.GetComingActivityAfterLevels(coming, 5);
  ASSERT_FALSE(coming.empty());
  // Those listed already hold back a similar one: only a levels event, which has none, comes twice.
  std::vector<ActivityInfo*> again = coming;
  events.GetComingActivityAfterLevels(again, 5);
  // The call adds to the vector it is given. If four events are coming and one of them is a levels
  // event, only that one is added again, which makes five.
  EXPECT_EQ(std::ssize(again),
            std::ssize(coming) + std::ranges::count(coming, EActivityType::kLevels, &ActivityInfo::type));
  hud().RefreshActivityTips();
  std::vector<Widget*> tips;
  // The tips take the places after the running events, 130 apart from a base of 80. With two
  // events running, the first tip stands at 2 * 130 + 80 = 340 and the next at 470.
  for (int place = events.GetRunningActivityNum(); ActivityInfo * event : coming) {
    tips.push_back(hud().AddActivityTips(event));
    EXPECT_EQ(tips.back()->position(), Vec2(60, static_cast<float>(place++ * 130 + 80)));
    EXPECT_EQ(tips.back()->tag(), event->id());
  }
  // Nothing has changed, so the refresh must leave the tips alone: AddActivityTips() hands back
  // the very widget it gave before for the same event, and the column gains no duplicates.
  hud().RefreshActivityTips();
  for (std::size_t index = 0; index < coming.size(); ++index)
    EXPECT_EQ(hud().AddActivityTips(coming[index]), tips[index]) << "an unchanged list keeps its tips";
  EXPECT_EQ(std::ssize(tips.front()->parent()->children()), std::ssize(coming));

  // A tip whose event is no longer coming goes, even when as many tips are left as there are events.
  Node* column = tips.front()->parent();
  constexpr int kGoneEvent = 999999;
  // One real tip is exchanged for a widget tagged with an id that no event has. The number of
  // children stays right, so only a look at the tags can tell that something is stale.
  tips.front()->RemoveFromParent();
  column->AddChild(ImageView::Create(), 0, kGoneEvent);
  hud().RefreshActivityTips();
  EXPECT_EQ(column->GetChildByTag(kGoneEvent), nullptr);
  EXPECT_EQ(std::ssize(column->children()), std::ssize(coming));

  // A count that differs from the events' builds every tip again, even when each one's event is still coming.
  const RefPtr<Node> kept = column->GetChildByTag(coming.front()->id());
  // A second child with a valid tag makes the count one too many. The reference held in kept stops
  // the old tip from being freed, so a new tip cannot get the same address and the pointer
  // comparison below stays meaningful.
  column->AddChild(ImageView::Create(), 0, coming.front()->id());
  hud().RefreshActivityTips();
  EXPECT_EQ(std::ssize(column->children()), std::ssize(coming));
  EXPECT_NE(hud().AddActivityTips(coming.front()), kept.get());

  // The shop's badge waits for a cake that is unlocked and ready.
  User().GetFunctionPropList().function_prop_info_for_id(EFunctionPropId::kCake)->set_is_unlock(false);
  // The change of the lock is in the data only, and the badge follows when CheckShopMark() runs,
  // so it is called after each change.
  hud().CheckShopMark();
  ASSERT_TRUE(Play("expect no Image_shop/Image_mark"));
  ASSERT_TRUE(player().UnlockCake());
  hud().CheckShopMark();
  EXPECT_TRUE(Play("expect Image_shop/Image_mark"));
}

// A starter pack that the catalogue lacks, or whose shop item is missing, has no picture to show: while the offer runs
// the gift button stays hidden instead.
TEST_F(FrameMenuViewTest, AStarterPackWithoutItsProductOrShopItemLeavesTheGiftButtonHidden) {
  // The offer must be running and its button visible beforehand, or a hidden button would prove
  // nothing later.
  ASSERT_TRUE(User().GetPurchaseList().CanPurchaseNewUserGift(false));
  ASSERT_TRUE(Play("expect Panel_gift_btn"));
  const std::string shipped = Files::Shared().Read("data/purchases.json").value_or("");
  // The doubled braces print single ones. The comma after the number keeps a short id from
  // matching a longer one: an id of 7 does not match a row with the id 70.
  const std::string starter = fmt::format(R"({{"ID": {},)", ToInt(EPurchaseId::kNewPlayerGift));
  const size_t row = shipped.find(starter);
  // A file that cannot be read gives an empty string, in which the row is not found either, so
  // this covers both cases.
  ASSERT_NE(row, std::string::npos);
  const size_t row_end = shipped.find('\n', row) + 1;
  std::string without_product = shipped;
  without_product.erase(row, row_end - row);
  std::string without_item = shipped;
  // The search starts at the starter pack's row, so it is that row's shop item that is replaced.
  // The replaced part stops short of the comma, which keeps the JSON valid.
  const size_t item = without_item.find(R"("ShopItemID": )", row);
  without_item.replace(item, without_item.find(',', item) - item, R"("ShopItemID": 999999)");

  for (const std::string& rows : {without_product, without_item}) {
    const std::string file = save_dir() / "purchases.json";
    // The order matters: the old rows are cleared, the altered file is loaded, the purchase list
    // is set up again, and only then is the button refreshed to ask about the offer.
    StaticPurchaseTbl::SharedStaticPurchaseTbl().Clear();
    ASSERT_TRUE(Files::Write(file, rows) && StaticPurchaseTbl::SharedStaticPurchaseTbl().Load(file));
    User().GetPurchaseList().Initialize();
    hud().RefreshGiftBtn();
    EXPECT_TRUE(Play("expect no Panel_gift_btn"));
  }
}

TEST_F(FrameMenuViewTest, TheSideButtonsOpenTheirOffers) {
  for (const std::string button : {"Panel_gift_btn", "Image_shop", "Image_vip", "Image_activity_tip"}) {
    ASSERT_TRUE(Play("tap " + button + "\nwait 2"));
    // An offer may open as a menu or as a message box, and either counts. It is closed afterwards
    // so that it does not cover the next button.
    EXPECT_TRUE(Screen().IsCurUIShow() || Views().GetMsgBoxView()->is_show_msg()) << button;
    ASSERT_TRUE(CloseGreetings()) << button;
  }
}

// A full-screen device keeps its notch on the left here, so only the buttons on that side move clear of it.
TEST_F(FrameMenuViewTest, AFullScreenDeviceMovesTheLeftButtonsClearOfTheNotch) {
  const auto x_of = [](std::string_view name) {
    const Node* node = FindTopmost(name);
    return node ? node->position_x() : -1.0f;
  };
  const float gift_x = x_of("Panel_gift_btn");
  const float menu_x = x_of("Node_menu_btns");
  // The positions above come from an ordinary start. The setting is given between the quit and the
  // next boot, so the 80 is the difference between two builds of the same frame.
  ASSERT_TRUE(Play("quit\nsettings {'full_screen': true}"));
  ASSERT_TRUE(BootToMap());
  EXPECT_EQ(x_of("Panel_gift_btn"), gift_x + 80);
  EXPECT_EQ(x_of("Node_menu_btns"), menu_x);
  EXPECT_TRUE(Play("tap Panel_gift_btn\nwait 2")) << "the moved button still answers";
}

using VersionNoticeTest = HubTest;

// The regional build updates through its own stores, so it is never told of a newer version.
TEST_F(VersionNoticeTest, ANewerVersionIsAnnouncedOutsideTheRegionalBuild) {
  // The one flag decides both expectations, since the same prefix is put before the mark on the
  // settings button and before the one on the version button behind it.
  for (const auto& [options, announced] : {std::pair{"--sandbox", true}, {"--sandbox --regional", false}}) {
    // The version has to be higher than the build's own for a notice to be due, and it is set
    // before the boot.
    ASSERT_TRUE(Play("settings {'online_params': {'newest_version': '99.0'}}"));
    ASSERT_TRUE(BootToMap(options)) << options;
    const std::string expect = announced ? "expect " : "expect no ";
    EXPECT_TRUE(Play(expect + "Image_setting/Image_mark\ntap Image_setting\n" + expect + "Button_version/Image_mark"))
        << options;
    // Ends this run so that the next pair can boot with its own options.
    ASSERT_TRUE(Play("quit"));
  }
}

}  // namespace
