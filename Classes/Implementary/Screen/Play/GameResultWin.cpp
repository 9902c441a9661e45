/*
 * Runs the win panel: it brings the rewards in one after another, counts the income up and offers
 * to double it for a video. RefreshResultSuccess hides the pieces, then the Enter methods bring
 * back those that apply, passing start times along so that each follows the last. The count begins
 * once the income has eased in and ends by sliding the bonus lines out. A press on a button shuts
 * the controls off, and a path that stays on the panel has to enable them again. Continue and
 * SuccessBack leave, and record a declined offer if its button still shows.
 */
#include <algorithm>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityInfo.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EIncentiveAdPosType.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Ids/EAudioId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/Msgbox/MsgBoxView.h"
#include "Classes/Implementary/Screen/Play/GameResult.h"
#include "Classes/Implementary/Screen/Play/PlayCommon.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Classes/Shared/Tools/Platform/AnalyticController.h"
#include "Classes/Shared/Tools/Platform/EAdResultCode.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Scene/ParticleSystem.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/Panel.h"
#include "Engine/UI/Text.h"

using namespace engine;
using namespace play;

namespace {

// Serves both as the share of the target added per step and as the seconds between steps, so a
// count from zero takes about 1 / 0.05 = 20 steps of 0.05 seconds, roughly one second.
constexpr float kCountRate = 0.05f;
// Matters for targets below 100: 60 * 0.05 gives a step of 3, which is raised to 5.
constexpr int kSmallestCountStep = 5;
constexpr float kEntranceLag = 0.2f;
constexpr Vec2 kBonusSlide = {100, 0};
// The bonus lines slide in one after the other (seconds), then out once the income has been counted.
constexpr float kBonusFirstDelay = 0.9f;
constexpr float kBonusStagger = 0.3f;
constexpr float kBonusSlideInSeconds = 0.2f;
constexpr float kBonusSlideOutSeconds = 0.5f;
constexpr float kPropLineOutDelay = 0.5f;
// The income eases in, and is counted up after a pause (seconds).
constexpr float kIncomeEntranceDelay = 0.5f;
constexpr float kCountPause = 1.5f;
constexpr float kDoubleCountPause = 0.5f;
// How long the double offer stands alone before the other ways out appear (seconds).
constexpr float kOfferAloneSeconds = 1.5f;
// An event's token pulses by this share of its size, once a period (seconds).
constexpr float kTokenPulse = 0.15f;
constexpr float kTokenPulseSeconds = 1.8f;
// The gift line drops in from this far above its place (points).
constexpr float kGiftDrop = 160;

// A place on the win panel, in points, and a tilt in degrees.
struct Spot {
  Vec2 position;
  float rotation;
};
// Without the key's star the income and the experience share the middle, tilted apart.
constexpr Spot kIncomeBesideExp = {{380, 230}, 15};
constexpr Spot kExpBesideIncome = {{225, 230}, -15};
constexpr Spot kIncomeAmongThree = {{310, 236}, 0};
constexpr Spot kExpAmongThree = {{165, 220}, -15};
constexpr Spot kStarAmongThree = {{460, 220}, 15};

void Place(Node* node, const Spot& spot) {
  if (!node) return;
  node->set_position(spot.position);
  node->set_rotation(spot.rotation);
}

void ShowTotal(Text* text) { ViewLogic::SetText(text, std::to_string(Level().GetTotalReward())); }

// The token is shown already.
void EnterToken(Bound<ImageView> token, const ActivityInfo& event, int count, float delay) {
  ViewLogic::RefreshImageRes(token, event.GetElementRes());
  ViewLogic::SetChildText(token, "Text_num", "+" + std::to_string(count));
  Actions().UIRewardBtnEaseIn(token, delay, true,
                              [token] { Actions().ScaleAvgNode(token, kTokenPulse, kTokenPulseSeconds, true, true); });
}

}  // namespace

