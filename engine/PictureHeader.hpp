// A picture's width and height read from the first bytes of a PNG or JPEG
// file, without decoding it, so that a picture claiming to be huge is refused
// before any memory is spent on its pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace ck {

struct PictureSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// The widest and tallest picture the game loads: about 4x its largest picture (1096 px).
constexpr std::uint32_t kMaxPictureSide = 4096;
// How much of a file is read to find its size (a JPEG may carry metadata before it).
constexpr std::size_t kPictureHeadBytes = 64 * 1024;

// The size a PNG or JPEG header states; nothing when the bytes are neither, or cut short.
std::optional<PictureSize> pictureSizeFromHeader(std::span<const std::uint8_t> head);

}  // namespace ck
