#include "Classes/Implementary/ActivityManager/ActivityManager.h"
#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EWealthType.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Ids/EFunctionPropId.h"
#include "Classes/Implementary/Data/Static/FunctionPropTbl.h"
#include "Classes/Implementary/GameAudio/GameAudioManager.h"
#include "Classes/Implementary/GameObject/Economy/EconomyManager.h"
#include "Classes/Implementary/GameObject/FunctionProp/FunctionPropCollection.h"
#include "Classes/Implementary/GameObject/FunctionProp/GameFunctionProp.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/Machine/MachineCollection.h"
#include "Classes/Implementary/GameObject/MakingFood/MakingFoodCollection.h"
#include "Classes/Implementary/GameObject/Mission/FoodMissionCollection.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/GameObject/Tutor/TutorManager.h"
#include "Classes/Implementary/Screen/Background/BackgroundView.h"
#include "Classes/Implementary/Screen/GameScreen.h"
#include "Classes/Implementary/Screen/Menu/EnergyMenuView.h"
#include "Classes/Implementary/Screen/Menu/Shop/RecommendShopView.h"
#include "Classes/Implementary/Screen/Menu/TutorView.h"
#include "Classes/Implementary/Screen/Play/GameMenu.h"
#include "Classes/Implementary/Screen/Play/GameResult.h"
#include "Classes/Implementary/Screen/Play/PlayCommon.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Animation/Armature.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/ParticleSystem.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/Panel.h"
#include "Engine/UI/Text.h"

using namespace engine;
using namespace play;

namespace {

// In the order of the sheets' rows; the retry sheet has no room for the last.
constexpr EFunctionPropId kSheetBoosters[] = {EFunctionPropId::kNoCookFailed,     EFunctionPropId::kDoubleFoodIncome,
                                              EFunctionPropId::kMomentCookFinish, EFunctionPropId::kComboSlowly,
                                              EFunctionPropId::kSubmitFoodHelper, EFunctionPropId::kSugar};
constexpr float kSecondButtonLag = 0.2f;
// The serving helper looks for a finished dish a moment after the machines' helpers (seconds).
constexpr float kHelperSubmitDelay = 0.2f;

bool OpenSheet(Widget* panel, Node* bg, Callback entered = {}) {
  return ViewLogic::MenuIn(panel, bg, entered, kMenuInSound, true, false, {}, true);
}

bool CloseSheet(Widget* panel, Node* bg, Callback done = {}) {
  return ViewLogic::MenuOut(panel, bg, done, kMenuOutSound, true, true);
}

void RefreshBoosterRow(const Node* row, int count) {
  for (int index = 0; index < count; ++index) {
    Widget* button = ViewLogic::GetNumberedChild<Widget>(row, "Panel_prop", index + 1);
    if (button) Boosters().RefreshProp(kSheetBoosters[index], button, true);
  }
}

void CollectReviveChoice(bool revived) {
  CollectFeature(EGrowthFeatureId::kReviveChoice,
                 LevelFeatureValues().WithFlag(EGrowthParamId::kReviveChoice, revived));
}

void WakeKitchenHelpers() {
  if (RuntimeInfo::SharedFoodMissionCollection().CheckNewFoodTutor()) return;
  RuntimeInfo::SharedMachineCollection().CheckHelperMatch();
  ViewLogic::DelayTimeFunc(kHelperSubmitDelay, [] { RuntimeInfo::SharedMakingFoodCollection().CheckHelperSubmit(); });
}

Callback OnResultView(void (GameResult::*way_out)()) {
  return [way_out] {
    if (GameResult* result = Views().GetGameResultView()) (result->*way_out)();
  };
}

}  // namespace

