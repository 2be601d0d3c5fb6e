// The icon is the finished chicken dish, the game's own picture, on a clear square.
#include "platform/window/WindowIcon.hpp"

#include <stb/stb_image.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <vector>

namespace ck::window {

namespace {
// Decodes the game's dish picture to RGBA, centres it on a transparent square and hands that to
// SDL as the window's icon. The work is one pass from asset bytes to pixels to two surfaces, and a
// failed read, decode or surface creation returns before the icon is set.
constexpr const char* kIconPicture = "r2S3_dish.png";
using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using PixelsPtr = std::unique_ptr<stbi_uc, decltype(&stbi_image_free)>;
}  // namespace

void setWindowIcon(SDL_Window* window, const sdl::SdlAssets& assets) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    int w = 0, h = 0, channels = 0;
    PixelsPtr pixels(nullptr, &stbi_image_free);
    if (assets.read(kIconPicture, bytes, error))
        pixels.reset(stbi_load_from_memory(bytes.data(), int(bytes.size()), &w, &h, &channels, 4));
    if (!pixels) {
        std::cerr << "cookaboo: cannot read the window icon \"" << kIconPicture << "\"\n";
        return;
    }
    // This surface borrows the decoded pixels instead of copying them, so pixels is declared
    // earlier and therefore freed after picture.
    SurfacePtr picture(SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32),
                       &SDL_FreeSurface);
    const int side = std::max(w, h);
    SurfacePtr square(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
    if (!picture || !square) return;
    // With blending off, the blit copies the picture's alpha as it is instead of mixing it into
    // the clear square.
    SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_NONE);
    // A 200 by 120 picture gives side 200 and lands at (0, 40), with equal clear bands above and
    // below.
    SDL_Rect centred{(side - w) / 2, (side - h) / 2, w, h};
    SDL_BlitSurface(picture.get(), nullptr, square.get(), &centred);
    SDL_SetWindowIcon(window, square.get());
}

}  // namespace ck::window
