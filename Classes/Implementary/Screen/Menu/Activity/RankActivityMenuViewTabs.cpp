// The info panel's two tabs: the ranking, fetched from the server, and the prize of each final rank.

#include <vector>

#include "Classes/Implementary/Data/Dynamic/Events/RankPlayerList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/RewardInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/RewardList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Static/RankGroupTbl.h"
#include "Classes/Implementary/Screen/Map/HubSupport.h"
#include "Classes/Implementary/Screen/Menu/Activity/EventWidgets.h"
#include "Classes/Implementary/Screen/Menu/Activity/RankActivityMenuView.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Text.h"

using namespace engine;

namespace {

// The pinned row stands this far beyond the list's edge.
constexpr Vec2 kListMargin{0, 2};
constexpr Color kIdleTabColor{216, 148, 125};
// The waiting mark turns once in this many seconds.
constexpr float kWaitingTurnSeconds = 5;
constexpr float kFullTurn = 360;  // degrees
constexpr int kRangeFont = 22;    // points

// The order of the tests matters: the player's own row is yellow whatever its other flags say.
// Being online only makes a difference for agents, blue when online and grey when not.
Color DebugTint(const RankingInfo& player) {
  if (player.is_user) return Color::kYellow;
  if (!player.is_agent) return Color::kWhite;
  return player.is_online ? Color::kBlue : Color::kGray;
}

void FillPortrait(ImageView* icon, const RankingInfo& player) {
  if (!icon) return;
  // Each test runs only if the one before it passed: there is a path, the file exists, the picture
  // loads. The first failure leads to a built-in portrait.
  if (player.photo_path.empty() || !Files::Shared().Exists(player.photo_path) ||
      !icon->LoadPicture(player.photo_path)) {
    // The player's own portrait doubles as the developers' mark for automatic play.
    ViewLogic::RefreshImageResId(icon, player.is_user ? EResId::kAutoPlayMark : EResId::kRivalPortrait);
  }
  // The two developer aids do not depend on each other, so a portrait can be both greyed and
  // tinted.
  if (User().is_dev()) hub::SetGrey(icon, !player.is_online);
  if (User().is_debug()) icon->set_color(DebugTint(player));
}

// Shows the icons that the reward has, centred in their cell.
void FillPrizeIcons(Node* cell, const RewardInfo* reward) {
  constexpr float kMiddle = 83;
  constexpr float kSpacing = 56;
  std::vector<Node*> shown;
  // The text doubles as the switch: an empty one hides the icon and keeps it out of `shown`, so it
  // takes no room in the row.
  const auto fill = [&](std::string_view icon_name, std::string_view text_name, const std::string& text) {
    const auto icon = ViewLogic::GetChild(cell, icon_name);
    icon.SetVisible(!text.empty());
    ViewLogic::SetChildText(icon, text_name, text);
    if (icon.visible()) shown.push_back(icon);
  };
  // A null reward gives no gems and no props, so all three texts are empty and the cell shows no
  // icons.
  const int gems = reward ? reward->GetRewardGem() : 0;
  const FunctionPropInfo* prop = reward ? reward->GetRewardMainProp() : nullptr;
  const FunctionPropInfo* energy = reward ? reward->GetRewardEnergyProp() : nullptr;
  fill("Image_gem", "Text_gem", gems > 0 ? "x" + std::to_string(gems) : "");
  fill("Image_prop", "Text_num", prop ? "x" + std::to_string(reward->GetRewardMainPropNum()) : "");
  fill("Image_energy", "Text_energy", energy ? energy->GetEnergyTimeStr(1) : "");
  // Without a shop item the prop keeps the picture it already has.
  if (const ShopItemInfo* item = prop ? prop->GetShopItemInfo() : nullptr) {
    ViewLogic::RefreshImageRes(ViewLogic::GetChild<ImageView>(cell, "Image_prop"), item->GetIconStaticRes());
  }

  // Centres the row on kMiddle. One icon stands at 83, two at 55 and 111, three at 27, 83 and 139.
  // The size becomes a float before 1 is taken off, so an empty list cannot wrap round as an
  // unsigned number would.
  float x = kMiddle - kSpacing * (static_cast<float>(shown.size()) - 1) / 2;
  // std::exchange hands the icon the current x and moves x on by one spacing for the next.
  for (Node* icon : shown) icon->set_position_x(std::exchange(x, x + kSpacing));
}

}  // namespace

