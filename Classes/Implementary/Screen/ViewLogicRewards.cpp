/*
 * Fills a reward node with the items of a reward and fans them out, and builds the bubble of
 * reward tips for an event stage. Each RefreshRewardNode overload makes a RewardNode, which hides
 * every item, shows those that the reward holds, and then calls Arrange with the overload's own
 * table of fans. Visibility is the state that links these steps: Arrange picks a fan by what is
 * visible, so it has to come after the Show calls. RefreshRewardTips works apart from this: it
 * clones a template for each reward, sizes the bubble from the number of clones, and only then
 * places it and shifts it into the stage.
 */
#include <algorithm>
#include <array>
#include <span>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/PurchaseInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/PurchaseList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EPurchaseId.h"
#include "Classes/Implementary/Data/Static/FunctionPropTbl.h"
#include "Classes/Implementary/Screen/ERewardTipsPosType.h"
#include "Classes/Implementary/Screen/ViewLogic.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Scene/Stage.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/Text.h"

using namespace engine;

namespace {

// The values up to kItemCount index both kItemNames and RewardNode::items_, so their order must
// match the names. The props must stay consecutive, since ShowProp adds a slot to kProp1. kNothing
// lies past the end of both arrays and must be tested for before any lookup.
enum EItem { kCoin, kGem, kEnergy, kGroup, kProp1, kProp2, kProp3, kItemCount, kNothing };

constexpr std::array<const char*, kItemCount> kItemNames = {"Image_coin",  "Image_gem",   "Image_energy", "Image_props",
                                                            "Image_prop1", "Image_prop2", "Image_prop3"};
constexpr int kSingleSlots = 3;
// Props beyond this many get no icon in the group and do not affect its count.
constexpr int kGroupIcons = 7;
// The product whose icon stands for gems in an event's reward tips.
constexpr EPurchaseId kGemIconProduct = EPurchaseId::kHot;
// A lone item pops in after this long (seconds).
constexpr float kSingleItemDelay = 0.2f;

// Left, middle and right.
template <class T>
using Trio = std::array<T, 3>;

// One way of fanning items out. It applies when all of its items are visible; the first that applies is taken.
struct Fan {
  // From left to right. kNothing in the middle selects the places for two items instead of three.
  Trio<EItem> items;
  Trio<int> z_orders = {2, 3, 1};  // 0 leaves the z-order alone
  // By default the left item comes first, the right one next, and the middle one last, on top of
  // both.
  Trio<float> delays = {0.2f, 0.4f, 0.3f};
};

constexpr Trio<int> kKeepZ = {0, 0, 0};

constexpr Fan kCoinsAndGems[] = {{{kCoin, kNothing, kGem}, {1, 0, 2}}};

// Order matters: the fans of three stand before the pairs, because coins, gems and a prop together
// would also satisfy the pair of coins and gems, and the prop would then get no place.
constexpr Fan kWithOneProp[] = {
    {{kCoin, kGem, kProp1}},      {{kCoin, kGem, kEnergy}},
    {{kCoin, kNothing, kGem}},    {{kCoin, kNothing, kProp1}, kKeepZ},
    {{kCoin, kNothing, kEnergy}}, {{kGem, kNothing, kProp1}},
    {{kGem, kNothing, kEnergy}},
};

constexpr Fan kWithManyProps[] = {
    {{kGem, kGroup, kCoin}},
    {{kGem, kGroup, kEnergy}},
    {{kCoin, kGem, kEnergy}, kKeepZ},
    {{kCoin, kGroup, kEnergy}},
    {{kGem, kProp1, kEnergy}},
    {{kCoin, kProp1, kEnergy}},
    {{kCoin, kProp1, kGem}},
    {{kProp2, kProp1, kProp3}},
    {{kGem, kProp1, kProp2}},
    {{kCoin, kProp1, kProp2}},
    {{kProp2, kProp1, kEnergy}, {2, 3, 1}, {0.2f, 0.3f, 0.4f}},
    {{kGem, kNothing, kEnergy}},
    {{kCoin, kNothing, kEnergy}},
    {{kCoin, kNothing, kGem}},
    {{kGem, kNothing, kGroup}},
    {{kCoin, kNothing, kGroup}},
    {{kGroup, kNothing, kEnergy}},
    {{kGem, kNothing, kProp1}},
    {{kCoin, kNothing, kProp1}},
    {{kProp1, kNothing, kEnergy}},
    {{kProp1, kNothing, kProp2}},
};

struct Place {
  Vec2 position;
  float rotation;
};

constexpr Place kMiddle = {{430, 310}, 0};
constexpr Trio<Place> kPlacesOfThree = {{{{220, 290}, -10}, kMiddle, {{640, 290}, 10}}};
// The middle place is only a filler, so that one index serves items, places, z-orders and delays
// alike.
constexpr Trio<Place> kPlacesOfTwo = {{{{310, 290}, -5}, kMiddle, {{545, 290}, 5}}};

int PropId(const FunctionPropInfo& prop) { return prop.function_prop().id(); }

// The items of a reward node, all hidden but for the coins and gems that it is made with.
class RewardNode {
 public:
  // Hiding everything first clears what an earlier reward left visible in the same node, which
  // Arrange would otherwise take for part of this one.
  RewardNode(ViewLogic& view, const Node* node, int coins, int gems) : view_(view) {
    for (size_t item = 0; item < items_.size(); ++item) ViewLogic::Bind(items_[item], node, kItemNames[item]).Hide();
    if (coins > 0) Show(kCoin)->set_text(std::to_string(coins));
    if (gems > 0) Show(kGem)->set_text(std::to_string(gems));
  }

