/*
 * Decides which activity menu, gift offer, reward or quit warning the player sees next, and opens
 * it. A check asks the player's activity list for a fitting activity, fetches the matching view
 * from the view manager and calls one of its Enter methods with the caller's callbacks. The answer
 * mostly tells whether a view took over: on false the caller goes on by itself, on true the
 * callbacks carry the flow further. Some checks pass a callback that runs the check again, which
 * shows several menus one after another. The methods use no fields of their own; what they share
 * lives in User(), RuntimeInfo and the screen and view managers.
 */
#include "Classes/Implementary/ActivityManager/ActivityManager.h"

#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EActivityType.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Ids/EViewId.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/EScreenAppointStateType.h"
#include "Classes/Implementary/Screen/GameScreen.h"
#include "Classes/Implementary/Screen/Menu/Activity/GoodsActivityGameView.h"
#include "Classes/Implementary/Screen/Menu/Activity/GoodsActivityMenuView.h"
#include "Classes/Implementary/Screen/Menu/Activity/LevelsActivityGameView.h"
#include "Classes/Implementary/Screen/Menu/Activity/LevelsActivityMenuView.h"
#include "Classes/Implementary/Screen/Menu/Activity/MultiplePartyMenuView.h"
#include "Classes/Implementary/Screen/Menu/Activity/PartyMenuView.h"
#include "Classes/Implementary/Screen/Menu/Activity/QuitWarningView.h"
#include "Classes/Implementary/Screen/Menu/Activity/RankActivityGameView.h"
#include "Classes/Implementary/Screen/Menu/Activity/RankActivityMenuView.h"
#include "Classes/Implementary/Screen/Menu/Activity/SinglePartyGameView.h"
#include "Classes/Implementary/Screen/Menu/Activity/SinglePartyMenuView.h"
#include "Classes/Implementary/Screen/Menu/Activity/WelcomePartyMenuView.h"
#include "Classes/Implementary/Screen/Menu/Shop/GiftDoubleMenuView.h"
#include "Classes/Implementary/Screen/Menu/Shop/GiftMenuView.h"
#include "Classes/Implementary/Screen/Msgbox/MsgBoxView.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Implementary/Screen/View.h"
#include "Classes/Implementary/Screen/ViewManager.h"

