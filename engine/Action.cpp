/*
 * Steps timed actions against a node, treating the frame's time as a budget. The base step calls
 * start once and then advance, which takes the time it uses out of dt and returns true when
 * finished, so the rest can go to the next action within the same frame. Interval actions turn
 * elapsed time into a progress t and set the node from it, while containers pass the step on to
 * the actions they own. Sequence, Together and Repeat also ask after a child's step whether a
 * callback stopped the running action, and then end early.
 */
#include "engine/Action.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Errors.hpp"
#include "engine/Node.hpp"

namespace ck {

namespace {
// Sums of 1/60 s frames miss round times by a few ulps; this much counts as reached.
constexpr Seconds kTimeEpsilon = 1e-9;
}  // namespace

// start waits for the first step, so values such as a start position are read when the action is
// reached, not when it is built. After a restart they are read afresh.
bool Action::step(Node& target, Seconds& dt) {
    if (!started_) {
        started_ = true;
        start(target);
    }
    return advance(target, dt);
}

bool IntervalAction::advance(Node& target, Seconds& dt) {
    Seconds remaining = duration_ - elapsed_;
    // With 0.01 s remaining and a dt of 0.03, this leaves 0.02 for what follows and updates at
    // exactly t = 1. The outer max keeps dt from going negative when the epsilon ends the action
    // slightly early. A zero duration ends here too, so the division below never sees it.
    if (dt + kTimeEpsilon >= remaining) {
        dt = std::max<Seconds>(0, dt - std::max<Seconds>(0, remaining));
        elapsed_ = duration_;
        update(target, 1.0f);
        return true;
    }
    elapsed_ += dt;
    dt = 0;
    update(target, static_cast<float>(elapsed_ / duration_));
    return false;
}

void MoveBy::start(Node& target) { start_ = previous_ = target.position(); }

void MoveBy::update(Node& target, float t) {
    // Whatever else moved the node since our last step is kept.
    start_ += target.position() - previous_;
    Vec2 now = start_ + delta_ * t;
    target.setPosition(now);
    previous_ = now;
}

void MoveTo::start(Node& target) {
    delta_ = to_ - target.position();
    MoveBy::start(target);
}

void RotateTo::start(Node& target) {
    from_ = target.rotation();
    // From 170 to -170 the difference is -340, which becomes 20, so the node turns on to 190
    // instead of going back almost a full circle.
    diff_ = to_ - from_;
    // The shorter way round; exactly +-180 keeps its sign.
    while (diff_ > 180) diff_ -= 360;
    while (diff_ < -180) diff_ += 360;
}

void RotateTo::update(Node& target, float t) { target.setRotation(from_ + diff_ * t); }

void RotateBy::start(Node& target) { from_ = target.rotation(); }
// No shortening here: 720 makes two full turns. The angle is set from the start value, so a
// rotation set by something else meanwhile is overwritten.
void RotateBy::update(Node& target, float t) { target.setRotation(from_ + by_ * t); }

void ScaleTo::start(Node& target) {
    fromX_ = target.scaleX();
    fromY_ = target.scaleY();
}

void ScaleTo::update(Node& target, float t) {
    target.setScale(fromX_ + (toX_ - fromX_) * t, fromY_ + (toY_ - fromY_) * t);
}

void FadeTo::start(Node& target) { from_ = target.opacity(); }

void FadeTo::update(Node& target, float t) {
    // Half way from 255 to 0 gives 127.5, which rounds to 128.
    float o = static_cast<float>(from_) + (static_cast<float>(to_) - static_cast<float>(from_)) * t;
    target.setOpacity(static_cast<std::uint8_t>(std::lround(std::clamp(o, 0.0f, 255.0f))));
}

Seconds Sequence::duration() const {
    Seconds total = 0;
    for (auto& a : actions_) total += a->duration();
    return total;
}

void Sequence::restart() {
    Action::restart();
    for (auto& a : actions_) a->restart();
    current_ = 0;
}

// One step can finish several actions: two delays of 0.01 s given 0.03 leave 0.01. An empty
// sequence ends at once with dt untouched.
bool Sequence::advance(Node& target, Seconds& dt) {
    while (current_ < actions_.size()) {
        if (!actions_[current_]->step(target, dt)) return false;
        ++current_;
        // A callback stopped the running action: this sequence ends here.
        if (Node::steppingActionStopped()) return true;
    }
    return true;
}

Seconds Together::duration() const {
    Seconds longest = 0;
    for (auto& p : parts_) longest = std::max(longest, p->duration());
    return longest;
}

void Together::restart() {
    Action::restart();
    for (auto& p : parts_) p->restart();
    std::fill(ended_.begin(), ended_.end(), false);
}

bool Together::advance(Node& target, Seconds& dt) {
    bool allEnded = true;
    Seconds leftover = dt;
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        if (ended_[i]) continue;
        // Each part spends its own copy of dt. If two parts end in this step with 0.04 and 0.02
        // left over, 0.02 is handed on, because the longer one sets the end.
        Seconds left = dt;
        if (parts_[i]->step(target, left)) {
            ended_[i] = true;
            leftover = std::min(leftover, left);
        } else {
            allEnded = false;
        }
        if (Node::steppingActionStopped()) return true;
    }
    dt = allEnded ? leftover : 0;
    return allEnded;
}

