// The record is one short line; a file that cannot be read is no record, and one
// that cannot be written is said once on stderr (the gate goes on in memory).
#include "platform/desktop/GateFile.hpp"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <system_error>

namespace ck::desktop {

namespace {

// Longer than any record: a file larger than this is not ours to read whole.
constexpr std::streamsize kLongestRecord = 256;

}  // namespace

std::optional<std::filesystem::path> gateFilePath() {
    // A state folder that is not absolute is to be ignored.
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && std::filesystem::path(state).is_absolute()) return std::filesystem::path(state) / "cookaboo" / "gate";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "state" / "cookaboo" / "gate";
    return std::nullopt;
}

std::string GateFile::read() {
    if (!path_) return {};
    std::ifstream in(*path_, std::ios::binary);
    std::string text(std::size_t(kLongestRecord), '\0');
    in.read(text.data(), kLongestRecord);
    text.resize(std::size_t(in.gcount()));
    return text;
}

void GateFile::write(const std::string& record) {
    if (!path_) return;
    std::error_code ec;
    std::filesystem::create_directories(path_->parent_path(), ec);
    std::filesystem::path fresh = *path_;
    fresh += ".new";
    if (!ec) {
        std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
        out << record;
        if (!out.flush()) ec = std::make_error_code(std::errc::io_error);
    }
    if (!ec) std::filesystem::rename(fresh, *path_, ec);
    if (ec) {
        std::cerr << "cookaboo: cannot keep the gate's wait in \"" << path_->string() << "\": " << ec.message() << "\n";
        path_.reset();
    }
}

}  // namespace ck::desktop
