// The headless host's script: timed input, one command a line.
//     at 3.5 tap 827 220
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/Types.hpp"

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

struct ParseError {
    int line;
    std::string message;
};

// Parses a whole script; the first malformed line is an error naming it.
struct ParseResult {
    std::vector<Command> commands;
    std::optional<ParseError> error;
};
ParseResult parseScript(std::istream& in);
ParseResult parseScript(const std::string& text);

// The key code of the Android back key.
constexpr int kBackKey = 6;

}  // namespace ck::headless
