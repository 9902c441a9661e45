/*
 * Checks how decorations appear on a kitchen backdrop and which of them a tap can choose. The
 * table and the profile give the records, a layout gives the slots, and BackgroundView joins them
 * into the collection held by RuntimeInfo. The tests then read the widgets of the layout and
 * compare them with that collection. The current loading screen decides whether the decorations
 * can be touched, so it has to be set before the view is filled.
 */
#include <gtest/gtest.h>

#include "Classes/Implementary/Data/Dynamic/Profile/DecorateList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EViewId.h"
#include "Classes/Implementary/Data/Static/StaticDecorateTbl.h"
#include "Classes/Implementary/GameObject/Decoration/DecorationCollection.h"
#include "Classes/Implementary/GameObject/Decoration/GameDecoration.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/Background/BackgroundView.h"
#include "Classes/Implementary/Screen/EGameScreenID.h"
#include "Classes/Implementary/Screen/GameScreen.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Engine/Scene/Node.h"
#include "Engine/UI/CheckBox.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/LayoutLoader.h"
#include "Engine/UI/Widget.h"
#include "Tests/Support/KitchenFixture.h"

using namespace engine;
using namespace kitchen;

namespace {

class DecorationsTest : public KitchenFixture {
 protected:
  void ShowBackground(EGameScreenID loading_screen) {
    BootToMap("--fixtures");
    ASSERT_TRUE(StaticDecorateTbl::SharedStaticDecorateTbl().Load("data/two_decorations.json"));
    User().GetDecorateList().Initialize();
    // Decoration 1 gets level 2 while decoration 2 stays as initialized, which gives the tests one
    // unlocked and one locked.
    User().GetDecorateList().decorate_info(1)->set_cur_level(2);
    RuntimeInfo::SharedRuntimeInfo().set_cur_chapter_cls_id(grill::kChapter);
    ScreenManager::SharedSceneManager().set_current_loading_screen(loading_screen);
    root_ = LayoutLoader::Load("layouts/two_decorations.json");
    // The high order puts the backdrop above what the map screen already shows, so that taps land
    // on it.
    Screen()->AddChild(root_, 1000000);
    // The view is gone when this method returns, so the tests work with widgets and decorations
    // that outlive it.
    BackgroundView view(EViewId{});
    view.InitView(root_);
    view.RefreshData();
    Find("ScrollView_bg").set_content_size(root_->content_size());
  }

  template <typename T = Widget>
  T& Find(std::string_view picture, std::string_view part = {}) {
    // The part is sought only below its picture, since each picture may have parts of the same
    // names. Both names must be in the layout because the results are dereferenced, and a widget
    // of another type than T throws std::bad_cast.
    Node* node = root_->FindDescendant(picture);
    return dynamic_cast<T&>(part.empty() ? *node : *node->FindDescendant(part));
  }

  Node* root_ = nullptr;
};

TEST_F(DecorationsTest, OnTheirScreenTheyShowTheirLevelAndCanBeChosen) {
  ShowBackground(EGameScreenID::kDecorate);
  EXPECT_THAT(Find<ImageView>("Image_1_1").picture_path(), testing::HasSubstr("patience_middle"));
  EXPECT_THAT(Find<ImageView>("Image_1_3").picture_path(), testing::HasSubstr("gift"))
      << "the pictures end at the first gap";
  EXPECT_TRUE(Find<CheckBox>("Image_1_1", "CheckBox_level2").selected());
  EXPECT_FALSE(Find<CheckBox>("Image_1_1", "CheckBox_level3").selected());
  EXPECT_FALSE(Find("Image_2_1", "Image_level").visible());

  DecorationCollection& decorations = RuntimeInfo::SharedDecorationCollection();
  decorations.UpdateRecommendFlag();
  EXPECT_EQ(decorations.game_decoration(1)->GetRecommendDecorationWidget(), &Find("Image_1_1"));
  EXPECT_EQ(decorations.game_decoration(2)->GetRecommendDecorationWidget(), nullptr);
  driver().Tap(Find("Image_2_1").WorldPosition());
  EXPECT_EQ(decorations.current_game_decoration(), decorations.game_decoration(2));

  // Without the chapter's screen the choice is still made, and the tap says so in its own word.
  ViewManager::SharedViewManager().RemoveLayout(EViewId::kChapter);
  log().Allow("GameDecoration.cpp function:operator() ");
  // Decoration 2 is the current one here, so this tap has to change the choice for the next check
  // to hold.
  driver().Tap(Find("Image_1_1").WorldPosition());
  EXPECT_EQ(decorations.current_game_decoration(), decorations.game_decoration(1));
  EXPECT_TRUE(
      log().Saw("Assert failed: operator()\nClasses/Implementary/GameObject/Decoration/GameDecoration.cpp "
                "function:operator() line:"));
}

// A slot missing from the backdrop is told, and its decoration is still set up, with nothing to show.
TEST_F(DecorationsTest, ADecorationWithoutItsSlotIsToldAndStillTakesItsRecord) {
  // The setup is done by hand because ShowBackground loads a layout with slots for both
  // decorations.
  BootToMap("--fixtures");
  ASSERT_TRUE(StaticDecorateTbl::SharedStaticDecorateTbl().Load("data/two_decorations.json"));
  User().GetDecorateList().Initialize();
  RuntimeInfo::SharedRuntimeInfo().set_cur_chapter_cls_id(grill::kChapter);
  // Only Panel_decorate1 is there, so the second record finds no slot.
  root_ = LayoutLoader::LoadFromText(
      R"({"Node_bg": {"ScrollView_bg": {"Image_bg": {"Panel_decorate": {"Panel_decorate1": {}}}}}})", "one_slot.json");
  Screen()->AddChild(root_);
  log().Allow("ViewLogic.h function:GetChild ");
  BackgroundView view(EViewId{});
  view.InitView(root_);
  view.RefreshData();
  EXPECT_TRUE(log().Saw("ViewLogic.h function:GetChild "));
  // The index counts from zero, unlike the ids given to game_decoration above: index 1 is the
  // second decoration.
  const GameDecoration* second = RuntimeInfo::SharedDecorationCollection().game_decoration_for_index(1);
  ASSERT_TRUE(second);
  EXPECT_NE(second->decoratation_info(), nullptr);
  EXPECT_EQ(second->node(), nullptr);
}

TEST_F(DecorationsTest, ElsewhereOnlyTheUnlockedShowAndNoneCanBeTouched) {
  // The layout and the levels are the same as in the first test; only the loading screen differs.
  // The unlocked picture is then shown but disabled, and the locked one is not shown.
  ShowBackground(EGameScreenID::kGamePlay);
  EXPECT_TRUE(Find("Image_1_1").IsShown());
  EXPECT_FALSE(Find("Image_1_1").enabled());
  EXPECT_FALSE(Find("Image_2_1").IsShown());
}

}  // namespace