void GameMenu::InitSheets(Node* root) {
  Bind(offer_.panel, root, "level_prop");
  Bind(offer_.bg, offer_.panel, "Node_bg");
  Bind(offer_.img_level_prop_bg, offer_.bg, "Image_totalgem");
  offer_.gem_icon.InitObj(GetChild(offer_.img_level_prop_bg, "Image_gem"), true);
  Bind(offer_.add, offer_.img_level_prop_bg, "Image_add");
  Bind(offer_.close, offer_.bg, "Image_close");
  Bind(offer_.img_level_prop_revive, offer_.bg, "Image_revive");
  Bind(offer_.img_level_revive_icon, offer_.img_level_prop_revive, "Image_icon");
  Bind(offer_.img_level_revive_num, offer_.img_level_prop_revive, "Image_num");
  Bind(offer_.img_level_revive_consume, offer_.img_level_prop_revive, "Image_gem");
  offer_.ani_level_revive_icon.InitAniEventObj(GetChild<Armature>(offer_.img_level_prop_revive, "ani_icon"), true);
  Bind(offer_.revive_ok, offer_.img_level_prop_revive, "Button_ok");
  Bind(offer_.img_level_prop_prop, offer_.bg, "Image_prop");
  Bind(offer_.prop_get, offer_.img_level_prop_prop, "Button_get");

  Bind(pause_.panel, root, "pause");
  Bind(pause_.img_pause_bg, pause_.panel, "Image_bg");
  Bind(pause_.btn_pause_back, pause_.img_pause_bg, "Button_back");
  Bind(pause_.btn_pause_continue, pause_.img_pause_bg, "Button_continue");
  if (ParticleSystem* smoke =
          GetAniPartical(GetChild(pause_.img_pause_bg, "Node_props/Panel_prop1"), "ani", "dj_smoke")) {
    smoke->set_motion(EParticleMotion::kRelative);
  }

  Bind(energy_lost_.panel, root, "Panel_energy_lost");
  Bind(energy_lost_.bg, energy_lost_.panel, "Image_bg");
  energy_lost_.ani.InitAniEventObj(GetChild<Armature>(energy_lost_.bg, "ani_energy"), true);
  Bind(energy_lost_.close, energy_lost_.bg, "Image_close");
  Bind(energy_lost_.back, energy_lost_.bg, "Button_back");
  Bind(energy_lost_.resume, energy_lost_.bg, "Button_continue");

  Bind(replay_.panel, root, "result_replay");
  Bind(replay_.bg, replay_.panel, "Image_bg");
  AddChef(replay_.npc, replay_.bg, EAniId::kChefIdle);
  Bind(replay_.img_replay_condition, replay_.bg, "Node_level/Image_condition");
  Bind(replay_.props, replay_.bg, "Image_prop");
  Bind(replay_.replay, replay_.bg, "Button_replay");
  Bind(replay_.level_up, replay_.bg, "Button_levelup");
  Bind(replay_.back, replay_.bg, "Image_back");
}

void GameMenu::BindSheetControls() {
  AddTouchListener(info_.img_pause.widget_node(), [this] { GamePause(); });
  AddClickListener(pause_.btn_pause_back, [this] { CheckQuit(); });
  AddClickListener(pause_.btn_pause_continue, [this] {
    LeavePause();
    ClickEffect(pause_.btn_pause_continue, Guard([this] { GameResume(); }));
  });

  AddTouchListenerNormal(energy_lost_.panel, [this] { ExitEnergyLost(); });
  AddTouchListener(energy_lost_.close, [this] { ExitEnergyLost(); });
  AddClickListener(energy_lost_.back, [this] { Quit(); });
  AddClickListener(energy_lost_.resume, [this] {
    energy_lost_.resume->set_enabled(false);
    LeavePause();
    ClickEffect(energy_lost_.resume, Guard([this] {
                  ExitEnergyLost();
                  GameResume();
                }));
  });
}

