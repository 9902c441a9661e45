#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/Base/Ref.h"

class ActivityInfo;

// Decides which menu of the timed events is due, and opens it. It keeps no state of its own.
// A Check returns true when it opened a menu, which then owns the continuations; on false it called none of them.
// Of a pair, `on_button` runs from the menu's main button and `on_close` from its close image.
class ActivityManager : public engine::Ref {
 public:
  using Callback = engine::Callback;

  void SetCurPlayParty(int id);
  void ClearCurPlayParty() { SetCurPlayParty(0); }
  bool IsCurPlayParty() const;
  ActivityInfo* GetCurPlayParty() const;
  ActivityInfo* GetCurPlaySingleParty() const;
  ActivityInfo* GetCurPlayMultipleParty() const;
  bool IsCurPlayPartyNeedEnergy() const { return GetCurPlayMultipleParty() != nullptr; }
  bool IsCurPlayLevelsActivity() const;

  bool HasLevelsActivity() const;
  bool HasGoodsActivity() const;
  bool HasRankActivity() const;
  bool HasSingleParty() const;
  bool HasMultipleParty() const;
  bool CanShowPartyWelcome() const;
  ActivityInfo* GetGiftRunningActivity(bool two_packs) const;
  bool CanShowActivityGiftMenu() const { return GetGiftRunningActivity(false) != nullptr; }
  bool CanShowActivityGiftDoubleMenu() const { return GetGiftRunningActivity(true) != nullptr; }

  bool CheckPartyWelcomeMenu(const Callback& on_button, const Callback& on_close);
  // Joins a new event and shows its help; closing that goes on to the next new one.
  bool CheckNewRunningActivityMenu(const Callback& on_button, const Callback& on_close);
  bool CheckNewRunningActivityMenu(ActivityInfo* activity, const Callback& on_button, const Callback& on_close);

  // The help of an event in progress, as a reminder.
  bool CheckLevelsActivityMenu(const Callback& on_button, const Callback& on_close, bool first_login_only);
  bool CheckGoodsActivityMenu(const Callback& on_button, const Callback& on_close, bool first_login_only);
  bool CheckRankActivityMenu(const Callback& on_button, const Callback& on_close, bool first_login_only);
  bool CheckSinglePartyMenu(const Callback& on_button, const Callback& on_close, bool first_login_only);
  bool CheckMultiplePartyMenu(const Callback& on_button, const Callback& on_close, bool first_login_only);

  bool CheckActivityGiftMenu(const Callback& then);
  // Returns whether the level played was a party's, and reopens that party's panel if it still runs.
  // The continuation is never called: callers go on themselves.
  bool HandlePartyLevelResult(const Callback& /*then*/ = {});

  // Shows the due rewards one after the other.
  bool CheckActivityReward(const Callback& then);
  bool CheckSinglePartyReward(const Callback& then);
  bool CheckMultiplePartyReward(const Callback& then);
  // The same, but not on the way back from a level.
  bool CheckSinglePartyLostReward(const Callback& then);
  bool CheckMultiplePartyLostReward(const Callback& then);

  // Warns of the progress that quitting would lose. In a single party it always takes over, and may quit at once.
  bool CheckActivityQuit(const Callback& keep, const Callback& quit);
  bool CheckLevelsActivityStartover(const Callback& then);
  bool CheckGoodsActivityTips(const Callback& then);
};
