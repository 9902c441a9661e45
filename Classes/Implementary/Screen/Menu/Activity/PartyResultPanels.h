#pragma once

#include "Classes/Implementary/Screen/Menu/Activity/EventPanel.h"

// The panels that end a party level, won or lost, and the ways from them back to the map. The view that owns them
// fills in the party's own part.
class PartyResultPanels {
 public:
  void Bind(const engine::Node* root);
  void RefreshTexts() const;
  void Hide() const;
  void Listen() const;
  void StopBoards() const;

  // Each does nothing when its panel is open already; `refresh` fills it.
  void EnterSuccess(const engine::Callback& refresh) const;
  // Also records the loss.
  void EnterFailed(const engine::Callback& refresh) const;
  void ExitSuccess(const engine::Callback& done) const { success_.Exit(done); }
  void ExitFailed(const engine::Callback& done) const { failed_.Exit(done); }
  bool IsShowResult() const { return success_.visible() || failed_.visible(); }

  void Continue() const;
  static void SuccessBack();
  static void FailedBack();

  static void ReportWin();
  // Shows how far the level got, and tells the analytics.
  void ReportLoss() const;

  const EventPanel& success() const { return success_; }
  const EventPanel& failed() const { return failed_; }

 private:
  EventPanel success_;
  EventPanel failed_;
};
