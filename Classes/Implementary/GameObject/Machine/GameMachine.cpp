/*
 * Handles what all kinds of machine share: pictures, parts, the lock and small touch effects.
 * InitMachine has to come first, because most methods read machine_info_ without a test.
 * RefreshRes binds the main picture and AddOtherRes appends further parts, which GetMachineObj
 * then numbers as one row. CheckActive turns the level's condition into a visible lock, and IsLock
 * later reads the answer back from the nodes instead of from a stored flag.
 */
#include "Classes/Implementary/GameObject/Machine/GameMachine.h"

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EGameObjectType.h"
#include "Classes/Implementary/Data/Enums/EMachineAudioIndex.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Static/AudioTbl.h"
#include "Classes/Implementary/Data/Static/StaticMachineTbl.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Classes/Implementary/GameAudio/GameAudioManager.h"
#include "Classes/Implementary/GameObject/BaseFood/BaseFoodCollection.h"
#include "Classes/Implementary/GameObject/BaseFood/GameBaseFood.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Machine/MatchMachine.h"
#include "Classes/Implementary/GameObject/Machine/ProcessMachine.h"
#include "Classes/Implementary/GameObject/Machine/ProductMachine.h"
#include "Classes/Implementary/GameObject/Machine/TransferMachine.h"
#include "Classes/Implementary/GameObject/Machine/VectorMachine.h"
#include "Classes/Implementary/GameObject/MakingFood/GameMakingFood.h"
#include "Classes/Implementary/GameObject/MakingFood/MakingFoodCollection.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/GameObject/Tutor/TutorManager.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/UI/ImageView.h"

using namespace engine;
using namespace kitchen;

namespace {

// The instant-cook sparkle pops up over all else on the machine, rests, then rises and fades. In seconds, and design
// pixels for the rise.
constexpr int kSparkleZOrder = 5000;
constexpr float kSparkleScale = 0.4f;
constexpr float kSparklePopSeconds = 0.33f;
constexpr float kSparkleRestSeconds = 0.25f;
constexpr float kSparkleRiseSeconds = 0.5f;
constexpr Vec2 kSparkleRise{0, 60};
constexpr float kSparkleFadeSeconds = 0.4f;

}  // namespace

GameMachine::GameMachine() { set_obj_type(EGameObjectType::kMachine); }

void GameMachine::InitMachine(MachineInfo* info) {
  Verify(info, "InitMachine");
  machine_info_ = info;
  // Reset comes after the info is stored, so whatever it does can already read it.
  Reset();
}

const StaticMachine& GameMachine::static_machine() const { return machine_info_->static_machine(); }

int GameMachine::cls_id() const { return static_machine().cls_id(); }

int GameMachine::open_slot_count() const { return machine_info_->GetCurMakingMaxNum(); }

// The slots belong to a shared collection and are found by machine id and index; the machine keeps
// none itself.
GameMakingFood* GameMachine::slot(int index) const { return Slots().game_makingfood(cls_id(), index); }

void GameMachine::RefreshRes(ImageView* image) {
  InitObj(image, true);
  LoadPicture(image, machine_info_->GetCurRes());
}

void GameMachine::AddOtherRes(ImageView* image) {
  const StaticRes* picture = machine_info_->GetCurRes();
  if (Verify(picture, "AddOtherRes")) LoadPicture(image, picture);
  // The part is added even when its picture is missing, so later parts keep their indexes.
  parts_.emplace_back().InitObj(image, true);
}

void GameMachine::SetVisible(bool visible) {
  GameObject::SetVisible(visible);
  // A sibling node named after this one with "_add" follows its visibility: "pan" takes "pan_add"
  // along.
  if (node()) SetShown(FindSibling<ImageView>(node(), node()->name() + "_add"), visible);
}

void GameMachine::Clear() {
  for (GameObject& part : parts_) part.Clear();
  parts_.clear();
  GameObject::Clear();
}

// Index 0 is the machine itself and the parts follow, so index 2 is parts_[1]. Anything outside
// the row gives null.
GameObject* GameMachine::GetMachineObj(int index) {
  if (index == 0) return this;
  return index > 0 && index < GetMachineSize() ? &parts_[index - 1] : nullptr;
}

bool GameMachine::IsCondition() const { return machine_info_->CheckCondition(EnteredLevelId()); }

bool GameMachine::CheckActive() {
  const bool unlocked = IsCondition();
  RefreshLock(!unlocked);
  // This must follow RefreshLock, which may have just shown the machine. A new product machine is
  // hidden even though it is unlocked, and the method still returns true. IsLock then takes the
  // hidden node for a lock, which is what lets IsDisplayNew become true.
  if (IsVisible() && machine_info_->is_game_new() && static_machine().is_product_machine()) SetVisible(false);
  return unlocked;
}

