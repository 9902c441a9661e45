#pragma once

#include "Classes/Implementary/Screen/EViewZOrder.h"
#include "Classes/Implementary/Screen/ViewLogic.h"
#include "Engine/Base/Ref.h"

// One built view: the node tree and timeline of a layout file, and the logic object that runs them.
// ViewManager makes and keeps views; a GameScreen shows them.
class View : public engine::Ref {
 public:
  // Null when the layout cannot be read or the id has no logic class.
  static engine::RefPtr<View> Create(EViewId id);
  View();
  ~View() override;

  // Whether the view was so slow to build that it is worth keeping after it has left its screen.
  bool NeedKeep() const;
  void ResetLoadSec() { load_secs_ = 0; }

  bool is_added() const { return is_added_; }
  void set_is_added(bool added) { is_added_ = added; }
  float load_secs() const { return load_secs_; }
  EViewId layout_id() const { return layout_id_; }
  EViewZOrder zorder() const { return zorder_; }
  void set_zorder(EViewZOrder zorder) { zorder_ = zorder; }
  engine::Node* ui() const { return ui_.get(); }
  // The screen that entered the view last; the registry has one view of an id, which two screens may ask for.
  const engine::Node* screen() const { return screen_.get(); }
  void set_screen(engine::Node* screen) { screen_ = screen; }
  engine::Timeline* action() const { return action_.get(); }
  ViewLogic* logic() const { return logic_.get(); }
  template <class T>
  T* logic_cast() const {
    return dynamic_cast<T*>(logic());
  }

 private:
  bool Init(EViewId id);
  void CreateLogic();

  bool is_added_ = false;
  float load_secs_ = 0;
  EViewId layout_id_ = {};
  engine::RefPtr<engine::Node> ui_;
  engine::RefPtr<ViewLogic> logic_;
  EViewZOrder zorder_ = EViewZOrder::kNone;
  engine::RefPtr<engine::Timeline> action_;
  engine::WeakPtr<engine::Node> screen_;
};
