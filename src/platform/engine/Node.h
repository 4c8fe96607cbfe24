#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Owner.h"

namespace solvary {

class Painter;

/// Canvas units in one world unit.
constexpr float worldUnit = 100;

/// Points of a rectangle, for anchors and pivots.
namespace anchor {
constexpr Vec2 centre{0.5f, 0.5f}, top{0.5f, 1}, bottom{0.5f, 0}, left{0, 0.5f}, right{1, 0.5f};
constexpr Vec2 topLeft{0, 1}, topRight{1, 1}, bottomLeft{0, 0}, bottomRight{1, 0};
}  // namespace anchor

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Insets all(float n) { return {n, n, n, n}; }
};

/// What a node does with a finger. The front-most node that is not `None` is hit; the press then goes to it or its
/// nearest ancestor that takes presses, and the drag to the nearest that takes drags.
enum class Touch { None, Block, Press, Drag };

/// Positions are on the canvas.
struct Pointer {
    Vec2 position;
    Vec2 pressPosition;
    /// The movement since the previous event.
    Vec2 delta;
};

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Paste };

/// An object of a scene: a rectangle with a place in its parent, children drawn in order above it, and callbacks.
/// Behaviour is added by deriving. Units are canvas units, y points up, angles are degrees anticlockwise.
class Node : public Owner {
public:
    Node() = default;
    explicit Node(std::string name) : name_(std::move(name)) {}
    virtual ~Node();

    // --- The tree ---

    /// Makes a last child and runs its `onCreate`. A constructor has no parent yet, but may add children.
    template <class T = Node, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// The same, placed and sized before `onCreate`.
    template <class T = Node, class... Args>
    T& addAt(Vec2 position, Vec2 size, Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        child->place(position, size);
        return static_cast<T&>(adopt(std::move(child)));
    }
    Node& adopt(std::unique_ptr<Node> child);

    /// The node and all tied to it stop at once; its memory lasts to the end of the frame.
    void destroy();
    void destroyChildren();
    bool isDestroyed() const { return expired(); }

    Node* parent() const { return parent_; }
    /// Includes nodes destroyed in this frame.
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    /// Becomes the new parent's last child, keeping its place on the canvas or else its local position.
    void setParent(Node& newParent, bool keepWorldPosition = true);
    void bringToFront();
    void sendToBack();
    /// Moves the node to that place among its siblings, or to the last place when there are fewer.
    void setSiblingIndex(std::size_t index);

    /// This node and its living descendants, in drawing order. The visitor must not change the tree.
    void visit(const std::function<void(Node&)>& visitor);
    template <class T>
    std::vector<T*> findAll() {
        std::vector<T*> found;
        visit([&](Node& node) {
            if (auto* match = dynamic_cast<T*>(&node)) found.push_back(match);
        });
        return found;
    }
    template <class T>
    T* findAncestor() const {
        for (Node* node = parent_; node; node = node->parent_)
            if (auto* match = dynamic_cast<T*>(node)) return match;
        return nullptr;
    }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // --- Place ---

