/*
 * Shows a reward's cells in a popup and hands them to the caller when the player takes them. Each
 * EnterRewards opens the panel, fills the cells, wraps them in a Grant and passes that to
 * RefreshReward, which arms the buttons. A press runs the grant and then the caller's closing
 * callback. The cells themselves hold the booster ids and counts until then, so they must stay as
 * filled while the popup waits.
 */
#include "Classes/Implementary/Screen/Menu/RewardMenuView.h"

#include "Classes/Implementary/Data/Dynamic/Profile/EIncentiveAdPosType.h"
#include "Classes/Implementary/Screen/Map/HubSupport.h"
#include "Classes/Implementary/Screen/Menu/TutorView.h"
#include "Classes/Shared/Tools/EnumCast.h"

using namespace engine;
using namespace hub;

namespace {

constexpr float kShadowFadeSeconds = 0.2f;
constexpr int kBoosterCells = 3;
constexpr int kIconsInPack = 7;

}  // namespace

void RewardMenuView::InitView(Node* root) {
  BindPopup(root, "RewardMenuView", "Panel_reward");
  Bind(img_shadow_, panel(), "Image_shadow");
  Bind(node_rewards_, dialog(), "Node_rewards");
  btn_get_.InitObj(GetChild<Button>(dialog(), "Button_get"), true);
  btn_double_.InitObj(GetChild<Button>(dialog(), "Button_double"), true);
}

void RewardMenuView::RefreshTexts() {
  using enum EStringId;
  SetCaptions(dialog(), {{"Image_title/Text_title", kReward, false},
                         {"Button_get/Text_words", kCollect, false},
                         {"Button_double/Text_words", kDoubleReward, false},
                         {"Node_rewards/Image_props/Text_words", kBoosterPack, false}});
}

void RewardMenuView::EnterRewards(int coins, int gems, ItemCallback on_item, Callback on_close,
                                  EIncentiveAdPosType placement) {
  // Booster id 0 stands for no booster.
  EnterRewards(coins, gems, 0, 0, std::move(on_item), std::move(on_close), placement);
}

void RewardMenuView::EnterRewards(int coins, int gems, int prop_id, int prop_count, ItemCallback on_item,
                                  Callback on_close, EIncentiveAdPosType placement) {
  // Opening comes first: when it is refused, the cells and handlers of the reward already on show
  // stay untouched.
  if (!EnterPanel()) return;
  if (prop_id == 0) {
    RefreshRewardNode(node_rewards_, coins, gems);
  } else {
    RefreshRewardNode(node_rewards_, coins, gems, prop_id, prop_count);
  }
  RefreshReward(ReportCells(coins, gems, std::move(on_item)), on_close, placement);
}

void RewardMenuView::EnterRewards(int coins, int gems, const std::vector<int>& prop_ids,
                                  const std::vector<int>& prop_counts, ItemCallback on_item, Callback on_close,
                                  EIncentiveAdPosType placement) {
  if (!EnterPanel()) return;
  RefreshRewardNode(node_rewards_, coins, gems, prop_ids, prop_counts);
  RefreshReward(ReportCells(coins, gems, std::move(on_item)), on_close, placement);
}

bool RewardMenuView::EnterPanel() {
  if (!OpenPopup()) return false;
  Tweens().FadeInNode(img_shadow_, true, kShadowFadeSeconds, {}, true);
  RunStarsEffect(GetChild(dialog(), "Node_stars"));
  return true;
}

void RewardMenuView::ExitRewards(Callback then) {
  ClosePopup(std::move(then));
  // The shadow is faded by its own tween, as in EnterPanel; ClosePopup is given only the panel and
  // the dialog.
  Tweens().FadeOutNode(img_shadow_, kShadowFadeSeconds, {}, true);
}

