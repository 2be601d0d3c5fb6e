// The desktop window in a build without SDL (e.g. the 64-bit ARM one): only the headless host runs.
#include <iostream>

#include "platform/desktop/Desktop.hpp"

namespace ck::desktop {

int run(const std::string&, const std::string&) {
    std::cerr << "cookaboo: this build has no window (it was built without SDL); use --headless\n";
    return 2;
}

}  // namespace ck::desktop
