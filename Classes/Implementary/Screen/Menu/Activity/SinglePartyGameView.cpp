/*
 * Draws the group of party levels being played on three boards, the quit warning, the success
 * panel and the failure panel, and walks the current look along them. RefreshData builds the
 * strips of level pictures, so it has to run before the refresh methods, which look pictures up by
 * level index. The group is read afresh from the party instead of being stored. What persists is a
 * level index in the quit board's tag: RefreshQuit writes it, and Quit and RefreshFaild start
 * their walk back from it.
 */
#include "Classes/Implementary/Screen/Menu/Activity/SinglePartyGameView.h"

#include <optional>

#include "Classes/Implementary/ActivityManager/ActivityManager.h"
#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/StaticActivityTbl.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/ERewardTipsPosType.h"
#include "Classes/Implementary/Screen/Menu/Activity/EventWidgets.h"
#include "Classes/Implementary/Screen/Play/GameMenu.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Engine/Actions/Actions.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/Text.h"

using namespace engine;
using namespace event_widgets;

namespace {

constexpr std::string_view kBoard = "Image_progress";
constexpr std::string_view kStrip = "Image_progress/Node_levels";
constexpr std::string_view kMarker = "Image_progress/Image_cur";
constexpr std::string_view kGift = "Image_progress/Image_gift";

// Where a strip's first level stands, and the pitch of its levels: a group of three is spread wider.
struct StripLayout {
  float left;
  float pitch;
};
// A group of three stands at x 186, 281 and 376; in a group of four the last level stands at 146 +
// 3 * 67 = 347.
constexpr StripLayout kThreeLevels{186, 95};
constexpr StripLayout kOtherLevels{146, 67};

// The current look walks forwards briskly, and back to the group's start more slowly.
constexpr float kForwardFadeSeconds = 0.2f;
constexpr float kBackFadeSeconds = 0.1f;
constexpr float kForwardFirstDelay = 0.5f;
constexpr float kBackFirstDelay = 0.2f;
constexpr float kLevelStepSeconds = 0.5f;

// The party being played and the group of its levels that the strips show, as indexes in its chapter.
struct Group {
  // Empty when no single party is being played or it has no chapter, so callers must test it
  // before using a field. The braces fill the fields in their declared order, and the two must
  // change together.
  static std::optional<Group> BeingPlayed() {
    ActivityInfo* party = RuntimeInfo::SharedActivityManager().GetCurPlaySingleParty();
    const ChapterInfo* chapter = party ? party->GetSinglePartyChapter() : nullptr;
    if (!chapter) return std::nullopt;
    const int stage = party->GetCurProgressRunningIndex();
    return Group{*party, stage, chapter->GetChapterGroupLevelsStartLevelIndex(stage),
                 chapter->GetChapterGroupLevelsNum(stage), chapter->GetPartyChapterCurLevelIndex(party)};
  }

  bool IsGiftNear() const { return party.IsCurProgressAlmostFulfil() || party.IsCurProgressFulfil(); }

