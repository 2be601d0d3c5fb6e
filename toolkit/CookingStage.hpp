// What the nine cooking stages share on top of the scene frame: the hint
// banners, the `busy` gate, the home and forward buttons, the flame flicker,
// the tap tests, the first touch's ad, the success banner and the way out of a stage.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>

#include "app/Launch.hpp"
#include "engine/Sprite.hpp"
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
// A leave whose second half (goTo) runs from the button's own action, one action update after the tap.
void leaveFrom(ck::Node* button, SceneFactory target, const ck::EffectId* heldSound, const Exit& exit);

}  // namespace stage

template <class Derived>
class CookingStage : public SceneFrame<Derived> {
public:
    HintRail hints;

protected:
    // An accepted step tap: its click, `busy` set, its own pending flag cleared.
    void startStep(bool& pending, std::string_view click = "click.mp3") { startStep(pending, [] {}, click); }
    // The same for a step that does something first, between its click and the flags (the steam comes on).
    template <std::invocable First>
    void startStep(bool& pending, First&& first, std::string_view click = "click.mp3") {
        sound::play(std::string(click));
        first();
        busy = true;
        pending = false;
    }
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
    void leaveFromButton(ck::Node* button, SceneFactory target, const ck::EffectId* heldSound, const stage::Exit& exit) {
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

    bool busy = false;
    ck::Sprite* homeButton = nullptr;
    ck::Sprite* nextButton = nullptr;
    // A stage button has been used to leave (set by leaveBy, or by a stage's own exit).
    bool exitTaken = false;
    // The first touch has asked for the banner ad.
    bool adShown = false;
};
