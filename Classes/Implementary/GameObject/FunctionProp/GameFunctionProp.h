#pragma once

#include "Classes/Implementary/GameObject/GameControlObject.h"
#include "Engine/UI/Widget.h"

class FunctionProp;
class FunctionPropInfo;
class GameFoodMission;
enum class EFunctionPropId : int;

// One booster, and the button that shows it on whichever panel is open. An attach booster is picked before the level,
// spent when play starts and works until it ends; a moment booster (the cake, the sugar) acts when tapped.
class GameFunctionProp : public GameControlObject {
 public:
  // When a booster was spent, as the growth feature reports it.
  enum class EUseMoment { kAtStart, kOnResume, kInPlay };

  GameFunctionProp();
  static GameFunctionProp* Create(FunctionPropInfo* info);

  virtual void InitFunctionProp(FunctionPropInfo* info);
  virtual void RefreshRes(engine::Widget* widget);
  void Clear() override;
  // The flags outlive the level: boosters attached on the replay sheet must still be so when the replay starts.
  virtual void Reset() {}

  FunctionPropInfo* info() const { return info_; }
  EFunctionPropId id() const;
  bool HasProp() const;
  bool CheckActive() const;

  bool IsAttach() const { return is_attach_; }
  // For the sugar: its effect is running.
  bool is_used() const { return is_used_; }
  bool IsUsed() const { return is_attach_ && is_used_; }
  bool IsTrigger() const { return is_trigger_; }
  void Attach();
  void Detach() { is_attach_ = false; }
  void ResetAttach() { is_attach_ = is_used_ = is_trigger_ = false; }

  // Takes one from the stock, then Use and Trigger.
  bool UseProp();
  bool Use();
  // Plays the booster's opening effects, once.
  bool Trigger();
  bool TriggerComplete();
  void CollectUse(EUseMoment moment) const;
  void Pause();
  void Resume();

  // Draws the button and listens to it. With `route_to_attach` a tap on any kind goes to the attach handler, which
  // offers a moment booster for sale.
  void RefreshPropRes(engine::Widget* button, bool route_to_attach);
  // The route of the button that it was drawn on last.
  bool routes_to_attach() const { return routes_to_attach_; }
  void HandleAttachPropTouchListener(engine::Widget* button);
  void HandleMomentPropTouchListener(engine::Widget* button);
  void HandleRevivePropTouchListener(engine::Widget* /*button*/) {}

  // The "recommended" bubble of the panel that is open.
  engine::Widget* GetPropRecommendNode() const;
  void RefreshPropRecommendTips();
  void RefreshPropRecommendNodePos();

 private:
  const FunctionProp& row() const;
  void RefreshIcon(engine::Widget* button, bool is_open);
  void RefreshCount(engine::Widget* button, bool is_open) const;
  void OnTap(engine::Widget* button, bool is_open, bool route_to_attach);
  void OfferForSale() const;
  void ThrowCake(GameFoodMission& target, engine::Node& layer, float fill, engine::Widget* button);
  void StartSugar(engine::Widget* button);
  void EndSugar(engine::Widget* button);

  FunctionPropInfo* info_ = nullptr;
  bool is_attach_ = false;
  bool is_used_ = false;
  bool is_trigger_ = false;
  bool routes_to_attach_ = false;
  // The button on which the sugar's end is scheduled, while it is.
  engine::RefPtr<engine::Widget> sugar_button_;
};
