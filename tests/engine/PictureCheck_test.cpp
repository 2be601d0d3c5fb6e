// The checks run on a picture's bytes before it is decoded: the CRC-32 (eight bytes a step and the
// tail one by one), a sealed JPEG whole and with one bit flipped anywhere.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Crc32.hpp"
#include "engine/PictureBytes.hpp"
#include "engine/PictureCheck.hpp"

namespace {

// Byte vectors go to ck::pictureDamage, which answers with a message, or with empty text for a
// picture it accepts. The PNG tests start from a corpus file and splice, alter or cut it. Where a
// checksum is not the thing under test, it is worked out again after the change, so that the
// intended damage is the one reported. The last two tests cover the CRC itself against known
// values and the seal that ck::sealedJpeg puts on a JPEG.
std::vector<std::uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The corpus folder is a macro that has to be set when the test is built. A file that cannot be
// opened gives an empty vector, not an error.
std::vector<std::uint8_t> corpusFile(const char* name) {
    std::ifstream in(std::filesystem::path(COOKABOO_PNG_CORPUS) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Highest byte first, the order PNG uses for lengths and checksums: 258 is written as 0, 0, 1, 2.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(v >> shift));
}

// The picture with its one IDAT chunk cut in two (at the data's middle); where the second starts.
std::vector<std::uint8_t> withTwoIdats(const std::vector<std::uint8_t>& png, std::size_t& secondAt) {
    // Skips the 8-byte signature. From there a chunk is 4 bytes of length, 4 of type, the data and
    // 4 of checksum, so each step is 12 plus the length. The picture must hold an IDAT chunk, as
    // nothing else ends the walk.
    std::size_t at = 8;
    while (std::memcmp(&png[at + 4], "IDAT", 4) != 0) at += 12 + ck::bigEndian(png, at, 4);
    const std::uint32_t length = ck::bigEndian(png, at, 4);
    std::vector<std::uint8_t> out(png.begin(), png.begin() + at);
    // The second piece takes what the halving leaves over, so an odd length loses nothing: 145
    // would split into 72 and 73.
    for (auto [from, n] : {std::pair<std::size_t, std::uint32_t>{0, length / 2}, {length / 2, length - length / 2}}) {
        if (from) secondAt = out.size();
        put32(out, n);
        // Noted after the length is written, because a chunk's checksum covers its type and data
        // but not its length.
        const std::size_t typeAt = out.size();
        out.insert(out.end(), {'I', 'D', 'A', 'T'});
        out.insert(out.end(), png.begin() + std::ptrdiff_t(at + 8 + from),
                   png.begin() + std::ptrdiff_t(at + 8 + from + n));
        put32(out, ck::crc32(std::span(out).subspan(typeAt)));
    }
    out.insert(out.end(), png.begin() + std::ptrdiff_t(at + 12 + length), png.end());
    return out;
}

TEST(PictureCheck, DamageInAnyIdatChunkIsFoundNotOnlyInTheFirst) {
    std::size_t second = 0;
    auto png = withTwoIdats(corpusFile("pngsuite/basn2c08.png"), second);
    ASSERT_EQ(ck::pictureDamage(png), "") << "cut in two, still whole";
    // Past 4 bytes of length and 4 of type, offset 9 is the second data byte. The checksum stays
    // as it was, so it no longer matches.
    png[second + 9] ^= 0x04;
    EXPECT_EQ(ck::pictureDamage(png),
              "damaged: chunk \"IDAT\" at byte " + std::to_string(second) + " fails its checksum");
}

// basn0g01.png (1-bit grey) with one chunk put in after its header.
std::vector<std::uint8_t> withChunkAfterHeader(const char* type, const std::string& data) {
    const auto png = corpusFile("pngsuite/basn0g01.png");
    // 33 bytes are the signature (8) and the whole header chunk (12 + 13), which is why the
    // expected messages say "at byte 33".
    std::vector<std::uint8_t> out(png.begin(), png.begin() + 33);
    put32(out, std::uint32_t(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, ck::crc32(std::span(out).subspan(typeAt)));
    out.insert(out.end(), png.begin() + 33, png.end());
    return out;
}

TEST(PictureCheck, AChunkOfALengthLibpngRefusesOrWithoutItsKeywordIsDamage) {
    using namespace std::string_literals;
    // The s suffix keeps zero bytes that a plain literal would end at. In the second zTXt row the
    // chunk's own checksum is computed over the altered data and matches, so only the inner
    // Adler-32 can give the damage away.
    const struct {
        const char* type;
        std::string data;
        const char* damage;  // "" for a chunk that is fine
    } cases[] = {
        {"gAMA", "\0\0\xb1\x8f"s, ""},
        {"gAMA", "", "damaged: chunk \"gAMA\" at byte 33 cannot be 0 bytes long"},
        {"sRGB", "\0\0"s, "damaged: chunk \"sRGB\" at byte 33 cannot be 2 bytes long"},
        {"bKGD", "\0\1"s, ""},
        {"bKGD", "\0\1\0\1\0\1"s, "damaged: chunk \"bKGD\" at byte 33 cannot be 6 bytes long"},
        {"tRNS", "\0\0\0\0\0\0"s, "damaged: chunk \"tRNS\" at byte 33 cannot be 6 bytes long"},
        {"tEXt", "Title\0a picture"s, ""},
        {"tEXt", "no keyword ends", "damaged: chunk \"tEXt\" at byte 33 has no keyword"},
        {"zTXt", "Title\0\0\x78\x9c\x4b\x04\0\0\x62\0\x62"s, ""},
        {"zTXt", "Title\0\0\x78\x9c\x4b\x04\0\0\x62\0\x63"s,
         "damaged: the compressed data of chunk \"zTXt\" at byte 33 fails its Adler-32 checksum"},
        {"juNk", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ck::pictureDamage(withChunkAfterHeader(c.type, c.data)), c.damage) << c.type << " " << c.data.size();
}

TEST(PictureCheck, AHeaderLibpngRefusesIsDamage) {
    const struct {
        std::size_t at;  // in the header chunk's data: 8 bit depth, 9 colour type, 10 to 12 the methods
        std::uint8_t value;
        const char* damage;
    } cases[] = {
        {8, 3, "damaged: its header says bit depth 3 with colour type 0"},
        {9, 2, "damaged: its header says bit depth 1 with colour type 2"},
        {10, 1, "damaged: its header names an unknown method"},
        {12, 2, "damaged: its header names an unknown method"},
    };
    for (const auto& c : cases) {
        auto png = corpusFile("pngsuite/basn0g01.png");
        png[16 + c.at] = c.value;
        // The checksum covers type and data, 4 + 13 bytes from byte 12, and is stored at byte 29.
        // Without renewing it the picture would fail for its checksum, not for the header value.
        const std::uint32_t crc = ck::crc32(std::span(png).subspan(12, 17));
        for (int i = 0; i < 4; ++i) png[29 + std::size_t(i)] = std::uint8_t(crc >> (24 - 8 * i));
        EXPECT_EQ(ck::pictureDamage(png), c.damage) << "byte " << c.at;
    }
}

// Each cut is a buffer of its own, so a read past its end is a sanitizer's report.
TEST(PictureCheck, APngCutShortAtAnyLengthIsFoundWithoutReadingPastItsEnd) {
    const auto whole = corpusFile("testpngs/palette-4-sRGB-tRNS.png");
    ASSERT_EQ(ck::pictureDamage(whole), "");
    // Starts at 8 so that the signature is whole in every cut and the bytes still count as a PNG.
    for (std::size_t cut = 8; cut < whole.size(); ++cut) {
        const std::vector<std::uint8_t> head(whole.begin(), whole.begin() + std::ptrdiff_t(cut));
        EXPECT_EQ(ck::pictureDamage(head).rfind("cut short: ", 0), 0u) << "cut at " << cut;
    }
}

TEST(PictureCheck, TheCrcIsTheStandardOneAtEveryLengthAndContinuesAcrossPieces) {
    EXPECT_EQ(ck::crc32(bytes("123456789")), 0xCBF43926u);
    EXPECT_EQ(ck::crc32(bytes("")), 0u);
    const std::string text = "The quick brown fox jumps over the lazy dog";
    EXPECT_EQ(ck::crc32(bytes(text)), 0x414FA339u);
    const auto all = bytes(text);
    // The first piece's checksum seeds the second's. The cuts run from 0 to 43, so either piece
    // may be empty, and an empty one must leave the value unchanged.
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
    // Bytes 0 and 1 are left out: they are the marker that makes the file a JPEG at all. Each pass
    // damages a fresh copy, so one flip has to be enough.
    for (std::size_t at = 2; at < sealed.size(); ++at) {
        auto flipped = sealed;
        flipped[at] ^= 0x01;
        EXPECT_NE(ck::pictureDamage(flipped), "") << "a bit flipped at byte " << at;
    }
}

}  // namespace