namespace {

using engine::Callback;

ActivityList& Activities() { return User().GetActivityList(); }
// The state type kept by the screen manager. Lost party rewards are offered in kNormal alone, and
// the goods tips in three other states.
EScreenAppointStateType HandOver() { return ScreenManager::SharedSceneManager().screen_appoint_state().state_type(); }

// A view that is not on this screen opens nothing.
template <typename View, typename Enter, typename... Args>
bool Open(View* view, Enter enter, const Args&... args) {
  // The callers name the Enter method as a pointer to member. Without a view the arguments are
  // dropped, so a callback among them is not called here.
  if (view) std::invoke(enter, view, args...);
  return view != nullptr;
}

// Shows the help of the activity in the menu for its type. With `join` the activity is started as
// well, but not until its view is known to exist, so a missing view leaves it unstarted.
bool OpenHelp(ActivityInfo* activity, bool join, const Callback& on_button, const Callback& on_close) {
  // The pack `party` is empty except for the single party, whose EnterHelp takes the activity as
  // its first argument.
  const auto open = [&](auto* view, auto... party) {
    if (!view) return false;
    if (join) activity->StartActivity();
    view->EnterHelp(party..., on_button, on_close);
    return true;
  };
  switch (activity->type()) {
    case EActivityType::kLevels:
      return open(Views().GetLevelsActivityMenuView());
    case EActivityType::kGoods:
      return open(Views().GetGoodsActivityMenuView());
    case EActivityType::kRank:
      return open(Views().GetRankActivityMenuView());
    case EActivityType::kSingleParty:
      return open(Views().GetSinglePartyMenuView(), activity);
    case EActivityType::kMultipleParty:
      return open(Views().GetMultiplePartyMenuView());
    default:
      return false;
  }
}

// Shows the help of an activity already in progress, hence without joining. With first_login_only
// set, a second login on the same day returns false before any activity is looked up.
bool Remind(EActivityType type, const Callback& on_button, const Callback& on_close, bool first_login_only) {
  if (first_login_only && !User().IsToday1stLogin()) return false;
  ActivityInfo* activity = Activities().GetProgressActivity(type);
  return activity && activity->CanAddProgress() && OpenHelp(activity, /*join=*/false, on_button, on_close);
}

// A big party may begin on a map that was loaded without the party's menu.
SinglePartyMenuView* NeedSinglePartyMenu() {
  GameScreen* screen = ScreenManager::SharedSceneManager().current_scene();
  // The layer is added just when the menu is missing, and the menu is then looked up afresh. The
  // result can still be null, for instance without a current screen, so callers test it.
  if (screen && !Views().GetSinglePartyMenuView()) screen->AddDynamicLayer(EViewId::kSinglePartyMenu);
  return Views().GetSinglePartyMenuView();
}

// Offers a gift pack through the revive pair of calls during play and through the normal pair
// elsewhere; the check and the handler must come from the same pair. The handler runs only once
// the check has passed and the view exists, so an offer that cannot be shown is not handled as
// shown.
template <typename View>
bool OfferGift(ActivityInfo* activity, View* view, const Callback& then) {
  if (!activity) return false;
  const bool is_playing = RuntimeInfo::SharedRuntimeInfo().IsGamePlayScreen();
  if (!(is_playing ? activity->CheckGiftRevivePop() : activity->CheckGiftNormalPop()) || !view) return false;
  if (is_playing) {
    activity->HandleGiftRevivePop();
  } else {
    activity->HandleGiftNormalPop();
  }
  view->EnterActivityGiftMenu(activity, then, /*by_player=*/false);
  return true;
}

// An open info panel is left first, and the reward follows from its exit callback; otherwise the
// reward opens at once. Both ways return true, so the caller must not go on by itself.
bool OpenPartyReward(PartyMenuView* view, const Callback& enter_reward) {
  if (!view) return false;
  if (view->is_show_info()) {
    view->ExitInfo(enter_reward);
  } else {
    enter_reward();
  }
  return true;
}

// Serves the levels, goods and rank activities. Parties fall to the default and return false,
// since they have reward checks of their own.
bool OpenReward(const ActivityInfo& activity, const Callback& then) {
  switch (activity.type()) {
    case EActivityType::kLevels: {
      // Short of the final objective, and with time left, the player may choose to go on instead.
      const bool is_over = activity.IsTimeOut() || activity.CanGetFinalReward();
      return Open(Views().GetLevelsActivityMenuView(),
                  is_over ? &LevelsActivityMenuView::EnterReward : &LevelsActivityMenuView::EnterKeep, then);
    }
    case EActivityType::kGoods:
      return Open(Views().GetGoodsActivityMenuView(), &GoodsActivityMenuView::EnterReward, then);
    case EActivityType::kRank:
      if (activity.CanGetRankReward())
        return Open(Views().GetRankActivityMenuView(), &RankActivityMenuView::EnterRankReward, then);
      // Without a rank reward the info is shown instead, and `then` fills both callbacks, so the
      // flow goes on through either of them.
      return Open(Views().GetRankActivityMenuView(), &RankActivityMenuView::EnterInfo, then, then);
    default:
      return false;
  }
}

// Accepts null, which counts as nothing to lose. An activity that can take no more progress, or
// has none yet, does not count either.
bool HasProgressAtStake(const ActivityInfo* activity) {
  return activity && activity->CanAddProgress() && !activity->IsActivityProgressNull();
}

// Null for a missing activity as well as for one of another type, so callers can pass a lookup
// straight in.
ActivityInfo* OfKind(ActivityInfo* activity, EActivityType type) {
  return activity && activity->type() == type ? activity : nullptr;
}

}  // namespace

