/*
 * Resets the shared runtime state on closing and on re-entry, which then refreshes texts and data
 * before opening.
 */
#include "Classes/Implementary/Screen/Play/GameView.h"

#include "Classes/Implementary/GameObject/RuntimeInfo.h"

void GameView::InitView(engine::Node* root) { VerifyRoot(root, "GameView"); }

void GameView::Close() { RuntimeInfo::SharedRuntimeInfo().Reset(); }

void GameView::Reset() {
  RuntimeInfo::SharedRuntimeInfo().Reset();
  RefreshTexts();
  RefreshData();
  Open();
}
