// What the gate keeps between runs, as one line of whole milliseconds:
//   "cookaboo-gate 1 REMEMBERED SINCE_LAST_WRONG WAIT_LENGTH WAIT_LEFT WALL_TIME"
// Anything else, or a number out of its range, is a damaged record and means no wait;
// no record can hold a wait longer than the longest wait.
#include <algorithm>
#include <array>
#include <chrono>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/gate/GrownUpGate.hpp"

namespace ck::gate {

namespace {

constexpr std::string_view kHead = "cookaboo-gate 1";
constexpr double kMillisecondsPerSecond = 1000;
constexpr std::int64_t kLongestWaitMs = std::int64_t(kWaits[kMostRemembered - 1] * kMillisecondsPerSecond);

struct Fields {
    std::int64_t remembered, sinceStrikeMs, waitLengthMs, waitLeftMs, wallMs;
};

std::int64_t milliseconds(double seconds) { return std::int64_t(std::llround(seconds * kMillisecondsPerSecond)); }

std::optional<Fields> parse(std::string_view text) {
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    if (!text.starts_with(kHead)) return std::nullopt;
    text.remove_prefix(kHead.size());
    std::array<std::int64_t, 5> n{};
    for (std::int64_t& value : n) {
        if (!text.starts_with(' ')) return std::nullopt;
        text.remove_prefix(1);
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc{} || end == text.data()) return std::nullopt;
        text.remove_prefix(std::size_t(end - text.data()));
    }
    const Fields f{n[0], n[1], n[2], n[3], n[4]};
    const bool fits = text.empty() && f.remembered >= 0 && f.remembered <= kMostRemembered && f.sinceStrikeMs >= 0 &&
                      f.waitLengthMs >= 0 && f.waitLengthMs <= kLongestWaitMs && f.waitLeftMs >= 0 &&
                      f.waitLeftMs <= f.waitLengthMs;
    if (!fits) return std::nullopt;
    return f;
}

}  // namespace

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string GrownUpGate::record(double wall, Seconds now) const {
    const int kept = remembered(now);
    // The time toward forgetting the next one (the ones forgotten already are not kept).
    const Seconds since = kept > 0 ? std::fmod(steady(now) - lastStrike_, kForgetOneAfter) : 0;
    return std::string(kHead) + " " + std::to_string(kept) + " " + std::to_string(milliseconds(since)) + " " +
           std::to_string(milliseconds(waitLength_)) + " " + std::to_string(milliseconds(waitLeft(now))) + " " +
           std::to_string(milliseconds(wall)) + "\n";
}

bool GrownUpGate::restore(std::string_view text, double wall, Seconds now) {
    const std::optional<Fields> f = parse(text);
    if (!f) return false;
    // Only the wall clock spans two runs; when it reads earlier than the record, no time has passed.
    const double passed = std::max(0.0, wall - double(f->wallMs) / kMillisecondsPerSecond);
    const Seconds at = steady(now);
    strikes_ = int(f->remembered);
    lastStrike_ = at - (double(f->sinceStrikeMs) / kMillisecondsPerSecond + passed);
    waitLength_ = double(f->waitLengthMs) / kMillisecondsPerSecond;
    waitUntil_ = at + std::max(0.0, double(f->waitLeftMs) / kMillisecondsPerSecond - passed);
    return true;
}

void GrownUpGate::keepIn(GateStore& store, Seconds now, WallClock wall) {
    store_ = &store;
    wall_ = std::move(wall);
    restore(store.read(), wall_(), now);
}

void GrownUpGate::keep(Seconds now) {
    if (store_) store_->write(record(wall_(), now));
}

}  // namespace ck::gate
