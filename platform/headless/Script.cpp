#include "platform/headless/Script.hpp"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <istream>
#include <sstream>
#include <string_view>

#include "engine/Shown.hpp"

namespace ck::headless {

namespace {

constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

// Splitting at white space also drops the carriage return of a CRLF line end. There is no quoting,
// so no argument can hold a space.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The whole word must be a number: "1.5s" stops at the "s" and is refused. std::from_chars ignores
// the locale, so the decimal point is a dot everywhere; it does accept "inf" and "nan", which the
// last test turns away.
bool readNumber(const std::string& word, double& value) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

// A word of the script as an error message shows it: cut shorter than a path.
std::string quoted(const std::string& word) {
    constexpr std::size_t kShown = 40;
    return shown(word, kShown);
}

std::string seconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f s", value);
    return text;
}

// The line without its comment: a `#` at the start or after white space begins one.
std::string withoutComment(const std::string& line) {
    // In "a#1.png #late" the first # follows a letter and stays in the name; the second follows a
    // space and starts the comment.
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1]))))
            return line.substr(0, i);
    return line;
}

// A fraction such as "1.5" leaves characters over, and a value outside int gives a range error;
// both are refused.
bool readInt(const std::string& word, int& value) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// Parses one command line (comment already removed); returns an error text or empty.
std::string parseLine(const std::vector<std::string>& w, const ScriptLimits& limits, Command& cmd) {
    // Three words at least, so the time and the verb can be read below without a further check.
    if (w.size() < 3 || w[0] != "at") return "expected \"at T COMMAND ...\"";
    if (!readNumber(w[1], cmd.time) || cmd.time < 0) return "bad time " + quoted(w[1]);
    if (cmd.time > limits.latestTime)
        return "time " + quoted(w[1]) + " is later than the latest allowed, " + seconds(limits.latestTime);
    const std::string& verb = w[2];
    // "at 1.5 tap 10 20" has five words, hence two arguments, w[3] and w[4].
    const std::size_t args = w.size() - 3;
    // Must come back empty before w[3] or w[4] is touched: it is the only bounds check on the
    // arguments.
    auto need = [&](std::size_t n) -> std::string {
        return args == n ? "" : "\"" + verb + "\" takes " + std::to_string(n) + " argument(s)";
    };
    if (verb == "tap" || verb == "press" || verb == "release") {
        cmd.kind = verb == "tap" ? Command::Kind::Tap : verb == "press" ? Command::Kind::Press : Command::Kind::Release;
        if (auto e = need(2); !e.empty()) return e;
        double x, y;
        // A coordinate past the largest float (1e39) would become an infinity.
        if (!readNumber(w[3], x) || !readNumber(w[4], y) || !std::isfinite(float(x)) || !std::isfinite(float(y)))
            return "bad point " + quoted(w[3] + " " + w[4]);
        cmd.point = {float(x), float(y)};
        return "";
    }
    if (verb == "key") {
        cmd.kind = Command::Kind::Key;
        if (auto e = need(1); !e.empty()) return e;
        if (w[3] == "back") {
            cmd.keyCode = kBackKey;
            return "";
        }
        if (!readInt(w[3], cmd.keyCode)) return "bad key " + quoted(w[3]) + " (\"back\" or a key code)";
        return "";
    }
    if (verb == "background" || verb == "foreground" || verb == "dump" || verb == "quit") {
        cmd.kind = verb == "background"   ? Command::Kind::Background
                   : verb == "foreground" ? Command::Kind::Foreground
                   : verb == "dump"       ? Command::Kind::Dump
                                          : Command::Kind::Quit;
        return need(0);
    }
    if (verb == "screenshot") {
        cmd.kind = Command::Kind::Screenshot;
        if (auto e = need(1); !e.empty()) return e;
        cmd.file = w[3];
        return "";
    }
    if (verb == "ads") {
        cmd.kind = Command::Kind::Ads;
        if (auto e = need(2); !e.empty()) return e;
        cmd.placement = w[3];
        if (w[4] != "ready" && w[4] != "empty") return "ads state must be \"ready\" or \"empty\"";
        cmd.ready = w[4] == "ready";
        return "";
    }
    return "unknown command " + quoted(verb);
}

