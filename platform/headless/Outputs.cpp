#include "platform/headless/Outputs.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <optional>

#include "engine/Shown.hpp"

namespace ck::headless {

namespace fs = std::filesystem;

namespace {

// More links in a row than any real path has: a loop.
constexpr int kMostLinks = 40;
// The asset folder holds its picture sets one folder down; deeper is never read.
constexpr int kDeepestAssets = 1;

bool isDevNull(const struct stat& info) {
    struct stat null {};
    return S_ISCHR(info.st_mode) && ::stat("/dev/null", &null) == 0 && info.st_rdev == null.st_rdev;
}

bool sameInode(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && !isDevNull(a);
}

std::optional<struct stat> statOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return info;
}

// The path with every symbolic link followed, also a last one pointing at a file not made yet, and normalised.
fs::path resolved(const std::string& path) {
    std::error_code ec;
    fs::path at = fs::absolute(path, ec);
    if (ec) return fs::path(path).lexically_normal();
    for (int i = 0; i < kMostLinks && fs::is_symlink(fs::symlink_status(at, ec)); ++i) {
        const fs::path target = fs::read_symlink(at, ec);
        if (ec) break;
        at = target.is_absolute() ? target : at.parent_path() / target;
    }
    fs::path full = fs::weakly_canonical(at, ec);
    return ec ? at.lexically_normal() : full;
}

// What the run reads: compared by device and inode (terminals and /dev/null are never overwritten).
struct Input {
    std::string what;
    struct stat info;
};

std::vector<Input> inputsOf(const Options& options) {
    std::vector<Input> inputs;
    auto add = [&inputs](std::string what, std::optional<struct stat> info) {
        if (info && !S_ISCHR(info->st_mode)) inputs.push_back({std::move(what), *info});
    };
    if (options.scriptPath == "-") {
        struct stat in {};
        if (::fstat(STDIN_FILENO, &in) == 0) add("the script's own file (read from standard input)", in);
    }
    add("the game's own program", statOf("/proc/self/exe"));
    std::error_code ec;
    const auto walk = fs::directory_options::follow_directory_symlink | fs::directory_options::skip_permission_denied;
    for (fs::recursive_directory_iterator it(options.assetDir, walk, ec), end; !ec && it != end; it.increment(ec)) {
        if (it.depth() >= kDeepestAssets) it.disable_recursion_pending();
        add("a file of the asset folder " + shown(options.assetDir), statOf(it->path().string()));
    }
    return inputs;
}

// Why `path`, an output, would overwrite an input, or "".
std::string inputHit(const std::string& path, const std::vector<Input>& inputs) {
    if (const auto info = statOf(path)) {
        for (const Input& input : inputs)
            if (sameInode(*info, input.info)) return " is " + input.what;
    }
    return "";
}

// A path naming one of the process's own descriptors (/dev/fd/N, /proc/self/fd/N, /dev/stdout) that is not
// open before the run: one the run opens later (the trace's own) would take its writes.
bool namesUnheldDescriptor(const std::string& path) {
    const fs::path full = resolved(path);
    const fs::path ours = fs::path("/proc") / std::to_string(::getpid()) / "fd";
    return (full.parent_path() == ours || full.parent_path() == "/proc/self/fd") && !statOf(path);
}

bool isStandardOutput(const std::string& path) {
    struct stat out {};
    const auto file = statOf(path);
    return file && ::fstat(STDOUT_FILENO, &out) == 0 && sameInode(*file, out);
}

}  // namespace

bool sameFile(const std::string& a, const std::string& b) {
    const auto first = statOf(a), second = statOf(b);
    if (first && second) return sameInode(*first, *second);
    return resolved(a) == resolved(b);
}

std::string outputClash(const Options& options, const std::vector<Command>& commands) {
    const bool scriptFile = !options.scriptPath.empty() && options.scriptPath != "-";
    const bool traceFile = !options.tracePath.empty() && options.tracePath != "-";
    const std::vector<Input> inputs = inputsOf(options);
    if (traceFile) {
        const std::string trace = "--trace " + shown(options.tracePath);
        if (scriptFile && sameFile(options.tracePath, options.scriptPath))
            return trace + " is the script's own file: the trace would overwrite it";
        if (auto hit = inputHit(options.tracePath, inputs); !hit.empty())
            return trace + hit + ": the trace would overwrite it";
        if (namesUnheldDescriptor(options.tracePath)) return trace + " names a descriptor the run was not given";
    }
    if (struct stat out{}; options.tracePath == "-" && ::fstat(STDOUT_FILENO, &out) == 0) {
        for (const Input& input : inputs)
            if (sameInode(out, input.info)) return "--trace - sends the trace to " + input.what;
    }
    for (const Command& c : commands) {
        if (c.kind != Command::Kind::Screenshot) continue;
        const std::string line = "script line " + std::to_string(c.line) + ": screenshot " + shown(c.file);
        if (options.tracePath == "-" ? isStandardOutput(c.file) : traceFile && sameFile(c.file, options.tracePath))
            return line + " is where the trace goes: the two would overwrite each other";
        if (scriptFile && sameFile(c.file, options.scriptPath)) return line + " is the script's own file";
        if (auto hit = inputHit(c.file, inputs); !hit.empty()) return line + hit;
        if (namesUnheldDescriptor(c.file)) return line + " names a descriptor the run was not given";
    }
    return "";
}

std::FILE* openTrace(const std::string& path) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
    constexpr mode_t kMode = 0666;
    // Without blocking, a named pipe with no reader fails at once (ENXIO) instead of hanging the start.
    int fd = ::open(path.c_str(), kFlags | O_NONBLOCK, kMode);
    if (fd < 0 && errno == ENXIO) {
        std::cerr << "cookaboo: waiting for a program to read the trace pipe " << shown(path) << "\n";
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
