// The recipe selection (placeholder until its build lands).
#pragma once

#include "toolkit/SceneFrame.hpp"

class Selection : public SceneFrame<Selection> {
public:
    static constexpr const FrameRules& kRules = frame::kSelection;

protected:
    void build() override;
    void touchBegan(ck::Vec2) override {}
};
