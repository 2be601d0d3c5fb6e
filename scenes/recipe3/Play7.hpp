// Recipe 3, stage 2 (stand-in until its build lands).
#pragma once

#include "toolkit/CookingStage.hpp"

class Play7 : public CookingStage<Play7> {
public:
    static constexpr const FrameRules& kRules = frame::kPlay7;

private:
    void build() override {}
    void touchBegan(ck::Vec2) override {}
};
