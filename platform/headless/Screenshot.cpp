// The headless host's screenshots: the frame at the design size, drawn in software.
#include "platform/headless/Screenshot.hpp"

#include "engine/Director.hpp"
#include "platform/sdl/Offscreen.hpp"

namespace ck::headless {

bool writeScreenshot(Director& director, const std::string& file, std::string& error) {
    const Size design = director.view().designSize();
    Image image;
    return sdl::renderOffscreen(director, int(design.width), int(design.height), image, error) &&
           sdl::writePng(image, file, error);
}

}  // namespace ck::headless
