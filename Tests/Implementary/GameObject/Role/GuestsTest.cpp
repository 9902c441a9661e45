#include <gtest/gtest.h>

#include <optional>

#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/ERoleAniType.h"
#include "Classes/Implementary/Data/Static/StaticLevelTbl.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/Mission/GameFoodMission.h"
#include "Classes/Implementary/GameObject/Role/ERoleBoundingBoxType.h"
#include "Classes/Implementary/GameObject/Role/GameGuest.h"
#include "Classes/Implementary/GameObject/Role/GameRole.h"
#include "Classes/Implementary/GameObject/Role/RoleCollection.h"
#include "Classes/Implementary/Screen/GameScreen.h"
#include "Engine/Animation/Clip.h"
#include "Engine/Animation/Skeleton.h"
#include "Tests/Support/KitchenFixture.h"

using namespace engine;
using namespace kitchen;

namespace {

using enum ERoleAniType;

class GuestsTest : public KitchenFixture {
 protected:
  // A character of its own on the screen.
  GameRole& AddRole() {
    BootToMap();
    role_ = GameRole::Create();
    role_->CreateSpineAniForRole(RoleTypeOf(1), Screen(), true);
    return *role_;
  }

  static void SetLevelRoles(const std::vector<int>& ids) {
    const int cls_id = User().GetLevelList().level(grill::kChapter, kLevel)->cls_id();
    StaticLevelTbl::SharedStaticLevelTbl().static_levels_modify().at(cls_id)->set_role_ids({ids, ids, ids});
  }

 private:
  RefPtr<GameRole> role_;
};

TEST_F(GuestsTest, CharactersRepeatOnlyWhenAllAreOnStage) {
  BootToMap();
  SetLevelRoles({3, 3, 5});
  Start({.orders = {{grill::kJuice}, {grill::kJuice}, {grill::kJuice}}});
  WaitForOrders(3);
  EXPECT_NE(Order(0).guest()->role_type(), Order(1).guest()->role_type());
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Order(i).guest()->node()->parent(), Order(i).guest()->role_node().node())
        << "each has a skeleton of its own";
  }
}

// A pool that goes takes its guests and their holders off the stage.
TEST_F(GuestsTest, APoolThatGoesTakesItsGuestsOffTheStage) {
  BootToMap();
  const RefPtr<Node> holder = Node::Create();
  Screen()->AddChild(holder);
  auto pool = RefPtr(Make<RoleCollection>());
  const GameGuest* guest = pool->ActiveGuest(3, holder);
  ASSERT_TRUE(guest && guest->node());
  pool = nullptr;
  Wait(0.1f);
  EXPECT_FALSE(holder->parent());
  EXPECT_TRUE(holder->children().empty());
}

TEST_F(GuestsTest, ALevelEndsEvenWhenItsGuestHasNoCharacter) {
  BootToMap();
  constexpr int kNoSuchRole = 9999;
  log().Allow("CreateGuestAni");
  log().Allow("InitRole");
  SetLevelRoles({kNoSuchRole});
  Start({.orders = {{grill::kJuice}}});
  WaitForOrders(1);
  ServeJuice();
  WaitUntil([] { return Level().is_level_state_success(); });
  EXPECT_EQ(Level().cur_turnover(), FindDish(grill::kJuice)->GetTurnover()) << "its coins are counted";
}

// A guest whose character could not be found still belongs to its order: a second order gets a guest of its own, and
// the holders of guests who have left are gone from the counter.
TEST_F(GuestsTest, AGuestWithoutACharacterIsNotHandedOnAndLeavesNoHolder) {
  BootToMap();
  log().Allow("CreateGuestAni");
  log().Allow("InitRole");
  SetLevelRoles({9999});
  Start({.orders = {{grill::kJuice}, {grill::kJuice}}});
  WaitForOrders(2);
  EXPECT_NE(Order(0).guest(), Order(1).guest());
  const Node* counter = Order(0).guest()->role_node().node()->parent();
  ASSERT_TRUE(counter);
  const size_t standing = counter->children().size();
  ServeJuice();
  WaitUntil([] { return Order(0).is_mission_state_ready() || Order(1).is_mission_state_ready(); });
  EXPECT_EQ(counter->children().size(), standing - 1);
}

