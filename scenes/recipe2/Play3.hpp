// Recipe 2, stage 1 (stand-in until its build lands).
#pragma once

#include "toolkit/CookingStage.hpp"

class Play3 : public CookingStage<Play3> {
public:
    static constexpr const FrameRules& kRules = frame::kPlay3;

private:
    void build() override {}
    void touchBegan(ck::Vec2) override {}
};
