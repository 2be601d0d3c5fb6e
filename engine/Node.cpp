/*
 * Keeps the node tree, its cached transforms and drawing order, and the actions running on each
 * node. Setters only mark a cache dirty, and the next read rebuilds it. Destruction and the
 * erasing of actions are put off while something may still be using them: removals queue while
 * inPass_ is set until flushRemovals, and stopped actions stay flagged until runActions has
 * finished its loop.
 */
#include "engine/Node.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Action.hpp"
#include "engine/Touch.hpp"

namespace ck {

std::uint64_t Node::pass_ = 0;
std::uint64_t Node::nextActionId_ = 0;
Node* Node::steppingNode_ = nullptr;
std::size_t Node::steppingIndex_ = 0;
long Node::live_ = 0;
bool Node::inPass_ = false;

namespace {
std::vector<Node*>& pendingRemovals() {
    static std::vector<Node*> nodes;
    return nodes;
}
}  // namespace

Node::Node() { ++live_; }

Node::~Node() {
    --live_;
    auto& pending = pendingRemovals();
    // A queued node can die early with its ancestor, or be queued twice; erasing every entry for
    // it keeps flushRemovals from following a dangling pointer.
    if (!pending.empty()) std::erase(pending, this);
}

void Node::adopt(std::unique_ptr<Node> child, int z) {
    child->parent_ = this;
    child->z_ = z;
    children_.push_back(std::move(child));
    sortDirty_ = true;
}

void Node::sortChildren() const {
    sorted_.clear();
    for (auto& c : children_) sorted_.push_back(c.get());
    // Stability keeps the adding order among equals: A at z 1, then B and C at z 0, gives B, C, A.
    std::stable_sort(sorted_.begin(), sorted_.end(), [](Node* a, Node* b) { return a->z_ < b->z_; });
    sortDirty_ = false;
}

void Node::setLocalZ(int z) {
    z_ = z;
    if (parent_) parent_->sortDirty_ = true;
}

void Node::detach(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
    if (it == children_.end()) return;
    // The child leaves children_ before it is destroyed on return, so its destructor never runs in
    // the middle of the erase.
    std::unique_ptr<Node> doomed = std::move(*it);
    children_.erase(it);
    sortDirty_ = true;
}

// Outside a pass this node is destroyed before the call returns, so the caller must not touch it
// afterwards. A root stays as it is.
void Node::removeFromParent() {
    if (!parent_) return;
    if (inPass_) {
        pendingRemovals().push_back(this);
        return;
    }
    parent_->detach(this);
}

void Node::flushRemovals() {
    auto& pending = pendingRemovals();
    while (!pending.empty()) {
        Node* n = pending.back();
        // Popped before detaching, because the destructors that detach sets off erase from this
        // same vector.
        pending.pop_back();
        if (n->parent_) n->parent_->detach(n);
    }
}

Node* Node::findByName(std::string_view name) {
    if (name_ == name) return this;
    for (auto& c : children_)
        if (Node* found = c->findByName(name)) return found;
    return nullptr;
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

void Node::updateTransform() const {
    // translate(position) * rotate(clockwise) * scale * translate(-anchor * size)
    float cs = 1, sn = 0;
    // Skipping the trigonometry leaves b and c exactly zero, which the test for an upright picture
    // in DrawList::addPicture relies on.
    if (rotation_ != 0) {
        const float rad = degreesToRadians(rotation_);
        cs = std::cos(rad);
        sn = std::sin(rad);
    }
    float ax = anchor_.x * size_.width, ay = anchor_.y * size_.height;
    Affine t;
    t.a = cs * scaleX_;
    t.b = -sn * scaleX_;
    t.c = sn * scaleY_;
    t.d = cs * scaleY_;
    // Chosen so that the anchor point lands on position_. A 100 by 50 node, centre anchored,
    // turned 90 degrees at (200, 100) has a = d = 0, b = -1, c = 1, so tx = 200 - 25 = 175 and ty
    // = 100 + 50 = 150.
    t.tx = position_.x - (t.a * ax + t.c * ay);
    t.ty = position_.y - (t.b * ax + t.d * ay);
    toParent_ = t;
    dirty_ = false;
}

Affine Node::nodeToWorld() const {
    Affine t = nodeToParent();
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParent() * t;
    return t;
}

Vec2 Node::worldToNode(Vec2 world) const { return nodeToWorld().inverse().apply(world); }

// Covers this node's own content, not its children. Taking minima and maxima over all four corners
// keeps it right under rotation and negative scale.
Rect Node::boundingBox() const {
    const Affine& t = nodeToParent();
    Vec2 corners[4] = {t.apply({0, 0}), t.apply({size_.width, 0}), t.apply({0, size_.height}),
                       t.apply({size_.width, size_.height})};
    Rect r{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (Vec2 c : corners) {
        r.minX = std::min(r.minX, c.x);
        r.minY = std::min(r.minY, c.y);
        r.maxX = std::max(r.maxX, c.x);
        r.maxY = std::max(r.maxY, c.y);
    }
    return r;
}

ActionHandle Node::runAction(std::unique_ptr<Action> action) {
    if (!action) return {};
    const std::uint64_t id = ++nextActionId_;
    actions_.push_back({std::move(action), pass_, id, false});
    return ActionHandle(this, lifetime(), id);
}

std::weak_ptr<void> Node::lifetime() const {
    if (!life_) life_ = std::make_shared<char>(0);
    return life_;
}

// False between steps, when steppingNode_ is null.
bool Node::steppingActionStopped() { return steppingNode_ && steppingNode_->actions_[steppingIndex_].finished; }

void Node::stopAction(std::uint64_t id) {
    auto it = std::find_if(actions_.begin(), actions_.end(), [id](auto& a) { return a.id == id; });
    if (it == actions_.end()) return;
    // While stepping, the entry stays until the pass is over (the running step may be this one).
    if (stepping_)
        it->finished = true;
    else
        actions_.erase(it);
}

bool Node::hasAction(std::uint64_t id) const {
    return std::any_of(actions_.begin(), actions_.end(), [id](auto& a) { return a.id == id && !a.finished; });
}

void ActionHandle::stop() const {
    // The expiry check must come first, since node_ dangles once the node is destroyed.
    if (!life_.expired()) node_->stopAction(id_);
}

bool ActionHandle::running() const { return !life_.expired() && node_->hasAction(id_); }

void Node::stopAllActions() {
    if (stepping_) {
        // The running step still uses its action: drop them all once it returns.
        for (auto& a : actions_) a.finished = true;
    } else {
        actions_.clear();
    }
}

std::size_t Node::actionCount() const {
    return std::count_if(actions_.begin(), actions_.end(), [](auto& a) { return !a.finished; });
}

void Node::runActions(Seconds dt, std::uint64_t pass) {
    stepping_ = true;
    Node* const outerNode = steppingNode_;
    const std::size_t outerIndex = steppingIndex_;
    // New actions are appended while we iterate; they wait for the next pass.
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        // An action started in pass 7 is skipped while pass is 7 and first steps in pass 8.
        if (actions_[i].finished || actions_[i].bornPass >= pass) continue;
        Action* action = actions_[i].action.get();
        steppingNode_ = this;
        steppingIndex_ = i;
        Seconds left = dt;
        // Indexed afresh, because a callback that starts an action can reallocate actions_ during
        // the step.
        if (action->step(*this, left)) actions_[i].finished = true;
    }
    steppingNode_ = outerNode;
    steppingIndex_ = outerIndex;
    stepping_ = false;
    // Erasing only after the loop keeps i and steppingIndex_ pointing at the right entries.
    std::erase_if(actions_, [](auto& a) { return a.finished; });
}

TouchListener* Node::addTouchListener(std::unique_ptr<TouchListener> listener) {
    listeners_.push_back(std::move(listener));
    return listeners_.back().get();
}

}  // namespace ck
