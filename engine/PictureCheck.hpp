// Whether a picture file is whole, before it is decoded: a PNG by the CRC-32 of
// every chunk, then its contents as libpng checks them (engine/PngCheck.hpp); a JPEG (which
// has no checksum of its own) by the seal the asset build puts after its start marker, a
// comment holding the CRC-32 of the rest.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ck {

// What is wrong with a PNG or JPEG file's bytes ("" when whole, and for bytes of neither kind,
// which the decoder refuses itself).
std::string pictureDamage(std::span<const std::uint8_t> file);

// The JPEG with its seal; a JPEG sealed already gets a fresh one.
std::vector<std::uint8_t> sealedJpeg(std::span<const std::uint8_t> jpeg);

}  // namespace ck
