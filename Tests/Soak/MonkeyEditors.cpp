#include "Tests/Soak/MonkeyEditors.h"

#include <array>

#include "Classes/GameApplication.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/GameStringTbl.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthLabelTbl.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthSolutionTbl.h"
#include "Classes/Implementary/Data/Static/StaticLevelTbl.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Widget.h"
#include "Tests/Driver/Driver.h"
#include "Tests/Driver/Script.h"
#include "Tests/Driver/WidgetPath.h"

using namespace engine;

namespace {

// Time for what a tap opens or closes to come in.
constexpr float kSettleSeconds = 0.7f;

bool IsInAnEditor() {
  const EGameScreenID screen = ScreenManager::SharedSceneManager().current_scene_id();
  return screen == EGameScreenID::kEditorLevel || screen == EGameScreenID::kEditorGrowth;
}

// Taps the named widget if it is shown and a touch on its middle would reach it.
bool TapIfReachable(Driver& driver, const char* name) {
  const Node* node = FindTopmost(name);
  const Widget* taker = node ? Input::Shared().WidgetAt(node->WorldBoundingBox().center()) : nullptr;
  if (!taker || !(IsWithin(taker, node) || IsWithin(node, taker))) return false;
  driver.Tap(node->WorldBoundingBox().center());
  driver.Wait(kSettleSeconds);
  return true;
}

// A browser or a picker that covers the back button closes on a tap on its backdrop, which is what takes a touch
// there.
bool TapOverTheBackButton(Driver& driver) {
  const Node* back = FindTopmost("Image_back");
  if (!back || !Input::Shared().WidgetAt(back->WorldBoundingBox().center())) return false;
  driver.Tap(back->WorldBoundingBox().center());
  driver.Wait(kSettleSeconds);
  return true;
}

}  // namespace

bool RestartForTheEditorSwitches(Driver& driver) {
  if (!driver.launched()) return true;
  const UserInfo& user = UserInfo::SharedUserInfo();
  const bool levels_unwritable = user.is_edit() && !StaticLevelTbl::SharedStaticLevelTbl().doc();
  const bool growth_unwritable = user.is_growth() && (!GrowthLabelTbl::SharedGrowthLabelTbl().doc() ||
                                                      !GrowthSolutionTbl::SharedGrowthSolutionTbl().doc());
  // Not the developer flag: a developer who has turned it off may still open an editor before the menu closes, and
  // the restart turns the flag back on.
  if (!ThisBuild().developer || (!levels_unwritable && !growth_unwritable)) return true;
  return driver.Run({"relaunch", {}, "the developer's restart for the editor's switch: "});
}

bool LeaveTheEditor(Driver& driver) {
  if (!IsInAnEditor()) return false;
  // The question to leave first, then the editors' messages and the OK of a dialog, which a backdrop does not close.
  static constexpr std::array kWayOut = {"Button_yes", "Button_ok", "Panel_ok", "Image_ok", "Image_back"};
  for (const char* name : kWayOut) {
    if (TapIfReachable(driver, name)) return true;
  }
  return TapOverTheBackButton(driver);
}

bool AnswerTheSavedGameQuestion(Driver& driver) {
  const auto* question = dynamic_cast<const Text*>(FindTopmost("Text_content"));
  const std::string& asked = GameStringTbl::SharedGameStringTbl().str(EStringId::kChooseSavedGame);
  return question && question->text() == asked && TapIfReachable(driver, "Button_yes");
}

void AllowTheDevelopersOwnMistakes(Driver& driver) {
  if (!ThisBuild().developer) return;
  // The level editor offers at least the grade's dishes over the order size as the count of orders, but a first grade
  // gives each dish that its level brings in an order of one: a developer who asks for fewer orders than that leaves
  // dishes that no order hands out, which debug mode reports as the orders are filled. Shipped rows never do (the
  // content test fills every grade of every level). The order-count check beside it keeps its named line, which stays
  // a failure.
  driver.log().Allow("Classes/Implementary/GameObject/Level/CustomLevelData.cpp function:FillOrders line:");
}
