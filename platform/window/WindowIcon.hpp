// The window's icon: a picture of our own art, centred on a square.
#pragma once

#include <SDL.h>

#include "platform/sdl/SdlAssets.hpp"

namespace ck::window {

// Sets the icon; a picture that cannot be read leaves SDL's own (the game runs on).
void setWindowIcon(SDL_Window* window, const sdl::SdlAssets& assets);

}  // namespace ck::window
