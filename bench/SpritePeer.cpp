// The engine's side of the sprite comparison with SDL's own demo: the same
// number of moving sprites of the same picture in a window of the same size,
// drawn by the same software renderer and presented every frame, for a fixed time.
//     sprite_peer SPRITES SECONDS [WIDTHxHEIGHT [PICTURE.bmp]]
// Prints "<fps> frames per second". Without a display it uses SDL's dummy video driver.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/Director.hpp"
#include "engine/Renderer.hpp"
#include "engine/Sprite.hpp"
#include "platform/sdl/SdlBackend.hpp"

namespace {

constexpr int kSide = 32;
constexpr ck::Seconds kFrame = 1.0 / 60;
// Up to one pixel a frame in each direction, as the demo moves its sprites.
constexpr float kTopSpeed = 60;

struct NullAds : ck::AdClient {
    void init() override {}
    void cache(std::string_view) override {}
    bool isAvailable(std::string_view) override { return false; }
    void show(std::string_view) override {}
};
struct NullPlatform : ck::Platform {
    void openUrl(std::string_view) override {}
    void log(std::string_view, std::string_view) override {}
    void exitProcess(int) override {}
};

// Without a picture given: a round face on a clear square.
std::vector<std::uint8_t> facePixels() {
    std::vector<std::uint8_t> rgba(kSide * kSide * 4, 0);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const float dx = x + 0.5f - kSide / 2.0f, dy = y + 0.5f - kSide / 2.0f;
            if (dx * dx + dy * dy > kSide * kSide / 4.0f) continue;
            std::uint8_t* p = &rgba[(y * kSide + x) * 4];
            p[0] = 255, p[1] = std::uint8_t(200 - y * 4), p[2] = std::uint8_t(x * 6), p[3] = 255;
        }
    return rgba;
}

// A sprite that moves on its own and bounces off the window's edges.
class MovingSprite : public ck::Sprite {
public:
    MovingSprite(ck::Texture& t, ck::Vec2 velocity, ck::Size bounds) : Sprite(t), velocity_(velocity), bounds_(bounds) {}
    void update(ck::Seconds dt) override {
        ck::Vec2 p = position() + velocity_ * float(dt);
        const float halfX = contentSize().width / 2, halfY = contentSize().height / 2;
        if (p.x < halfX || p.x > bounds_.width - halfX) velocity_.x = -velocity_.x, p.x = position().x;
        if (p.y < halfY || p.y > bounds_.height - halfY) velocity_.y = -velocity_.y, p.y = position().y;
        setPosition(p);
    }

private:
    ck::Vec2 velocity_;
    ck::Size bounds_;
};

// A BMP keyed on its first pixel, as the demo keys its icon, as RGBA; empty when it cannot be read.
std::vector<std::uint8_t> keyedPixels(const char* file, int& width, int& height) {
    SDL_Surface* bmp = SDL_LoadBMP(file);
    if (!bmp) return {};
    if (bmp->format->BitsPerPixel == 8 || bmp->format->BitsPerPixel == 4)
        SDL_SetColorKey(bmp, SDL_TRUE, *static_cast<const Uint8*>(bmp->pixels));
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(bmp, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(bmp);
    if (!rgba) return {};
    width = rgba->w, height = rgba->h;
    std::vector<std::uint8_t> out(std::size_t(width) * height * 4);
    for (int y = 0; y < height; ++y)
        SDL_memcpy(&out[std::size_t(y) * width * 4], static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch,
                   std::size_t(width) * 4);
    SDL_FreeSurface(rgba);
    return out;
}

int fail(const char* what) {
    std::fprintf(stderr, "sprite_peer: %s: %s\n", what, SDL_GetError());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: sprite_peer SPRITES SECONDS [WIDTHxHEIGHT]\n");
        return 2;
    }
    const int count = std::atoi(argv[1]);
    const double seconds = std::atof(argv[2]);
    int width = 1096, height = 640;
    if (argc > 3) std::sscanf(argv[3], "%dx%d", &width, &height);

    // The environment's SDL_VIDEODRIVER wins over this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return fail("cannot start SDL video");
    SDL_Window* window = SDL_CreateWindow("sprite_peer", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width,
                                          height, 0);
    if (!window) return fail("cannot open the window");
    ck::sdl::prepareRendererHints();
    SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl) return fail("cannot start the software renderer");

    int frames = 0;
    double elapsed = 0;
    {
        ck::SilentAudio audio;
        NullAds ads;
        NullPlatform platform;
        // The picture outlives the director that draws it.
        int side = kSide, sideY = kSide;
        std::vector<std::uint8_t> pixels = argc > 4 ? keyedPixels(argv[4], side, sideY) : facePixels();
        if (pixels.empty()) return fail("cannot read the picture");
        ck::Texture face("sprite", side, sideY, std::move(pixels));
        ck::Director director({&audio, &ads, &platform}, ".");
        ck::View view;
        view.setDesignResolution(float(width), float(height), ck::ResolutionPolicy::ExactFit);
        view.setFrameSize({float(width), float(height)});
        director.setView(&view);
        auto scene = ck::Scene::create("Sprites");
        std::uint32_t seed = 7;
        auto next = [&seed](float range) {
            seed = seed * 1664525u + 1013904223u;
            return float(seed >> 8) / float(1u << 24) * range;
        };
        const ck::Size bounds{float(width), float(height)};
        for (int i = 0; i < count; ++i) {
            const ck::Vec2 velocity{next(2 * kTopSpeed) - kTopSpeed, next(2 * kTopSpeed) - kTopSpeed};
            auto* s = scene->addChild(std::make_unique<MovingSprite>(face, velocity, bounds));
            s->setPosition(side / 2.0f + next(bounds.width - side), sideY / 2.0f + next(bounds.height - sideY));
        }
        director.runWithScene(std::move(scene));
        ck::sdl::SdlBackend backend(sdl);
        ck::Renderer renderer(backend);

        const auto start = std::chrono::steady_clock::now();
        for (bool done = false; !done;) {
            SDL_Event event;
            while (SDL_PollEvent(&event))
                if (event.type == SDL_QUIT) done = true;
            director.tick(kFrame);
            renderer.drawFrame(director);
            SDL_RenderPresent(sdl);
            ++frames;
            elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (elapsed >= seconds) done = true;
        }
    }
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    SDL_Quit();
    std::printf("%.2f frames per second\n", elapsed > 0 ? frames / elapsed : 0.0);
    return 0;
}
