#pragma once

#include <map>
#include <string>

#include "Engine/Base/Ref.h"

class AdRewardMenuView;
class BackgroundView;
class DaySignMenuView;
class DevelopMenuView;
class EditorGrowth;
class EditorLevel;
class EnergyMenuView;
class FacebookMenuView;
class FrameMenuView;
class GameChapterView;
class GameContent;
class GameLockView;
class GameMapSelectView;
class GameMapView;
class GameMenu;
class GameResult;
class GiftDoubleMenuView;
class GiftMenuView;
class GoodsActivityGameView;
class GoodsActivityMenuView;
class LevelsActivityGameView;
class LevelsActivityMenuView;
class LoadingView;
class MsgBoxView;
class MultiplePartyGameView;
class MultiplePartyMenuView;
class PiggyMenuView;
class PlayerLevelUpView;
class RankActivityGameView;
class RankActivityMenuView;
class RateMenuView;
class RecommendShopView;
class RewardMenuView;
class ShopView;
class SinglePartyGameView;
class SinglePartyMenuView;
class SubTrialView;
class TutorView;
class View;
class WebBoxView;
class WelcomePartyMenuView;
class WelcomeView;
enum class EViewId : int;

// The registry of built views. It makes a view on demand, holds it while it is on a screen (and afterwards, if it was
// slow to build), and caches the text of every layout file that it has read.
class ViewManager {
 public:
  static ViewManager& SharedViewManager();
  ~ViewManager();

  // The view, built if need be and marked as added; null when it cannot be built.
  View* AddLayout(EViewId id);
  View* GetLayout(EViewId id, bool only_added) const;
  // True when the view was released, false when it was kept or absent.
  bool RemoveLayout(EViewId id);
  bool ExsitLayout(EViewId id) const;
  void Clear();

  // Makes views look quick to build, so that their next removal releases them.
  void ResetLayoutsLoadSec();
  void ResetLayoutLoadSec(EViewId id);
  void SwapZOrder(EViewId first, EViewId second);
  void ResetZOrder(EViewId id);

  std::string GetLayerFilePath(EViewId id) const;
  // Empty when the file cannot be read.
  const std::string& AddLayoutData(EViewId id);
  const std::string* GetLayoutData(EViewId id) const;
  void RemoveLayoutData(EViewId id);
  void RemoveLayoutsAllData();

  // Each is null unless the view has been added, by a screen or by the loading that precedes one.
  LoadingView* GetLoadingView() const;
  GameLockView* GetLockView() const;
  TutorView* GetTutorView() const;
  MsgBoxView* GetMsgBoxView() const;
  FrameMenuView* GetMenuFrameView() const;
  ShopView* GetShopView() const;
  GameMapView* GetGameMapView() const;
  GameChapterView* GetChapterView() const;
  GameMenu* GetGameMenuView() const;
  GameResult* GetGameResultView() const;
  EditorLevel* GetEditorLevelView() const;
  EditorGrowth* GetEditorGrowthView() const;
  EnergyMenuView* GetEnergyMenuView() const;
  DaySignMenuView* GetDaySignMenuView() const;
  RecommendShopView* GetRecommendShopView() const;
  RateMenuView* GetRateMenuView() const;
  FacebookMenuView* GetFacebookMenuView() const;
  WelcomeView* GetWelcomeView() const;
  GiftMenuView* GetGiftMenuView() const;
  LevelsActivityGameView* GetLevelsActivityGameView() const;
  LevelsActivityMenuView* GetLevelsActivityMenuView() const;
  AdRewardMenuView* GetAdRewardMenuView() const;
  GoodsActivityMenuView* GetGoodsActivityMenuView() const;
  GoodsActivityGameView* GetGoodsActivityGameView() const;
  RankActivityMenuView* GetRankActivityMenuView() const;
  RankActivityGameView* GetRankActivityGameView() const;
  PiggyMenuView* GetPiggyMenuView() const;
  PlayerLevelUpView* GetPlayerLevelUpView() const;
  WebBoxView* GetWebBoxView() const;
  DevelopMenuView* GetDevelopMenuView() const;
  SubTrialView* GetSubTrialView() const;
  SinglePartyMenuView* GetSinglePartyMenuView() const;
  SinglePartyGameView* GetSinglePartyGameView() const;
  GameMapSelectView* GetGameMapSelectView() const;
  MultiplePartyMenuView* GetMultiplePartyMenuView() const;
  MultiplePartyGameView* GetMultiplePartyGameView() const;
  RewardMenuView* GetRewardMenuView() const;
  WelcomePartyMenuView* GetWelcomePartyMenuView() const;
  GiftDoubleMenuView* GetGiftDoubleMenuView() const;
  GameContent* GetGameContentView() const;
  BackgroundView* GetBackgroudView() const;

 private:
  ViewManager();

  std::map<EViewId, engine::RefPtr<View>> views_;
  std::map<EViewId, std::string> layout_data_;
};

inline ViewManager& Views() { return ViewManager::SharedViewManager(); }
