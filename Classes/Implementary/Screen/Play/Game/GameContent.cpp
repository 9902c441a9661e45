/*
 * Finds the chapter layout's nodes once in InitView and hands its widgets to the shared food,
 * machine and slot objects whenever RefreshData runs. RefreshData first hides both counter rows,
 * their templates, the coins and the closed sign, and GameStart or GameReplay later shows the rows
 * again. Slot widgets are looked up through their machines, so machines must get their widgets
 * first. GameStart also reveals newly unlocked items one after another through delayed callbacks.
 * The chapter comes from RuntimeInfo, so the same view serves whichever chapter is selected.
 */
#include "Classes/Implementary/Screen/Play/Game/GameContent.h"

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Ids/EAudioId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/StaticChapterTbl.h"
#include "Classes/Implementary/Data/Static/StaticMachineTbl.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Classes/Implementary/GameObject/BaseFood/BaseFoodCollection.h"
#include "Classes/Implementary/GameObject/BaseFood/GameBaseFood.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/Machine/GameMachine.h"
#include "Classes/Implementary/GameObject/Machine/MachineCollection.h"
#include "Classes/Implementary/GameObject/MakingFood/GameMakingFood.h"
#include "Classes/Implementary/GameObject/MakingFood/MakingFoodCollection.h"
#include "Classes/Implementary/GameObject/Mission/EFoodMissionPosType.h"
#include "Classes/Implementary/GameObject/Role/RoleCollection.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/Background/BackgroundView.h"
#include "Classes/Implementary/Screen/Menu/Shop/RecommendShopView.h"
#include "Classes/Implementary/Screen/Play/PlayCommon.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Classes/Shared/Tools/SpineCache.h"
#include "Engine/Animation/Armature.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/Panel.h"

using namespace engine;
using namespace play;

namespace {

constexpr int kGuestPlaceZOrder = 1000;
// The gap between the starts of two reveals, not the length of one: the third starts 1.2 seconds
// after the first.
constexpr float kRevealSeconds = 0.6f;
// The bin's lid closes with a sound, then its animation, after the rubbish has gone in (seconds).
constexpr float kTrashCloseSoundDelay = 0.3f;
// Counted from the opening, like the sound's delay, so the closing animation starts 0.2 seconds
// after its sound.
constexpr float kTrashCloseDelay = 0.5f;

// Can still return null after the Verify, so InitChapterItems tests it before its helpers
// dereference it.
const ChapterInfo* Chapter() {
  const ChapterInfo* chapter = RuntimeInfo::SharedRuntimeInfo().GetSelectChapterInfo();
  Verify(chapter);
  return chapter;
}

// Whether each slot has a picture of its own (plates, pans), rather than a place on one shared picture.
bool HasPartPerSlot(const StaticMachine& row) {
  // A process machine is decided here alone; the kinds tested below are not consulted for it.
  if (row.is_process_machine()) return row.is_process_distributed_machine();
  return row.is_match_machine() || row.is_auto_product_just_distributed_machine() || row.is_vector_machine() ||
         row.is_transfer_machine();
}

// Finds the widget of a zero-based slot in one of three layouts: inside the slot's own part,
// numbered inside the machine's single picture, or as a food panel beside the machine. Names in
// the layout count from one, so slot 0 of a shared picture is item 1.
Widget* FindSlotWidget(const ChapterInfo& chapter, const MachineInfo& info, GameMachine& machine, int slot) {
  const StaticMachine& row = info.static_machine();
  if (HasPartPerSlot(row)) {
    // A slot whose part was not registered gives a null node here, which is why the parts must be
    // attached to the machine beforehand.
    const GameObject* part = machine.GetMachineObj(slot);
    return ViewLogic::GetChild<Widget>(part ? part->node() : nullptr, "Panel_item");
  }
  if (row.is_process_machine() || row.is_auto_product_machine()) {
    return ViewLogic::GetNumberedChild<Widget>(machine.node(), "Panel_item", slot + 1);
  }
  // These panels are siblings of the machine's node, hence the search from its parent. Food index
  // 1 and slot 2 give "Panel_food_2_3".
  const int food = chapter.GetBasefoodIndex(info.GetBaseFoodInfo());
  return ViewLogic::GetChild<Widget>(machine.node() ? machine.node()->parent() : nullptr,
                                     fmt::format("Panel_food_{}_{}", food + 1, slot + 1));
}

// Hides the item at once and returns the callback that shows it later. The callback refers to the
// item without owning it, so it goes through the item's Guard.
template <class Item>
Callback HideUntilRevealed(Item& item, KitchenItemInfo& info) {
  item.SetVisible(false);
  return item.Guard([&item, &info] {
    // The condition is read when the reveal runs, not when the item is hidden. An item that fails
    // it stays hidden, though the unlock effect still plays.
    if (item.IsCondition()) item.SetVisible(true);
    // The reference keeps the info alive until the effect reports back, which may be after this
    // callback has returned.
    const Callback seen = [held = RefPtr<KitchenItemInfo>(&info)] { held->TriggerGameNew(); };
    if (RecommendShopView* effects = ViewManager::SharedViewManager().GetRecommendShopView()) {
      effects->EnterUnlockComplete(item.GetWorldPosAR(), seen, true);
    } else {
      seen();
    }
  });
}

}  // namespace

