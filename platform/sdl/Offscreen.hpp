// Drawing a director's current frame in software, with no window: the same
// renderer and SDL path as the window, into an off-screen surface.
#pragma once

#include <string>

#include "engine/RenderBackend.hpp"

namespace ck {
class Director;
}

namespace ck::sdl {

// Draws the frame at width x height pixels into `out`; false with a reason when SDL cannot.
bool renderOffscreen(Director& director, int width, int height, Image& out, std::string& error);

// Writes RGBA pixels as an opaque PNG; false with a reason when the file cannot be written.
bool writePng(const Image& image, const std::string& file, std::string& error);

}  // namespace ck::sdl
