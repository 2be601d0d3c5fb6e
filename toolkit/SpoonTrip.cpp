#include "toolkit/SpoonTrip.hpp"

namespace serving {

using ck::delay;
using ck::moveBy;
using ck::seq;

ck::ActionPtr portionPath(const SpoonTrip& trip, std::function<void()> landed) {
    return seq(moveBy(trip.liftFor, trip.lift), moveBy(trip.carryFor, trip.across), moveBy(trip.lowerFor, trip.lower),
               ck::call(std::move(landed)));
}

ck::ActionPtr portionDrop(const SpoonTrip& trip, std::function<void()> landed) {
    return seq(moveBy(trip.lowerFor, trip.lower), ck::call(std::move(landed)));
}

ck::ActionPtr spoonPath(const SpoonTrip& trip, ck::Vec2 lift) {
    return seq(moveBy(trip.liftFor, lift), moveBy(trip.carryFor, trip.across), delay(trip.holdFor),
               moveBy(trip.carryFor, trip.across * -1), moveBy(trip.liftFor, {0, -lift.y}));
}

ck::ActionPtr spoonReturn(const SpoonTrip& trip) {
    return seq(delay(trip.holdFor), moveBy(trip.carryFor, trip.across * -1), moveBy(trip.liftFor, {0, -trip.lift.y}));
}

}  // namespace serving
