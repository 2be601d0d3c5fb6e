// Serving from the pot: a spoonful is lifted, carried across and lowered onto
// the plate, while the spoon goes along, waits over the plate and comes back
// the way it went. Each stage gives its own times and distances.
#pragma once

#include "engine/Action.hpp"

struct SpoonTrip {
    ck::Seconds liftFor = 0, carryFor = 0, lowerFor = 0;  // the spoonful's moves; the spoon lifts and carries alike
    ck::Vec2 lift, across, lower;
    ck::Seconds holdFor = 0;  // the spoon over the plate while the spoonful is lowered
};

namespace serving {
// The first spoonful's way over the plate, and the spoon's beside it: [lift; carry].
ck::ActionPtr firstSpoonful(const SpoonTrip& trip);
// The spoonful's way: [lift; carry; lower; then `landed`].
ck::ActionPtr portionPath(const SpoonTrip& trip, ck::ActionPtr landed);
// A spoonful already over the plate: [lower; then `landed`].
ck::ActionPtr portionDrop(const SpoonTrip& trip, ck::ActionPtr landed);
// The first spoonful, carried over the plate with the spoon, differs from the later ones: the
// pile (if given) shows at no width, the spoonful only drops, and the spoon goes back.
void firstPortionLands(const SpoonTrip& trip, ck::Node* portion, ck::Node* spoon, ck::ActionPtr landed,
                       ck::Node* pile = nullptr);
// The spoon's way with a spoonful: [lift by `lift`; carry; hold; carry back; down by lift.y].
ck::ActionPtr spoonPath(const SpoonTrip& trip, ck::Vec2 lift);
// The spoon coming back from over the plate: [hold; carry back; down by the trip's lift].
ck::ActionPtr spoonReturn(const SpoonTrip& trip);
}  // namespace serving
