#pragma once

#include <array>

#include "Classes/Implementary/GameObject/GameAniObject.h"
#include "Classes/Implementary/Screen/Play/GameView.h"

class GameMakingFood;
class MainFoodInfo;
enum class EActivitySubType : int;
enum class EFoodMissionPosType : int;

// The kitchen of the chapter being played. It holds no rules: it binds the level's kitchen objects to the chapter's
// layout, and they call it to clone order bubbles and guests and to play the effects of serving.
class GameContent : public GameView {
 public:
  using GameView::GameView;

  void InitView(engine::Node* root) override;
  void RefreshTexts() override;
  void RefreshData() override;
  void Close() override;
  void Dispose() override;

  // The moments of a level.
  void GameStart();
  // The kitchen stays as it stood at the end: the closed sign is already out, and the result covers the rest.
  void GameSuccess() {}
  void GameFaild() {}
  void GameAddTime() { hide_img_level_end(); }
  void GameAddGuests() { hide_img_level_end(); }
  void GameReplay();
  void GameNext();
  // Hangs out the closed sign.
  void LevelClose();

  void EnterMissions() {
    show_node_missions();
    show_node_guests();
  }
  void ExitMissions() {
    hide_node_missions();
    hide_node_guests();
  }
  // The clone stands at the counter position and stays a child of the layer until its user removes it.
  engine::Panel* CloneMissionLayout(EFoodMissionPosType pos) { return missions_.Clone(pos); }
  engine::Panel* CloneGuestLayout(EFoodMissionPosType pos) { return guests_.Clone(pos); }

  // Flies a served food into place `index` of an order. `done` runs only when the objective is dishes.
  void BingoMissionFood(GameMakingFood* food, EFoodMissionPosType pos, int index, engine::Callback done);
  // Pops the coin of a finished order; with `to_objective` it flies on to the HUD.
  void GetReward(EFoodMissionPosType pos, int amount, engine::Callback done, bool to_objective);
  void GetLove(engine::Node* order, int amount, engine::Callback done);
  // Nothing flies, and `done` is dropped, unless the running event collects this kind of goods.
  void AddActivityGoods(EActivitySubType sub_type, engine::Node* from, engine::Callback done);
  void HideRewards();
  void OpenTrash();
  void CloseTrash();
  void ShowSugarEffect();
  void HideSugarEffect();
  // Reveals the newly unlocked sources and machines one by one; true when there are any.
  bool CheckNewItems(engine::Callback done);
  void InitChapterItems(engine::Node* node);

  // The closed sign over the counter, shown once the last guest is gone.
  const Bound<engine::ImageView>& img_level_end() const { return img_level_end_; }
  void show_img_level_end() const { img_level_end().Show(); }
  void hide_img_level_end() const { img_level_end().Hide(); }
  bool is_show_img_level_end() const { return img_level_end().visible(); }
  void show_node_missions() const { missions_.node.Show(); }
  void hide_node_missions() const { missions_.node.Hide(); }
  // The templates are hidden except while they are cloned.
  const Bound<engine::Panel>& template_mission() const { return missions_.item_template; }
  void show_template_mission() const { template_mission().Show(); }
  void hide_template_mission() const { template_mission().Hide(); }
  const Bound<engine::Node>& node_guests() const { return guests_.node; }
  void show_node_guests() const { node_guests().Show(); }
  void hide_node_guests() const { node_guests().Hide(); }
  const Bound<engine::Panel>& template_guest() const { return guests_.item_template; }
  void show_template_guest() const { template_guest().Show(); }
  void hide_template_guest() const { template_guest().Hide(); }
  GameAniObject& ani_trash() { return ani_trash_; }
  engine::Node* node_missions() const { return missions_.node; }
  engine::Node* node_mission_left_initial_pos() const { return missions_.left; }
  engine::Node* node_mission_right_initial_pos() const { return missions_.right; }
  engine::Node* node_guest_left_initial_pos() const { return guests_.left; }
  engine::Node* node_guest_right_initial_pos() const { return guests_.right; }
  engine::Node* node_missions_pos(EFoodMissionPosType pos) const { return missions_.Place(pos); }
  engine::Node* node_guests_pos(EFoodMissionPosType pos) const { return guests_.Place(pos); }

 private:
  static constexpr int kPlaces = 4;

  // A row of places along the counter, with the template of what stands there: order bubbles, or guests.
  struct Counter {
    void Init(engine::Node* root, std::string_view name);
    engine::Node* Place(EFoodMissionPosType pos) const;
    engine::Panel* Clone(EFoodMissionPosType pos) const;

    Bound<engine::Node> node;
    Bound<engine::Panel> item_template;
    Bound<engine::Node> left;
    Bound<engine::Node> right;
    std::array<Bound<engine::Node>, kPlaces> places;
  };

  void InitChapterBaseFood(engine::Node* node);
  void InitChapterMachine(engine::Node* node);
  // Each slot lies under its machine, so the node is not read.
  void InitChapterMakingFood(engine::Node* node);
  engine::Node* CreateSubstituteFood(GameMakingFood& slot, MainFoodInfo* dish, EFoodMissionPosType pos, int index);

  Bound<engine::Node> node_content_;
  Bound<engine::ImageView> img_level_end_;
  Counter missions_;
  Counter guests_;
  GameAniObject ani_trash_;
  std::array<GameAniObject, kPlaces> rewards_;
};
