// The headless host's screenshots in a build without SDL (e.g. the 64-bit ARM one):
// there is no renderer to draw the frame, so every screenshot line is refused with that reason.
#include "platform/headless/Screenshot.hpp"

namespace ck::headless {

bool writeScreenshot(Director&, const std::string&, std::string& error) {
    error = "screenshots are not available in this build (it has no renderer; it was built without SDL)";
    return false;
}

}  // namespace ck::headless