// The row's node must be bound first, because the rest is looked up beneath it. That is also why
// the order row and the guest row can use the same child names.
void GameContent::Counter::Init(Node* root, std::string_view name) {
  Bind(node, root, name);
  Bind(item_template, node, "Panel_template");
  for (int place = 0; place < kPlaces; ++place) places[place] = GetNumberedChild(node, "Node_pos", place + 1);
  Bind(left, node, "Node_left_initial_pos");
  Bind(right, node, "Node_right_initial_pos");
}

// The cast turns a negative position into a huge index, so the single comparison rejects values on
// both sides of 0 to 3.
Node* GameContent::Counter::Place(EFoodMissionPosType pos) const {
  const auto index = static_cast<size_t>(pos);
  return Verify(index < places.size()) ? places[index].get() : nullptr;
}

// Returns null for a position out of range as well as for a missing template or place, so callers
// must test the result.
Panel* GameContent::Counter::Clone(EFoodMissionPosType pos) const {
  const Node* place = Place(pos);
  // Either one missing was told when it was looked up.
  if (!item_template || !place) return nullptr;
  Panel* copy = item_template->Clone();
  // The template is normally hidden and a copy keeps that state, so the copy has to be shown
  // explicitly.
  copy->set_visible(true);
  node->AddChild(copy);
  // The copy was added to the row's node, under which the place was found too, so the position
  // needs no conversion.
  copy->set_position(place->position());
  return copy;
}

void GameContent::InitView(Node* root) {
  GameView::InitView(root);
  // The backdrop needs nothing from the code; only its absence is told.
  GetChild(root, "Image_bg");
  Bind(img_level_end_, root, "Image_end");
  missions_.Init(root, "Node_mission");
  guests_.Init(root, "Node_guest");
  for (const Bound<Node>& place : guests_.places) place->set_z_order(kGuestPlaceZOrder);

  Bind(node_content_, root, "Node_content");
  ani_trash_.InitAniObj(GetChild<Armature>(node_content_, "ani_trash"), true);
  const Node* coins = GetChild(node_content_, "Node_reward");
  for (int place = 0; place < kPlaces; ++place) {
    rewards_[place].InitEditorAni(GetNumberedChild(coins, "FileNode_coin", place + 1), EAniId::kRewardCoin, true);
  }
  RuntimeInfo::SharedRoleCollection().InitAllGuestsAni();
}

void GameContent::RefreshTexts() { SetText(img_level_end(), "Text_end", EStringId::kClosedSign); }

// Brings the view back to its state before a level starts, then attaches the chapter's widgets. It
// relies on the nodes bound by InitView.
void GameContent::RefreshData() {
  ExitMissions();
  hide_template_mission();
  hide_template_guest();
  HideRewards();
  hide_img_level_end();
  HideSugarEffect();
  InitChapterItems(node_content_);

  // The coin picture depends on the level; without one the coins keep the picture they have.
  if (const StaticRes* coin = Level().GetLevelCoinRes()) {
    for (const GameAniObject& reward : rewards_) {
      if (Sprite* sprite = GetChild<Sprite>(reward.node(), "coin")) sprite->LoadPicture(coin->res_file());
    }
  }
  Delay(ScreenManager::SharedSceneManager().scene_translate_duration(), BackgroundView::PlayBgm);
}

void GameContent::Close() {
  GameView::Close();
  missions_.node->StopAllActions();
}

// Undoes the animation setup of InitView: the coins are stopped before they are cleared, and the
// spine cache is emptied last.
void GameContent::Dispose() {
  for (GameAniObject& reward : rewards_) {
    reward.StopAll();
    reward.Clear();
  }
  RuntimeInfo::SharedRoleCollection().ClearAllGuestsAni();
  Common::SharedSpineCache().RemoveAllData();
}

void GameContent::GameStart() {
  hide_img_level_end();
  EnterMissions();
  CheckNewItems({});
}

// Unlike GameStart, a replay does not look for new items, so nothing is hidden and revealed again.
void GameContent::GameReplay() {
  missions_.node->StopAllActions();
  hide_img_level_end();
  HideRewards();
  EnterMissions();
}

void GameContent::GameNext() {
  HideRewards();
  GameStart();
}

// The visible sign doubles as the flag that the level has closed, so repeated calls do not replay
// the sound. Hiding the sign, as GameAddTime does, lets it sound again.
void GameContent::LevelClose() {
  if (is_show_img_level_end()) return;
  show_img_level_end();
  PlaySound(EAudioId::kLevelClose);
}

// The order matters: InitChapterMakingFood reads the nodes and parts that InitChapterMachine gives
// to the machines.
void GameContent::InitChapterItems(Node* node) {
  if (!Chapter()) return;
  InitChapterBaseFood(node);
  InitChapterMachine(node);
  InitChapterMakingFood(node);
}

