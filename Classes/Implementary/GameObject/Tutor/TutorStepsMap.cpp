/*
 * Scripts the tutorial steps shown on the map, in the chapter panel, in the shop and on the HUD. A
 * row of kRows ties a step to its words, hand, delay and aim function, and MapTutorSteps hands the
 * table to the look-up. An aim function runs just before its step is shown: it finds the view,
 * calls PointAt with a box scale and often a touch action, and may then move the box, add a second
 * one or fill in a name. When the view or the target is absent the step keeps no box, and its
 * words show alone. Touch actions run later, and do the player's tap by calling the view's handler
 * directly.
 */
#include <source_location>

#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterWorkInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterWorkList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EMachineSubType.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/GameObject/Economy/EconomyManager.h"
#include "Classes/Implementary/GameObject/FunctionProp/FunctionPropCollection.h"
#include "Classes/Implementary/GameObject/FunctionProp/GameFunctionProp.h"
#include "Classes/Implementary/GameObject/Tutor/PropTutors.h"
#include "Classes/Implementary/GameObject/Tutor/TutorContext.h"
#include "Classes/Implementary/GameObject/Tutor/TutorManager.h"
#include "Classes/Implementary/GameObject/Tutor/TutorStep.h"
#include "Classes/Implementary/Screen/Map/EChapterInfoSubType.h"
#include "Classes/Implementary/Screen/Map/GameChapterView.h"
#include "Classes/Implementary/Screen/Map/GameMapView.h"
#include "Classes/Implementary/Screen/Menu/FrameMenuView.h"
#include "Classes/Implementary/Screen/Menu/Shop/EShopMenuType.h"
#include "Classes/Implementary/Screen/Menu/Shop/PiggyMenuView.h"
#include "Classes/Implementary/Screen/Menu/Shop/ShopView.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Engine/Base/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CheckBox.h"
#include "Engine/UI/ScrollView.h"

using namespace engine;
using namespace tutor;

