/*
 * Shows one decoration as a set of pictures found by name under its node, and makes them tappable
 * on the decorate screen. InitDecoration has to come first, since it sets the node and the info
 * that the other methods work from. Pictures are looked up again on each call and not cached, so
 * without info the refresh methods have nothing to loop over. A finished tap makes this the
 * collection's current decoration.
 */
#include "Classes/Implementary/GameObject/Decoration/GameDecoration.h"

#include "Classes/Implementary/Data/Dynamic/Profile/DecorateList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EGameObjectType.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/StaticDecorateTbl.h"
#include "Classes/Implementary/GameObject/Decoration/DecorationCollection.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/EGameScreenID.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Implementary/Screen/ViewLogic.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Engine/Base/Log.h"
#include "Engine/Input/Touch.h"
#include "Engine/Scene/Node.h"
#include "Engine/UI/CheckBox.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Widget.h"

using namespace engine;
using namespace kitchen;

GameDecoration::GameDecoration() { set_obj_type(EGameObjectType::kDecoration); }

GameDecoration* GameDecoration::Create() { return Make<GameDecoration>(); }

void GameDecoration::InitDecoration(int decoration_id, Node* node, bool capture) {
  InitObj(node, capture);
  info_ = User().GetDecorateList().decorate_info(decoration_id);
  if (!Verify(info_, "InitDecoration")) return;
  Reset();
  RefreshDecorationRes();
  const bool is_for_sale = ScreenManager::SharedSceneManager().GetLoadingScreenId() == EGameScreenID::kDecorate;
  // On the decorate screen a decoration shows whatever its condition says, so that it can be
  // bought. Elsewhere it has to meet the condition for the entered level.
  SetVisible(is_for_sale || info_->CheckCondition(EnteredLevelId()));
  // This has to follow RefreshDecorationRes, which may show the level marks and the recommend
  // marker that this call hides again when the decoration is not for sale.
  SetDecorationTouch(is_for_sale);
  RefreshText();
}

void GameDecoration::Reset() {
  if (info_) SetVisible(true);
}

std::vector<ImageView*> GameDecoration::pictures() const {
  std::vector<ImageView*> found;
  if (!info_) return found;
  // Names count from 1 while indexes count from 0: index 2 looks for Image_3_1, then Image_3_2,
  // and stops at the first name that is missing. A gap in the numbering therefore hides the
  // pictures after it.
  const std::string prefix = Numbered("Image_", info_->static_decorate().index() + 1) + "_";
  while (auto* picture = FindChild<ImageView>(node(), Numbered(prefix, SizeOf(found) + 1))) found.push_back(picture);
  return found;
}

void GameDecoration::RefreshDecorationRes() {
  if (!info_) return;
  for (ImageView* picture : pictures()) {
    picture->set_auto_size(true);
    LoadPicture(picture, info_->GetCurDecorateRes());
    RefreshLevelMarks(picture);
  }
  const ChapterInfo* chapter = info_->GetChapterInfo();
  SetRecommendVisible(chapter && chapter->GetNeedLevelUpDecorateIndex() == info_->static_decorate().index());
}

void GameDecoration::RefreshLevelMarks(Node* picture) const {
  Node* marks = FindChild(picture, "Image_level");
  SetShown(marks, info_->IsPassConditionLevel());
  if (!info_->IsPassConditionLevel()) return;
  for (int level = 1; level <= info_->level_max(); ++level) {
    // Marks count from 1 and the level index from 0, so a current index of 1 selects marks 1 and 2
    // and clears the rest up to level_max.
    auto* mark = FindChild<CheckBox>(marks, Numbered("CheckBox_level", level));
    if (mark) mark->set_selected(level <= info_->cur_level_index() + 1);
  }
}

void GameDecoration::RefreshText() {
  for (const ImageView* picture : pictures()) {
    auto* words = FindChild<Text>(FindChild(picture, "Image_recommend"), "Text_recommed");
    if (words) ViewLogic::SetText(words, EStringId::kRecommended);
  }
}

void GameDecoration::SetRecommendVisible(bool visible) {
  for (const ImageView* picture : pictures()) {
    Node* marker = FindChild(picture, "Image_recommend");
    SetShown(marker, visible);
    if (visible) Actions().UIBtnIdle(marker, 0, false);
  }
}

void GameDecoration::SetDecorationTouch(bool touchable) {
  for (ImageView* picture : pictures()) {
    picture->set_enabled(touchable);
    if (touchable) {
      ListenForTaps(*picture);
    } else {
      // Touch and markers go together: a later RefreshDecorationRes or SetRecommendVisible can
      // bring these back, so a decoration that is not for sale needs this call again afterwards.
      SetShown(FindChild(picture, "Image_level"), false);
      SetShown(FindChild(picture, "Image_recommend"), false);
    }
  }
}

void GameDecoration::ListenForTaps(Widget& picture) {
  picture.set_touch_handler(Guard([this](Widget&, ETouchPhase phase) {
    // A move keeps the tint from the start of the touch. The phases other than began and moved
    // restore white, so a touch that does not end as a tap leaves no tint behind.
    if (phase == ETouchPhase::kMoved) return;
    node()->set_color(phase == ETouchPhase::kBegan ? kPressedTint : Color::kWhite);
    if (phase != ETouchPhase::kEnded) return;
    RuntimeInfo::SharedDecorationCollection().set_current_game_decoration(this);
    Verify(ViewManager::SharedViewManager().GetChapterView(), "operator()");
  }));
}

Widget* GameDecoration::GetRecommendDecorationWidget() const {
  return FindItem(pictures(), [](const ImageView& picture) {
    const Node* marker = FindChild(&picture, "Image_recommend");
    return marker && marker->visible();
  });
}

Widget* GameDecoration::GetOneDecorationWidget() const { return FindChild<Widget>(node(), "Image_1_1"); }