  void ShowEnergy(const FunctionPropInfo& prop, int count) {
    // The count is kept in the number's tag and the prop's id in the item's tag, as the text
    // itself is a formatted string.
    const auto text = Show(kEnergy);
    text->set_text(prop.GetEnergyTimeStr(count));
    text->set_tag(count);
    items_[kEnergy]->set_tag(PropId(prop));
  }

  void ShowProp(int slot, FunctionPropInfo& prop, int count) {
    // The slot runs from 0 to 2; a slot of 3 would give kItemCount, one past the last item.
    const auto item = static_cast<EItem>(kProp1 + slot);
    view_.RefreshPropNode(ViewLogic::GetChild<ImageView>(items_[item], "Image_icon"), Show(item), &prop, count);
    items_[item]->set_tag(PropId(prop));
  }

  // One count stands for them all: the largest.
  void ShowGroup(std::span<const std::pair<FunctionPropInfo*, int>> props) {
    // Starting from 1 keeps the label at "x1" or more. Counts of 2, 5 and 3 give "x5".
    int largest = 1;
    for (size_t index = 0; index < kGroupIcons; ++index) {
      const auto icon =
          ViewLogic::GetNumberedChild<ImageView>(items_[kGroup], "Image_icon", static_cast<int>(index) + 1);
      icon.SetVisible(index < props.size());
      if (index >= props.size()) continue;
      const auto& [prop, count] = props[index];
      view_.RefreshPropNode(icon, nullptr, prop, count);
      icon->set_tag(PropId(*prop));
      largest = std::max(largest, count);
    }
    const auto text = Show(kGroup);
    text->set_text("x" + std::to_string(largest));
    text->set_tag(1);
  }

  void Arrange(std::span<const Fan> fans) {
    // A fan asks only that its own items are visible, not that others are hidden. With coins and
    // gems but no prop, the first two fans of kWithOneProp fail and the third applies: coins go to
    // (310, 290) and gems to (545, 290).
    const auto fan = std::ranges::find_if(fans, [this](const Fan& candidate) {
      return std::ranges::all_of(candidate.items,
                                 [this](EItem item) { return item == kNothing || items_[item].visible(); });
    });
    if (fan == fans.end()) {
      // No fan fits a lone item, so the first visible one in EItem order goes to the middle. With
      // nothing visible, nothing moves.
      const auto single = std::ranges::find_if(items_, &BoundNode::visible);
      if (single != items_.end()) PopIn(*single->get(), kMiddle, 0, kSingleItemDelay);
      return;
    }
    const Trio<Place>& places = fan->items[1] == kNothing ? kPlacesOfTwo : kPlacesOfThree;
    for (size_t side = 0; side < places.size(); ++side) {
      // This also keeps kNothing from being used as an index into items_.
      if (fan->items[side] == kNothing) continue;
      PopIn(*items_[fan->items[side]].get(), places[side], fan->z_orders[side], fan->delays[side]);
    }
  }

