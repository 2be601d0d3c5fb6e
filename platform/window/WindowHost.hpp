// The window host: the game in an SDL window with sound, on a desktop and
// (inside the native library, started by SDL's activity) on a phone, with the
// services its entry point hands it. It parses the window game's command line, opens
// the window, starts the game through the shared core and runs frames paced at the
// game's frame interval.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/RenderBackend.hpp"
#include "engine/Types.hpp"
#include "platform/window/WindowServices.hpp"

namespace ck::window {

struct WindowOptions {
    std::string assetDir;  // empty: the app package's assets (a phone)
    std::string scene;     // class name of the first scene; empty: the splash
    bool verbose = false;  // the start-up line and the stand-in advertisements' lines on stderr
};

// The asset folder when none is named: COOKABOO_ASSETS, else the package's assets on a phone
// (empty), else the folder "assets" beside the executable.
std::string defaultAssetDir();

// Runs the window game with its command line ([--scene NAME] [--assets DIR] [--verbose]); returns the exit status.
int runFromArgs(int argc, char** argv, MakeWindowServices makeServices);
// Runs the game in a window until it ends; returns the exit status.
int run(const WindowOptions& options, MakeWindowServices makeServices);

// One window with the game in it, driven frame by frame.
class WindowHost {
public:
    // The services are made by `makeServices` once the window is open.
    WindowHost(const WindowOptions& options, MakeWindowServices makeServices);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // Opens the window and the sound and launches the game; false with a message on stderr
    // (the exit status is then in exitStatus()).
    bool open();
    // Handles every waiting event, then runs and draws one frame of dt seconds; false once the game is over.
    bool step(Seconds dt);
    // Whether the game is in the background (nothing is drawn, sound is paused).
    bool inBackground() const;
    int exitStatus() const;
    // The game's frame interval (the loop paces itself by it) and whether the display paces presents.
    Seconds frameInterval() const;
    bool vsync() const;
    // The picture last drawn in the window; false when it cannot be read.
    bool readPixels(Image& out);
    // Textures made for the window so far, rebuilt ones included.
    std::size_t texturesMade() const;
    // Bytes of the textures the window holds now.
    std::size_t textureBytes() const;
    // Times the sound has opened an audio device, and whether music plays (paused counts).
    int audioDevicesOpened() const;
    bool musicPlaying() const;

private:
    struct Running;
    WindowOptions options_;
    MakeWindowServices makeServices_;
    bool videoUp_ = false;
    std::unique_ptr<Running> running_;
    int failure_ = 0;
};

}  // namespace ck::window
