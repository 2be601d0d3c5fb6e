// Screenshots for hosts built without the software renderer (the browser, a
// build without SDL): refused with a clear reason.
#include "platform/headless/Screenshot.hpp"

namespace ck::headless {

bool writeScreenshot(Director&, const std::string&, std::string& error) {
    error = "not available (this host is built without the software renderer)";
    return false;
}

}  // namespace ck::headless
