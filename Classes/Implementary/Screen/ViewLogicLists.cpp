#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Screen/ViewLogic.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Engine/Actions/Action.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/UI/ListView.h"
#include "Engine/UI/ScrollView.h"

using namespace engine;

namespace {

constexpr int kItemZOrder = 100;
constexpr int kDecorationZOrder = 10;
constexpr int kDecorationTagBase = 2324435;
constexpr float kScrollSeconds = 0.2f;
// The items of a list that eases in come in one after the other (seconds).
constexpr float kEaseInStagger = 0.1f;
// Only the items of these first steps ease in.
constexpr int kEasedSteps = 2;

// What a fill was asked for, kept by its steps.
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

// A visible copy of a widget that stays hidden itself.
Widget* CloneHidden(Widget& original) {
  Widget* copy = original.Clone();
  copy->set_visible(true);
  original.set_visible(false);
  return copy;
}

// The later steps of a fill, and the scrolls to an item, wait as actions of the view under this tag.
constexpr int kFillTag = 2324434;

void Later(Node& view, float seconds, Callback callback) {
  Action* later = act::After(seconds, std::move(callback));
  later->set_tag(kFillTag);
  view.RunAction(later);
}

// A list drops every action of its view; a grid only what an earlier fill left waiting, so that a grid may be filled
// while it is still coming in.
void BeginFill(ScrollView& view, Widget& item_template, bool clear, bool all_actions = true) {
  view.StopAutoScroll();
  if (all_actions) {
    view.StopAllActions();
  } else {
    while (view.GetActionByTag(kFillTag)) view.StopActionByTag(kFillTag);
  }
  if (clear) view.RemoveAllChildren();
  TextureCache::Shared().PurgeUnused();
  item_template.set_visible(false);
}

void EnableItems(const ScrollView& view) {
  for (Node* child : view.children()) {
    if (auto* widget = dynamic_cast<Widget*>(child)) widget->set_enabled(true);
  }
}

// The indices [first, end) that one step places.
struct Step {
  int number;
  int first;
  int end;
  bool is_last;
};

void ScheduleSteps(ScrollView& view, int total, int per_step, float delay, bool first_at_once,
                   const std::function<void(const Step&)>& run) {
  per_step = std::max(per_step, 1);
  for (int number = 0, first = 0; first < total; ++number, first += per_step) {
    const Step step{number, first, std::min(first + per_step, total), first + per_step >= total};
    if (number == 0 && first_at_once) {
      run(step);
    } else {
      Later(view, static_cast<float>(number) * delay, [run, step] { run(step); });
    }
  }
}

// One fill of a grid, fresh or on top of the items that are there.
class GridFiller {
 public:
  GridFiller(ScrollView& view, Widget& item_template, GridExisting existing, GridFill grid)
      : view_(view), template_(&item_template), existing_(std::move(existing)), grid_(std::move(grid)) {
    grid_.columns = std::max(grid_.columns, 1);
    if (grid_.extra) ++grid_.count;
    filled_ = existing_.count + grid_.count;
    total_ = std::max(filled_, grid_.min_count);

    const int row_count = (total_ + grid_.columns - 1) / grid_.columns;
    const auto rows = static_cast<float>(row_count);
    const Size cell = item_template.content_size();
    view.set_inertia(false);
    view.set_inner_size({view.width(), rows * cell.height + (rows + 1) * grid_.spacing.y});
    start_ = {static_cast<float>(grid_.left_margin) + cell.width / 2,
              view.inner_size().height - cell.height / 2 - grid_.spacing.y};
  }

  static void Start(ScrollView* view, Widget* item_template, GridExisting existing, GridFill grid, bool fresh) {
    if (!view || !item_template) return;
    BeginFill(*view, *item_template, fresh, false);
    auto filler = std::make_shared<GridFiller>(*view, *item_template, std::move(existing), std::move(grid));
    const float scroll_seconds = kScrollSeconds * static_cast<float>(fresh ? 1 : filler->grid_.count);
    ScheduleSteps(*view, filler->total_, filler->grid_.per_step, filler->grid_.step_delay, !fresh,
                  [filler, scroll_seconds](const Step& step) { filler->Run(step, scroll_seconds); });
  }

