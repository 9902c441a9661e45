#include "Classes/Implementary/Screen/Map/GameMapSelectView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterWorkInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapList.h"
#include "Classes/Implementary/Data/Enums/ELevelProgressType.h"
#include "Classes/Implementary/Data/Ids/EAudioId.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Static/StaticChapterWorkTbl.h"
#include "Classes/Implementary/GameAudio/GameAudioManager.h"
#include "Classes/Implementary/Screen/Map/HubSupport.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Engine/Base/Dispatch.h"
#include "Engine/Input/InputListener.h"
#include "Engine/UI/CheckBox.h"
#include "Engine/UI/LoadingBar.h"
#include "Engine/UI/ScrollView.h"

using namespace engine;
using namespace hub;

namespace {

constexpr float kTapSlack = 20;
// A shorter drag slides back to the same card.
constexpr float kTurnDistance = 100;
// How much smaller a card is one place from the middle.
constexpr float kNeighbourShrink = 0.3f;
constexpr float kLeastSlideStep = 5;
// Each tick the row slides a fifth of the way that is left.
constexpr float kSlideDivisor = 5;
constexpr int kTopGrade = ToInt(ELevelProgressType::kGrade3);

void ShowProgress(const Node* title, const MapInfo& map) {
  const int stars = map.GetAllChapterPassNumGrade();
  for (int star = 1; star <= kTopGrade; ++star)
    ViewLogic::GetNumberedChild<CheckBox>(title, "CheckBox_level", star)->set_selected(star <= stars);
  const auto next_grade = static_cast<ELevelProgressType>(std::min(stars + 1, kTopGrade));
  ViewLogic::GetChild<LoadingBar>(title, "Image_progress/LoadingBar_progress")
      ->set_percent(static_cast<float>(map.GetAllChapterPassNumPercent(next_grade)));
  ViewLogic::SetChildText(title, "Text_progress", map.GetAllChapterPassNumStr(next_grade));

  const ChapterWorkInfo* task = map.GetMapChapterWorkInfo();
  const auto award = ViewLogic::GetChild<ImageView>(title, "Image_acheivement");
  award.SetVisible(task && task->cur_index() != 0);
  if (award.visible()) ViewLogic::RefreshImageRes(award, task->GetChapterWorkIconRes());
}

}  // namespace

void GameMapSelectView::InitView(Node* root) {
  VerifyRoot(root, "MapSelectView");
  Bind(scroll_, root, "ScrollView_select")->set_scroll_bar_enabled(false);
  Bind(card_template_, scroll_, "Panel_map_content").Hide();
  side_ = GetChild(scroll_, "Node_map_1")->position();
  middle_ = GetChild(scroll_, "Node_map_2")->position();
  // The row is even on both sides: the right anchor only has to be there, the left one sets the spacing.
  GetChild(scroll_, "Node_map_3");
  spacing_ = std::abs(middle_.x - side_.x);
}

void GameMapSelectView::RefreshData() {
  const MapList& maps = User().GetMapList();
  for (MapInfo* map : maps.maps()) {
    if (map->IsMainMap()) AddMapCard(map);
  }
  AddMapComingView();

  // The map id is the card's index only while the main maps hold the ids from 1 up. A current map without a card of
  // its own (a party's map, or a map table with a gap in its ids) would leave the row resting beyond its cards, where
  // no drag can bring a card back to the middle.
  cur_index_ = target_index_ = std::clamp(maps.cur_map_id() - 1, 0, static_cast<int>(cards_.size()) - 1);
  offset_ = static_cast<float>(cur_index_) * spacing_;
  drag_ = 0;
  going_ = false;
  RefreshView();
  scroll_->Schedule("game_map_select", [this](float) { Slide(); });
}

Widget* GameMapSelectView::AddCard(EResId picture) {
  Widget* card = card_template_->Clone();
  card->set_visible(true);
  RefreshImageResId(GetChild<ImageView>(card, "Image_map"), picture);
  for (const char* name : {"Image_map", "Layout_title"}) GetChild<Widget>(card, name)->set_swallows_touches(false);
  scroll_->AddChild(card);
  return cards_.emplace_back(card);
}

void GameMapSelectView::AddMapCard(MapInfo* map) {
  const Widget* card = AddCard(static_cast<EResId>(ToInt(EResId::kMapCardFirst) + map->id() - 1));
  const auto title = GetChild<Widget>(card, "Layout_title");
  SetChildText(title, "Text_name", map->GetMapName(), true);
  ShowProgress(title, *map);
  AddTouchListener(
      title, {}, [this] { ClickOnce(); }, [this, map] { GoToMap(map, true); }, {}, true, EAudioId::kNone, true);

  const auto picture = GetChild<ImageView>(card, "Image_map");
  const bool locked = !map->is_open() && !User().IsAllMapsOpenTest();
  SetGrey(picture, locked);
  GetChild(picture, "Image_locked").SetVisible(locked);
  AddTouchListener(
      picture, {}, [this] { ClickOnce(); }, [this, map] { GoToMap(map, false); }, {}, true, EAudioId::kNone, true);
}

