/*
 * Builds a stage's hint banners and moves them between a hidden and a shown point. build must run
 * first, as it sets both points and the number the banners are indexed from. Each show leaves a
 * handle behind, and withdraw uses these to stop drops before sending a banner up; hide leaves
 * them running.
 */
#include "toolkit/HintRail.hpp"

#include <string>

#include "engine/Action.hpp"
#include "toolkit/Animations.hpp"

void HintRail::build(ck::Node& parent, int firstNumber, int lastNumber, ck::Vec2 hidden, ck::Vec2 shown) {
    firstNumber_ = firstNumber;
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

void HintRail::show(int number, ck::Seconds after) const {
    // Entries count from firstNumber_: in a rail from 5 to 8, banner 6 is entry 1, and `at` throws
    // for a number outside the rail.
    auto& drops = drops_.at(std::size_t(number - firstNumber_));
    std::erase_if(drops, [](const ck::ActionHandle& drop) { return !drop.running(); });
    drops.push_back((*this)[number]->runAction(ck::seq(ck::delay(after), ck::moveTo(kTravel, shown_))));
}

void HintRail::hide(int number) const { (*this)[number]->runAction(ck::moveTo(kTravel, hidden_)); }

void HintRail::withdraw(int number) const {
    auto& drops = drops_.at(std::size_t(number - firstNumber_));
    // A drop still in its delay would otherwise start later and pull the banner down again.
    for (const ck::ActionHandle& drop : drops) drop.stop();
    drops.clear();
    hide(number);
}

namespace loneHint {

ck::ActionHandle dropIn(ck::Sprite* hint, ck::Vec2 shown) {
    Animations::scaleUpDown5(hint);
    return hint->runAction(ck::moveTo(HintRail::kTravel, shown));
}

void sendUp(ck::Sprite* hint, const ck::ActionHandle& drop, ck::Vec2 hidden) {
    drop.stop();
    hint->runAction(ck::moveTo(HintRail::kTravel, hidden));
}

}  // namespace loneHint
