// The flights of a reward's icons to whatever counts them, and the label that tells the amount.

#include <algorithm>
#include <memory>
#include <utility>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityInfo.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EAudioId.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Static/FunctionPropTbl.h"
#include "Classes/Implementary/Data/Static/StaticActivityTbl.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Classes/Implementary/GameAudio/GameAudioManager.h"
#include "Classes/Implementary/GameObject/FunctionProp/FunctionPropCollection.h"
#include "Classes/Implementary/GameObject/FunctionProp/GameFunctionProp.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/Menu/Activity/GoodsActivityMenuView.h"
#include "Classes/Implementary/Screen/Menu/Activity/LevelsActivityMenuView.h"
#include "Classes/Implementary/Screen/Menu/Activity/RankActivityMenuView.h"
#include "Classes/Implementary/Screen/Menu/FrameMenuView.h"
#include "Classes/Implementary/Screen/Menu/Shop/PiggyMenuView.h"
#include "Classes/Implementary/Screen/Menu/Shop/ShopView.h"
#include "Classes/Implementary/Screen/Menu/TutorView.h"
#include "Classes/Implementary/Screen/Play/GameMenu.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Engine/Actions/Actions.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/Panel.h"
#include "Engine/UI/Text.h"

using namespace engine;

// The icons of one reward on their way to whatever counts it.
struct TutorView::Flight {
  const StaticRes* picture = nullptr;
  int icons = 0;
  Node* target = nullptr;
  // How long the icons float before the first sets off.
  float hold = 0.2f;
  float icon_scale = 1;
  int frames = 25;
  EAudioId arrival_sound = EAudioId::kItemFly;
  // Told, as each icon arrives, how much of `amount` is still on its way; after the last that is 0.
  int amount = 0;
  std::function<void(int pending)> on_arrival{};
  Callback on_end{};
};

namespace {

constexpr int kLabelZOrder = 100;
constexpr float kIconInterval = 0.05f;
constexpr Size kSpread{150, 100};
constexpr Size kDrift{10, 20};
constexpr float kSlowHold = 0.7f;
constexpr int kMostPropIcons = 8;
constexpr float kPropIconScale = 0.6f;
constexpr int kPropFlightFrames = 35;
constexpr float kLevelsElementScale = 0.7f;
constexpr float kGoodsElementScale = 0.5f;
// The event's button bumps as each element lands.
constexpr float kBumpScale = 0.14f;
constexpr float kBumpSeconds = 0.2f;
// A reward's label pops in, stays, and rises as it fades.
constexpr float kLabelPopSeconds = 0.2f;
constexpr float kLabelStaySeconds = 1;
constexpr Vec2 kLabelRise{0, 50};
constexpr float kLabelLeaveSeconds = 0.4f;
// Between two labels that would stand on one spot.
constexpr float kLabelGap = 4;
// How far from its spot a label looks for room, in rows of labels each way.
constexpr int kMostLabelRows = 12;

// Amounts of coins or experience past these steps fly as more icons.
constexpr int kCoinStep = 500;
constexpr int kExpStep = 50;

const StaticRes* Res(EResId id) { return StaticResTbl::SharedStaticResTbl().static_res(id); }

std::string Plus(int amount) { return "+" + std::to_string(amount); }

// One icon each for a very few, then more at each of two steps.
int IconsFor(int amount, int step) {
  constexpr int kOneEachUpTo = 4;
  if (amount <= kOneEachUpTo) return amount;
  return amount <= step ? 5 : amount <= 2 * step ? 10 : 15;
}

int GemIconsFor(int amount) {
  constexpr int kOneEachUpTo = 10;
  return amount <= kOneEachUpTo ? amount : 15;
}

int ElementIconsFor(int amount) {
  constexpr int kOneEachUpTo = 10;
  constexpr int kManyAbove = 50;
  return amount <= kOneEachUpTo ? amount : amount <= kManyAbove ? 10 : 20;
}

FrameMenuView* HudWithCounters() {
  FrameMenuView* hud = Views().GetMenuFrameView();
  return hud && hud->is_show_node_player_info() ? hud : nullptr;
}

// The experience and level to show while `pending` of a gain is on its way. A gain that crossed a level is counted
// on the level before.
void CountExp(FrameMenuView& hud, int gain, int pending) {
  const PlayerInfo& player = User().GetPlayerInfo();
  const int before = player.GetPlayerSubExp(gain);
  const int level = before < 0 ? std::max(player.cur_player_level() - 1, 1) : player.cur_player_level();
  const int base = before < 0 ? before + player.GetPlayerPreExpMax() : before;
  hud.RefreshAddExp(pending > 0 ? base + gain - pending : player.cur_player_exp(), level);
}

Node* ShopTargetOf(ShopView& shop, int prop_id) {
  const GameObject* row = shop.is_show_scroll_shop_props() ? shop.GetPropItem(prop_id) : nullptr;
  Node* icon = row ? ViewLogic::GetChild(row->node(), "Image_base/Image_icon").get() : nullptr;
  return icon ? icon : shop.img_shop_prop_icon().node();
}

Node* TargetOf(const FunctionProp& prop) {
  FrameMenuView* hud = Views().GetMenuFrameView();
  GameMenu* level_hud = Views().GetGameMenuView();
  if (prop.is_energy_type())
    return hud ? hud->text_energy_recover() : level_hud ? level_hud->img_pause().node() : nullptr;
  if (ShopView* shop = Views().GetShopView(); shop && shop->is_show_shop()) return ShopTargetOf(*shop, prop.id());
  if (hud) return hud->img_shop();
  if (!level_hud) return nullptr;
  const GameFunctionProp* in_level = RuntimeInfo::SharedFunctionPropCollection().game_prop(prop.id());
  return in_level && in_level->node() ? in_level->node() : level_hud->img_level_prop_total_gem().node();
}

// Where a label at `position` is drawn at its full size, its outline included.
Rect BoxOf(const Text& label, Vec2 position) {
  const Size size = label.content_size();
  const float outline = label.outline_width();
  return {position - label.anchor_point() * size.vec() - Vec2(outline),
          {size.width + 2 * outline, size.height + 2 * outline}};
}

// What a label keeps for itself: its box, and unless it was put up this very frame, and so rises with the labels put
// up beside it, the way up that it rises as it fades.
Rect RoomOf(const Text& label) {
  Rect room = BoxOf(label, label.position());
  const bool is_just_up = label.scale() <= 0;
  if (!is_just_up) room.size.height += kLabelRise.y;
  return room;
}

// The least move that brings `box` within `area`, with room above it for its rise.
Vec2 ShiftInto(const Rect& box, const Rect& area) {
  const auto shift = [](float low, float high, float least, float most) {
    return low < least ? least - low : high > most ? std::max(most - high, least - low) : 0;
  };
  return {shift(box.min_x(), box.max_x(), area.min_x(), area.max_x()),
          shift(box.min_y(), box.max_y() + kLabelRise.y, area.min_y(), area.max_y())};
}

}  // namespace

