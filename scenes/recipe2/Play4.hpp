// Recipe 2, stage 2 (stand-in until its build lands).
#pragma once

#include "toolkit/CookingStage.hpp"

class Play4 : public CookingStage<Play4> {
public:
    static constexpr const FrameRules& kRules = frame::kPlay4;

private:
    void build() override {}
    void touchBegan(ck::Vec2) override {}
};
