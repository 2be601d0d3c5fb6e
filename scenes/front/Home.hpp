// The title scene (placeholder until its build lands).
#pragma once

#include "toolkit/SceneFrame.hpp"

class Home : public SceneFrame<Home> {
public:
    static constexpr const FrameRules& kRules = frame::kHome;

protected:
    void build() override;
    void touchBegan(ck::Vec2) override {}
};