// The character's skeleton is kept for the next guest who shows it, also when the level was left paused.
TEST_F(GuestsTest, ACharacterLeftInAPauseMovesAgainOnItsNextVisit) {
  BootToMap();
  SetLevelRoles({3});
  Start({.orders = {{grill::kJuice}}});
  WaitForOrders(1);
  Level().LevelPause();
  ASSERT_TRUE(Order(0).guest()->node()->paused());
  Level().LevelReplay();
  WaitForOrders(1);
  EXPECT_FALSE(Order(0).guest()->node()->paused());
}

TEST_F(GuestsTest, ReactionsEndInTheirFollowingMood) {
  GameRole& role = AddRole();
  std::optional<ERoleAniType> at_callback;
  role.RoleOnTimeout([&] { at_callback = role.cur_role_ani(); });
  EXPECT_TRUE(role.CheckRoleAniPriority(kEnter));
  EXPECT_FALSE(role.CheckRoleAniPriority(kOrderComplete));
  WaitUntil([&] { return at_callback.has_value(); });
  EXPECT_EQ(at_callback, kAngry);

  // A gesture that was due gives way to a mood that came first.
  role.RoleOnIdleWithHappy();
  role.RoleOnUnhappy();
  const Clip* sulking = role.spine_ani()->current()->clip;
  Wait(15);
  EXPECT_EQ(role.spine_ani()->current()->clip, sulking);
}

// A gesture or a reaction ends one frame after its clip; a mood set in that frame stays.
TEST_F(GuestsTest, AMoodSetJustAsAGestureEndsIsKept) {
  GameRole& role = AddRole();
  // The step one frame after the clip's end is the only action of the character's node then.
  const auto at_the_end = [&] { WaitUntil([&] { return role.node()->running_action_count() > 0; }, 30); };

  role.RoleOnIdleWithExpression();
  const Clip* idle = role.spine_ani()->current()->clip;
  WaitUntil([&] { return role.spine_ani()->current()->clip != idle; }, 30);
  at_the_end();
  role.RoleOnUnhappy();
  Wait(1);
  EXPECT_EQ(role.cur_role_ani(), kUnhappy) << "the idle cycle did not start again";

  bool called = false;
  role.RoleOnFoodFinish([&] { called = true; });
  at_the_end();
  role.RoleOnAngry();
  Wait(1);
  EXPECT_FALSE(called) << "the thanks were cut short by the mood";
  EXPECT_EQ(role.cur_role_ani(), kAngry);
}

TEST_F(GuestsTest, MixedSequencesKeepTheCurrentAnimationInStep) {
  GameRole& role = AddRole();
  role.PlayMix3RoleAni(kUnhappy, kAngry, kHappy, true, true, 1, 2, false);
  EXPECT_NEAR(TimeUntil([&] { return role.IsCurRoleAni(kAngry); }), 1, 0.05f);
  EXPECT_NEAR(TimeUntil([&] { return role.IsCurRoleAni(kHappy); }), 2, 0.05f);
  WaitUntil([&] { return role.IsCurRoleAniIdle(); });

  role.PlayMixRoleAni(kUnhappy, kAngry, false, 0.5f, true);
  Wait(10);
  EXPECT_TRUE(role.IsCurRoleAni(kAngry));
  role.PlayMixBackRoleAni(kIdle, kHappy, true, true, 0.1f, false);
  WaitUntil([&] { return role.IsCurRoleAni(kHappy); });
  WaitUntil([&] { return role.IsCurRoleAniIdle(); });
}

TEST_F(GuestsTest, TheBodyBoxIsHitAndTheRestTimerGoesWithItsRole) {
  GameRole& role = AddRole();
  EXPECT_EQ(role.SelectBoundingBox(role.GetWorldPos() + Vec2{0, 100}), ERoleBoundingBoxType::kBody);
  EXPECT_EQ(role.SelectBoundingBox(role.GetWorldPos() + Vec2{400, 100}), ERoleBoundingBoxType::kNone);

  const int actions = Screen()->running_action_count();
  {
    const RefPtr<GameRole> resting = MakeRef<GameRole>();
    resting->CheckRoleRest();
    resting->CheckRoleRest();
    EXPECT_EQ(Screen()->running_action_count(), actions + 1);
  }
  EXPECT_EQ(Screen()->running_action_count(), actions);

  // The timer belongs to the screen: a role that goes stops it, whoever started it.
  const RefPtr<GameRole> resting = MakeRef<GameRole>();
  resting->CheckRoleRest();
  { const RefPtr<GameRole> passing = MakeRef<GameRole>(); }
  EXPECT_EQ(Screen()->running_action_count(), actions);
}

}  // namespace
