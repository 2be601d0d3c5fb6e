// Picture sizes read from PNG and JPEG headers, without decoding: the same
// as the decoder finds for every shipped picture, and nothing for bytes that are neither.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Assets.hpp"
#include "engine/PictureHeader.hpp"
#include "engine/Texture.hpp"
#include "tests/support/Headless.hpp"

namespace {

// ck::pictureSizeFromHeader gets the first bytes of a picture and returns an optional size. One
// test holds its answer against the size of the texture that the cache loads from the same file,
// for each PNG and JPEG in the built assets. The others feed it short handmade headers, where the
// literals carry explicit lengths because they contain zero bytes.
std::vector<std::uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(PictureHeader, EveryShippedPictureStatesTheSizeTheDecoderFindsAndStaysWithinTheBound) {
    const ck::FolderAssets assets(support::builtAssets());
    ck::TextureCache cache(assets);
    int pictures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(support::builtAssets())) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(".png") && !name.ends_with(".jpg")) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::vector<std::uint8_t> head(ck::kPictureHeadBytes);
        in.read(reinterpret_cast<char*>(head.data()), std::streamsize(head.size()));
        // A file shorter than the buffer would leave zeros at its end; only the bytes really read
        // are passed on.
        head.resize(std::size_t(in.gcount()));
        auto size = ck::pictureSizeFromHeader(head);
        ASSERT_TRUE(size) << name;
        const ck::Texture* texture = cache.load(name);
        EXPECT_EQ(size->width, std::uint32_t(texture->width())) << name;
        EXPECT_EQ(size->height, std::uint32_t(texture->height())) << name;
        // With the width at a third of the bound or less, a picture three times as wide would
        // still fit.
        EXPECT_LE(size->width, ck::kMaxPictureSide / 3) << name << ": the bound leaves room";
        ++pictures;
    }
    // Guards against a loop that passes because the folder held few or no pictures.
    EXPECT_GT(pictures, 100);
}

TEST(PictureHeader, AJpegFrameIsFoundPastMetadataAndFillBytes) {
    // The metadata segment's length, 6, counts its own two bytes and the four of "Exif". The
    // doubled 0xff after it is the fill byte to skip. The frame states height before width: 0x0140
    // is 320, 0x0280 is 640.
    const std::string jpeg = std::string("\xff\xd8", 2) +
                             std::string(
                                 "\xff\xe1\x00\x06"
                                 "Exif",
                                 8) +
                             std::string("\xff\xff\xc2\x00\x11\x08\x01\x40\x02\x80", 10);
    auto size = ck::pictureSizeFromHeader(bytes(jpeg));
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 640u);
    EXPECT_EQ(size->height, 320u);
}

TEST(PictureHeader, BytesThatAreNeitherOrCutShortStateNoSize) {
    const std::string png("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x10\x00\x00\x00\x10\x00", 24);
    // The full 24 bytes must give a size first; then the 20-byte cut, which ends right after the
    // width, fails only for its missing height.
    ASSERT_TRUE(ck::pictureSizeFromHeader(bytes(png)));
    for (const std::string& text : {png.substr(0, 20), std::string("GIF89a...."), std::string("\xff\xd8\xff\xda", 4),
                                    std::string("\xff\xd8\xff\xe0\x00\x01", 6), std::string()})
        EXPECT_FALSE(ck::pictureSizeFromHeader(bytes(text))) << text.size() << " bytes";
}

}  // namespace
