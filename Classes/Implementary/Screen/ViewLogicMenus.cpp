#include <algorithm>
#include <cstdint>
#include <vector>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Ids/EAudioId.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Classes/Implementary/GameAudio/GameAudioManager.h"
#include "Classes/Implementary/Screen/GameScreen.h"
#include "Classes/Implementary/Screen/ViewLogic.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Dispatch.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

using namespace engine;

const EAudioId kMenuInSound = EAudioId::kMenuIn;
const EAudioId kMenuOutSound = EAudioId::kMenuOut;

namespace {

// Each star starts after a random wait of up to this long (seconds).
constexpr float kStarLongestWait = 3;
// A star pulses by this share of its size, once a period (seconds); a balloon drifts within this box (points).
constexpr float kStarPulse = 0.13f;
constexpr float kStarPulseSeconds = 2.5f;
constexpr Size kBalloonDrift = {30, 20};

using Entrance = void (ActionCollection::*)(Node*, Node*, const Callback&, const Callback&);

// Plays a menu's sound for its coming or going, once for each event. Menus that one event opens or closes together
// (a message box and the panel that its answer opens, two sheets that one tap closes, a popup that comes as the shop
// leaves) each give the same sound at the same moment, where a second voice is not heard as a second menu, only
// louder: the first menu of the engine's hand-off sounds it, and the others that the same event moves keep quiet.
void SoundMenu(EAudioId sound) {
  static std::uint64_t hand_off = 0;
  static std::vector<EAudioId> sounded;
  if (hand_off != Dispatch::count()) {
    hand_off = Dispatch::count();
    sounded.clear();
  }
  if (std::ranges::find(sounded, sound) != sounded.end()) return;
  sounded.push_back(sound);
  Common::SharedAudio().PlayEffect(sound);
}

bool OpenMenu(Widget* panel, Node* content, const MenuInOptions& options, Entrance entrance) {
  GameScreen* screen = ViewLogic::current_scene_world();
  // A menu opens over the running screen, which closes or counts its other menus, hides its buttons and darkens the
  // topmost panel: with no screen yet, a menu that needs any of that would follow the missing one and crash, so it
  // stays shut.
  const bool needs_screen = panel || options.close_others || options.refuse_if_menu_open || options.hide_buttons;
  if (!screen && needs_screen) return false;
  if (options.close_others) screen->CloseAllUI();
  if (options.refuse_if_menu_open && screen->IsCurUIShow()) return false;
  if (options.hide_buttons) screen->HideBtnsUI();
  if (panel) {
    if (panel->visible()) return false;
    panel->set_visible(true);
    screen->RefreshCurMenusBgShadow();
  }
  if (content) {
    content->set_visible(true);
    content->set_scale(1);
  }
  const Callback settled = [panel, done = options.done] {
    if (panel) panel->set_enabled(true);
    Call(done);
  };
  (Common::SharedActionCollection().*entrance)(panel, content, settled, options.after);
  SoundMenu(options.sound);
  return true;
}

struct Skin {
  EResId normal;
  EResId pressed;
  Color outline;
  float outline_width;
};

void ApplySkin(Button* button, const Skin& skin, std::initializer_list<std::string_view> labels) {
  if (!button) return;
  const StaticResTbl& table = StaticResTbl::SharedStaticResTbl();
  const StaticRes* normal = table.static_res(skin.normal);
  const StaticRes* pressed = table.static_res(skin.pressed);
  if (Verify(normal && pressed)) {
    const Insets insets = button->insets();
    button->LoadPictures(normal->res_file(), pressed->res_file(), normal->res_file());
    button->set_insets(insets);
  }
  for (const std::string_view name : labels) {
    if (auto* label = button->GetChild<Text>(name)) label->SetOutline(skin.outline, skin.outline_width);
  }
}

// A progress timer fills its picture from the picture's corner.
Sprite* TimerPicture(const StaticRes* res) {
  Sprite* picture = ViewLogic::CreateSprite(res);
  picture->set_anchor_point({0, 0});
  return picture;
}

// Starts `motion` on each star after a delay of its own, so that they do not move in step.
void StartStars(Node* node, bool reset_scale, void (*motion)(Node&)) {
  for (int number = 1; Node* star = ViewLogic::GetNumberedChild(node, "Image_star", number, false); ++number) {
    if (reset_scale) star->set_scale(1);
    ViewLogic::DelayTimeFunc(Utils::RandomFloat(0, kStarLongestWait), [weak = WeakPtr<Node>(star), motion] {
      if (weak.get()) motion(*weak.get());
    });
  }
}

}  // namespace