struct TutorView::OneReward::Pieces {
  bool is_sounded = false;
};

namespace {

// The reward whose flights are starting, none outside every scope.
std::shared_ptr<TutorView::OneReward::Pieces> open_reward;

// Pieces of one reward start together, where the same sound started again is not heard as a second sound but as the
// first one louder: so only the first piece sounds.
void SoundRewardComing() {
  if (open_reward && open_reward->is_sounded) return;
  Common::SharedAudio().PlayEffect(EAudioId::kRewardArrive);
  if (open_reward) open_reward->is_sounded = true;
}

void Disable(GameObject& button) {
  if (Widget* widget = button.widget_node()) widget->set_enabled(false);
}

}  // namespace

std::shared_ptr<TutorView::OneReward::Pieces> TutorView::OneReward::Open() { return open_reward; }

TutorView::OneReward::OneReward() : OneReward(open_reward) {}

TutorView::OneReward::OneReward(std::shared_ptr<Pieces> pieces) : outer_(open_reward) {
  open_reward = pieces ? std::move(pieces) : std::make_shared<Pieces>();
}

TutorView::OneReward::~OneReward() { open_reward = std::move(outer_); }

float TutorView::RefreshCoinGetAni(int amount, Callback done, Node* source) {
  ShowRewardLabel(coin_label_, Plus(amount), source);
  const MapInfo* map = User().GetMapList().GetCurMap();
  Flight flight{.picture = map ? map->GetMapCoinIcon() : nullptr,
                .icons = IconsFor(amount, kCoinStep),
                .arrival_sound = EAudioId::kCoinFly,
                .amount = amount};
  if (FrameMenuView* hud = HudWithCounters()) {
    flight.target = hud->img_coin_icon().node();
    flight.on_arrival =
        hud->Guard([hud](int pending) { hud->RefreshAddCoin(User().GetEconomyList().user_economy().coins - pending); });
    flight.on_end = hud->Guard([hud] { hud->RefreshCoin(); });
  }
  return Fly(flight, std::move(done), source);
}

