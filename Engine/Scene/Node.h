#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Base/Callback.h"
#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"
#include "Engine/Render/Transform.h"

namespace engine {

class Action;
class InputListener;
class Material;
class Renderer;
struct Placement;

// What a node inherits while the tree is drawn.
struct DrawState {
  Transform transform;
  Color tint{255, 255, 255, 255};
};

// An element of the scene tree; it owns its children. The y axis points up. A node's own space starts at the
// bottom left corner of its content, and its position says where its anchor point lies in its parent's space.
// Children with a negative z-order draw behind it; equal z-orders draw in the order they were added.
class Node : public Ref {
 public:
  static constexpr int kNoTag = -1;
  using Children = std::vector<RefPtr<Node>>;

  Node();
  ~Node() override;
  static Node* Create();

  // A deep copy: looks, names, tags, children and a widget's handlers, but no actions, schedules or listeners.
  Node* Clone() const;

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  int tag() const { return tag_; }
  void set_tag(int tag) { tag_ = tag; }
  // The layout's "data" text.
  const std::string& user_data() const { return user_data_; }
  void set_user_data(std::string data) { user_data_ = std::move(data); }

  // Geometry.
  Vec2 position() const { return position_; }
  float position_x() const { return position_.x; }
  float position_y() const { return position_.y; }
  virtual void set_position(Vec2 position);
  void set_position(float x, float y) { set_position(Vec2{x, y}); }
  void set_position_x(float x) { set_position(Vec2{x, position_.y}); }
  void set_position_y(float y) { set_position(Vec2{position_.x, y}); }
  // The horizontal scale.
  float scale() const { return scale_.x; }
  float scale_x() const { return scale_.x; }
  float scale_y() const { return scale_.y; }
  Vec2 scale_xy() const { return scale_; }
  void set_scale(Vec2 scale);
  void set_scale(float scale) { set_scale(Vec2{scale, scale}); }
  void set_scale(float x, float y) { set_scale(Vec2{x, y}); }
  void set_scale_x(float x) { set_scale(Vec2{x, scale_.y}); }
  void set_scale_y(float y) { set_scale(Vec2{scale_.x, y}); }
  // Degrees, clockwise, about both axes alike; of a slanted node, the turn of its x axis.
  float rotation() const { return rotation_.x; }
  void set_rotation(float degrees) { set_rotation_xy(Vec2{degrees, degrees}); }
  // The turns of the node's x axis and of its y axis, each clockwise in degrees. Apart, they slant the node.
  Vec2 rotation_xy() const { return rotation_; }
  void set_rotation_xy(Vec2 degrees);
  // A turn in space, in degrees about x, then y, then z, drawn head on (see Transform::Rotate3D). It comes after
  // the scale and the turns above and before the move to the position.
  Vec3 rotation3d() const { return rotation3d_; }
  void set_rotation3d(Vec3 degrees);
  // In shares of the content size. (0, 0) for plain nodes, panels and scroll views; else the middle.
  Vec2 anchor_point() const { return anchor_point_; }
  virtual void set_anchor_point(Vec2 anchor);
  Size content_size() const { return content_size_; }
  float width() const { return content_size_.width; }
  float height() const { return content_size_.height; }
  virtual void set_content_size(Size size);

  const Transform& NodeToParent() const { return transform_stale_ ? Recompose() : transform_; }
  Transform NodeToWorld() const;
  Vec2 ConvertToWorldSpace(Vec2 local) const;
  Vec2 ConvertToNodeSpace(Vec2 world) const;
  // Where the anchor point is on the screen.
  Vec2 WorldPosition() const;
  // The upright box around the content, in the parent's space and on the screen.
  Rect BoundingBox() const;
  Rect WorldBoundingBox() const;
  bool ContainsWorldPoint(Vec2 world) const;

  // The layout pass: gives every descendant that a layout placed its position and size for its parent's size.
  void ArrangeChildren();
  void set_placement(const Placement& placement);

  // Looks.
  bool visible() const { return visible_; }
  void set_visible(bool visible) { visible_ = visible; }
  // Visible, and so is every ancestor.
  bool IsShown() const;
  std::uint8_t opacity() const { return color_.a; }
  void set_opacity(std::uint8_t opacity) { color_.a = opacity; }
  // Multiplies what the node draws. The alpha is left to the opacity.
  Color color() const { return {color_.r, color_.g, color_.b, 255}; }
  void set_color(Color color) { color_ = {color.r, color.g, color.b, color_.a}; }
  // Whether the children fade with this node, as they do at first. They always take its tint.
  void set_cascade_opacity(bool cascade) { cascade_opacity_ = cascade; }
  // The shader for what this node itself draws; null for the default.
  Material* material() const { return material_.get(); }
  void set_material(Material* material);

