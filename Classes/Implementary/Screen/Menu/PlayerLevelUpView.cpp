/*
 * Runs the level-up popup from its opening to the payout. CheckPlayerLevelUp decides whether it is
 * due, EnterLevelUp opens it and starts the animations, and the collect button leads through
 * TakeReward to ExitLevelUp. The caller's `done` is carried along that whole path and runs when
 * the popup closes.
 */
#include "Classes/Implementary/Screen/Menu/PlayerLevelUpView.h"

#include "Classes/Implementary/Data/Dynamic/Profile/EWealthType.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/GameObject/Economy/EconomyManager.h"
#include "Classes/Implementary/GameObject/Tutor/TutorManager.h"
#include "Classes/Implementary/Screen/Map/GameChapterView.h"
#include "Classes/Implementary/Screen/Map/GameMapView.h"
#include "Classes/Implementary/Screen/Map/HubSupport.h"
#include "Engine/Animation/Armature.h"

using namespace engine;
using namespace hub;

namespace {

// The chef stands idle this long before cheering.
constexpr float kCheerDelay = 0.4f;

}  // namespace

void PlayerLevelUpView::InitView(Node* root) {
  BindPopup(root, "PlayerLevelUpView", "Panel_levelup", "Node_bg");
  Bind(img_info_, dialog(), "Image_info");
  Bind(img_gem_, dialog(), "Image_reward/Image_gem");
  Bind(btn_get_, dialog(), "Button_get");
  ani_appear_.InitAniEventObj(GetChild<Armature>(dialog(), "ani_appear"), true);
  ani_fireworks_.InitAniEventObj(GetChild<Armature>(panel(), "ani_fireworks"), true);
  AddChef(ani_npc_, GetChild(dialog(), "Node_npc"), EAniId::kChefIdle);
}

void PlayerLevelUpView::RefreshTexts() {
  SetText(img_info_, "Image_title", "Text_title", EStringId::kLevelUp, true);
  SetText(btn_get_, "Text_words", EStringId::kCollect);
}

bool PlayerLevelUpView::CheckPlayerLevelUp(Callback done) {
  if (RuntimeInfo::SharedTutorManager().IsTutorRunning() || !User().GetPlayerInfo().is_fulfil_gradeup()) return false;
  EnterLevelUp(std::move(done));
  return true;
}

// If the popup cannot open, `done` is dropped without being run. The fireworks stay hidden until
// Cheer, 0.4 seconds later.
void PlayerLevelUpView::EnterLevelUp(Callback done) {
  if (!OpenPopup({.sound = EAudioId::kNone, .close_others = true})) return;
  hide_ani_levelup_firewords();
  OfferButton(btn_get_, [this, done = std::move(done)] {
    // Disabled at the tap, because the reward is taken only after the click effect, and a second
    // tap in between would ask for it again.
    btn_get_->set_enabled(false);
    ClickEffect(btn_get_, Guard([this, done] { TakeReward(done); }));
  });
  show_ani_levelup_npc();
  PlayChef(ani_npc_, EAniId::kChefIdle, true);
  // The timer hangs on the chef's node, which Close() stops, so the cheer does not start after the
  // popup is closed.
  DelayTimeFunc(
      kCheerDelay, [this] { Cheer(); }, ani_npc_.node());
  RefreshLevelUp();
}

void PlayerLevelUpView::Cheer() {
  PlayChef(ani_npc_, EAniId::kChefCheer, false);
  show_ani_levelup_firewords();
  PlayOnce(ani_fireworks_, EAniId::kFireworks);
  PlaySound(EAudioId::kCelebrate);
}

void PlayerLevelUpView::RefreshLevelUp() {
  const PlayerInfo& player = User().GetPlayerInfo();
  const EconomyInfo* reward = player.GetCurLvEconomy();
  SetChildText(img_info_, "Text_level", player.GetPlayerLvTitle());
  // A level without a reward entry shows 0 gems.
  SetChildText(img_gem_, "Text_gem", std::to_string(reward ? reward->GetProduce(EWealthType::kGem) : 0));
  show_img_levelup_gem();
  img_info_->set_enabled(false);
  // The burst stays on its last frame; the info takes touches again once it has played, or at once without it.
  const bool playing = ani_appear_.PlayMovementEventAni(EAniId::kLevelUpAppear, [this](EMovementEvent event) {
    if (event == EMovementEvent::kComplete) img_info_->set_enabled(true);
  });
  if (!playing) img_info_->set_enabled(true);
  PlaySound(EAudioId::kFulfil);
}

void PlayerLevelUpView::TakeReward(const Callback& done) {
  // Hidden as the payout begins; RefreshLevelUp shows it again for the next level.
  hide_img_levelup_gem();
  const Callback taken = Guard([this, done] {
    ExitLevelUp(done);
    if (GameMapView* map = Views().GetGameMapView()) map->RefreshChapters();
  });
  // With no reward left to take the economy runs nothing, and the popup, whose only button is now off and which the
  // back key does not close, would hold the map for good; it closes as after a reward.
  if (!Economy().GetPlayerGradeUpReward(taken, img_gem_)) taken();
}

void PlayerLevelUpView::ExitLevelUp(Callback then) {
  // `then` runs before the chapter panel is considered, so whatever it changes there is already
  // taken into account.
  ClosePopup([then = std::move(then)] {
    Call(then);
    GameChapterView* chapters = Views().GetChapterView();
    if (chapters && chapters->is_need_show_chapter())
      chapters->EnterChapterInfo(Runtime().cur_chapter_cls_id(), chapters->cur_page(), 0);
  });
}
