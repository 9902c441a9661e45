#pragma once

#include "Classes/Implementary/Data/Dynamic/Growth/FeatureValues.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/EGameScreenID.h"
#include "Classes/Implementary/Screen/ScreenAppointState.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Engine/Base/Callback.h"

namespace engine {
class Node;
class Widget;
}  // namespace engine

class FunctionPropCollection;
class GameAniObject;
class GameLevel;
class LevelInfo;
enum class EAniId : int;
enum class EAudioId : int;
enum class ELevelConditionType : int;
enum class EResId : int;

// What the views of the play screen have in common.
namespace play {

using ::Level;
// The record of the level being played; null, after an assertion, when there is none.
LevelInfo* LevelRecord();
using ::Actions;
using ::Boosters;
void PlaySound(EAudioId sound);
void LockUi();
void UnlockUi();

// Brings a button in, disabled on the way; returns the delay it used.
float EaseIn(engine::Widget* button, float delay = -1);
void EaseInClose(engine::Widget* image, float delay = -1);
// As ViewLogic::ClickEffect.
void ClickEffect(const engine::Node* control, const engine::Callback& then);

// Puts the chef's skeleton on the "Node_npc" of a sheet.
void AddChef(GameAniObject& chef, const engine::Node* sheet, EAniId pose);
void PlayChef(GameAniObject& chef, EAniId pose, bool loop);
// Rocks a sign to and fro for good, the way the play screen points at something new.
void Rock(engine::Node* sign);

// Loads the next screen once the level has been left; it opens what the hand-over says.
void GoToScreenAfterLevel(const ScreenAppointState& hand_over, EGameScreenID screen = EGameScreenID::kGameMap);
// Locks the UI, ends the level and goes on to the next screen, as the result panels leave.
void LeaveLevel(const ScreenAppointState& hand_over, EGameScreenID screen = EGameScreenID::kGameMap);

// The chapter, level and grade being played.
FeatureValues LevelFeatureValues();
// The same, and whether events are involved.
FeatureValues LevelAndEventFeatureValues();
enum class ELevelEnd { kLost = 1, kQuit = 2 };
void CollectLevelEnd(ELevelEnd end);
// Reports the lost level to the progress lists and the growth system.
void RecordLoss();

// The HUD's mark of a rule the player broke; none for a rule that cannot be broken in play.
EResId BrokenRuleArt(ELevelConditionType condition);

}  // namespace play
