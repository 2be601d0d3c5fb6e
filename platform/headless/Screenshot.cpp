// The headless host's screenshots: the frame at the design size times the picture density, drawn in software.
#include "platform/headless/Screenshot.hpp"

#include "engine/Director.hpp"
#include "platform/sdl/Offscreen.hpp"

namespace ck::headless {

bool writeScreenshot(Director& director, const std::string& file, std::string& error) {
    const Size design = director.view().designSize();
    const int density = director.textures().density();
    Image image;
    return sdl::renderOffscreen(director, int(design.width) * density, int(design.height) * density, image, error) &&
           sdl::writePng(image, file, error);
}

}  // namespace ck::headless