// Parents are bound before their children, since each lookup starts from a node found above it.
// Objects set up with InitObj keep their layout place, to which the entrances later return them.
void GameResult::InitWinPanel(Node* root) {
  Bind(win_.panel, root, "result_success");
  Node* bg = Bind(win_.bg, win_.panel, "Image_bg");
  Bind(win_.back, bg, "Image_back");
  win_.btn_continue.InitObj(GetChild<Button>(bg, "Button_continue"), true);
  win_.btn_double.InitObj(GetChild<Button>(bg, "Button_double"), true);
  AddChef(win_.npc, bg, EAniId::kChefIdle);
  Bind(win_.levels_token, bg, "Image_levels_activity");
  Bind(win_.goods_token, bg, "Image_goods_activity");
  win_.gift_line.InitObj(GetChild(bg, "Node_gift"), true);
  Bind(win_.gift_box, win_.gift_line.node(), "Sprite_gift");

  Node* detail = GetChild(bg, "Node_detail");
  win_.combo_line.InitObj(GetChild<Text>(detail, "Text_combo"), true);
  win_.prop_line.InitObj(GetChild<Text>(detail, "Text_prop"), true);
  Bind(win_.star, detail, "Image_star");
  Bind(win_.exp, detail, "Image_exp");
  Bind(win_.income, detail, "Image_total");
  Bind(win_.income_value, win_.income, "Text_value");
  Bind(win_.prop_sign, win_.income, "Image_sign");
  Bind(win_.double_flag, win_.income, "Image_double");
  Bind(win_.double_value, win_.double_flag, "Text_double");
  Bind(win_.double_burst, win_.double_flag, "Particle_effect");
}

void GameResult::BindWinControls() {
  AddTouchListener(win_.back, [this] { ExitResultSuccess([this] { SuccessBack(); }); });
  AddClickListener(win_.btn_double.widget_node(), [this] { DoubleReward(); });
  AddClickListener(win_.btn_continue.widget_node(), [this] {
    // The controls go off before the click effect, so neither a second tap nor the offer can start
    // while Continue is pending.
    EnableWinControls(false);
    ClickEffect(win_.btn_continue.node(), Guard([this] { Continue(); }));
  });
  AddTouchListenerNormal(win_.panel, [this] {
    // The button leaves its place for the centre when there is no offer to weigh.
    if (!win_.btn_continue.IsInitialPos()) Continue();
  });
}

void GameResult::CaptureWinnings() {
  const LevelInfo* level = LevelRecord();
  // Without a level record the earlier winnings stay as they were.
  if (!level) return;
  winnings_ = {.key = level->CanLevelGetKey(Level().GetCurLevelPlayProgressType()),
               .exp = !level->IsLevelProgressMax() && !level->IsHardLevel(),
               .exp_text = level->GetLevelExpStr()};
}

void GameResult::EnterResultSuccess() {
  if (!MenuIn(win_.panel, win_.bg, {}, EAudioId::kLevelWon, false, false, {}, true)) return;
  const auto light = GetChild(win_.bg, "Image_light");
  light.Show();
  light->set_scale(1);
  show_ani_success_npc();
  PlayChef(win_.npc, EAniId::kChefIdle, true);
  Delay(kChefReactionDelay, [this] { PlayChef(win_.npc, EAniId::kChefCheer, false); });
  RefreshResultSuccess();
}

// Stops the running count and writes the final total at once, even if the panel then refuses to
// leave. EndIncomeCount isn't called for a count stopped this way. A count that starts afterwards
// finds the total already there, so its first step passes the target and ends it.
bool GameResult::ExitResultSuccess(Callback then) {
  win_.income_value->StopAllActions();
  ShowTotal(win_.income_value);
  return MenuOut(win_.panel, win_.bg, then, kMenuOutSound, true, true);
}

void GameResult::RefreshResultSuccess() {
  const LevelInfo* level = LevelRecord();
  if (!level) return;
  // Everything is hidden first because the panel is reused, and the last result may have shown
  // other pieces.
  hide_img_success_income();
  hide_img_success_star();
  hide_img_success_exp();
  hide_btn_success_continue();
  hide_btn_success_double();
  hide_img_success_back();
  hide_img_success_double_flag();
  hide_text_success_prop();
  hide_text_success_combo();
  hide_img_success_income_prop();
  hide_img_success_levels_activity();
  hide_img_success_goods_activity();
  hide_node_success_gift_line();
  SetChildText(win_.bg, "Image_name/Text_name", level->GetLevelTitle());

  EnterBonusLines();
  const float last_start = EnterWinnings();
  EnterActivityTokens(last_start + kEntranceLag);
  // The gift line comes in together with the last reward, the tokens 0.2 seconds after it.
  if (User().GetLevelList().HasAdGift()) Delay(last_start, [this] { EnterGiftLine(); });
  EnterWinButtons();
  Common::SharedAnalyticController().AnalyticLevelSuccessEvent(level->GetAnalyticMapCode(),
                                                               level->GetAnalyticChapterCode(),
                                                               level->GetAnalyticLevelCode(), Level().GetTotalReward());
}