On::On(Node& node, ActionPtr inner) : node_(&node), life_(node.lifetime()), inner_(std::move(inner)) {}

void On::restart() {
    Action::restart();
    inner_->restart();
}

bool On::advance(Node&, Seconds& dt) {
    // Checked before node_ is used, since the pointer alone can't tell that its node is gone. dt
    // stays whole for the next action.
    if (life_.expired()) return true;
    return inner_->step(*node_, dt);
}

Seconds Repeat::duration() const { return times_ == kForever ? INFINITY : inner_->duration() * times_; }

void Repeat::restart() {
    Action::restart();
    inner_->restart();
    done_ = 0;
}

bool Repeat::advance(Node& target, Seconds& dt) {
    while (times_ == kForever || done_ < times_) {
        // Tells a pass begun in this step from one that already used time in earlier frames. Only
        // a fresh pass that leaves dt unchanged took no time, and looping on it forever would
        // never leave this call.
        const bool fresh = !inner_->hasStarted();
        const Seconds before = dt;
        if (!inner_->step(target, dt)) return false;
        ++done_;
        if (Node::steppingActionStopped()) return true;
        if (times_ != kForever && done_ >= times_) return true;
        inner_->restart();
        // Forever, a pass that took no time at all runs at most once a frame; a
        // counted repeat of an instant action runs all its passes at once.
        if (times_ == kForever && fresh && dt == before) return false;
    }
    return true;
}

bool SetVisible::advance(Node& target, Seconds&) {
    target.setVisible(visible_);
    return true;
}

bool CallFunc::advance(Node&, Seconds&) {
    if (fn_) fn_();
    return true;
}

ActionPtr moveTo(Seconds d, Vec2 to) { return std::make_unique<MoveTo>(d, to); }
ActionPtr moveBy(Seconds d, Vec2 delta) { return std::make_unique<MoveBy>(d, delta); }
ActionPtr rotateTo(Seconds d, float degrees) { return std::make_unique<RotateTo>(d, degrees); }
ActionPtr rotateBy(Seconds d, float degrees) { return std::make_unique<RotateBy>(d, degrees); }
ActionPtr scaleTo(Seconds d, float s) { return std::make_unique<ScaleTo>(d, s, s); }
ActionPtr scaleTo(Seconds d, float sx, float sy) { return std::make_unique<ScaleTo>(d, sx, sy); }
ActionPtr fadeIn(Seconds d) { return std::make_unique<FadeTo>(d, 255); }
ActionPtr fadeOut(Seconds d) { return std::make_unique<FadeTo>(d, 0); }
ActionPtr fadeTo(Seconds d, std::uint8_t opacity) { return std::make_unique<FadeTo>(d, opacity); }
// The base update does nothing, so a plain interval only uses up time.
ActionPtr delay(Seconds d) { return std::make_unique<IntervalAction>(d); }
ActionPtr call(std::function<void()> fn) { return std::make_unique<CallFunc>(std::move(fn)); }
ActionPtr show() { return std::make_unique<SetVisible>(true); }
ActionPtr hide() { return std::make_unique<SetVisible>(false); }
ActionPtr repeat(int times, ActionPtr inner) { return std::make_unique<Repeat>(std::move(inner), times); }
ActionPtr repeatForever(ActionPtr inner) { return std::make_unique<Repeat>(std::move(inner), Repeat::kForever); }
ActionPtr sequence(std::vector<ActionPtr> actions) { return std::make_unique<Sequence>(std::move(actions)); }
ActionPtr together(std::vector<ActionPtr> parts) { return std::make_unique<Together>(std::move(parts)); }
ActionPtr atNextUpdate(std::function<void()> fn) { return call(std::move(fn)); }

ActionPtr on(Node* node, ActionPtr action) {
    // Checked while the action is being built, before the pointer is dereferenced.
    if (!node) fatal("an action is aimed at a missing node");
    return std::make_unique<On>(*node, std::move(action));
}

}  // namespace ck