void RankActivityMenuView::RefreshInfoRankPlayers() {
  SelectTab(true);
  HideRankTips();
  // Neither tab may be tapped until the rows are in.
  EnableTabs(false);
  // Shown before the request goes out, so that even an immediate reply finds the mark in place and
  // can take it down.
  ShowPostRankWaiting();
  RankPlayerList& ranks = User().GetRankPlayerList();
  // The reply captures nothing and looks the view up again, since the view may be gone by then. It
  // is also dropped when the ranking list is no longer showing.
  ranks.PostActivityRankingInfos(RankingInfo::kMedals, ranks.GetActivityRankShowNum(), [](bool) {
    RankActivityMenuView* view = ViewManager::SharedViewManager().GetRankActivityMenuView();
    if (view && view->is_show_scroll_info_rank_players()) view->FillRanking();
  });
}

void RankActivityMenuView::RefreshInfoRankRewards() {
  SelectTab(false);
  // The medal on the info panel leads here as well and is not locked with the tabs, so this can
  // run while the ranking is still awaited. The tabs are therefore released and the waiting mark
  // removed here too.
  EnableTabs(true);
  HidePostRankWaiting();
  show_img_info_rank_tips();
  event_widgets::Breathe(rank_tips_);
  std::vector<const RankGroup*> groups;
  RankGroupTbl::SharedRankGroupTbl().GetRankGroups(ERankSubType::kActivity, groups);
  int number = 0;
  for (const RankGroup* group : groups) {
    FillRewardRow(*group, ++number);
  }
}

void RankActivityMenuView::RefreshInfoRankPlayer(const RankingInfo* player, Widget* row) {
  // The check reports a null player to developers; the second test makes the method return for
  // everyone.
  if (!User().CheckConditionForDevAssert(player != nullptr) || !player) return;
  // The background is copied from the pinned row for the player and from the template for the
  // others. It is set both ways, as is the medal's visibility below, so a row filled again for
  // someone else keeps no trace of the last one.
  RefreshImageResFromImg(dynamic_cast<ImageView*>(row), player->is_user ? user_row_ : row_template_);
  SetChildText(row, "Text_rank", std::to_string(player->ranking), true);
  SetChildText(row, "Text_score", std::to_string(player->score), true);
  SetChildText(row, "Text_name", player->name, true);
  FillPortrait(GetChild<ImageView>(row, "Image_icon"), *player);
  const auto medal = GetChild<ImageView>(row, "Image_top");
  medal.SetVisible(player->is_top);
  if (player->is_top) RefreshImageRes(medal, player->GetRankingIcon());
}

void RankActivityMenuView::RefreshInfoRankUserItemPos(Node* row, const Vec2& margin) {
  if (!row) return;
  const Rect list = ranking_->BoundingBox();
  // With the row's anchor at its middle, a height of 80 and a margin of 2 give 38. The centre then
  // lies 38 inside the list's edge and the row's outer edge 2 beyond it.
  const float inset = user_row_->height() / 2 - margin.y;
  const bool below = ranking_->ConvertToNodeSpace(row->WorldPosition()).y < ranking_->height() / 2;
  user_row_->set_position_y(below ? list.min_y() + inset : list.max_y() - inset);
  show_img_info_rank_user();
}

void RankActivityMenuView::ShowPostRankWaiting() {
  // Stops a turn that is still running, as two endless rotations on one node would add up and spin
  // it faster.
  HidePostRankWaiting();
  show_img_info_rank_waiting();
  info_.Find("Image_waiting/Sprite_effect")->RunAction(act::Forever(act::RotateBy(kWaitingTurnSeconds, kFullTurn)));
}

void RankActivityMenuView::HidePostRankWaiting() {
  hide_img_info_rank_waiting();
  info_.Find("Image_waiting/Sprite_effect")->StopAllActions();
}

void RankActivityMenuView::show_img_info_rank_waiting() const { info_.Find("Image_waiting").Show(); }
void RankActivityMenuView::hide_img_info_rank_waiting() const { info_.Find("Image_waiting").Hide(); }

