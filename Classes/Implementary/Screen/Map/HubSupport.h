#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EAudioId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/Msgbox/MsgBoxView.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Engine/Base/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/Panel.h"
#include "Engine/UI/Text.h"

class GameAniEventObject;
class MapInfo;
enum class EAniId : int;
enum class ETipsDirection : int;

// What the map's views and popups have in common. For their source files only.
namespace hub {

using ::Economy;
using ::Runtime;
using ::Screens;
using ::Views;
inline GameScreen& Screen() { return *Screens().current_scene(); }
inline ActionCollection& Tweens() { return Common::SharedActionCollection(); }
MapInfo* CurMap();

// Whether a developer switch lets the player into whatever is locked.
bool IsLockBypassed();
// Selects the level and its chapter.
void ChooseLevel(const LevelInfo& level);
// Makes the map the current one and loads it.
void TravelTo(const MapInfo& map, bool reset_hand_over);

// A text of the string table for the child at `path`; `fit` shrinks it to its box.
struct Caption {
  std::string_view path;
  EStringId text;
  bool fit = true;
};
void SetCaptions(const engine::Node* parent, std::initializer_list<Caption> captions);
void SetChildrenVisible(const engine::Node* parent, std::initializer_list<std::string_view> paths, bool visible);

void PlaySound(EAudioId sound);
void SetGrey(engine::Node* node, bool grey);
// Moves `node` to where `target` is on the screen.
void PlaceOver(engine::Node* node, const engine::Node* target);
// Shows the effect for the length of one movement.
void PlayOnce(GameAniEventObject& effect, EAniId ani, engine::Callback then = {});
// Builds the chef's skeleton in `spot`.
void AddChef(GameAniEventObject& chef, engine::Node* spot, EAniId ani);
void PlayChef(GameAniEventObject& chef, EAniId ani, bool loop);

// The stock entrances, from full size; a control is deaf until it is in. Returns the delay used.
float EaseInButton(engine::Widget* button, float delay = ActionCollection::kDefaultDelay);
void EaseInClose(engine::Widget* close, float delay = ActionCollection::kDefaultDelay);
// The entrances with a listener, which must be bound before the control shrinks: it keeps the scale it finds.
float OfferButton(engine::Widget* button, engine::Callback action, float delay = ActionCollection::kDefaultDelay);
void OfferClose(engine::Widget* close, engine::Callback action, float delay = ActionCollection::kDefaultDelay);
// Breathes for good around full size.
void Breathe(engine::Node* node);
// Rocks a node to and fro for good, by `degrees` each way.
inline constexpr float kRockDegrees = 4;
void Rock(engine::Node* node, float degrees = kRockDegrees);
void PointHandAt(engine::Vec2 world, ETipsDirection direction);

// The arguments are those of MsgBoxView's functions.
template <class... Args>
void Tell(Args&&... args) {
  MsgBoxView::Tell(std::forward<Args>(args)...);
}
template <class... Args>
void Ask(Args&&... args) {
  MsgBoxView::Ask(std::forward<Args>(args)...);
}

// Shows a rewarded video and runs one of the two. When there is no video, `failed` follows an apology.
void WatchVideo(EIncentiveAdPosType placement, engine::Callback rewarded, engine::Callback failed);
void RecordVideoDeclined(EIncentiveAdPosType placement);

// In developer builds, logs how long its scope took.
class LoadTimer {
 public:
  explicit LoadTimer(std::string_view what);
  ~LoadTimer();

 private:
  std::string_view what_;
  double start_;
};

}  // namespace hub
