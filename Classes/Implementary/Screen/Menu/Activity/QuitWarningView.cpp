/*
 * Drives the quit popup that event views share: it is bound once, worded by the derived view, and
 * given new button handlers whenever it opens.
 */
#include "Classes/Implementary/Screen/Menu/Activity/QuitWarningView.h"

#include "Classes/Implementary/Data/Ids/EStringId.h"

using namespace engine;

void QuitWarningView::EnterQuit(const Callback& keep, const Callback& quit) {
  if (!quit_.Enter()) return;
  // The handlers carry copies of this opening's callbacks, so they are bound again after each
  // successful Enter.
  quit_.OnClick("Button_keep", [this, keep] { Keep(keep); });
  quit_.OnClick("Button_quit", [this, quit] { Quit(quit); });
  RefreshQuit();
  quit_.EaseIn("Button_quit", quit_.EaseIn("Button_keep"));
}

void QuitWarningView::InitWarning(Node* root, std::string_view view_name) {
  VerifyRoot(root, view_name);
  quit_.Bind(root, "Panel_quit");
}

void QuitWarningView::SetWarningTexts(std::string_view title_path, EStringId title, EStringId warning) {
  quit_.SetText(title_path, title);
  quit_.SetText("Text_info", warning);
  quit_.SetText("Button_keep/Text_words", EStringId::kKeepGoing);
  quit_.SetText("Button_quit/Text_words", EStringId::kQuit);
}
