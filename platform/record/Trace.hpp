// The headless trace: JSON Lines, one object a line, each with the end time
// of the frame in which it happened.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace ck::record {

class Trace {
public:
    // Writes to `out` (not owned; may be null for no trace): a pipe, a socket or a terminal after every
    // frame, a file in large blocks.
    explicit Trace(std::FILE* out);
    ~Trace() { flush(); }

    void setTime(double seconds) { now_ = seconds; }
    double time() const { return now_; }

    // Starts an event object {"t":...,"ev":"<ev>" ... ; add fields, then end().
    Trace& begin(std::string_view ev);
    Trace& field(std::string_view key, std::string_view text);
    Trace& field(std::string_view key, const char* text) { return field(key, std::string_view(text)); }
    Trace& field(std::string_view key, double number);
    Trace& field(std::string_view key, bool flag);
    // A field whose value is already JSON.
    Trace& raw(std::string_view key, std::string_view json);
    void end();
    // Writes out what is buffered, whole lines only; a failed write is kept in writeError().
    void flush();
    // Called at the end of every frame: a reader of a pipe or a terminal sees its events as they happen.
    void frameDone() {
        if (prompt_) flush();
    }
    // The errno of the first failed write (0: none); the host stops on it.
    int writeError() const { return writeError_; }
    // Called with every finished line (without its newline), e.g. by a checker.
    std::function<void(std::string_view line)> onLine;

private:
    std::FILE* out_;
    bool prompt_ = false;
    double now_ = 0;
    std::string line_;
    std::string buffer_;
    int writeError_ = 0;
};

}  // namespace ck::record
