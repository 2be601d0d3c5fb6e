// What libpng checks in a PNG beyond its chunks' checksums: the header's fields, the lengths of the chunks
// it knows, the Adler-32 of every compressed stream, each row's filter and, in a palette picture, that no
// pixel names a colour past the palette.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace ck {

// One chunk of a PNG whose lengths and checksums have been checked already.
struct PngChunk {
    std::size_t at = 0;  // where its length field starts
    const std::uint8_t* type = nullptr;
    std::span<const std::uint8_t> data;
};

// What is wrong with the contents of a PNG's chunks, from IHDR to IEND ("" when nothing is).
std::string pngContentDamage(std::span<const PngChunk> chunks);

// A chunk type as a message shows it: letters as they are, anything else as '?'.
std::string chunkName(const std::uint8_t* type);

}  // namespace ck