void GameMenu::LeavePause() {
  // From the choice on, nothing on the sheets answers: a booster tapped while the click effect plays would open its
  // offer over the level that resumes beneath it (and a level that ends under that offer cannot offer its revive),
  // and a second choice would quit a level that is resuming, or resume one that is being left. The dim backdrops stay
  // enabled and so take every touch until the sheet has gone: disabled, they let it through to the HUD and the
  // kitchen of a level that is still paused, and a sugar would be spent under the sheet. Opening the sheets enables
  // their controls again.
  pause_.btn_pause_continue->set_enabled(false);
  pause_.img_pause_bg->set_enabled(false);
  // The warning's backdrop would close it at a touch; the pause sheet's beneath takes the touch instead.
  energy_lost_.panel->set_enabled(false);
}

bool GameMenu::IsLeavingPause() const { return is_show_pause() && !pause_.img_pause_bg->enabled(); }

bool GameMenu::OnBackKeyPressed() {
  Bound<Widget> control = info_.img_pause.widget_node();
  // The way off the sheets is chosen already.
  if (IsLeavingPause()) return true;
  if (is_show_energy_lost()) {
    control = energy_lost_.close.get();
  } else if (is_show_level_prop()) {
    control = offer_.close.get();
  } else if (is_show_replay()) {
    control = replay_.back.get();
  } else if (IsShowResult()) {
    return false;
  } else if (is_show_pause()) {
    control = pause_.btn_pause_continue.get();
  }
  control->Press();
  return true;
}

bool GameMenu::EnterOffer(bool revive) {
  // A refused offer must not turn the open one's page over.
  if (!OpenSheet(offer_.panel, offer_.bg)) return false;
  ++offer_.opened;
  revive ? show_img_level_prop_revive() : hide_img_level_prop_revive();
  revive ? hide_img_level_prop_prop() : show_img_level_prop_prop();
  ResetControl(revive ? offer_.revive_ok : offer_.prop_get);
  ResetControl(offer_.close);
  ResetControl(offer_.add);
  return true;
}

void GameMenu::EaseInOfferControls(Button* confirm) {
  EaseIn(confirm);
  Actions().UIRewardBtnEaseIn(offer_.add, ActionCollection::kDefaultDelay, false);
  EaseInClose(offer_.close);
}

void GameMenu::EnterLevelRevive(Callback revived, Callback declined) {
  if (!EnterOffer(true)) return;
  const Callback paid = Guard([this, revived] {
    RefreshReviveTotalGem(0);
    ExitLevelRevive(revived);
    CollectReviveChoice(true);
  });
  AddClickListener(offer_.revive_ok, [this, paid] {
    offer_.revive_ok->set_enabled(false);
    RuntimeInfo::SharedEconomyManager().LevelReviveForBuy(paid, Guard([this] { offer_.revive_ok->set_enabled(true); }));
  });
  AddTouchListener(offer_.close, [this, declined] { DeclineRevive(declined, [] { CollectReviveChoice(false); }); });
  RefreshLevelRevive();
  EaseInOfferControls(offer_.revive_ok);
}

void GameMenu::DeclineRevive(const Callback& declined, const Callback& on_closing) {
  const Callback close = Guard([=, this] {
    if (!ExitLevelRevive(declined)) return;
    offer_.close->set_enabled(false);
    Call(on_closing);
  });
  // An event that has something to lose asks first.
  if (!RuntimeInfo::SharedActivityManager().CheckActivityQuit({}, close)) close();
}

bool GameMenu::ExitLevelRevive(Callback done) { return CloseSheet(offer_.panel, offer_.bg, std::move(done)); }