 private:
  void Run(const Step& step, float scroll_seconds) {
    for (int index = step.first; index < step.end; ++index) Place(index);
    if (step.number == 0) Call(grid_.done);
    if (!step.is_last) return;
    const Callback release = [view = &view_] { view->set_inertia(true); };
    if (Widget* target = grid_.scroll_target ? grid_.scroll_target() : nullptr) {
      ViewLogic::ScrollToItem(&view_, target, grid_.animate_scroll, 0, scroll_seconds, release);
    } else {
      release();
    }
    EnableItems(view_);
  }

  void Place(int index) {
    Widget* item = existing_.item ? existing_.item(index) : nullptr;
    const bool is_new = item == nullptr;
    if (is_new) {
      item = CloneHidden(grid_.extra && index == filled_ - 1 ? *grid_.extra : *template_);
      Call(existing_.on_new_widget, index, item);
    }
    const int column = index % grid_.columns;
    const Vec2 cell(column, -(index / grid_.columns));
    item->set_position(start_ + cell * (item->content_size().vec() + grid_.spacing));

    if (index < filled_ && column == 0) Decorate(index, item->position_y());
    if (index >= existing_.count) item->set_visible(index < filled_);
    if (index >= existing_.count && index < filled_) Call(grid_.fill, index, item);
    if (is_new) view_.AddChild(item);
    item->set_z_order(kItemZOrder);
    item->set_enabled(false);
  }

  void Decorate(int index, float row_y) {
    const int tag = kDecorationTagBase + index;
    Node* decoration = index < existing_.count ? view_.GetChildByTag(tag) : nullptr;
    if (index >= existing_.count && grid_.row_decoration) {
      if (Node* older = view_.GetChildByTag(tag)) older->RemoveFromParent();
      decoration = CloneHidden(*grid_.row_decoration);
      view_.AddChild(decoration, kDecorationZOrder, tag);
      if (index == 0) ViewLogic::GetChild(decoration, "Image_next", false).Hide();
    }
    if (decoration) decoration->set_position(Vec2(view_.width() / 2, row_y) + grid_.decoration_offset);
  }

  ScrollView& view_;
  RefPtr<Widget> template_;
  GridExisting existing_;
  GridFill grid_;
  int filled_ = 0;
  int total_ = 0;
  Vec2 start_ = {};
};

void RunListStep(ListView& view, Widget& item_template, const ListFill& list, const Step& step) {
  for (int index = step.first; index < step.end; ++index) {
    Widget* item = CloneHidden(item_template);
    if (list.fill && !list.fill(index, item)) continue;
    view.AddItem(item);
    item->set_enabled(false);
  }
  if (list.ease_in && step.number < kEasedSteps) {
    for (int index = step.first; index < step.end; ++index) {
      if (Widget* item = view.GetItem(index)) {
        Common::SharedActionCollection().UIBtnEaseIn(item, kEaseInStagger * static_cast<float>(index), true, false);
      }
    }
  }
  if (step.number == 0) Call(list.done);
  if (!step.is_last) return;
  if (list.target_index) {
    ViewLogic::ScrollToIndex(&view, std::max(list.target_index(), 0), list.animate_scroll, 0, kScrollSeconds,
                             [&view] { view.set_inertia(true); });
  }
  EnableItems(view);
}

// A column of any length shown by a pool of widgets. A widget's tag is the index it shows, and index i is always
// shown by the same widget as i + pool.
struct DynamicList {
  void Fill(Widget& item, int index) const {
    Call(list.fill, index, &item);
    item.set_position(start.x, start.y - static_cast<float>(index) * (item_height + list.spacing));
    item.set_tag(index);
  }

