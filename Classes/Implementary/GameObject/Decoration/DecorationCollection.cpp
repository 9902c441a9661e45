/*
 * Keeps one decoration object for each decoration counted in the selected chapter, and passes
 * clearing and recommend updates on to them. The objects start out without info. Until
 * InitDecoration binds one to an id, the lookup by id passes over it, while the lookup by index
 * goes by place in the list. The list holds the references, and the getters hand out plain
 * pointers.
 */
#include "Classes/Implementary/GameObject/Decoration/DecorationCollection.h"

#include "Classes/Implementary/Data/Dynamic/Profile/DecorateInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/DecorateList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Static/StaticDecorateTbl.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"

using namespace kitchen;

bool DecorationCollection::InitGameDecorations(int /*chapter_id*/) {
  const int count =
      User().GetDecorateList().GetChapterDecorationsNum(RuntimeInfo::SharedRuntimeInfo().cur_chapter_cls_id());
  for (int i = 0; i < count; ++i) decorations_.emplace_back(GameDecoration::Create());
  return true;
}

void DecorationCollection::ClearGameDecorations() { decorations_.clear(); }

int DecorationCollection::DecorationsClear() {
  return ForEachEntry(decorations_, &GameDecoration::Clear, "DecorationsClear");
}

int DecorationCollection::UpdateRecommendFlag() {
  const ChapterInfo* chapter = RuntimeInfo::SharedRuntimeInfo().GetSelectChapterInfo();
  // With no chapter selected, -1 stands for no recommendation, so the pass below hides the markers
  // instead of leaving old ones showing.
  const int recommended = chapter ? chapter->GetNeedLevelUpDecorateIndex() : -1;
  return ForEachEntry(
      decorations_,
      [recommended](GameDecoration& decoration) {
        const DecorateInfo* info = decoration.decoratation_info();
        decoration.SetRecommendVisible(info && info->static_decorate().index() == recommended);
      },
      "UpdateRecommendFlag");
}

std::vector<GameDecoration*> DecorationCollection::game_decorations() const {
  return {decorations_.begin(), decorations_.end()};
}

GameDecoration* DecorationCollection::game_decoration(int decoration_id) const {
  return FindItem(decorations_, [decoration_id](const GameDecoration& decoration) {
    // An entry that InitDecoration has not bound yet has null info, and the check makes it a plain
    // mismatch.
    const DecorateInfo* info = decoration.decoratation_info();
    return info && info->static_decorate().cls_id() == decoration_id;
  });
}

GameDecoration* DecorationCollection::game_decoration_for_index(int index) const {
  return EntryAt(decorations_, index, "game_decoration_for_index");
}
