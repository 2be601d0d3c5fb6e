// What a picture must be before anything decodes it: a file within the size bound (the bound itself allowed),
// a header within the side bound either way, and in a denser set a whole multiple of the density each way, its
// density times the 1x picture's in both directions.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Assets.hpp"
#include "engine/Texture.hpp"
#include "tests/engine/Fixture.hpp"
#include "tests/support/Fatal.hpp"

namespace enginetest {
namespace {

namespace fs = std::filesystem;
using testsupport::fatalMessage;

// A PNG signature and header chunk claiming a size (no pixels: the header check comes first).
void writeHeaderClaiming(const fs::path& file, std::uint32_t width, std::uint32_t height) {
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) png += char((v >> shift) & 0xff);
    png += std::string("\x08\x00\x00\x00\x00\0\0\0\0", 9);
    std::ofstream(file, std::ios::binary) << png;
}

std::string loadAt(const fs::path& dir, int density, const std::string& file) {
    return fatalMessage([&] {
        const ck::FolderAssets folder(dir.string());
        ck::TextureCache cache(folder);
        cache.setDensity(density);
        cache.load(file);
    });
}

TEST(PictureBounds, APictureFileOfExactlyTheBoundIsReadAndOneByteMoreIsNot) {
    EngineFixture f;
    const fs::path file = f.dir / "edge.png";
    std::ofstream(file, std::ios::binary) << "x";
    std::string error;
    const ck::FolderAssets folder(f.dir.string());
    fs::resize_file(file, ck::kMostPictureBytes);  // sparse: no disk spent
    EXPECT_TRUE(folder.readableWithin("edge.png", ck::kMostPictureBytes, error)) << error;
    fs::resize_file(file, ck::kMostPictureBytes + 1);
    EXPECT_FALSE(folder.readableWithin("edge.png", ck::kMostPictureBytes, error));
    EXPECT_EQ(error, "too large a file, 2097153 bytes (at most 2097152)");
}

TEST(PictureBounds, APictureTooLargeInOneDirectionOnlyIsRefusedFromItsHeader) {
    EngineFixture f;
    for (auto [w, h] : {std::pair<std::uint32_t, std::uint32_t>{60000, 1}, {1, 60000}, {4097, 4096}, {4096, 4097}}) {
        writeHeaderClaiming(f.dir / "long.png", w, h);
        EXPECT_NE(loadAt(f.dir, 1, "long.png")
                      .find("too large, " + std::to_string(w) + " x " + std::to_string(h) + " pixels"),
                  std::string::npos)
            << w << " x " << h;
    }
}

TEST(PictureBounds, ADenserPictureWrongInEitherDirectionIsRefused) {
    EngineFixture f;
    fs::create_directories(f.dir / "2x");
    writePicture(f.dir, "p.png", 100, 50);
    const struct {
        int w, h;
        bool fits;
    } cases[] = {{200, 100, true}, {200, 50, false}, {100, 100, false}, {202, 100, false}, {200, 102, false}};
    for (const auto& c : cases) {
        writePicture(f.dir / "2x", "p.png", c.w, c.h);
        const std::string refusal = loadAt(f.dir, 2, "p.png");
        EXPECT_EQ(refusal.empty(), c.fits) << c.w << " x " << c.h << ": " << refusal;
    }
}

// The web's denser sets hold no 1x picture to compare with: the multiple of the density is all there is.
TEST(PictureBounds, ADenserPictureWithoutA1xOneMustBeAWholeMultipleOfItsDensityEachWay) {
    EngineFixture f;
    fs::create_directories(f.dir / "only" / "3x");
    const struct {
        int w, h;
        bool fits;
    } cases[] = {{300, 150, true}, {301, 150, false}, {300, 151, false}, {300, 152, false}};
    for (const auto& c : cases) {
        writePicture(f.dir / "only" / "3x", "p.png", c.w, c.h);
        const std::string refusal = loadAt(f.dir / "only", 3, "p.png");
        EXPECT_EQ(refusal.empty(), c.fits) << c.w << " x " << c.h << ": " << refusal;
        if (!c.fits) {
            EXPECT_NE(refusal.find("not a whole multiple of its density 3"), std::string::npos) << refusal;
        }
    }
}

}  // namespace
}  // namespace enginetest
