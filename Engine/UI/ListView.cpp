#include "Engine/UI/ListView.h"

#include <algorithm>
#include <unordered_set>

namespace engine {

ListView* ListView::Create() { return Make<ListView>(); }

void ListView::AddItem(Widget* item) { AddChild(item); }

void ListView::InsertItem(Widget* item, int index) {
  AddChild(item);
  if (!std::erase(items_, item)) return;
  items_.insert(items_.begin() + std::clamp(index, 0, item_count()), item);
  ArrangeItems();
}

void ListView::RemoveItem(int index) { RemoveChild(GetItem(index)); }

Widget* ListView::GetItem(int index) const { return index >= 0 && index < item_count() ? items_[index] : nullptr; }

int ListView::IndexOf(const Widget* item) const {
  const auto found = std::ranges::find(items_, item);
  return found != items_.end() ? static_cast<int>(found - items_.begin()) : -1;
}

void ListView::set_item_margin(float margin) {
  item_margin_ = margin;
  ArrangeItems();
}

void ListView::set_padding(float padding) {
  padding_ = padding;
  ArrangeItems();
}

// The items keep their order when a z-order changes that of the children.
// A set of the known items keeps a change linear: a list of thousands of rows is filled one add at a time.
void ListView::OnChildrenChanged() {
  std::erase_if(items_, [this](const Widget* item) { return item->parent() != &inner_container(); });
  std::unordered_set<const Node*> known(items_.begin(), items_.end());
  for (const RefPtr<Node>& child : children()) {
    if (item_count() == child_count()) break;
    auto* widget = dynamic_cast<Widget*>(child.get());
    if (widget && known.insert(widget).second) items_.push_back(widget);
  }
  ArrangeItems();
}

void ListView::OnResized() {
  ScrollView::OnResized();
  ArrangeItems();
}

// Scales are left out, so that an item that is popping in holds its place.
void ListView::ArrangeItems() {
  const bool horizontal = direction() == EScrollDirection::kHorizontal;
  const auto length_of = [horizontal](const Widget* item) { return horizontal ? item->width() : item->height(); };
  float total = 2 * padding_ - (items_.empty() ? 0 : item_margin_);
  for (const Widget* item : items_) total += length_of(item) + item_margin_;
  ResizeInner(horizontal ? Size(total, 0) : Size(0, total));

  float used = padding_;
  for (Widget* item : items_) {
    const float along = used + length_of(item) / 2;
    const Vec2 centre = horizontal ? Vec2(along, height() / 2) : Vec2(width() / 2, inner_size().height - along);
    item->set_position(centre + (item->anchor_point() - 0.5f) * item->content_size().vec());
    used += length_of(item) + item_margin_;
  }
}

Node* ListView::CloneSelf() const {
  ListView* copy = Create();
  copy->item_margin_ = item_margin_;
  copy->padding_ = padding_;
  return CopyScrollTo(copy);
}

}  // namespace engine