 private:
  // Returns the item's number.
  Bound<Text> Show(EItem item) {
    items_[item].Show();
    return ViewLogic::GetChild<Text>(items_[item], "Text_num");
  }

  static void PopIn(ImageView& item, const Place& place, int z_order, float delay) {
    item.set_position(place.position);
    item.set_rotation(place.rotation);
    if (z_order != 0) item.set_z_order(z_order);
    Common::SharedActionCollection().UIRewardBtnEaseIn(&item, delay, false);
  }

  ViewLogic& view_;
  std::array<Bound<ImageView>, kItemCount> items_;
};

const StaticRes* IconOf(const ShopItemInfo* item) { return item ? item->GetIconStaticRes() : nullptr; }

// Adds a copy of the template to the bubble and returns its number.
Text* AddTipsItem(Node& bubble, const ImageView& item_template, const StaticRes* icon) {
  ImageView* item = item_template.Clone();
  // The template is hidden by the time it is cloned, so the copy has to be made visible.
  item->set_visible(true);
  ViewLogic::RefreshImageRes(item, icon);
  bubble.AddChild(item);
  return ViewLogic::GetChild<Text>(item, "Image_num/Text_num");
}

void PlaceBubble(Node& bubble, ERewardTipsPosType placement) {
  constexpr float kSideShift = 0.35f;
  // A bubble with fewer than two items is centred whatever the placement. Otherwise the shift
  // depends on the width, so the bubble must have its final size: at a width of 200, kLeft gives
  // an x of -70.
  if (bubble.child_count() < 2 || placement == ERewardTipsPosType::kCenter) {
    bubble.set_position_x(0);
  } else if (placement == ERewardTipsPosType::kLeft) {
    bubble.set_position_x(-kSideShift * bubble.width());
  } else if (placement == ERewardTipsPosType::kRight) {
    bubble.set_position_x(kSideShift * bubble.width());
  }
}

void KeepOnScreen(Node& bubble) {
  const float left = bubble.ConvertToWorldSpace({0, 0}).x;
  const float excess = left + bubble.width() - Stage::Shared().design_size().width;
  // A left edge at -25 moves the bubble 25 to the right. On a stage 960 wide, a bubble 300 wide
  // with its left edge at 700 has an excess of 40 and moves 40 to the left. A bubble that fits
  // stays put.
  bubble.set_position_x(bubble.position_x() - (left < 0 ? left : std::max(excess, 0.0f)));
}

}  // namespace

void ViewLogic::RefreshRewardNode(Node* node, int coins, int gems) {
  RewardNode(*this, node, coins, gems).Arrange(kCoinsAndGems);
}

void ViewLogic::RefreshRewardNode(Node* node, int coins, int gems, int prop_id, int prop_count) {
  RewardNode reward(*this, node, coins, gems);
  // If the list has no prop for this id, the coins and gems are still arranged without it.
  if (FunctionPropInfo* prop = User().GetFunctionPropList().function_prop_info_for_id(prop_id)) {
    if (prop->IsEnergyProp()) {
      reward.ShowEnergy(*prop, prop_count);
    } else {
      reward.ShowProp(0, *prop, prop_count);
    }
  }
  reward.Arrange(kWithOneProp);
}