void ActivityManager::SetCurPlayParty(int id) { Activities().set_cur_play_party_id(id); }
bool ActivityManager::IsCurPlayParty() const { return Activities().IsCurPlayParty(); }
ActivityInfo* ActivityManager::GetCurPlayParty() const { return Activities().GetCurPlayParty(); }
ActivityInfo* ActivityManager::GetCurPlaySingleParty() const {
  return OfKind(GetCurPlayParty(), EActivityType::kSingleParty);
}
ActivityInfo* ActivityManager::GetCurPlayMultipleParty() const {
  return OfKind(GetCurPlayParty(), EActivityType::kMultipleParty);
}

// Judged by the level being entered, not by whether an activity is running: its chapter must list
// it as an activity level. No level or no chapter gives false.
bool ActivityManager::IsCurPlayLevelsActivity() const {
  const LevelInfo* level = RuntimeInfo::SharedRuntimeInfo().GetEnterLevelInfo();
  const ChapterInfo* chapter = level ? level->GetChapterInfo() : nullptr;
  return chapter && chapter->IsActivityLevel(level);
}

bool ActivityManager::HasLevelsActivity() const { return Activities().HasLife(EActivityType::kLevels, true); }
bool ActivityManager::HasGoodsActivity() const { return Activities().HasLife(EActivityType::kGoods, true); }
bool ActivityManager::HasRankActivity() const { return Activities().HasLife(EActivityType::kRank, true); }
bool ActivityManager::HasSingleParty() const { return Activities().HasLife(EActivityType::kSingleParty, true); }
bool ActivityManager::HasMultipleParty() const { return Activities().HasLife(EActivityType::kMultipleParty, true); }
bool ActivityManager::CanShowPartyWelcome() const { return Activities().GetComingBigParty() != nullptr; }
ActivityInfo* ActivityManager::GetGiftRunningActivity(bool two_packs) const {
  return Activities().GetRunningGiftActivity(two_packs);
}

// Welcomes the player to a coming big party. Showing the welcome does not start the party; the two
// callbacks do, one leading on to the help and the other to the refreshed activity buttons.
bool ActivityManager::CheckPartyWelcomeMenu(const Callback& on_button, const Callback& on_close) {
  // The callbacks run after this method has returned, so they hold a counted reference that keeps
  // the party alive until then.
  const engine::RefPtr<ActivityInfo> party = Activities().GetComingBigParty();
  if (!party) return false;
  const Callback join = [party, on_button, on_close] {
    // The menu is sought first, so that the party is not started without a place to show its help.
    if (SinglePartyMenuView* menu = NeedSinglePartyMenu()) {
      party->StartActivity();
      menu->EnterHelp(party.get(), on_button, on_close);
    }
  };
  const Callback close = [party, on_close] {
    // Closing the welcome starts the party too. The menu is needed just when StartActivity
    // succeeds, and on_close runs whatever came of it.
    if (SinglePartyMenuView* menu = party->StartActivity() ? NeedSinglePartyMenu() : nullptr) {
      menu->RefreshActivityBtns(true);
      menu->ShowBtnsUI();
    }
    engine::Call(on_close);
  };
  return Open(Views().GetWelcomePartyMenuView(), &WelcomePartyMenuView::EnterWelcome, join, close);
}

// Shows the new activities one after another. With two waiting, closing the first menu opens the
// second, and closing that one finds no more and calls on_close. The button callback is passed on
// unwrapped, so a press does not lead to the next menu. The callback captures `this`, so the
// manager must outlive the open menus.
bool ActivityManager::CheckNewRunningActivityMenu(const Callback& on_button, const Callback& on_close) {
  return CheckNewRunningActivityMenu(Activities().CheckNewRunningActivity(), on_button, [this, on_button, on_close] {
    if (!CheckNewRunningActivityMenu(on_button, on_close)) engine::Call(on_close);
  });
}

