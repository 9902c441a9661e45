/*
 * Plays a whole scene through the booted game: a scripted drag scrolls a list, and a scripted tap
 * on a row's button starts the chef's animation through a touch handler.
 */
#include "Engine/Animation/Armature.h"
#include "Engine/Scene/Stage.h"
#include "Engine/UI/LayoutLoader.h"
#include "Engine/UI/ListView.h"
#include "Tests/Support/GameTest.h"

namespace engine {
namespace {

using ShowcaseTest = GameTest;

TEST_F(ShowcaseTest, APlayerScrollsAListAndTapsAButtonThatMakesTheChefCheer) {
  ASSERT_TRUE(Boot("--fixtures"));
  Node* root = LayoutLoader::Load("layouts/showcase.json");
  ASSERT_TRUE(root);
  Stage::Shared().scene()->AddChild(root, 100);
  auto& chef = *root->GetChild<Armature>("ani_chef");
  auto& list = dynamic_cast<ListView&>(*root->FindDescendant("ListView_rows"));
  // Items count from 0 and the row names from 1, so item 17 is the Image_row18 tapped below.
  list.GetItem(17)->GetChild<Widget>("Button_pick")->set_touch_handler([&](Widget&, ETouchPhase phase) {
    if (phase == ETouchPhase::kEnded) chef.Play("cheer");
  });

  ASSERT_TRUE(Play("drag Image_row4 by 0,300\nwait 1"));
  EXPECT_GT(list.percent(), 15);
  ASSERT_TRUE(Play("tap Image_row18/Button_pick\nwait 0.3\nshot showcase"));
  EXPECT_EQ(chef.movement(), "cheer");
}

}  // namespace
}  // namespace engine