  void OnMoved(ScrollView& view) const {
    if (list.on_visibility) {
      for (const RefPtr<Node>& child : Node::Children(view.children())) {
        auto& item = static_cast<Widget&>(*child);
        list.on_visibility(item.tag(), &item, IsInSight(view, item));
      }
    }
    const float y = view.inner_position().y;
    const float lowest_y = view.height() - view.inner_size().height;
    // Both ends count, or a jump to an end would show a list cut short there.
    if (view.inner_size().height <= view.height() || y < lowest_y || y > 0) return;
    // Widgets that went out over the top come back at the bottom, and the other way round. A widget just moved
    // is met again further on, so one movement can carry the pool any distance.
    const float top = OutOverTop(view);
    if (const int rows = static_cast<int>(top / item_height); top > 0 && rows > 0) {
      for (int index = LowestTag(view), j = 0; j < rows; ++j, ++index) {
        Node* item = view.GetChildByTag(index);
        if (index + pool < list.count && item) Fill(static_cast<Widget&>(*item), index + pool);
      }
      return;
    }
    const float bottom = OutUnderBottom(view);
    if (const int rows = static_cast<int>(bottom / item_height); bottom > 0 && rows > 0) {
      for (int index = HighestTag(view), j = 0; j < rows; ++j, --index) {
        Node* item = view.GetChildByTag(index);
        if (index >= pool && index < list.count && item) Fill(static_cast<Widget&>(*item), index - pool);
      }
    }
  }

  // How far the widget of the lowest index lies above the view, and that of the highest below it.
  float OutOverTop(const ScrollView& view) const {
    const Node* item = view.GetChildByTag(LowestTag(view));
    return item ? item->position_y() + item_height / 2 - std::abs(view.inner_position().y) - view.height() : 0;
  }
  float OutUnderBottom(const ScrollView& view) const {
    const Node* item = view.GetChildByTag(HighestTag(view));
    return item ? std::abs(view.inner_position().y) - item->position_y() + item_height / 2 : 0;
  }
  int LowestTag(const ScrollView& view) const {
    int index = 0;
    while (index < list.count - 1 && !view.GetChildByTag(index)) ++index;
    return index;
  }
  int HighestTag(const ScrollView& view) const {
    int index = list.count - 1;
    while (index > 0 && !view.GetChildByTag(index)) --index;
    return index;
  }

  // At either end, what lies beyond that end counts as in sight.
  bool IsInSight(const ScrollView& view, const Widget& item) const {
    const float y = view.inner_position().y;
    const float reach = item_height / 2 - list.visibility_margin.y;
    const bool above = item.position_y() + reach - std::abs(y) - view.height() > 0;
    const bool below = std::abs(y) - item.position_y() + reach > 0;
    if (y >= 0) return !above;
    if (y <= view.height() - view.inner_size().height) return !below;
    return !above && !below;
  }

  DynamicListFill list;
  float item_height;
  int pool;
  Vec2 start;
};

float PercentToCentre(const ScrollView& view, const Node& item) {
  const Size inner = view.inner_size();
  float range = inner.height - view.height();
  float offset = inner.height - view.height() / 2 - std::abs(item.position_y());
  if (view.direction() == EScrollDirection::kHorizontal) {
    const Vec2 corner = view.inner_container().ConvertToNodeSpace(item.ConvertToWorldSpace({0, 0}));
    range = inner.width - view.width();
    offset = std::abs(corner.x + item.width() / 2) - view.width() / 2;
  }
  return range == 0 ? 0 : std::clamp(offset / range * 100, 0.0f, 100.0f);
}

}  // namespace

void ViewLogic::InitScrollItemsForSubstep(ScrollView* view, Widget* item_template, int count, int min_count,
                                          int columns, int left_margin, Vec2 spacing, int per_step, float step_delay,
                                          const ItemCallback& fill, const Callback& done,
                                          const std::function<Widget*()>& scroll_target, bool animate_scroll,
                                          Widget* row_decoration, Vec2 decoration_offset, Widget* extra) {
  GridFiller::Start(view, item_template, {},
                    {count, min_count, columns, left_margin, spacing, per_step, step_delay, fill, done, scroll_target,
                     animate_scroll, row_decoration, decoration_offset, extra},
                    true);
}