TutorView::Flight TutorView::GemFlight(int amount, Node* source) {
  ShowRewardLabel(gem_label_, Plus(amount), source);
  return {.picture = Res(EResId::kFlyingGem),
          .icons = GemIconsFor(amount),
          .arrival_sound = EAudioId::kGemFly,
          .amount = amount};
}

float TutorView::RefreshGemGetAni(int amount, Callback done, Node* source) {
  Flight flight = GemFlight(amount, source);
  const auto shown = [](int pending) { return User().GetEconomyList().user_economy().gems - pending; };
  if (FrameMenuView* hud = HudWithCounters()) {
    flight.target = hud->img_gem_icon().node();
    flight.on_arrival = hud->Guard([hud, shown](int pending) { hud->RefreshAddGem(shown(pending)); });
    flight.on_end = hud->Guard([hud] { hud->RefreshGem(); });
  } else if (GameMenu* sheet = Views().GetGameMenuView(); sheet && sheet->is_show_level_prop()) {
    flight.target = sheet->img_level_prop_total_gem().node();
    flight.on_arrival = sheet->Guard([sheet, shown](int pending) { sheet->RefreshReviveTotalGemAdd(shown(pending)); });
    flight.on_end = sheet->Guard([sheet] { sheet->RefreshReviveTotalGem(0); });
  }
  return Fly(flight, std::move(done), source);
}

float TutorView::RefreshGemGetAniForPiggy(int amount, Callback done, Node* source) {
  Flight flight = GemFlight(amount, source);
  if (PiggyMenuView* piggy = Views().GetPiggyMenuView()) {
    piggy->show_btn_piggy();
    Disable(piggy->btn_piggy());
    flight.target = piggy->img_btn_piggy_gem().node();
    flight.on_arrival = piggy->Guard([piggy](int pending) {
      piggy->RefreshAddPiggyProgress(User().GetPlayerInfo().cur_piggy_progress() - pending);
    });
    flight.on_end = piggy->Guard([piggy] { piggy->RefreshGemForPiggy(); });
  }
  return Fly(flight, std::move(done), source);
}

float TutorView::RefreshExpGetAni(int amount, Callback done, Node* source) {
  ShowRewardLabel(exp_label_, Plus(amount), source);
  Flight flight{.picture = Res(EResId::kIconExp), .icons = IconsFor(amount, kExpStep), .amount = amount};
  if (FrameMenuView* hud = HudWithCounters()) {
    flight.target = GetChild(hud->node_player(), "Text_exp");
    flight.on_arrival = hud->Guard([hud, amount](int pending) { CountExp(*hud, amount, pending); });
    flight.on_end = hud->Guard([hud] { hud->RefreshExp(); });
  }
  return Fly(flight, std::move(done), source);
}

float TutorView::RefreshPropGetAni(int prop_id, int count, Callback done, Node* source) {
  ShowRewardLabel(prop_label_, "x " + std::to_string(count), source, true);
  const FunctionPropInfo* prop = User().GetFunctionPropList().function_prop_info_for_id(prop_id);
  Node* target = prop ? TargetOf(prop->function_prop()) : nullptr;
  if (!target) return 0;
  const ShopItemInfo* item = prop->GetShopItemInfo();
  return Fly({.picture = item ? item->GetIconStaticRes() : nullptr,
              .icons = std::min(count, kMostPropIcons),
              .target = target,
              .hold = kSlowHold,
              .icon_scale = kPropIconScale,
              .frames = kPropFlightFrames},
             std::move(done), source);
}

float TutorView::RefreshLevelsElementGetAni(int amount, Callback done, Node* source) {
  ShowRewardLabel(element_levels_label_, Plus(amount), source);
  return FlyElements(amount, User().GetActivityList().GetProgressLevelsActivity(), Views().GetLevelsActivityMenuView(),
                     kLevelsElementScale, std::move(done), source);
}

float TutorView::RefreshGoodsElementGetAni(int amount, Callback done, Node* source) {
  ShowRewardLabel(element_goods_label_, Plus(amount), source);
  const ActivityInfo* event = User().GetActivityList().GetProgressGoodsActivity(false);
  EventMenuView* view = nullptr;
  if (event && event->static_activity().is_goods_activity()) view = Views().GetGoodsActivityMenuView();
  if (event && event->static_activity().is_rank_activity()) view = Views().GetRankActivityMenuView();
  return FlyElements(amount, event, view, kGoodsElementScale, std::move(done), source);
}

