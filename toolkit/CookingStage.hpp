// What the nine cooking stages share on top of the scene frame: the hint
// banners, the steps table and the `busy` gate, the home and forward buttons,
// the flame flicker, the tap tests, the first touch's ad, the success banner
// and the way out of a stage.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/Action.hpp"
#include "engine/Sprite.hpp"
#include "toolkit/GameHooks.hpp"
#include "toolkit/HintRail.hpp"
#include "toolkit/Message.hpp"
#include "toolkit/SceneFrame.hpp"
#include "toolkit/Sound.hpp"

namespace stage {

// Inside the node's box in its parent's space (edges count).
inline bool inside(const ck::Node* node, ck::Vec2 p) { return node->boundingBox().contains(p); }
// A button reacts to a tap inside its box while it is shown.
inline bool pressed(const ck::Node* button, ck::Vec2 p) { return button->isVisible() && inside(button, p); }

// Flames take turns every second for the life of the stage:
// repeat-forever [delay 1.0 s; B lit; delay 1.0 s; A lit], run on flame A.
void startFlameFlicker(ck::Sprite* flameA, ck::Sprite* flameB);

// The spoon stirs for 3 s: repeat 3 [rotate-to 0.5 s to -30; rotate-to 0.5 s to 0].
void stir(ck::Node* spoon);
// A step of a timeline that sets the spoon stirring (on its own, from the next action update) and goes on at once.
ck::ActionPtr startStirring(ck::Node* spoon);

// The success banner's rise at the end of a recipe: a wait, then up by `by` in `riseFor`.
struct BannerRise {
    ck::Seconds wait = 0, riseFor = 0;
    ck::Vec2 by;
};
// The banner, built hidden below the screen, shows and rises: [delay; move-by up; then `risen`].
void raiseBanner(ck::Node* banner, const BannerRise& rise, std::function<void()> risen);

// How a stage button leaves: its click, then the held sound stops, the
// target is built, the leave message goes out (if any), and the fade starts.
struct Exit {
    std::string_view sound = "Click_6.mp3";
    std::string_view message;         // empty: none
    bool messageAfterChange = false;  // the message goes out once the fade has started instead
};
void leave(SceneFactory target, const ck::EffectId* heldSound, const Exit& exit);
// The second half of a leave: the target is built, the message goes out (if any), the fade starts.
void goTo(SceneFactory target, std::string_view message);
// The same with the message sent after the fade has started.
void goToThenSend(SceneFactory target, std::string_view message);
// The target is built and faded to in `fade` once its files are in, with no message (the front scenes' way on).
void goToWhenReady(SceneFactory target, ck::Seconds fade);
// A leave whose second half (goTo) runs from the button's own action, one action update after the tap.
void leaveFrom(ck::Node* button, SceneFactory target, const ck::EffectId* heldSound, const Exit& exit);

}  // namespace stage

// One row of a stage's steps table. A tap inside `item` starts the step when
// it is not done yet, the step `after` is done (none for a first step), no
// step is busy, and the `ready` flag (if any) is set. The stage names its
// steps with an enum of its own, in play order; as each step waits for the one
// before, one row at most can start, and the rows are written in play order too.
template <class S>
struct StepRow {
    static constexpr int kNone = -1;
    int step = 0;
    ck::Sprite* S::*item = nullptr;
    int after = kNone;
    int group = 0;             // groups are tested one after another (see startTappedStep)
    bool S::*ready = nullptr;  // set: the item must have arrived too
    std::string_view click = "click.mp3";
    void (S::*run)() = nullptr;
};

template <class Derived>
class CookingStage : public SceneFrame<Derived> {
public:
    HintRail hints;

protected:
    static constexpr int kMaxSteps = 16;

    // Tests the rows in order and starts the first step whose test passes: its
    // click, `busy` set, the step marked done, then its function. Each group
    // is tested whatever an earlier group did (a step started there has set
    // `busy`, so only the buttons can still react); a step started in the last
    // group ends the touch, and then this returns true.
    bool startTappedStep(std::span<const StepRow<Derived>> rows, ck::Vec2 p) {
        Derived& self = static_cast<Derived&>(*this);
        int lastGroup = 0;
        for (const auto& r : rows) lastGroup = std::max(lastGroup, r.group);
        int startedGroup = StepRow<Derived>::kNone;
        for (const auto& r : rows) {
            if (r.group == startedGroup || !canStart(self, r, p)) continue;
            sound::play(std::string(r.click));
            busy = true;
            stepsDone.at(std::size_t(r.step)) = true;
            (self.*r.run)();
            if (r.group == lastGroup) return true;
            startedGroup = r.group;
        }
        return false;
    }
    bool isDone(int step) const { return stepsDone.at(std::size_t(step)); }
    // The callback at the end of a step.
    void stepDone() { busy = false; }

    // The stage's first touch asks for the banner ad "showSlotBT"; later touches do not.
    void adOnFirstTouch() {
        if (adShown) return;
        adShown = true;
        sendMessage("showSlotBT");
    }

    // A stage button's way out (stage::leave); from then on no held sound starts.
    void leaveBy(SceneFactory target, const ck::EffectId* heldSound, const stage::Exit& exit) {
        exitTaken = true;
        stage::leave(target, heldSound, exit);
    }
    // The same for a button that leaves one action update after the tap (stage::leaveFrom).
    void leaveFromButton(ck::Node* button, SceneFactory target, const ck::EffectId* heldSound,
                         const stage::Exit& exit) {
        exitTaken = true;
        stage::leaveFrom(button, target, heldSound, exit);
    }
    // The stage has asked to be replaced, by the back key or a button; the
    // replacement only happens at the end of the frame.
    bool onTheWayOut() const { return this->leaving || exitTaken; }
    // Starts the held sound (cooking loop, applause) into `id`, unless the stage is on its
    // way out: a callback later in the frame of a leave would start one that outlives it.
    void startHeldSound(ck::EffectId& id, const std::string& file, bool looping) {
        if (onTheWayOut()) return;
        id = looping ? sound::loop(file) : sound::play(file);
    }

    // A step is under way: no other starts until it calls stepDone.
    bool busy = false;
    std::array<bool, kMaxSteps> stepsDone{};
    ck::Sprite* homeButton = nullptr;
    ck::Sprite* nextButton = nullptr;
    // A stage button has been used to leave (set by leaveBy, or by a stage's own exit).
    bool exitTaken = false;
    // The first touch has asked for the banner ad.
    bool adShown = false;

private:
    bool canStart(const Derived& self, const StepRow<Derived>& r, ck::Vec2 p) const {
        const bool waited = r.after == StepRow<Derived>::kNone || isDone(r.after);
        return stage::inside(self.*r.item, p) && !isDone(r.step) && waited && !busy && (!r.ready || self.*r.ready);
    }
};