// Parts open from the front: with three parts and two open slots, part 2 stays locked. A part with
// a lock marker remains in view and only its marker changes, while one without a marker is itself
// hidden.
void GameMachine::RefreshLock(bool locked) {
  for (int i = 0; i < GetMachineSize(); ++i) {
    GameObject* part = GetMachineObj(i);
    const bool open = !locked && i < open_slot_count();
    if (Node* marker = FindChild(part->node(), "Image_lock")) {
      marker->set_visible(!open);
    } else {
      part->SetVisible(open);
    }
  }
}

// Only one node is consulted: the machine's own or, except for product machines, the first part
// that has one. With no node at all the machine does not count as locked.
bool GameMachine::IsLock() const {
  const Node* first = node();
  for (const GameObject& part : parts_) {
    if (!first && !static_machine().is_product_machine()) first = part.node();
  }
  if (!first) return false;
  const Node* marker = FindChild(first, "Image_lock");
  // Covers both ways in which RefreshLock shows a lock: a visible marker or a hidden part.
  return (marker && marker->visible()) || !first->visible();
}

bool GameMachine::IsDisplayNew() const {
  return static_machine().is_product_machine() && machine_info_->is_game_new() && IsCondition() && IsLock();
}

// These casts give null when the machine is of another kind, so callers must test the result.
MatchMachine* GameMachine::match_machine() { return dynamic_cast<MatchMachine*>(this); }
ProcessMachine* GameMachine::process_machine() { return dynamic_cast<ProcessMachine*>(this); }
ProductMachine* GameMachine::product_machine() { return dynamic_cast<ProductMachine*>(this); }
VectorMachine* GameMachine::vector_machine() { return dynamic_cast<VectorMachine*>(this); }
TransferMachine* GameMachine::transfer_machine() { return dynamic_cast<TransferMachine*>(this); }

// The steps run one after another, 0.33 + 0.25 + 0.5 + 0.4 = 1.48 seconds in all. The sparkle then
// removes itself, so nobody has to keep track of it.
void GameMachine::EffectChuChiProp(Node* node) {
  if (!node) return;
  Sprite* sparkle = CreateSprite(EResId::kInstantCookSparkle);
  sparkle->set_scale(0);
  node->AddChild(sparkle, kSparkleZOrder);
  sparkle->RunAction(act::Sequence(act::ScaleTo(kSparklePopSeconds, kSparkleScale, ease::kCircleOut),
                                   act::Delay(kSparkleRestSeconds), act::MoveTo(kSparkleRiseSeconds, kSparkleRise),
                                   act::FadeOut(kSparkleFadeSeconds), act::RemoveSelf()));
}

void GameMachine::EffectHelperProp() { ShowAssistMark(*this); }

void GameMachine::BouncePart(int index) {
  GameObject* part = GetMachineObj(index);
  if (!part) return;
  // Stopping and resetting come first, so that a second touch during a bounce starts from the rest
  // pose and not from a half-scaled one.
  part->StopAll();
  part->GoInitial();
  Actions().NodeTouchEnd2(part->node(), {}, part->initial_scale(), false);
}

void GameMachine::PlaySound(EMachineAudioIndex index) const {
  Common::SharedAudio().PlayEffect(static_machine().audio_id(index));
}

// Gives a slot only while a new-food tutor runs and its dish is matched at this very machine.
// Every other machine gets null, even during the tutor.
GameMakingFood* GameMachine::GetTutorSlot() const {
  if (!Tutors().is_new_food_tutor_running()) return nullptr;
  MainFoodInfo* dish = Tutors().cur_tutor_cur_food();
  return Tutors().GetNewFoodMatchMachine(dish, false) == this ? Tutors().GetNewFoodMatchMakingFood(dish, false)
                                                              : nullptr;
}

// Appends to sources without clearing it, so entries already there stay. Partners that have no
// source in the current play are passed over.
void GameMachine::GetCompanionToppings(const GameBaseFood& topping, std::vector<GameBaseFood*>& sources) {
  const int chapter_id = RuntimeInfo::SharedRuntimeInfo().cur_chapter_cls_id();
  std::vector<BaseFoodInfo*> partners;
  User().GetMainFoodList().GetChapterIncludeAuxiliaryBaseFoods(chapter_id, topping.cls_id(), partners);
  for (const BaseFoodInfo* info : partners) {
    if (GameBaseFood* source = Sources().game_basefood(info->cls_id())) sources.push_back(source);
  }
}