    /// Where the pivot is, measured from the anchor in the parent's rectangle. Both are the centre by default.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position);
    void setX(float x) { setPosition({x, position_.y}); }
    void setY(float y) { setPosition({position_.x, y}); }
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);
    void place(Vec2 position, Vec2 size);
    void setAnchor(Vec2 anchor);
    void setPivot(Vec2 pivot);
    /// Sets anchor and position together: `pin(anchor::top, {0, -100})`.
    void pin(Vec2 anchor, Vec2 position);
    /// Covers the parent, less the insets, and follows its size.
    void fillParent(Insets insets = {});

    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale);
    void setScale(float scale) { setScale({scale, scale}); }
    float rotation() const { return rotation_; }
    void setRotation(float degrees);

    /// In its own coordinates, whose origin is the pivot.
    Rect rect() const { return {-(size_ * pivot_), size_ - size_ * pivot_}; }
    Transform localTransform() const;
    /// "World" positions are on the canvas.
    Transform worldTransform() const;
    Vec2 worldPosition() const { return worldTransform().origin; }
    void setWorldPosition(Vec2 world) { setPosition(positionFor(world)); }
    /// The `position` that would put this node at that world position.
    Vec2 positionFor(Vec2 world) const;
    Rect worldRect() const { return worldTransform().apply(rect()); }
    Vec2 toLocal(Vec2 world) const { return worldTransform().unapply(world); }

    // --- Sight and touch ---

    /// An inactive node and its descendants are not drawn, touched or updated. Their tweens and routines go on.
    bool isActive() const { return active_; }
    void setActive(bool active);
    bool isActiveInHierarchy() const;
    /// Multiplies the opacity of the node and its descendants.
    float alpha() const { return alpha_; }
    void setAlpha(float alpha);
    /// Descendants are drawn and touched only inside this node's rectangle.
    bool clips() const { return clips_; }
    void setClips(bool clips);
    /// Nothing of the subtree matters while the node's own rectangle is off the canvas.
    bool isConfined() const { return confined_; }
    void setConfined(bool confined) { confined_ = confined; }

    Touch touch() const { return touch_; }
    void setTouch(Touch touch) { touch_ = touch; }
    /// While false, fingers pass through the node and its descendants.
    bool isTouchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }
    /// Whether a point in the node's own coordinates hits it.
    virtual bool contains(Vec2 local) const { return rect().contains(local); }

    // --- Callbacks ---

    /// Once, when it has got its parent.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, before it is first drawn, after everything made with it has been created.
    virtual void start() {}
    /// Every frame while active, with the scaled time since the last. An override must not call this one, which
    /// takes the node off the frame's list.
    virtual void update(float /*seconds*/) { updates_ = false; }
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onResize() {}
    /// A child was added, resized, or switched on or off.
    virtual void onChildChange() {}
    virtual void onPause(bool /*paused*/) {}
    virtual void onFocus(bool /*focused*/) {}
    virtual void onQuit() {}

    virtual void onPointerDown(const Pointer&) {}
    /// Every movement after the drag threshold was passed.
    virtual void onDrag(const Pointer&) {}
    /// Ends every press and every drag.
    virtual void onPointerUp(const Pointer&) {}
    /// After `onPointerUp`, when the finger was lifted over the node that it pressed and had not dragged.
    virtual void onClick(const Pointer&) {}
    /// Offered to the node under the pointer and then its ancestors, until one returns true.
    virtual bool onWheel(float /*notches*/) { return false; }
    /// Offered to every active node, front to back, until one returns true.
    virtual bool onBackKey() { return false; }
    /// For the node that has the keyboard.
    virtual void onText(std::string_view /*utf8*/) {}
    virtual void onKey(Key) {}

    /// Adds the node's own look, in its own coordinates.
    virtual void draw(Painter&) const {}

protected:
    /// Call when `draw` would now give something else.
    static void invalidate();

private:
    friend class Stage;

    // A node's lifetime is its own; use a member Owner for work that can be dropped.
    using Owner::dropPending;

    Vec2 anchorPoint() const;
    void resize(Vec2 size);
    void create();
    void refreshEnabled();
    void expireSubtree();
    void notifyDestroyed();
    std::unique_ptr<Node> detach();

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;

    Vec2 position_;
    Vec2 size_;
    Vec2 anchor_ = anchor::centre;
    Vec2 pivot_ = anchor::centre;
    Vec2 scale_{1, 1};
    /// What is taken off the parent's size while `fills_`.
    Vec2 margin_;
    float rotation_ = 0;
    float alpha_ = 1;
    Touch touch_ = Touch::None;
    bool fills_ = false;
    bool active_ = true;
    bool clips_ = false;
    bool confined_ = false;
    bool touchable_ = true;
    bool created_ = false;
    bool enabled_ = false;
    bool started_ = false;
    bool updates_ = true;
    bool isRoot_ = false;
};

}  // namespace solvary