void RankActivityMenuView::SelectTab(bool ranking) {
  ranking ? show_scroll_info_rank_players() : hide_scroll_info_rank_players();
  ranking ? hide_node_info_rank_reward() : show_node_info_rank_reward();
  // The pinned row is put away for both tabs. On the ranking tab it comes back only once the rows
  // are in and the player's own is out of sight.
  hide_img_info_rank_user();
  for (const auto& [name, selected] : {std::pair{"Image_rank", ranking}, {"Image_reward", !ranking}}) {
    GetChild(info_.Find(name), "Image_select").SetVisible(selected);
    GetChild<Text>(info_.Find(name), "Text_words")->set_text_color(selected ? Color::kWhite : kIdleTabColor);
  }
  RefreshImageResId(dynamic_cast<ImageView*>(info_.board()),
                    ranking ? EResId::kRankingTabBoard : EResId::kPrizesTabBoard);
}

void RankActivityMenuView::EnableTabs(bool enabled) {
  info_.Find<Widget>("Image_rank")->set_enabled(enabled);
  info_.Find<Widget>("Image_reward")->set_enabled(enabled);
}

void RankActivityMenuView::FillRanking() {
  // Comes before the test for an empty list, so that a reply without rows does not leave the tabs
  // locked.
  EnableTabs(true);
  const RankPlayerList& ranks = User().GetRankPlayerList();
  if (ranks.GetRankingInfosSize() <= 0) return;
  const int user_index = ranks.GetRankingUserInfoIndex();
  const auto fill = [this, &ranks](int index, Widget* row) { RefreshInfoRankPlayer(ranks.GetRankingInfo(index), row); };
  // Keeps the pinned row in step with scrolling: it goes when the player's own row is inside the
  // list and returns when that row is outside. The last test keeps it from appearing over the
  // prize tab.
  const auto follow_user = [this, user_index](int index, Widget* row, bool inside) {
    if (index != user_index) return;
    if (inside) return hide_img_info_rank_user();
    if (!is_show_img_info_rank_user() && is_show_scroll_info_rank_players())
      RefreshInfoRankUserItemPos(row, kListMargin);
  };
  InitScrollDaynamicItemsList(ranking_, row_template_, ranks.GetRankingInfosSize(), 0, 0, fill, follow_user,
                              kListMargin);
  // Clears whatever building the list did to the pinned row, so that PinUserRow decides afresh. An
  // index of -1 means that the player is not in the ranking, and the row then stays hidden.
  hide_img_info_rank_user();
  if (user_index != -1) {
    PinUserRow(user_index);
    // Filled even if the player's row is in sight now, because `follow_user` later only places and
    // shows the pinned row and does not fill it.
    RefreshInfoRankPlayer(ranks.GetRankingUserInfo(), user_row_);
  }
  HidePostRankWaiting();
}

// The list starts at its top, so a row that is out of sight lies below. The band and the row are measured in the
// list's own space: the panel swells past its size on its way in, and world positions grow with it while content
// sizes do not, so the rows in sight next to the band's edges would seem to lie beyond it and the player's row would
// show twice. The first row touches the band's upper edge exactly, so the measure must stay exact too.
void RankActivityMenuView::PinUserRow(int user_index) {
  if (ranking_->children().empty()) return;
  const Node* row = ranking_->GetChildByTag(user_index);
  const float inset = user_row_->height();
  // With a list 400 high and rows of 80 the band runs from 80 to 320. The first row, from 320 to
  // 400, just touches it and counts as in sight.
  const Rect band{0, inset, ranking_->width(), ranking_->height() - 2 * inset};
  // A row that has no node yet counts as out of sight and falls through to the pinning.
  if (row && band.Intersects(ranking_->inner_container().NodeToParent().Apply(row->BoundingBox()))) return;
  // The last child stands in for the player's row, which may not exist; lying low in the list, it
  // sends the pinned row to the lower edge.
  RefreshInfoRankUserItemPos(ranking_->children().back(), kListMargin);
}

void RankActivityMenuView::FillRewardRow(const RankGroup& group, int number) {
  const auto rank_cell = GetNumberedChild(rank_rewards_, "Image_rank_group", number, false);
  const auto prize_cell = GetNumberedChild(rank_rewards_, "Image_reward_group", number, false);
  // A group for which the layout has no pair of cells is left out.
  if (!rank_cell || !prize_cell) return;
  SetText(GetChild<Text>(rank_cell, "Text_words"), group.range_str(), true, false, kRangeFont);
  const RewardInfo* reward = User().GetRewardList().reward(group.reward_id());
  // A missing reward is reported here, and FillPrizeIcons then takes the null and hides the icons.
  Verify(reward);
  FillPrizeIcons(prize_cell, reward);
}
