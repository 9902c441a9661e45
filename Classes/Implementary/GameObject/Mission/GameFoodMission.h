#pragma once

#include <array>
#include <map>
#include <vector>

#include "Classes/Implementary/GameObject/GameAniEventObject.h"
#include "Classes/Implementary/GameObject/MarkerFsm.h"
#include "Classes/Implementary/GameObject/Mission/EFoodMissionPosType.h"
#include "Classes/Implementary/GameObject/Mission/MissionCallback.h"

class GameGuest;
class GameMachine;
class GameMakingFood;
class MainFoodInfo;
enum class EResId : int;

// One order: a guest walks to the counter, shows a bubble with up to three dishes and a patience bar, takes the dishes
// one by one and leaves, content or not. The order then waits, with the same dishes, to be sent again. Its node is the
// bubble (GameFoodMissionBubble.cpp); what it wants is in GameFoodMissionFoods.cpp.
class GameFoodMission : public GameAniEventObject {
 public:
  static constexpr int kMaxFoods = 3;

  GameFoodMission();
  ~GameFoodMission() override;
  static GameFoodMission* Create();

  void InitFoodMission();
  void regist_mission_fsm() { mission_fsm_.Register(static_cast<int>(EState::kCount), "regist_mission_fsm"); }
  void reset_mission_fsm() { mission_fsm_.Go(EState::kReady); }

  // The visit, in order.
  void MissionReady();
  void MissionActive();
  bool ActiveMission();
  // Returns the seconds that the walk takes.
  float MissionComeIn(bool animate);
  void MissionRun();
  bool Tick(float dt);
  // Offers a served dish; returns the place that takes it, or -1.
  int BingoFood(GameMakingFood* slot, int main_food_id, const MissionCallback& on_match,
                const MissionCallback& on_shown);
  void MissionComplete();
  void MissionTimeOut();
  // `plain`: sent home because the level is over, with no feelings shown.
  void MissionComeOut(bool plain);
  void MissionGone();

  int Pause();
  int Resume();
  void Reset();
  // Gives the guest back, removes the bubble and drops every delayed step of this visit.
  void Clear() override;
  void DestroyMission() { Reset(); }
  GameGuest* FindPosRandomGuest();

  bool is_mission_state_ready() const { return mission_fsm_.Is(EState::kReady); }
  bool is_mission_state_active() const { return mission_fsm_.Is(EState::kActive); }
  bool is_mission_state_comein() const { return mission_fsm_.Is(EState::kComeIn); }
  bool is_mission_state_running() const { return mission_fsm_.Is(EState::kRunning); }
  bool is_mission_state_complete() const { return mission_fsm_.Is(EState::kComplete); }
  bool is_mission_state_timeout() const { return mission_fsm_.Is(EState::kTimeout); }
  bool is_mission_state_comeout() const { return mission_fsm_.Is(EState::kComeOut); }
  bool is_mission_state_gone() const { return mission_fsm_.Is(EState::kGone); }

  EFoodMissionPosType pos_type() const { return pos_type_; }
  GameGuest* guest() const { return guest_.get(); }
  bool is_from_left() const { return is_from_left_; }
  bool is_waiting_mission() const { return is_waiting_mission_; }
  void set_is_waiting_mission(bool waiting) { is_waiting_mission_ = waiting; }
  bool is_sugar_mission() const { return is_sugar_mission_; }
  void set_is_sugar_mission(bool sugar) { is_sugar_mission_ = sugar; }

  // The dishes as generated.
  void SetMissionFood(int place, MainFoodInfo* food);
  MainFoodInfo* GetMissionFood(int place) const;
  int ClearMissionFoods();
  int GetMissionFoodsSize() const;
  bool HasMissionFood() const { return GetMissionFoodsSize() > 0; }
  int GetMissionIncome() const;

  // The dishes as asked for: a simpler one stands in while an ingredient is locked.
  MainFoodInfo* GetAdjustMissionFood(int place) const;
  // A `base_food_id` other than 0 keeps only the dishes that contain it.
  void GetAdjustMissionFoods(std::vector<MainFoodInfo*>& foods, int base_food_id, bool only_waiting);
  // Replaces the order's dishes by those of the level's difficulty setting, and appends them.
  bool GetAdjustHardMissionFoods(std::vector<MainFoodInfo*>& foods, int base_food_id, bool only_waiting);
  bool TranslateMissionDifficulty();
  int GetAdjustMissionFoodIndex(int main_food_id) const;
  bool IsPlaceWaiting(int place) const { return mission_food_signs_[place] == ESign::kWaiting; }
  bool ExistMissionBaseFood(int base_food_id) const;
  bool ExistMissionWaitingMainFood(const MainFoodInfo* food) const;
  bool CheckFoodMissionTimeLow(const MainFoodInfo* food) const;
  int GetMachineFoodNum(GameMachine* machine) const;
  int GetMissionWaitingFoodsSize() const;
  // What the order pays for what it has been given.
  int GetMissionTurnover() const;
  int GetMissionFee() const { return 1; }
  bool CheckNewFoodTutor();

