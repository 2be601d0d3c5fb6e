// What the window tests read off an X display: screenshots of the whole screen
// and how alike two of them are.
#pragma once

#include <filesystem>
#include <string>

namespace rendertest {

// The tools the window tests run (xvfb-run, ImageMagick's import, xdotool), or a message naming what is missing.
std::string missingDisplayTools();
// Writes the X display's whole screen as a picture; false when import fails.
bool screenshot(const std::filesystem::path& file);
// The share of pixels (0..1) whose channels are all within `tolerance` in two pictures of one size (0 otherwise).
double sameShare(const std::filesystem::path& a, const std::filesystem::path& b, int tolerance = 12);

}  // namespace rendertest
