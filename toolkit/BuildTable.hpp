// A scene's layout as data: one row per node (or per run of like nodes), made
// in row order (among equal z a later row draws on top). A row names the field
// that keeps the node, its picture, its parent, where it stands, its z, how it
// starts and how it arrives. Sprites, empty group nodes, particle emitters,
// the hint banners and menu items share the one row type, so the drawing
// order is the table's:
//
//     {.node = FIELD(bottle), .picture = "r3S1_bottle.png", .at = {1248, 220}, .z = 1, .arrive = slideIn({827, 220})},
//     {.node = FIELD_EACH(chickenPieces), .picture = "r2S1_chickenPiece.png", .at = kPieceStart, .count = 5},
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Menu.hpp"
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
    ck::Vec2 to{};
    ck::Seconds hold = 0;
};
// The cooking place sliding in from the left: move-to 1.0 s.
constexpr Arrival moveIn(ck::Vec2 to) { return {0, 1.0, to}; }
// Items sliding in from the right after a second: [delay 1.0 s; move-to 1.0 s].
constexpr Arrival slideIn(ck::Vec2 to, ck::Seconds hold = 0) { return {1.0, 1.0, to, hold}; }

// The hint banners of a row: numbers first..last.
struct HintRange {
    int first = 0, last = 0;
    ck::Vec2 hidden{}, shown{};
};

// The field a row's node goes into: its name, and how to store node k of the row (k from 1).
template <class S>
struct Field {
    std::string_view name{};
    void (*bind)(S&, ck::Node*, int k) = nullptr;
    bool each = false;  // a run of nodes: node k is named "name[k]" and goes into name[k]
};

template <class T>
void bindNode(T*& slot, ck::Node* node) {
    slot = static_cast<T*>(node);
}

// FIELD(bottle), FIELD_AT(noodles, 2), and FIELD_EACH(noodles) for a row with a count.
#define FIELD(f)                                                \
    {                                                           \
#f, [](auto& s, ck::Node* n, int) { bindNode(s.f, n); } \
    }
#define FIELD_AT(f, k)                                                        \
    {                                                                         \
#f "[" #k "]", [](auto& s, ck::Node* n, int) { bindNode(s.f[k], n); } \
    }
#define FIELD_EACH(f)                                                      \
    {                                                                      \
#f, [](auto& s, ck::Node* n, int k) { bindNode(s.f[k], n); }, true \
    }

template <class S>
struct Row {
    Field<S> node{};              // empty: a node kept in no field
    std::string_view picture{};   // empty: an empty node that carries others
    std::string_view selected{};  // menu items: the picture while pressed
    std::string_view parent{};    // empty: the scene's layer; else an earlier row's field
    ck::Vec2 at{};
    int z = 0;
    Look look{};
    Arrival arrive{};
    int count = 1;                                    // FIELD_EACH rows: this many like nodes, 1 to count
    const EmitterSettings* emitter = nullptr;         // set: a particle emitter instead of a sprite
    const HintRange* hints = nullptr;                 // set: the stage's hint banners (into S::hints)
    bool pulses = false;                              // runs Animations::scaleUpDown2
    void (S::*arrived)() = nullptr;                   // called at the end of the arrival
    void (S::*tapped)(ck::MenuItemImage*) = nullptr;  // menu items: the scene's callback
};

namespace table {
// Makes one row's node and adds it to `layer` or to the parent the row names.
ck::Node* buildRow(ck::Node& layer, std::string_view name, std::string_view picture, std::string_view parent,
                   ck::Vec2 at, int z, const Look& look, const Arrival& arrive, const EmitterSettings* emitter,
                   std::function<void()> arrived, bool pulses);
// The name of node k of a row: "field", or "field[k]" for a run.
std::string nodeName(std::string_view field, bool each, int k);
// Makes one menu item; `tapped` runs when it is released inside.
std::unique_ptr<ck::MenuItemImage> buildItem(std::string_view name, std::string_view picture, std::string_view selected,
                                             ck::Vec2 at, bool hidden, bool pulses,
                                             std::function<void(ck::MenuItemImage*)> tapped);
}  // namespace table

// Builds every row in order into the stage's layer.
template <class S>
void buildRows(S& stage, std::span<const Row<S>> rows) {
    for (const Row<S>& r : rows) {
        if (r.hints) {
            if constexpr (requires { stage.hints; })
                stage.hints.build(stage, r.hints->first, r.hints->last, r.hints->hidden, r.hints->shown);
            continue;
        }
        for (int k = 1; k <= r.count; ++k) {
            std::function<void()> arrived;
            if (r.arrived) arrived = [&stage, f = r.arrived] { (stage.*f)(); };
            ck::Node* node = table::buildRow(stage, table::nodeName(r.node.name, r.node.each, k), r.picture, r.parent,
                                             r.at, r.z, r.look, r.arrive, r.emitter, std::move(arrived), r.pulses);
            if (r.node.bind) r.node.bind(stage, node, k);
        }
    }
}

template <class S>
void buildRows(S& stage, const std::vector<Row<S>>& rows) {
    buildRows(stage, std::span<const Row<S>>(rows));
}

// A menu at the layer's origin holding one item per row; each item calls back into the scene.
template <class S>
std::unique_ptr<ck::Menu> buildMenu(S& scene, std::span<const Row<S>> rows) {
    auto menu = ck::Menu::create();
    for (const Row<S>& r : rows) {
        auto item = table::buildItem(r.node.name, r.picture, r.selected, r.at, r.look.hidden, r.pulses,
                                     [&scene, cb = r.tapped](ck::MenuItemImage* sender) { (scene.*cb)(sender); });
        ck::MenuItemImage* kept = menu->addItem(std::move(item));
        if (r.node.bind) r.node.bind(scene, kept, 1);
    }
    return menu;
}
