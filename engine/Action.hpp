// Timed actions run on nodes. A step consumes time and hands back what is
// left, so a sequence is exact whatever the frame rate; parts side by side and
// parts aimed at other nodes make one step of a scene one timeline:
//     seq(together(on(cover, lift()), on(bottle, lift())), call(this, &Play::portionLands, 1))
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Types.hpp"

namespace ck {

class Node;

class Action {
public:
    Action() { ++live_; }
    virtual ~Action() { --live_; }
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;
    // Actions alive in the process (for leak checks).
    static long liveCount() { return live_; }
    // Runs for up to dt seconds, takes the time it uses out of dt and returns
    // true once finished (dt then holds the time left over for what follows).
    bool step(Node& target, Seconds& dt);
    // Back to the state before its first step (used by repeats).
    virtual void restart() { started_ = false; }
    bool hasStarted() const { return started_; }
    virtual Seconds duration() const = 0;

protected:
    virtual void start(Node&) {}
    virtual bool advance(Node& target, Seconds& dt) = 0;

private:
    bool started_ = false;
    static inline long live_ = 0;
};

using ActionPtr = std::unique_ptr<Action>;

// An action that lasts a fixed time and sets its target from the progress t in 0..1.
class IntervalAction : public Action {
public:
    explicit IntervalAction(Seconds duration) : duration_(duration) {}
    Seconds duration() const override { return duration_; }
    void restart() override {
        Action::restart();
        elapsed_ = 0;
    }

protected:
    bool advance(Node& target, Seconds& dt) override;
    virtual void update(Node&, float /*t*/) {}

private:
    Seconds duration_;
    Seconds elapsed_ = 0;
};

// Moves by a displacement, applied step by step, so moves running at once on a node add up.
class MoveBy : public IntervalAction {
public:
    MoveBy(Seconds d, Vec2 delta) : IntervalAction(d), delta_(delta) {}

protected:
    void start(Node& target) override;
    void update(Node& target, float t) override;
    Vec2 delta_;

private:
    Vec2 start_, previous_;
};

// Move-to fixes its displacement (target minus position) when it starts, then moves like move-by.
class MoveTo : public MoveBy {
public:
    MoveTo(Seconds d, Vec2 to) : MoveBy(d, {}), to_(to) {}

protected:
    void start(Node& target) override;

private:
    Vec2 to_;
};

class RotateTo : public IntervalAction {
public:
    RotateTo(Seconds d, float degrees) : IntervalAction(d), to_(degrees) {}

protected:
    void start(Node& target) override;
    void update(Node& target, float t) override;

private:
    float to_, from_ = 0, diff_ = 0;
};

class RotateBy : public IntervalAction {
public:
    RotateBy(Seconds d, float degrees) : IntervalAction(d), by_(degrees) {}

protected:
    void start(Node& target) override;
    void update(Node& target, float t) override;

private:
    float by_, from_ = 0;
};

class ScaleTo : public IntervalAction {
public:
    ScaleTo(Seconds d, float sx, float sy) : IntervalAction(d), toX_(sx), toY_(sy) {}

protected:
    void start(Node& target) override;
    void update(Node& target, float t) override;

private:
    float toX_, toY_, fromX_ = 1, fromY_ = 1;
};

class FadeTo : public IntervalAction {
public:
    FadeTo(Seconds d, std::uint8_t opacity) : IntervalAction(d), to_(opacity) {}

protected:
    void start(Node& target) override;
    void update(Node& target, float t) override;

private:
    std::uint8_t to_, from_ = 0;
};

class Sequence : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> actions) : actions_(std::move(actions)) {}
    Seconds duration() const override;
    void restart() override;

protected:
    bool advance(Node& target, Seconds& dt) override;

private:
    std::vector<ActionPtr> actions_;
    std::size_t current_ = 0;
};

// Parts side by side, each stepped with the same time: it ends with its longest
// part and hands back the smallest leftover of the parts that end in its last step.
class Together : public Action {
public:
    explicit Together(std::vector<ActionPtr> parts) : parts_(std::move(parts)), ended_(parts_.size(), false) {}
    Seconds duration() const override;
    void restart() override;

protected:
    bool advance(Node& target, Seconds& dt) override;

private:
    std::vector<ActionPtr> parts_;
    std::vector<bool> ended_;
};

