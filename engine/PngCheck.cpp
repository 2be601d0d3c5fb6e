/*
 * Looks for damage that can remain in a PNG although its chunk checksums agree. pngContentDamage
 * reads the header first, then counts the palette, checks the length and text of the later chunks,
 * and last joins and inflates the pixel data to go through its rows. The order matters: row sizes
 * and bit shifts rely on a depth and colour type that headerDamage has accepted, and the side
 * limit bounds the pixel buffer before it is allocated. The first complaint found ends the check.
 */
#include "engine/PngCheck.hpp"

#include <stb/stb_image.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/PictureBytes.hpp"
#include "engine/PictureHeader.hpp"

namespace ck {

namespace {

// The most a profile or a text may inflate to: far past any real one, and no bomb.
constexpr std::size_t kMostInflatedText = 1 << 20;

std::string at(const PngChunk& c) { return "chunk " + chunkName(c.type) + " at byte " + std::to_string(c.at); }

bool is(const PngChunk& c, const char* type) { return std::memcmp(c.type, type, 4) == 0; }

// `a` is 1 plus the sum of the bytes and `b` the sum of the values `a` takes after each byte. The
// single byte 97 gives 98 for both, so 0x00620062.
std::uint32_t adler32(std::span<const std::uint8_t> bytes) {
    constexpr std::uint32_t kMod = 65521;
    std::uint32_t a = 1, b = 0;
    // 5552 bytes is the most that can be summed before b overflows 32 bits.
    for (std::size_t from = 0; from < bytes.size(); from += 5552) {
        const std::size_t to = std::min(bytes.size(), from + 5552);
        for (std::size_t i = from; i < to; ++i) b += a += bytes[i];
        a %= kMod, b %= kMod;
    }
    return (b << 16) | a;
}

// Inflates a zlib stream into `out`, its Adler-32 checked; the bytes made, or a complaint.
std::optional<std::string> inflateInto(std::span<const std::uint8_t> stream, std::vector<std::uint8_t>& out,
                                       const std::string& what) {
    // On entry the size of `out` is the room the decoder may fill; a stream that makes more fails
    // as one that does not inflate. Six bytes are the zlib header and the Adler-32, so a shorter
    // stream is refused before its last four bytes are read.
    const int made = stream.size() < 6
                         ? -1
                         : stbi_zlib_decode_buffer(reinterpret_cast<char*>(out.data()), int(out.size()),
                                                   reinterpret_cast<const char*>(stream.data()), int(stream.size()));
    if (made < 0) return "damaged: " + what + " does not inflate";
    // Shrunk before the sum is taken, so that it covers only the bytes made; pixelsDamage also
    // reads this size as the count.
    out.resize(std::size_t(made));
    if (adler32(out) != bigEndian(stream, stream.size() - 4, 4))
        return "damaged: " + what + " fails its Adler-32 checksum";
    return std::nullopt;
}

struct Header {
    std::uint32_t width = 0, height = 0;
    int depth = 0, colour = 0, interlace = 0;
    int channels() const { return colour == 2 ? 3 : colour == 4 ? 2 : colour == 6 ? 4 : 1; }
    // Rows end on a whole byte: 5 pixels of 4 bits are 20 bits, so 3 bytes.
    std::size_t rowBytes(std::uint32_t pixels) const {
        return (std::size_t(pixels) * std::size_t(channels() * depth) + 7) / 8;
    }
};

std::string headerDamage(const Header& h, std::span<const std::uint8_t> d) {
    if (h.width == 0 || h.height == 0)
        return "damaged: its header says " + std::to_string(h.width) + " x " + std::to_string(h.height) + " pixels";
    // Refusing other pairs here also keeps a palette index within one byte, which rowsDamage needs
    // for its shifts.
    const bool known =
        (h.colour == 0 && (h.depth == 1 || h.depth == 2 || h.depth == 4 || h.depth == 8 || h.depth == 16)) ||
        (h.colour == 3 && (h.depth == 1 || h.depth == 2 || h.depth == 4 || h.depth == 8)) ||
        ((h.colour == 2 || h.colour == 4 || h.colour == 6) && (h.depth == 8 || h.depth == 16));
    if (!known)
        return "damaged: its header says bit depth " + std::to_string(h.depth) + " with colour type " +
               std::to_string(h.colour);
    if (d[10] != 0 || d[11] != 0 || d[12] > 1) return "damaged: its header names an unknown method";
    return "";
}

// The length a chunk libpng knows must have, given the header and the palette's entries.
bool lengthFits(const PngChunk& c, const Header& h, std::size_t entries) {
    // clang-format off
    struct Rule { const char* type; std::size_t least, most; };
    // Both limits are inclusive, and ~std::size_t(0) means no upper limit. A type with no rule,
    // IDAT among them, passes at any length.
    static constexpr Rule kRules[] = {
        {"IEND", 0, 0}, {"gAMA", 4, 4}, {"cHRM", 32, 32}, {"sRGB", 1, 1}, {"pHYs", 9, 9}, {"tIME", 7, 7},
        {"sBIT", 1, 4}, {"sTER", 1, 1}, {"oFFs", 9, 9}, {"eXIf", 2, ~std::size_t(0)}, {"sCAL", 4, ~std::size_t(0)},
        {"tEXt", 2, ~std::size_t(0)}, {"zTXt", 3, ~std::size_t(0)}, {"iTXt", 6, ~std::size_t(0)},
        {"iCCP", 3, ~std::size_t(0)}, {"sPLT", 2, ~std::size_t(0)}, {"pCAL", 2, ~std::size_t(0)},
    };
    // clang-format on
    const std::size_t n = c.data.size();
    if (is(c, "PLTE")) return n >= 3 && n <= 768 && n % 3 == 0;
    if (is(c, "bKGD")) return n == (h.colour == 3 ? 1u : h.colour == 0 || h.colour == 4 ? 2u : 6u);
    if (is(c, "hIST")) return n == 2 * entries;
    // A palette picture may give alpha for fewer entries than it has, but not for more. Colour
    // types 4 and 6 fail at any length, as they carry their own alpha.
    if (is(c, "tRNS")) return h.colour == 0 ? n == 2 : h.colour == 2 ? n == 6 : h.colour == 3 && n >= 1 && n <= entries;
    for (const Rule& rule : kRules)
        if (is(c, rule.type)) return n >= rule.least && n <= rule.most;
    return true;
}

// A keyword chunk starts with 1 to 79 bytes and a NUL; a compressed one then has method 0 and its stream.
std::string textDamage(const PngChunk& c) {
    const bool keyed =
        is(c, "tEXt") || is(c, "zTXt") || is(c, "iTXt") || is(c, "iCCP") || is(c, "sPLT") || is(c, "pCAL");
    if (!keyed) return "";
    const auto nul = std::find(c.data.begin(), c.data.end(), 0);
    const std::size_t keyword = std::size_t(nul - c.data.begin());
    if (keyword < 1 || keyword > 79 || nul == c.data.end()) return "damaged: " + at(c) + " has no keyword";
    // Past the NUL and the method byte: a 5-byte keyword has its NUL at 5, the method at 6 and the
    // stream at 7. A compressed iTXt has a flag before the method, so one byte more.
    std::size_t stream = keyword + 2;
    if (is(c, "iTXt")) {
        if (c.data.size() < keyword + 3 || c.data[keyword + 1] == 0) return "";  // not compressed
        stream = keyword + 3;
    } else if (!is(c, "zTXt") && !is(c, "iCCP")) {
        return "";
    }
    if (c.data[stream - 1] != 0) return "damaged: " + at(c) + " names an unknown compression";
    if (is(c, "iTXt")) {  // language and translated keyword, each ended by a NUL
        for (int field = 0; field < 2; ++field) {
            const auto end = std::find(c.data.begin() + std::ptrdiff_t(stream), c.data.end(), 0);
            if (end == c.data.end()) return "damaged: " + at(c) + " is cut short";
            stream = std::size_t(end - c.data.begin()) + 1;
        }
    }
    std::vector<std::uint8_t> out(kMostInflatedText);
    if (auto damage = inflateInto(c.data.subspan(stream), out, "the compressed data of " + at(c))) return *damage;
    return "";
}

// The seven passes of an interlaced picture: first column and row, then the steps between.
struct Pass {
    std::uint32_t x0, y0, dx, dy;
};
// Together the passes take each pixel once: an 8 x 8 picture splits into 1, 1, 2, 4, 8, 16 and 32
// pixels.
constexpr std::array<Pass, 7> kAdam7{
    {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
constexpr std::array<Pass, 1> kWhole{{{0, 0, 1, 1}}};

// A picture without interlacing counts as one pass over everything, so rawBytes and rowsDamage
// need no separate case.
std::span<const Pass> passesOf(const Header& h) {
    return h.interlace ? std::span<const Pass>(kAdam7) : std::span<const Pass>(kWhole);
}

// Counts the positions first, first + step and so on below `size`: 13 columns from 4 in steps of 8
// give 2, columns 4 and 12. The test keeps the unsigned subtraction from wrapping in small
// pictures.
std::uint32_t across(std::uint32_t size, std::uint32_t first, std::uint32_t step) {
    return size > first ? (size - first + step - 1) / step : 0;
}

// Each row has a filter byte ahead of its pixels, and a pass without pixels adds nothing, not even
// filter bytes. Plain 8 x 8 RGBA at depth 8 needs 8 * (1 + 32) = 264 bytes.
std::size_t rawBytes(const Header& h) {
    std::size_t total = 0;
    for (const Pass& p : passesOf(h)) {
        const std::uint32_t w = across(h.width, p.x0, p.dx), rows = across(h.height, p.y0, p.dy);
        if (w && rows) total += rows * (1 + h.rowBytes(w));
    }
    return total;
}

// Picks the neighbour nearest to a + b - c, with ties going to `a`, then `b`. For 10, 20 and 10
// the estimate is 20, so `b` is chosen.
std::uint8_t paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return std::uint8_t(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// Undoes one row's filter in place, a byte a pixel (as in a palette picture), from the row above.
void unfilter(int filter, std::span<std::uint8_t> row, std::span<const std::uint8_t> above) {
    // Must run left to right, since `left` is the byte just restored; `above` must be restored
    // already too. Neighbours outside the picture count as 0.
    for (std::size_t i = 0; i < row.size(); ++i) {
        const int left = i ? row[i - 1] : 0, up = above.empty() ? 0 : above[i];
        const int corner = i && !above.empty() ? above[i - 1] : 0;
        const int guess = filter == 1   ? left
                          : filter == 2 ? up
                          : filter == 3 ? (left + up) / 2
                          : filter == 4 ? paeth(left, up, corner)
                                        : 0;
        // The sum wraps at 256 as the filters are defined: 200 + 100 gives 44.
        row[i] = std::uint8_t(row[i] + guess);
    }
}

// Every row's filter known; in a palette picture every pixel within the palette.
std::string rowsDamage(const Header& h, std::vector<std::uint8_t>& raw, std::size_t entries) {
    // `at` runs on through all passes without a bounds test, so `raw` must hold exactly
    // rawBytes(h) bytes and these loops must skip the same empty passes.
    std::size_t at = 0, rowNumber = 0;
    for (const Pass& p : passesOf(h)) {
        const std::uint32_t w = across(h.width, p.x0, p.dx), rows = across(h.height, p.y0, p.dy);
        if (!w || !rows) continue;
        const std::size_t bytes = h.rowBytes(w);
        // Empty again for each pass, because a pass is filtered as a picture of its own.
        std::span<const std::uint8_t> above;
        for (std::uint32_t y = 0; y < rows; ++y, ++rowNumber, at += 1 + bytes) {
            const int filter = raw[at];
            if (filter > 4)
                return "damaged: row " + std::to_string(rowNumber) + " of its pixels has filter " +
                       std::to_string(filter) + " (0 to 4 are known)";
            // Only a palette index can be out of range, so other colour types need no unfiltering.
            if (h.colour != 3) continue;
            std::span<std::uint8_t> row(&raw[at + 1], bytes);
            unfilter(filter, row, above);
            above = row;
            for (std::uint32_t x = 0; x < w; ++x) {
                const std::size_t bit = std::size_t(x) * std::size_t(h.depth);
                // The leftmost pixel sits in the highest bits. At depth 2, pixel 5 starts at bit
                // 10: byte 1, shifted right by 8 - 2 - 2 = 4 and masked with 3.
                const int index = (row[bit / 8] >> (8 - h.depth - int(bit % 8))) & ((1 << h.depth) - 1);
                if (std::size_t(index) >= entries)
                    return "damaged: a pixel names colour " + std::to_string(index) + " of a palette of " +
                           std::to_string(entries);
            }
        }
    }
    return "";
}

std::string pixelsDamage(const Header& h, std::span<const PngChunk> chunks, std::size_t entries) {
    std::vector<std::uint8_t> stream;
    // The IDAT chunks are pieces of one zlib stream, cut anywhere, so they are joined in file
    // order before inflating.
    for (const PngChunk& c : chunks)
        if (is(c, "IDAT")) stream.insert(stream.end(), c.data.begin(), c.data.end());
    if (stream.empty()) return "damaged: it has no IDAT chunk";
    const std::size_t need = rawBytes(h);
    std::vector<std::uint8_t> raw(need);
    if (auto damage = inflateInto(stream, raw, "its pixel data")) return *damage;
    // Only too little data is caught here; too much does not fit `raw` and has already failed in
    // inflateInto.
    if (raw.size() != need)
        return "damaged: its pixel data holds " + std::to_string(raw.size()) + " bytes, not the " +
               std::to_string(need) + " its size needs";
    return rowsDamage(h, raw, entries);
}

}  // namespace

// Bytes other than letters show as '?', so a garbled type cannot put control characters into a
// message.
std::string chunkName(const std::uint8_t* type) {
    std::string name = "\"";
    for (int i = 0; i < 4; ++i) {
        const char c = char(type[i]);
        name += (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ? c : '?';
    }
    return name + "\"";
}

std::string pngContentDamage(std::span<const PngChunk> chunks) {
    if (chunks.empty() || !is(chunks[0], "IHDR") || chunks[0].data.size() != 13)
        return "damaged: it does not start with a 13-byte IHDR chunk";
    const auto d = chunks[0].data;
    // Bytes 10 and 11 are not kept in the header, which is why headerDamage also gets the raw
    // data.
    const Header h{bigEndian(d, 0, 4), bigEndian(d, 4, 4), d[8], d[9], d[12]};
    if (std::string damage = headerDamage(h, d); !damage.empty()) return damage;
    // The decoder refuses a larger picture itself, before spending anything on it.
    if (h.width > kMaxPictureSide || h.height > kMaxPictureSide) return "";
    // Counted before the chunk loop because the lengths of hIST and tRNS depend on it. Should PLTE
    // appear twice, the last one counts.
    std::size_t entries = 0;
    for (const PngChunk& c : chunks)
        if (is(c, "PLTE")) entries = c.data.size() / 3;
    if (h.colour == 3 && entries == 0) return "damaged: a palette picture without its PLTE chunk";
    for (const PngChunk& c : chunks.subspan(1)) {
        if (!lengthFits(c, h, entries))
            return "damaged: " + at(c) + " cannot be " + std::to_string(c.data.size()) + " bytes long";
        if (std::string damage = textDamage(c); !damage.empty()) return damage;
    }
    return pixelsDamage(h, chunks, entries);
}

}  // namespace ck
