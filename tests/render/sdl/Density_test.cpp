// Pictures at the screen's density: the headless host's --density, screenshots
// of N times the design size that hold the detail of the sets drawn at N, design
// sizes that stay the same, and the halvings a much smaller picture is drawn from.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "engine/Assets.hpp"
#include "engine/Errors.hpp"
#include "engine/PictureLevels.hpp"
#include "engine/Sprite.hpp"
#include "engine/Texture.hpp"
#include "tests/render/Fixture.hpp"
#include "tests/support/Fatal.hpp"
#include "tests/support/Headless.hpp"

namespace rendertest {
namespace {

namespace fs = std::filesystem;
constexpr int kDesignWidth = 1096, kDesignHeight = 640;

struct Gray {
    int width = 0, height = 0;
    std::vector<float> v;
    float at(int x, int y) const { return v[std::size_t(y) * width + x]; }
};

// A picture file as luminance, 0..255.
Gray readGray(const fs::path& file) {
    Gray g;
    int channels = 0;
    stbi_uc* data = stbi_load(file.c_str(), &g.width, &g.height, &channels, 3);
    if (!data) return g;
    g.v.resize(std::size_t(g.width) * g.height);
    for (std::size_t i = 0; i < g.v.size(); ++i)
        g.v[i] = 0.299f * data[i * 3] + 0.587f * data[i * 3 + 1] + 0.114f * data[i * 3 + 2];
    stbi_image_free(data);
    return g;
}

// Twice as large, each pixel sampled between its neighbours (what a 2x screen does to a 1x picture).
Gray doubled(const Gray& in) {
    Gray out{in.width * 2, in.height * 2, {}};
    out.v.resize(std::size_t(out.width) * out.height);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const float sx = std::clamp((x + 0.5f) / 2 - 0.5f, 0.0f, float(in.width - 1));
            const float sy = std::clamp((y + 0.5f) / 2 - 0.5f, 0.0f, float(in.height - 1));
            const int x0 = int(sx), y0 = int(sy), x1 = std::min(x0 + 1, in.width - 1),
                      y1 = std::min(y0 + 1, in.height - 1);
            const float fx = sx - x0, fy = sy - y0;
            out.v[std::size_t(y) * out.width + x] = (in.at(x0, y0) * (1 - fx) + in.at(x1, y0) * fx) * (1 - fy) +
                                                    (in.at(x0, y1) * (1 - fx) + in.at(x1, y1) * fx) * fy;
        }
    return out;
}

// The mean squared difference between neighbouring pixels: how much fine detail a picture holds.
double edgeEnergy(const Gray& g) {
    double sum = 0;
    for (int y = 0; y + 1 < g.height; ++y)
        for (int x = 0; x + 1 < g.width; ++x) {
            const double dx = g.at(x + 1, y) - g.at(x, y), dy = g.at(x, y + 1) - g.at(x, y);
            sum += dx * dx + dy * dy;
        }
    return sum / (double(g.width - 1) * (g.height - 1));
}

double meanSquaredError(const Gray& a, const Gray& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.v.size(); ++i) sum += double(a.v[i] - b.v[i]) * (a.v[i] - b.v[i]);
    return sum / double(a.v.size());
}

// A screenshot of the built game at `density`, taken at `t` in `scene` (empty: the splash).
fs::path screenshot(const TempDir& dir, int density, const std::string& scene, double t) {
    const fs::path shot = dir.path / ("shot" + std::to_string(density) + ".png");
    std::vector<std::string> args{"--headless", "--density", std::to_string(density), "--script", "-"};
    if (!scene.empty()) args.insert(args.end(), {"--scene", scene});
    const auto run = support::runGame(args, "at " + std::to_string(t) + " screenshot " + shot.string() + "\n");
    EXPECT_EQ(run.status, 0) << run.err;
    return shot;
}

