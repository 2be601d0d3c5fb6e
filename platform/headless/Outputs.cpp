#include "platform/headless/Outputs.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iostream>

namespace ck::headless {

namespace {

constexpr std::size_t kLongestShownPath = 256;
constexpr std::size_t kShownHead = 60;

bool isDevNull(const struct stat& info) {
    struct stat null {};
    return S_ISCHR(info.st_mode) && ::stat("/dev/null", &null) == 0 && info.st_rdev == null.st_rdev;
}

bool sameInode(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && !isDevNull(a);
}

std::filesystem::path resolved(const std::string& path) {
    std::error_code ec;
    auto full = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec);
    return ec ? std::filesystem::path(path).lexically_normal() : full;
}

}  // namespace

std::string shownPath(const std::string& path) {
    if (path.size() <= kLongestShownPath) return "\"" + path + "\"";
    return "\"" + path.substr(0, kShownHead) + "...\" (" + std::to_string(path.size()) + " bytes)";
}

bool sameFile(const std::string& a, const std::string& b) {
    struct stat first {
    }, second{};
    if (::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0) return sameInode(first, second);
    return resolved(a) == resolved(b);
}

bool isStandardOutput(const std::string& path) {
    struct stat file {
    }, out{};
    return ::stat(path.c_str(), &file) == 0 && ::fstat(STDOUT_FILENO, &out) == 0 && sameInode(file, out);
}

std::FILE* openTrace(const std::string& path) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
    constexpr mode_t kMode = 0666;
    // Without blocking, a named pipe with no reader fails at once (ENXIO) instead of hanging the start.
    int fd = ::open(path.c_str(), kFlags | O_NONBLOCK, kMode);
    if (fd < 0 && errno == ENXIO) {
        std::cerr << "cookaboo: waiting for a program to read the trace pipe " << shownPath(path) << "\n";
        fd = ::open(path.c_str(), kFlags, kMode);
    } else if (fd >= 0) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    }
    if (fd < 0) return nullptr;
    std::FILE* file = ::fdopen(fd, "w");
    if (!file) ::close(fd);
    return file;
}

}  // namespace ck::headless