// A line that comes alone is centred between the two layout places: with places at x 100 and 300
// it goes to 200. With both, combo starts at 0.9 seconds and prop at 1.2; prop alone starts at
// 0.9, because start advances only when a line enters.
void GameResult::EnterBonusLines() {
  const bool combo = Level().cur_combo_coin() > 0;
  const bool prop = Level().GetPropReward() > 0;
  const float middle = (win_.combo_line.initial_pos().x + win_.prop_line.initial_pos().x) / 2;
  float start = kBonusFirstDelay;
  const auto enter = [&](GameObject& line, const std::string& text, const Callback& done) {
    line.GoPos({combo && prop ? line.initial_pos().x : middle, line.initial_pos().y});
    SetText(line.text_node(), text);
    Actions().FadeInMoveNode(line.node(), kBonusSlide, kBonusSlideInSeconds, done, start, true);
    start += kBonusStagger;
  };
  if (combo) {
    show_text_success_combo();
    enter(win_.combo_line, Level().GetComboRewardStr(), {});
  }
  if (prop) {
    show_text_success_prop();
    enter(win_.prop_line, Level().GetPropRewardStr(), [this] { show_img_success_income_prop(); });
  }
}

// Returns when the last of them starts.
float GameResult::EnterWinnings() {
  const auto& [key, exp, exp_text] = winnings_;
  // Experience without the key leaves two pieces to share the middle; the other cases use the
  // places for three. The star is moved only when the experience is there too.
  if (exp && !key) {
    Place(win_.income, kIncomeBesideExp);
    Place(win_.exp, kExpBesideIncome);
  } else {
    Place(win_.income, kIncomeAmongThree);
    Place(win_.exp, kExpAmongThree);
    if (exp) Place(win_.star, kStarAmongThree);
  }

  // The count climbs from the number set here, because CountIncome reads its progress back from
  // the text.
  SetText(win_.income_value, std::to_string(Level().NativeTurnover()));
  float start = Actions().UIRewardBtnEaseIn(win_.income, kIncomeEntranceDelay, true, [this] {
    // The pause runs on the value's own node, so ExitResultSuccess and Close can cancel it there.
    win_.income_value->RunAction(act::After(kCountPause, [this] {
      CountIncome(
          win_.income_value, Level().GetTotalReward(), [this] { EndIncomeCount(); }, kCountRate);
    }));
  });
  // The lag is added to the start of whatever came in last, so a missing star leaves no gap: the
  // experience then follows the income directly.
  if (key) start = Actions().UIRewardBtnEaseIn(win_.star, start + kEntranceLag, true);
  if (exp) {
    SetChildText(win_.exp, "Text_value", exp_text);
    start = Actions().UIRewardBtnEaseIn(win_.exp, start + kEntranceLag, true);
  }
  return start;
}

// Each call makes one step and schedules the next, with the text itself as the only state. For a
// target of 200 and a rate of 0.05 the step is 10: from 150, five calls show 160 to 200, and the
// sixth reaches 210, passes the target and calls done. From 195 the first call gets 205, shows 200
// and calls done at once. A target of 0 also ends on the first call.
void GameResult::CountIncome(Text* text, int target, Callback done, float rate) {
  if (!text) return;
  const int step = std::max(static_cast<int>(static_cast<float>(target) * rate), kSmallestCountStep);
  const int next = Utils::toIntFromString(text->text()) + step;
  text->set_text(std::to_string(std::min(next, target)));
  if (next > target) {
    Call(done);
    return;
  }
  PlaySound(EAudioId::kItemFly);
  // Drops any other count waiting on this text, so two chains can't both add to it.
  text->StopAllActions();
  text->RunAction(act::After(rate, [=] { CountIncome(text, target, done, rate); }));
}

void GameResult::EndIncomeCount() {
  ShowTotal(win_.income_value);
  if (is_show_text_success_combo()) {
    Actions().FadeOutMoveNode(win_.combo_line.node(), -kBonusSlide, kBonusSlideOutSeconds, {}, 0, true);
  }
  if (is_show_text_success_prop()) {
    Actions().FadeOutMoveNode(win_.prop_line.node(), -kBonusSlide, kBonusSlideOutSeconds, {}, kPropLineOutDelay, true);
  }
}