// A touch action may keep the views that its step found: they leave the screen together with the tip that holds it.
namespace {

// Buildings stand on their anchor's lower half, so their box is lifted.
constexpr Vec2 kBuildingLift{0, 50};
constexpr float kKeyFlightSeconds = 3.6f;
// The box round a level's grade, in design pixels.
constexpr Size kGradeBoxSize{200, 200};
// The boxes of a chapter panel's tab, and of the energy marks: that one is wide, along their row.
constexpr float kTabBoxScale = 1.6f;
// An icon of 60 by 60 gets a box of 180 by 90.
constexpr Vec2 kEnergyBoxScale{3, kTargetBoxScale};

// A null parent gives null, and PointAt refuses null, so look-ups can be chained without checks
// between them. The result does not own the node: the parent has to keep it alive.
Node* Child(const Node* parent, std::string_view name) {
  return parent ? ViewLogic::GetChild(parent, name).get() : nullptr;
}

// The local origin in world coordinates plus half the content size, taken at the node's own scale when asked. It is
// the middle only where no parent scales or turns the node.
Vec2 OriginPlusHalf(const Node& node, bool own_scale) {
  // With the origin at (300, 400), a content size of 200 by 100 and a scale of 0.5, this gives
  // (350, 425) at the node's own scale and (400, 450) without it.
  const Vec2 half = node.content_size().center();
  return node.ConvertToWorldSpace({0, 0}) + (own_scale ? half * node.scale_xy() : half);
}

// Scrolls before the caller measures a building. The step's box is taken once, in world
// coordinates, so a scroll after that would leave the hole beside the building.
GameMapView* MapAtLeftEnd() {
  GameMapView* map = Views().GetGameMapView();
  if (map && map->scroll_map()) map->scroll_map()->JumpToPercent(0);
  return map;
}

// The lift comes after PointAt has accepted the target, so the test for being on screen uses the
// unlifted centre. A building at a height of 200 gets a box centred at 250, whatever the factor.
void PointAtBuilding(TutorStep& step, const Node* building, float factor, const Callback& action) {
  if (step.PointAt(building, factor, action)) step.box.origin += kBuildingLift;
}

void ChapterBuilding(TutorStep& step) {
  GameMapView* map = MapAtLeftEnd();
  GameChapterView* panel = Views().GetChapterView();
  const MapInfo* info = User().GetMapList().GetCurMap();
  if (!map || !panel || !info) return;
  const ChapterInfo* progress = info->GetCurProgressChapter();
  // Prepare has already copied the row's delay, so this replaces 0.5 seconds with 3.6 before the
  // next step.
  if (progress && progress->IsChapterCurKeyGet()) step.delay = kKeyFlightSeconds;
  // Read once and kept by the action, so the touch opens the chapter whose building was pointed
  // at, even if the current id has changed since.
  const int chapter_id = Runtime().cur_chapter_cls_id();
  // The HUD takes touches while the map's arrival goes on, so a menu that the player opened meanwhile can lie over the
  // map when the lesson starts. The panel would not open over it, and the lesson would go on to a start that is not
  // there; the lesson holds the screen, so the menu is closed for the player.
  PointAtBuilding(step, map->GetChapterWidget(chapter_id), kTargetBoxScale, [panel, chapter_id] {
    if (GameScreen* screen = Screens().current_scene()) screen->CloseAllUI();
    panel->EnterChapterInfo(chapter_id, EChapterInfoSubType::kLevels, 0);
  });
}

void NextMapEntrance(TutorStep& step) {
  GameMapView* map = MapAtLeftEnd();
  if (!map) return;
  // The next map is looked up at the touch, from the map that is current then.
  PointAtBuilding(step, map->GetEntraceWidgetIcon(), kSnugBoxScale,
                  [map] { map->HandleEntranceFunc(User().GetMapList().GetCurMap()->GetNextMap()); });
}

void CandyOnMap(TutorStep& step) {
  // The booster is granted only while the map is still there to show it.
  if (const GameMapView* map = Views().GetGameMapView()) {
    step.PointAt(map->img_tangguo_tips(), kWideBoxScale, [] {
      if (GameMapView* still = Views().GetGameMapView()) still->GetTagnGuo();
    });
  }
}

// The start button, when the step points at it. It is pointed at only while the panel shows it for a level to
// enter: the panel may have stayed shut, or show another page, and a start pressed for the player then has no level.
const Node* PointAtStartButton(TutorStep& step) {
  GameChapterView* panel = Views().GetChapterView();
  if (!panel || !Runtime().GetEnterLevelInfo()) return nullptr;
  const Node* button = Child(panel->img_store_level_detail(), "Button_start");
  if (!button || !button->IsShown()) return nullptr;
  // Null also when PointAt refuses the button, so a result that is not null means the step has
  // both its box and its action.
  return step.PointAt(button, kSnugBoxScale, [panel] { panel->HandleChapterLevelStart(true, {}); }) ? button : nullptr;
}

void StartButton(TutorStep& step) { PointAtStartButton(step); }

// No hand shows, and any touch answers; the hidden hand is still turned, as for a tip with a hand.
void StartButtonAndGrade(TutorStep& step) {
  const Node* button = PointAtStartButton(step);
  // Prepare has already turned the row's kUnchanged into no hand, so a new direction here does not
  // bring the hand back.
  step.direction = ETipsDirection::kBelowRight;
  if (!button) return;
  // PointAt centred the box on the node's position; this moves it to the button's middle and keeps
  // its size.
  step.box = BoxAround(OriginPlusHalf(*button, false), step.box.size);
  // The panel needs no new null test: a button was found, so the panel was there a moment ago.
  const Node* grade = Child(Views().GetChapterView()->img_store_level_detail(), "Image_grade");
  if (grade) step.second_box = BoxAround(OriginPlusHalf(*grade, false), kGradeBoxSize);
}

// A template, because the table stores plain function pointers, which cannot carry the page as a
// captured value.
template <EChapterInfoSubType Page>
void PageTab(TutorStep& step) {
  GameChapterView* panel = Views().GetChapterView();
  const Node* icon = panel ? Child(panel->GetMenuBtnFrame(Page), "Image_icon") : nullptr;
  // The panel may be null here, but then the icon is null too, PointAt refuses it and the action
  // is never kept.
  const auto select = [panel] { panel->SelectChapterSubInfo(Runtime().cur_chapter_cls_id(), Page, {}, 0); };
  // Only the centre follows the icon's own scale. The size is still the unscaled content size
  // times 1.6, so an icon of 50 by 50 gets a box of 80 by 80.
  if (step.PointAt(icon, kTabBoxScale, select)) step.box = BoxAround(OriginPlusHalf(*icon, true), step.box.size);
}

// The upgradable machine of one sub type, as the chapter panel shows it. When there is none, that is logged at
// `where`.
struct MachineCell {
  // Stops early without a machine or a panel, which leaves the cell null. A cell that is set
  // therefore means that the panel and the machine are set too, and callers test the cell alone.
  // The machine can be set without a cell, when the panel is absent or has no item for it.
  MachineCell(EMachineSubType type, std::source_location where) : panel(Views().GetChapterView()) {
    MachineList& machines = User().GetMachineList();
    const int chapter_id = Runtime().cur_chapter_cls_id();
    machine = machines.GetCanLevelUpTypeMachine(chapter_id, type);
    if (!Verify(machine, {}, where) || !panel) return;
    index = machines.GetMachineChanpterIndex(chapter_id, machine->cls_id());
    cell = panel->GetChapterMachineItem(machine->cls_id());
  }

