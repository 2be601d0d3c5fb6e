// Recipe two, stage three: serving the chicken. One tap on the pot and the
// spoon carries five portions onto the plate; then applause and the way back
// to the recipe selection.
#pragma once

#include "toolkit/ServingStage.hpp"

class Play5 : public ServingStage<Play5> {
public:
    static constexpr FrameRules kRules{"Play5", "cacheSlot1", FrameRules::Keys::ClickEveryKey};
    static const ServingDish kDish;
};
