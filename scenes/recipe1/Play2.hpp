// Recipe one, stage 3 (stand-in until its build lands).
#pragma once

#include "toolkit/CookingStage.hpp"

class Play2 : public CookingStage<Play2> {
public:
    static constexpr const FrameRules& kRules = frame::kPlay2;

private:
    void build() override {}
    void touchBegan(ck::Vec2) override {}
};
