#include "platform/record/Trace.hpp"

#include <cerrno>
#include <cmath>

#include "engine/Inspect.hpp"

namespace ck::record {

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
    if (buffer_.size() > (1 << 20)) flush();
}

void Trace::flush() {
    if (out_ && !buffer_.empty()) {
        errno = 0;
        bool written = std::fwrite(buffer_.data(), 1, buffer_.size(), out_) == buffer_.size();
        if (std::fflush(out_) != 0) written = false;
        if (!written && !writeError_) writeError_ = errno ? errno : EIO;
    }
    buffer_.clear();
}

}  // namespace ck::record
