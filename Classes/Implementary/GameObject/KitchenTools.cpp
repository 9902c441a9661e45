/*
 * Offers the kitchen code short ways to the current views, the player's records and the developer
 * switches, along with small effects on scene nodes. The functions keep no state of their own:
 * they ask the shared managers on every call, so a view or record should be fetched when needed
 * rather than kept. The auto-play switches also choose the picture that ShowAssistMark displays.
 */
#include "Classes/Implementary/GameObject/KitchenTools.h"

#include <algorithm>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterWorkList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EChapterSubType.h"
#include "Classes/Implementary/Data/Ids/EConstantID.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Static/ConstantTbl.h"
#include "Classes/Implementary/Data/Static/StaticMainFoodTbl.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Classes/Implementary/GameObject/GameObject.h"
#include "Classes/Implementary/Screen/GameScreen.h"
#include "Classes/Implementary/Screen/Play/Game/GameContent.h"
#include "Classes/Implementary/Screen/Play/GameMenu.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Implementary/Screen/ViewLogic.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Engine/Actions/ActionManager.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/Panel.h"

using namespace engine;

namespace {

// The tint of a panel that takes touches, under the developer's flag.
constexpr std::uint8_t kTouchAreaOpacity = 100;

// The assist mark pops up from a tenth of its size, rises and fades.
constexpr float kMarkStartScale = 0.1f;
// The mark becomes a sibling of the object it belongs to, so this order has to beat the parent's
// other children.
constexpr int kMarkZOrder = 50000;
constexpr float kMarkPopSeconds = 0.2f;
constexpr float kMarkRiseSeconds = 0.4f;
constexpr float kMarkRise = 30;
constexpr float kMarkFadeSeconds = 0.2f;

// A hint hop's height in design pixels, and half its time in seconds.
constexpr float kHintHopHeight = 10;
constexpr float kHintHopHalfSeconds = 0.25f;

}  // namespace

namespace kitchen {

GameMenu* Hud() { return ViewManager::SharedViewManager().GetGameMenuView(); }

GameContent* Content() { return ViewManager::SharedViewManager().GetGameContentView(); }

GameScreen* Screen() { return ScreenManager::SharedSceneManager().current_scene(); }

MainFoodInfo* FindDish(int main_food_id, std::string_view name, std::source_location where) {
  MainFoodInfo* dish = User().GetMainFoodList().mainfood_info(main_food_id);
  // Null is still returned after the report, so callers have to cope with a missing record.
  if (!dish) Fail(name, where);
  return dish;
}

BaseFoodInfo* FindIngredient(int base_food_id, std::string_view name, std::source_location where) {
  BaseFoodInfo* ingredient = User().GetBaseFoodList().basefood_info(base_food_id);
  if (!ingredient) Fail(name, where);
  return ingredient;
}

std::vector<int> IngredientsOf(const MainFoodInfo& dish) {
  // Works on a copy, which leaves the static table intact. Zeros mark empty positions: {3, 0, 5}
  // becomes {3, 5}, so an index in the result is not a recipe position.
  std::vector<int> ids = dish.static_mainfood().base_food_ids();
  std::erase(ids, 0);
  return ids;
}

float WholeConstant(EConstantID id) { return static_cast<float>(ConstantTbl::SharedConstantTbl().constant_value(id)); }

void CountChapterWork(EChapterSubType type, int key, int amount) {
  User().GetChapterWorkList().UpdateChapterWorkInfo(type, key, amount);
}

// Both conditions count here and in the next two: a switch left on has no effect for a player who
// is not a developer.
bool IsAutoMake() { return User().is_dev() && User().is_ai_make(); }

bool IsAutoMatch() { return User().is_dev() && User().is_ai_match(); }

bool IsAutoSubmit() { return User().is_dev() && User().is_ai_submit(); }

void Later(float seconds, const Callback& step) { ViewLogic::DelayTimeFunc(seconds, step); }

void PauseActions(const Node* node) {
  if (node) ActionManager::Shared().Pause(node);
}

void ResumeActions(const Node* node) {
  // A node that was itself paused must stay still; resuming its actions here would undo that pause
  // behind its back.
  if (node && node->running() && !node->paused()) ActionManager::Shared().Resume(node);
}

void SetShown(Node* node, bool shown) {
  if (node) node->set_visible(shown);
}

void LoadPicture(ImageView* image, const StaticRes* res) {
  if (image && res) image->LoadPicture(res->res_file());
}

void ShowTouchArea(Node* widget) {
  auto* panel = dynamic_cast<Panel*>(widget);
  // In debug mode any panel is tinted. Otherwise only one that already has a background is
  // touched, and its opacity drops to 0.
  if (panel && (User().is_debug() || panel->background()))
    panel->set_background_opacity(User().is_debug() ? kTouchAreaOpacity : 0);
}

Sprite* CreateSprite(EResId id) { return ViewLogic::CreateSprite(StaticResTbl::SharedStaticResTbl().static_res(id)); }

void ShowAssistMark(const GameObject& object) {
  Node* parent = object.node() ? object.node()->parent() : nullptr;
  if (!parent) return;
  // One switch is enough for the auto-play picture, even if a booster did the work.
  const bool by_auto_play = IsAutoMake() || IsAutoMatch() || IsAutoSubmit();
  Sprite* mark = CreateSprite(by_auto_play ? EResId::kAutoPlayMark : EResId::kAssistMark);
  // Uses the object's home position, so the mark does not follow an object that is being dragged.
  mark->set_position(object.initial_pos());
  mark->set_scale(kMarkStartScale);
  parent->AddChild(mark, kMarkZOrder);
  // The pop and the rise start together and the longer one sets the pace: full size at 0.2 s, top
  // at 0.4 s, faded out at 0.6 s. The mark then removes itself, so nobody has to keep a pointer to
  // it.
  mark->RunAction(act::Sequence(
      act::Together(act::ScaleTo(kMarkPopSeconds, 1, ease::kCircleOut), act::MoveBy(kMarkRiseSeconds, {0, kMarkRise})),
      act::FadeOut(kMarkFadeSeconds), act::RemoveSelf()));
}

void HopAsHint(Node* node, float delay) {
  if (node) Actions().JeteNode3(node, kHintHopHeight, kHintHopHalfSeconds, false, delay);
}

}  // namespace kitchen
