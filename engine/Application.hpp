// The application base: the engine calls these three handlers through the app's life.
#pragma once

namespace ck {

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The one application of the process, or null.
    static Application* instance();

    // Called once the graphics view exists; returns whether launching worked.
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
};

}  // namespace ck