// A card's title lies over its picture, and neither swallows touches so that the row drags from either: one tap where
// they overlap reaches both handlers, and each would click. That is one tap, heard once: the first of the two to hear
// it clicks (the title, which lies on top and is the one that travels), the other keeps quiet within the same hand-off.
// The listeners are the full form, with the click left to this: unlike the plain form, a card disabled as the finger
// lifts ignores the touch, and only a bounce disables a card here, which the next touch's start has ended.
void GameMapSelectView::ClickOnce() {
  if (std::exchange(clicked_in_, Dispatch::count()) != Dispatch::count()) Common::SharedAudio().PlayEffect(kClickSound);
}

void GameMapSelectView::AddMapComingView() {
  SetChildrenVisible(AddCard(EResId::kMapCardComingSoon), {"Layout_title", "Image_map/Image_locked"}, false);
}

void GameMapSelectView::Open() {
  scroll_->set_swallows_touches(false);
  if (drag_listener_) return;
  drag_listener_ = InputListener::Create();
  drag_listener_->on_any_touch = [this](ETouchPhase phase, const Touch& touch) { OnDrag(phase, touch); };
  scroll_->AddListener(drag_listener_);
}

void GameMapSelectView::Close() { scroll_->UnscheduleAll(); }

void GameMapSelectView::RefreshView() {
  const float rise = std::abs(side_.y - middle_.y);
  const float vanishing_distance = std::hypot(spacing_, rise) / kNeighbourShrink;
  for (float from_middle = drag_ - offset_; Widget * card : cards_) {
    const float distance = std::abs(from_middle);
    card->set_position(middle_.x + from_middle, middle_.y + rise * std::min(distance / spacing_, 1.0f));
    card->set_scale(std::max(1 - distance / vanishing_distance, 0.0f));
    from_middle += spacing_;
  }
}

void GameMapSelectView::OnDrag(ETouchPhase phase, const Touch& touch) {
  if (touch.id != 0) return;
  if (phase == ETouchPhase::kBegan) {
    dragged_ = false;
    EnableCards();
  }
  if (phase == ETouchPhase::kMoved) drag_ = touch.location.x - touch.start.x;
  dragged_ |= std::abs(drag_) > kTapSlack;
  if (phase == ETouchPhase::kEnded || phase == ETouchPhase::kCancelled) EndDrag();
  if (phase == ETouchPhase::kEnded) EnableCards();
}

// The row stays where the finger left it, and slides on from there.
void GameMapSelectView::EndDrag() {
  if (cur_index_ < std::ssize(cards_)) cards_[cur_index_]->set_color(Color::kWhite);
  const int next = cur_index_ + (drag_ > 0 ? -1 : 1);
  if (std::abs(drag_) > kTurnDistance && next >= 0 && next < std::ssize(cards_)) target_index_ = next;
  offset_ -= std::exchange(drag_, 0);
}

void GameMapSelectView::EnableCards() const {
  for (const Widget* card : cards_) {
    for (const char* name : {"Layout_title", "Image_map"}) GetChild<Widget>(card, name)->set_enabled(true);
  }
}

void GameMapSelectView::Slide() {
  const float target = static_cast<float>(target_index_) * spacing_;
  if (drag_ == 0) {
    const float left = target - offset_;
    if (left != 0) offset_ += std::copysign(std::max(std::abs(left) / kSlideDivisor, kLeastSlideStep), left);
    // This also settles a row that needs no step: a drag of exactly one spacing leaves it on its target, and the card
    // in the middle must become the current one there too, or the next drag turns from the card it left and the row
    // can never go further.
    if (std::abs(target - offset_) < kLeastSlideStep) {
      offset_ = target;
      cur_index_ = target_index_;
    }
  }
  RefreshView();
}

void GameMapSelectView::GoToMap(MapInfo* map, bool show_task) {
  if (going_ || dragged_ || !(map->is_open() || IsLockBypassed())) return;
  going_ = true;
  // Not every map has a chapter task: then its title travels as its picture does, where handing over the task's id
  // would read a task that is not there.
  const ChapterWorkInfo* task = show_task ? map->GetMapChapterWorkInfo() : nullptr;
  if (task)
    Screens().SetScreenAppointState(EScreenAppointStateType::kChapterTask, task->static_chapter_work().cls_id());
  TravelTo(*map, task == nullptr);
}
