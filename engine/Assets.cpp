// Asset names and the plain-file reader.
#include "engine/Assets.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>

namespace ck {

// The dot names are compared whole, so "a..b" passes, while "../a" fails on its slash.
bool isBareAssetName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

// A missing path gives false, which leaves the reason to the open that follows. stat follows
// links, so a link to a regular file counts as regular.
bool isSpecialFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

std::string tooLargeFile(std::uint64_t bytes, std::uint64_t most) {
    return "too large a file, " + std::to_string(bytes) + " bytes (at most " + std::to_string(most) + ")";
}

std::string soundProblem(const char* what, const std::string& file, const std::string& reason) {
    return "cannot " + std::string(what) + " \"" + file + "\": " + reason;
}

bool startsAsMp3(std::span<const std::uint8_t> head) {
    if (head.size() < kMp3HeadBytes) return false;
    const bool tagged = head[0] == 'I' && head[1] == 'D' && head[2] == '3';
    // A frame starts with eleven set bits: all of the first byte and the top three of the second.
    // Mask 0x06 picks the two layer bits, where 01 is layer III. So ff fb passes (fb & 06 = 02)
    // and ff f1 fails (f1 & 06 = 00).
    const bool frame = head[0] == 0xff && (head[1] & 0xe0) == 0xe0 && (head[1] & 0x06) == 0x02;
    return tagged || frame;
}

bool FolderAssets::readableWithin(const std::string& name, std::uint64_t most, std::string& error) const {
    if (!isBareAssetName(name)) {
        error = "not a bare file name";
        return false;
    }
    const std::string path = folder_ + "/" + name;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        error = std::strerror(errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        error = "not a regular file";
        return false;
    }
    // The size is judged only once the file is known to be regular. A file of exactly `most` bytes
    // passes.
    if (std::uint64_t(info.st_size) > most) {
        error = tooLargeFile(std::uint64_t(info.st_size), most);
        return false;
    }
    if (::access(path.c_str(), R_OK) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

bool FolderAssets::has(const std::string& name) const {
    struct stat info {};
    // False only when stat fails with ENOENT. A refused name or an unsearchable folder counts as
    // there, so that reading it can report why. errno is looked at only after a failed stat.
    return !isBareAssetName(name) || ::stat((folder_ + "/" + name).c_str(), &info) == 0 || errno != ENOENT;
}

bool FolderAssets::read(const std::string& name, std::vector<std::uint8_t>& out, std::string& error) const {
    return readHead(name, std::numeric_limits<std::size_t>::max(), out, error);
}

bool FolderAssets::readHead(const std::string& name, std::size_t most, std::vector<std::uint8_t>& out,
                            std::string& error) const {
    if (!isBareAssetName(name)) {
        error = "not a bare file name";
        return false;
    }
    const std::string path = folder_ + "/" + name;
    // Must come before fopen, since opening a named pipe for reading waits for a writer.
    if (isSpecialFile(path)) {
        error = "not a regular file";
        return false;
    }
    std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    out.clear();
    std::uint8_t chunk[1 << 16];
    while (out.size() < most) {
        // Never asks beyond `most`: for 100,000 bytes the requests are 65,536 and then 34,464.
        const std::size_t got = std::fread(chunk, 1, std::min(sizeof chunk, most - out.size()), file.get());
        if (got == 0) break;
        out.insert(out.end(), chunk, chunk + got);
    }
    // fread returns 0 both at the end and on failure, and only ferror tells them apart. On failure
    // `out` may hold the part already read.
    if (std::ferror(file.get())) {
        error = "cannot read file";
        return false;
    }
    return true;
}

}  // namespace ck
