// Draws the current frame in software and writes it as a PNG of the design size times the picture density.
#pragma once

#include <string>

namespace ck {
class Director;
}

namespace ck::headless {

// Returns false with a reason when the frame could not be written.
bool writeScreenshot(Director& director, const std::string& file, std::string& error);

}  // namespace ck::headless