void ViewLogic::RefreshRewardNode(Node* node, int coins, int gems, const std::vector<int>& prop_ids,
                                  const std::vector<int>& prop_counts) {
  const auto count_of = [&](const FunctionPropInfo& prop) {
    // A negative index turns into a huge value in the cast, so the one bounds check covers it as
    // well as a prop_counts shorter than prop_ids; both give 0.
    const auto index = static_cast<size_t>(Utils::GetVectorElementIndex(prop_ids, PropId(prop)));
    return index < prop_counts.size() ? prop_counts[index] : 0;
  };
  FunctionPropList& list = User().GetFunctionPropList();
  std::vector<std::pair<FunctionPropInfo*, int>> props;
  // The number of props found so far is the index of the next one to ask for, and the first null
  // ends the loop.
  while (FunctionPropInfo* prop = list.GetPropExceptEnergy(prop_ids, static_cast<int>(props.size()))) {
    props.emplace_back(prop, count_of(*prop));
  }

  RewardNode reward(*this, node, coins, gems);
  const FunctionPropInfo* energy = list.GetEnergyProp(prop_ids);
  if (energy) reward.ShowEnergy(*energy, count_of(*energy));
  // Gems and energy each take one of the three slots. With both, one slot is left: a single prop
  // is shown by itself, while two go into the group. The result never exceeds three, which keeps
  // ShowProp's slots in range.
  const int free_slots = kSingleSlots - (gems > 0 ? 1 : 0) - (energy ? 1 : 0);
  if (std::ssize(props) > free_slots) {
    reward.ShowGroup(props);
  } else {
    for (int slot = 0; const auto& [prop, count] : props) reward.ShowProp(slot++, *prop, count);
  }
  reward.Arrange(kWithManyProps);
}

void ViewLogic::RefreshRewardTips(ActivityInfo* activity, Node* tips, ImageView* bubble, ImageView* item_template,
                                  int stage, Vec2 position, ERewardTipsPosType placement) {
  if (!activity || !tips || !bubble || !item_template) return;
  constexpr float kMargin = 30, kGap = 5, kRoomForGems = 20, kRoomForEnergy = 40;
  // The bubble's child count later sets its width, so items from an earlier call must go first.
  bubble->RemoveAllChildren();
  item_template->set_visible(false);

  // Gems are added before the props, because the layout below puts the extra room after the first
  // child.
  const int gems = activity->GetRewardGem(stage);
  if (gems > 0) {
    PurchaseInfo* pack = User().GetPurchaseList().GetPurchaseInfo(ToInt(kGemIconProduct));
    const StaticRes* icon = IconOf(pack ? pack->GetShopItemInfo() : nullptr);
    SetTextWith9SpirteParent(AddTipsItem(*bubble, *item_template, icon), std::to_string(gems));
  }
  bool has_energy = false;
  for (int index = 0; index < activity->GetRewardPropSize(stage); ++index) {
    FunctionPropInfo* prop = activity->GetRewardProp(stage, index);
    // A booster that the player's list does not know has neither icon nor kind: it is left out, not shown blank.
    if (!prop) continue;
    Text* number = AddTipsItem(*bubble, *item_template, IconOf(prop->GetShopItemInfo()));
    if (prop->IsEnergyProp()) {
      has_energy = true;
      SetTextWith9SpirteParent(number, prop->GetEnergyTimeStr(1));
    } else {
      SetText(number, std::to_string(activity->GetRewardPropNum(stage, index)));
    }
  }

  const float step = item_template->width() + kGap;
  const float start = item_template->width() / 2 + kMargin;
  const float after_gems = gems > 0 ? kRoomForGems : 0;
  // With a template 80 wide, gems and one prop give a start of 70 and a step of 85, so the width
  // is 70 + 170 - 5 + 20 = 255, or 295 if the prop is energy. The items stand at 70 and 175.
  const float width = start + step * static_cast<float>(bubble->child_count()) - kGap + after_gems;
  bubble->set_content_size({width + (has_energy ? kRoomForEnergy : 0), bubble->height()});
  for (float index = 0; Node * item : bubble->children()) {
    item->set_position(start + index * step + (index > 0 ? after_gems : 0), bubble->height() / 2);
    ++index;
  }
  PlaceBubble(*bubble, placement);
  tips->set_position(position);
  // Comes last, since it corrects the x that PlaceBubble sets and measures in world space, which
  // moving the tips can change.
  KeepOnScreen(*bubble);
}

// Without a prop, icon and text stay as they were. A null count_text refreshes the icon alone, as
// ShowGroup needs for icons that share one number.
void ViewLogic::RefreshPropNode(ImageView* icon, Text* count_text, FunctionPropInfo* prop, int count) {
  if (!prop) return;
  RefreshImageRes(icon, IconOf(prop->GetShopItemInfo()));
  if (!count_text) return;
  count_text->set_text("x" + std::to_string(count));
  count_text->set_tag(count);
}
