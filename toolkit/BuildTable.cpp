#include "toolkit/BuildTable.hpp"

#include <string>
#include <vector>

#include "engine/Action.hpp"
#include "engine/Errors.hpp"
#include "engine/Sprite.hpp"

namespace table {

ck::Node* buildRow(ck::Node& layer, std::string_view field, std::string_view picture, std::string_view parent,
                   ck::Vec2 at, int z, const Look& look, const Arrival& arrive, const EmitterSettings* emitter,
                   std::function<void()> arrived) {
    std::unique_ptr<ck::Node> node;
    if (emitter) {
        node = makeEmitter(*emitter);
    } else if (!picture.empty()) {
        node = ck::Sprite::create(std::string(picture));
    } else {
        node = ck::Node::create();
    }
    node->setName(std::string(field));
    node->setPosition(at);
    if (look.scaleX != 1 || look.scaleY != 1) node->setScale(look.scaleX, look.scaleY);
    node->setVisible(!look.hidden);
    node->setOpacity(look.opacity);
    if (arrive.duration >= 0) {
        std::vector<ck::ActionPtr> steps;
        if (arrive.delay > 0) steps.push_back(ck::delay(arrive.delay));
        steps.push_back(ck::moveTo(arrive.duration, arrive.to));
        if (arrive.hold > 0) steps.push_back(ck::delay(arrive.hold));
        if (arrived) steps.push_back(ck::call(std::move(arrived)));
        node->runAction(steps.size() == 1 ? std::move(steps.front()) : ck::sequence(std::move(steps)));
    }
    ck::Node* into = &layer;
    if (!parent.empty()) {
        into = layer.findByName(parent);
        if (!into) ck::fatal("layout row \"" + std::string(field) + "\" names a missing parent \"" + std::string(parent) + "\"");
    }
    return into->addChild(std::move(node), z);
}

}  // namespace table
