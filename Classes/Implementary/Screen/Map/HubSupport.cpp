/*
 * Puts small shared helpers between the map's views and the program's managers: travel, captions,
 * sounds, tweens, one-shot effects and videos. Apart from a timer's start, state stays in those
 * managers and in the nodes passed in. The button helpers build on one another: OfferButton and
 * OfferClose bind the listener, then pass the control to EaseInButton or EaseInClose. PlayOnce and
 * WatchVideo return at once and report through callbacks.
 */
#include "Classes/Implementary/Screen/Map/HubSupport.h"

#include "Classes/Implementary/Data/Dynamic/Growth/FeatureValues.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapList.h"
#include "Classes/Implementary/GameAudio/GameAudioManager.h"
#include "Classes/Implementary/GameObject/GameAniEventObject.h"
#include "Classes/Implementary/Screen/Menu/TutorView.h"
#include "Classes/Implementary/Screen/SpineTools.h"
#include "Classes/Shared/Tools/Platform/EAdResultCode.h"
#include "Classes/Shared/Tools/ShaderCollection.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Base/Clock.h"

using namespace engine;

namespace hub {

MapInfo* CurMap() { return User().GetMapList().GetCurMap(); }

// Any one switch is enough. It only answers: GameMapView::SelectChapter opens the chapter itself
// under the all-maps test alone.
bool IsLockBypassed() { return User().is_debug() || User().is_edit() || User().IsAllMapsOpenTest(); }

void ChooseLevel(const LevelInfo& level) {
  Runtime().set_cur_chapter_cls_id(level.chapter_id());
  Runtime().set_cur_enter_level_id(level.level_id());
}

void TravelTo(const MapInfo& map, bool reset_hand_over) {
  // Must come first, since the next line asks for the current map's layout.
  User().GetMapList().GoMap(map.id());
  Views().ResetLayoutLoadSec(Screens().GetCurMapLayoutId());
  Screens().LoadingAndGoToScreen(EGameScreenID::kGameMap, reset_hand_over);
}

void SetCaptions(const Node* parent, std::initializer_list<Caption> captions) {
  for (const Caption& caption : captions) ViewLogic::SetText(parent, caption.path, caption.text, caption.fit);
}

void SetChildrenVisible(const Node* parent, std::initializer_list<std::string_view> paths, bool visible) {
  for (std::string_view path : paths) ViewLogic::GetChild(parent, path).SetVisible(visible);
}

void PlaySound(EAudioId sound) { Common::SharedAudio().PlayEffect(sound); }

// Null is accepted because GetChapterWidgetIcon gives null for a widget that is neither a panel
// nor an image.
void SetGrey(Node* node, bool grey) {
  if (!node) return;
  if (grey) {
    Common::SharedShaderCollection().SetGreyShader(node);
  } else {
    Common::SharedShaderCollection().SetSpriteShader(node);
  }
}

// A position counts in the parent's space, so the target's world position is converted first. A
// node without a parent stays where it is.
void PlaceOver(Node* node, const Node* target) {
  if (node && node->parent() && target) node->set_position(node->parent()->ConvertToNodeSpace(target->WorldPosition()));
}

void PlayOnce(GameAniEventObject& effect, EAniId ani, Callback then) {
  // Holds the effect by reference, so the effect must outlive its movement. It hides the effect
  // before calling `then`, which may therefore show it again.
  const auto finish = [&effect, then = std::move(then)] {
    effect.SetVisible(false);
    Call(then);
  };
  effect.SetVisible(true);
  // The handler calls a copy of `finish`, which keeps `then` alive even if that starts another
  // movement here.
  const bool playing = effect.PlayMovementEventAni(ani, [finish](EMovementEvent event) {
    if (event == EMovementEvent::kComplete) Call(Callback(finish));
  });
  // Panels stay locked until their effect ends, so a missing animation must end too.
  if (!playing) finish();
}

void AddChef(GameAniEventObject& chef, Node* spot, EAniId ani) {
  Skeleton* skeleton = Common::SharedSpineTools().AddAnimation(ani, spot, {}, false);
  if (Verify(skeleton, "the chef has no skeleton")) chef.InitSpineObj(skeleton, true);
}

void PlayChef(GameAniEventObject& chef, EAniId ani, bool loop) {
  chef.SetVisible(true);
  chef.StopSpine();
  chef.PlaySpine(ani, {}, {}, {}, {}, loop);
}

float EaseInButton(Widget* button, float delay) {
  ViewLogic::ResetControl(button);
  return Tweens().UIBtnEaseIn(button, delay, true, false);
}

void EaseInClose(Widget* close, float delay) {
  ViewLogic::ResetControl(close);
  Tweens().UICloseBtnEaseIn(close, delay, true, false);
}

float OfferButton(Widget* button, Callback action, float delay) {
  // EaseInButton resets again, but too late for the listener: a button caught at scale 0.4 in an
  // earlier entrance would keep 0.4 as its resting size.
  ViewLogic::ResetControl(button);
  ViewLogic::AddClickListener(button, std::move(action));
  return EaseInButton(button, delay);
}

void OfferClose(Widget* close, Callback action, float delay) {
  ViewLogic::ResetControl(close);
  ViewLogic::AddTouchListener(close, std::move(action));
  EaseInClose(close, delay);
}

// May be repeated on a node that already breathes, as GameMapView does on redraws. A node's own
// layout scale is lost.
void Breathe(Node* node) {
  // Breathing settles around the scale that it finds, which must not be one caught in an earlier breath.
  if (node) node->set_scale(1);
  Tweens().UIBtnIdle(node, 0, true);
}

void Rock(Node* node, float degrees) {
  constexpr float kSwingSeconds = 0.1f;
  Tweens().RockNode(node, degrees, true, kSwingSeconds, true);
}

void PointHandAt(Vec2 world, ETipsDirection direction) {
  constexpr float kHandSeconds = 1;
  if (TutorView* overlay = Views().GetTutorView()) {
    overlay->AutoHandTips(world, ETipsHandType::kTap, direction, kHandSeconds);
  }
}

// The callbacks are kept until the video reports, so what they capture must still be valid then.
void WatchVideo(EIncentiveAdPosType placement, Callback rewarded, Callback failed) {
  User().ShowVideoAd(
      placement, [rewarded = std::move(rewarded), failed = std::move(failed)](EAdPlatformType, EAdResultCode result) {
        // The other codes only say that the video opened or was tapped; its end is still to come.
        if (result == EAdResultCode::kRewarded) Call(rewarded);
        if (result == EAdResultCode::kClosed) Call(failed);
        // `failed` serves as both of the box's callbacks, so it follows whichever one the box
        // runs.
        if (result == EAdResultCode::kUnavailable)
          Tell(EStringId::kNoVideo, failed, failed, false, true, true, true, EStringId::kNone);
      });
}

void RecordVideoDeclined(EIncentiveAdPosType placement) {
  CollectFeature(EGrowthFeatureId::kVideoAd,
                 {{EGrowthParamId::kVideoPosition, UserInfo::VideoAdPos2FeatureParamValue(placement)},
                  {EGrowthParamId::kVideoStage, 0}});
}

// Keeps only a view of the name, so the text must outlive the timer; a literal does.
LoadTimer::LoadTimer(std::string_view what) : what_(what), start_(Clock::SteadySeconds()) {}

// Runs on every way out of the scope, early returns included. From 12.5 to 12.75 it logs 0.250000.
LoadTimer::~LoadTimer() {
  if (User().is_dev()) Log("------c++--------{}-LOAD- Time = {:f}", what_, Clock::SteadySeconds() - start_);
}

}  // namespace hub
