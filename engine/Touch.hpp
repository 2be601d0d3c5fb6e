// One-by-one touch listeners, owned by the node they are registered for.
#pragma once

#include <functional>

#include "engine/Types.hpp"

namespace ck {

struct Touch {
    int id = 0;
    Vec2 location;  // design space
};

struct TouchListener {
    // With swallow on, a touch that this listener claims reaches no other listener.
    bool swallow = false;
    bool enabled = true;
    // Returning true claims the touch: moved and ended then follow to this listener.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    // A claimed touch cut off before its end (the app went to the background):
    // return to rest, act on nothing. Without this handler the claim just lapses.
    std::function<void(const Touch&)> cancelled;
};

}  // namespace ck
