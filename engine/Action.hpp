// Timed actions run on nodes. A step consumes time and hands back what is
// left, so a sequence is exact whatever the frame rate:
//     seq(moveBy(1.0, {0, 150}), moveBy(0.8, {400, 0}), call([this] { portionLands(1); }))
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
    void restart() override { Action::restart(); elapsed_ = 0; }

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
ActionPtr repeat(int times, ActionPtr inner);
ActionPtr repeatForever(ActionPtr inner);
ActionPtr sequence(std::vector<ActionPtr> actions);

template <class... A>
ActionPtr seq(A&&... actions) {
    std::vector<ActionPtr> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::forward<A>(actions)), ...);
    return sequence(std::move(list));
}

}  // namespace ck