// An action aimed at another node than the one running it. If that node is
// destroyed first, the action ends at once and none of its callbacks runs.
class On : public Action {
public:
    On(Node& node, ActionPtr inner);
    Seconds duration() const override { return inner_->duration(); }
    void restart() override;

protected:
    bool advance(Node& target, Seconds& dt) override;

private:
    Node* node_;
    std::weak_ptr<void> life_;
    ActionPtr inner_;
};

class Repeat : public Action {
public:
    static constexpr int kForever = -1;
    Repeat(ActionPtr inner, int times) : inner_(std::move(inner)), times_(times) {}
    Seconds duration() const override;
    void restart() override;

protected:
    bool advance(Node& target, Seconds& dt) override;

private:
    ActionPtr inner_;
    int times_;
    int done_ = 0;
};

// Shows or hides its target when reached; takes no time.
class SetVisible : public Action {
public:
    explicit SetVisible(bool visible) : visible_(visible) {}
    Seconds duration() const override { return 0; }

protected:
    bool advance(Node& target, Seconds&) override;

private:
    bool visible_;
};

// Runs game code when reached; takes no time.
class CallFunc : public Action {
public:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    Seconds duration() const override { return 0; }

protected:
    bool advance(Node&, Seconds&) override;

private:
    std::function<void()> fn_;
};

// --- Fluent constructors -----------------------------------------------------
ActionPtr moveTo(Seconds d, Vec2 to);
ActionPtr moveBy(Seconds d, Vec2 delta);
ActionPtr rotateTo(Seconds d, float degrees);
ActionPtr rotateBy(Seconds d, float degrees);
ActionPtr scaleTo(Seconds d, float s);
ActionPtr scaleTo(Seconds d, float sx, float sy);
ActionPtr fadeIn(Seconds d);
ActionPtr fadeOut(Seconds d);
ActionPtr fadeTo(Seconds d, std::uint8_t opacity);
ActionPtr delay(Seconds d);
ActionPtr call(std::function<void()> fn);
ActionPtr show();
ActionPtr hide();
ActionPtr repeat(int times, ActionPtr inner);
ActionPtr repeatForever(ActionPtr inner);
ActionPtr sequence(std::vector<ActionPtr> actions);
ActionPtr together(std::vector<ActionPtr> parts);
ActionPtr on(Node* node, ActionPtr action);
// Runs fn at the node's next action update, not now: what a tap starts this
// way happens once the tap's handling is over, in the next frame.
ActionPtr atNextUpdate(std::function<void()> fn);

// A method of the scene as a callback: call(this, &Play::portionLands, 1).
template <class T, class C, class... P, class... A>
ActionPtr call(T* object, void (C::*method)(P...), A... args) {
    return call(std::function<void()>([object, method, args...] { (object->*method)(args...); }));
}
template <class T, class C, class... P, class... A>
ActionPtr call(const T* object, void (C::*method)(P...) const, A... args) {
    return call(std::function<void()>([object, method, args...] { (object->*method)(args...); }));
}

// method(k) for k from first to last, `gap` seconds apart: callInTurn(1, 5, 1.0, this, &Play3::dropChickenPiece).
template <class T, class C>
ActionPtr callInTurn(int first, int last, Seconds gap, T* object, void (C::*method)(int)) {
    std::vector<ActionPtr> turns;
    for (int k = first; k <= last; ++k) {
        if (k > first) turns.push_back(delay(gap));
        turns.push_back(call(object, method, k));
    }
    return sequence(std::move(turns));
}

namespace detail {
template <class... A>
std::vector<ActionPtr> list(A&&... actions) {
    std::vector<ActionPtr> out;
    out.reserve(sizeof...(actions));
    (out.push_back(std::forward<A>(actions)), ...);
    return out;
}
}  // namespace detail

template <class... A>
ActionPtr seq(A&&... actions) {
    return sequence(detail::list(std::forward<A>(actions)...));
}

template <class... A>
ActionPtr together(ActionPtr first, A&&... rest) {
    return together(detail::list(std::move(first), std::forward<A>(rest)...));
}

// The same action, made once per node, side by side: each(layers, [] { return moveBy(1.0, up); }).
template <class Nodes, class Make>
ActionPtr each(const Nodes& nodes, Make make) {
    std::vector<ActionPtr> parts;
    for (auto* node : nodes) parts.push_back(on(node, make()));
    return together(std::move(parts));
}

}  // namespace ck
