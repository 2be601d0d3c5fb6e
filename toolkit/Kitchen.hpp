// The places every cooking stage shares: the cooking place, the buttons and
// the hint points, as named constants the stages' tables use.
#pragma once

#include "engine/Types.hpp"
#include "toolkit/DesignSpace.hpp"

namespace kitchen {

inline constexpr ck::Vec2 kCentre = design::kCentre;
inline constexpr ck::Vec2 kStove{243, 150};
inline constexpr ck::Vec2 kPot{243, 240};
inline constexpr ck::Vec2 kSpoon{283, 310};
inline constexpr ck::Vec2 kFlame{243, 190};
inline constexpr float kFlameScaleX = 0.6f, kFlameScaleY = 0.8f;
inline constexpr ck::Vec2 kSteam{253, 180};

inline constexpr ck::Vec2 kHomeButton{73, 590};
inline constexpr ck::Vec2 kForwardButton{1018, 590};
inline constexpr int kButtonZ = 4;

// Hint points of the first recipe and of the other two.
inline constexpr ck::Vec2 kHintHiddenLow{548, 730};
inline constexpr ck::Vec2 kHintShownLow{548, 520};
inline constexpr ck::Vec2 kHintHidden{548, 770};
inline constexpr ck::Vec2 kHintShown{548, 530};

// Every stage change fades for a second.
inline constexpr ck::Seconds kFade = 1.0;

}  // namespace kitchen
