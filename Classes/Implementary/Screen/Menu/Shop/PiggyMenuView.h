/*
 * Puts a HUD button and a menu panel in one view, with separate root handles, so hiding one says
 * nothing about the other. Whether the menu is open is read from its panel's visibility and kept
 * in no field of the class. Nor does the class declare a field for a gem count, a grade or a
 * callback: what is on screen is what the last refresh drew, and callbacks travel as arguments.
 * The show, hide and is_show wrappers each act on one part, so a change of state takes a call for
 * every part concerned.
 */
#pragma once

#include "Classes/Implementary/GameObject/GameAniEventObject.h"
#include "Classes/Implementary/GameObject/GameObject.h"
#include "Classes/Implementary/Screen/ViewLogic.h"

// The piggy bank, which fills with gems as levels are won and is emptied by buying it: its button on the
// map's HUD, and its menu. Every number comes from PlayerInfo; the view changes none.
class PiggyMenuView : public ViewLogic {
 public:
  using ViewLogic::ViewLogic;

  void InitView(engine::Node* root) override;
  void RefreshData() override;
  void Open() override;
  void Close() override;
  void AdjustUI() override;
  void RefreshTexts() override;
  bool IsCurUIShow() override { return is_show_piggy_menu(); }
  // Closes nothing and answers false even while the menu shows, so a caller that sweeps menus away
  // must take this one down by its own calls.
  bool CloseAllUI() override { return false; }
  // Not the mirror of HideBtnsUI: hiding is unconditional, while showing goes through the refresh,
  // which decides how the button comes back.
  void ShowBtnsUI() override { RefreshPiggyBtn(); }
  void HideBtnsUI() override { hide_btn_piggy(); }
  void ViewResume() override;
  bool OnBackKeyPressed() override;

  void RefreshPiggyBtn();
  void RefreshGemForPiggy();
  // Shows `gems` on the button while they fly in.
  void RefreshAddPiggyProgress(int gems);

  // `by_player` is false when a chain pops the menu up. `on_closed` runs once the menu has left. False when another
  // menu is open or this one shows already: then nothing opens and `on_closed` is dropped.
  bool EnterPiggyMenu(bool by_player, const engine::Callback& on_closed = {});
  // Unlike in EnterPiggyMenu, `on_closed` has no default here: a caller with nothing to run passes
  // {}.
  void ExitPiggyMenu(const engine::Callback& on_closed);
  void RefreshPiggyMenu();
  void RefreshPiggyTime();
  // In the crown of the present grade.
  void PlayPiggy(EAniId animation);
  // Takes the same two arguments as EnterPiggyMenu, because no field keeps the ones the menu was
  // opened with.
  void HandlePiggyPurchase(bool by_player, const engine::Callback& on_closed = {});

  // A mutable reference, so a caller can work on the object directly; show_btn_piggy and
  // hide_btn_piggy go through button_ instead.
  GameObject& btn_piggy() { return button_object_; }
  GameObject& img_btn_piggy_gem() { return button_gem_; }
  engine::Button* btn_pyggy_menu_free() const;
  GameAniEventObject& ani_piggy_menu_piggy() { return ani_piggy_menu_piggy_; }

  // The menu's parts, for the view's own drawing.
  const Bound<engine::Node>& img_btn_piggy_light() const { return img_btn_piggy_light_; }
  const Bound<engine::Node>& img_btn_piggy_full() const { return img_btn_piggy_full_; }
  const Bound<engine::Widget>& piggy_menu() const { return piggy_menu_; }
  const Bound<engine::Widget>& img_piggy_menu_progress_cur() const { return img_piggy_menu_progress_cur_; }
  const Bound<engine::Widget>& img_piggy_menu_progress_over() const { return img_piggy_menu_progress_over_; }
  const Bound<engine::Text>& text_piggy_menu_time() const { return text_piggy_menu_time_; }
  const Bound<engine::Node>& img_piggy_menu_light() const { return img_piggy_menu_light_; }
  const Bound<engine::Node>& img_piggy_menu_di() const { return img_piggy_menu_di_; }
  const Bound<engine::Button>& btn_pyggy_menu_purchase() const { return btn_pyggy_menu_purchase_; }
  const Bound<engine::Widget>& img_piggy_menu_full() const { return img_piggy_menu_full_; }