  // Tree.
  Node* parent() const { return parent_; }
  // In drawing order. Iterate over a copy when the loop adds, removes or reorders children.
  const Children& children() const { return host().children_; }
  int child_count() const { return static_cast<int>(children().size()); }
  int z_order() const { return z_order_; }
  // A changed z-order puts the node on top of its new equals.
  void set_z_order(int z_order);
  // A child that has a parent already is moved here, with its actions.
  void AddChild(Node* child);
  void AddChild(Node* child, int z_order);
  void AddChild(Node* child, int z_order, int tag);
  // With `cleanup`, the actions and schedules of the removed subtree stop; without, they wait.
  // A removed node lives to the end of the frame at least.
  void RemoveChild(Node* child, bool cleanup = true);
  void RemoveChildByTag(int tag, bool cleanup = true);
  void RemoveChildByName(std::string_view name, bool cleanup = true);
  void RemoveAllChildren(bool cleanup = true);
  void RemoveFromParent(bool cleanup = true);
  // The first direct child that matches, or null.
  Node* GetChildByName(std::string_view name) const;
  Node* GetChildByTag(int tag) const;
  template <typename T>
  T* GetChild(std::string_view name) const {
    return dynamic_cast<T*>(GetChildByName(name));
  }
  // The first of that name at any depth; a node's children are tried before its grandchildren.
  Node* FindDescendant(std::string_view name) const;

  // Life cycle. A node is running while it is in a scene on the stage.
  bool running() const { return running_; }
  // Overrides call these, which reach the children.
  virtual void OnEnter();
  // Follows OnEnter at once, or when the fade into the scene is over.
  virtual void OnEnterFinished();
  virtual void OnExit();
  // Stops the actions and schedules of the whole subtree; handlers and listeners stay.
  virtual void Cleanup();

  // Actions. They wait while the node is not running or is paused.
  Action* RunAction(Action* action);
  void StopAction(Action* action);
  void StopActionByTag(int tag);
  void StopAllActions();
  Action* GetActionByTag(int tag) const;
  int running_action_count() const;
  // Holds this node's actions, schedules and Update; not its children's. Entering a scene resumes.
  void Pause();
  void Resume();
  bool paused() const { return paused_; }

  // Schedules, which wait as actions do. Scheduling a key again replaces it. An interval of 0 is every frame.
  void Schedule(const std::string& key, std::function<void(float dt)> function, float interval = 0);
  void ScheduleOnce(const std::string& key, float delay, Callback function);
  void Unschedule(const std::string& key);
  void UnscheduleAll();
  bool IsScheduled(const std::string& key) const;

  void AddListener(InputListener* listener);
  void RemoveListener(InputListener* listener);
  const std::vector<RefPtr<InputListener>>& listeners() const { return listeners_; }

  // Draws the subtree, if visible.
  virtual void Visit(Renderer& renderer, const DrawState& parent);
  // Calls `function` for this node and all below it, hidden ones too, from the topmost drawn to the lowest.
  void ForEachFrontToBack(const std::function<void(Node&)>& function);
  // Whether what is drawn inside this node is cut off at its edges.
  virtual bool clips_children() const { return false; }

 protected:
  // Draws the node's own content; `state` has its transform and tint applied.
  virtual void Draw(Renderer& /*renderer*/, const DrawState& /*state*/) {}
  // Draws what Visit draws, for an override that brackets it.
  void DrawSubtree(Renderer& renderer, const DrawState& state);
  DrawState Inherit(const DrawState& parent) const;

  // Called every frame while running and not paused, once switched on. Clean-up leaves it on.
  virtual void Update(float /*dt*/) {}
  void set_updates(bool updates);

  // Multiplies the scale without showing in it.
  Vec2 mirror() const { return mirror_; }
  void set_mirror(Vec2 mirror);

  // A part is a node inside this one, such as a button's picture: drawn with it, below its children,
  // and not listed among them.
  void AddPart(Node* part);
  // Makes a part hold this node's children in its place.
  void set_child_host(Node* part) { child_host_ = part; }
  virtual void OnChildrenChanged() {}

  // A new node of the same class with the same looks, for Clone; the base properties are copied afterwards,
  // and so are the children, except those that the new node has made for itself.
  virtual Node* CloneSelf() const;

 private:
  Node& host() { return child_host_ ? *child_host_ : *this; }
  const Node& host() const { return child_host_ ? *child_host_ : *this; }
  void Insert(Node* child);
  void Adopt(Node* child);
  void NotifyChildrenChanged();
  Children Below() const;
  bool waiting() const { return !running_ || paused_; }
  void SyncClocks();
  const Transform& Recompose() const;

  // What drawing reads comes first, so that a frame touches few cache lines of each node.
  Vec2 position_{};
  Vec2 scale_{1, 1};
  Vec2 mirror_{1, 1};
  Vec2 anchor_point_{};
  Size content_size_{};
  Vec2 rotation_{};
  Vec3 rotation3d_{};
  mutable Transform transform_;
  mutable bool transform_stale_ = false;
  bool visible_ = true;
  bool cascade_opacity_ = true;
  Color color_{255, 255, 255, 255};
  RefPtr<Material> material_;
  Node* child_host_ = nullptr;
  Children children_;
  Children parts_;

  std::string name_;
  std::string user_data_;
  int tag_ = kNoTag;
  int z_order_ = 0;
  std::shared_ptr<const Placement> placement_;

  bool running_ = false;
  bool entered_fully_ = false;
  bool paused_ = false;
  bool updates_ = false;
  bool has_run_actions_ = false;
  bool has_schedules_ = false;

  Node* parent_ = nullptr;
  std::vector<RefPtr<InputListener>> listeners_;
};

}  // namespace engine
