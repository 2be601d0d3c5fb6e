/*
 * Builds a scene in a fixed order: the optional message goes out first, the touch listener is
 * added next, then build() runs and the back key is turned on. A released back key either goes to
 * backKeyInHome() or leads to Home, where `leaving` lets the departure happen once however often
 * the key is released.
 */
#include "toolkit/SceneFrame.hpp"

#include "toolkit/DesignSpace.hpp"
#include "toolkit/GameHooks.hpp"
#include "toolkit/Message.hpp"
#include "toolkit/Sound.hpp"

namespace {
using design::kBackKey;
constexpr ck::Seconds kFadeToHome = 1.0;
}  // namespace

bool SceneFrameBase::initFrame() {
    if (!rules_.buildMessage.empty()) sendMessage(rules_.buildMessage);

    auto listener = std::make_unique<ck::TouchListener>();
    listener->swallow = true;
    listener->began = [this](const ck::Touch& t) {
        touchBegan(t.location);
        return false;
    };
    addTouchListener(std::move(listener));

    build();
    // Home turns the back key on in the middle of its build; every other scene last.
    if (!isKeypadEnabled()) setKeypadEnabled(true);
    return true;
}

void SceneFrameBase::keyReleased(int keyCode) {
    using K = FrameRules::Keys;
    if (rules_.keys == K::ClickEveryKey) sound::play("click.mp3");
    if (keyCode != kBackKey) return;
    if (rules_.keys != K::ClickEveryKey) sound::play("m_click.mp3");
    if (rules_.keys == K::QuitDialog) {
        backKeyInHome();
        return;
    }
    if (leaving) return;
    leaving = true;
    // Stopped by its id, so the click started just above plays on.
    if (const ck::EffectId* held = heldSound()) sound::stop(*held);
    sendMessage("showSlot1");
    ck::director().replaceScene(gameHooks().home(), kFadeToHome);
}
