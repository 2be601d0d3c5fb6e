// The scene-graph node: a parent owns its children, and a node owns the
// actions and touch listeners that run on it, so they all die together.
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Types.hpp"

namespace ck {

class Action;
class DrawList;
class Node;
struct TouchListener;

// What runAction hands back: stop() ends that one action where it stands, and
// none of its callbacks runs again. Harmless once the action has finished or
// its node is gone.
class ActionHandle {
public:
    ActionHandle() = default;
    void stop() const;
    // The action has not finished, nor been stopped, and its node is alive.
    bool running() const;

private:
    friend class Node;
    ActionHandle(Node* node, std::weak_ptr<void> life, std::uint64_t id)
        : node_(node), life_(std::move(life)), id_(id) {}
    Node* node_ = nullptr;
    std::weak_ptr<void> life_;
    std::uint64_t id_ = 0;
};

class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static std::unique_ptr<Node> create() { return std::make_unique<Node>(); }

    // --- Tree ---------------------------------------------------------------
    // Adds a child at local z-order z; among equal z a later child draws on top.
    template <class T>
    T* addChild(std::unique_ptr<T> child, int z = 0) {
        T* raw = child.get();
        adopt(std::unique_ptr<Node>(std::move(child)), z);
        return raw;
    }
    Node* parent() const { return parent_; }
    // Children in drawing order: by local z, then by the order they were added.
    const std::vector<Node*>& sortedChildren() const {
        if (sortDirty_ || sorted_.size() != children_.size()) sortChildren();
        return sorted_;
    }
    std::size_t childCount() const { return children_.size(); }
    int localZ() const { return z_; }
    void setLocalZ(int z);
    // Detaches and destroys this node; inside a frame the removal waits for its end.
    void removeFromParent();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // Depth-first search of the subtree (this node included) by name.
    Node* findByName(std::string_view name);

    // --- Placement ----------------------------------------------------------
    Vec2 position() const { return position_; }
    void setPosition(Vec2 p) {
        position_ = p;
        dirty_ = true;
    }
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
        dirty_ = true;
    }
    void setScaleX(float s) {
        scaleX_ = s;
        dirty_ = true;
    }
    void setScaleY(float s) {
        scaleY_ = s;
        dirty_ = true;
    }
    // Degrees, clockwise positive.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) {
        rotation_ = degrees;
        dirty_ = true;
    }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 a) {
        anchor_ = a;
        dirty_ = true;
    }
    Size contentSize() const { return size_; }
    void setContentSize(Size s) {
        size_ = s;
        dirty_ = true;
    }
    bool isVisible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    // This node and every ancestor are visible.
    bool isVisibleInTree() const;
    std::uint8_t opacity() const { return opacity_; }
    void setOpacity(std::uint8_t o) { opacity_ = o; }

    // Maps this node's local space (origin at the bottom left of its content) to its parent's.
    const Affine& nodeToParent() const {
        if (dirty_) updateTransform();
        return toParent_;
    }
    Affine nodeToWorld() const;
    Vec2 worldToNode(Vec2 world) const;
    // The axis-aligned box of the content rectangle in the parent's space.
    Rect boundingBox() const;

    // --- Actions ------------------------------------------------------------
    // Starts an action; it gets its first step at the next action update.
    ActionHandle runAction(std::unique_ptr<Action> action);
    // Ends every action of this node at once; none of their callbacks runs again.
    void stopAllActions();
    std::size_t actionCount() const;
    // The action being stepped right now has been stopped (by a callback of its
    // own): a sequence or a repeat then ends at once, running nothing more.
    static bool steppingActionStopped();
    // Expires when this node is destroyed; actions aimed at it from elsewhere watch it.
    std::weak_ptr<void> lifetime() const;
    // One action update for this node's actions (the director calls it).
    void stepActions(Seconds dt, std::uint64_t pass) {
        if (!actions_.empty()) runActions(dt, pass);
    }
    // The director's pass counter: actions started in pass p first step in pass p + 1.
    static std::uint64_t currentPass() { return pass_; }
    static void beginPass() { ++pass_; }

    // Per-frame work of the node itself (particles); runs after its actions.
    virtual void update(Seconds) {}

    // --- Input --------------------------------------------------------------
    TouchListener* addTouchListener(std::unique_ptr<TouchListener> listener);
    const std::vector<std::unique_ptr<TouchListener>>& touchListeners() const { return listeners_; }
    // Layers with the keypad switch on take key releases.
    virtual bool takesKeys() const { return false; }
    virtual void keyReleased(int) {}

    // --- Drawing and inspection ---------------------------------------------
    virtual void draw(DrawList&, const Affine& /*world*/, float /*opacity*/) const {}
    virtual std::string_view pictureName() const { return {}; }
    // Live particles of a particle system, -1 for other nodes.
    virtual int liveParticles() const { return -1; }

    // Nodes alive in the process (for leak checks).
    static long liveCount() { return live_; }
    // Destroys the nodes whose removal was asked for during a frame.
    static void flushRemovals();

private:
    void adopt(std::unique_ptr<Node> child, int z);
    // The slow halves of sortedChildren, nodeToParent and stepActions, out of the per-frame path.
    void sortChildren() const;
    void updateTransform() const;
    void runActions(Seconds dt, std::uint64_t pass);
    void detach(Node* child);
    void stopAction(std::uint64_t id);
    bool hasAction(std::uint64_t id) const;
    friend class ActionHandle;

    struct RunningAction {
        std::unique_ptr<Action> action;
        std::uint64_t bornPass = 0;
        std::uint64_t id = 0;
        bool finished = false;
    };

    // What every frame reads comes first, so a node's update and drawing touch few cache lines.
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;  // in the order they were added
    std::vector<RunningAction> actions_;
    mutable std::vector<Node*> sorted_;
    mutable bool sortDirty_ = false;
    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    mutable bool dirty_ = true;
    int z_ = 0;
    mutable Affine toParent_;
    Vec2 position_;

    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    Vec2 anchor_{0.5f, 0.5f};
    Size size_;
    bool stepping_ = false;
    std::string name_;
    mutable std::shared_ptr<void> life_;  // made on the first lifetime() call
    std::vector<std::unique_ptr<TouchListener>> listeners_;

    static std::uint64_t pass_;
    static std::uint64_t nextActionId_;
    // The node and the index of the action being stepped (null between steps).
    static Node* steppingNode_;
    static std::size_t steppingIndex_;
    static long live_;
    static bool inPass_;
    friend class Director;
};

}  // namespace ck

namespace ck {

// Allocates without throwing: null when memory runs out (scene factories test for it).
template <class T>
std::unique_ptr<T> makeNoThrow() {
    return std::unique_ptr<T>(new (std::nothrow) T());
}

}  // namespace ck
