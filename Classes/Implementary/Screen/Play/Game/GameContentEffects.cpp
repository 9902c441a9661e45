/*
 * Plays the effects of serving: a dish flying to its order, coins, love tips and event goods
 * flying to the HUD, and the frost on the guest places. Dishes, tips and goods fly as temporary
 * nodes that are removed on arrival, while the coins are the view's own objects, one per place,
 * and are put back for reuse. World positions link the kitchen to the HUD, and each is converted
 * into the space of the node that will hold the icon. Completion callbacks run from the
 * animations, so leaving early or stopping an action can mean that done does not run.
 */
#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityInfo.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EAudioId.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Static/FunctionPropTbl.h"
#include "Classes/Implementary/Data/Static/StaticActivityTbl.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Classes/Implementary/GameObject/FunctionProp/FunctionPropCollection.h"
#include "Classes/Implementary/GameObject/FunctionProp/GameFunctionProp.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/MakingFood/GameMakingFood.h"
#include "Classes/Implementary/GameObject/Mission/EFoodMissionPosType.h"
#include "Classes/Implementary/GameObject/Mission/FoodMissionCollection.h"
#include "Classes/Implementary/GameObject/Mission/GameFoodMission.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/AnimationTools.h"
#include "Classes/Implementary/Screen/Play/Game/GameContent.h"
#include "Classes/Implementary/Screen/Play/GameMenu.h"
#include "Classes/Implementary/Screen/Play/PlayCommon.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Animation/Armature.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/UI/ImageView.h"

using namespace engine;
using namespace play;

namespace {

// Shared by the move and the shrinking, which run together and so end together.
constexpr float kServeSeconds = 0.3f;
constexpr float kCoinPopSeconds = 0.48f;
// Added to the pop time for a coin that stays, which begins to fade after 0.98 seconds; handed to
// FlyToNode for a coin that flies.
constexpr float kCoinRestSeconds = 0.5f;
constexpr int kCoinFlightSteps = 25;
// A served dish shrinks to this scale on its way to the order, and its icon sets off for the objective after it.
constexpr float kServedScale = 0.4f;
// Counted from the dish's arrival, so the icon leaves 0.7 seconds after the dish was served.
constexpr float kDishIconDelay = 0.4f;
constexpr float kCoinFadeSeconds = 0.2f;
// An event's goods fly to the HUD at this size (points).
constexpr Size kGoodsIconSize = {80, 80};

// Can return null after the Verify; callers test it and give up the flight.
GameMenu* Hud() {
  GameMenu* hud = ViewManager::SharedViewManager().GetGameMenuView();
  Verify(hud);
  return hud;
}

// Flies `icon` from a point of the screen to one of the HUD's icons, where it vanishes.
void FlyIntoHud(GameMenu& hud, Node* icon, Vec2 from, const GameObject& target, Callback arrived) {
  // The icon's parent is the HUD's root, so the starting point is converted into that root's
  // space.
  hud.editor_root()->AddChild(icon);
  icon->set_position(hud.editor_root()->ConvertToNodeSpace(from));
  // The icon leaves the scene before arrived runs, so arrived must not use it. It is called
  // without a test for being empty, so callers pass a lambda that wraps their optional done in
  // Call.
  const Callback land = [icon, arrived = std::move(arrived)] {
    icon->RemoveFromParent();
    arrived();
  };
  Actions().FlyBendToNode(icon, target.node(), 0, land, false, false);
}

// The sound marks the departure. On arrival done runs first and the objective's icon reacts after
// it.
void FlyToObjective(Node* icon, Vec2 from, EAudioId sound, const Callback& done) {
  GameMenu* hud = Hud();
  if (!hud) return;
  FlyIntoHud(*hud, icon, from, hud->img_level_objective_icon(), [hud, done] {
    Call(done);
    hud->EffectObjectiveIcon();
  });
  PlaySound(sound);
}

// Hidden first, so that the jump back to the starting state is not seen.
void PutAway(GameAniObject& coin) {
  coin.SetVisible(false);
  coin.GoInitial();
}

// The coin itself flies, not a copy, so PutAway has to bring it back before the place can pay out
// again. The arrival goes through the HUD's Guard because it uses the HUD later.
void FlyCoinToObjective(GameAniObject& coin, const Callback& done) {
  GameMenu* hud = Hud();
  if (!hud) return;
  const Callback arrived = hud->Guard([&coin, hud, done] {
    PutAway(coin);
    Call(done);
    hud->EffectObjectiveIcon();
  });
  Actions().FlyToNode(coin.node(), hud->img_level_objective_icon().node(), kCoinRestSeconds, arrived, kCoinFlightSteps);
}

}  // namespace

// Falls back to an empty node when the slot gives no copy, so the flight and the dish count
// attached to it still take place. Position 2 and index 0 give the name "SubstituteFood_2_0".
Node* GameContent::CreateSubstituteFood(GameMakingFood& slot, MainFoodInfo* dish, EFoodMissionPosType pos, int index) {
  Node* copy = slot.CloneDisplayFood(dish, {});
  if (!Verify(copy)) copy = Node::Create();
  copy->set_name(fmt::format("SubstituteFood_{}_{}", static_cast<int>(pos), index));
  editor_root()->AddChild(copy);
  return copy;
}

