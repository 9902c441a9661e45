#include "Classes/Implementary/Screen/Background/BackgroundView.h"

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Profile/DecorateInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/DecorateList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Static/StaticChapterTbl.h"
#include "Classes/Implementary/Data/Static/StaticDecorateTbl.h"
#include "Classes/Implementary/GameAudio/GameAudioManager.h"
#include "Classes/Implementary/GameObject/Decoration/DecorationCollection.h"
#include "Classes/Implementary/GameObject/Decoration/GameDecoration.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Shared/Tools/FitResolution.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/ScrollView.h"

using namespace engine;

namespace {

// The decorating screen opens on the middle of the backdrop, then scrolls to what wants upgrading (percent, seconds).
constexpr float kDecoratingStartPercent = 50;
constexpr float kScrollSeconds = 0.2f;

}  // namespace

void BackgroundView::InitView(Node* root) {
  VerifyRoot(root, "PSGameBackground");
  Bind(node_bg_, root, "Node_bg");
  Bind(scroll_bg_, node_bg_, "ScrollView_bg");
  Bind(img_bg_, scroll_bg_, "Image_bg");
  Bind(panel_decorate_, img_bg_, "Panel_decorate");
  scroll_bg_->set_scroll_bar_opacity(0);
  scroll_bg_->set_content_size(design_size());
}

void BackgroundView::RefreshData() {
  const int chapter = RuntimeInfo::SharedRuntimeInfo().cur_chapter_cls_id();
  DecorationCollection& collection = RuntimeInfo::SharedDecorationCollection();
  collection.ClearGameDecorations();
  collection.InitGameDecorations(chapter);

  std::vector<DecorateInfo*> owned;
  User().GetDecorateList().GetChapterDecorations(chapter, owned);
  for (int index = 0; index < std::ssize(owned); ++index) {
    Node* slot = GetNumberedChild(panel_decorate_, "Panel_decorate", index + 1);
    // The collection comes from the chapter's table and the list from the player's record, so the two can differ in
    // length; the call on a decoration that is not there would crash.
    GameDecoration* decoration = collection.game_decoration_for_index(index);
    if (decoration) decoration->InitDecoration(owned[index]->static_decorate().cls_id(), slot, true);
  }
  RefreshBg(true);
}

void BackgroundView::RefreshBg(bool play_music) {
  const ScreenManager& screens = ScreenManager::SharedSceneManager();
  if (screens.IsCurSceneGamePlay()) LayOutForPlay();
  if (screens.IsCurSceneDecoration()) LayOutForDecorating();
  if (play_music) PlayBgm();
}

void BackgroundView::LayOutForPlay() {
  const float editor_width = Common::SharedFitResolution().editor_resolution().width;
  scroll_bg_->set_enabled(false);
  scroll_bg_->JumpToPercent(0);
  // A picture of no width would make the scale infinite, and the backdrop would vanish.
  if (img_bg_->width() > 0) node_bg_->set_scale(editor_width / img_bg_->width());
  node_bg_->set_position_x((design_size().width - editor_width) / 2);
  panel_decorate_->set_opacity(255);
}

void BackgroundView::LayOutForDecorating() {
  scroll_bg_->JumpToPercent(kDecoratingStartPercent);
  scroll_bg_->set_enabled(true);
  scroll_bg_->set_position(0, 0);
  node_bg_->set_scale(1);
  node_bg_->set_position_x(0);

  const ChapterInfo* chapter = RuntimeInfo::SharedRuntimeInfo().GetSelectChapterInfo();
  const int index = chapter ? chapter->GetNeedLevelUpDecorateIndex() : -1;
  if (index == -1) return;
  Delay(ScreenManager::SharedSceneManager().scene_translate_duration(), [this, index] {
    const GameDecoration* decoration = RuntimeInfo::SharedDecorationCollection().game_decoration_for_index(index);
    if (decoration) ScrollToItem(scroll_bg_, decoration->GetRecommendDecorationWidget(), true, 0, kScrollSeconds);
  });
}

void BackgroundView::PlayBgm() {
  // With no chapter selected there is no music to choose, and reading a missing chapter's record would crash.
  if (const ChapterInfo* chapter = RuntimeInfo::SharedRuntimeInfo().GetSelectChapterInfo()) {
    Common::SharedAudio().PlayMusic(chapter->static_chapter().bgm_id());
  }
}
