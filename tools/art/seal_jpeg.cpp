// Seals a built JPEG in place: a comment after its start marker holds the CRC-32 of the rest,
// which the game checks before decoding it (a JPEG has no checksum of its own).
//     cookaboo_seal FILE.jpg
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/PictureCheck.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: cookaboo_seal FILE.jpg\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<std::uint8_t> jpeg{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in || jpeg.size() < 2 || jpeg[0] != 0xff || jpeg[1] != 0xd8) {
        std::fprintf(stderr, "cookaboo_seal: \"%s\" is no JPEG\n", argv[1]);
        return 1;
    }
    const std::vector<std::uint8_t> sealed = ck::sealedJpeg(jpeg);
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(sealed.data()), std::streamsize(sealed.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "cookaboo_seal: cannot write \"%s\"\n", argv[1]);
        return 1;
    }
    return 0;
}
