// Recipe 2, stage 3 (stand-in until its build lands).
#pragma once

#include "toolkit/CookingStage.hpp"

class Play5 : public CookingStage<Play5> {
public:
    static constexpr const FrameRules& kRules = frame::kPlay5;

private:
    void build() override {}
    void touchBegan(ck::Vec2) override {}
};