void GameMenu::RefreshLevelRevive() {
  const LevelInfo* level = LevelRecord();
  const GameFunctionProp* booster = Level().GetLevelReviveProp();
  const ShopItemInfo* item = booster ? booster->info()->GetShopItemInfo() : nullptr;
  if (!level || !Verify(item)) return;
  const Node* page = offer_.img_level_prop_revive;

  const FunctionProp& row = booster->info()->function_prop();
  const bool animated = row.is_revive_type() && row.exsit_ani_trigger_id();
  if (animated) {
    hide_img_level_revive_icon();
    show_ani_level_revive_icon();
    offer_.ani_level_revive_icon.PlayAni(row.ani_trigger_id());
  } else {
    show_img_level_revive_icon();
    RefreshImageRes(offer_.img_level_revive_icon, item->GetIconStaticRes());
    hide_ani_level_revive_icon();
  }
  SetChildText(page, "Image_title/Text_title", Level().GetLevelReviveTitleStr(), true);
  SetChildText(page, "Text_info", Level().GetLevelReviveInfoStr(), true);

  const bool owned = item->HasStack();
  owned ? show_img_level_revive_num() : hide_img_level_revive_num();
  owned ? hide_img_level_revive_consume() : show_img_level_revive_consume();
  owned ? hide_img_level_prop_bg() : show_img_level_prop_bg();
  if (owned) {
    SetChildText(page, "Image_num/Text_num", "x" + std::to_string(item->cur_stack()));
  } else {
    SetChildText(page, "Image_gem/Text_gem", std::to_string(level->GetCurReviveCost()));
    RefreshReviveTotalGem(level->GetCurReviveCost());
  }
}

void GameMenu::RefreshReviveTotalGem(int price) {
  SetChildText(offer_.img_level_prop_bg, "Text_gem",
               Utils::toStringFromIntForDigits(User().GetEconomyList().user_economy().gems));
  if (price <= 0) return;
  ResetControl(offer_.add);
  AddTouchListener(offer_.add, [price] {
    if (RecommendShopView* shop = Views().GetRecommendShopView()) shop->EnterGameShop(price);
  });
}

void GameMenu::RefreshReviveTotalGemAdd(int gems) {
  SetChildText(offer_.img_level_prop_bg, "Text_gem", Utils::toStringFromIntForDigits(gems));
  Actions().VibrateNode(offer_.gem_icon.node(), offer_.gem_icon.initial_pos());
}

void GameMenu::EnterLevelProp(EFunctionPropId id) {
  GameFunctionProp* booster = Boosters().game_prop(id);
  if (!booster || !EnterOffer(false)) return;
  const Callback bought = Guard([this, booster, offer = offer_.opened] {
    RefreshReviveTotalGem(0);
    // The sale ends when the booster's flight lands, perhaps after its sheet has gone; its button is then the
    // HUD's own, which uses a moment booster rather than offers it.
    if (Widget* button = booster->widget_node()) {
      booster->RefreshPropRes(button, booster->info()->function_prop().is_moment_type() && booster->routes_to_attach());
    }
    // By then the player may have closed this offer and opened another on the sheet, which is not this sale's to close.
    if (offer == offer_.opened) ExitLevelProp();
  });
  AddClickListener(offer_.prop_get, [this, booster, bought] {
    const Callback failed = Guard([this] { offer_.prop_get->set_enabled(true); });
    Node* icon = GetChild(offer_.img_level_prop_prop, "Image_icon");
    if (RuntimeInfo::SharedEconomyManager().BuyFunctionProp(booster->info(), bought, failed, icon)) {
      offer_.prop_get->set_enabled(false);
    }
  });
  AddTouchListener(offer_.close, [this, booster] {
    booster->info()->function_prop().is_revive_type() ? DeclineRevive({}, {}) : ExitLevelProp();
  });
  // Filled once the entrances have begun, so that the gem button comes in from its own size.
  EaseInOfferControls(offer_.prop_get);
  RefreshLevelProp(id);
}

void GameMenu::ExitLevelProp() { CloseSheet(offer_.panel, offer_.bg); }

