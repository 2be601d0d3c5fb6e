// The headless host's script: timed input, one command a line.
//     at 3.5 tap 827 220
#pragma once

#include <cstddef>
#include <cstdio>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/Types.hpp"
#include "toolkit/DesignSpace.hpp"

namespace ck::headless {

struct Command {
    enum class Kind { Tap, Press, Release, Key, Background, Foreground, Dump, Screenshot, Ads, Quit };
    Kind kind = Kind::Quit;
    double time = 0;          // seconds since launch
    int line = 0;             // in the script, from 1
    Vec2 point{};             // tap, press, release
    int keyCode = 0;          // key
    std::string file{};       // screenshot
    std::string placement{};  // ads
    bool ready = false;       // ads
};

// Bounds that keep a careless script from hanging the host or eating the machine.
struct ScriptLimits {
    std::size_t lineBytes = 4096;        // one line, without its newline
    std::size_t scriptBytes = 16 << 20;  // the whole script
    double latestTime = 1e7;             // seconds of game time, far beyond any real session
};

struct ParseError {
    int line;  // 0: the script as a whole (it cannot be read, or it is too long)
    std::string message;
};

// Parses a whole script; the first malformed line is an error naming it, and
// so is a read error, and so is a line holding a NUL byte. A `#` at the start of a line or after white
// space starts a comment; a UTF-8 byte-order mark at the start is skipped.
struct ParseResult {
    std::vector<Command> commands;
    std::optional<ParseError> error;
};
ParseResult parseScript(std::FILE* in, const ScriptLimits& limits = {});
ParseResult parseScript(std::istream& in, const ScriptLimits& limits = {});
ParseResult parseScript(const std::string& text, const ScriptLimits& limits = {});

// The key code of the Android back key.
constexpr int kBackKey = design::kBackKey;

}  // namespace ck::headless
