/*
 * Builds a radial timer from three pictures under one node and starts, holds and empties it. The
 * pictures are held through weak pointers, so the scene keeps them alive and the methods test them
 * before use. StopAll, Ready and Clear end a run through StopTimer without touching the
 * percentage, which ResetTimer sets to zero.
 */
#include "Classes/Implementary/GameObject/GameProgressObject.h"

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/Screen/ViewLogic.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Engine/Scene/Sprite.h"

using namespace engine;

namespace {

// The face's art is drawn for this turn, which starts the sweep just past six o'clock.
constexpr float kFaceRotation = 185;

}  // namespace

void GameProgressObject::StopAll() {
  GameObject::StopAll();
  StopTimer();
}

void GameProgressObject::CopyFrom(Ref* other) {
  // For a source of another type even the base copy is skipped. The picture pointers are not
  // copied, so two clocks never share a face.
  if (dynamic_cast<GameProgressObject*>(other)) GameObject::CopyFrom(other);
}

void GameProgressObject::Ready() {
  GameObject::Ready();
  StopTimer();
}

void GameProgressObject::Clear() {
  GameObject::Clear();
  StopTimer();
}

void GameProgressObject::StopTimer() {
  if (timer_) timer_->StopAllActions();
}

void GameProgressObject::InitProgressObj(Node* node, EResId progress, EResId foreground, EResId background,
                                         bool /*capture*/) {
  InitObj(node, false);
  if (!node) return;
  // Background, face and foreground are added in this order so that the later ones lie on top.
  RefreshBg(background);
  if (const StaticRes* face = StaticResTbl::SharedStaticResTbl().static_res(progress); Verify(face)) {
    Sprite* picture = ViewLogic::CreateSprite(face);
    if (picture) picture->set_anchor_point({0, 0});
    timer_ = Common::SharedActionCollection().AddProgressTimer(node, picture, {0, 0}, false, 0);
    timer_->set_rotation(kFaceRotation);
  }
  RefreshFg(foreground);
}

void GameProgressObject::RefreshSprite(WeakPtr<Sprite>& sprite, EResId id) {
  // A default id means "leave the picture as it is", not "remove it".
  if (id == EResId{} || !node()) return;
  const StaticRes* res = StaticResTbl::SharedStaticResTbl().static_res(id);
  if (!Verify(res)) return;
  if (!sprite) {
    // The weak pointer does not keep the new sprite alive; AddChild hands it to the node. Later
    // calls reuse it and only load another picture.
    sprite = Sprite::Create();
    node()->AddChild(sprite);
  }
  sprite->LoadPicture(res->res_file());
}

void GameProgressObject::RefreshProgress(EResId id) { ViewLogic::RefreshProgressTimerResId(timer_, id); }

void GameProgressObject::RunTimer(float seconds, const Callback& on_full) {
  // Without a timer on_full is dropped too, so a caller cannot rely on it being called.
  if (!timer_) return;
  Common::SharedActionCollection().RunProgressTimer(timer_, 0, 100, seconds, on_full);
}

void GameProgressObject::ResetTimer() {
  if (timer_) timer_->set_percentage(0);
}

void GameProgressObject::PauseTimer() {
  if (timer_) Common::SharedActionCollection().PauseProgressTimer(timer_);
  kitchen::PauseActions(node());
}

void GameProgressObject::ResumeTimer() {
  if (timer_) Common::SharedActionCollection().ResumeProgressTimer(timer_);
  kitchen::ResumeActions(node());
}

void GameProgressObject::SetTimerVisible(bool visible) {
  for (Node* part : std::initializer_list<Node*>{timer(), bg_sprite(), fg_sprite()}) {
    if (part) part->set_visible(visible);
  }
}

// The face answers for all three pictures, since SetTimerVisible switches them together.
bool GameProgressObject::IsTimerVisible() const { return timer_ && timer_->visible(); }
