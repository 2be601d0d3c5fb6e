// The splash: the title card for 1.5 s, then a 0.8 s fade to the title scene.
#pragma once

#include <memory>

#include "engine/Layer.hpp"

class splashScene : public ck::Layer {
public:
    static std::unique_ptr<ck::Scene> createScene();

private:
    bool init();
    void leave();
};