  ActivityInfo& party;
  int stage;
  int first;
  int count;
  int current;
};

// The tag is the level's index in the chapter, not its place on the strip. Null means no strip, no
// child with that tag, or a child that is not a picture.
ImageView* LevelPicture(const Node* strip, int index) {
  return strip ? dynamic_cast<ImageView*>(strip->GetChildByTag(index)) : nullptr;
}

void BuildStrip(const EventPanel& panel, const Group& group) {
  const auto strip = panel.Find(kStrip);
  const auto model = panel.Find<ImageView>("Image_progress/Image_level_template");
  const StripLayout& layout = group.count == 3 ? kThreeLevels : kOtherLevels;
  model.Hide();
  // Old pictures must go first, as a leftover with the same tag could be found in place of the new
  // one.
  strip->RemoveAllChildren();
  for (int i = 0; i < group.count; ++i) {
    ImageView* picture = model->Clone();
    picture->set_visible(true);
    picture->set_position_x(layout.left + static_cast<float>(i) * layout.pitch);
    strip->AddChild(picture, 0, group.first + i);
  }
}

// The title, the party's icon, the strip with `current` as the level being played, and the gift at its end.
void FillBoard(const EventPanel& panel, const Group& group, int current, Node* marker, bool light) {
  OutlineTitle(panel.Find<Text>("Image_title/Text_title"), group.party.static_activity());
  panel.SetPicture("Image_progress/Image_icon", group.party.GetIconRes());
  panel.SetPicture(kGift, group.party.GetRewardBoxRes(group.stage));
  Breathe(panel.Find(kGift));
  Breathe(marker);
  const auto rays = panel.Find("Image_progress/Image_gift_light");
  rays.SetVisible(light);
  if (light) TurnSlowly(rays);

  for (int index = group.first; index < group.first + group.count; ++index) {
    ImageView* picture = LevelPicture(panel.Find(kStrip), index);
    if (!picture) continue;
    // The offset picks the look: with level 4 current in a group of 3 to 5, the pictures get -1, 0
    // and 1.
    PaintPathLevel(picture, group.party, index - current);
    // An earlier progress effect may have faded the marker out.
    if (marker) {
      marker->set_visible(true);
      marker->set_opacity(kFullOpacity);
    }
    if (marker && index == current) marker->set_position_x(picture->position_x());
  }
}

void FadeMarker(Node* marker, const Node& picture, bool arriving, float seconds) {
  if (!marker) return;
  ActionCollection& actions = Common::SharedActionCollection();
  marker->set_position_x(picture.position_x());
  if (arriving) return actions.FadeInNode(marker, true, seconds, {}, true);
  // Hiding waits for the fade to end; FillBoard later restores both visibility and opacity.
  actions.FadeOutNode(marker, seconds, act::Do([marker] { marker->set_visible(false); }), true);
}

}  // namespace

void SinglePartyGameView::InitView(Node* root) {
  InitWarning(root, "SinglePartyGameView");
  results_.Bind(root);
}

void SinglePartyGameView::RefreshTexts() {
  SetWarningTexts("Image_title/Text_title", EStringId::kStreakAtStake, EStringId::kPartyQuitWarning);
  results_.RefreshTexts();
}

void SinglePartyGameView::RefreshData() {
  hide_quit();
  results_.Hide();
  const std::optional<Group> group = Group::BeingPlayed();
  set_shown_index(group ? group->first : 0);
  if (!group) return;
  BuildStrip(quit_, *group);
  BuildStrip(results_.success(), *group);
  BuildStrip(results_.failed(), *group);
}

void SinglePartyGameView::EnterSuccess() {
  results_.EnterSuccess([this] { RefreshSuccess(); });
}

void SinglePartyGameView::EnterFailed() {
  results_.EnterFailed([this] { RefreshFaild(); });
}

void SinglePartyGameView::RefreshQuit() {
  const std::optional<Group> group = Group::BeingPlayed();
  if (!group) return;
  set_shown_index(group->current);
  FillBoard(quit_, *group, group->current, nullptr, group->IsGiftNear());
  ApplySkin(quit_, group->party.static_activity(), {1, 2}, false);
  quit_.Find("Node_reward").Hide();
  // The capture binds to the party, not to the local `group`, so the listener stays valid after
  // this returns, as long as the party lives.
  AddTouchListenerNormal(quit_.Find<Widget>(kGift), [this, &party = group->party] { ToggleGiftTip(party); });
}

void SinglePartyGameView::RefreshSuccess() {
  const std::optional<Group> group = Group::BeingPlayed();
  if (!group) return;
  const EventPanel& panel = results_.success();
  FillBoard(panel, *group, group->current, panel.Find(kMarker), group->IsGiftNear());
  // The party has not advanced yet, so the walk runs one level beyond its data. When the current
  // level is the group's last, say 5 of 3 to 5, level 6 has no picture: 5 is painted as passed,
  // the marker fades out there and does not come back in.
  EffectCurLevesProgress(group->party, group->current, group->current + 1, panel.Find(kStrip), panel.Find(kMarker), {});
  ApplySkin(panel, group->party.static_activity(), {1, 2, 4}, true);
  PartyResultPanels::ReportWin();
}

