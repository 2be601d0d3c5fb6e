// The software path: an RGBA surface, SDL's software renderer on it, our
// backend and renderer over that; and writing such a picture as a PNG.
#include "platform/sdl/Offscreen.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/Director.hpp"
#include "engine/Renderer.hpp"
#include "engine/Shown.hpp"
#include "platform/sdl/SdlBackend.hpp"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace ck::sdl {

bool renderOffscreen(Director& director, int width, int height, Image& out, std::string& error) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
    if (!surface) {
        error = std::string("cannot make a picture to draw into: ") + SDL_GetError();
        return false;
    }
    prepareRendererHints();
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(SDL_CreateSoftwareRenderer(surface.get()),
                                                                           &SDL_DestroyRenderer);
    if (!renderer) {
        error = std::string("cannot start the software renderer: ") + SDL_GetError();
        return false;
    }
    {
        SdlBackend backend(renderer.get());
        Renderer frame(backend);
        frame.drawFrame(director);
        if (!backend.readPixels(out)) {
            error = std::string("cannot read the picture back: ") + SDL_GetError();
            return false;
        }
    }
    return true;
}

namespace {

// The reason a stdio call failed (some report none).
int failedCall() { return errno ? errno : EIO; }

// Where the picture is written first: beside a regular file (or one not made yet) under a temporary name,
// renamed when whole, so that a failed one leaves nothing behind. A device, a pipe or a link is written
// as it is (a rename would replace it).
std::string firstWrittenTo(const std::string& file) {
    struct stat info {};
    if (::lstat(file.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return file;
    if (::lstat(file.c_str(), &info) != 0 && errno != ENOENT) return file;
    return file + "." + std::to_string(::getpid()) + ".part";
}

}  // namespace

bool writePng(const Image& image, const std::string& file, std::string& error) {
    // Screenshots are opaque: the frame is drawn over black.
    std::vector<std::uint8_t> rgb(std::size_t(image.width) * image.height * 3);
    for (std::size_t i = 0, j = 0; j < rgb.size(); i += 4, j += 3) {
        rgb[j] = image.rgba[i];
        rgb[j + 1] = image.rgba[i + 1];
        rgb[j + 2] = image.rgba[i + 2];
    }
    // Every write, the flush and the close are checked: a full disk is an error, not a short file.
    const std::string written = firstWrittenTo(file);
    std::FILE* out = std::fopen(written.c_str(), "wb");
    if (!out) {
        error = "cannot write screenshot " + shown(file) + ": " + std::strerror(errno);
        return false;
    }
    struct Sink {
        std::FILE* out;
        int error = 0;
    } sink{out};
    auto write = [](void* context, void* data, int size) {
        auto* s = static_cast<Sink*>(context);
        if (!s->error && std::fwrite(data, 1, std::size_t(size), s->out) != std::size_t(size)) s->error = failedCall();
    };
    const bool encoded =
        stbi_write_png_to_func(write, &sink, image.width, image.height, 3, rgb.data(), image.width * 3);
    if (!sink.error && std::fflush(out) != 0) sink.error = failedCall();
    if (std::fclose(out) != 0 && !sink.error) sink.error = failedCall();
    if (encoded && !sink.error && written != file && std::rename(written.c_str(), file.c_str()) != 0)
        sink.error = failedCall();
    if (!encoded || sink.error) {
        if (written != file) std::remove(written.c_str());
        error = "cannot write screenshot " + shown(file) + ": " +
                (sink.error ? std::strerror(sink.error) : "the picture could not be encoded");
        return false;
    }
    return true;
}

}  // namespace ck::sdl
