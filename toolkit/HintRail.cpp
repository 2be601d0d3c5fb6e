#include "toolkit/HintRail.hpp"

#include <string>

#include "engine/Action.hpp"
#include "toolkit/Animations.hpp"

void HintRail::build(ck::Node& parent, int firstNumber, int lastNumber, int firstSlot, ck::Vec2 hidden,
                     ck::Vec2 shown) {
    firstSlot_ = firstSlot;
    hidden_ = hidden;
    shown_ = shown;
    banners_.clear();
    drops_.clear();
    for (int k = firstNumber; k <= lastNumber; ++k) {
        auto banner = ck::Sprite::create("n_" + std::to_string(k) + ".png");
        banner->setName("hints[" + std::to_string(k) + "]");
        banner->setPosition(hidden);
        banners_.push_back(parent.addChild(std::move(banner), kZ));
        drops_.emplace_back();
        Animations::scaleUpDown5(banners_.back());
    }
}

void HintRail::show(int slot, ck::Seconds after) const {
    const TravelGuard& drop = drops_.at(std::size_t(slot - firstSlot_));
    (*this)[slot]->runAction(drop.guarded(ck::seq(ck::delay(after), ck::moveTo(kTravel, shown_))));
}

void HintRail::hide(int slot) const { (*this)[slot]->runAction(ck::moveTo(kTravel, hidden_)); }

void HintRail::withdraw(int slot) const {
    drops_.at(std::size_t(slot - firstSlot_)).callOff();
    hide(slot);
}

namespace loneHint {

void dropIn(ck::Sprite* hint, const TravelGuard& drop, ck::Vec2 shown) {
    Animations::scaleUpDown5(hint);
    hint->runAction(drop.guarded(ck::moveTo(HintRail::kTravel, shown)));
}

void sendUp(ck::Sprite* hint, const TravelGuard& drop, ck::Vec2 hidden) {
    drop.callOff();
    hint->runAction(ck::moveTo(HintRail::kTravel, hidden));
}

}  // namespace loneHint
