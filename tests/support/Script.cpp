// Builds headless scripts and places script times in frames.
#include "tests/support/Script.hpp"

#include <cmath>
#include <cstdio>

namespace support {

namespace {
// Ten decimals: a time never rounds up past the end of the frame it names.
std::string number(double v) {
    char text[48];
    std::snprintf(text, sizeof text, "%.10f", v);
    return text;
}
}  // namespace

double frameEnd(double t) { return std::ceil(t / kFrame - 1e-6) * kFrame; }
double frameStart(double t) { return frameEnd(t) - kFrame; }

Script& Script::line(double t, std::string command) {
    lines_.emplace(t, "at " + number(t) + " " + command);
    return *this;
}
Script& Script::tap(double t, Point p) { return line(t, "tap " + number(p.x) + " " + number(p.y)); }
Script& Script::key(double t, int code) { return line(t, "key " + std::to_string(code)); }
Script& Script::back(double t) { return line(t, "key back"); }
Script& Script::dump(double t) { return line(t, "dump"); }
Script& Script::append(const Script& other) {
    lines_.insert(other.lines_.begin(), other.lines_.end());
    return *this;
}
std::string Script::text() const {
    std::string out;
    for (const auto& [t, l] : lines_) out += l + "\n";
    return out;
}

}  // namespace support