void GameContent::InitChapterBaseFood(Node* node) {
  std::vector<BaseFoodInfo*> defaults;
  Chapter()->GetDefaultBasefoods(defaults);
  for (const BaseFoodInfo* info : defaults) {
    Widget* widget = GetNumberedChild<Widget>(node, "Panel_food_default_", Chapter()->GetBasefoodIndex(info) + 1);
    GameBaseFood* source = RuntimeInfo::SharedBaseFoodCollection().game_basefood(info->cls_id());
    if (source && widget) source->RefreshRes(widget);
  }
}

// A machine's number is its position in the chapter's list. The third machine uses
// "Image_machine_3", or "Image_machine_3_1", "Image_machine_3_2" and so on when its slots have
// pictures of their own.
void GameContent::InitChapterMachine(Node* node) {
  std::vector<MachineInfo*> machines;
  Chapter()->GetMachines(machines, false);
  for (int number = 0; const MachineInfo* info : machines) {
    // The number advances before any skip, so a machine without an object or image does not shift
    // the names of those after it.
    const std::string name = fmt::format("Image_machine_{}", ++number);
    GameMachine* machine = RuntimeInfo::SharedMachineCollection().game_machine(info->cls_id());
    const bool in_parts = HasPartPerSlot(info->static_machine());
    ImageView* image = GetChild<ImageView>(node, in_parts ? name + "_1" : name);
    if (!machine || !image) continue;
    machine->RefreshRes(image);
    // Part 1 was attached by RefreshRes, so the extra parts begin at 2.
    for (int part = 2; in_parts && part <= info->GetMaxLevelMakingMaxNum(); ++part) {
      if (ImageView* other = GetNumberedChild<ImageView>(node, name + "_", part)) machine->AddOtherRes(other);
    }
    machine->CheckActive();
  }
}

void GameContent::InitChapterMakingFood(Node* /*node*/) {
  std::vector<MachineInfo*> machines;
  Chapter()->GetMachines(machines, false);
  for (const MachineInfo* info : machines) {
    GameMachine* machine = RuntimeInfo::SharedMachineCollection().game_machine(info->cls_id());
    // A missing machine ends the loop before it starts. Indices run from zero, up to the same
    // limit as the parts in InitChapterMachine.
    for (int index = 0; machine && index < info->GetMaxLevelMakingMaxNum(); ++index) {
      GameMakingFood* slot = RuntimeInfo::SharedMakingFoodCollection().game_makingfood(info->cls_id(), index);
      Widget* widget = FindSlotWidget(*Chapter(), *info, *machine, index);
      if (slot && widget) slot->RefreshRes(widget);
    }
  }
}

// With nothing new, runs done before returning false. Otherwise it returns true at once and done
// takes the turn after the last reveal: two new items appear at 0 and 0.6 seconds, and done runs
// at 1.2, without waiting for the effects to report back.
bool GameContent::CheckNewItems(Callback done) {
  std::vector<GameBaseFood*> sources;
  std::vector<GameMachine*> machines;
  RuntimeInfo::SharedBaseFoodCollection().CheckNewBaseFoods(sources);
  RuntimeInfo::SharedMachineCollection().CheckNewMachines(machines);

  // Sources come before machines. All of them are hidden while this list is built, before the
  // first reveal is scheduled.
  std::vector<Callback> reveals;
  for (GameBaseFood* source : sources) reveals.push_back(HideUntilRevealed(*source, *source->basefood_info()));
  for (GameMachine* machine : machines) reveals.push_back(HideUntilRevealed(*machine, *machine->machine_info()));
  if (reveals.empty()) {
    Call(done);
    return false;
  }
  reveals.push_back(std::move(done));
  for (float turn = 0; const Callback& reveal : reveals) Delay(kRevealSeconds * turn++, reveal);
  return true;
}

void GameContent::OpenTrash() {
  const LevelInfo* level = LevelRecord();
  if (!level) return;
  const EAniId open = level->GetChapterInfo()->static_chapter().trash_ani_id(EChapterTrashAniType::kOpen);
  // While the opening is still current, more rubbish neither restarts it nor schedules a second
  // closing.
  if (ani_trash_.IsCurrentAni(open)) return;
  ani_trash_.PlayAni(open);
  PlaySound(EAudioId::kTrashOpen);
  Delay(kTrashCloseSoundDelay, [] { PlaySound(EAudioId::kTrashClose); });
  Delay(kTrashCloseDelay, [this] { CloseTrash(); });
}

// Playing the closing animation replaces the opening one, so the test in OpenTrash lets the lid
// open again.
void GameContent::CloseTrash() {
  // The level may have been left while the lid was up.
  if (const LevelInfo* level = Level().level_info()) {
    ani_trash_.PlayAni(level->GetChapterInfo()->static_chapter().trash_ani_id(EChapterTrashAniType::kClose));
  }
}
