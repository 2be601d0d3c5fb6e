// Reading an asset through SDL_RWFromFile, whole or as a stream.
#include "platform/sdl/SdlAssets.hpp"

#include <algorithm>
#include <limits>
#include <memory>

namespace ck::sdl {

// Opens assets by bare name and gives them out as SDL streams or as bytes in memory. The other
// methods all go through open(), which turns down unfit names and, in a folder, special files
// before SDL opens anything. openWithin() adds a size limit, readableWithin() keeps only its
// verdict, and read() is readHead() with the largest limit there is. A stream that is returned
// belongs to the caller, who must close it.
SDL_RWops* SdlAssets::open(const std::string& name, std::string& error) const {
    if (!isBareAssetName(name)) {
        error = "not a bare file name";
        return nullptr;
    }
    // Bare names with no folder are the app package's, which holds no special files.
    const std::string path = folder_.empty() ? name : folder_ + "/" + name;
    if (!folder_.empty() && isSpecialFile(path)) {
        error = "not a regular file";
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb");
    if (!stream) error = SDL_GetError();
    return stream;
}

SDL_RWops* SdlAssets::openWithin(const std::string& name, std::uint64_t most, std::string& error) const {
    std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(open(name, error), &SDL_RWclose);
    if (!stream) return nullptr;
    // A stream that cannot tell its size (-1) is read as it comes.
    const Sint64 size = SDL_RWsize(stream.get());
    // A file of exactly `most` bytes still passes.
    if (size > 0 && std::uint64_t(size) > most) {
        error = tooLargeFile(std::uint64_t(size), most);
        return nullptr;
    }
    // Without release() the stream would be closed on return and the caller left with a dead
    // pointer.
    return stream.release();
}

bool SdlAssets::readableWithin(const std::string& name, std::uint64_t most, std::string& error) const {
    std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(openWithin(name, most, error), &SDL_RWclose);
    return stream != nullptr;
}

bool SdlAssets::read(const std::string& name, std::vector<std::uint8_t>& out, std::string& error) const {
    return readHead(name, std::numeric_limits<std::size_t>::max(), out, error);
}

bool SdlAssets::readHead(const std::string& name, std::size_t most, std::vector<std::uint8_t>& out,
                         std::string& error) const {
    std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(open(name, error), &SDL_RWclose);
    if (!stream) return false;
    // Cleared only once the stream is open, so a failed open leaves the caller's bytes as they
    // were.
    out.clear();
    std::uint8_t chunk[1 << 16];
    while (out.size() < most) {
        // The smaller of the two keeps `out` from passing `most`: for 100000 bytes it asks for
        // 65536, then at most 34464.
        const std::size_t got = SDL_RWread(stream.get(), chunk, 1, std::min(sizeof chunk, most - out.size()));
        if (got == 0) break;
        out.insert(out.end(), chunk, chunk + got);
    }
    return true;
}

}  // namespace ck::sdl