void SinglePartyGameView::RefreshFaild() {
  const std::optional<Group> group = Group::BeingPlayed();
  if (!group) return;
  const EventPanel& panel = results_.failed();
  // Starts from the recorded level, not from the party's current one. If that is the group's
  // first, the walk below does nothing.
  FillBoard(panel, *group, shown_index(), panel.Find(kMarker), false);
  EffectCurLevesProgress(group->party, shown_index(), group->first, panel.Find(kStrip), panel.Find(kMarker), {});
  ApplySkin(panel, group->party.static_activity(), {1, 2}, true);
  results_.ReportLoss();
}

// Schedules one timed step for each picture between the two indexes, both ends included. From 5
// back to 3 the steps fall at 0.2, 0.7 and 1.2 seconds; from 4 on to 5, at 0.5 and 1.0.
void SinglePartyGameView::EffectCurLevesProgress(ActivityInfo& party, int from, int to, Node* strip, Node* marker,
                                                 const Callback& done) {
  if (from == to) return;
  const int direction = from < to ? 1 : -1;
  const float fade_seconds = from < to ? kForwardFadeSeconds : kBackFadeSeconds;
  float delay = from < to ? kForwardFirstDelay : kBackFirstDelay;
  for (int index = from; index != to + direction; index += direction) {
    ImageView* picture = LevelPicture(strip, index);
    if (!picture) continue;
    const auto step = [=, &party] {
      // Offsets count from `to`, so on the way from 5 back to 3 level 5 gets 2, level 4 gets 1 and
      // level 3 gets 0.
      PaintPathLevel(picture, party, index - to);
      FadeMarker(marker, *picture, index == to, fade_seconds);
      if (index == to) Call(done);
    };
    DelayTimeFunc(delay, step, strip);
    delay += kLevelStepSeconds;
  }
}

void SinglePartyGameView::Keep(const Callback& keep) {
  // Both buttons go dead before the panel leaves, so a second tap cannot start the other choice.
  DisableQuitButtons();
  ExitQuit(keep);
}

void SinglePartyGameView::Quit(const Callback& quit) {
  DisableQuitButtons();
  const std::optional<Group> group = Group::BeingPlayed();
  if (!group) return ExitQuit(quit);
  const auto give_up = [this, &party = group->party, quit] {
    party.GiveUpProgress();
    ExitQuit(quit);
  };
  // From the pause sheet the player watches the progress run back first, if there is any.
  const GameMenu* hud = ViewManager::SharedViewManager().GetGameMenuView();
  // The walk calls give_up only if the strip has a picture for the group's first level. Without
  // the second test a missing picture would leave the panel standing with both buttons disabled.
  const bool has_way_back = shown_index() != group->first && LevelPicture(quit_.Find(kStrip), group->first);
  if (!hud || !hud->is_show_pause() || !has_way_back) return give_up();
  EffectCurLevesProgress(group->party, shown_index(), group->first, quit_.Find(kStrip), nullptr, give_up);
}

void SinglePartyGameView::DisableQuitButtons() {
  quit_.Find<Widget>("Button_keep")->set_enabled(false);
  quit_.Find<Widget>("Button_quit")->set_enabled(false);
}

int SinglePartyGameView::shown_index() const {
  const Node* board = quit_.Find(kBoard).get();
  return board ? board->tag() : 0;
}

void SinglePartyGameView::set_shown_index(int index) const {
  if (Node* board = quit_.Find(kBoard).get()) board->set_tag(index);
}

void SinglePartyGameView::ToggleGiftTip(ActivityInfo& party) {
  const auto tip = quit_.Find("Node_reward");
  // -1 means that no reward is left to show, so an open tip is closed instead of toggled.
  if (party.GetNextRewardIndex() == -1) return tip.Hide();
  ToggleRewardTip(party, tip, 0, party.GetNextRewardIndex(), TipPointAbove(tip, *quit_.Find(kGift).get()),
                  ERewardTipsPosType::kLeft);
}
