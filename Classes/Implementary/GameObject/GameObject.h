#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

#include "Classes/Implementary/Data/Enums/EGameObjectType.h"
#include "Engine/Base/Callback.h"
#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"

namespace engine {
class Action;
class Button;
class CheckBox;
class ImageView;
class ListView;
class Node;
class Panel;
class ProgressTimer;
class ScrollView;
class Sprite;
class Text;
class TextAtlas;
class Widget;
}  // namespace engine

// Wraps one node and remembers how it stood, so that it can be put back after being moved, scaled or faded. It is the
// root of the kitchen's classes, and views keep plain values of it for single widgets.
//
// The node belongs to the scene: the object does not keep it alive, and every operation on a missing node does nothing.
// A copy drives the same node.
class GameObject : public engine::Ref {
 public:
  // A node's opacity when nothing of it shows through.
  static constexpr std::uint8_t kOpaque = 255;

  GameObject() = default;
  GameObject(const GameObject& other);
  GameObject& operator=(const GameObject& other);

  // With `capture`, the node's present state becomes the initial one.
  void InitObj(engine::Node* node, bool capture);
  // Takes the other's node, as it stands now, for the initial state; but not its opacity or parent.
  void Copy2Initial(const GameObject& other);

  // Restores everything but the 3D rotation.
  virtual void GoInitial();
  virtual void StopAll();
  virtual void RunAction(engine::Action* action);
  virtual bool IsInitialPos() const;
  virtual void GoInitialPos() { GoPos(initial_.pos); }
  virtual void GoPos(engine::Vec2 pos);
  virtual void GoPosForWorld(engine::Vec2 world_pos);
  // These two glide for half a second, locked on the way.
  virtual void TurnInitialPos(const engine::Callback& done) { TurnPos(initial_.pos, done); }
  virtual void TurnPos(engine::Vec2 pos, const engine::Callback& done);
  virtual void GoInitialScale() { GoScale(initial_.scale); }
  virtual void GoScale(engine::Vec2 scale);
  virtual void GoInitialSize() { GoSize(initial_.size); }
  virtual void GoSize(engine::Size size);
  // The rotation turns the node's x axis and its y axis each by its own angle; the 3D rotation turns the node in
  // space, drawn head on, on top of it.
  virtual void GoInitialRotate() { GoRotate(initial_.rotate); }
  virtual void GoRotate(engine::Vec2 degrees);
  virtual void GoInitialRotate3D() { GoRotate3D(initial_.rotate3d); }
  virtual void GoRotate3D(glm::vec3 degrees);
  virtual void GoInitialZOrder() { GoZOrder(initial_zorder()); }
  virtual void GoZOrder(int z_order);
  virtual void SetVisible(bool visible);
  virtual void SetOpacity(std::uint8_t opacity);
  virtual void GoInitialOpacity() { SetOpacity(initial_opacity()); }
  virtual void SetInitialParent();
  virtual void SetParent(engine::Node* parent);
  virtual void CopyFrom(engine::Ref* other);
  // Of the node's lower left corner, and of its anchor point.
  virtual engine::Vec2 GetWorldPos() const;
  virtual engine::Vec2 GetWorldPosAR() const;
  // Empty unless the node is a widget. The size follows the node's own scale only.
  virtual engine::Rect GetObjArea() const;
  virtual engine::Rect GetObjAreaInWorld() const;
  // Stopped, hidden and locked.
  virtual void Ready();
  // Shown, back in place and unlocked.
  virtual void Active();
  // Stops the node's actions and forgets the node.
  virtual void Clear();
  virtual void Lock();
  virtual void UnLock();

  // `function`, made to do nothing once this object has been cleared or destroyed.
  template <typename Function>
  auto Guard(Function function) const {
    return lifetime_.Guard(std::move(function));
  }

  EGameObjectType obj_type() const { return obj_type_; }
  void set_obj_type(EGameObjectType type) { obj_type_ = type; }
  engine::Vec2 initial_pos() const { return initial_.pos; }
  void set_initial_pos(engine::Vec2 pos) { initial_.pos = pos; }
  engine::Vec2 initial_scale() const { return initial_.scale; }
  void set_initial_scale(engine::Vec2 scale) { initial_.scale = scale; }
  engine::Size initial_size() const { return initial_.size; }
  void set_initial_size(engine::Size size) { initial_.size = size; }
  std::uint8_t initial_opacity() const { return initial_.opacity; }
  void set_initial_opacity(std::uint8_t opacity) { initial_.opacity = opacity; }
  engine::Vec2 initial_rotate() const { return initial_.rotate; }
  void set_initial_rotate(engine::Vec2 degrees) { initial_.rotate = degrees; }
  glm::vec3 initial_rotate3d() const { return initial_.rotate3d; }
  void set_initial_rotate3d(glm::vec3 degrees) { initial_.rotate3d = degrees; }
  int initial_zorder() const { return initial_.z_order; }
  void set_initial_zorder(int z_order) { initial_.z_order = z_order; }
  engine::Node* initial_parent() const { return initial_.parent.get(); }
  void set_initial_parent(engine::Node* parent);
  bool is_lock() const { return is_lock_; }
  void set_is_lock(bool lock) { is_lock_ = lock; }

  engine::Node* node() const { return node_.get(); }
  bool is_node(const engine::Node* other) const { return node() == other; }
  bool is_node_null() const { return node() == nullptr; }
  // There is a node and it is not hidden itself.
  bool IsVisible() const;

  // The node as that kind of widget, or null.
  engine::Widget* widget_node() const;
  engine::ImageView* image_node() const;
  engine::Button* btn_node() const;
  engine::Panel* panel_node() const;
  engine::ScrollView* scroll_node() const;
  engine::ListView* list_node() const;
  engine::TextAtlas* bmf_node() const;
  engine::Text* text_node() const;
  engine::CheckBox* check_box_node() const;

 protected:
  engine::Size GetScaledSize() const;

 private:
  struct Initial {
    engine::Vec2 pos{0, 0};
    engine::Vec2 scale{1, 1};
    engine::Size size{};
    std::uint8_t opacity = kOpaque;
    engine::Vec2 rotate{0, 0};
    glm::vec3 rotate3d{0, 0, 0};
    int z_order = 0;
    engine::WeakPtr<engine::Node> parent;
  };

  void CaptureGeometry(const engine::Node& from);
  engine::Vec2 GetFlipShift() const;

  EGameObjectType obj_type_ = EGameObjectType::kUnset;
  Initial initial_;
  bool is_lock_ = false;
  engine::WeakPtr<engine::Node> node_;
  engine::Lifetime lifetime_;
};
