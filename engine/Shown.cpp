/*
 * Copies printable ASCII and accepted UTF-8 sequences and writes every other byte as \xNN.
 * Shortening works on the raw bytes before escaping, so four characters may stand for one byte
 * kept.
 */
#include "engine/Shown.hpp"

#include <algorithm>
#include <cstdio>

namespace ck {

namespace {

constexpr std::size_t kShownHead = 60;

void appendEscaped(std::string& out, unsigned char byte) {
    char text[8];
    std::snprintf(text, sizeof text, "\\x%02x", byte);
    out += text;
}

// The length of the well-formed UTF-8 sequence starting at `at`, or 0.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // Bytes 0x80 to 0xbf only continue a sequence, and 0xc0 and 0xc1 could only start overlong
    // forms, so neither may lead.
    const std::size_t length = lead < 0xc2 ? 0 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : lead < 0xf5 ? 4 : 0;
    if (length == 0 || at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((byte(at + i) & 0xc0) != 0x80) return 0;
    const unsigned char second = byte(at + 1);
    // Overlong forms, UTF-16 halves and code points past U+10FFFF are no characters.
    if ((lead == 0xe0 && second < 0xa0) || (lead == 0xed && second >= 0xa0) || (lead == 0xf0 && second < 0x90) ||
        (lead == 0xf4 && second >= 0x90))
        return 0;
    // C1 controls (U+0080..U+009F) act as escape sequences on some terminals.
    if (lead == 0xc2 && second < 0xa0) return 0;
    return length;
}

}  // namespace

std::string withoutControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            if (const std::size_t length = sequenceLength(text, i)) {
                out.append(text.substr(i, length));
                i += length;
                continue;
            }
            appendEscaped(out, c);
        } else if (c < 0x20 || c == 0x7f) {
            appendEscaped(out, c);
        } else {
            out += char(c);
        }
        // Only the refused byte is passed over, so the next is judged afresh: e2 82 41 gives
        // \xe2\x82A, keeping the letter.
        ++i;
    }
    return out;
}

std::string shown(std::string_view value, std::size_t longest) {
    if (value.size() <= longest) return "\"" + withoutControls(value) + "\"";
    // The cut may split a character, whose leftover bytes then appear as \xNN. The minimum matters
    // when `longest` is below 60, and the size given is that of the whole value.
    return "\"" + withoutControls(value.substr(0, std::min(kShownHead, longest))) + "...\" (" +
           std::to_string(value.size()) + " bytes)";
}

}  // namespace ck
