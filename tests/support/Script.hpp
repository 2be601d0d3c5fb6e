// Scripts for the headless host: the frame a script line is handled in, the
// points a child taps, and a builder that keeps its lines in time order.
#pragma once

#include <map>
#include <string>

namespace support {

// The headless host runs sixty frames a second.
inline constexpr double kFrame = 1.0 / 60;

// A line at time t is handled at the start of the frame that ends at
// frameEnd(t), before that frame's actions; a sequence it starts runs from
// that frame's start, frameStart(t).
double frameEnd(double t);
double frameStart(double t);

// A point in design space.
struct Point {
    float x = 0, y = 0;
};

// Script lines in time order; lines at the same time keep the order they were added in.
class Script {
public:
    Script& tap(double t, Point p);
    Script& key(double t, int code);
    Script& back(double t);
    Script& dump(double t);
    // A run ends with its last line: this one keeps it going until t.
    Script& keepRunningUntil(double t) { return dump(t); }
    Script& append(const Script& other);
    std::string text() const;

private:
    Script& line(double t, std::string command);
    std::multimap<double, std::string> lines_;
};

}  // namespace support
