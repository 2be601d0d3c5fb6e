// A scene's layout as data: one row per node, made in row order (among equal
// z a later row draws on top). A row names the field that keeps the node,
// its picture, its parent, where it stands, its z, how it starts and how it
// arrives. Rows for sprites, empty group nodes, particle emitters and the
// hint banners share one table so that the drawing order is the table's.
//
//     {FIELD(bottle), "r3S1_bottle.png", {}, {1248, 220}, 1, {}, slideIn({827, 220})},
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <type_traits>

#include "engine/Node.hpp"
#include "engine/Types.hpp"
#include "toolkit/Emitter.hpp"
#include "toolkit/HintRail.hpp"

// How a node starts: shown or hidden, its scale and opacity.
struct Look {
    bool hidden = false;
    float scaleX = 1, scaleY = 1;
    std::uint8_t opacity = 255;
};
inline constexpr Look kHidden{true};

// How a node arrives: [delay; move-to duration to point; delay hold], then
// the row's `arrived` callback if it has one; or nothing.
struct Arrival {
    ck::Seconds delay = 0;
    ck::Seconds duration = -1;  // negative: no arrival
    ck::Vec2 to;
    ck::Seconds hold = 0;
};
// The cooking place sliding in from the left: move-to 1.0 s.
constexpr Arrival moveIn(ck::Vec2 to) { return {0, 1.0, to}; }
// Items sliding in from the right after a second: [delay 1.0 s; move-to 1.0 s].
constexpr Arrival slideIn(ck::Vec2 to, ck::Seconds hold = 0) { return {1.0, 1.0, to, hold}; }

// The hint banners of a row: numbers first..last, the first in slot firstSlot.
struct HintRange {
    int first = 0, last = 0, firstSlot = 0;
    ck::Vec2 hidden, shown;
};

template <class S>
struct Row {
    std::string_view field;                 // the node's name (its field); empty for none
    void (*bind)(S&, ck::Node*) = nullptr;  // stores the node in its field
    std::string_view picture;               // empty: an empty node that carries others
    std::string_view parent;                // empty: the scene's layer; else an earlier row's field
    ck::Vec2 at;
    int z = 0;
    Look look{};
    Arrival arrive{};
    const EmitterSettings* emitter = nullptr;  // set: a particle emitter instead of a sprite
    const HintRange* hints = nullptr;          // set: the stage's hint banners (into S::hints)
    void (S::*arrived)() = nullptr;            // called at the end of the arrival
};

template <class T>
void bindNode(T*& slot, ck::Node* node) {
    slot = static_cast<T*>(node);
}

// The name and the binder of a field: FIELD(bottle), FIELD_AT(noodles, 2).
#define FIELD(f) #f, [](auto& s, ck::Node* n) { bindNode(s.f, n); }
#define FIELD_AT(f, k) #f "[" #k "]", [](auto& s, ck::Node* n) { bindNode(s.f[k], n); }

namespace table {
// Makes one row's node and adds it to `layer` or to the parent the row names.
ck::Node* buildRow(ck::Node& layer, std::string_view field, std::string_view picture, std::string_view parent,
                   ck::Vec2 at, int z, const Look& look, const Arrival& arrive, const EmitterSettings* emitter,
                   std::function<void()> arrived);
}  // namespace table

// Builds every row in order into the stage's layer.
template <class S>
void buildRows(S& stage, std::span<const Row<S>> rows) {
    for (const Row<S>& r : rows) {
        if (r.hints) {
            stage.hints.build(stage, r.hints->first, r.hints->last, r.hints->firstSlot, r.hints->hidden,
                              r.hints->shown);
            continue;
        }
        std::function<void()> arrived;
        if (r.arrived) arrived = [&stage, f = r.arrived] { (stage.*f)(); };
        ck::Node* node =
            table::buildRow(stage, r.field, r.picture, r.parent, r.at, r.z, r.look, r.arrive, r.emitter, std::move(arrived));
        if (r.bind) r.bind(stage, node);
    }
}