  bool IsMissionWaiting() const { return HasSign(ESign::kWaiting); }
  // A dish is on its way.
  bool IsMissiongBingoNow() const { return HasSign(ESign::kDelivering); }
  bool IsMissionAlmostSuccess() const { return !IsMissionWaiting(); }
  bool IsMissionSuccess() const { return !IsMissionWaiting() && !IsMissiongBingoNow(); }
  bool IsHoldMissionPos() const { return pos_type_ != EFoodMissionPosType::kNone; }
  bool IsMissionLeave() const;
  bool IsInactiveMission() const { return !IsHoldMissionPos() && is_mission_state_ready(); }
  bool IsFree() const { return is_mission_state_ready() || is_mission_state_gone(); }
  bool IsBusy() const { return is_mission_state_complete() || is_mission_state_timeout() || IsMissiongBingoNow(); }

  // Patience, in seconds.
  float cur_mission_time() const { return cur_mission_time_; }
  void set_cur_mission_time(float seconds) { cur_mission_time_ = seconds; }
  // The part already used.
  float GetLeftTime() const;
  // How full the bar will be `seconds` from now.
  float GetTimePercent(float seconds) const;
  bool IsTimeOut() const { return cur_mission_time_ <= 0; }
  bool IsTimeFull() const;
  // Too late for a heart.
  bool IsFeeTimeOut() const;
  bool IsTimeLow() const;
  // The bar is being refilled; patience stands still meanwhile.
  bool IsTimerChanging() const;
  // Both return the seconds that the bar takes to refill.
  float RecoverMissionFullTime();
  float RecoverMissionTime(float seconds);

  // The bubble.
  engine::ImageView* GetMissionBoard() const;
  engine::Widget* GetMissionTipsDetail(int place) const;
  engine::Widget* GetMissionTipsDetailRight(int place) const;
  engine::Widget* GetMissionTimeBar() const;
  engine::Widget* GetMissionLoveImg() const;
  engine::ProgressTimer* GetMissionTimer() const { return mission_timer_.get(); }
  void RefreshMission(const std::vector<MainFoodInfo*>& foods);
  void RefreshMissionFood(engine::Widget* panel, MainFoodInfo* food);
  void ShowMissionTips(const engine::Callback& on_shown);
  void HideMissionTips();
  bool IsShowMissionTips() const;
  void LayoutMissionTips();
  void SetBarPercent(float percent);
  void RefreshProgress(EResId picture);
  static engine::Color GetDurationBarColor(float percent);

 private:
  enum class EState { kReady, kActive, kComeIn, kRunning, kComplete, kTimeout, kComeOut, kGone, kCount };
  enum class ESign { kWaiting, kDelivering, kDelivered, kVacant };

  bool HasSign(ESign sign) const;
  // Both hand each dish as asked for, and its sign, to the function.
  template <typename Test>
  int FindPlace(Test test) const;
  template <typename Worth>
  int SumOverPlaces(Worth worth) const;
  int FindWaitingPlace(int main_food_id) const;
  GameObject guest_holder() const;
  void SetZOrder(int z_order);
  void OnArrived();
  void OnBubbleShown();
  void ShowMood();
  void OnDishLanded(int place, const MissionCallback& on_shown);
  void OnDishTicked(int place);
  void PayForCompletion();
  void CountTakings();
  void LeaveAfterTimeOut(bool paid);

  std::vector<engine::Node*> GetAnimatedNodes() const;
  void ClearFoodPanels();
  // The bar's picture for a patience band, made when first shown and kept for the order's life.
  engine::Sprite* BarPicture(EResId id);
  void PrepareBar();
  void RefillBar(float seconds, const engine::Callback& on_end);
  // Only a love objective ever shows the heart.
  void SetLoveVisible(bool visible);
  void ShowComboEffect();
  void RefreshDebugText();
  void SetDebugText(const std::string& words, engine::Color color);

  MarkerFsm mission_fsm_;
  float cur_mission_time_ = 0;
  EFoodMissionPosType pos_type_ = EFoodMissionPosType::kNone;
  bool is_from_left_ = true;
  bool is_waiting_mission_ = false;
  bool is_sugar_mission_ = false;
  std::array<MainFoodInfo*, kMaxFoods> mission_foods_{};
  std::array<ESign, kMaxFoods> mission_food_signs_;
  engine::WeakPtr<GameGuest> guest_;
  engine::WeakPtr<engine::ProgressTimer> mission_timer_;
  std::map<EResId, engine::RefPtr<engine::Sprite>> bar_pictures_;
};