void GameMenu::RefreshLevelProp(EFunctionPropId id) {
  const GameFunctionProp* booster = Boosters().game_prop(id);
  const ShopItemInfo* item = booster ? booster->info()->GetShopItemInfo() : nullptr;
  if (!Verify(item && item->GetEconomyInfo())) return;
  const Node* page = offer_.img_level_prop_prop;
  const int price = item->GetEconomyInfo()->GetConsume(EWealthType::kGem);
  RefreshImageRes(GetChild<ImageView>(page, "Image_icon"), item->GetIconStaticRes());
  SetChildText(page, "Image_title/Text_title", item->GetItemName());
  SetChildText(page, "Text_num", "+" + std::to_string(booster->info()->function_prop().buy_num()));
  SetChildText(page, "Image_gem/Text_gem", std::to_string(price));
  SetChildText(offer_.prop_get, "Text_words", booster->info()->GetBuyNumStr());
  show_img_level_prop_bg();
  RefreshReviveTotalGem(price);
}

bool GameMenu::CanPause() const {
  if (is_show_pause() || is_show_level_prop() || is_show_replay() || IsShowResult()) return false;
  // Before play starts there is nothing to pause; and a sheet opened then would lie under the lock that a level with a
  // new dish puts up at its start, which only the dish's walkthrough lifts, and that never comes while paused.
  if (Level().is_level_state_active() || Level().is_level_state_enter()) return false;
  const TutorView* overlay = Views().GetTutorView();
  const TutorManager& tutor = RuntimeInfo::SharedTutorManager();
  if ((overlay && overlay->is_show_tips()) || tutor.is_new_food_tutor_running() || tutor.IsTutorRunning()) return false;
  return !Level().IsResultRunning() && !current_scene_world()->IsLock();
}

void GameMenu::GamePause(Callback entered) {
  if (!CanPause()) return;
  EnterGamePause(std::move(entered));
  Level().LevelPause();
  Common::SharedAudio().PauseAll();
}

void GameMenu::EnterGamePause(Callback entered) {
  pause_.img_pause_bg->set_enabled(true);
  ResetControl(pause_.btn_pause_back);
  ResetControl(pause_.btn_pause_continue);
  if (Level().is_pause()) {
    // Paused already, as by going to the background: the sheet comes back at once.
    show_pause();
    show_img_pause_bg();
    show_btn_pause_back();
    show_btn_pause_continue();
    pause_.img_pause_bg->set_scale(1);
    pause_.img_pause_bg->set_opacity(255);
    current_scene_world()->RefreshCurMenusBgShadow();
  } else {
    OpenSheet(pause_.panel, pause_.img_pause_bg, std::move(entered));
    EaseIn(pause_.btn_pause_continue, EaseIn(pause_.btn_pause_back) + kSecondButtonLag);
  }
  RefreshLevelPause();
  RefreshBtnMoreObviousSkin(pause_.btn_pause_continue);
  RefreshBtnLessObviousSkin(pause_.btn_pause_back);
}

void GameMenu::RefreshLevelPause() {
  RefreshBoosterRow(GetChild(pause_.img_pause_bg, "Node_props"), std::ssize(kSheetBoosters));
  const ChapterInfo* chapter = RuntimeInfo::SharedRuntimeInfo().GetSelectChapterInfo();
  if (!chapter) return;
  for (const char* name : {"Image_element1", "Image_element2"}) {
    RefreshImageRes(GetChild<ImageView>(pause_.img_pause_bg, name), chapter->GetChapterElementRes());
  }
}

void GameMenu::GameResume() {
  constexpr int kResumed = 0, kResumedWithBooster = 2;
  Level().LevelResume();
  ExitGamePause(WakeKitchenHelpers);
  // A level whose end waited for the pause ends as it resumes, and what was taken on the sheet stays in stock.
  const bool spent = !Level().IsResultRunning() && Boosters().UseAttachProps(false);
  Common::SharedAudio().ResumeAll();
  if (Common::SharedAudio().IsMusicOn()) BackgroundView::PlayBgm();
  CollectFeature(
      EGrowthFeatureId::kPauseLeft,
      LevelAndEventFeatureValues().With(EGrowthParamId::kPauseChoice, spent ? kResumedWithBooster : kResumed));
}

