// The stage helpers that run actions: the flame flicker, the stir, the
// success banner's rise and the ways out of a stage.
#include "toolkit/CookingStage.hpp"

#include "engine/Action.hpp"
#include "toolkit/Kitchen.hpp"
#include "toolkit/Message.hpp"
#include "toolkit/Sound.hpp"

namespace stage {

namespace {
constexpr ck::Seconds kFlameTurn = 1.0;
constexpr float kStirAngle = -30;
constexpr ck::Seconds kStirSwing = 0.5;
constexpr int kStirSwings = 3;
}  // namespace

// The first swap comes after one turn, so until then the flames keep the visibility they had
// before the call. The loop runs on flame A but uses both raw pointers, so flame B must live as
// long as that action.
void startFlameFlicker(ck::Sprite* flameA, ck::Sprite* flameB) {
    auto bLit = [flameA, flameB] {
        flameB->setVisible(true);
        flameA->setVisible(false);
    };
    auto aLit = [flameA, flameB] {
        flameB->setVisible(false);
        flameA->setVisible(true);
    };
    flameA->runAction(
        ck::repeatForever(ck::seq(ck::delay(kFlameTurn), ck::call(bLit), ck::delay(kFlameTurn), ck::call(aLit))));
}

void stir(ck::Node* spoon) {
    spoon->runAction(
        ck::repeat(kStirSwings, ck::seq(ck::rotateTo(kStirSwing, kStirAngle), ck::rotateTo(kStirSwing, 0))));
}

ck::ActionPtr startStirring(ck::Node* spoon) {
    return ck::call([spoon] { stir(spoon); });
}

// The banner is visible during the wait too, so it must stand off screen beforehand. The rise is
// relative to where it stands: a second call would lift it by `by` again.
void raiseBanner(ck::Node* banner, const BannerRise& rise, std::function<void()> risen) {
    banner->setVisible(true);
    banner->runAction(ck::seq(ck::delay(rise.wait), ck::moveBy(rise.riseFor, rise.by), ck::call(std::move(risen))));
}

void leave(SceneFactory target, const ck::EffectId* heldSound, const Exit& exit) {
    sound::play(std::string(exit.sound));
    if (heldSound) sound::stop(*heldSound);
    goTo(target, exit.message);
}

// The held sound is read here, at the tap; the message is copied for the deferred action, as the
// text behind the view may be gone by then.
void leaveFrom(ck::Node* button, SceneFactory target, const ck::EffectId* heldSound, const Exit& exit) {
    sound::play(std::string(exit.sound));
    if (heldSound) sound::stop(*heldSound);
    button->runAction(ck::atNextUpdate([target, message = std::string(exit.message), after = exit.messageAfterChange] {
        if (after)
            goToThenSend(target, message);
        else
            goTo(target, message);
    }));
}

void goTo(SceneFactory target, std::string_view message) {
    ck::director().whenSceneReady(target, [target, message = std::string(message)] {
        // Building comes first, so whatever the new scene sends while being built goes out before
        // the leave message.
        auto next = target();
        if (!message.empty()) sendMessage(message);
        ck::director().replaceScene(std::move(next), kitchen::kFade);
    });
}

void goToWhenReady(SceneFactory target, ck::Seconds fade) {
    ck::director().whenSceneReady(target, [target, fade] { ck::director().replaceScene(target(), fade); });
}

void goToThenSend(SceneFactory target, std::string_view message) {
    // The callback may run after this function has returned, so it keeps its own copy of the
    // message.
    ck::director().whenSceneReady(target, [target, message = std::string(message)] {
        ck::director().replaceScene(target(), kitchen::kFade);
        if (!message.empty()) sendMessage(message);
    });
}

}  // namespace stage
