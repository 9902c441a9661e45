#include "Classes/Implementary/Screen/ScreenViews.h"

#include "Classes/Implementary/ActivityManager/ActivityManager.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EViewId.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/ScreenManager.h"

namespace {

using enum EViewId;
using Views = std::vector<EViewId>;

// In these lists kNone stands for a view that is not due.
Views Join(std::initializer_list<Views> parts) {
  Views views;
  for (const Views& part : parts) views.insert(views.end(), part.begin(), part.end());
  std::erase(views, kNone);
  return views;
}

EViewId If(bool due, EViewId view, EViewId otherwise = kNone) { return due ? view : otherwise; }

ActivityManager& Events() { return RuntimeInfo::SharedActivityManager(); }

EViewId Map() { return ScreenManager::SharedSceneManager().GetCurMapLayoutId(); }

EViewId Kitchen() { return ScreenManager::SharedSceneManager().GetCurChapterContentLayoutId(); }

EViewId Gift() {
  if (Runtime().CanShowNewUserGiftMenu()) return kGiftMenu;
  if (Runtime().CanShowGiftDoubleMenu()) return kGiftDoubleMenu;
  return If(Events().CanShowActivityGiftMenu(), kGiftMenu);
}

EViewId GoodsOrRank(EViewId goods, EViewId rank) {
  return Events().HasGoodsActivity() ? goods : If(Events().HasRankActivity(), rank);
}

Views MapPopups() {
  return {If(Runtime().CanShowPiggyMenu(), kPiggyMenu),
          If(Runtime().IsPlayerFulfilLevelUp(), kPlayerLevelUp),
          If(Runtime().CanShowAdReward(), kAdRewardMenu),
          If(Runtime().CanShowRate(), kRateMenu),
          If(Runtime().CanShowFacebook(), kFacebookMenu),
          If(Runtime().CanShowDaySign(), kDaySignMenu),
          Gift(),
          GoodsOrRank(kGoodsActivityMenu, kRankActivityMenu),
          If(Events().HasSingleParty(), kSinglePartyMenu),
          If(Events().HasMultipleParty(), kMultiplePartyMenu),
          If(Events().HasLevelsActivity(), kLevelsActivityMenu),
          If(Events().CanShowPartyWelcome(), kWelcomePartyMenu)};
}

EViewId Welcome() { return If(Runtime().HasWelcome(), kWelcome); }

EViewId Developer() { return If(User().is_dev(), kDevelopMenu); }

bool PlaysLevelsEvent() { return Events().HasLevelsActivity() && Events().IsCurPlayLevelsActivity(); }

// A party level hands its result to the view of its party's kind, which is built while a party of that kind has a
// life. A party that ended as its level was started (its info panel stays open past the end, and the loading takes a
// moment) has none by then: its level would end with no result panel at all, and the player would have no way off
// the play screen. So the view of the party being played is built as well.
Views Results() {
  const bool in_party = Events().IsCurPlayParty();
  const bool single = (in_party && Events().HasSingleParty()) || Events().GetCurPlaySingleParty() != nullptr;
  const bool multiple = (in_party && Events().HasMultipleParty()) || Events().GetCurPlayMultipleParty() != nullptr;
  return {If(single, kSinglePartyGame), If(multiple, kMultiplePartyGame, kGameResult)};
}

}  // namespace

Views ViewsToOpen(EGameScreenID screen) {
  switch (screen) {
    case EGameScreenID::kGameMap:
      return Join({{kGameLock, Map()},
                   MapPopups(),
                   {Welcome(), kChapter, kEnergyMenu, kFrameMenu, kShop, kRewardMenu, kMsgBox, kRecommendShop, kTutor,
                    kWebBox, Developer()}});
    case EGameScreenID::kGamePlay:
      return Join({{kGameLock, kEnergyMenu, kMsgBox, Kitchen(), kGameMenu, kRecommendShop, Gift()},
                   {If(PlaysLevelsEvent(), kLevelsActivityGame), GoodsOrRank(kGoodsActivityGame, kRankActivityGame)},
                   Results(),
                   {kTutor}});
    case EGameScreenID::kDecorate:
      // The chapter background is asked for even though no chapter has a layer of its own (its id is 0).
      return {
          kGameLock, kShop,      kRewardMenu, kMsgBox, ScreenManager::SharedSceneManager().GetCurChapterBgLayoutId(),
          kChapter,  kFrameMenu, kTutor};
    default:
      return ViewsToLoad(screen);
  }
}

Views ViewsToLoad(EGameScreenID screen) {
  switch (screen) {
    case EGameScreenID::kLogo:
      return {kLogo, kMsgBox, kGameLock};
    case EGameScreenID::kLoading:
      return {kLoading};
    case EGameScreenID::kGameMap:
      return Join({{Map(), kFrameMenu, kEnergyMenu, kChapter},
                   MapPopups(),
                   // The chapter panel is named twice; the second one adds nothing to the list.
                   {kTutor, kChapter, kShop, kRewardMenu, kRecommendShop, Welcome(), kWebBox, Developer()}});
    case EGameScreenID::kGamePlay:
      return Join({{Kitchen(), kGameMenu, kEnergyMenu, Gift()},
                   {If(PlaysLevelsEvent(), kLevelsActivityGame, GoodsOrRank(kGoodsActivityGame, kRankActivityGame))},
                   Results()});
    case EGameScreenID::kDecorate:
      return {kFrameMenu, kChapter, kTutor};
    case EGameScreenID::kEditorLevel:
      return {kEditorLevel, kMsgBox};
    case EGameScreenID::kEditorGrowth:
      return {kEditorGrowth, kMsgBox};
    case EGameScreenID::kMapSelect:
      return {kMapSelect};
    default:
      return {};
  }
}

Views ViewsToUnload(EGameScreenID screen) {
  switch (screen) {
    case EGameScreenID::kLogo:
      return {kLogo};
    case EGameScreenID::kGameMap:
      return {Map(),
              kFrameMenu,
              kPiggyMenu,
              kPlayerLevelUp,
              kAdRewardMenu,
              kEnergyMenu,
              kChapter,
              kRateMenu,
              kFacebookMenu,
              kDaySignMenu,
              kGiftMenu,
              kGiftDoubleMenu,
              kShop,
              kRewardMenu,
              kLevelsActivityMenu,
              kGoodsActivityMenu,
              kRankActivityMenu,
              kSinglePartyMenu,
              kMultiplePartyMenu,
              kWelcomePartyMenu,
              kWelcome,
              kWebBox,
              kDevelopMenu,
              kSubTrial};
    case EGameScreenID::kGamePlay:
      return {Kitchen(),           kGameMenu,          kGameResult,       kEnergyMenu,
              kLevelsActivityGame, kGoodsActivityGame, kRankActivityGame, kSinglePartyGame,
              kMultiplePartyGame,  kGiftMenu,          kGiftDoubleMenu};
    case EGameScreenID::kDecorate:
      return {kFrameMenu, kChapter};
    case EGameScreenID::kEditorLevel:
      return {kEditorLevel};
    case EGameScreenID::kEditorGrowth:
      return {kEditorGrowth};
    case EGameScreenID::kMapSelect:
      return {kMapSelect};
    default:
      return {};
  }
}
