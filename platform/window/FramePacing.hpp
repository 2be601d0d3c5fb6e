// How the window's loop keeps time: each frame's step and the wait after it, sound whatever the clock does
// (a breakpoint, a dragged window, a clock stepped back).
#pragma once

#include <algorithm>

#include "engine/Types.hpp"

namespace ck::window {

// A breakpoint or a dragged window must not throw the game seconds ahead.
constexpr Seconds kLongestFrame = 0.1;

// The game time a frame moves on by: never back, never more than the longest frame.
inline Seconds frameStep(Seconds lastStart, Seconds start) {
    return std::clamp(start - lastStart, Seconds(0), kLongestFrame);
}

// The wait that makes up the rest of the frame interval (none when vsync waits for us): at most one
// interval, so a clock stepped back never freezes the loop.
inline Seconds frameWait(Seconds interval, Seconds start, Seconds now, bool vsync) {
    const Seconds left = std::min(interval - (now - start), interval);
    return left > 0.001 && (!vsync || left > 0.002) ? left : 0;
}

}  // namespace ck::window