TEST(Density, the_headless_host_takes_one_two_or_three_and_refuses_anything_else_with_status_two) {
    for (const char* bad : {"0", "4", "1.5", "2x", "two", "-1", ""}) {
        const auto run = support::runGame({"--headless", "--density", bad, "--script", "-"}, "at 0.1 quit\n");
        EXPECT_EQ(run.status, 2) << bad;
        EXPECT_NE(run.err.find("--density is 1, 2 or 3"), std::string::npos) << bad << ": " << run.err;
    }
    EXPECT_EQ(support::runGame({"--headless", "--density"}).status, 2);
    for (const char* good : {"1", "2", "3"})
        EXPECT_EQ(support::runGame({"--headless", "--density", good, "--script", "-"}, "at 0.1 quit\n").status, 0)
            << good;
}

TEST(Density, a_screenshot_is_the_design_size_times_the_density) {
    TempDir dir;
    for (int density : {1, 2, 3}) {
        const Gray shot = readGray(screenshot(dir, density, "", 0.5));
        EXPECT_EQ(shot.width, kDesignWidth * density) << density;
        EXPECT_EQ(shot.height, kDesignHeight * density) << density;
    }
}

// The splash fills the screen with one picture, so the 2x picture drawn from its source is the
// reference: the 2x screenshot is it, the 1x one doubled is not; on Home, with every kind of
// picture, the 2x screenshot holds far more fine detail than the 1x one doubled (about 2.9 times the
// edge energy; the splash errors are 0 and 52).
TEST(Density, a_screenshot_at_density_two_shows_more_detail_than_the_one_at_one_doubled) {
    TempDir dir;
    const Gray reference = readGray(fs::path(support::builtAssets()) / "2x" / "splash.jpg");
    const Gray sharp = readGray(screenshot(dir, 2, "", 0.5)), soft = doubled(readGray(screenshot(dir, 1, "", 0.5)));
    ASSERT_EQ(sharp.v.size(), reference.v.size());
    const double sharpError = meanSquaredError(sharp, reference), softError = meanSquaredError(soft, reference);
    EXPECT_LT(sharpError, 1.0);
    EXPECT_GT(softError, 10 * sharpError + 10) << "2x: " << sharpError << ", 1x doubled: " << softError;

    const Gray home2 = readGray(screenshot(dir, 2, "Home", 2.0)),
               home1 = doubled(readGray(screenshot(dir, 1, "Home", 2.0)));
    const double sharpEnergy = edgeEnergy(home2), softEnergy = edgeEnergy(home1);
    EXPECT_GT(sharpEnergy, 2 * softEnergy) << "2x: " << sharpEnergy << ", 1x doubled: " << softEnergy;
}

TEST(Density, a_picture_of_density_two_keeps_its_design_size_and_its_box) {
    RenderFixture fixture;
    fs::create_directories(fixture.assets.path / "2x");
    writePng(fixture.assets.path / "2x" / "oblong.png", 40, 24, kRed);
    writePng(fixture.assets.path / "oblong.png", 20, 12, kRed);
    const ck::FolderAssets folder(fixture.assets.path.string());
    ck::TextureCache cache(folder);
    cache.setDensity(2);
    ck::Texture* red = cache.load("oblong.png");
    EXPECT_EQ(red->width(), 40);
    EXPECT_EQ(red->density(), 2);
    EXPECT_EQ(red->size(), (ck::Size{20, 12}));
    ck::Sprite sprite(*red);
    EXPECT_EQ(sprite.contentSize(), (ck::Size{20, 12}));
    // The particle dot follows the set, at the same design size.
    EXPECT_EQ(cache.particleDot()->size(), (ck::Size{32, 32}));
    EXPECT_EQ(cache.particleDot()->width(), 64);
}

