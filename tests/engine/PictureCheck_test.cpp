// The checks run on a picture's bytes before it is decoded: the CRC-32 (eight bytes a step and the
// tail one by one), a sealed JPEG whole and with one bit flipped anywhere.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Crc32.hpp"
#include "engine/PictureCheck.hpp"

namespace {

std::vector<std::uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(PictureCheck, TheCrcIsTheStandardOneAtEveryLengthAndContinuesAcrossPieces) {
    EXPECT_EQ(ck::crc32(bytes("123456789")), 0xCBF43926u);
    EXPECT_EQ(ck::crc32(bytes("")), 0u);
    const std::string text = "The quick brown fox jumps over the lazy dog";
    EXPECT_EQ(ck::crc32(bytes(text)), 0x414FA339u);
    const auto all = bytes(text);
    for (std::size_t cut = 0; cut <= all.size(); ++cut)
        EXPECT_EQ(ck::crc32(std::span(all).subspan(cut), ck::crc32(std::span(all).first(cut))), 0x414FA339u) << cut;
}

TEST(PictureCheck, ASealedJpegIsWholeAndEveryFlippedBitOrAMissingSealIsFound) {
    const auto jpeg = bytes(std::string("\xff\xd8\xff\xe0\x00\x04zz\xff\xd9", 10));
    EXPECT_EQ(ck::pictureDamage(jpeg),
              "not sealed: a JPEG of the game's carries the checksum the asset build gives it");
    const auto sealed = ck::sealedJpeg(jpeg);
    EXPECT_EQ(ck::pictureDamage(sealed), "");
    EXPECT_EQ(ck::sealedJpeg(sealed), sealed) << "sealing again changes nothing";
    for (std::size_t at = 2; at < sealed.size(); ++at) {
        auto flipped = sealed;
        flipped[at] ^= 0x01;
        EXPECT_NE(ck::pictureDamage(flipped), "") << "a bit flipped at byte " << at;
    }
}

}  // namespace
