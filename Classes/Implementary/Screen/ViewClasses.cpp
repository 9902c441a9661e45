// The one place that knows every view class: which id builds which, and the registry's typed getters.

#include <algorithm>

#include "Classes/Implementary/Data/Ids/EViewId.h"
#include "Classes/Implementary/Screen/Background/BackgroundView.h"
#include "Classes/Implementary/Screen/Editor/EditorGrowth.h"
#include "Classes/Implementary/Screen/Editor/EditorLevel.h"
#include "Classes/Implementary/Screen/GameLock/GameLockView.h"
#include "Classes/Implementary/Screen/Loading/LoadingView.h"
#include "Classes/Implementary/Screen/Logo/LogoView.h"
#include "Classes/Implementary/Screen/Map/GameChapterView.h"
#include "Classes/Implementary/Screen/Map/GameMapSelectView.h"
#include "Classes/Implementary/Screen/Map/GameMapView.h"
#include "Classes/Implementary/Screen/Menu/Activity/GoodsActivityGameView.h"
#include "Classes/Implementary/Screen/Menu/Activity/GoodsActivityMenuView.h"
#include "Classes/Implementary/Screen/Menu/Activity/LevelsActivityGameView.h"
#include "Classes/Implementary/Screen/Menu/Activity/LevelsActivityMenuView.h"
#include "Classes/Implementary/Screen/Menu/Activity/MultiplePartyGameView.h"
#include "Classes/Implementary/Screen/Menu/Activity/MultiplePartyMenuView.h"
#include "Classes/Implementary/Screen/Menu/Activity/RankActivityGameView.h"
#include "Classes/Implementary/Screen/Menu/Activity/RankActivityMenuView.h"
#include "Classes/Implementary/Screen/Menu/Activity/SinglePartyGameView.h"
#include "Classes/Implementary/Screen/Menu/Activity/SinglePartyMenuView.h"
#include "Classes/Implementary/Screen/Menu/Activity/WelcomePartyMenuView.h"
#include "Classes/Implementary/Screen/Menu/AdRewardMenuView.h"
#include "Classes/Implementary/Screen/Menu/DevelopMenuView.h"
#include "Classes/Implementary/Screen/Menu/EnergyMenuView.h"
#include "Classes/Implementary/Screen/Menu/FacebookMenuView.h"
#include "Classes/Implementary/Screen/Menu/FrameMenuView.h"
#include "Classes/Implementary/Screen/Menu/PlayerLevelUpView.h"
#include "Classes/Implementary/Screen/Menu/RateMenuView.h"
#include "Classes/Implementary/Screen/Menu/RewardMenuView.h"
#include "Classes/Implementary/Screen/Menu/Shop/DaySignMenuView.h"
#include "Classes/Implementary/Screen/Menu/Shop/GiftDoubleMenuView.h"
#include "Classes/Implementary/Screen/Menu/Shop/GiftMenuView.h"
#include "Classes/Implementary/Screen/Menu/Shop/PiggyMenuView.h"
#include "Classes/Implementary/Screen/Menu/Shop/RecommendShopView.h"
#include "Classes/Implementary/Screen/Menu/Shop/ShopView.h"
#include "Classes/Implementary/Screen/Menu/Shop/SubTrialView.h"
#include "Classes/Implementary/Screen/Menu/TutorView.h"
#include "Classes/Implementary/Screen/Menu/WelcomeView.h"
#include "Classes/Implementary/Screen/Msgbox/MsgBoxView.h"
#include "Classes/Implementary/Screen/Msgbox/WebBoxView.h"
#include "Classes/Implementary/Screen/Play/Game/GameContent.h"
#include "Classes/Implementary/Screen/Play/GameMenu.h"
#include "Classes/Implementary/Screen/Play/GameResult.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Implementary/Screen/View.h"
#include "Classes/Implementary/Screen/ViewManager.h"

using namespace engine;

