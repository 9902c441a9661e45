/*
 * Fills and animates widgets that several event screens share: reward tips, gifts, level pictures,
 * a party's progress bar and skin, and the panel for a reward that is due. The functions keep no
 * state of their own; what has to last between calls, such as which reward a tip shows, is stored
 * on the widgets. Pictures and numbers come from the event passed in, so calling a fill function
 * again brings its widgets up to date.
 */
#include "Classes/Implementary/Screen/Menu/Activity/EventWidgets.h"

#include "Classes/Implementary/Data/Dynamic/Events/ActivityInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Static/StaticActivityTbl.h"
#include "Classes/Implementary/GameObject/Economy/EconomyManager.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/Map/HubSupport.h"
#include "Classes/Implementary/Screen/Menu/Shop/ShopWidgets.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Engine/UI/LoadingBar.h"
#include "Engine/UI/Text.h"

using namespace engine;

namespace event_widgets {
namespace {

constexpr Vec2 kTipLift{0, 50};

}  // namespace

// The tip's tag remembers the key it was last shown for. If it shows key 1, a tap for 1 hides it,
// while a tap for 2 keeps it visible and fills it anew. A hidden tip is shown whatever its tag.
void ToggleRewardTip(ActivityInfo& event, Node* tip, int key, int stage, Vec2 position, ERewardTipsPosType placement) {
  if (!tip) return;
  tip->set_visible(!tip->visible() || tip->tag() != key);
  if (!tip->visible()) return;
  tip->set_tag(key);
  ViewLogic::RefreshRewardTips(&event, tip, ViewLogic::GetChild<ImageView>(tip, "Image_info"),
                               ViewLogic::GetChild<ImageView>(tip, "Image_template"), stage, position, placement);
}

// The gift and the tip may have different parents, so the position goes through world space.
// Without a tip the result is the origin, which ToggleRewardTip never reads in that case.
Vec2 TipPointAbove(const Node* tip, const Node& gift) {
  return tip ? tip->parent()->ConvertToNodeSpace(gift.WorldPosition()) + kTipLift : Vec2{0, 0};
}

void RockIf(Node* gift, bool waiting) {
  if (!gift) return;
  // Stopped and set upright first: a rock cut off midway would leave the gift tilted, and a second
  // one would run on top of the first.
  gift->StopAllActions();
  gift->set_rotation(0);
  if (waiting) hub::Rock(gift);
}

void TurnSlowly(Node* light) { shop::SpinLight(light, true); }

void PaintLevel(ImageView* picture, ImageView* sign, Node* pass_mark, EResId look, const StaticRes* icon, bool passed) {
  ViewLogic::RefreshImageResId(picture, look);
  ViewLogic::RefreshImageRes(sign, icon);
  // The look and the icon are set by now; the fading and the pass mark need both widgets.
  if (!sign || !pass_mark) return;
  sign->set_visible(true);
  sign->set_opacity(passed ? kSpentOpacity : kFullOpacity);
  pass_mark->set_visible(passed);
}

// For example, -1 gives the passed look, 0 the current one and 1 the look of a level still to
// come.
EResId LevelLook(const StaticActivity& party, int ahead) {
  if (ahead == 0) return party.level_cur_res_id();
  return ahead < 0 ? party.level_pass_res_id() : party.level_unlock_res_id();
}

void PaintPathLevel(ImageView* picture, ActivityInfo& party, int ahead) {
  const ChapterInfo* chapter = party.GetSinglePartyChapter();
  if (!picture || !chapter) return;
  PaintLevel(picture, ViewLogic::GetChild<ImageView>(picture, "Image_sign"), ViewLogic::GetChild(picture, "Image_pass"),
             LevelLook(party.static_activity(), ahead), chapter->GetChapterIcon(), ahead < 0);
}

void FillGiftBar(Node* board, ActivityInfo& party, int offset) {
  const auto bar = ViewLogic::GetChild<LoadingBar>(board, "Image_progress/LoadingBar_progress");
  if (!bar) return;
  ViewLogic::RefreshImageRes(ViewLogic::GetChild<ImageView>(board, "Image_icon"), party.GetElementRes());
  bar->set_percent(party.GetProgressPercent(offset));

  // The bar's origin is taken through world space into the board's, as the gifts are placed in the
  // board's space.
  const float foot = board->ConvertToNodeSpace(bar->ConvertToWorldSpace({0, 0})).y;
  // One ratio for each gift but the last. A larger kGifts would need more entries here. With the
  // foot at 100, a bar width of 400 and a ratio of 0.25, the gift lands at 100 + 400 * 0.25 = 200;
  // the upright bar's length is its width.
  const float ratios[] = {party.GetReward1Ratio(), party.GetReward2Ratio()};
  for (int stage = 0; stage < kGifts; ++stage) {
    // Stages count from 0 and the widgets from 1, so stage 0 is Image_gift1.
    const auto gift = ViewLogic::GetNumberedChild<ImageView>(board, "Image_gift", stage + 1);
    // The last gift stays where the layout has it.
    if (stage < kGifts - 1) gift->set_position_y(foot + bar->width() * ratios[stage]);
    ViewLogic::RefreshImageRes(gift, GiftPicture(party, stage));
    ViewLogic::GetChild(gift, "Image_num").SetVisible(!party.IsRewardGot(stage));
    ViewLogic::SetChildText(gift, "Image_num/Text_num", std::to_string(party.static_activity().objective(stage)));
  }
}

const StaticRes* GiftPicture(const ActivityInfo& party, int stage) {
  return party.IsRewardGot(stage) ? party.GetRewardBoxOpenRes(stage) : party.GetRewardBoxRes(stage);
}

void ApplySkin(const EventPanel& panel, const StaticActivity& party, std::initializer_list<int> decorations,
               bool with_close) {
  const auto skin = [&](std::string_view path, EResId id) {
    ViewLogic::RefreshImageResId(ViewLogic::GetChild<ImageView>(panel.board(), path, false), id);
  };
  const EResId pictures[] = {party.decoration1_res_id(), party.decoration2_res_id(), party.decoration3_res_id(),
                             party.decoration4_res_id()};
  int slot = 0;
  // Each decoration fills two slots. The list {3, 1} puts the third picture on Image_stuff1 and 2
  // and the first on Image_stuff3 and 4. Values must lie from 1 to 4, as they index the array
  // above.
  for (const int decoration : decorations) {
    skin("Image_stuff" + std::to_string(++slot), pictures[decoration - 1]);
    skin("Image_stuff" + std::to_string(++slot), pictures[decoration - 1]);
  }
  skin("Image_title", party.title_res_id());
  if (with_close) skin("Image_close", party.btnclose_res_id());
  // The panel holds its board as a plain node, so it is cast to an image to take the background.
  ViewLogic::RefreshImageResId(dynamic_cast<ImageView*>(panel.board()), party.bg_res_id());
}

void OutlineTitle(Text* title, const StaticActivity& party, float width) {
  if (title) title->SetOutline(party.font_outline_color_4b(), width);
}

// An ordinary reward counts only once the event's running time is out. The final and the normal
// reward count as soon as they can be had.
bool IsRewardToClaim(const ActivityInfo& event) {
  return (event.IsRunningTimeOut() && event.CanGetReward()) || event.CanGetFinalReward() || event.CanGetNormalReward();
}

void FillDueReward(ViewLogic& view, const EventPanel& panel, ActivityInfo& event) {
  panel.SetText("Text_info", event.GetCurRewardTips());
  view.RefreshRewardNode(panel.Find("Node_rewards"), 0, event.GetCurRewardGem(), event.GetCurRewardPropsIds(),
                         event.GetCurRewardPropsNum());
}

// `done` follows on each path: at once if nothing is due or the economy refuses, otherwise handed
// to the economy with the grant.
void ClaimDueReward(const EventPanel& panel, ActivityInfo* event, const Callback& done) {
  // The button is this panel's only way out.
  if (!event || !event->CanGetReward()) return Call(done);
  const auto light = panel.Find("Image_box/Image_light");
  // Disabled before the grant is requested, so a second press cannot ask for the same reward.
  panel.Find<Widget>("Button_get")->set_enabled(false);
  light.Show();
  if (!RuntimeInfo::SharedEconomyManager().GetLevelsActivityProgressReward(event, done, light)) Call(done);
}

}  // namespace event_widgets
