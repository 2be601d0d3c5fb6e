#include "engine/PictureHeader.hpp"

#include <cstring>

#include "engine/PictureBytes.hpp"

namespace ck {

namespace {

// The signature, then the IHDR chunk: length, type, width, height.
std::optional<PictureSize> pngSize(std::span<const std::uint8_t> head) {
    if (head.size() < 24 || !startsAsPng(head)) return std::nullopt;
    if (std::memcmp(head.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    return PictureSize{bigEndian(head, 16, 4), bigEndian(head, 20, 4)};
}

// Segments after the start marker, up to the first start-of-frame: precision, height, width.
std::optional<PictureSize> jpegSize(std::span<const std::uint8_t> head) {
    if (head.size() < 4 || !startsAsJpeg(head)) return std::nullopt;
    std::size_t at = 2;
    while (at + 4 <= head.size()) {
        if (head[at] != 0xff) return std::nullopt;
        const std::uint8_t marker = head[at + 1];
        if (marker == 0xff) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {  // markers without a length
            at += 2;
            continue;
        }
        if (marker == 0xd9 || marker == 0xda) return std::nullopt;  // end, or scan data before any frame
        const std::size_t length = bigEndian(head, at + 2, 2);
        // C4 (Huffman tables), C8 and CC (arithmetic coding) share the range of the frame markers.
        const bool startOfFrame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (startOfFrame) {
            if (at + 9 > head.size()) return std::nullopt;
            return PictureSize{bigEndian(head, at + 7, 2), bigEndian(head, at + 5, 2)};
        }
        if (length < 2) return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureSize> pictureSizeFromHeader(std::span<const std::uint8_t> head) {
    if (auto size = pngSize(head)) return size;
    return jpegSize(head);
}

}  // namespace ck