bool ViewLogic::MenuIn(Widget* panel, Node* content, const Callback& done, const EAudioId& sound, bool refuse,
                       bool close_others, const Callback& after, bool hide_buttons) {
  return OpenMenu(panel, content, {done, sound, refuse, close_others, after, hide_buttons},
                  &ActionCollection::UIMenuEaseIn);
}

bool ViewLogic::MenuInSlowly(Widget* panel, Node* content, const Callback& done, const EAudioId& sound, bool refuse,
                             bool close_others, const Callback& after, bool hide_buttons) {
  return OpenMenu(panel, content, {done, sound, refuse, close_others, after, hide_buttons},
                  &ActionCollection::UIMenuEaseInSlowly);
}

bool ViewLogic::MenuOut(Widget* panel, Node* content, const Callback& done, const EAudioId& sound, bool only_at_rest,
                        bool show_buttons) {
  if (only_at_rest && content && content->scale_x() != 1 && content->scale_y() != 1) return false;
  if (panel) {
    if (!panel->visible()) return false;
    panel->set_enabled(false);
  }
  Common::SharedActionCollection().UIMenuEaseOut(panel, content, [panel, content, done, show_buttons] {
    // A menu can close with no screen running, as content alone opens without one: then there is no screen to tell.
    GameScreen* screen = current_scene_world();
    if (panel) {
      panel->set_enabled(true);
      panel->set_visible(false);
      if (screen) screen->RefreshCurMenusBgShadow();
    }
    if (content) content->set_visible(false);
    if (screen && show_buttons) screen->ShowBtnsUI();
    Call(done);
  });
  SoundMenu(sound);
  return true;
}

ProgressTimer* ViewLogic::AddProgressTimer(Node* parent, EResId id, Vec2 position, bool reverse, float percentage) {
  const StaticRes* res = StaticResTbl::SharedStaticResTbl().static_res(id);
  if (!Verify(res)) return nullptr;
  return Common::SharedActionCollection().AddProgressTimer(parent, TimerPicture(res), position, reverse, percentage);
}

ProgressTimer* ViewLogic::AddProgressBar(Node* parent, EResId id, Vec2 position, bool reverse, float percentage) {
  ProgressTimer* bar = AddProgressTimer(parent, id, position, reverse, percentage);
  if (!bar) return nullptr;
  bar->set_type(EProgressType::kBar);
  bar->set_midpoint({0, 0});
  bar->set_bar_change_rate({1, 0});
  return bar;
}

void ViewLogic::RunProgressTimer(ProgressTimer* timer, float from, float to, float seconds, Callback done, int tag) {
  Common::SharedActionCollection().RunProgressTimer(timer, from, to, seconds, done, tag);
}

void ViewLogic::PauseProgressTimer(ProgressTimer* timer) { Common::SharedActionCollection().PauseProgressTimer(timer); }

void ViewLogic::ResumeProgressTimer(ProgressTimer* timer) {
  Common::SharedActionCollection().ResumeProgressTimer(timer);
}

void ViewLogic::StopProgressTimer(ProgressTimer* timer) { Common::SharedActionCollection().StopProgressTimer(timer); }

void ViewLogic::RefreshProgressTimerRes(ProgressTimer* timer, const StaticRes* res) {
  if (timer && res) timer->set_sprite(TimerPicture(res));
}

void ViewLogic::RefreshProgressTimerResId(ProgressTimer* timer, EResId id) {
  RefreshProgressTimerRes(timer, StaticResTbl::SharedStaticResTbl().static_res(id));
}

void ViewLogic::RefreshBtnMoreObviousSkin(Button* button, std::string_view label, std::string_view second_label) {
  ApplySkin(button, {EResId::kButtonProminent, EResId::kButtonProminentPressed, {15, 141, 1}, 3},
            {label, second_label});
}

void ViewLogic::RefreshBtnLessObviousSkin(Button* button, std::string_view label, std::string_view second_label) {
  ApplySkin(button, {EResId::kButtonPlain, EResId::kButtonPlainPressed, {237, 176, 65}, 2}, {label, second_label});
}

void ViewLogic::RefreshBtnBlueSkin(Button* button, std::string_view label, std::string_view second_label) {
  ApplySkin(button, {EResId::kButtonBlue, EResId::kButtonBluePressed, {0, 108, 193}, 3}, {label, second_label});
}

void ViewLogic::RunStarsEffect(Node* node) {
  StartStars(node, true, [](Node& star) {
    Common::SharedActionCollection().ScaleAvgNode(&star, kStarPulse, kStarPulseSeconds, true, true);
  });
}

void ViewLogic::RunBalloonEffect(Node* node) {
  StartStars(node, false, [](Node& star) {
    Common::SharedActionCollection().NodeFlutter(&star, star.position(), kBalloonDrift, true);
  });
}
