/*
 * Draws a booster on a button and decides what a tap on it does. RefreshPropRes binds the button,
 * sets lock, icon and count from the current state, and installs a listener that leads to OnTap.
 * From there the tap goes to the handler for its kind, which may toggle the attachment, act at
 * once or offer the booster for sale. The drawing is a snapshot, so whoever changes the stock or
 * the flags has to call RefreshPropRes again. The "recommended" bubble belongs to the open panel
 * and is looked up afresh each time.
 */
#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/GameItemEntry.h"
#include "Classes/Implementary/Data/Ids/EFunctionPropId.h"
#include "Classes/Implementary/Data/Static/FunctionPropTbl.h"
#include "Classes/Implementary/GameObject/FunctionProp/GameFunctionProp.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/AnimationTools.h"
#include "Classes/Implementary/Screen/Map/GameChapterView.h"
#include "Classes/Implementary/Screen/Menu/Activity/MultiplePartyMenuView.h"
#include "Classes/Implementary/Screen/Menu/Activity/SinglePartyMenuView.h"
#include "Classes/Implementary/Screen/Menu/Shop/EShopMenuType.h"
#include "Classes/Implementary/Screen/Menu/Shop/ShopView.h"
#include "Classes/Implementary/Screen/Msgbox/MsgBoxView.h"
#include "Classes/Implementary/Screen/Play/GameMenu.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Implementary/Screen/ViewLogic.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Classes/Shared/Tools/ShaderCollection.h"
#include "Engine/Animation/Armature.h"
#include "Engine/Scene/Node.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Widget.h"

using namespace engine;
using namespace kitchen;

namespace {

// The row of boosters on whichever panel is offering them.
Node* FindOpenPropsNode() {
  const auto props_of = [](const Node* detail) { return ViewLogic::GetChild(detail, "Image_prop").get(); };
  // The first panel found open wins, in the order chapter store, single party, multiple party,
  // replay sheet. With none open the result is null and the bubble is left alone.
  if (const GameChapterView* view = Views().GetChapterView(); view && view->is_show_store_bg()) {
    return props_of(view->img_store_level_detail());
  }
  if (const SinglePartyMenuView* view = Views().GetSinglePartyMenuView(); view && view->is_show_info()) {
    return props_of(view->node_info_detail());
  }
  if (const MultiplePartyMenuView* view = Views().GetMultiplePartyMenuView(); view && view->is_show_info()) {
    return props_of(view->node_info_detail());
  }
  return Hud() && Hud()->is_show_replay() ? Hud()->img_replay_props().get() : nullptr;
}

bool IsRecommended(int prop_id) {
  const LevelInfo* level = RuntimeInfo::SharedRuntimeInfo().GetEnterLevelInfo();
  // The wish is read for the progress the player is about to play. With no level entered, nothing
  // is recommended.
  return level && level->GetWishProp(level->next_progress()).obj_id() == prop_id;
}

// Only the button's own picture, the plate: the icon on it keeps its colours.
void SetGrey(Widget* button, bool grey) {
  ShaderCollection& shaders = Common::SharedShaderCollection();
  // The plain shader is set explicitly, because a button greyed earlier would otherwise stay grey.
  grey ? shaders.SetGreyShader(button) : shaders.SetSpriteShader(button);
}

}  // namespace

void GameFunctionProp::RefreshPropRes(Widget* button, bool route_to_attach) {
  if (!button) return;
  routes_to_attach_ = route_to_attach;
  button->set_tag(row().id());
  // Has to come before RefreshIcon, which may place the bubble by the position of the node bound
  // here.
  RefreshRes(button);
  const bool is_open = CheckActive();
  Node* lock = FindChild(button, "Image_lock");
  SetShown(lock, !is_open);
  // A closed booster stays visible only where the panel has a lock to show on it; elsewhere the
  // whole button disappears and gets no listener.
  button->set_visible(is_open || lock);
  if (!button->visible()) return;
  RefreshIcon(button, is_open);
  RefreshCount(button, is_open);
  // The play buttons are drawn afresh when the pause sheet closes; a sugar at work must stay off through that.
  const bool is_at_work = row().is_moment_type() && is_used_;
  if (id() == EFunctionPropId::kSugar) SetGrey(button, is_at_work);
  button->set_enabled(!is_at_work);
  button->set_scale(1);
  // The tap works with is_open and the route as they were drawn. A booster that opens later still
  // answers as closed until it is redrawn.
  ViewLogic::AddTouchListener(button, [self = WeakPtr(this), button, is_open, route_to_attach] {
    if (self) self->OnTap(button, is_open, route_to_attach);
  });
}

