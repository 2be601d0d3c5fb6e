// Until the software renderer is linked in, screenshots are refused clearly.
#include "platform/headless/Screenshot.hpp"

namespace ck::headless {

bool writeScreenshot(Director&, const std::string&, std::string& error) {
    error = "not available yet (the renderer is not built)";
    return false;
}

}  // namespace ck::headless
