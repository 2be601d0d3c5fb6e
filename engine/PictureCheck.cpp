/*
 * Sorts a file by its first bytes and answers with a sentence naming the damage, or an empty
 * string. For a PNG it walks the chunks from the signature on, checking each against its own
 * checksum and keeping views into the file, then hands the list to pngContentDamage once IEND is
 * reached. sealedJpeg writes the layout that jpegDamage reads, so the two must change together.
 */
#include "engine/PictureCheck.hpp"

#include <array>
#include <cstring>

#include "engine/Crc32.hpp"
#include "engine/PictureBytes.hpp"
#include "engine/PngCheck.hpp"

namespace ck {

namespace {

// Start marker, then the seal: a comment segment of length 14 holding the tag and the CRC-32 of what follows it.
constexpr std::array<std::uint8_t, 14> kSealHead{0xff, 0xd8, 0xff, 0xfe, 0x00, 0x0e, 'c',
                                                 'k',  '-',  'c',  'r',  'c',  '3',  '2'};
// The segment's length of 14 counts its own 2 bytes, the 8 of the tag and these 4 of the CRC; the
// sealed data starts at byte 18.
constexpr std::size_t kSealEnd = kSealHead.size() + 4;

bool startsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> head) {
    return bytes.size() >= head.size() && std::memcmp(bytes.data(), head.data(), head.size()) == 0;
}

std::string pngDamage(std::span<const std::uint8_t> file) {
    std::size_t at = kPngSignature.size();
    std::vector<PngChunk> chunks;
    while (true) {
        // An empty chunk still takes 12 bytes: length, type and CRC. The subtraction cannot wrap,
        // as `at` starts behind a signature already matched and moves only past chunks that
        // fitted.
        if (file.size() - at < 12)
            return "cut short: it ends before its IEND chunk, at byte " + std::to_string(file.size());
        const std::uint64_t length = bigEndian(file, at, 4);
        const std::uint8_t* type = &file[at + 4];
        if (length > file.size() - at - 12)
            return "cut short: chunk " + chunkName(type) + " at byte " + std::to_string(at) + " runs past the end";
        const std::size_t crcAt = at + 8 + std::size_t(length);
        // The checksum covers the type and the data but not the length field.
        if (crc32(file.subspan(at + 4, std::size_t(length) + 4)) != bigEndian(file, crcAt, 4))
            return "damaged: chunk " + chunkName(type) + " at byte " + std::to_string(at) + " fails its checksum";
        chunks.push_back({at, type, file.subspan(at + 8, std::size_t(length))});
        if (std::memcmp(type, "IEND", 4) == 0) return pngContentDamage(chunks);
        at = crcAt + 4;
    }
}

std::string jpegDamage(std::span<const std::uint8_t> file) {
    if (!startsWith(file, kSealHead) || file.size() < kSealEnd)
        return "not sealed: a JPEG of the game's carries the checksum the asset build gives it";
    if (crc32(file.subspan(kSealEnd)) != bigEndian(file, kSealHead.size(), 4)) return "damaged: it fails its checksum";
    return "";
}

}  // namespace

std::string pictureDamage(std::span<const std::uint8_t> file) {
    if (startsAsPng(file)) return pngDamage(file);
    if (startsAsJpeg(file)) return jpegDamage(file);
    return "";
}

std::vector<std::uint8_t> sealedJpeg(std::span<const std::uint8_t> jpeg) {
    // The start marker is dropped because kSealHead brings its own.
    std::span<const std::uint8_t> rest = jpeg.size() >= 2 ? jpeg.subspan(2) : jpeg.subspan(0);
    if (startsWith(jpeg, kSealHead) && jpeg.size() >= kSealEnd) rest = jpeg.subspan(kSealEnd);
    std::vector<std::uint8_t> out(kSealHead.begin(), kSealHead.end());
    const std::uint32_t crc = crc32(rest);
    // Highest byte first, as bigEndian reads it back.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(crc >> shift));
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

}  // namespace ck
