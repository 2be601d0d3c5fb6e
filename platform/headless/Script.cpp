#include "platform/headless/Script.hpp"

#include <charconv>
#include <cmath>
#include <istream>
#include <sstream>

namespace ck::headless {

namespace {

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

bool readNumber(const std::string& word, double& value) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

bool readInt(const std::string& word, int& value) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// Parses one command line (comment already removed); returns an error text or empty.
std::string parseLine(const std::vector<std::string>& w, Command& cmd) {
    if (w.size() < 3 || w[0] != "at") return "expected \"at T COMMAND ...\"";
    if (!readNumber(w[1], cmd.time) || cmd.time < 0) return "bad time \"" + w[1] + "\"";
    const std::string& verb = w[2];
    const std::size_t args = w.size() - 3;
    auto need = [&](std::size_t n) -> std::string {
        return args == n ? "" : "\"" + verb + "\" takes " + std::to_string(n) + " argument(s)";
    };
    if (verb == "tap" || verb == "press" || verb == "release") {
        cmd.kind = verb == "tap" ? Command::Kind::Tap : verb == "press" ? Command::Kind::Press : Command::Kind::Release;
        if (auto e = need(2); !e.empty()) return e;
        double x, y;
        if (!readNumber(w[3], x) || !readNumber(w[4], y)) return "bad point \"" + w[3] + " " + w[4] + "\"";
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
        if (!readInt(w[3], cmd.keyCode)) return "bad key \"" + w[3] + "\" (\"back\" or a key code)";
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
    return "unknown command \"" + verb + "\"";
}

}  // namespace

ParseResult parseScript(std::istream& in) {
    ParseResult result;
    std::string line;
    double last = 0;
    for (int number = 1; std::getline(in, line); ++number) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        auto w = words(line);
        if (w.empty()) continue;
        Command cmd{};
        cmd.line = number;
        if (std::string e = parseLine(w, cmd); !e.empty()) {
            result.error = ParseError{number, e};
            result.commands.clear();
            return result;
        }
        if (cmd.time < last) {
            result.error = ParseError{number, "time goes backwards (" + w[1] + " after an earlier, later line)"};
            result.commands.clear();
            return result;
        }
        last = cmd.time;
        result.commands.push_back(std::move(cmd));
    }
    return result;
}

ParseResult parseScript(const std::string& text) {
    std::istringstream in(text);
    return parseScript(in);
}

}  // namespace ck::headless