  // Needs a cell, and with it a panel and a machine. MachineInList meets this because PointAt
  // keeps the action only for a cell that is not null.
  void ShowDetail() const {
    // The detail pane's tag serves as a machine's class id here, to find the cell to unselect
    // before the pane is filled for this machine.
    if (const Node* detail = panel->img_store_machine_detail()) {
      panel->UnselectEffectCellItem(panel->GetChapterMachineItem(detail->tag()));
    }
    panel->ExitMachineDetail();
    panel->EnterMachineDetail(false);
    panel->RefreshChapterMachineDetail(machine, index, cell);
    panel->StopEffectCellItem(cell);
  }

  GameChapterView* panel;
  MachineInfo* machine = nullptr;
  // Held by reference count, as a touch action keeps a copy of this struct until the player
  // answers.
  RefPtr<Widget> cell;
  int index = 0;
};

// The name goes into the words whenever the machine exists, even if its cell is not found, so that
// words shown alone still name it.
template <EMachineSubType Type>
void MachineInList(TutorStep& step) {
  const MachineCell found(Type, step.shown_at);
  if (found.machine) step.first_insert = found.machine->GetName();
  step.PointAt(found.cell, kRoomyBoxScale, [found] { found.ShowDetail(); });
}

template <EMachineSubType Type>
void UpgradeButton(TutorStep& step) {
  const MachineCell found(Type, step.shown_at);
  if (found.machine) step.first_insert = found.machine->GetName();
  // Also guards the next line, which uses the panel: a cell implies a panel.
  if (!found.cell) return;
  step.PointAt(Child(found.panel->img_store_machine_detail(), "Button_levelup"), kTargetBoxScale, [] {
    // Looks the machine up again at the touch instead of keeping the one found when the tip was
    // shown. The location passed is this one, so a machine gone by then is logged here and not
    // where the step was asked for.
    const MachineCell now(Type, std::source_location::current());
    if (now.cell) now.panel->HandleChapterMachineLevelUp(now.machine, now.index, now.cell);
  });
}

void PassedLevelCell(TutorStep& step) {
  GameChapterView* panel = Views().GetChapterView();
  const ChapterInfo* chapter = Runtime().GetSelectChapterInfo();
  LevelInfo* level = chapter ? chapter->GetOneHighGradeLevel() : nullptr;
  // The level is tested first, so a missing one is logged even when there is no panel either.
  if (!Verify(level, {}, step.shown_at) || !panel) return;
  const RefPtr<Widget> cell = panel->GetChapterLevelItem(level->level_id());
  step.PointAt(cell, kTargetBoxScale, [panel, level, cell] {
    // Unselects the cell of the level entered so far before the detail is filled for the new one.
    panel->UnselectEffectCellItem(panel->GetChapterLevelItem(Runtime().cur_enter_level_id()));
    panel->RefreshChapterLevelDetail(level, level->level_id(), cell);
  });
}

void LevelGroupCell(TutorStep& step) {
  GameChapterView* panel = Views().GetChapterView();
  if (!panel) return;
  // The selected chapter is read at the touch, not when the tip is shown.
  step.PointAt(panel->GetChapterLevelAddItem(), kRoomyBoxScale,
               [panel] { panel->HandleChapterLevelOpen(Runtime().GetSelectChapterInfo()); });
}

void EnergyIcon(TutorStep& step) {
  // Passes no action: touching the icon only ends the tip and leads on to the next step.
  if (const FrameMenuView* hud = Views().GetMenuFrameView()) step.PointAt(hud->GetLastEnergyItem(), kEnergyBoxScale);
}

void ChapterTaskButton(TutorStep& step) {
  // The name does not depend on the button. With no reward waiting the insert stays empty.
  if (const ChapterWorkInfo* task = User().GetChapterWorkList().GetCanGetRewardChapterWork()) {
    step.first_insert = task->GetName();
  }
  if (FrameMenuView* hud = Views().GetMenuFrameView()) {
    step.PointAt(hud->img_achievement(), kTargetBoxScale, [hud] { hud->EnterChapterWork({}, 0); });
  }
}

void DailyTaskButton(TutorStep& step) {
  FrameMenuView* hud = Views().GetMenuFrameView();
  if (!hud || !step.PointAt(hud->btn_daywork(), kTargetBoxScale, [hud] { hud->EnterDayWorkMenu(); })) return;
  constexpr float kLabelHeight = 40;
  // Adds 20 above and 20 below, as the centre stays. For a button of 100 by 100 the box grows from
  // 150 by 150 to 150 by 190, and HoleFor, which goes by the longer side, then makes an oval of
  // 190 by 152 instead of 150 by 120.
  step.box = BoxAround(step.box.center(), {step.box.size.width, step.box.size.height + kLabelHeight});
}

// A null shop or an absent row gives null, which PointAt refuses. Callers may thus capture a null
// shop: the action that would use it is not kept.
Node* GetButtonInShop(ShopView* shop, EFunctionPropId prop) {
  const GameObject* row = shop ? shop->GetPropItem(ToInt(prop)) : nullptr;
  return row ? Child(row->node(), "Button_get") : nullptr;
}

void CakeInShop(TutorStep& step) {
  ShopView* shop = Views().GetShopView();
  step.PointAt(GetButtonInShop(shop, EFunctionPropId::kCake), kTargetBoxScale, [shop] {
    // Unlocked first, so that the cake is already the player's to use when its menu opens.
    User().GetPlayerInfo().UnlockCake();
    shop->EnterCakeMenu();
  });
}

void CollectCakeButton(TutorStep& step) {
  if (ShopView* shop = Views().GetShopView()) {
    step.PointAt(shop->btn_cake_menu_get().node(), kTargetBoxScale, [shop] { shop->HandleCakeGet(true); });
  }
}

void PiggyButton(TutorStep& step) {
  if (PiggyMenuView* piggy = Views().GetPiggyMenuView()) {
    step.PointAt(piggy->btn_piggy().node(), kRoomyBoxScale, [piggy] { piggy->EnterPiggyMenu(true); });
  }
}

void FreePiggyButton(TutorStep& step) {
  if (PiggyMenuView* piggy = Views().GetPiggyMenuView()) {
    // A factor of 1 keeps the box at the button's own size.
    step.PointAt(piggy->btn_pyggy_menu_free(), 1, [piggy] { piggy->HandlePiggyPurchase(true); });
  }
}

// Only for tutorials that have a row in the prop table, as the row is used without a null test. It
// relies on Prepare having set the step's tutorial before aiming.
GameFunctionProp* TaughtProp(const TutorStep& step) {
  return RuntimeInfo::SharedFunctionPropCollection().game_prop(FindPropTutors(step.tutorial)->prop);
}

bool PointAtProp(TutorStep& step, Callback action) {
  // The hand's direction comes from the prop table and replaces the script row's, even when the
  // prop itself is not found.
  step.direction = FindPropTutors(step.tutorial)->hand_at_button;
  const GameFunctionProp* prop = TaughtProp(step);
  return prop && step.PointAt(prop->node(), kWideBoxScale, std::move(action));
}

void PropToShop(TutorStep& step) {
  GameChapterView* panel = Views().GetChapterView();
  ShopView* shop = Views().GetShopView();
  if (!panel || !shop) return;
  // Captures the prop's id by value, since the step is gone by the time of the touch.
  PointAtProp(step, [panel, shop, prop = FindPropTutors(step.tutorial)->prop] {
    panel->CheckChapterUI();
    shop->EnterShop(EShopMenuType::kProp, true);
    shop->RefreshPropShop(false, ToInt(prop));
  });
}

void FreePropInShop(TutorStep& step) {
  const PropTutors& row = *FindPropTutors(step.tutorial);
  step.direction = row.hand_in_shop;
  ShopView* shop = Views().GetShopView();
  // Counted, because the touch action keeps the button and hands it on to the economy manager.
  const RefPtr<Node> button = GetButtonInShop(shop, row.prop);
  const GameFunctionProp* prop = TaughtProp(step);
  if (!prop) return;
  step.PointAt(button, kTargetBoxScale, [shop, button, info = prop->info()] {
    // The prop is unlocked before the free one is granted. The shop's page is refreshed from the
    // callback given to the grant, not straight after the call.
    info->Unlock();
    RuntimeInfo::SharedEconomyManager().GetFreeFunctionProp(
        info, shop->Guard([shop] { shop->RefreshShop(EShopMenuType::kProp, false); }), {}, button);
  });
}

void PropToAttach(TutorStep& step) {
  // The captured prop may be null, but PointAtProp makes the same look-up and then drops the
  // action.
  PointAtProp(step, [prop = TaughtProp(step)] { prop->HandleAttachPropTouchListener(prop->widget_node()); });
}

// Without the booster the words show alone, and their touch still passes the tutorial.
void AdvisedProp(TutorStep& step) {
  PropToAttach(step);
  // An action is set only when PointAt accepted the prop, so an empty one shows that no target was
  // found.
  if (step.action) return;
  RuntimeInfo::SharedTutorManager().CancelTutor();
  // Drops the row's half second, as no action needs time to play out.
  step.delay = 0;
}

using Step = ETutorStepIndex;
using Words = EStringId;
using enum ETipsDirection;
using enum EMachineSubType;
// Prepare reads kUnchanged in a row as no hand.
constexpr ETipsDirection kNoHand = kUnchanged;
constexpr bool kWorried = false;

// Rows are found by their step, so their order is free, but a step should stand only once in the
// two tables: the first match wins. Empty words show no board, and a delay of 0 lets the next step
// follow straight after the action. The last field may be left out, and the host then smiles.
constexpr TutorStepRow kRows[] = {
    {Step::kOpenChapter, Words::kTutorOpenChapter, kBelowRight, 0.5f, ChapterBuilding},
    {Step::kStartLevel, {}, kAboveRight, 0.6f, StartButton},
    {Step::kMachinesTab, Words::kTutorMachinesTab, kBelowRight, 0.8f, PageTab<EChapterInfoSubType::kMachines>},
    {Step::kSelectProcessMachine, Words::kTutorSelectProcessMachine, kBelowRight, 0.6f, MachineInList<kProcess>},
    {Step::kUpgradeProcessMachine, Words::kTutorUpgradeProcessMachine, kAboveRight, 0.6f, UpgradeButton<kProcess>},
    {Step::kSelectMatchMachine, Words::kTutorSelectMatchMachine, kBelowRight, 0.6f, MachineInList<kMatch>},
    {Step::kUpgradeMatchMachine, Words::kTutorUpgradeMatchMachine, kAboveRight, 0, UpgradeButton<kMatch>},
    {Step::kLevelsTab, {}, kBelowRight, 0.6f, PageTab<EChapterInfoSubType::kLevels>},
    {Step::kSelectPassedLevel, Words::kTutorSelectPassedLevel, kBelowRight, 0.6f, PassedLevelCell},
    {Step::kReplayLevel, Words::kTutorReplayLevel, kNoHand, 0.6f, StartButtonAndGrade},
    {Step::kEnergy, Words::kTutorEnergy, kNoHand, 0, EnergyIcon, kWorried},
    {Step::kOpenCakeMenu, Words::kTutorOpenCakeMenu, kBelowRight, 0.6f, CakeInShop},
    {Step::kCollectCake, Words::kTutorCollectCake, kBelowRight, 1.2f, CollectCakeButton},
    {Step::kGetFreeze, Words::kTutorGetFreeze, kBelowRight, 0.5f, CandyOnMap},
    {Step::kOpenPropShop, Words::kTutorOpenPropShop, kBelowRight, 0.5f, PropToShop},
    {Step::kGetFreeProp, Words::kTutorGetFreeProp, kBelowRight, 0.5f, FreePropInShop},
    {Step::kAttachProp, Words::kTutorAttachProp, kBelowRight, 0.5f, PropToAttach},
    {Step::kAdviseProp, Words::kTutorAdviseProp, kBelowRight, 0.5f, AdvisedProp},
    {Step::kChapterTask, Words::kTutorChapterTask, kBelowLeft, 0, ChapterTaskButton},
    {Step::kOpenLevelGroup, {}, kBelowRight, 0.5f, LevelGroupCell},
    {Step::kOpenPiggy, Words::kTutorOpenPiggy, kBelowLeft, 0.5f, PiggyButton},
    {Step::kClaimPiggy, Words::kTutorClaimPiggy, kAboveRight, 1.5f, FreePiggyButton},
    {Step::kNextMap, Words::kTutorNextMap, kBelowRight, 0.5f, NextMapEntrance},
    {Step::kDailyTask, Words::kTutorDailyTask, kBelowLeft, 0.5f, DailyTaskButton},
};

}  // namespace

std::span<const TutorStepRow> MapTutorSteps() { return kRows; }
