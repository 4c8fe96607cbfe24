/*
 * Keeps the tree of nodes: who owns whom, where each node lies and whether it is enabled. A parent
 * owns its children, and their order is the drawing order. Changes to the tree or to activity end
 * in `refreshEnabled`, which compares the new state with the last one reported and calls
 * `onEnable` or `onDisable` on a difference. Destroying only marks the subtree and queues its top
 * node with the stage, so pointers to it hold until the frame ends.
 */
#include "platform/engine/Node.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/engine/Stage.h"

namespace solvary {
namespace {

using Children = std::vector<std::unique_ptr<Node>>;

Children::iterator placeOf(Children& siblings, const Node* node) {
    return std::find_if(siblings.begin(), siblings.end(), [&](const auto& sibling) { return sibling.get() == node; });
}

/// Callbacks may add, move and reorder children, so they run over a copy. Nothing is deleted within a frame.
std::vector<Node*> snapshot(const Children& children) {
    std::vector<Node*> nodes;
    nodes.reserve(children.size());
    for (const auto& child : children) nodes.push_back(child.get());
    return nodes;
}

}  // namespace

Node::~Node() {
    // Later children may rely on earlier ones, as members do.
    while (!children_.empty()) children_.pop_back();
}

void Node::invalidate() {
    // Without a stage there is no frame to redraw, so nodes can be built before one exists.
    if (auto* stage = Stage::find()) stage->changed = true;
}

Node& Node::adopt(std::unique_ptr<Node> child) {
    Node& node = *child;
    node.parent_ = this;
    children_.push_back(std::move(child));
    // Done before `create`, so that `onCreate` already sees the final size.
    if (node.fills_) node.resize(size_ - node.margin_);
    // A child given to a destroyed parent is destroyed with it and never gets enabled.
    if (expired()) node.expireSubtree();
    node.create();
    onChildChange();
    invalidate();
    return node;
}

void Node::create() {
    onCreate();
    // Set after `onCreate`, so switching the node on or off in there calls neither `onEnable` nor
    // `onDisable`; the refresh below reports the outcome once.
    created_ = true;
    refreshEnabled();
}

void Node::destroy() {
    // A second call must not queue the node twice.
    if (expired()) return;
    // Expiring comes first because it makes `isActiveInHierarchy` false, and so the refresh below
    // calls `onDisable` throughout the enabled part of the subtree.
    expireSubtree();
    Stage::instance().doomed.push_back(this);
    refreshEnabled();
    parent_->onChildChange();
    invalidate();
}

void Node::destroyChildren() {
    for (Node* child : snapshot(children_)) child->destroy();
}

void Node::expireSubtree() {
    expire();
    for (const auto& child : children_) child->expireSubtree();
}

void Node::notifyDestroyed() {
    attempt([this] { onDestroy(); });
    for (Node* child : snapshot(children_)) child->notifyDestroyed();
}

// Needs a parent. The caller gets the ownership, and dropping the result would delete the node.
std::unique_ptr<Node> Node::detach() {
    const auto place = placeOf(parent_->children_, this);
    auto self = std::move(*place);
    parent_->children_.erase(place);
    parent_ = nullptr;
    return self;
}

// The new parent must not be this node or one of its descendants, or the subtree would own itself.
void Node::setParent(Node& newParent, bool keepWorldPosition) {
    if (expired()) return;
    if (newParent.expired()) return destroy();
    // Read before detaching, since it depends on the old chain of parents.
    const Vec2 world = worldPosition();
    Node& oldParent = *parent_;
    newParent.children_.push_back(detach());
    parent_ = &newParent;
    if (fills_) resize(newParent.size_ - margin_);
    if (keepWorldPosition) setWorldPosition(world);
    // Refreshed only once the node is in its new place, so a move between two active parents calls
    // neither `onDisable` nor `onEnable`.
    refreshEnabled();
    oldParent.onChildChange();
    newParent.onChildChange();
    invalidate();
}

void Node::bringToFront() {
    auto& siblings = parent_->children_;
    const auto place = placeOf(siblings, this);
    // With children A, B, C, bringing B to the front gives A, C, B.
    std::rotate(place, place + 1, siblings.end());
    invalidate();
}

void Node::sendToBack() {
    auto& siblings = parent_->children_;
    const auto place = placeOf(siblings, this);
    std::rotate(siblings.begin(), place, place + 1);
    invalidate();
}

void Node::setSiblingIndex(std::size_t index) {
    auto& siblings = parent_->children_;
    const auto place = placeOf(siblings, this);
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    // The index counts without the node itself: moving A to 2 in A, B, C, D gives B, C, A, D.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
    invalidate();
}

void Node::visit(const std::function<void(Node&)>& visitor) {
    if (expired()) return;
    visitor(*this);
    for (const auto& child : children_) child->visit(visitor);
}

void Node::setPosition(Vec2 position) {
    position_ = position;
    invalidate();
}

void Node::setSize(Vec2 size) {
    // A size set by hand ends the following of the parent's size.
    fills_ = false;
    resize(size);
}

void Node::resize(Vec2 size) {
    // Stopping at an equal size also ends the loop when a callback sets the same size again.
    if (size == size_) return;
    size_ = size;
    // Children that fill are resized first, so `onResize` finds them at their new size.
    for (Node* child : snapshot(children_))
        if (child->fills_) child->resize(size - child->margin_);
    if (created_) onResize();
    if (parent_) parent_->onChildChange();
    invalidate();
}

void Node::place(Vec2 position, Vec2 size) {
    setPosition(position);
    setSize(size);
}

void Node::setAnchor(Vec2 anchor) {
    anchor_ = anchor;
    invalidate();
}

void Node::setPivot(Vec2 pivot) {
    pivot_ = pivot;
    invalidate();
}

void Node::pin(Vec2 anchor, Vec2 position) {
    setAnchor(anchor);
    setPosition(position);
}

void Node::fillParent(Insets insets) {
    fills_ = true;
    margin_ = {insets.left + insets.right, insets.top + insets.bottom};
    pivot_ = anchor::centre;
    // With a left inset of 20 in a parent 100 wide, the node is 80 wide and its centre moves 10 to
    // the right, so it spans -30 to 50.
    pin(anchor::centre, Vec2{insets.left - insets.right, insets.bottom - insets.top} / 2);
    if (parent_) resize(parent_->size_ - margin_);
}

void Node::setScale(Vec2 scale) {
    scale_ = scale;
    invalidate();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    invalidate();
}

Vec2 Node::anchorPoint() const {
    // Measured from the parent's pivot, the origin of its coordinates: in a parent 200 wide with a
    // central pivot, the right edge is at 100.
    return parent_ ? parent_->size_ * (anchor_ - parent_->pivot_) : Vec2{};
}

Transform Node::localTransform() const {
    return Transform::of(anchorPoint() + position_, scale_, rotation_);
}

Transform Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * localTransform() : localTransform();
}

Vec2 Node::positionFor(Vec2 world) const {
    return parent_ ? parent_->toLocal(world) - anchorPoint() : world;
}

void Node::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    refreshEnabled();
    if (parent_) parent_->onChildChange();
    invalidate();
}

bool Node::isActiveInHierarchy() const {
    // The climb must end at the root, so a subtree that is not attached yet counts as inactive.
    return active_ && !expired() && (parent_ ? parent_->isActiveInHierarchy() : isRoot_);
}

void Node::refreshEnabled() {
    if (const bool enabled = isActiveInHierarchy(); created_ && enabled != enabled_) {
        // Stored before the callbacks, so that one which switches the node again compares with the
        // right state.
        enabled_ = enabled;
        if (enabled && !started_) Stage::instance().starting.emplace_back(this);
        if (enabled)
            onEnable();
        else
            onDisable();
    }
    // Children are refreshed even when this node has not changed, as a newly attached subtree may
    // hold some that were never enabled.
    for (Node* child : snapshot(children_)) child->refreshEnabled();
}

void Node::setAlpha(float alpha) {
    alpha_ = alpha;
    invalidate();
}

void Node::setClips(bool clips) {
    clips_ = clips;
    invalidate();
}

}  // namespace solvary
