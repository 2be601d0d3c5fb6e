#include "platform/record/Trace.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>

#include "engine/Inspect.hpp"

namespace ck::record {

namespace {

constexpr std::size_t kFileBlock = 1 << 20;

// Straight to the descriptor, all of it at once: a run killed between two flushes leaves whole lines.
// Returns the errno of a failed write, or 0; a file is cut back to its last whole line.
int writeAll(int fd, std::string_view bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += std::size_t(n);
            continue;
        }
        const int error = n < 0 ? errno : EIO;
        const std::size_t whole = bytes.substr(0, done).find_last_of('\n') + 1;  // 0 when none
        if (const off_t end = ::lseek(fd, 0, SEEK_CUR); end >= 0) (void)::ftruncate(fd, end - off_t(done - whole));
        return error;
    }
    return 0;
}

// A stream without a descriptor (one in memory) is written through the stream.
int writeToStream(std::FILE* out, std::string_view bytes) {
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    return std::fflush(out) == 0 && written ? 0 : errno ? errno : EIO;
}

}  // namespace

Trace::Trace(std::FILE* out) : out_(out) {
    struct stat info {};
    prompt_ = out_ && ::fstat(::fileno(out_), &info) == 0 && !S_ISREG(info.st_mode);
}

Trace& Trace::begin(std::string_view ev) {
    // Cut (not rounded) to the microsecond, so a script line at a time read
    // off the trace arrives in the same frame, not the next one.
    char t[32];
    std::snprintf(t, sizeof t, "%.6f", std::floor(now_ * 1e6 + 1e-3) / 1e6);
    line_ = "{\"t\":";
    line_ += t;
    line_ += ",\"ev\":";
    appendJsonString(line_, ev);
    return *this;
}

Trace& Trace::field(std::string_view key, std::string_view text) {
    line_ += ',';
    appendJsonString(line_, key);
    line_ += ':';
    appendJsonString(line_, text);
    return *this;
}

Trace& Trace::field(std::string_view key, double number) {
    line_ += ',';
    appendJsonString(line_, key);
    line_ += ':';
    appendNumber(line_, number);
    return *this;
}

Trace& Trace::field(std::string_view key, bool flag) { return raw(key, flag ? "true" : "false"); }

Trace& Trace::raw(std::string_view key, std::string_view json) {
    line_ += ',';
    appendJsonString(line_, key);
    line_ += ':';
    line_ += json;
    return *this;
}

void Trace::end() {
    line_ += '}';
    if (onLine) onLine(line_);
    line_ += '\n';
    if (out_) buffer_ += line_;
    line_.clear();
    if (buffer_.size() > kFileBlock) flush();
}

void Trace::flush() {
    if (out_ && !buffer_.empty() && !writeError_) {
        const int fd = ::fileno(out_);
        writeError_ = fd < 0 ? writeToStream(out_, buffer_) : writeAll(fd, buffer_);
    }
    buffer_.clear();
}

}  // namespace ck::record