// A booster's cell carries the booster's id as its tag, and its count as the tag of its label.
RewardMenuView::Grant RewardMenuView::ReportCells(int coins, int gems, ItemCallback on_item) const {
  // Nothing is reported yet. The closure keeps its own handle to the cells and reads their
  // visibility and tags when it is called.
  return [cells = node_rewards_, coins, gems, on_item = std::move(on_item)](bool doubled) {
    const auto report = [&](ERewardMenuItemType type, Widget* cell, int amount) {
      // A missing or hidden cell is not reported, whatever its amount.
      if (cell && cell->visible()) Call(on_item, type, cell, amount, doubled);
    };
    const auto report_booster = [&](ERewardMenuItemType type, Widget* cell) {
      report(type, cell, GetChild(cell, "Text_num")->tag());
    };

    report(ERewardMenuItemType::kCoin, GetChild<Widget>(cells, "Image_coin"), coins);
    report(ERewardMenuItemType::kGem, GetChild<Widget>(cells, "Image_gem"), gems);
    for (int number = 1; number <= kBoosterCells; ++number)
      report_booster(ERewardMenuItemType::kProp, GetNumberedChild<Widget>(cells, "Image_prop", number));
    const auto pack = GetChild<Widget>(cells, "Image_props");
    for (int number = 1; number <= kIconsInPack; ++number) {
      const auto icon = GetNumberedChild(pack, "Image_icon", number);
      if (!icon.visible()) continue;
      // All icons in the pack share one cell, so the cell takes each icon's id in turn. Icons
      // tagged 5 and 8 give two reports of the same cell, tagged 5 and then 8, both with the count
      // on the pack's label. The callback must read the tag during the call, as the next icon
      // overwrites it.
      pack->set_tag(icon->tag());
      report_booster(ERewardMenuItemType::kProp, pack);
    }
    report_booster(ERewardMenuItemType::kEnergy, GetChild<Widget>(cells, "Image_energy"));
  };
}

void RewardMenuView::RefreshReward(const Grant& grant, const Callback& on_close, EIncentiveAdPosType placement) {
  // Holds copies of both callbacks, so it outlives this call inside the button handlers.
  const auto take = [grant, on_close](bool doubled) {
    {
      // The cells fly from where they are shown, each under its own label, but they are what one collect brought.
      const TutorView::OneReward reward;
      // The braces end `reward` before `on_close` runs, so only the grant falls within it.
      grant(doubled);
    }
    Call(on_close);
  };
  // The same buttons serve every reward, and the last one may have left them disabled.
  ResetControl(btn_get_.btn_node());
  AddClickListener(btn_get_.btn_node(), [this, take, placement] {
    // Disabled before anything is granted, so a second tap cannot take the reward again.
    DisableButtons();
    take(false);
    // With the double button on show, a plain collect means the video was turned down. A negative
    // placement or a failed video has hidden the button, and nothing is recorded.
    if (is_show_btn_reward_double()) RecordVideoDeclined(placement);
  });
  ResetControl(btn_double_.btn_node());
  AddClickListener(btn_double_.btn_node(), [this, take, placement] {
    DisableButtons();
    // The doubled grant waits for the video; if that fails, the player is offered the plain reward
    // instead.
    WatchVideo(placement, Guard([take] { take(true); }), Guard([this] { OfferSingleReward(); }));
  });
  // A placement of -1 leads to the single offer; 0 and above lead to the pair.
  if (ToInt(placement) < 0) return OfferSingleReward();
  OfferDoubleReward();
}

void RewardMenuView::OfferSingleReward() {
  hide_btn_reward_double();
  // The collect button takes the more obvious skin here, as it is the only choice; beside the
  // double button it gets the less obvious one.
  RefreshBtnMoreObviousSkin(btn_get_.btn_node());
  EaseInAlone(btn_get_);
}

void RewardMenuView::OfferDoubleReward() {
  // A popup without doubling, or a video that failed, hid it.
  show_btn_reward_double();
  EaseInPair(btn_get_, btn_double_);
  Breathe(GetChild(btn_double_.node(), "Image_icon"));
  RefreshBtnMoreObviousSkin(btn_double_.btn_node());
  RefreshBtnLessObviousSkin(btn_get_.btn_node());
}

void RewardMenuView::DisableButtons() {
  // Both go off whichever was pressed, so collecting and doubling cannot both run.
  for (const GameObject* button : {&btn_get_, &btn_double_}) Bound(button->btn_node())->set_enabled(false);
}