TEST(Density, a_picture_the_denser_set_leaves_out_comes_from_the_1x_set_at_the_same_design_size) {
    RenderFixture fixture;
    fs::create_directories(fixture.assets.path / "2x");
    writePng(fixture.assets.path / "only1x.png", 20, 12, kRed);
    writePng(fixture.assets.path / "2x" / "both.png", 40, 24, kRed);
    writePng(fixture.assets.path / "both.png", 20, 12, kRed);
    const ck::FolderAssets folder(fixture.assets.path.string());
    ck::TextureCache cache(folder);
    cache.setDensity(2);
    ck::Texture* standIn = cache.load("only1x.png");
    EXPECT_EQ(standIn->density(), 1);
    EXPECT_EQ(standIn->size(), (ck::Size{20, 12}));
    EXPECT_EQ(cache.load("both.png")->density(), 2) << "a picture the set has comes from the set";

    const std::string message = testsupport::fatalMessage([&] { cache.load("nowhere.png"); });
    EXPECT_NE(message.find("\"nowhere.png\""), std::string::npos) << message;
    EXPECT_NE(message.find("2x"), std::string::npos) << "named from the set it was looked for in: " << message;
}

TEST(Density, a_picture_that_is_no_whole_multiple_of_its_density_is_an_error_naming_it) {
    TempDir assets;
    fs::create_directories(assets.path / "3x");
    writePng(assets.path / "3x" / "odd.png", 31, 30, kRed);
    const ck::FolderAssets folder(assets.path.string());
    ck::TextureCache cache(folder);
    cache.setDensity(3);
    const std::string message = testsupport::fatalMessage([&] { cache.load("odd.png"); });
    EXPECT_NE(message.find("\"odd.png\""), std::string::npos) << message;
    EXPECT_NE(message.find("31x30"), std::string::npos) << message;
}

TEST(Density, the_nearest_drawn_set_is_picked_for_a_screen) {
    const std::vector<std::pair<double, int>> cases{{0.5, 1},   {1.0, 1}, {1.4, 1}, {1.5, 2}, {2.0, 2},
                                                    {2.625, 3}, {3.0, 3}, {3.5, 3}, {NAN, 1}};
    for (auto [ratio, density] : cases) EXPECT_EQ(ck::nearestDensity(ratio), density) << ratio;
}

// A quad of a 100 x 50 picture drawn upright at `scale` of its pixels.
std::array<ck::Vertex, 4> quadAt(float scale) {
    const float w = 100 * scale, h = 50 * scale;
    return {ck::Vertex{0, h, 0, 1, {}}, ck::Vertex{w, h, 1, 1, {}}, ck::Vertex{w, 0, 1, 0, {}},
            ck::Vertex{0, 0, 0, 0, {}}};
}

TEST(Density, a_picture_drawn_much_smaller_is_drawn_from_the_halving_that_still_covers_it) {
    const int levels = ck::pictureLevels(100, 50);
    EXPECT_EQ(levels, ck::kMostPictureLevels);
    EXPECT_EQ(ck::pictureLevels(3, 1), 1);
    const std::vector<std::pair<float, int>> cases{{2.0f, 0},  {1.0f, 0}, {0.6f, 0}, {0.5f, 1}, {0.4f, 1},
                                                   {0.25f, 2}, {0.2f, 2}, {0.1f, 3}, {0.01f, 3}};
    for (auto [scale, level] : cases)
        EXPECT_EQ(ck::pictureLevelFor(quadAt(scale).data(), 100, 50, levels), level) << scale;
}

TEST(Density, a_halving_averages_the_colour_of_what_it_covers_without_the_clear_pixels) {
    // 3 x 2: red and clear beside each other, then an odd column of green.
    const std::vector<std::uint8_t> rgba{255, 0, 0, 255, 0, 0, 0, 0, 0, 255, 0, 255,
                                         255, 0, 0, 255, 0, 0, 0, 0, 0, 255, 0, 255};
    const ck::Image half = ck::halvePicture(3, 2, rgba.data());
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    const std::vector<std::uint8_t> expected{255, 0, 0, 128, 0, 255, 0, 255};
    EXPECT_EQ(half.rgba, expected);
}

}  // namespace
}  // namespace rendertest
