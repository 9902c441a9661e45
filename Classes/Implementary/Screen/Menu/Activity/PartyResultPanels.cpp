/*
 * Runs the two panels that end a party level. Bind has to come first, because the other steps look
 * their widgets up through the bound panels. Entering a panel lets the caller fill it through
 * `refresh` and then eases its buttons in, while leaving it takes a callback that tells
 * play::LeaveLevel which way the player went. Reporting the result to the analytics is a separate
 * step that entering does not trigger.
 */
#include "Classes/Implementary/Screen/Menu/Activity/PartyResultPanels.h"

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Ids/EAudioId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/GameAudio/GameAudioManager.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/Play/PlayCommon.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Shared/Tools/Platform/AnalyticController.h"
#include "Engine/UI/ImageView.h"

using namespace engine;

namespace {

// Both widgets are reset before either eases in, so what an earlier showing left on them does not
// carry over.
void ShowButtons(const EventPanel& panel, std::string_view button) {
  ViewLogic::ResetControl(panel.Find<Widget>(button));
  ViewLogic::ResetControl(panel.close());
  panel.EaseIn(button);
  panel.EaseInClose();
}

}  // namespace

void PartyResultPanels::Bind(const Node* root) {
  success_.Bind(root, "Panel_success");
  failed_.Bind(root, "Panel_failed");
}

void PartyResultPanels::RefreshTexts() const {
  ViewLogic::SetText(success_.board(), "Image_title", "Text_title", EStringId::kLevelWon);
  success_.SetText("Button_continue/Text_words", EStringId::kKeepGoing);
  ViewLogic::SetText(failed_.board(), "Image_title", "Text_title", EStringId::kLevelLost);
  ViewLogic::SetText(failed_.board(), "Node_info", "Text_words", EStringId::kObjective);
  failed_.SetText("Button_keep/Text_words", EStringId::kBack);
}

void PartyResultPanels::Hide() const {
  success_.Hide();
  failed_.Hide();
}

// A tap on the panel itself counts as its main button. The success panel has two outcomes, since
// its close button goes back instead of on, while on the failed panel all three ways out share
// `go_back`. The handlers hold `this`, so the object has to outlive the widgets' listeners.
void PartyResultPanels::Listen() const {
  const Callback go_on = [this] { Continue(); };
  const Callback go_back = [this] { ExitFailed(&FailedBack); };
  ViewLogic::AddTouchListenerNormal(success_.panel(), go_on);
  ViewLogic::AddTouchListener(success_.Find<Widget>("Button_continue"), go_on);
  ViewLogic::AddTouchListener(success_.close(), [this] { ExitSuccess(&SuccessBack); });
  ViewLogic::AddTouchListenerNormal(failed_.panel(), go_back);
  ViewLogic::AddTouchListener(failed_.Find<Widget>("Button_keep"), go_back);
  ViewLogic::AddTouchListener(failed_.close(), go_back);
}

void PartyResultPanels::StopBoards() const {
  success_.Find("Image_progress")->StopAllActions();
  failed_.Find("Image_progress")->StopAllActions();
}

void PartyResultPanels::EnterSuccess(const Callback& refresh) const {
  // Leaving here when the panel did not open keeps a repeated call from stopping the music and
  // filling the panel again.
  if (!success_.EnterOver(EAudioId::kLevelWon)) return;
  Common::SharedAudio().StopMusic();
  refresh();
  ShowButtons(success_, "Button_continue");
}

void PartyResultPanels::EnterFailed(const Callback& refresh) const {
  if (!failed_.EnterOver(EAudioId::kLevelLost)) return;
  refresh();
  ShowButtons(failed_, "Button_keep");
  // Reached only when the panel has really opened, so calling this again while it is up does not
  // count the loss twice.
  play::RecordLoss();
}

void PartyResultPanels::Continue() const {
  // The state is stored before the panel starts to leave, because the callback below reads it back
  // from the manager only when it runs. Anything that sets another state in between decides where
  // the player goes.
  ScreenManager::SharedSceneManager().SetScreenAppointState(EScreenAppointStateType::kSuccessContinue,
                                                            RuntimeInfo::SharedRuntimeInfo().cur_enter_level_id());
  ExitSuccess([] { play::LeaveLevel(ScreenManager::SharedSceneManager().screen_appoint_state()); });
}

// Builds its state on the spot and leaves the one kept in the ScreenManager alone, unlike
// Continue.
void PartyResultPanels::SuccessBack() { play::LeaveLevel({EScreenAppointStateType::kSuccessBack, 0, -1}); }

void PartyResultPanels::FailedBack() { play::LeaveLevel({EScreenAppointStateType::kFailedBack, 0, -1}); }

void PartyResultPanels::ReportWin() {
  const GameLevel& game = play::Level();
  if (const LevelInfo* level = game.level_info()) {
    Common::SharedAnalyticController().AnalyticLevelSuccessEvent(level->GetAnalyticMapCode(),
                                                                 level->GetAnalyticChapterCode(),
                                                                 level->GetAnalyticLevelCode(), game.GetTotalReward());
  }
}

// Without level info the method returns at once: the panel keeps what it showed before and no
// event is sent.
void PartyResultPanels::ReportLoss() const {
  const GameLevel& game = play::Level();
  const LevelInfo* level = game.level_info();
  if (!level) return;
  ViewLogic::RefreshImageRes(failed_.Find<ImageView>("Node_info/Image_objective"), game.GetLevelObjectiveIconRes());
  ViewLogic::SetChildText(failed_.board(), "Node_info/Image_objective/Text_cur", game.GetLevelCurProgressStr());
  ViewLogic::SetChildText(failed_.board(), "Node_info/Image_objective/Text_objective",
                          game.GetLevelObjectiveProgressStr());
  const auto condition = failed_.Find<ImageView>("Node_info/Image_condition");
  condition.SetVisible(!game.IsLevelNoCondition());
  // The icon is asked for only when the level has a condition, as the line above has just hidden
  // the image otherwise.
  if (condition.visible()) ViewLogic::RefreshImageRes(condition, game.GetLevelConditionIconRes());
  Common::SharedAnalyticController().AnalyticLevelFailedEvent(
      level->GetAnalyticMapCode(), level->GetAnalyticChapterCode(), level->GetAnalyticLevelCode(), 0);
}
