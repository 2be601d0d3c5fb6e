// Recipe 3, stage 1 (stand-in until its build lands).
#pragma once

#include "toolkit/CookingStage.hpp"

class Play6 : public CookingStage<Play6> {
public:
    static constexpr const FrameRules& kRules = frame::kPlay6;

private:
    void build() override {}
    void touchBegan(ck::Vec2) override {}
};