  void show_btn_piggy() { button_.Show(); }
  void hide_btn_piggy() { button_.Hide(); }
  bool is_show_btn_piggy() const { return button_.visible(); }
  void show_img_btn_piggy_light() { img_btn_piggy_light_.Show(); }
  void hide_img_btn_piggy_light() { img_btn_piggy_light_.Hide(); }
  void show_img_btn_piggy_full() { img_btn_piggy_full_.Show(); }
  void hide_img_btn_piggy_full() { img_btn_piggy_full_.Hide(); }
  // Hides the panel and has no callback to run; ExitPiggyMenu is the call that takes an
  // `on_closed`.
  void hide_piggy_menu() { piggy_menu_.Hide(); }
  bool is_show_piggy_menu() const { return piggy_menu_.visible(); }
  // The animation is a game object and not a Bound handle, hence SetVisible where the other parts
  // use Show and Hide.
  void show_ani_piggy_menu_piggy() { ani_piggy_menu_piggy_.SetVisible(true); }
  void hide_ani_piggy_menu_piggy() { ani_piggy_menu_piggy_.SetVisible(false); }
  // The one part with a show but no hide.
  void show_img_piggy_menu_progress_cur() { img_piggy_menu_progress_cur_.Show(); }
  void show_img_piggy_menu_progress_over() { img_piggy_menu_progress_over_.Show(); }
  void hide_img_piggy_menu_progress_over() { img_piggy_menu_progress_over_.Hide(); }
  bool is_show_img_piggy_menu_progress_over() const { return img_piggy_menu_progress_over_.visible(); }
  void show_text_piggy_menu_time() { text_piggy_menu_time_.Show(); }
  void hide_text_piggy_menu_time() { text_piggy_menu_time_.Hide(); }
  void show_img_piggy_menu_light() { img_piggy_menu_light_.Show(); }
  void hide_img_piggy_menu_light() { img_piggy_menu_light_.Hide(); }
  void show_img_piggy_menu_di() { img_piggy_menu_di_.Show(); }
  void hide_img_piggy_menu_di() { img_piggy_menu_di_.Hide(); }
  // The free and the purchase button have separate pairs, and neither call touches the other
  // button: swapping them takes a hide and a show.
  void show_btn_pyggy_menu_free() { btn_pyggy_menu_free_.Show(); }
  void hide_btn_pyggy_menu_free() { btn_pyggy_menu_free_.Hide(); }
  bool is_show_btn_pyggy_menu_free() const { return btn_pyggy_menu_free_.visible(); }
  void show_btn_pyggy_menu_purchase() { btn_pyggy_menu_purchase_.Show(); }
  void hide_btn_pyggy_menu_purchase() { btn_pyggy_menu_purchase_.Hide(); }
  bool is_show_btn_pyggy_menu_purchase() const { return btn_pyggy_menu_purchase_.visible(); }
  void show_img_piggy_menu_full() { img_piggy_menu_full_.Show(); }
  void hide_img_piggy_menu_full() { img_piggy_menu_full_.Hide(); }
  bool is_show_img_piggy_menu_full() const { return img_piggy_menu_full_.visible(); }

 private:
  // The real outcomes run from 0 to 2. kNone lies outside them at -1, so that it cannot be
  // mistaken for kClaimed, the zero value.
  enum class EOutcome : int { kNone = -1, kClaimed = 0, kBought = 1, kClosed = 2 };

  // The fill and its caption come from the caller, so a passing amount can be drawn as readily as
  // the stored one.
  void ShowButtonProgress(int percent, const std::string& text);
  void RefreshMenuProgress();
  void RefreshMenuButtons();
  void EnableControls(bool enabled);
  // Static, so it can read nothing from the view: whatever the report needs of this visit has to
  // be passed in.
  static void Report(bool by_player, EOutcome outcome);

  Bound<engine::Widget> button_;
  GameObject button_object_;
  Bound<engine::Node> img_btn_piggy_light_;
  Bound<engine::Node> img_btn_piggy_full_;
  GameObject button_gem_;

  Bound<engine::Widget> piggy_menu_;
  Bound<engine::Widget> bg_;
  GameAniEventObject ani_piggy_menu_piggy_;
  Bound<engine::Widget> img_piggy_menu_progress_cur_;
  Bound<engine::Widget> img_piggy_menu_progress_over_;
  Bound<engine::Text> text_piggy_menu_time_;
  Bound<engine::Node> img_piggy_menu_light_;
  Bound<engine::Node> img_piggy_menu_di_;
  Bound<engine::Button> btn_pyggy_menu_free_;
  Bound<engine::Button> btn_pyggy_menu_purchase_;
  Bound<engine::Widget> img_piggy_menu_full_;
  Bound<engine::Widget> close_;
};
