// Recipe one, stage 2 (stand-in until its build lands).
#pragma once

#include "toolkit/CookingStage.hpp"

class Play1 : public CookingStage<Play1> {
public:
    static constexpr const FrameRules& kRules = frame::kPlay1;

private:
    void build() override {}
    void touchBegan(ck::Vec2) override {}
};