namespace {

// Gives every logic class a builder of the same signature, so that its address fits
// ViewClass::build. T must derive from ViewLogic and take the id in its constructor; the id is
// handed on because one class may serve several ids and has to know which one it is.
template <class T>
ViewLogic* Build(EViewId id) {
  return Make<T>(id);
}

// One row of the table below: what CreateLogic needs to turn an id into a logic object and a
// layer.
struct ViewClass {
  // The search key. The search stops at the first match, so a second row with the same id would
  // have no effect.
  EViewId id;
  // A plain function pointer rather than a std::function, which lets the whole table be a
  // compile-time constant.
  ViewLogic* (*build)(EViewId);
  // Copied into the view when its logic is made. A later View::set_zorder changes that one view
  // and leaves the row as it was.
  EViewZOrder zorder;
};

// A new view class needs a row here; without one its id gets no logic, and View::Create answers
// null. The order of the rows has no meaning, as each id stands in one row only. A class may stand
// under several ids, as GameMapView does for the four maps, and several ids may share a layer. The
// kitchens are left out because CreateLogic takes them as a range.
constexpr ViewClass kViewClasses[] = {
    {EViewId::kLogo, Build<LogoView>, EViewZOrder::kMap},
    {EViewId::kLoading, Build<LoadingView>, EViewZOrder::kLoading},
    {EViewId::kGameLock, Build<GameLockView>, EViewZOrder::kLock},
    {EViewId::kTutor, Build<TutorView>, EViewZOrder::kTutor},
    {EViewId::kMsgBox, Build<MsgBoxView>, EViewZOrder::kMessage},
    {EViewId::kFrameMenu, Build<FrameMenuView>, EViewZOrder::kFrame},
    {EViewId::kShop, Build<ShopView>, EViewZOrder::kShop},
    {EViewId::kChapter, Build<GameChapterView>, EViewZOrder::kPopup},
    {EViewId::kGameMenu, Build<GameMenu>, EViewZOrder::kHud},
    {EViewId::kGameResult, Build<GameResult>, EViewZOrder::kResult},
    {EViewId::kEditorLevel, Build<EditorLevel>, EViewZOrder::kHud},
    {EViewId::kEditorGrowth, Build<EditorGrowth>, EViewZOrder::kHud},
    {EViewId::kEnergyMenu, Build<EnergyMenuView>, EViewZOrder::kPopup},
    {EViewId::kDaySignMenu, Build<DaySignMenuView>, EViewZOrder::kSignIn},
    {EViewId::kRecommendShop, Build<RecommendShopView>, EViewZOrder::kShop},
    {EViewId::kRateMenu, Build<RateMenuView>, EViewZOrder::kPopup},
    {EViewId::kFacebookMenu, Build<FacebookMenuView>, EViewZOrder::kPopup},
    {EViewId::kWelcome, Build<WelcomeView>, EViewZOrder::kShop},
    {EViewId::kGiftMenu, Build<GiftMenuView>, EViewZOrder::kPopup},
    {EViewId::kLevelsActivityGame, Build<LevelsActivityGameView>, EViewZOrder::kPopup},
    {EViewId::kLevelsActivityMenu, Build<LevelsActivityMenuView>, EViewZOrder::kEventMenu},
    {EViewId::kAdRewardMenu, Build<AdRewardMenuView>, EViewZOrder::kPopup},
    {EViewId::kGoodsActivityMenu, Build<GoodsActivityMenuView>, EViewZOrder::kEventMenu},
    {EViewId::kGoodsActivityGame, Build<GoodsActivityGameView>, EViewZOrder::kPopup},
    {EViewId::kRankActivityMenu, Build<RankActivityMenuView>, EViewZOrder::kEventMenu},
    {EViewId::kRankActivityGame, Build<RankActivityGameView>, EViewZOrder::kPopup},
    {EViewId::kPiggyMenu, Build<PiggyMenuView>, EViewZOrder::kPopup},
    {EViewId::kPlayerLevelUp, Build<PlayerLevelUpView>, EViewZOrder::kPopup},
    {EViewId::kWebBox, Build<WebBoxView>, EViewZOrder::kMessage},
    {EViewId::kDevelopMenu, Build<DevelopMenuView>, EViewZOrder::kLock},
    {EViewId::kSubTrial, Build<SubTrialView>, EViewZOrder::kSignIn},
    {EViewId::kSinglePartyMenu, Build<SinglePartyMenuView>, EViewZOrder::kEventMenu},
    {EViewId::kSinglePartyGame, Build<SinglePartyGameView>, EViewZOrder::kPopup},
    {EViewId::kMapSelect, Build<GameMapSelectView>, EViewZOrder::kMap},
    {EViewId::kMultiplePartyMenu, Build<MultiplePartyMenuView>, EViewZOrder::kEventMenu},
    {EViewId::kMultiplePartyGame, Build<MultiplePartyGameView>, EViewZOrder::kPopup},
    {EViewId::kRewardMenu, Build<RewardMenuView>, EViewZOrder::kReward},
    {EViewId::kWelcomePartyMenu, Build<WelcomePartyMenuView>, EViewZOrder::kPopup},
    {EViewId::kGiftDoubleMenu, Build<GiftDoubleMenuView>, EViewZOrder::kPopup},
    {EViewId::kMap1, Build<GameMapView>, EViewZOrder::kMap},
    {EViewId::kMap2, Build<GameMapView>, EViewZOrder::kMap},
    {EViewId::kMap3, Build<GameMapView>, EViewZOrder::kMap},
    {EViewId::kMap4, Build<GameMapView>, EViewZOrder::kMap},
};

// The common body of the getters below. It looks the view up by id and casts its logic to the
// class asked for, so the answer is null when the registry gives no view and also when the logic
// is of another class. The pointer carries no reference: the View owns the logic, so a caller
// should ask again rather than store the result.
template <class T>
T* AddedLogic(const ViewManager& views, EViewId id) {
  // The true here differs from the false with which ViewLogic looks up its own view in editor_root
  // and editor_action; the two kinds of look-up are not interchangeable.
  const View* view = views.GetLayout(id, true);
  return view ? view->logic_cast<T>() : nullptr;
}

}  // namespace