void GameMenu::ExitGamePause(Callback done) {
  CloseSheet(pause_.panel, pause_.img_pause_bg, std::move(done));
  RefreshCakeProp();
  RefreshSugarProp();
}

void GameMenu::ViewPause() { GamePause(); }

void GameMenu::ViewResume() {
  if (is_show_pause() || !Level().is_pause()) return;
  // A lesson or a new dish's walkthrough paused the level and resumes it at its own end. Running it under their tip
  // would let guests leave and dishes scorch while the player can touch nothing but the tip.
  const TutorManager& tutor = RuntimeInfo::SharedTutorManager();
  if (tutor.is_new_food_tutor_running() || tutor.IsTutorRunning()) return;
  Level().LevelResume();
  RuntimeInfo::SharedFoodMissionCollection().CheckNewFoodTutor();
}

void GameMenu::EnterEnergyLost() {
  // Left disabled by the last way off the pause sheet.
  energy_lost_.panel->set_enabled(true);
  OpenSheet(energy_lost_.panel, energy_lost_.bg, [this] { energy_lost_.ani.PlayAni(EAniId::kEnergyWarningCrack); });
  energy_lost_.ani.PlayAni(EAniId::kEnergyWarningIdle);
  ResetControl(energy_lost_.resume);
  EaseIn(energy_lost_.resume, EaseIn(energy_lost_.back) + kSecondButtonLag);
  EaseInClose(energy_lost_.close);
}

void GameMenu::ExitEnergyLost() { CloseSheet(energy_lost_.panel, energy_lost_.bg); }

void GameMenu::EnterReplay() {
  if (!OpenSheet(replay_.panel, replay_.bg)) return;
  PlayChef(replay_.npc, EAniId::kChefEncourage, true);
  BindReplayControls();
  RefreshReplay();
  EaseIn(replay_.replay);
  EaseIn(replay_.level_up);
  EaseInClose(replay_.back);
}

void GameMenu::BindReplayControls() {
  ResetControl(replay_.replay);
  ResetControl(replay_.level_up);
  ResetControl(replay_.back);
  AddClickListener(replay_.replay, [this] {
    const Callback retry = Guard([this] { ExitReplay(OnResultView(&GameResult::Replay)); });
    if (User().GetPlayerInfo().HasEnergy()) {
      retry();
    } else if (EnergyMenuView* refill = Views().GetEnergyMenuView()) {
      refill->EnterEnergyRecover(retry);
    }
  });
  AddClickListener(replay_.level_up, [this] {
    replay_.level_up->set_enabled(false);
    // A close refused here means the sheet is leaving already; the button comes back when the sheet next opens.
    ClickEffect(replay_.level_up, Guard([this] { ExitReplay(OnResultView(&GameResult::Promote)); }));
  });
  AddTouchListener(replay_.back, [this] { ExitReplay(OnResultView(&GameResult::FailedBack)); });
}

bool GameMenu::ExitReplay(Callback done) { return CloseSheet(replay_.panel, replay_.bg, std::move(done)); }

void GameMenu::RefreshReplay() {
  const LevelInfo* level = LevelRecord();
  if (!level) return;
  Boosters().ResetAllProps();
  SetChildText(replay_.bg, "Image_title/Text_words", level->GetLevelFullName());
  const auto objective = GetChild<ImageView>(replay_.bg, "Node_level/Image_objective");
  RefreshImageRes(objective, Level().GetLevelObjectiveIconRes());
  SetChildText(objective, "Text_objective", Level().GetLevelObjectiveStr());

  if (Level().IsLevelNoCondition()) {
    hide_img_replay_condition();
  } else {
    show_img_replay_condition();
    RefreshImageRes(replay_.img_replay_condition, Level().GetLevelConditionIconRes());
  }
  GetChild(replay_.props, "Image_tips").Hide();
  RefreshBoosterRow(replay_.props, std::ssize(kSheetBoosters) - 1);
}