// A level is worth one token, while goods show the number collected in this level and stay hidden
// at zero.
void GameResult::EnterActivityTokens(float delay) {
  const ActivityList& events = User().GetActivityList();
  const ActivityInfo* levels = events.GetProgressLevelsActivity();
  if (levels && Level().IsActivityLevel()) {
    show_img_success_levels_activity();
    EnterToken(win_.levels_token, *levels, 1, delay);
  }
  const ActivityInfo* goods = events.GetProgressGoodsActivity(false);
  const int collected = Level().GetCurActivityGoodsNum();
  if (goods && collected > 0) {
    show_img_success_goods_activity();
    EnterToken(win_.goods_token, *goods, collected, delay);
  }
}

void GameResult::EnterGiftLine() {
  GameObject& line = win_.gift_line;
  show_node_success_gift_line();
  line.StopAll();
  // An earlier Rock may have left the box tilted.
  win_.gift_box->set_rotation(0);
  Actions().NodeIn(line.node(), line.initial_pos() + Vec2(0, kGiftDrop), line.initial_pos(), 0,
                   [this] { Rock(win_.gift_box); });
}

// A hard level, or no reward video to offer, leaves continue alone in the middle; being off its
// layout place, it also lets a tap on the panel continue. Otherwise the offer gets the more
// obvious skin and continue the plainer one.
void GameResult::EnterWinButtons() {
  EnableWinControls(true);
  Button* go_on = win_.btn_continue.btn_node();
  Button* twice = win_.btn_double.btn_node();
  if (Level().IsHardLevel() || !User().CheckLevelRewardVideo()) {
    CentreOnWinPanel(win_.btn_continue);
    EaseIn(go_on);
    EaseInClose(win_.back);
    RefreshBtnMoreObviousSkin(go_on);
    return;
  }

  win_.btn_continue.GoInitialPos();
  if (User().CanVideoCloseBtnDelay()) {
    EnterDelayedOffer();
  } else {
    win_.btn_double.GoInitialPos();
    EaseIn(go_on);
    EaseIn(twice);
    EaseInClose(win_.back);
  }
  Actions().UIBtnIdle(GetChild(twice, "Image_icon"), 0, true);
  RefreshBtnLessObviousSkin(go_on);
  RefreshBtnMoreObviousSkin(twice);
}

// The offer stands alone for a moment before the ways round it appear.
void GameResult::EnterDelayedOffer() {
  GameObject& twice = win_.btn_double;
  CentreOnWinPanel(twice);
  // Nothing can be pressed while the offer eases in. The offer is enabled once it has arrived, the
  // other controls only in make_room.
  EnableWinControls(false);
  // The captured reference names the member and not a local of this method, so it stays valid when
  // the timer fires later. The offer then slides from the centre to its layout place, which frees
  // room for continue.
  const Callback make_room = [this, &twice] {
    twice.StopAll();
    UnlockUi();
    twice.GoInitialScale();
    EnableWinControls(true);
    EaseIn(win_.btn_continue.widget_node(), kEntranceLag);
    EaseInClose(win_.back, kEntranceLag);
    Actions().NodeIn(twice.node(), twice.node()->position(), twice.initial_pos(), 0,
                     [&twice] { twice.GoInitialPos(); });
  };
  Actions().UIBtnEaseIn(twice.widget_node(), ActionCollection::kDefaultDelay, true, false, [this, &twice, make_room] {
    twice.widget_node()->set_enabled(true);
    // Not on the offer's own button, whose actions a press stops.
    win_.btn_continue.RunAction(act::After(kOfferAloneSeconds, make_room));
  });
}

void GameResult::EnableWinControls(bool enabled) {
  for (Widget* control :
       {win_.btn_continue.widget_node(), win_.btn_double.widget_node(), static_cast<Widget*>(win_.back)}) {
    if (control) control->set_enabled(enabled);
  }
}

void GameResult::CentreOnWinPanel(GameObject& button) { button.GoPos({win_.bg->width() / 2, button.initial_pos().y}); }

