// The application object: launch, background and foreground.
#pragma once

#include "engine/Application.hpp"

class AppDelegate : public ck::Application {
public:
    AppDelegate();
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
};
