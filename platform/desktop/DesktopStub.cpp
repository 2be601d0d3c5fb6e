// Placeholder until the SDL window host lands.
#include <iostream>

#include "platform/desktop/Desktop.hpp"

namespace ck::desktop {

int run(const std::string&, const std::string&) {
    std::cerr << "cookaboo: the desktop window is not built yet; use --headless\n";
    return 2;
}

}  // namespace ck::desktop
