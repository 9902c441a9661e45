/*
 * Keeps the scene tree: geometry, child lists, life cycle, clocks and drawing order. Setters only
 * mark the cached transform stale, and the next read rebuilds it. Adding a child inserts it by
 * z-order and brings it up to its parent's life cycle stage, while removal runs the exit first and
 * unlinks afterwards. Every change of running or paused state goes through SyncClocks, which holds
 * or releases the node's time in the shared action manager and scheduler. Drawing walks down from
 * Visit, handing each level its transform and tint.
 */
#include "Engine/Scene/Node.h"

#include <algorithm>
#include <ranges>

#include "Engine/Actions/ActionManager.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Input/InputListener.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Placement.h"

namespace engine {
namespace {

constexpr std::string_view kUpdateKey = "update";

int ZOrderOf(const RefPtr<Node>& node) { return node->z_order(); }

// The first of the children that are drawn in front of their parent.
Node::Children::const_iterator FirstInFront(const Node::Children& children) {
  // Needs the list sorted by z-order, which Insert keeps. With orders -2, -1, 0, 3 it finds the 0.
  return std::ranges::lower_bound(children, 0, {}, ZOrderOf);
}

// The extra reference is given back later by the autorelease, so the object outlives its removal
// even if the tree held the last one.
void KeepForThisFrame(const Ref& object) {
  object.Retain();
  object.Autorelease();
}

}  // namespace

Node::Node() = default;

Node::~Node() {
  StopAllActions();
  UnscheduleAll();
  // The scheduled function captures this node, so it must not outlast it.
  if (updates_) Scheduler::Shared().UnscheduleAll(&updates_);
  // Others may still hold references to these nodes, whose plain parent pointers would otherwise
  // dangle.
  for (const RefPtr<Node>& child : children_) child->parent_ = nullptr;
  for (const RefPtr<Node>& part : parts_) part->parent_ = nullptr;
}

Node* Node::Create() { return Make<Node>(); }

Node* Node::CloneSelf() const { return Create(); }

Node* Node::Clone() const {
  Node* copy = CloneSelf();
  copy->name_ = name_;
  copy->user_data_ = user_data_;
  copy->tag_ = tag_;
  copy->z_order_ = z_order_;
  copy->position_ = position_;
  copy->scale_ = scale_;
  copy->mirror_ = mirror_;
  copy->anchor_point_ = anchor_point_;
  copy->content_size_ = content_size_;
  copy->rotation_ = rotation_;
  copy->rotation3d_ = rotation3d_;
  // The fields were written past the setters, so the cached transform has to be marked by hand.
  copy->transform_stale_ = true;
  copy->color_ = color_;
  copy->material_ = material_;
  copy->visible_ = visible_;
  copy->cascade_opacity_ = cascade_opacity_;

  // A copy of the list as CloneSelf left it. Checking the growing list instead would drop the
  // second of two cloned children that share a name.
  const Children built_in = copy->children();
  for (const RefPtr<Node>& child : children()) {
    const auto is_twin = [&](const RefPtr<Node>& own) { return own->name_ == child->name_; };
    if (std::ranges::none_of(built_in, is_twin)) copy->AddChild(child->Clone());
  }
  return copy;
}

void Node::set_position(Vec2 position) {
  position_ = position;
  transform_stale_ = true;
}

void Node::set_scale(Vec2 scale) {
  scale_ = scale;
  transform_stale_ = true;
}

void Node::set_mirror(Vec2 mirror) {
  mirror_ = mirror;
  transform_stale_ = true;
}

void Node::set_rotation_xy(Vec2 degrees) {
  rotation_ = degrees;
  transform_stale_ = true;
}

void Node::set_rotation3d(Vec3 degrees) {
  rotation3d_ = degrees;
  transform_stale_ = true;
}

void Node::set_anchor_point(Vec2 anchor) {
  anchor_point_ = anchor;
  transform_stale_ = true;
}

void Node::set_content_size(Size size) {
  content_size_ = size;
  transform_stale_ = true;
}

const Transform& Node::Recompose() const {
  transform_stale_ = false;
  transform_ = Transform::Compose(position_, rotation_, scale_ * mirror_);
  if (rotation3d_ != Vec3{}) {
    // This product turns the translation too, so the position is put back afterwards.
    transform_ = Transform::Rotate3D(rotation3d_) * transform_;
    transform_.tx = position_.x;
    transform_.ty = position_.y;
  }
  // Shifts the map so that the anchor, not the bottom left corner, lands on the position. At
  // position (100, 50), with anchor (0.5, 0.5), size 40 by 20 and no turn or scale, the origin
  // becomes (80, 40).
  const Vec2 origin = transform_.Apply(-anchor_point_ * content_size_.vec());
  transform_.tx = origin.x;
  transform_.ty = origin.y;
  return transform_;
}

Transform Node::NodeToWorld() const { return parent_ ? parent_->NodeToWorld() * NodeToParent() : NodeToParent(); }

Vec2 Node::ConvertToWorldSpace(Vec2 local) const { return NodeToWorld().Apply(local); }

Vec2 Node::ConvertToNodeSpace(Vec2 world) const { return NodeToWorld().Inverse().Apply(world); }

// The anchor point lies at the position whatever the node's own turn and scale, so only the
// parent's map is needed.
Vec2 Node::WorldPosition() const { return parent_ ? parent_->ConvertToWorldSpace(position_) : position_; }

Rect Node::BoundingBox() const { return NodeToParent().Apply(Rect{{0, 0}, content_size_}); }

Rect Node::WorldBoundingBox() const { return NodeToWorld().Apply(Rect{{0, 0}, content_size_}); }

bool Node::ContainsWorldPoint(Vec2 world) const {
  return Rect{{0, 0}, content_size_}.Contains(ConvertToNodeSpace(world));
}

void Node::set_placement(const Placement& placement) { placement_ = std::make_shared<const Placement>(placement); }

void Node::ArrangeChildren() {
  const Size room = host().content_size_;
  for (const RefPtr<Node>& child : children()) {
    if (const Placement* placement = child->placement_.get()) {
      if (placement->size) child->set_content_size(Size(placement->size->Resolve(room)));
      child->set_position(placement->position.Resolve(room));
    }
    // Goes down only after the child has its new size, which its own children are resolved
    // against.
    child->ArrangeChildren();
  }
  OnChildrenChanged();
}

bool Node::IsShown() const { return visible_ && (!parent_ || parent_->IsShown()); }

void Node::set_material(Material* material) { material_ = material; }

void Node::set_z_order(int z_order) {
  if (std::exchange(z_order_, z_order) == z_order || !parent_) return;
  // Erasing may drop the list's reference, the last one perhaps, before Insert takes a new one.
  const RefPtr<Node> self = this;
  // A part is not in this list, so nothing is erased and it keeps its place among the parts.
  if (std::erase(parent_->children_, self)) parent_->Insert(this);
}

void Node::Insert(Node* child) {
  // The upper bound puts a newcomer after its equals: a 0 added to 0, 0, 1 lands third.
  children_.insert(std::ranges::upper_bound(children_, child->z_order_, {}, ZOrderOf), child);
}

void Node::AddChild(Node* child) {
  if (!Verify(child, "the child is null")) return;
  // Without clean-up the actions and schedules are only held, and they go on when the child enters
  // its new parent. RemoveChild also keeps the child alive until it is inserted again.
  child->RemoveFromParent(false);
  host().Insert(child);
  host().Adopt(child);
  host().NotifyChildrenChanged();
}

void Node::AddChild(Node* child, int z_order) {
  if (child) child->set_z_order(z_order);
  AddChild(child);
}

void Node::AddChild(Node* child, int z_order, int tag) {
  if (child) child->set_tag(tag);
  AddChild(child, z_order);
}

void Node::AddPart(Node* part) {
  // The part that holds the children stays on top.
  parts_.emplace(child_host_ ? parts_.end() - 1 : parts_.end(), part);
  Adopt(part);
}

void Node::Adopt(Node* child) {
  // The parent is set first so that OnEnter can already reach it. The second check reads the
  // running flag again, as OnEnter may have taken the child out.
  child->parent_ = this;
  if (running_ && !child->running_) child->OnEnter();
  if (entered_fully_ && child->running_ && !child->entered_fully_) child->OnEnterFinished();
}

void Node::RemoveChild(Node* child, bool cleanup) {
  if (!child || child->parent_ != &host()) return;
  // Exit handlers and the erasing below may drop the other references while the child is still in
  // use here.
  KeepForThisFrame(*child);
  if (child->running_) child->OnExit();
  if (cleanup) child->Cleanup();
  if (child->parent_ != &host()) return;  // Its exit has moved it.
  child->parent_ = nullptr;
  std::erase(host().children_, child);
  std::erase(host().parts_, child);
  host().NotifyChildrenChanged();
}

void Node::RemoveChildByTag(int tag, bool cleanup) { RemoveChild(GetChildByTag(tag), cleanup); }

void Node::RemoveChildByName(std::string_view name, bool cleanup) { RemoveChild(GetChildByName(name), cleanup); }

void Node::RemoveAllChildren(bool cleanup) {
  // Loops over a copy, as each removal erases from the real list.
  for (const RefPtr<Node>& child : Children(children())) RemoveChild(child, cleanup);
}

void Node::RemoveFromParent(bool cleanup) {
  if (parent_) parent_->RemoveChild(this, cleanup);
}

void Node::NotifyChildrenChanged() {
  OnChildrenChanged();
  // When this node holds the children for its parent, the parent counts them as its own and must
  // hear of the change too.
  if (parent_ && parent_->child_host_ == this) parent_->OnChildrenChanged();
}

Node* Node::GetChildByName(std::string_view name) const {
  for (const RefPtr<Node>& child : children()) {
    if (child->name_ == name) return child;
  }
  return nullptr;
}

Node* Node::GetChildByTag(int tag) const {
  for (const RefPtr<Node>& child : children()) {
    if (child->tag_ == tag) return child;
  }
  return nullptr;
}

Node* Node::FindDescendant(std::string_view name) const {
  if (Node* child = GetChildByName(name)) return child;
  for (const RefPtr<Node>& child : children()) {
    if (Node* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

// A snapshot of the parts and children, since what is done to them may change the lists.
Node::Children Node::Below() const {
  Children nodes = parts_;
  nodes.insert(nodes.end(), children_.begin(), children_.end());
  return nodes;
}

void Node::OnEnter() {
  running_ = true;
  paused_ = false;
  // Comes after both flags are set, since waiting() reads them.
  SyncClocks();
  for (const RefPtr<Node>& node : Below()) {
    // An earlier node's OnEnter may have moved this one or entered it already, hence both checks.
    if (node->parent_ == this && !node->running_) node->OnEnter();
  }
}

void Node::OnEnterFinished() {
  entered_fully_ = true;
  for (const RefPtr<Node>& node : Below()) {
    if (node->running_ && !node->entered_fully_) node->OnEnterFinished();
  }
}

void Node::OnExit() {
  running_ = false;
  entered_fully_ = false;
  SyncClocks();
  for (const RefPtr<Node>& node : Below()) {
    if (node->parent_ == this && node->running_) node->OnExit();
  }
}

void Node::Cleanup() {
  StopAllActions();
  UnscheduleAll();
  for (const RefPtr<Node>& node : Below()) node->Cleanup();
}

Action* Node::RunAction(Action* action) {
  // Lets nodes that never ran an action skip the manager in SyncClocks and on destruction. It is
  // never cleared.
  has_run_actions_ = true;
  // On a node that is not running or is paused, the action is added in a held state.
  ActionManager::Shared().Add(action, this, waiting());
  return action;
}

void Node::StopAction(Action* action) {
  if (action && action->target() == this) ActionManager::Shared().Remove(action);
}

void Node::StopActionByTag(int tag) { ActionManager::Shared().RemoveByTag(this, tag); }

void Node::StopAllActions() {
  if (has_run_actions_) ActionManager::Shared().RemoveAll(this);
}

Action* Node::GetActionByTag(int tag) const { return ActionManager::Shared().Find(this, tag); }

int Node::running_action_count() const { return ActionManager::Shared().Count(this); }

void Node::Pause() {
  paused_ = true;
  SyncClocks();
}

void Node::Resume() {
  paused_ = false;
  SyncClocks();
}

void Node::set_updates(bool updates) {
  if (std::exchange(updates_, updates) == updates) return;
  // SyncClocks returns early once updates are off, so the schedule has to be removed here.
  if (!updates) Scheduler::Shared().UnscheduleAll(&updates_);
  SyncClocks();
}

// Lets time run for this node's actions, schedules and Update, or holds it.
void Node::SyncClocks() {
  Scheduler& scheduler = Scheduler::Shared();
  if (has_run_actions_) waiting() ? ActionManager::Shared().Pause(this) : ActionManager::Shared().Resume(this);
  if (has_schedules_) waiting() ? scheduler.Pause(this) : scheduler.Resume(this);
  if (!updates_) return;
  // Update has a target of its own, out of reach of UnscheduleAll.
  if (waiting()) {
    // Update is taken off the schedule instead of paused, and the check below keeps repeated calls
    // from scheduling it again.
    scheduler.UnscheduleAll(&updates_);
  } else if (!scheduler.IsScheduled(&updates_, kUpdateKey)) {
    scheduler.Schedule(&updates_, kUpdateKey, [this](float dt) { Update(dt); });
  }
}

void Node::Schedule(const std::string& key, std::function<void(float)> function, float interval) {
  Scheduler::Shared().Schedule(this, key, std::move(function), interval);
  // The flag must be set before SyncClocks, which would otherwise leave the new schedule running
  // on a waiting node.
  has_schedules_ = true;
  SyncClocks();
}

void Node::ScheduleOnce(const std::string& key, float delay, Callback function) {
  Scheduler::Shared().ScheduleOnce(this, key, std::move(function), delay);
  has_schedules_ = true;
  SyncClocks();
}

void Node::Unschedule(const std::string& key) { Scheduler::Shared().Unschedule(this, key); }

void Node::UnscheduleAll() {
  // Clearing the flag makes a second call do nothing, until something is scheduled again.
  if (std::exchange(has_schedules_, false)) Scheduler::Shared().UnscheduleAll(this);
}

bool Node::IsScheduled(const std::string& key) const { return Scheduler::Shared().IsScheduled(this, key); }

void Node::AddListener(InputListener* listener) {
  if (listener) listeners_.emplace_back(listener);
}

void Node::RemoveListener(InputListener* listener) { std::erase(listeners_, listener); }

DrawState Node::Inherit(const DrawState& parent) const {
  // White changes nothing, so the multiplication is skipped for untinted nodes.
  return {parent.transform * NodeToParent(), color_ == Color::kWhite ? parent.tint : Modulate(parent.tint, color_)};
}

void Node::Visit(Renderer& renderer, const DrawState& parent) {
  if (visible_) DrawSubtree(renderer, Inherit(parent));
}

void Node::DrawSubtree(Renderer& renderer, const DrawState& state) {
  if (children_.empty() && parts_.empty()) return Draw(renderer, state);
  DrawState handed_down = state;
  // Children then start from full opacity, free of this node's fade and its ancestors' alike, but
  // keep the tint's colour.
  if (!cascade_opacity_) handed_down.tint.a = 255;

  const auto in_front = FirstInFront(children_);
  for (auto child = children_.cbegin(); child != in_front; ++child) (*child)->Visit(renderer, handed_down);
  Draw(renderer, state);
  // The part that holds the children gets what children get; other parts belong to this node's own
  // look and fade with it.
  for (const RefPtr<Node>& part : parts_) part->Visit(renderer, part == child_host_ ? handed_down : state);
  for (auto child = in_front; child != children_.cend(); ++child) (*child)->Visit(renderer, handed_down);
}

void Node::ForEachFrontToBack(const std::function<void(Node&)>& function) {
  // The exact reverse of the order in DrawSubtree; change both together, or input order and
  // drawing order part ways. It walks the live lists, so `function` must not add, remove or
  // reorder nodes in them.
  const auto in_front = FirstInFront(children_);
  for (auto child = children_.cend(); child != in_front;) (*--child)->ForEachFrontToBack(function);
  for (const RefPtr<Node>& part : std::views::reverse(parts_)) part->ForEachFrontToBack(function);
  function(*this);
  for (auto child = in_front; child != children_.cbegin();) (*--child)->ForEachFrontToBack(function);
}

}  // namespace engine
