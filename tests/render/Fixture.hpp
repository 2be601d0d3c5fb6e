// Small fixture scenes drawn through the software renderer: a folder of solid
// colour pictures, a director with silent services, and pixel reads in design space.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Director.hpp"
#include "engine/RenderBackend.hpp"

namespace rendertest {

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(Rgb, Rgb) = default;
};
constexpr Rgb kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

// Prints as (r, g, b) in failure messages.
std::ostream& operator<<(std::ostream& out, Rgb c);
// Each channel within `tolerance` of the other's.
bool near(Rgb a, Rgb b, int tolerance = 4);

// A fresh temporary folder, removed with the object.
struct TempDir {
    TempDir();
    ~TempDir();
    std::filesystem::path path;
};

// Writes a w x h picture of one colour, or of two: `bottom` below, `top` above.
void writePng(const std::filesystem::path& file, int w, int h, Rgb colour);
void writeTwoTonePng(const std::filesystem::path& file, int w, int h, Rgb bottom, Rgb top);
void writeJpg(const std::filesystem::path& file, int w, int h, Rgb colour);

// A picture file's pixels as RGB, the top row first; empty when it cannot be read.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;
    Rgb at(int column, int row) const {
        const std::uint8_t* p = &rgb[(std::size_t(row) * width + column) * 3];
        return {p[0], p[1], p[2]};
    }
};
Picture readPicture(const std::filesystem::path& file);

// A director over a folder holding red.png, green.png, blue.png (20 x 20 unless said)
// and twotone.png (40 x 20, red below, blue above), running one empty scene.
class RenderFixture {
public:
    static constexpr int kWidth = 1096, kHeight = 640;

    RenderFixture();
    ck::Director& director() { return *director_; }
    ck::Scene& scene() { return *scene_; }
    // Draws the frame at the design size through the software renderer.
    void draw();
    // The colour drawn at a point of the design space (origin bottom left).
    Rgb at(float x, float y) const;
    const ck::Image& image() const { return image_; }

    TempDir assets;

private:
    ck::SilentAudio audio_;
    ck::NoAds ads_;
    ck::NoPlatform platform_;
    std::unique_ptr<ck::Director> director_;
    ck::Scene* scene_ = nullptr;
    ck::Image image_;
};

}  // namespace rendertest
