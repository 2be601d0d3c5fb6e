// The CRC-32 of PNG chunks and zip files (polynomial 0xEDB88320), eight bytes a step.
#pragma once

#include <cstdint>
#include <span>

namespace ck {

// The CRC-32 of `bytes`, continuing from `crc` (0 to start).
std::uint32_t crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);

}  // namespace ck
