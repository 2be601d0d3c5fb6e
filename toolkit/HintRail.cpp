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
    for (int k = firstNumber; k <= lastNumber; ++k) {
        auto banner = ck::Sprite::create("n_" + std::to_string(k) + ".png");
        banner->setName("hints[" + std::to_string(k) + "]");
        banner->setPosition(hidden);
        banners_.push_back(parent.addChild(std::move(banner), kZ));
        Animations::scaleUpDown5(banners_.back());
    }
}

void HintRail::show(int slot, ck::Seconds after) const {
    (*this)[slot]->runAction(ck::seq(ck::delay(after), ck::moveTo(kTravel, shown_)));
}

void HintRail::hide(int slot) const { (*this)[slot]->runAction(ck::moveTo(kTravel, hidden_)); }