void GameResult::DoubleReward() {
  // Off its place, the offer still stands alone or is sliding aside. Stopping both buttons cancels
  // the slide and the timer carried by continue, which would otherwise enable the controls again
  // during the video.
  if (!win_.btn_double.IsInitialPos()) {
    win_.btn_double.StopAll();
    win_.btn_continue.StopAll();
  }
  EnableWinControls(false);
  const auto on_result = Guard([this](EAdPlatformType, EAdResultCode result) { OnVideoResult(result); });
  ClickEffect(win_.btn_double.node(),
              [on_result] { User().ShowVideoAd(EIncentiveAdPosType::kLevelReward, on_result); });
}

// DoubleReward has shut the controls off, so an answer that ends the offer has to reach finish.
// When Tell returns false, finish is called directly instead of being left to the message box.
// Other codes change nothing.
void GameResult::OnVideoResult(EAdResultCode result) {
  const Callback finish = Guard([this] { EndDoubleOffer(); });
  // Opening and a click are reports while the video plays: only its end decides.
  if (result == EAdResultCode::kRewarded) {
    ShowDoubledIncome();
    finish();
  } else if (result == EAdResultCode::kClosed) {
    finish();
  } else if (result == EAdResultCode::kUnavailable) {
    if (!MsgBoxView::Tell(EStringId::kNoVideo, finish, finish, false, true, true, true, EStringId::kNone)) finish();
  }
}

// A second text counts from 0 to the same total while the first keeps its amount. The plus and the
// burst wait for the same 0.5 second pause, which runs on the burst node because Close stops that
// one too.
void GameResult::ShowDoubledIncome() {
  const auto plus = GetChild(win_.double_flag, "Text_plus");
  show_img_success_double_flag();
  win_.double_value->set_text("0");
  plus.Hide();
  win_.double_burst->StopAllActions();
  win_.double_burst->RunAction(act::After(kDoubleCountPause, [this, plus] {
    plus.Show();
    win_.double_burst->Restart();
    PlaySound(EAudioId::kDoubleRewardStart);
    win_.double_value->StopAllActions();
    CountIncome(
        win_.double_value, Level().GetTotalReward(), [] { PlaySound(EAudioId::kDoubleRewardEnd); }, kCountRate);
  }));
}

void GameResult::EndDoubleOffer() {
  GameObject& go_on = win_.btn_continue;
  hide_btn_success_double();
  // Also cancels the timer of EnterDelayedOffer. GoInitial below restores the button before
  // CentreOnWinPanel moves it; the other way round, it would end at its layout place and a tap on
  // the panel would no longer continue.
  go_on.StopAll();
  show_btn_success_continue();
  go_on.GoInitial();
  CentreOnWinPanel(go_on);
  RefreshBtnMoreObviousSkin(go_on.btn_node());
  EnableWinControls(true);
  // Every answer that ends the offer doubles the coins, a video watched to the end or not.
  Level().HandleAdIncome();
}

// A slide-out refused while the panel still comes in would leave every control disabled, and the player stuck there;
// the declined offer is recorded by the continue that leaves, or a refused one and its repeat would count it twice.
void GameResult::Continue() {
  ScreenManager& screens = ScreenManager::SharedSceneManager();
  // Set before the exit, because the exit's callback reads the state back from the screen manager.
  screens.SetScreenAppointState(EScreenAppointStateType::kSuccessContinue,
                                RuntimeInfo::SharedRuntimeInfo().cur_enter_level_id());
  if (ExitResultSuccess([&screens] { LeaveLevel(screens.screen_appoint_state()); })) {
    CollectOfferDeclined();
  } else {
    EnableWinControls(true);
  }
}

// Runs as the exit's callback, so a refused slide-out doesn't get here and records nothing.
void GameResult::SuccessBack() {
  LeaveLevel({EScreenAppointStateType::kSuccessBack, 0, -1});
  CollectOfferDeclined();
}

void GameResult::CollectOfferDeclined() {
  // EndDoubleOffer hides the button, so an offer that was taken up and ended isn't recorded as
  // declined.
  if (!is_show_btn_success_double()) return;
  CollectFeature(
      EGrowthFeatureId::kVideoAd,
      {{EGrowthParamId::kVideoPosition, UserInfo::VideoAdPos2FeatureParamValue(EIncentiveAdPosType::kLevelReward)},
       {EGrowthParamId::kVideoStage, 0}});
}