// Called by Init once the tree and the timeline are there. It fills logic_ and zorder_ together,
// from the table or from the kitchen range, whose two end ids both count. For example, kMap3 finds
// its row and becomes a GameMapView on layer kMap, while kKitchen19 has no row and becomes a
// GameContent on layer kKitchen. Any other id leaves logic_ null, which Init takes as a failure.
void View::CreateLogic() {
  // Compares layout_id_ with the id field of each row. The search is linear, which is enough for
  // something done once per built view.
  const auto* known = std::ranges::find(kViewClasses, layout_id_, &ViewClass::id);
  if (known != std::end(kViewClasses)) {
    // The table is asked before the range, so a row given to a kitchen id would win over
    // GameContent.
    logic_ = known->build(layout_id_);
    zorder_ = known->zorder;
  } else if (layout_id_ >= EViewId::kKitchen1 && layout_id_ <= EViewId::kKitchen19) {
    // The kitchens have all the ids between the others.
    logic_ = Build<GameContent>(layout_id_);
    zorder_ = EViewZOrder::kKitchen;
  }
}

// The class named in a getter must be the one that kViewClasses builds for the same id, or a base
// of it. A mismatch still compiles, but the cast then fails and the getter answers null however
// often the view is shown. Callers have to expect null in any case, since the view may not be
// there.
LoadingView* ViewManager::GetLoadingView() const { return AddedLogic<LoadingView>(*this, EViewId::kLoading); }

GameLockView* ViewManager::GetLockView() const { return AddedLogic<GameLockView>(*this, EViewId::kGameLock); }

