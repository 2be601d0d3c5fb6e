// Values a message echoes (paths, options, words of a script), made safe for a terminal: a control byte
// or an escape sequence in a path must never reach the user's screen as it is.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ck {

// A value as every message shows it: quoted, control bytes and broken UTF-8 as \xNN, and cut short
// (with its length) when longer than `longest` bytes, which no path a person would type is.
std::string shown(std::string_view value, std::size_t longest = 256);

// Text with its control bytes (C0 with the line end, DEL, C1) and broken UTF-8 as \xNN, all else as it is:
// a message is one line. Shown text passes through unchanged, so a whole message may be passed through again.
std::string withoutControls(std::string_view text);

}  // namespace ck
