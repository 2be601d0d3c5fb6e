// The headless host: no window, no audio device, fixed 1/60 s frames run as
// fast as the machine allows, input from a script, events to a trace.
#pragma once

#include <string>

namespace ck::headless {

struct Options {
    std::string scene;       // class name of the first scene; empty: the splash
    std::string scriptPath;  // "-" for standard input; empty: no input
    std::string tracePath;   // "-" for standard output; empty: no trace
    std::string assetDir;
    int density = 1;  // the picture set, 1 to 3; screenshots are this many times the design size
};

// Runs the game headless; returns the process exit status.
int run(const Options& options);

}  // namespace ck::headless
