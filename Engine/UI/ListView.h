#pragma once

#include "Engine/UI/ScrollView.h"

namespace engine {

// A scroll view that lines its children up, top to bottom or left to right, centred across, and sizes its
// inner container to them. It does so whenever items come or go; call ArrangeItems after resizing one.
class ListView : public ScrollView {
 public:
  static ListView* Create();

  void AddItem(Widget* item);
  void InsertItem(Widget* item, int index);
  void RemoveItem(int index);
  void RemoveAllItems() { RemoveAllChildren(); }
  const std::vector<Widget*>& items() const { return items_; }
  int item_count() const { return static_cast<int>(items_.size()); }
  // Null, or -1, when there is none.
  Widget* GetItem(int index) const;
  int IndexOf(const Widget* item) const;

  void set_item_margin(float margin);
  // Free space before the first item and after the last.
  void set_padding(float padding);
  void ArrangeItems();

 protected:
  void OnChildrenChanged() override;
  void OnDirectionChanged() override { ArrangeItems(); }
  void OnResized() override;
  Node* CloneSelf() const override;

 private:
  std::vector<Widget*> items_;
  float item_margin_ = 0;
  float padding_ = 0;
};

}  // namespace engine
