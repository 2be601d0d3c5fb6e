// Recipe three, stage three: serving the dish. Five spoonfuls go from the pot
// onto the plate, then the applause and the way back to the recipes.
#pragma once

#include "toolkit/ServingStage.hpp"

class Play8 : public ServingStage<Play8> {
public:
    static constexpr FrameRules kRules{"Play8", "cacheSlot2", FrameRules::Keys::ClickEveryKey};
    static const ServingDish kDish;
};
