/*
 * Keeps one set of hooks for the whole program, empty until setGameHooks replaces it.
 */
#include "toolkit/GameHooks.hpp"

namespace {
GameHooks& installed() {
    static GameHooks hooks;
    return hooks;
}
}  // namespace

void setGameHooks(const GameHooks& hooks) { installed() = hooks; }
const GameHooks& gameHooks() { return installed(); }
