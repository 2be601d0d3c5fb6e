// Makes the node of one layout row: a sprite, an empty group node, a particle
// emitter or a menu item, placed, shown or hidden, and sent on its arrival.
#include "toolkit/BuildTable.hpp"

#include <string>
#include <vector>

#include "engine/Action.hpp"
#include "engine/Errors.hpp"
#include "engine/Sprite.hpp"
#include "toolkit/Animations.hpp"

namespace table {

// The name is also the key by which a later row's `parent` is looked up, so both must be spelled
// alike: ("chickenPieces", true, 3) gives "chickenPieces[3]", while a row that is no run ignores
// k.
std::string nodeName(std::string_view field, bool each, int k) {
    if (!each) return std::string(field);
    return std::string(field) + "[" + std::to_string(k) + "]";
}

ck::Node* buildRow(ck::Node& layer, std::string_view name, std::string_view picture, std::string_view parent,
                   ck::Vec2 at, int z, const Look& look, const Arrival& arrive, const EmitterSettings* emitter,
                   std::function<void()> arrived, bool pulses) {
    std::unique_ptr<ck::Node> node;
    // Emitter settings win over a picture when a row has both.
    if (emitter) {
        node = makeEmitter(*emitter);
    } else if (!picture.empty()) {
        node = ck::Sprite::create(std::string(picture));
    } else {
        node = ck::Node::create();
    }
    node->setName(std::string(name));
    node->setPosition(at);
    if (look.scaleX != 1 || look.scaleY != 1) node->setScale(look.scaleX, look.scaleY);
    node->setVisible(!look.hidden);
    node->setOpacity(look.opacity);
    // A duration of 0 still counts as an arrival. slideIn({827, 220}) gives two steps, delay 1.0
    // and move-to 1.0, since a hold of 0 adds none. With a negative duration `arrived` is never
    // called.
    if (arrive.duration >= 0) {
        std::vector<ck::ActionPtr> steps;
        if (arrive.delay > 0) steps.push_back(ck::delay(arrive.delay));
        steps.push_back(ck::moveTo(arrive.duration, arrive.to));
        if (arrive.hold > 0) steps.push_back(ck::delay(arrive.hold));
        if (arrived) steps.push_back(ck::call(std::move(arrived)));
        // A lone move runs without a sequence around it.
        node->runAction(steps.size() == 1 ? std::move(steps.front()) : ck::sequence(std::move(steps)));
    }
    if (pulses) Animations::scaleUpDown2(node.get());
    ck::Node* into = &layer;
    if (!parent.empty()) {
        // The search covers what the layer holds by now, so a parent's row must come before its
        // children's.
        into = layer.findByName(parent);
        if (!into)
            ck::fatal("layout row \"" + std::string(name) + "\" names a missing parent \"" + std::string(parent) +
                      "\"");
    }
    // The parent takes ownership here; the raw pointer returned is what buildRows binds to the
    // row's field.
    return into->addChild(std::move(node), z);
}

// Ownership goes to the caller, and buildMenu passes it on to the menu.
std::unique_ptr<ck::MenuItemImage> buildItem(std::string_view name, std::string_view picture, std::string_view selected,
                                             ck::Vec2 at, bool hidden, bool pulses,
                                             std::function<void(ck::MenuItemImage*)> tapped) {
    auto item = ck::MenuItemImage::create(std::string(picture), std::string(selected), std::move(tapped));
    item->setName(std::string(name));
    item->setPosition(at);
    item->setVisible(!hidden);
    if (pulses) Animations::scaleUpDown2(item.get());
    return item;
}

}  // namespace table
