// Screenshots where there is no software renderer (the browser, a build without SDL
// such as the 64-bit ARM one): every screenshot line is refused with that reason.
#include "platform/headless/Screenshot.hpp"

namespace ck::headless {

bool writeScreenshot(Director&, const std::string&, std::string& error) {
    error = "screenshots are not available in this build (it has no renderer; it was built without SDL)";
    return false;
}

}  // namespace ck::headless
