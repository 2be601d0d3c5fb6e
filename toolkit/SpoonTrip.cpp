// The serving's actions: a spoonful's way to the plate and the spoon's way
// there and back, as sequences of moves built from a stage's SpoonTrip.
#include "toolkit/SpoonTrip.hpp"

#include "engine/Node.hpp"

namespace serving {

using ck::delay;
using ck::moveBy;
using ck::seq;

ck::ActionPtr firstSpoonful(const SpoonTrip& trip) {
    return seq(moveBy(trip.liftFor, trip.lift), moveBy(trip.carryFor, trip.across));
}

ck::ActionPtr portionPath(const SpoonTrip& trip, ck::ActionPtr landed) {
    return seq(firstSpoonful(trip), portionDrop(trip, std::move(landed)));
}

ck::ActionPtr portionDrop(const SpoonTrip& trip, ck::ActionPtr landed) {
    return seq(moveBy(trip.lowerFor, trip.lower), std::move(landed));
}

void firstPortionLands(const SpoonTrip& trip, ck::Node* portion, ck::Node* spoon, ck::ActionPtr landed,
                       ck::Node* pile) {
    if (pile) {
        pile->setVisible(true);
        pile->setScaleX(0);
    }
    portion->runAction(portionDrop(trip, std::move(landed)));
    spoon->runAction(spoonReturn(trip));
}

ck::ActionPtr spoonPath(const SpoonTrip& trip, ck::Vec2 lift) {
    return seq(moveBy(trip.liftFor, lift), moveBy(trip.carryFor, trip.across), delay(trip.holdFor),
               moveBy(trip.carryFor, trip.across * -1), moveBy(trip.liftFor, {0, -lift.y}));
}

ck::ActionPtr spoonReturn(const SpoonTrip& trip) {
    return seq(delay(trip.holdFor), moveBy(trip.carryFor, trip.across * -1), moveBy(trip.liftFor, {0, -trip.lift.y}));
}

}  // namespace serving