void ViewLogic::AddScrollItemsForSubstep(ScrollView* view, Widget* item_template, int existing_count, int added_count,
                                         int min_count, int columns, int left_margin, Vec2 spacing, int per_step,
                                         float step_delay, const std::function<Widget*(int index)>& existing_item,
                                         const ItemCallback& fill, const Callback& done,
                                         const ItemCallback& on_new_widget,
                                         const std::function<Widget*()>& scroll_target, bool animate_scroll,
                                         Widget* row_decoration, Vec2 decoration_offset, Widget* extra) {
  GridFiller::Start(view, item_template, {existing_count, existing_item, on_new_widget},
                    {added_count, min_count, columns, left_margin, spacing, per_step, step_delay, fill, done,
                     scroll_target, animate_scroll, row_decoration, decoration_offset, extra},
                    false);
}

void ViewLogic::InitListItemsForSubstep(ListView* view, Widget* item_template, int count, int per_step, float margin,
                                        float step_delay, const std::function<bool(int index, Widget* item)>& fill,
                                        const Callback& done, const std::function<int()>& target_index,
                                        bool animate_scroll, bool ease_in) {
  if (!view || !item_template) return;
  const ListFill list{count, per_step, margin, step_delay, fill, done, target_index, animate_scroll, ease_in};
  BeginFill(*view, *item_template, true);
  view->set_item_margin(list.margin);
  ScheduleSteps(
      *view, list.count, list.per_step, list.step_delay, false,
      [view, held = RefPtr<Widget>(item_template), list](const Step& step) { RunListStep(*view, *held, list, step); });
}

void ViewLogic::InitScrollDaynamicItemsList(
    ScrollView* view, Widget* item_template, int count, float left_margin, float spacing, const ItemCallback& fill,
    const std::function<void(int index, Widget* item, bool visible)>& on_visibility, Vec2 visibility_margin) {
  if (!view || !item_template) return;
  DynamicListFill list{count, left_margin, spacing, fill, on_visibility, visibility_margin};
  const RefPtr<Widget> held = item_template;
  view->set_event_handler({});
  BeginFill(*view, *item_template, true);

  const Size cell = item_template->content_size();
  const float view_span = view->height() + list.spacing;
  const float item_span = std::max(cell.height + list.spacing, 1.0f);
  const bool divides = static_cast<int>(view_span) % static_cast<int>(item_span) == 0;
  const int shown = static_cast<int>(view_span / item_span) + (divides ? 0 : 1);
  const auto rows = static_cast<float>(std::max(list.count, shown));
  view->set_inner_size({view->width(), rows * cell.height + (rows + 1) * list.spacing});
  const Vec2 start(cell.width / 2 + list.left_margin, view->inner_size().height - cell.height / 2 - list.spacing);

  const DynamicList column{std::move(list), cell.height, shown + 1, start};
  for (int index = 0; index < column.pool; ++index) {
    Widget* item = CloneHidden(*item_template);
    view->AddChild(item, 0, index);
    item->set_visible(index < column.list.count);
    if (index < column.list.count) column.Fill(*item, index);
  }
  view->set_event_handler([column](ScrollView& sender, EScrollEvent event) {
    if (event == EScrollEvent::kMoved) column.OnMoved(sender);
  });
}

void ViewLogic::ScrollToItem(ScrollView* view, Node* item, bool animate, float delay, float duration, Callback done) {
  if (!view || !item) return;
  const float percent = PercentToCentre(*view, *item);
  if (!animate) {
    view->JumpToPercent(percent);
    Call(done);
    return;
  }
  const Callback scroll = [=] {
    view->StopAutoScroll();
    view->ScrollToPercent(percent, duration);
    Later(*view, duration, done);
  };
  Later(*view, delay, scroll);
}

void ViewLogic::ScrollToIndex(ListView* view, int index, bool animate, float delay, float duration, Callback done) {
  if (view) ScrollToItem(view, view->GetItem(index), animate, delay, duration, std::move(done));
}