TutorView* ViewManager::GetTutorView() const { return AddedLogic<TutorView>(*this, EViewId::kTutor); }

// Web boxes have their own id and class on the same layer, so this does not find them;
// GetWebBoxView does.
MsgBoxView* ViewManager::GetMsgBoxView() const { return AddedLogic<MsgBoxView>(*this, EViewId::kMsgBox); }

FrameMenuView* ViewManager::GetMenuFrameView() const { return AddedLogic<FrameMenuView>(*this, EViewId::kFrameMenu); }

// Finds the full shop alone. The recommended shop lies on the same layer but is a separate view
// with its own getter.
ShopView* ViewManager::GetShopView() const { return AddedLogic<ShopView>(*this, EViewId::kShop); }

// Four ids build a GameMapView, so the id comes from ScreenManager instead of being fixed. With
// kMap2 as the current map, a kMap1 view that is still in the registry is passed over, although
// its class would fit.
GameMapView* ViewManager::GetGameMapView() const {
  return AddedLogic<GameMapView>(*this, ScreenManager::SharedSceneManager().GetCurMapLayoutId());
}

// One fixed id, so unlike the map getter above the answer does not hang on which map is current.
GameChapterView* ViewManager::GetChapterView() const { return AddedLogic<GameChapterView>(*this, EViewId::kChapter); }

GameMenu* ViewManager::GetGameMenuView() const { return AddedLogic<GameMenu>(*this, EViewId::kGameMenu); }

GameResult* ViewManager::GetGameResultView() const { return AddedLogic<GameResult>(*this, EViewId::kGameResult); }

// The level and growth editors are separate views on the layer of the game menu, kHud, and each is
// found by its own id.
EditorLevel* ViewManager::GetEditorLevelView() const { return AddedLogic<EditorLevel>(*this, EViewId::kEditorLevel); }

EditorGrowth* ViewManager::GetEditorGrowthView() const {
  return AddedLogic<EditorGrowth>(*this, EViewId::kEditorGrowth);
}

EnergyMenuView* ViewManager::GetEnergyMenuView() const {
  return AddedLogic<EnergyMenuView>(*this, EViewId::kEnergyMenu);
}

DaySignMenuView* ViewManager::GetDaySignMenuView() const {
  return AddedLogic<DaySignMenuView>(*this, EViewId::kDaySignMenu);
}

RecommendShopView* ViewManager::GetRecommendShopView() const {
  return AddedLogic<RecommendShopView>(*this, EViewId::kRecommendShop);
}

RateMenuView* ViewManager::GetRateMenuView() const { return AddedLogic<RateMenuView>(*this, EViewId::kRateMenu); }

FacebookMenuView* ViewManager::GetFacebookMenuView() const {
  return AddedLogic<FacebookMenuView>(*this, EViewId::kFacebookMenu);
}

// Not to be confused with the welcome party menu, which has another id, class and layer.
WelcomeView* ViewManager::GetWelcomeView() const { return AddedLogic<WelcomeView>(*this, EViewId::kWelcome); }

GiftMenuView* ViewManager::GetGiftMenuView() const { return AddedLogic<GiftMenuView>(*this, EViewId::kGiftMenu); }

// The activities that have a game view and a menu view register them as two views, the menu on
// kEventMenu and the game on kPopup. Either getter of such a pair may answer null while the other
// finds its view.
LevelsActivityGameView* ViewManager::GetLevelsActivityGameView() const {
  return AddedLogic<LevelsActivityGameView>(*this, EViewId::kLevelsActivityGame);
}

LevelsActivityMenuView* ViewManager::GetLevelsActivityMenuView() const {
  return AddedLogic<LevelsActivityMenuView>(*this, EViewId::kLevelsActivityMenu);
}

AdRewardMenuView* ViewManager::GetAdRewardMenuView() const {
  return AddedLogic<AdRewardMenuView>(*this, EViewId::kAdRewardMenu);
}

