// The engine's side of the sprite comparison with SDL's own demo: the same
// number of moving sprites of the same picture in a window of the same size,
// drawn by the same renderer and presented every frame, for a fixed time. With
// the opengl renderer the engine draws through its own GL backend, as the game's
// window does; with software, through SDL's software renderer.
//     sprite_peer [--renderer software|opengl] [--floor geometry|copy] SPRITES SECONDS [WIDTHxHEIGHT [PICTURE.bmp]]
// With --floor the same sprites move without the engine and are drawn straight with
// SDL: all in one SDL_RenderGeometry call (the engine's way), or one SDL_RenderCopyF
// each (the demo's way). Prints "<fps> frames per second"; bench/run counts the frames
// from outside instead, as it counts the demo's.
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Director.hpp"
#include "engine/Renderer.hpp"
#include "engine/Sprite.hpp"
#include "platform/gl/GlBackend.hpp"
#include "platform/sdl/GlContext.hpp"
#include "platform/sdl/SdlBackend.hpp"

namespace {

constexpr int kSide = 32;
constexpr ck::Seconds kFrame = 1.0 / 60;
// As the demo moves its sprites: a whole pixel a frame or none in each direction, never standing still,
// from whole pixels.
constexpr int kTopSpeed = 1;

struct Picture {
    int width = kSide, height = kSide;
    std::vector<std::uint8_t> rgba;
};

// Without a picture given: a round face on a clear square.
Picture face() {
    Picture p;
    p.rgba.assign(kSide * kSide * 4, 0);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const float dx = x + 0.5f - kSide / 2.0f, dy = y + 0.5f - kSide / 2.0f;
            if (dx * dx + dy * dy > kSide * kSide / 4.0f) continue;
            std::uint8_t* px = &p.rgba[(y * kSide + x) * 4];
            px[0] = 255, px[1] = std::uint8_t(200 - y * 4), px[2] = std::uint8_t(x * 6), px[3] = 255;
        }
    return p;
}

// A BMP keyed on its first pixel, as the demo keys its icon, as RGBA; no pixels when it cannot be read.
Picture keyed(const char* file) {
    Picture p;
    SDL_Surface* bmp = SDL_LoadBMP(file);
    if (!bmp) return p;
    if (bmp->format->BitsPerPixel <= 8) SDL_SetColorKey(bmp, SDL_TRUE, *static_cast<const Uint8*>(bmp->pixels));
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(bmp, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(bmp);
    if (!rgba) return p;
    p.width = rgba->w, p.height = rgba->h;
    p.rgba.resize(std::size_t(p.width) * p.height * 4);
    for (int y = 0; y < p.height; ++y)
        SDL_memcpy(&p.rgba[std::size_t(y) * p.width * 4], static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch,
                   std::size_t(p.width) * 4);
    SDL_FreeSurface(rgba);
    return p;
}

// Where each sprite starts and how it moves, the same for every way of drawing.
struct Start {
    std::vector<ck::Vec2> at, velocity;
};
Start starts(int count, ck::Size bounds, const Picture& picture) {
    Start s;
    std::uint32_t seed = 7;
    auto next = [&seed](float range) {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1u << 24) * range;
    };
    auto step = [&] { return std::floor(next(2 * kTopSpeed + 1)) - kTopSpeed; };
    for (int i = 0; i < count; ++i) {
        ck::Vec2 velocity{};
        while (velocity.x == 0 && velocity.y == 0) velocity = {step(), step()};
        s.velocity.push_back(velocity);
        s.at.push_back({picture.width / 2.0f + std::floor(next(bounds.width - picture.width)),
                        picture.height / 2.0f + std::floor(next(bounds.height - picture.height))});
    }
    return s;
}

// One frame's step of a sprite centred at `at` (velocity in pixels a frame): it bounces off the window's edges.
void bounce(ck::Vec2& at, ck::Vec2& velocity, ck::Size bounds, ck::Size picture) {
    ck::Vec2 p = at + velocity;
    const float halfX = picture.width / 2, halfY = picture.height / 2;
    if (p.x < halfX || p.x > bounds.width - halfX) velocity.x = -velocity.x, p.x = at.x;
    if (p.y < halfY || p.y > bounds.height - halfY) velocity.y = -velocity.y, p.y = at.y;
    at = p;
}

class MovingSprite : public ck::Sprite {
public:
    MovingSprite(ck::Texture& t, ck::Vec2 velocity, ck::Size bounds)
        : Sprite(t), velocity_(velocity), bounds_(bounds) {}
    void update(ck::Seconds) override {
        ck::Vec2 at = position();
        bounce(at, velocity_, bounds_, contentSize());
        setPosition(at);
    }

private:
    ck::Vec2 velocity_;
    ck::Size bounds_;
};

int fail(const char* what) {
    std::fprintf(stderr, "sprite_peer: %s: %s\n", what, SDL_GetError());
    return 1;
}

// Runs frames, each shown by `present`, until `seconds` have passed; the frame rate.
double runFrames(double seconds, const std::function<void()>& frame, const std::function<void()>& present) {
    int frames = 0;
    double elapsed = 0;
    const auto start = std::chrono::steady_clock::now();
    for (bool done = false; !done;) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) done = true;
        frame();
        present();
        ++frames;
        elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (elapsed >= seconds) done = true;
    }
    return elapsed > 0 ? frames / elapsed : 0;
}

