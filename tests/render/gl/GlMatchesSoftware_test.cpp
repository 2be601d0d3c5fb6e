// The GL backend against the software path the screenshots use: the same
// frames of the real game drawn both ways, in a hidden window on an X display
// (CTest starts an Xvfb for this suite), must look the same. Edges of scaled
// pictures are filtered and blended a little differently, and a picture drawn at
// a fraction of its size (the hint banners, at 0.4) is sampled differently, so a few pixels may differ.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Launch.hpp"
#include "engine/Renderer.hpp"
#include "platform/gl/GlBackend.hpp"
#include "platform/headless/Session.hpp"
#include "platform/sdl/GlContext.hpp"
#include "platform/sdl/Offscreen.hpp"
#include "tests/support/Headless.hpp"

namespace rendertest {
namespace {

constexpr int kWidth = 1096, kHeight = 640;
// A channel this close counts as the same colour; at most this share of pixels may be further off.
constexpr int kSameColour = 24;
constexpr double kMostDiffering = 0.02;
// The two pictures together may differ this much per channel on average.
constexpr double kMostMeanDifference = 1.5;

struct Moment {
    const char* scene;
    double seconds;
};
// A title screen, stages with streams of particles (additive and spinning), and a finale.
const Moment kMoments[] = {{"Home", 1.0}, {"Play", 5.2}, {"Play3", 12.7}, {"Play4", 2.4}, {"Play7", 3.0}};

// A hidden window with an OpenGL context and the GL backend on it, for the whole suite.
class GlWindow {
public:
    GlWindow() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        ck::sdl::prepareGlWindow();
        window_ = SDL_CreateWindow("gl test", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window_) return;
        context_ = std::make_unique<ck::sdl::GlContext>(window_);
        if (!context_->ready()) return;
        backend_ = std::make_unique<ck::gl::GlBackend>(context_->api(), [] { return ck::Size{kWidth, kHeight}; });
    }
    ~GlWindow() {
        backend_.reset();
        context_.reset();
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    ck::gl::GlBackend* backend() { return backend_ && backend_->ready() ? backend_.get() : nullptr; }
    const ck::gl::GlApi* api() const { return context_ && context_->ready() ? &context_->api() : nullptr; }
    std::string problem() const {
        if (!window_) return std::string("no window: ") + SDL_GetError();
        if (!context_->ready()) return context_->problem();
        return backend_->problem();
    }

private:
    SDL_Window* window_ = nullptr;
    std::unique_ptr<ck::sdl::GlContext> context_;
    std::unique_ptr<ck::gl::GlBackend> backend_;
};

struct Difference {
    double mean = 0;       // per channel
    double differing = 0;  // share of pixels with a channel off by more than kSameColour
    int worst = 0;
};

Difference compare(const ck::Image& a, const ck::Image& b) {
    Difference d;
    long total = 0, off = 0;
    const std::size_t pixels = std::size_t(a.width) * a.height;
    for (std::size_t i = 0; i < pixels; ++i) {
        int most = 0;
        for (int c = 0; c < 3; ++c) {
            const int diff = std::abs(int(a.rgba[i * 4 + c]) - int(b.rgba[i * 4 + c]));
            total += diff;
            most = std::max(most, diff);
        }
        if (most > kSameColour) ++off;
        d.worst = std::max(d.worst, most);
    }
    d.mean = double(total) / double(pixels * 3);
    d.differing = double(off) / double(pixels);
    return d;
}

class GlMatchesSoftware : public ::testing::TestWithParam<Moment> {
protected:
    static void SetUpTestSuite() { window_ = new GlWindow(); }
    static void TearDownTestSuite() {
        delete window_;
        window_ = nullptr;
    }
    static GlWindow* window_;
};
GlWindow* GlMatchesSoftware::window_ = nullptr;

TEST_P(GlMatchesSoftware, the_same_frame_of_the_game_looks_the_same_drawn_both_ways) {
    const Moment m = GetParam();
    ck::gl::GlBackend* gl = window_->backend();
    ASSERT_NE(gl, nullptr) << "no OpenGL on this display: " << window_->problem();

    std::unique_ptr<std::FILE, decltype(&std::fclose)> sink(std::fopen("/dev/null", "w"), &std::fclose);
    ck::headless::Session session(sink.get(), support::builtAssets(), findScene(m.scene));
    while (session.frameEnd() < m.seconds && !session.finished()) session.runFrame();

    ck::Image software, drawn;
    std::string error;
    ASSERT_TRUE(ck::sdl::renderOffscreen(session.director, kWidth, kHeight, software, error)) << error;
    {
        ck::Renderer renderer(*gl);
        renderer.drawFrame(session.director);
        ASSERT_TRUE(gl->readPixels(drawn));
        gl->dropTextures();  // the next scene's director has textures of its own
    }
    ASSERT_EQ(drawn.width, software.width);
    ASSERT_EQ(drawn.height, software.height);
    const Difference d = compare(software, drawn);
    EXPECT_LE(d.differing, kMostDiffering) << m.scene << " at " << m.seconds << " s; worst " << d.worst;
    EXPECT_LE(d.mean, kMostMeanDifference) << m.scene << " at " << m.seconds << " s";
    if (const char* dir = std::getenv("COOKABOO_GL_DUMP")) {
        ck::sdl::writePng(software, std::string(dir) + "/" + m.scene + "-software.png", error);
        ck::sdl::writePng(drawn, std::string(dir) + "/" + m.scene + "-gl.png", error);
    }
    if (std::getenv("COOKABOO_GL_REPORT"))
        std::printf("%s at %.1f s: mean %.3f, %.4f%% off by more than %d, worst %d\n", m.scene, m.seconds, d.mean,
                    d.differing * 100, kSameColour, d.worst);
}

TEST_F(GlMatchesSoftware, a_page_goes_with_its_last_picture_and_comes_back_when_a_picture_needs_room) {
    ck::gl::GlBackend* gl = window_->backend();
    ASSERT_NE(gl, nullptr) << "no OpenGL on this display: " << window_->problem();
    gl->dropTextures();
    const std::vector<std::uint8_t> opaque(64 * 64 * 4, 255);
    const std::uint32_t a = gl->createTexture(64, 64, opaque.data()), b = gl->createTexture(64, 64, opaque.data());
    gl->addHalvings(b, 64, 64, opaque.data());
    EXPECT_EQ(gl->pageCount(), 1u);
    gl->destroyTexture(a);
    EXPECT_EQ(gl->pageCount(), 1u) << "the other picture still lives on it";
    gl->destroyTexture(b);
    EXPECT_EQ(gl->pageCount(), 0u);
    gl->createTexture(64, 64, opaque.data());
    EXPECT_EQ(gl->pageCount(), 1u);
}

// A graphics card out of memory, as the driver tells it: the texture's storage is not made and GetError says so.
GLenum pendingError = GL_NO_ERROR;
void GL_APIENTRY outOfMemoryTexImage(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*) {
    pendingError = GL_OUT_OF_MEMORY;
}
GLenum GL_APIENTRY pendingGetError() { return std::exchange(pendingError, GLenum(GL_NO_ERROR)); }

TEST_F(GlMatchesSoftware, a_texture_the_graphics_card_has_no_memory_for_is_not_made_and_says_why) {
    ASSERT_NE(window_->backend(), nullptr) << "no OpenGL on this display: " << window_->problem();
    ck::gl::GlApi api = *window_->api();
    api.TexImage2D = outOfMemoryTexImage;
    api.GetError = pendingGetError;
    ck::gl::GlBackend gl(api, [] { return ck::Size{kWidth, kHeight}; });
    const std::vector<std::uint8_t> opaque(64 * 64 * 4, 255);
    EXPECT_EQ(gl.createTexture(64, 64, opaque.data()), 0u);
    EXPECT_EQ(gl.textureProblem(), "cannot make a 64x64 texture: the graphics card is out of memory");
    EXPECT_EQ(gl.pageCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Moments, GlMatchesSoftware, ::testing::ValuesIn(kMoments),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace rendertest
