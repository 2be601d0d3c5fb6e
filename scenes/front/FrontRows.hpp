// The layout tables of the front scenes: one row per sprite and one per
// image menu item, made in row order into the scene's layer or a menu.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/Menu.hpp"
#include "toolkit/Animations.hpp"
#include "toolkit/BuildTable.hpp"

namespace front {

template <class S>
struct SpriteRow {
    std::string_view field;                 // the node's name (its field); empty for none
    void (*bind)(S&, ck::Node*) = nullptr;  // stores the node in its field
    std::string_view picture;
    ck::Vec2 at;
    int z = 0;
    Look look{};
    bool pulses = false;  // runs Animations::scaleUpDown2
};

template <class S>
struct ItemRow {
    std::string_view field;
    void (*bind)(S&, ck::Node*) = nullptr;
    std::string_view normal, selected;  // pictures
    ck::Vec2 at;
    void (S::*callback)(ck::MenuItemImage* sender) = nullptr;
    bool hidden = false;
    bool pulses = false;  // runs Animations::scaleUpDown2
};

// Makes every sprite row in order into the scene's layer.
template <class S>
void buildSprites(S& scene, std::span<const SpriteRow<S>> rows) {
    for (const SpriteRow<S>& r : rows) {
        ck::Node* node = table::buildRow(scene, r.field, r.picture, {}, r.at, r.z, r.look, {}, nullptr, {});
        if (r.pulses) Animations::scaleUpDown2(node);
        if (r.bind) r.bind(scene, node);
    }
}

// A menu at the layer's origin holding one item per row; each item calls back into the scene.
template <class S>
std::unique_ptr<ck::Menu> buildMenu(S& scene, std::span<const ItemRow<S>> rows) {
    auto menu = ck::Menu::create();
    for (const ItemRow<S>& r : rows) {
        auto item = ck::MenuItemImage::create(std::string(r.normal), std::string(r.selected),
                                              [&scene, cb = r.callback](ck::MenuItemImage* sender) { (scene.*cb)(sender); });
        item->setName(std::string(r.field));
        item->setPosition(r.at);
        item->setVisible(!r.hidden);
        if (r.pulses) Animations::scaleUpDown2(item.get());
        ck::MenuItemImage* kept = menu->addItem(std::move(item));
        if (r.bind) r.bind(scene, kept);
    }
    return menu;
}

}  // namespace front