bool ActivityManager::CheckNewRunningActivityMenu(ActivityInfo* activity, const Callback& on_button,
                                                  const Callback& on_close) {
  if (!activity) return false;
  // A big single party gets its welcome first. CheckPartyWelcomeMenu looks the party up by itself,
  // and when it finds none or has no view, the ordinary help below opens instead.
  if (OfKind(activity, EActivityType::kSingleParty) && activity->IsBigParty() &&
      CheckPartyWelcomeMenu(on_button, on_close))
    return true;
  return OpenHelp(activity, /*join=*/true, on_button, on_close);
}

// This and the four checks after it differ in the activity type alone; Remind holds their shared
// rules.
bool ActivityManager::CheckLevelsActivityMenu(const Callback& on_button, const Callback& on_close,
                                              bool first_login_only) {
  return Remind(EActivityType::kLevels, on_button, on_close, first_login_only);
}

bool ActivityManager::CheckGoodsActivityMenu(const Callback& on_button, const Callback& on_close,
                                             bool first_login_only) {
  return Remind(EActivityType::kGoods, on_button, on_close, first_login_only);
}

bool ActivityManager::CheckRankActivityMenu(const Callback& on_button, const Callback& on_close,
                                            bool first_login_only) {
  return Remind(EActivityType::kRank, on_button, on_close, first_login_only);
}

bool ActivityManager::CheckSinglePartyMenu(const Callback& on_button, const Callback& on_close, bool first_login_only) {
  return Remind(EActivityType::kSingleParty, on_button, on_close, first_login_only);
}

bool ActivityManager::CheckMultiplePartyMenu(const Callback& on_button, const Callback& on_close,
                                             bool first_login_only) {
  return Remind(EActivityType::kMultipleParty, on_button, on_close, first_login_only);
}

// The new user's gift goes before activity gifts. The double pack is tried first, and the single
// one is looked up only when the double was not shown.
bool ActivityManager::CheckActivityGiftMenu(const Callback& then) {
  if (RuntimeInfo::SharedRuntimeInfo().CanShowNewUserGiftMenu()) return false;
  return OfferGift(GetGiftRunningActivity(true), Views().GetGiftDoubleMenuView(), then) ||
         OfferGift(GetGiftRunningActivity(false), Views().GetGiftMenuView(), then);
}

// Shows the standing of a running party after a level. The answer tells whether the level was
// played for a party, not whether a view opened: a party that has stopped running shows nothing
// and can still give true.
bool ActivityManager::HandlePartyLevelResult(const Callback& /*then*/) {
  if (ActivityInfo* party = GetCurPlayParty(); party && party->IsRunning()) {
    if (GetCurPlaySingleParty())
      Open(Views().GetSinglePartyMenuView(), &SinglePartyMenuView::EnterInfo, party, Callback());
    if (GetCurPlayMultipleParty())
      Open(Views().GetMultiplePartyMenuView(), &MultiplePartyMenuView::EnterInfo, Callback());
  }
  return IsCurPlayParty();
}

// Works through the waiting rewards, parties first. For other activities the callback repeats this
// check, so with two rewards waiting the first leads to the second, and `then` runs once nothing
// more opens. A party reward gets `then` directly, which ends the round there.
bool ActivityManager::CheckActivityReward(const Callback& then) {
  if (CheckSinglePartyLostReward(then) || CheckMultiplePartyLostReward(then)) return true;
  const ActivityInfo* activity = Activities().GetCanRewardActivity(EActivityType::kAny);
  return activity && OpenReward(*activity, [this, then] {
           if (!CheckActivityReward(then)) engine::Call(then);
         });
}

bool ActivityManager::CheckSinglePartyReward(const Callback& then) {
  // The reward may open later, after the info panel has closed, so the party is held by a counted
  // reference and the view is fetched again inside the callback.
  const engine::RefPtr<ActivityInfo> party = Activities().GetCanRewardActivity(EActivityType::kSingleParty);
  return party && OpenPartyReward(Views().GetSinglePartyMenuView(), [party, then] {
           Open(Views().GetSinglePartyMenuView(), &SinglePartyMenuView::EnterReward, party.get(), then);
         });
}

