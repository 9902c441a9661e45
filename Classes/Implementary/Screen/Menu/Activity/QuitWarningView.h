#pragma once

#include <source_location>

#include "Classes/Implementary/Screen/Menu/Activity/EventPanel.h"

// An event's view on the play screen, whose popup warns that leaving the level loses what it brought for the event.
class QuitWarningView : public ViewLogic {
 public:
  using ViewLogic::ViewLogic;

  void RefreshData() override { hide_quit(); }
  bool IsCurUIShow() override { return is_show_quit(); }
  bool CloseAllUI() override { return quit_.HideIfShown(); }
  bool OnBackKeyPressed() override { return quit_.PressIfShown("Button_keep"); }

  // Neither continuation runs when another menu is open.
  void EnterQuit(const engine::Callback& keep, const engine::Callback& quit);
  void ExitQuit(const engine::Callback& done) { quit_.Exit(done); }
  virtual void RefreshQuit() = 0;

  void hide_quit() { quit_.Hide(); }
  bool is_show_quit() const { return quit_.visible(); }

 protected:
  // A missing root is logged at `where`, the InitView of the view built on the warning.
  void InitWarning(engine::Node* root, std::string_view view_name,
                   std::source_location where = std::source_location::current());
  void SetWarningTexts(std::string_view title_path, EStringId title, EStringId warning);
  // The two buttons; each ends in ExitQuit.
  virtual void Keep(const engine::Callback& keep) { ExitQuit(keep); }
  virtual void Quit(const engine::Callback& quit) = 0;

  EventPanel quit_;
};
