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

// A grid of clones of a hidden template in a scroll view, placed a few a step.
struct GridFill {
  int count = 0;
  int min_count = 0;  // hidden clones pad the grid to this many cells
  int columns = 1;
  int left_margin = 0;
  engine::Vec2 spacing = {};
  int per_step = 1;
  float step_delay = 0;
  ItemCallback fill = {};
  engine::Callback done = {};  // after the first step
  std::function<engine::Widget*()> scroll_target = {};
  bool animate_scroll = false;
  engine::Widget* row_decoration = nullptr;
  engine::Vec2 decoration_offset = {};
  engine::Widget* extra = nullptr;  // cloned for one more cell after the last
};

// What is already in a grid that is to be extended.
struct GridExisting {
  int count = 0;
  std::function<engine::Widget*(int index)> item = {};  // null when the cell has no widget yet
  ItemCallback on_new_widget = {};
};

// Clones of a hidden template in a list view, appended a few a step.
struct ListFill {
  int count = 0;
  int per_step = 1;
  float margin = 0;
  float step_delay = 0;
  std::function<bool(int index, engine::Widget* item)> fill = {};  // false drops the item
  engine::Callback done = {};                                      // after the first step
  std::function<int()> target_index = {};
  bool animate_scroll = false;
  bool ease_in = false;
};

// A long column shown by a small pool of widgets that are refilled while it scrolls.
struct DynamicListFill {
  int count = 0;
  float left_margin = 0;
  float spacing = 0;
  ItemCallback fill = {};
  std::function<void(int index, engine::Widget* item, bool visible)> on_visibility = {};
  engine::Vec2 visibility_margin = {};
};