void GameFunctionProp::RefreshIcon(Widget* button, bool is_open) {
  Node* selected = FindChild(button, "Image_select");
  // Buttons without a selection mark have a plain icon and no animation, so there is nothing more
  // to draw on them.
  if (!selected) return SetShown(FindChild(button, "Image_icon"), is_open);
  selected->set_visible(is_attach_);
  Armature* rig = ViewLogic::GetChild<Armature>(button, "ani");
  SetShown(rig, is_open);
  if (!is_open) return;
  const bool is_recommended = IsRecommended(row().id());
  if (is_recommended) RefreshPropRecommendTips();
  // Once attached, even the recommended booster goes back to its idle animation.
  const bool beckons = is_recommended && !is_attach_;
  if (rig) Common::SharedAnimationTools().PlayAnimation(rig, beckons ? row().ani_trigger_id() : row().ani_idle_id());
}

void GameFunctionProp::RefreshCount(Widget* button, bool is_open) const {
  const bool is_offered = is_open && !is_attach_;
  // A moment booster shows its count even at zero. An open attach booster with none in stock gets
  // the plus sign, with three the badge and "3", and once attached neither.
  const bool shows_count = HasProp() || row().is_moment_type();
  Node* badge = FindChild(button, "Image_num");
  SetShown(FindChild(button, "Image_add"), is_offered && !shows_count);
  SetShown(badge, is_offered && shows_count);
  // Some buttons have the number inside the badge, others directly on themselves.
  if (auto* count = FindChild<Text>(badge ? badge : button, "Text_num"))
    count->set_text(std::to_string(info_->GetStack()));
}

void GameFunctionProp::OnTap(Widget* button, bool is_open, bool route_to_attach) {
  // Asked before the kind, so a closed booster only explains when it opens, whatever the route.
  if (!is_open) {
    MsgBoxView::Tell(info_->GetPropLevelOpenStr(), nullptr, nullptr, false, true, true, true, EStringId::kNone);
  } else if (route_to_attach || row().is_attach_type()) {
    HandleAttachPropTouchListener(button);
  } else if (row().is_moment_type()) {
    HandleMomentPropTouchListener(button);
  } else if (row().is_revive_type()) {
    HandleRevivePropTouchListener(button);
  }
}

void GameFunctionProp::HandleAttachPropTouchListener(Widget* button) {
  if (row().is_moment_type()) {
    if (GameMenu* hud = Hud()) hud->EnterLevelProp(id());
    return;
  }
  // Already spent for this play, so it can no longer be taken off.
  if (is_used_) return;
  if (HasProp()) {
    // Picking takes nothing from the stock; that waits for UseProp, so a booster can be put on and
    // taken off freely until then.
    is_attach_ ? Detach() : Attach();
    RefreshPropRes(button, false);
  } else if (CheckActive()) {
    OfferForSale();
  }
}

void GameFunctionProp::OfferForSale() const {
  // During play the HUD makes the offer, and the shop is opened only from other scenes.
  if (ScreenManager::SharedSceneManager().IsCurSceneGamePlay()) {
    if (GameMenu* hud = Hud()) hud->EnterLevelProp(id());
    return;
  }
  if (GameChapterView* chapter = Views().GetChapterView()) chapter->CheckChapterUI();
  if (ShopView* shop = Views().GetShopView()) {
    // The shop is told which booster is wanted before it is entered.
    shop->MarkProp(row().id());
    shop->EnterShop(EShopMenuType::kProp, true);
  }
}

Widget* GameFunctionProp::GetPropRecommendNode() const {
  const Node* props = FindOpenPropsNode();
  return props ? ViewLogic::GetChild<Widget>(props, "Image_tips").get() : nullptr;
}

void GameFunctionProp::RefreshPropRecommendTips() {
  Widget* bubble = GetPropRecommendNode();
  if (!bubble) return;
  bubble->set_tag(row().id());
  RefreshPropRecommendNodePos();
  Actions().UIBtnIdle(bubble, 0, true);
}

void GameFunctionProp::RefreshPropRecommendNodePos() {
  Widget* bubble = GetPropRecommendNode();
  if (!bubble || !node()) return;
  // Only x is taken over, in the space of the bubble's parent, so the bubble keeps its height. The
  // booster's id is not checked: called on another booster, this would move the bubble to that
  // one.
  const float x = bubble->parent()->ConvertToNodeSpace(GetWorldPosAR()).x;
  bubble->set_position_x(x);
  if (const Node* list = FindSibling(bubble, "ListView_props")) {
    // Hides the bubble when its booster has been scrolled out of the list. In a list from 0 to
    // 600, an x of 600 still shows it and 650 does not.
    bubble->set_visible(x >= list->BoundingBox().min_x() && x <= list->BoundingBox().max_x());
  }
}
