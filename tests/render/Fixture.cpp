/*
 * Writes plain colour pictures into a temporary folder, runs a director with one scene over that
 * folder, and reads colours back from the frame it draws. Pictures and the drawn image keep their
 * top row first, while design space counts y upwards from the bottom, so at() turns the row over.
 * at() reads what the last draw() left in image_, so a change to the scene shows only after
 * another draw().
 */
#include "tests/render/Fixture.hpp"

#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <ostream>
#include <vector>

#include "engine/PictureCheck.hpp"
#include "platform/sdl/Offscreen.hpp"

namespace rendertest {

std::ostream& operator<<(std::ostream& out, Rgb c) { return out << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }

// The limit itself still counts as near: with a tolerance of 4, 251 matches 255 and 250 does not.
bool near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

TempDir::TempDir() {
    // The counter keeps folders of one process apart, and the process id keeps apart tests that
    // run side by side.
    static int counter = 0;
    path = std::filesystem::temp_directory_path() /
           ("cookaboo-render-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(path);
}

TempDir::~TempDir() {
    // With an error code remove_all reports a failed removal instead of throwing, which would end
    // the program from inside a destructor.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

namespace {
// With an odd height the middle row goes to the bottom colour: for h = 5, rows 0 and 1 are top and
// rows 2 to 4 bottom.
std::vector<std::uint8_t> pixels(int w, int h, Rgb bottom, Rgb top) {
    std::vector<std::uint8_t> rgba(std::size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Rows run from the top of the picture.
            const Rgb c = y < h / 2 ? top : bottom;
            std::uint8_t* p = &rgba[(std::size_t(y) * w + x) * 4];
            p[0] = std::uint8_t(c.r), p[1] = std::uint8_t(c.g), p[2] = std::uint8_t(c.b), p[3] = 255;
        }
    return rgba;
}
}  // namespace

void writePng(const std::filesystem::path& file, int w, int h, Rgb colour) {
    writeTwoTonePng(file, w, h, colour, colour);
}

void writeTwoTonePng(const std::filesystem::path& file, int w, int h, Rgb bottom, Rgb top) {
    auto rgba = pixels(w, h, bottom, top);
    // A failed ASSERT leaves only this function, so the caller runs on without the picture.
    ASSERT_TRUE(stbi_write_png(file.c_str(), w, h, 4, rgba.data(), w * 4)) << file;
}

Picture readPicture(const std::filesystem::path& file) {
    Picture picture;
    int channels = 0;
    // The last argument makes stb deliver three channels whatever the file holds, so the copy
    // below takes width * height * 3 bytes; channels only receives the file's own count.
    stbi_uc* data = stbi_load(file.c_str(), &picture.width, &picture.height, &channels, 3);
    if (!data) return picture;
    picture.rgb.assign(data, data + std::size_t(picture.width) * picture.height * 3);
    stbi_image_free(data);
    return picture;
}

void writeJpg(const std::filesystem::path& file, int w, int h, Rgb colour) {
    auto rgba = pixels(w, h, colour, colour);
    std::vector<std::uint8_t> jpeg;
    // stb hands over the JPEG in pieces, so each call adds to the end. The lambda captures nothing
    // because stb takes a plain function pointer; the vector arrives through `to`.
    auto append = [](void* to, void* data, int size) {
        auto* bytes = static_cast<std::uint8_t*>(data);
        static_cast<std::vector<std::uint8_t>*>(to)->insert(static_cast<std::vector<std::uint8_t>*>(to)->end(), bytes,
                                                            bytes + size);
    };
    ASSERT_TRUE(stbi_write_jpg_to_func(append, &jpeg, w, h, 4, rgba.data(), 95)) << file;
    // Sealed as the asset build seals the game's own.
    const std::vector<std::uint8_t> sealed = ck::sealedJpeg(jpeg);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(sealed.data()), std::streamsize(sealed.size()));
}

RenderFixture::RenderFixture() {
    writePng(assets.path / "red.png", 20, 20, kRed);
    writePng(assets.path / "green.png", 20, 20, kGreen);
    writePng(assets.path / "blue.png", 20, 20, kBlue);
    writeTwoTonePng(assets.path / "twotone.png", 40, 20, kRed, kBlue);
    director_ = std::make_unique<ck::Director>(ck::Services{&audio_, &ads_, &platform_}, assets.path.string());
    auto scene = ck::Scene::create("Fixture");
    // The pointer is taken before the move, which leaves `scene` empty; the director owns the
    // scene from then on.
    scene_ = scene.get();
    director_->runWithScene(std::move(scene));
}

void RenderFixture::draw() {
    std::string error;
    ASSERT_TRUE(ck::sdl::renderOffscreen(*director_, kWidth, kHeight, image_, error)) << error;
    ASSERT_EQ(image_.width, kWidth);
    ASSERT_EQ(image_.height, kHeight);
}

Rgb RenderFixture::at(float x, float y) const {
    // y = 0 gives row 639 and y = 639.5 gives row 0. floor sends -0.5 to -1, outside the picture,
    // where a bare cast would give 0.
    const int column = int(std::floor(x)), row = kHeight - 1 - int(std::floor(y));
    // A point outside the image reads as black, the same as a point drawn black.
    if (column < 0 || row < 0 || column >= image_.width || row >= image_.height) return kBlack;
    const std::uint8_t* p = &image_.rgba[(std::size_t(row) * image_.width + column) * 4];
    return {p[0], p[1], p[2]};
}

}  // namespace rendertest
