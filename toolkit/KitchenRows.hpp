// The kitchen every cooking stage stands in, as layout rows: the background,
// the two flames, the stove, and the pot with its spoon. Some stages slide
// the stove, pot and spoon in from the left; some draw them higher up.
#pragma once

#include <span>
#include <vector>

#include "engine/Sprite.hpp"
#include "toolkit/BuildTable.hpp"
#include "toolkit/Kitchen.hpp"

namespace kitchen {

// The kitchen's nodes, kept by every stage that stands in it.
struct Parts {
    ck::Sprite* flameA = nullptr;
    ck::Sprite* flameB = nullptr;
    ck::Sprite* stove = nullptr;
    ck::Sprite* potBack = nullptr;
    ck::Sprite* spoon = nullptr;
    ck::Sprite* potFront = nullptr;
};

struct Place {
    float from = 0;  // 0: in place; else the stove, pot and spoon start this far to the side and move in
    int flameZ = 2, stoveZ = 1, potFrontZ = 3;
    bool flameALit = false;  // flame A shows from the start
};

// The kitchen's rows; `besideStove` rows come between the stove and the pot.
template <class S>
std::vector<Row<S>> rows(const Place& place, std::span<const Row<S>> besideStove = {}) {
    const Look flameA{!place.flameALit, kFlameScaleX, kFlameScaleY};
    const Look flameB{true, kFlameScaleX, kFlameScaleY};
    auto start = [&](ck::Vec2 at) { return ck::Vec2{at.x + place.from, at.y}; };
    auto arrival = [&](ck::Vec2 at) { return place.from != 0 ? moveIn(at) : Arrival{}; };
    // A row a node, laid out by hand.
    // clang-format off
    std::vector<Row<S>> out = {
        {.picture = "a_bg.png", .at = kCentre},
        {.node = FIELD(flameA), .picture = "s2_fire1.png", .at = kFlame, .z = place.flameZ, .look = flameA},
        {.node = FIELD(flameB), .picture = "s2_fire2.png", .at = kFlame, .z = place.flameZ, .look = flameB},
        {.node = FIELD(stove), .picture = "a_stove.png", .at = start(kStove), .z = place.stoveZ,
         .arrive = arrival(kStove)},
    };
    out.insert(out.end(), besideStove.begin(), besideStove.end());
    out.insert(out.end(), {
        {.node = FIELD(potBack), .picture = "a_pot_back.png", .at = start(kPot), .arrive = arrival(kPot)},
        {.node = FIELD(spoon), .picture = "a_spoon.png", .at = start(kSpoon), .arrive = arrival(kSpoon)},
        {.node = FIELD(potFront), .picture = "a_pot_front.png", .at = start(kPot), .z = place.potFrontZ,
         .arrive = arrival(kPot)},
    });
    // clang-format on
    return out;
}

}  // namespace kitchen
