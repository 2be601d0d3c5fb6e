// The desktop host: the game in a real window, with sound.
#pragma once

#include <string>

namespace ck::desktop {

// Runs the game in a window until it ends; returns the exit status.
int run(const std::string& assetDir, const std::string& firstScene);

}  // namespace ck::desktop
