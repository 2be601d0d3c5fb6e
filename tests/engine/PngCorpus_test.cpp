// libpng's own test pictures (tests/engine/pngs, from Debian's libpng1.6 1.6.48 source, its LICENSE beside them):
// every valid one decodes to the pixels ImageMagick decodes (recorded in pixels.txt by record_pixels.py), every
// crasher and bad-palette one is refused naming the file, and a bit flipped in any picture's compressed pixels
// (its chunk's CRC made anew) is refused or changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/Assets.hpp"
#include "engine/Crc32.hpp"
#include "engine/PictureCheck.hpp"
#include "engine/Texture.hpp"
#include "tests/support/Fatal.hpp"

namespace {

namespace fs = std::filesystem;
using testsupport::fatalMessage;

// Every path in these tests, the rows of pixels.txt included, is taken relative to this folder.
const fs::path kCorpus = COOKABOO_PNG_CORPUS;

std::vector<std::uint8_t> bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Stream buffer iterators hand over raw bytes, so whitespace and line ends inside the picture
    // survive. A file that cannot be opened gives an empty vector rather than an error.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One picture held in memory, as the game's decoder reads it.
class OnePicture : public ck::AssetReader {
public:
    explicit OnePicture(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
    // The asked-for name is ignored and the read always succeeds, so the name a test passes to
    // decode matters only for the text of a refusal.
    bool read(const std::string&, std::vector<std::uint8_t>& out, std::string&) const override {
        out = bytes_;
        return true;
    }
    std::string where() const override { return "memory"; }

private:
    std::vector<std::uint8_t> bytes_;
};

// Either refusal holds the fatal message, or it is empty and size and crc describe the picture.
// When loading is refused, size stays empty and crc stays 0.
struct Decoded {
    std::string size;  // "WxH"
    std::uint32_t crc = 0;
    std::string refusal;
};

Decoded decode(const ck::AssetReader& source, const std::string& name) {
    Decoded d;
    // The pixels are measured inside the callable, because the texture pointer comes from a cache
    // that lives only there.
    d.refusal = fatalMessage([&] {
        ck::TextureCache cache(source);
        const ck::Texture* t = cache.load(name);
        d.size = std::to_string(t->width()) + "x" + std::to_string(t->height());
        d.crc = ck::crc32(t->pixels());
    });
    return d;
}

TEST(PngCorpus, EveryValidPictureDecodesToThePixelsImageMagickDecodes) {
    std::ifstream list(kCorpus / "pixels.txt");
    ASSERT_TRUE(list) << "pixels.txt";
    std::string line;
    // A row is the picture's path, its size as WxH and the pixels' CRC in hex, parted by spaces. A
    // row without the third field makes stoul throw, which fails the test.
    while (std::getline(list, line)) {
        std::istringstream row(line);
        std::string file, size, crc;
        row >> file >> size >> crc;
        const fs::path path = kCorpus / file;
        // The reader is rooted at the picture's own folder and is given the bare file name, so
        // pictures in subfolders need no special path handling.
        const ck::FolderAssets folder(path.parent_path().string());
        const Decoded d = decode(folder, path.filename().string());
        EXPECT_EQ(d.refusal, "") << file;
        EXPECT_EQ(d.size, size) << file;
        EXPECT_EQ(d.crc, std::stoul(crc, nullptr, 16)) << file << ": other pixels than ImageMagick's";
    }
}

TEST(PngCorpus, EveryCrasherAndBadPaletteOneIsRefusedNamingTheFile) {
    for (const char* set : {"testpngs/crashers", "testpngs/badpal"})
        for (const auto& entry : fs::directory_iterator(kCorpus / set)) {
            const std::string name = entry.path().filename().string();
            const Decoded d = decode(ck::FolderAssets(entry.path().parent_path().string()), name);
            // A picture that decodes leaves refusal empty, so this one search fails both for an
            // accepted picture and for a refusal that names no file.
            EXPECT_NE(d.refusal.find("picture \"" + name + "\""), std::string::npos)
                << set << "/" << name << ": " << d.refusal;
        }
}

// The chunks of a PNG: where each starts and its data's length.
std::vector<std::pair<std::size_t, std::size_t>> idatChunks(const std::vector<std::uint8_t>& png) {
    std::vector<std::pair<std::size_t, std::size_t>> found;
    // The first chunk follows the 8-byte signature. Around its data a chunk has 12 bytes: length,
    // type and CRC, four each. The bound keeps the length and type reads inside the vector.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        // The length is big-endian: the bytes 0, 0, 1, 4 give 256 + 4 = 260.
        const std::size_t length = std::size_t(png[at]) << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3];
        if (std::equal(&png[at + 4], &png[at + 8], "IDAT")) found.emplace_back(at, length);
        // An IHDR at 8 with 13 bytes of data puts the next chunk at 8 + 12 + 13 = 33.
        at += 12 + length;
    }
    return found;
}

// A PNG chunk's CRC covers its type and data but not its length field, hence the start at at + 4
// and the four extra bytes. It is written high byte first, right after the data.
void resealChunk(std::vector<std::uint8_t>& png, std::size_t at, std::size_t length) {
    const std::uint32_t crc = ck::crc32(std::span(png).subspan(at + 4, length + 4));
    for (int i = 0; i < 4; ++i) png[at + 8 + length + std::size_t(i)] = std::uint8_t(crc >> (24 - 8 * i));
}

TEST(PngCorpus, ABitFlippedInTheCompressedPixelsWithItsChunkResealedIsRefusedOrChangesNothing) {
    for (const char* file : {"pngsuite/basn0g01.png", "pngsuite/basn2c16.png", "pngsuite/basn3p04.png",
                             "pngsuite/ibasn6a08.png", "pngsuite/interlaced/ibasn3p02.png"}) {
        const auto whole = bytesOf(kCorpus / file);
        const Decoded clean = decode(OnePicture(whole), "p.png");
        // The untouched picture must decode first, since its CRC is the measure for every flipped
        // copy.
        ASSERT_EQ(clean.refusal, "") << file;
        for (auto [at, length] : idatChunks(whole))
            for (std::size_t byte = at + 8; byte < at + 8 + length; ++byte)
                for (int bit = 0; bit < 8; ++bit) {
                    // Each round starts from the whole picture again, so exactly one bit of data
                    // differs, besides the new CRC.
                    auto flipped = whole;
                    flipped[byte] ^= std::uint8_t(1 << bit);
                    resealChunk(flipped, at, length);
                    const Decoded d = decode(OnePicture(flipped), "p.png");
                    if (!d.refusal.empty()) {
                        EXPECT_NE(d.refusal.find("\"p.png\""), std::string::npos) << d.refusal;
                        continue;
                    }
                    EXPECT_EQ(d.crc, clean.crc) << file << ": bit " << bit << " of byte " << byte << " drawn wrong";
                }
    }
}

}  // namespace
