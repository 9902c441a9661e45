/*
 * Shows the picture and the number of things gathered in the current level, and drops that number
 * when the player quits. Subclasses pass their own event to ShowGathered; the count comes from the
 * shared game level. Quit resets the count before the panel exits, so the quit callback already
 * finds it cleared.
 */
#include "Classes/Implementary/Screen/Menu/Activity/GoodsQuitWarningView.h"

#include "Classes/Implementary/Data/Dynamic/Events/ActivityInfo.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Engine/UI/ImageView.h"

using namespace engine;

void GoodsQuitWarningView::RefreshTexts() {
  SetWarningTexts("Text_title", EStringId::kGoodsQuitTitle, EStringId::kGoodsQuitWarning);
}

void GoodsQuitWarningView::ShowGathered(ActivityInfo* event, bool own_size) {
  if (!event) return;
  RefreshImageRes(quit_.Find<ImageView>("Image_goods"), event->GetElementRes(), own_size);
  quit_.SetText("Image_goods/Image_num/Text_num",
                std::to_string(RuntimeInfo::SharedGameLevel().GetCurActivityGoodsNum()));
}

void GoodsQuitWarningView::Quit(const Callback& quit) {
  RuntimeInfo::SharedGameLevel().ResetActivityGoodsNum();
  ExitQuit(quit);
}
