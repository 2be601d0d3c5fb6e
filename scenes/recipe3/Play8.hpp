// Recipe 3, stage 3 (stand-in until its build lands).
#pragma once

#include "toolkit/CookingStage.hpp"

class Play8 : public CookingStage<Play8> {
public:
    static constexpr const FrameRules& kRules = frame::kPlay8;

private:
    void build() override {}
    void touchBegan(ck::Vec2) override {}
};
