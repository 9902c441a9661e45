/*
 * Drives the game from boot with an empty save until the eighth level of the first chapter has
 * been passed once, or the run stalls. Each turn waits, plays out a level if one is on, spends
 * coins on upgrades, then makes at most one tap. A tutorial's tap comes first, then the chapter
 * goal's panel, then a fixed list of buttons.
 */
#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/Tutor/TutorManager.h"
#include "Classes/Implementary/Screen/Menu/TutorView.h"
#include "Engine/Input/Input.h"
#include "Tests/Implementary/Screen/Map/HubTest.h"

namespace {

using namespace engine;
using namespace hub;

// Plays from an empty save by taps: follows every tutorial, takes every reward and turns down every offer.
class NewcomerTest : public HubTest {
 protected:
  // A tutorial on the play screen counts too, even while the level itself is not running.
  static bool IsCooking() {
    return Screens().IsCurSceneGamePlay() &&
           (RuntimeInfo::SharedGameLevel().is_running() || RuntimeInfo::SharedTutorManager().IsTutorRunning());
  }

  // The shopping that a player would do between levels.
  static void StockUp() {
    player().RecoverEnergy(PlayerInfo::kEnergyMax, false);
    const auto buy = [](KitchenItemInfo* item) {
      return item && item->GetNextCoinCost() <= wallet().coins && item->LevelUp();
    };
    // Machines come before base foods, and the loop ends once neither purchase goes through, be it
    // for lack of an item, of coins or a refused upgrade.
    while (buy(chapter(1).GetNeedLevelUpMachine()) || buy(chapter(1).GetNeedLevelUpBaseFood())) {
    }
  }

  // Taps a widget of that name, in a parent of that name, if a touch would reach it.
  bool TapIfFree(std::string_view parent, std::string_view name) {
    // Keeps the frontmost match that the hit test returns at its own centre, so a covered widget
    // is passed over for one further back.
    std::optional<Vec2> place;
    Screen().ForEachFrontToBack([&](Node& node) {
      if (place || node.name() != name || (!parent.empty() && node.parent()->name() != parent)) return;
      const Vec2 middle = node.WorldBoundingBox().center();
      if (Input::Shared().WidgetAt(middle) == &node) place = middle;
    });
    if (place) driver().Tap(*place);
    return place.has_value();
  }

  // An overlay whose hole has no width is tapped at a fixed point instead.
  bool FollowTutorial() {
    const TutorView* overlay = Views().GetTutorView();
    if (!overlay || !overlay->is_awaiting_touch()) return false;
    const Rect& hole = overlay->target_rect();
    driver().Tap(hole.size.width > 0 ? hole.center() : Vec2{640, 360});
    return true;
  }

  bool TakeATurn() {
    // Order is priority: the first entry that can be tapped ends the turn.
    static constexpr std::pair<std::string_view, std::string_view> kWishes[] = {
        {"Node_bg", "Button_get"}, {"Image_bg", "Button_get"}, {"", "Button_continue"},
        {"", "Button_later"},      {"", "Button_open"},        {"Node_level", "Button_start"},
        {"", "Button_ok"},         {"", "Image_back"},         {"", "Image_close"},
        {"", "Button_back"},       {"", "Button_go"},          {"", "Button_start"},
        {"", "Image_chapter1"}};
    const bool goal_reached = chapter(1).CheckChapterLevelsOpen() || chapter(1).CanGetReward();
    return FollowTutorial() || (goal_reached && TapIfFree("", "Panel_add_template")) ||
           std::ranges::any_of(kWishes, [this](const auto& wish) { return TapIfFree(wish.first, wish.second); });
  }
};

TEST_F(NewcomerTest, NothingBlocksTheWayIntoTheSecondGroupOfLevels) {
  ASSERT_TRUE(Boot());
  const LevelInfo* eighth = chapter(1).GetLevelForID(8);
  for (int turn = 0, idle_turns = 0; turn < 80 && !eighth->IsLevelOncePass(); ++turn) {
    ASSERT_TRUE(Play("wait 4"));
    if (IsCooking()) {
      ASSERT_TRUE(Play("cook"));
      StockUp();
    }
    // Any tap resets the count, so only five turns in a row without one end the run early.
    idle_turns = TakeATurn() ? 0 : idle_turns + 1;
    if (idle_turns == 5) break;
  }
  // Does not abort on failure, so the screenshot below is still taken.
  EXPECT_TRUE(eighth->IsLevelOncePass()) << "see build/shots/hub_newcomer.png";
  EXPECT_TRUE(Play("shot hub_newcomer"));
}

}  // namespace
