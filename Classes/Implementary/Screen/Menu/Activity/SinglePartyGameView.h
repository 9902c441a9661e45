#pragma once

#include "Classes/Implementary/Screen/Menu/Activity/PartyResultPanels.h"
#include "Classes/Implementary/Screen/Menu/Activity/QuitWarningView.h"

// A single party on the play screen: the quit warning and the result panels, each with a strip of the group of
// levels being played. The party's progress itself moves on only back on the map.
class SinglePartyGameView : public QuitWarningView {
 public:
  using QuitWarningView::QuitWarningView;

  void InitView(engine::Node* root) override;
  void RefreshTexts() override;
  void RefreshData() override;
  void Open() override { results_.Listen(); }
  void Close() override { results_.StopBoards(); }

  void EnterSuccess();
  void EnterFailed();
  bool IsShowResult() const { return results_.IsShowResult(); }

  void RefreshQuit() override;
  void RefreshSuccess();
  void RefreshFaild();
  // Walks the current look along a strip, from one level index to another. `marker` may be null; `done` runs only
  // if there is a step to take and the strip has a picture for `to`.
  void EffectCurLevesProgress(ActivityInfo& party, int from, int to, engine::Node* strip, engine::Node* marker,
                              const engine::Callback& done);

 private:
  void Keep(const engine::Callback& keep) override;
  void Quit(const engine::Callback& quit) override;
  void DisableQuitButtons();
  void ToggleGiftTip(ActivityInfo& party);
  // The quit board's tag: the level that the quit warning last showed as current, the group's first before that.
  int shown_index() const;
  void set_shown_index(int index) const;

  PartyResultPanels results_;
};
