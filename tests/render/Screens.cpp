/*
 * Runs command line tools through the shell to check for and photograph an X display, and compares
 * two saved pictures pixel by pixel.
 */
#include "tests/render/Screens.hpp"

#include <stb/stb_image.h>

#include <cstdlib>
#include <memory>

namespace rendertest {

namespace {
using PixelsPtr = std::unique_ptr<stbi_uc, decltype(&stbi_image_free)>;
}

std::string missingDisplayTools() {
    for (const char* tool : {"xvfb-run", "import", "xdotool"}) {
        const std::string probe = std::string("command -v ") + tool + " >/dev/null";
        // `command -v` fails for a tool not on the PATH; the first one missing ends the search.
        if (std::system(probe.c_str()) != 0) return std::string(tool) + " is needed (tools/setup installs it)";
    }
    return {};
}

bool screenshot(const std::filesystem::path& file) {
    const std::string command = "import -window root \"" + file.string() + "\" 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

double sameShare(const std::filesystem::path& a, const std::filesystem::path& b, int tolerance) {
    int aw = 0, ah = 0, bw = 0, bh = 0, channels = 0;
    // The smart pointers free whichever picture did load when the other fails and the function
    // returns early.
    PixelsPtr pa(stbi_load(a.c_str(), &aw, &ah, &channels, 3), &stbi_image_free);
    PixelsPtr pb(stbi_load(b.c_str(), &bw, &bh, &channels, 3), &stbi_image_free);
    // Ruling out an empty picture here also keeps the division at the end from dividing by zero.
    if (!pa || !pb || aw != bw || ah != bh || aw * ah == 0) return 0;
    long same = 0;
    for (long i = 0; i < long(aw) * ah; ++i) {
        bool alike = true;
        for (int c = 0; c < 3; ++c)
            alike = alike && std::abs(int(pa.get()[i * 3 + c]) - int(pb.get()[i * 3 + c])) <= tolerance;
        // One channel out of tolerance rules out the whole pixel.
        same += alike;
    }
    return double(same) / (double(aw) * ah);
}

}  // namespace rendertest