bool ActivityManager::CheckMultiplePartyReward(const Callback& then) {
  // EnterReward of this view takes no party, so finding one is enough and nothing needs to be
  // held.
  return Activities().GetCanRewardActivity(EActivityType::kMultipleParty) &&
         OpenPartyReward(Views().GetMultiplePartyMenuView(), [then] {
           Open(Views().GetMultiplePartyMenuView(), &MultiplePartyMenuView::EnterReward, then);
         });
}

// The reward check limited to the kNormal state. CheckActivityReward goes through this one, while
// a direct call of CheckSinglePartyReward works in any state.
bool ActivityManager::CheckSinglePartyLostReward(const Callback& then) {
  return HandOver() == EScreenAppointStateType::kNormal && CheckSinglePartyReward(then);
}
bool ActivityManager::CheckMultiplePartyLostReward(const Callback& then) {
  return HandOver() == EScreenAppointStateType::kNormal && CheckMultiplePartyReward(then);
}

// Warns before the player leaves a level and loses progress. True means that the matter is in
// hand: a warning is open, or `quit` has already been called. On false neither callback was used,
// and the caller does the leaving.
bool ActivityManager::CheckActivityQuit(const Callback& keep, const Callback& quit) {
  const auto warn = [&](QuitWarningView* view) { return Open(view, &QuitWarningView::EnterQuit, keep, quit); };
  if (const ActivityInfo* party = GetCurPlaySingleParty()) {
    // The order counts: the warning opens only if there is progress to lose and it is not at a new
    // group. In a party without progress, for example, `quit` runs at once and the answer is still
    // true.
    if (!HasProgressAtStake(party) || party->IsActivityProgressNewGroup() || !warn(Views().GetSinglePartyGameView()))
      engine::Call(quit);
    return true;
  }
  // Progress in the activity is not enough; the level being left must belong to it. Otherwise the
  // goods and rank activities below get their turn.
  if (HasProgressAtStake(Activities().GetProgressLevelsActivity()) && IsCurPlayLevelsActivity() &&
      warn(Views().GetLevelsActivityGameView()))
    return true;

  const ActivityInfo* activity = Activities().GetProgressActivity(EActivityType::kAny);
  // Goods and rank activities warn only if the current level also reports activity goods through
  // ExsitActivityGoodsNum().
  if (!activity || !RuntimeInfo::SharedGameLevel().ExsitActivityGoodsNum()) return false;
  if (activity->type() == EActivityType::kGoods) return warn(Views().GetGoodsActivityGameView());
  return activity->type() == EActivityType::kRank && warn(Views().GetRankActivityGameView());
}

// Offers a new start when the levels activity in progress is marked as given up; false without
// such an activity or its view.
bool ActivityManager::CheckLevelsActivityStartover(const Callback& then) {
  const ActivityInfo* activity = Activities().GetProgressLevelsActivity();
  return activity && activity->IsGiveUpProgress() &&
         Open(Views().GetLevelsActivityMenuView(), &LevelsActivityMenuView::EnterStartover, then);
}

bool ActivityManager::CheckGoodsActivityTips(const Callback& then) {
  using enum EScreenAppointStateType;
  // The tips belong to these three states; in any other the method returns before looking at
  // levels or activities.
  if (HandOver() != kFailedBack && HandOver() != kPauseQuit && HandOver() != kFailedPromote) return false;
  const LevelInfo* level = User().GetLevelList().GetLastLevel();
  // No tips without a last level, after a hard one, or with no goods activity in progress.
  if (!level || level->IsHardLevel() || !Activities().GetProgressGoodsActivity(false)) return false;
  return MsgBoxView::Tell(EStringId::kGoodsEventLostTips, then, then, true, true, true, true, EStringId::kNone);
}
