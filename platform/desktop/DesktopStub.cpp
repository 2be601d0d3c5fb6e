// The desktop host of a build made without SDL: it says there is no window
// and points to the headless host.
#include <iostream>

#include "platform/desktop/Desktop.hpp"

namespace ck::desktop {

int run(const std::string&, const std::string&) {
    std::cerr << "cookaboo: this build has no desktop window (made without SDL); use --headless\n";
    return 2;
}

}  // namespace ck::desktop