// Reads the script a character at a time through `next` (EOF at its end or on
// a read error), so that neither one line nor the whole script can outgrow its bound.
template <class NextChar>
ParseResult parseChars(NextChar next, const ScriptLimits& limits) {
    ParseResult result;
    // Clearing the commands keeps a half-read script from being played: a failed result holds the
    // error alone.
    auto fail = [&result](int line, std::string message) {
        result.commands.clear();
        result.error = ParseError{line, std::move(message)};
    };
    std::string line;
    std::size_t total = 0;
    double last = 0;
    int c = 0;
    // The end is tested only after a pass, so a last line without a newline is still parsed. Blank
    // and comment lines count too, which keeps the numbers equal to an editor's.
    for (int number = 1; c != EOF; ++number) {
        line.clear();
        while ((c = next()) != EOF) {
            // Newlines and comments count towards this total; a script of exactly the limit
            // passes.
            if (++total > limits.scriptBytes) {
                fail(0, "longer than " + std::to_string(limits.scriptBytes) + " bytes");
                return result;
            }
            if (c == '\n') break;
            // A NUL would cut a file name short where the system reads it.
            if (c == '\0') {
                fail(number, "holds a NUL byte");
                return result;
            }
            // Tested after the newline and before the append, so a line may hold exactly the
            // limit, its newline not counted.
            if (line.size() == limits.lineBytes) {
                fail(number, "longer than " + std::to_string(limits.lineBytes) + " bytes");
                return result;
            }
            line += char(c);
        }
        // A byte-order mark that an editor put at the start is no part of the first line.
        if (number == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
        auto w = words(withoutComment(line));
        if (w.empty()) continue;
        Command cmd{};
        cmd.line = number;
        if (std::string e = parseLine(w, limits, cmd); !e.empty()) {
            fail(number, e);
            return result;
        }
        // Equal times are allowed and keep their file order. The host looks only at the next
        // undelivered command, so an earlier time behind a later one would be delivered late.
        if (cmd.time < last) {
            fail(number, "time goes backwards (" + quoted(w[1]) + " after an earlier, later line)");
            return result;
        }
        last = cmd.time;
        result.commands.push_back(std::move(cmd));
    }
    return result;
}

}  // namespace

ParseResult parseScript(std::FILE* in, const ScriptLimits& limits) {
    int readError = 0;
    ParseResult result = parseChars(
        [in, &readError] {
            int c = getc_unlocked(in);
            // EOF alone may be the plain end of the file. errno is taken at once, before another
            // call can change it.
            if (c == EOF && std::ferror(in)) readError = errno;
            return c;
        },
        limits);
    // To the reader a failed read looks like the end of the script, so the commands gathered up to
    // there are thrown away here.
    if (readError && !result.error) {
        result.commands.clear();
        result.error = ParseError{0, std::strerror(readError)};
    }
    return result;
}

ParseResult parseScript(std::istream& in, const ScriptLimits& limits) {
    // Characters are taken straight from the buffer, so white space is kept and the stream's own
    // state flags are not updated.
    std::streambuf* buffer = in.rdbuf();
    bool readError = buffer == nullptr;
    ParseResult result = parseChars(
        [buffer, &readError]() -> int {
            if (readError) return EOF;
            try {
                auto c = buffer->sbumpc();
                // Bytes arrive as 0 to 255, as getc gives them, so 0xff is not mistaken for EOF.
                return c == std::char_traits<char>::eof() ? EOF : static_cast<unsigned char>(c);
            } catch (...) {
                readError = true;  // a file stream throws on a read error
                return EOF;
            }
        },
        limits);
    if (readError && !result.error) {
        result.commands.clear();
        result.error = ParseError{0, "read error"};
    }
    return result;
}

ParseResult parseScript(const std::string& text, const ScriptLimits& limits) {
    std::istringstream in(text);
    return parseScript(in, limits);
}

}  // namespace ck::headless
