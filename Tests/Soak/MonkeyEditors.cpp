#include "Tests/Soak/MonkeyEditors.h"

#include <array>
#include <optional>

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
#include "Tests/Soak/Monkey.h"

using namespace engine;

namespace {

// Time for what a tap opens or closes to come in.
constexpr float kSettleSeconds = 0.7f;

bool IsInAnEditor() {
  const EGameScreenID screen = ScreenManager::SharedSceneManager().current_scene_id();
  return screen == EGameScreenID::kEditorLevel || screen == EGameScreenID::kEditorGrowth;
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

// A point of the node where a touch reaches the node itself and none of its controls, or none. The grid is fine
// enough for the gaps between a panel's buttons.
std::optional<Vec2> AFreePlaceOn(const Node& node) {
  constexpr float kStep = 40;
  const Rect box = node.WorldBoundingBox();
  for (float y = box.min_y() + kStep / 2; y < box.max_y(); y += kStep) {
    for (float x = box.min_x() + kStep / 2; x < box.max_x(); x += kStep) {
      if (Input::Shared().WidgetAt({x, y}) == &node) return Vec2{x, y};
    }
  }
  return std::nullopt;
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

void AllowWhatTheLevelEditorMakes(Driver& driver) {
  if (ScreenManager::SharedSceneManager().current_scene_id() == EGameScreenID::kEditorLevel)
    driver.log().Allow("CustomLevelData.cpp function:FillOrders");
}

bool LeaveTheEditor(Driver& driver) {
  if (!IsInAnEditor()) return false;
  // The question to leave first, then the editors' messages and the OK of a dialog, which a backdrop does not close.
  static constexpr std::array kWayOut = {"Button_yes", "Button_ok", "Panel_ok", "Image_ok", "Image_back"};
  for (const char* name : kWayOut) {
    if (TapIfOpen(driver, name)) return true;
  }
  return TapOverTheBackButton(driver);
}

bool AnswerTheSavedGameQuestion(Driver& driver) {
  const auto* question = dynamic_cast<const Text*>(FindTopmost("Text_content"));
  const std::string& asked = GameStringTbl::SharedGameStringTbl().str(EStringId::kChooseSavedGame);
  return question && question->text() == asked && TapIfOpen(driver, "Button_yes");
}

bool CloseTheDevelopersPanels(Driver& driver) {
  if (!ThisBuild().developer) return false;
  // The menu, the level's shortcuts and the day's tasks close on a tap on their backdrop, outside their controls.
  for (const char* name : {"Panel_dev_menu", "Panel_level_process_select", "Panel_daywork_select"}) {
    const Node* panel = FindTopmost(name);
    const std::optional<Vec2> place = panel ? AFreePlaceOn(*panel) : std::nullopt;
    if (!place) continue;
    driver.Tap(*place);
    driver.Wait(kSettleSeconds);
    return true;
  }
  // The floating button dragged over the map's settings button goes back to where it first stood.
  const Node* button = FindTopmost("Panel_dev");
  const Node* settings = FindTopmost("Image_setting");
  if (!button || !settings || !IsWithin(Input::Shared().WidgetAt(settings->WorldBoundingBox().center()), button))
    return false;
  driver.Drag(button->WorldBoundingBox().center(), button->parent()->ConvertToWorldSpace(UserInfo::kDevButtonStart),
              0.3f);
  driver.Wait(kSettleSeconds);
  return true;
}