float TutorView::FlyElements(int amount, const ActivityInfo* event, EventMenuView* view, float icon_scale,
                             Callback done, Node* source) {
  Flight flight{.picture = event ? event->GetElementRes() : nullptr,
                .icons = ElementIconsFor(amount),
                .hold = kSlowHold,
                .icon_scale = icon_scale};
  if (view && flight.picture) {
    const auto refresh = [view] {
      view->RefreshActivityBtn(false);
      Disable(view->img_activity());
    };
    view->show_img_activity();
    refresh();
    flight.target = view->img_activity().node();
    flight.on_arrival = view->Guard([view, refresh](int) {
      // From its own scale each time, or bumps that cut each other short would add up.
      view->img_activity().GoInitialScale();
      Common::SharedActionCollection().ScaleAvgNode(view->img_activity().node(), kBumpScale, kBumpSeconds, false, true);
      refresh();
    });
    flight.on_end = view->Guard([view] { view->hide_img_activity(); });
  }
  return Fly(flight, std::move(done), source);
}

void TutorView::ShowRewardLabel(Text* label_template, const std::string& words, Node* source, bool scaled_source) {
  if (!label_template) return;
  show_reward_tips();
  Text* label = label_template->Clone();
  label->set_visible(true);
  label->set_text(words);
  const Node& from = source ? *source : *reward_tips_;
  const Vec2 half = from.content_size().vec() * (scaled_source ? from.scale_xy() : Vec2(1)) / 2.0f;
  label->set_position(ClearSpotFor(*label, reward_tips_->ConvertToNodeSpace(from.ConvertToWorldSpace({0, 0}) + half)));
  reward_tips_->AddChild(label, kLabelZOrder);
  // The label's own actions run all of this, so it cannot outlive the label.
  const Callback leave = [label] {
    Common::SharedActionCollection().FadeOutMoveNode(
        label, kLabelRise, kLabelLeaveSeconds, [label] { label->RemoveFromParent(); }, 0, false);
  };
  Common::SharedActionCollection().FadeInScaleNode(
      label, 0, 1, kLabelPopSeconds, [label, leave] { DelayTimeFunc(kLabelStaySeconds, leave, label); }, 0, false);
}

// Rewards that start together start at one place, and a label on another's would make one number of two. So the
// first stands on the spot, the next ones in a column under it, and where the screen ends under it, above.
Vec2 TutorView::ClearSpotFor(const Text& label, Vec2 spot) const {
  std::vector<Rect> taken;
  for (const auto& child : reward_tips_->children()) {
    const auto* other = dynamic_cast<const Text*>(child.get());
    if (other && other->visible() && other->z_order() == kLabelZOrder) taken.push_back(RoomOf(*other));
  }
  const Rect screen(reward_tips_->ConvertToNodeSpace({0, 0}), design_size());
  const auto on_screen = [&](Vec2 at) { return at + ShiftInto(BoxOf(label, at), screen); };
  const auto is_clear = [&](Vec2 at) {
    const Rect box = BoxOf(label, at);
    return std::ranges::none_of(taken, [&](const Rect& room) { return room.Intersects(box); });
  };
  const float row = BoxOf(label, spot).size.height + kLabelGap;
  for (const float way : {-1.0f, 1.0f}) {
    for (int rows = 0; rows <= kMostLabelRows; ++rows) {
      if (const Vec2 at = on_screen(spot + Vec2(0, way * static_cast<float>(rows) * row)); is_clear(at)) return at;
    }
  }
  return on_screen(spot);
}

float TutorView::Fly(const Flight& flight, Callback done, Node* source) {
  SoundRewardComing();
  if (!flight.target || !flight.picture || flight.icons <= 0 || !reward_tips_) return 0;
  if (!source) source = reward_tips_;

  const auto arrived = [flight](int index) {
    const int each = std::max(flight.amount / flight.icons, 1);
    Call(flight.on_arrival, index + 1 < flight.icons ? flight.amount - (index + 1) * each : 0);
    Common::SharedAudio().PlayEffect(flight.arrival_sound);
  };
  const auto ended = [on_end = flight.on_end, done = std::move(done)] {
    Call(on_end);
    Call(done);
  };
  return Common::SharedActionCollection().CollectNodeSprite(
      source, reward_tips_, flight.picture->res_file(), flight.icons, kIconInterval,
      {source->position() - kSpread.center(), kSpread}, kDrift, flight.hold, flight.target, arrived, ended, 0,
      flight.icon_scale, flight.frames);
}
