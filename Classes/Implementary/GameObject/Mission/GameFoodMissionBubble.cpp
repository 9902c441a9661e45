/*
 * Draws the order's bubble: dish pictures with their ticks, the patience bar and its heart, and a
 * debug label. Parts are looked up by name in the cloned layout each time, while the bar is
 * created once per visit and kept in a weak pointer that may be null. RefreshMission fills the
 * panels and resets the signs, and LayoutMissionTips then spaces the dishes still wanted. The
 * bar's tag records which picture it shows, and a tagged action marks a refill in progress, which
 * Tick checks before it drains patience.
 */
#include <algorithm>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/MakingFood/GameMakingFood.h"
#include "Classes/Implementary/GameObject/MakingFood/MakingFoodCollection.h"
#include "Classes/Implementary/GameObject/Mission/FoodMissionCollection.h"
#include "Classes/Implementary/GameObject/Mission/GameFoodMission.h"
#include "Classes/Implementary/GameObject/Role/GameGuest.h"
#include "Classes/Implementary/Screen/Play/GameMenu.h"
#include "Classes/Implementary/Screen/ViewLogic.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Classes/Shared/Tools/ShaderCollection.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/Panel.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Widget.h"

using namespace engine;
using namespace kitchen;

namespace {

// Shared by RefillBar, which starts the action, and IsTimerChanging, which looks for it.
constexpr int kRefillTag = 723943;
// Seconds of patience that the bar regains in one second.
constexpr float kRefillSpeed = 20;
constexpr float kPanelStagger = 0.2f;
// Over the bar.
constexpr int kHeartZOrder = 100;
// The red outline of a guest about to leave: a share of the board's size, and how solid it is.
constexpr float kLowOutlineRadius = 0.008f;
constexpr float kLowOutlineThreshold = 1.75f;
// The combo tip stands this far left of the board and this far below its top edge, in design pixels.
constexpr float kComboTipInset = 50;
constexpr float kComboTipGap = 5;

constexpr Color kBarRed{254, 0, 0};
constexpr Color kBarYellow{255, 244, 17};
constexpr Color kBarGreen{103, 239, 14};
// The bar is yellow at this percentage, and shades to red below it and to green above.
constexpr float kYellowPercent = 50;

// Where the dishes stand on the board, by how many are still wanted: the first one's height and the step down to each
// next, in design pixels.
struct Column {
  float top;
  float step;
};
// Indexed by the number of waiting dishes minus one, so there must be an entry for each count up
// to kMaxFoods. Each column is centred on 133: three dishes stand at 203, 133 and 63, two at 173
// and 93.
constexpr Column kColumns[GameFoodMission::kMaxFoods] = {{133, 0}, {173, 80}, {203, 70}};

// The share must lie within 0 to 1 to keep the channels in range. Fractions are cut off: red to
// yellow at 0.5 gives 254, 122, 8.
Color Mix(Color from, Color to, float share) {
  const auto channel = [share](float a, float b) { return static_cast<std::uint8_t>(a + (b - a) * share); };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

// A null parent gives null, so the getters below can be chained without a check at each level.
template <typename T = Widget>
T* Part(const Node* parent, const std::string& name) {
  return parent ? ViewLogic::GetChild<T>(parent, name).get() : nullptr;
}

}  // namespace

ImageView* GameFoodMission::GetMissionBoard() const { return Part<ImageView>(node(), "Image_mission"); }

Widget* GameFoodMission::GetMissionTipsDetail(int place) const {
  return Part(GetMissionBoard(), Numbered("Panel_food", place + 1));
}

Widget* GameFoodMission::GetMissionTipsDetailRight(int place) const {
  return Part(GetMissionBoard(), Numbered("Image_right", place + 1));
}

Widget* GameFoodMission::GetMissionTimeBar() const { return Part(GetMissionBoard(), "Image_bar"); }

Widget* GameFoodMission::GetMissionLoveImg() const { return Part(GetMissionTimeBar(), "Image_fee"); }

// The list has fixed positions and may hold nulls where the layout lacks a part.
std::vector<Node*> GameFoodMission::GetAnimatedNodes() const {
  std::vector<Node*> nodes{node()};
  for (int place = 0; place < kMaxFoods; ++place) {
    nodes.push_back(GetMissionTipsDetail(place));
    nodes.push_back(GetMissionTipsDetailRight(place));
  }
  return nodes;
}

void GameFoodMission::ClearFoodPanels() {
  for (int place = 0; place < kMaxFoods; ++place) {
    Widget* panel = GetMissionTipsDetail(place);
    if (!panel) continue;
    panel->RemoveAllChildren();
    panel->set_visible(false);
  }
}

// Starts the service over: two dishes give the signs waiting, waiting, vacant, whatever was
// delivered before. Scales go back to 1 because serving a dish shrinks its panel and tick to 0.
void GameFoodMission::RefreshMission(const std::vector<MainFoodInfo*>& foods) {
  for (int place = 0; place < kMaxFoods; ++place) {
    Widget* panel = GetMissionTipsDetail(place);
    Widget* tick = GetMissionTipsDetailRight(place);
    const bool wanted = place < SizeOf(foods);
    if (panel) {
      panel->RemoveAllChildren();
      panel->set_scale(1);
    }
    if (tick) tick->set_scale(1);
    if (wanted) RefreshMissionFood(panel, foods[place]);
    SetShown(panel, wanted);
    mission_food_signs_[place] = wanted ? ESign::kWaiting : ESign::kVacant;
    SetShown(tick, false);
  }
}

// The picture is cloned from the slot that Slots finds for the dish. Without one the panel stays
// empty, yet RefreshMission still marks the place as waiting.
void GameFoodMission::RefreshMissionFood(Widget* panel, MainFoodInfo* food) {
  if (!panel) return;
  GameMakingFood* slot = Slots().GetMainFoodFromInfo(food, 0);
  Widget* picture = slot ? slot->CloneDisplayFood(food, panel->content_size()) : nullptr;
  if (!Verify(picture, "RefreshMissionFood")) return;
  picture->set_position(panel->content_size().center());
  panel->AddChild(picture);
  if (auto* frame = dynamic_cast<Panel*>(panel)) frame->HideBackground();
}

// The callback goes with the board's pop-in, not the panels'. Without a board it is called at
// once, so the visit still gets to run. Visible panels follow at 0.2, 0.4 and 0.6 seconds; hidden
// ones take no turn.
void GameFoodMission::ShowMissionTips(const Callback& on_shown) {
  ImageView* board = GetMissionBoard();
  if (!board) return Call(on_shown);
  Actions().NodeCuteAppear(board, on_shown, 0, false, false);
  float delay = 0;
  for (int place = 0; place < kMaxFoods; ++place) {
    Widget* panel = GetMissionTipsDetail(place);
    if (!panel || !panel->visible()) continue;
    delay += kPanelStagger;
    Actions().NodeCuteAppear(panel, {}, delay, false, false);
  }
}

void GameFoodMission::HideMissionTips() { SetShown(GetMissionBoard(), false); }

bool GameFoodMission::IsShowMissionTips() const { return GetMissionBoard() && GetMissionBoard()->visible(); }

// With nothing waiting the index below would be -1, hence the early return. If places 0 and 2
// still wait, they go to 173 and 93, closing the gap. Each tick moves with its panel so that it
// pops up over its own dish.
void GameFoodMission::LayoutMissionTips() {
  if (!IsMissionWaiting()) return;
  const Column& column = kColumns[GetMissionWaitingFoodsSize() - 1];
  float y = column.top;
  for (int place = 0; place < kMaxFoods; ++place) {
    if (!IsPlaceWaiting(place)) continue;
    for (Widget* widget : {GetMissionTipsDetail(place), GetMissionTipsDetailRight(place)}) {
      if (widget) widget->set_position_y(y);
    }
    y -= column.step;
  }
}

void GameFoodMission::PrepareBar() {
  Widget* frame = GetMissionTimeBar();
  if (!frame) return;
  if (!mission_timer_) {
    mission_timer_ =
        ViewLogic::AddProgressBar(frame, EResId::kPatienceBarHigh, frame->content_size().center(), false, 0);
    if (mission_timer_) mission_timer_->set_tag(ToInt(EResId::kPatienceBarHigh));
  }
  // The heart marks where the bar's edge will be when it is too late to earn one.
  if (Widget* heart = GetMissionLoveImg()) {
    heart->set_z_order(kHeartZOrder);
    // The heart is a child of the bar's frame, so this is a local position: a width of 200 and a
    // rate of 0.4 put it at 80.
    heart->set_position_x(frame->width() * Level().level_info()->GetFeeRate());
  }
  SetBarPercent(100);
  Common::SharedShaderCollection().SetSpriteShader(GetMissionBoard());
  SetLoveVisible(true);
}

void GameFoodMission::SetBarPercent(float percent) {
  if (mission_timer_) mission_timer_->set_percentage(percent);
}

void GameFoodMission::SetLoveVisible(bool visible) {
  SetShown(GetMissionLoveImg(), visible && Level().IsLevelObjectiveLove());
}

GameFoodMission::~GameFoodMission() = default;

// The map's reference keeps a picture alive while the bar shows another one. If creation fails the
// entry stays empty, and the next call tries again.
Sprite* GameFoodMission::BarPicture(EResId id) {
  RefPtr<Sprite>& picture = bar_pictures_[id];
  if (picture) return picture.get();
  const StaticRes* res = StaticResTbl::SharedStaticResTbl().static_res(id);
  if (!Verify(res, "operator()")) return nullptr;
  picture = ViewLogic::CreateSprite(res);
  // A progress timer fills its picture from the picture's corner.
  if (picture) picture->set_anchor_point({0, 0});
  return picture.get();
}

// Tick gets here on each running frame, so an unchanged tag returns early and the shader and
// picture are set only on a change of band. The tag is written last, so a missing picture is tried
// again.
void GameFoodMission::RefreshProgress(EResId id) {
  if (!mission_timer_ || mission_timer_->tag() == ToInt(id)) return;
  Sprite* picture = BarPicture(id);
  if (!Verify(picture, "RefreshProgress")) return;
  if (id == EResId::kPatienceBarLow) {
    Common::SharedShaderCollection().SetOutLineShader(GetMissionBoard(), Color::kRed, true, kLowOutlineRadius,
                                                      kLowOutlineThreshold);
  }
  mission_timer_->set_sprite(picture);
  mission_timer_->set_tag(ToInt(id));
}

bool GameFoodMission::IsTimerChanging() const { return mission_timer_ && mission_timer_->GetActionByTag(kRefillTag); }

// The target is read from the current patience, so callers must update that first; they must also
// have checked that the bar exists.
void GameFoodMission::RefillBar(float seconds, const Callback& on_end) {
  ViewLogic::RunProgressTimer(mission_timer_, mission_timer_->percentage(), GetTimePercent(0), seconds, on_end,
                              kRefillTag);
}

// The duration has to be worked out before the patience is overwritten: 30 seconds used up refill
// in 30 / 20 = 1.5. Without a bar the patience is full at once and 0 is returned.
float GameFoodMission::RecoverMissionFullTime() {
  const float seconds = GetLeftTime() / kRefillSpeed;
  cur_mission_time_ = Level().GetFullWaitingTime();
  if (!mission_timer_) return 0;
  RefillBar(seconds, Guard([this] {
              Common::SharedShaderCollection().SetSpriteShader(GetMissionBoard());
              SetLoveVisible(true);
              // The tint is the picture's: the next picture of the bar comes untinted.
              if (Sprite* bar = mission_timer_->sprite()) bar->set_color(kBarGreen);
            }));
  if (is_mission_state_running()) guest_->MissionStart();
  return seconds;
}

// Patience is added even when no animation follows, as when a refill is already running. The cap
// applies to the patience, not to the duration: with 55 of 60 left, 10 more gives 60, and the bar
// takes 10 / 20 = 0.5 seconds.
float GameFoodMission::RecoverMissionTime(float seconds) {
  cur_mission_time_ = std::min(cur_mission_time_ + seconds, Level().GetFullWaitingTime());
  if (!mission_timer_ || IsTimerChanging() || Orders().IsMissionUseCake(this)) return 0;
  RefillBar(seconds / kRefillSpeed, {});
  return seconds / kRefillSpeed;
}

// Expects 0 to 100. At 25 the colour is halfway from red to yellow, at 75 halfway from yellow to
// green.
Color GameFoodMission::GetDurationBarColor(float percent) {
  if (percent <= kYellowPercent) return Mix(kBarRed, kBarYellow, percent / kYellowPercent);
  return Mix(kBarYellow, kBarGreen, (percent - kYellowPercent) / (100 - kYellowPercent));
}

void GameFoodMission::ShowComboEffect() {
  GameMenu* hud = Hud();
  const ImageView* board = GetMissionBoard();
  if (!hud || !board) return;
  // With a board 300 high and a text 40 high, the tip goes 50 to the left and 150 - 40 - 5 = 105
  // up from the board's position.
  hud->RefreshComboEffect(board->WorldPosition() +
                          Vec2{-kComboTipInset, board->height() / 2 - hud->text_combo_tips()->height() - kComboTipGap});
}

void GameFoodMission::RefreshDebugText() {
  const int index = Orders().game_mission_index(this);
  const bool is_last = index == Orders().game_mission_size() - 1;
  // Being last wins over waiting: the last order is blue even if it is a waiting one.
  SetDebugText(Numbered("index : ", index), is_last               ? Color::kBlue
                                            : is_waiting_mission_ ? Color::kYellow
                                                                  : Color::kRed);
}

void GameFoodMission::SetDebugText(const std::string& words, Color color) {
  auto* text = FindChild<Text>(node(), "Text_debug");
  SetShown(text, User().is_debug());
  if (!text || !User().is_debug()) return;
  text->set_text(words);
  text->set_text_color(color);
}