GoodsActivityMenuView* ViewManager::GetGoodsActivityMenuView() const {
  return AddedLogic<GoodsActivityMenuView>(*this, EViewId::kGoodsActivityMenu);
}

GoodsActivityGameView* ViewManager::GetGoodsActivityGameView() const {
  return AddedLogic<GoodsActivityGameView>(*this, EViewId::kGoodsActivityGame);
}

RankActivityMenuView* ViewManager::GetRankActivityMenuView() const {
  return AddedLogic<RankActivityMenuView>(*this, EViewId::kRankActivityMenu);
}

RankActivityGameView* ViewManager::GetRankActivityGameView() const {
  return AddedLogic<RankActivityGameView>(*this, EViewId::kRankActivityGame);
}

PiggyMenuView* ViewManager::GetPiggyMenuView() const { return AddedLogic<PiggyMenuView>(*this, EViewId::kPiggyMenu); }

PlayerLevelUpView* ViewManager::GetPlayerLevelUpView() const {
  return AddedLogic<PlayerLevelUpView>(*this, EViewId::kPlayerLevelUp);
}

WebBoxView* ViewManager::GetWebBoxView() const { return AddedLogic<WebBoxView>(*this, EViewId::kWebBox); }

// Shares the layer kLock with the game lock view, above nothing that this table itself decides:
// the rows only name layers, and EViewZOrder holds their values.
DevelopMenuView* ViewManager::GetDevelopMenuView() const {
  return AddedLogic<DevelopMenuView>(*this, EViewId::kDevelopMenu);
}

SubTrialView* ViewManager::GetSubTrialView() const { return AddedLogic<SubTrialView>(*this, EViewId::kSubTrial); }

SinglePartyMenuView* ViewManager::GetSinglePartyMenuView() const {
  return AddedLogic<SinglePartyMenuView>(*this, EViewId::kSinglePartyMenu);
}

SinglePartyGameView* ViewManager::GetSinglePartyGameView() const {
  return AddedLogic<SinglePartyGameView>(*this, EViewId::kSinglePartyGame);
}

// Lies on the same layer as the maps but has its own fixed id, so GetGameMapView is no substitute
// for it.
GameMapSelectView* ViewManager::GetGameMapSelectView() const {
  return AddedLogic<GameMapSelectView>(*this, EViewId::kMapSelect);
}

MultiplePartyMenuView* ViewManager::GetMultiplePartyMenuView() const {
  return AddedLogic<MultiplePartyMenuView>(*this, EViewId::kMultiplePartyMenu);
}

MultiplePartyGameView* ViewManager::GetMultiplePartyGameView() const {
  return AddedLogic<MultiplePartyGameView>(*this, EViewId::kMultiplePartyGame);
}

RewardMenuView* ViewManager::GetRewardMenuView() const {
  return AddedLogic<RewardMenuView>(*this, EViewId::kRewardMenu);
}

// Its row puts it on kPopup, unlike the single and multiple party menus, which are on kEventMenu.
WelcomePartyMenuView* ViewManager::GetWelcomePartyMenuView() const {
  return AddedLogic<WelcomePartyMenuView>(*this, EViewId::kWelcomePartyMenu);
}

GiftDoubleMenuView* ViewManager::GetGiftDoubleMenuView() const {
  return AddedLogic<GiftDoubleMenuView>(*this, EViewId::kGiftDoubleMenu);
}

// Every kitchen id builds a GameContent, so ScreenManager has to say which one belongs to the
// current chapter. Kitchens of other chapters are not found, and an id that is no kitchen gives
// null through the cast.
GameContent* ViewManager::GetGameContentView() const {
  return AddedLogic<GameContent>(*this, ScreenManager::SharedSceneManager().GetCurChapterContentLayoutId());
}

BackgroundView* ViewManager::GetBackgroudView() const {
  return AddedLogic<BackgroundView>(*this, ScreenManager::SharedSceneManager().GetCurChapterBgLayoutId());
}
