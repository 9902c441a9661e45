#pragma once

#include <functional>

#include "Engine/Base/Callback.h"
#include "Engine/Base/Geometry.h"

// The arguments of the larger ViewLogic helpers, named so that a call reads without its declaration at hand:
//   OpenPopup({.refuse_if_menu_open = true});

enum class EAudioId : int;
namespace engine {
class Widget;
}

// The interface's stock sounds.
extern const EAudioId kClickSound;
extern const EAudioId kBackgroundTapSound;
extern const EAudioId kMenuInSound;
extern const EAudioId kMenuOutSound;

// How a menu opens, for the views that open theirs through a helper of their own (MenuIn takes the same, one by one).
struct MenuInOptions {
  engine::Callback done = {};  // mid-entrance, when the panel takes touches again
  EAudioId sound = kMenuInSound;
  bool refuse_if_menu_open = false;
  bool close_others = false;
  engine::Callback after = {};  // at the end of the entrance
  bool hide_buttons = false;
};

using ItemCallback = std::function<void(int index, engine::Widget* item)>;