double engineFps(ck::RenderBackend& backend, const std::function<void()>& present, const Picture& picture,
                 const Start& start, ck::Size bounds, double seconds) {
    ck::SilentAudio audio;
    ck::NoAds ads;
    ck::NoPlatform platform;
    // The picture outlives the director that draws it.
    ck::Texture texture("sprite", picture.width, picture.height, picture.rgba);
    ck::Director director({&audio, &ads, &platform}, ".");
    ck::View view;
    view.setDesignResolution(bounds.width, bounds.height, ck::ResolutionPolicy::ExactFit);
    view.setFrameSize(bounds);
    director.setView(&view);
    auto scene = ck::Scene::create("Sprites");
    for (std::size_t i = 0; i < start.at.size(); ++i)
        scene->addChild(std::make_unique<MovingSprite>(texture, start.velocity[i], bounds))->setPosition(start.at[i]);
    director.runWithScene(std::move(scene));
    ck::Renderer renderer(backend);
    return runFrames(
        seconds,
        [&] {
            director.tick(kFrame);
            renderer.drawFrame(director);
        },
        present);
}

double floorFps(SDL_Renderer* sdl, const Picture& picture, Start start, ck::Size bounds, double seconds,
                bool geometry) {
    SDL_Texture* texture =
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, picture.width, picture.height);
    if (!texture) return 0;
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_UpdateTexture(texture, nullptr, picture.rgba.data(), picture.width * 4);
    const ck::Size size{float(picture.width), float(picture.height)};
    const float w = size.width, h = size.height;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    const double fps = runFrames(
        seconds,
        [&] {
            for (std::size_t i = 0; i < start.at.size(); ++i) bounce(start.at[i], start.velocity[i], bounds, size);
            SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
            SDL_RenderClear(sdl);
            vertices.clear();
            indices.clear();
            for (const ck::Vec2& at : start.at) {
                // On whole pixels, as the engine and the demo put them.
                const float left = std::round(at.x - w / 2), top = std::round(bounds.height - at.y - h / 2);
                if (!geometry) {
                    const SDL_FRect to{left, top, w, h};
                    SDL_RenderCopyF(sdl, texture, nullptr, &to);
                    continue;
                }
                const int first = int(vertices.size());
                const SDL_Color white{255, 255, 255, 255};
                vertices.push_back({{left, top + h}, white, {0, 1}});
                vertices.push_back({{left + w, top + h}, white, {1, 1}});
                vertices.push_back({{left + w, top}, white, {1, 0}});
                vertices.push_back({{left, top}, white, {0, 0}});
                for (int k : {0, 1, 3, 1, 2, 3}) indices.push_back(first + k);
            }
            if (geometry)
                SDL_RenderGeometry(sdl, texture, vertices.data(), int(vertices.size()), indices.data(),
                                   int(indices.size()));
        },
        [sdl] { SDL_RenderPresent(sdl); });
    SDL_DestroyTexture(texture);
    return fps;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string floor, driver = "software";
    while (args.size() >= 2 && (args[0] == "--floor" || args[0] == "--renderer")) {
        (args[0] == "--floor" ? floor : driver) = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() < 2 || (!floor.empty() && floor != "geometry" && floor != "copy") ||
        (driver != "software" && driver != "opengl")) {
        std::fprintf(stderr,
                     "usage: sprite_peer [--renderer software|opengl] [--floor geometry|copy] SPRITES SECONDS "
                     "[WIDTHxHEIGHT [PICTURE.bmp]]\n");
        return 2;
    }
    const bool gl = driver == "opengl";
    const int count = std::atoi(args[0].c_str());
    const double seconds = std::atof(args[1].c_str());
    int width = 1096, height = 640;
    if (args.size() > 2) std::sscanf(args[2].c_str(), "%dx%d", &width, &height);
    const Picture picture = args.size() > 3 ? keyed(args[3].c_str()) : face();
    if (picture.rgba.empty()) return fail("cannot read the picture");

    // A real window where there is a display (SDL_VIDEODRIVER=dummy for none), no vsync, as the demo runs.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return fail("cannot start SDL video");
    const bool ownGl = gl && floor.empty();
    if (ownGl) ck::sdl::prepareGlWindow();
    SDL_Window* window = SDL_CreateWindow("sprite_peer", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width,
                                          height, gl ? SDL_WINDOW_OPENGL : 0);
    if (!window) return fail("cannot open the window");
    const ck::Size bounds{float(width), float(height)};
    const Start start = starts(count, bounds, picture);
    double fps = 0;
    if (ownGl) {
        ck::sdl::GlContext context(window);
        if (!context.ready()) return fail(context.problem().c_str());
        SDL_GL_SetSwapInterval(0);
        ck::gl::GlBackend backend(context.api(), [window] { return ck::sdl::drawableSize(window); });
        if (!backend.ready()) return fail(backend.problem().c_str());
        fps = engineFps(
            backend, [window] { SDL_GL_SwapWindow(window); }, picture, start, bounds, seconds);
    } else {
        ck::sdl::prepareRendererHints();
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver.c_str());
        SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, gl ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE);
        if (!sdl) return fail("cannot start the renderer");
        if (floor.empty()) {
            ck::sdl::SdlBackend backend(sdl);
            fps = engineFps(
                backend, [sdl] { SDL_RenderPresent(sdl); }, picture, start, bounds, seconds);
        } else {
            fps = floorFps(sdl, picture, start, bounds, seconds, floor == "geometry");
        }
        SDL_DestroyRenderer(sdl);
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    std::printf("%.2f frames per second\n", fps);
    return 0;
}