void GameContent::BingoMissionFood(GameMakingFood* food, EFoodMissionPosType pos, int index, Callback done) {
  const GameFoodMission* order = RuntimeInfo::SharedFoodMissionCollection().GetPosMission(pos);
  const Node* item = order ? order->GetMissionTipsDetail(index) : nullptr;
  // The item can be non-null only if the order was found, so this test also covers the uses of
  // order below.
  if (!Verify(food && item)) return;

  // The copy is anchored like the slot's widget, so its anchor starts on the slot's.
  Node* substitute = CreateSubstituteFood(*food, order->GetAdjustMissionFood(index), pos, index);
  // Taken now and kept as a world position: the dish icon needs it after the flight, when the
  // order may have changed. The substitute's own move converts it to the layer's space.
  const Vec2 target = item->WorldPosition();
  substitute->set_position(editor_root()->ConvertToNodeSpace(food->GetWorldPosAR()));
  // Runs when the dish lands, and the kind of objective is tested then. For other objectives done
  // is dropped.
  const Callback count_dish = [this, target, done = std::move(done)] {
    if (!Level().IsLevelObjectiveDish()) return;
    Delay(kDishIconDelay,
          [=] { FlyToObjective(CreateSprite(EResId::kIconDish), target, EAudioId::kObjectiveFly, done); });
  };
  // The substitute removes itself as the last step, since the count before it runs as part of the
  // same sequence.
  substitute->RunAction(
      act::Sequence(act::Together(act::MoveTo(kServeSeconds, editor_root()->ConvertToNodeSpace(target)),
                                  act::ScaleTo(kServeSeconds, kServedScale)),
                    act::Do(count_dish), act::RemoveSelf()));
}

// The amount is not read. A negative position becomes a huge index in the cast and is rejected
// with the others out of range.
void GameContent::GetReward(EFoodMissionPosType pos, int /*amount*/, Callback done, bool to_objective) {
  if (static_cast<size_t>(pos) >= rewards_.size()) return;
  GameAniObject& coin = rewards_[static_cast<size_t>(pos)];
  if (coin.is_node_null()) return;
  // A place has a single coin, so a reward that follows quickly must first cancel what the
  // previous one left running; otherwise its late callback could hide the new coin.
  coin.StopAll();
  coin.SetVisible(true);
  coin.GoInitial();
  // Set for every reward, on or off, because the reused coin would otherwise keep the state of the
  // last one.
  GetChild(coin.node(), "coin/prop").SetVisible(Boosters().IsDoubleFoodIncomeUsed());
  coin.PlayEditorAction(false);
  PlaySound(EAudioId::kCoinCollect);

  if (to_objective) {
    coin.RunAction(act::After(kCoinPopSeconds, [&coin, done] { FlyCoinToObjective(coin, done); }));
    return;
  }
  // Here done runs as the fade begins, not when it ends; the coin is put away 0.2 seconds later.
  coin.RunAction(act::After(kCoinPopSeconds + kCoinRestSeconds, [&coin, done] {
    const Callback faded = [&coin] { PutAway(coin); };
    Actions().FadeOutNode(coin.node(), kCoinFadeSeconds, act::Do(faded), true);
    Call(done);
  }));
}

// The amount only decides whether anything flies. Below 1, done runs at once and the fee mark
// stays as it is.
void GameContent::GetLove(Node* order, int amount, Callback done) {
  if (amount < 1) {
    Call(done);
    return;
  }
  ImageView* mark = GetChild<ImageView>(order, "Image_mission/Image_bar/Image_fee");
  if (!mark) return;
  mark->set_visible(false);
  // A copy of the order's fee mark, upright and at the love picture's own size. The mark was hidden just above and a
  // copy keeps that, so the copy is shown: otherwise the tip would fly to the objective unseen.
  ImageView* love = mark->Clone();
  love->set_visible(true);
  love->set_rotation(0);
  love->set_scale(1);
  love->set_auto_size(true);
  // Without a love picture the copy flies with the one it took from the fee mark.
  if (const StaticRes* res = StaticResTbl::SharedStaticResTbl().static_res(EResId::kIconLove)) {
    love->LoadPicture(res->res_file());
  }
  // The start is read from the mark, which is hidden but still in its place on the order; the copy
  // has no parent yet.
  FlyToObjective(love, mark->WorldPosition(), EAudioId::kLoveCollect, done);
}

void GameContent::AddActivityGoods(EActivitySubType sub_type, Node* from, Callback done) {
  const ActivityInfo* event = User().GetActivityList().GetProgressGoodsActivity(false);
  if (!event || event->static_activity().sub_type() != sub_type || !from) return;
  GameMenu* hud = Hud();
  if (!hud) return;
  Sprite* goods = CreateSprite(event->GetElementRes());
  goods->set_content_size(kGoodsIconSize);
  FlyIntoHud(*hud, goods, from->WorldPosition(), hud->img_goods_activity_icon(), [hud, done] {
    // Called before the number is refreshed, so a count that done changes is already in the number
    // shown.
    Call(done);
    hud->RefreshActivityGoodsNum();
    hud->EffectGoodsIcon();
  });
}

// Stopping comes first, so that a coin still waiting to fly or fade does not carry on after it is
// hidden. The starting state is restored by the next GetReward.
void GameContent::HideRewards() {
  for (GameAniObject& coin : rewards_) {
    coin.StopAll();
    coin.SetVisible(false);
  }
}

void GameContent::ShowSugarEffect() {
  const GameFunctionProp* sugar = Boosters().GetSugarProp();
  if (!sugar) return;
  for (const Node* place : guests_.places) {
    // The frost is optional: a place without that animation is skipped.
    if (Armature* frost = GetChild<Armature>(place, "ani", false)) {
      frost->set_visible(true);
      Common::SharedAnimationTools().PlayAnimation(frost, sugar->info()->function_prop().ani_scene_id());
    }
  }
}

// Does not ask for the sugar booster, so RefreshData can clear the frost whether or not the
// booster is there.
void GameContent::HideSugarEffect() {
  for (const Node* place : guests_.places) {
    if (Armature* frost = GetChild<Armature>(place, "ani", false)) {
      Common::SharedAnimationTools().StopAnimation(frost);
      frost->set_visible(false);
    }
  }
}
