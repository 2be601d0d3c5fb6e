// The design space every scene is laid out in: 1096 × 640 points, origin at
// the bottom left, stretched to the window; and the key code of the back key.
#pragma once

#include "engine/Types.hpp"

namespace design {

inline constexpr float kWidth = 1096;
inline constexpr float kHeight = 640;
inline constexpr ck::Vec2 kCentre{kWidth / 2, kHeight / 2};
// The platform's back key (Android's back, Escape on the desktop) as the director hands it on.
inline constexpr int kBackKey = 6;

}  // namespace design
