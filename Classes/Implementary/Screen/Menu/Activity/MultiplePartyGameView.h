#pragma once

#include "Classes/Implementary/GameObject/GameAniEventObject.h"
#include "Classes/Implementary/Screen/Menu/Activity/PartyResultPanels.h"

// The multiple party on the play screen: result panels with the party's bar and gifts, in place of the usual ones.
class MultiplePartyGameView : public ViewLogic {
 public:
  using ViewLogic::ViewLogic;

  void InitView(engine::Node* root) override;
  void RefreshTexts() override { results_.RefreshTexts(); }
  void RefreshData() override { results_.Hide(); }
  void Open() override { results_.Listen(); }
  void Close() override { results_.StopBoards(); }
  bool CloseAllUI() override { return false; }

  void EnterSuccess();
  void EnterFailed();
  bool IsShowResult() const { return results_.IsShowResult(); }

  void RefreshSuccess();
  void RefreshFaild();

 private:
  PartyResultPanels results_;
  GameAniEventObject energy_lost_;
};
