// The gate's question, its keys, its wait and its drawing: a shaded screen, a
// panel with the question in seven-segment digits and two answer boxes, ten number
// keys and a cross; while it waits, a clock whose coloured part is the time left.
#include "platform/gate/GrownUpGate.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace ck::gate {

namespace {

constexpr Rect kScreen{0, 0, 1096, 640};
constexpr Rect kPanel{168, 40, 928, 600};
constexpr float kPanelBorder = 8;
// The question's row: six cells (digit, times, digit, equals, two answer boxes).
constexpr float kQuestionY = 470;
constexpr float kQuestionFirstX = 308;
constexpr float kQuestionCell = 96;
constexpr Size kQuestionGlyph{56, 104};
constexpr Size kAnswerBox{80, 124};
constexpr float kAnswerBoxEdge = 5;
// Number keys: 1 to 5 on the upper row, 6 to 9 and 0 on the lower; on the smallest landscape
// phone (640 x 360 dp) a key is 65 x 63 dp.
constexpr float kKeyRowY[2] = {300, 160};
constexpr float kKeyFirstX = 300;
constexpr float kKeyStep = 124;
constexpr Size kKey{112, 112};
constexpr Size kKeyGlyph{40, 68};
constexpr float kKeyShadow = 6;
constexpr Vec2 kCancelAt{876, 548};
constexpr Size kCancel{72, 72};
constexpr float kCancelStroke = 10;
// The clock of the wait: a face whose coloured wedge is the time left, a hand, twelve marks.
constexpr Vec2 kClockAt{548, 300};
constexpr float kClockRadius = 200;
constexpr float kClockRim = 14;
constexpr int kClockSegments = 120;
constexpr int kClockMarks = 12;
constexpr Size kClockMark{12, 30};
constexpr float kClockHandLength = 160;
constexpr float kClockHandWidth = 16;
constexpr float kClockHub = 18;

constexpr Color kShade{0.04f, 0.04f, 0.10f, 0.85f};
constexpr Color kBorder{0.45f, 0.30f, 0.20f, 1};
constexpr Color kCream{1.00f, 0.96f, 0.86f, 1};
constexpr Color kInk{0.20f, 0.14f, 0.12f, 1};
constexpr Color kKeyFace{0.62f, 0.82f, 0.96f, 1};
constexpr Color kKeyEdge{0.30f, 0.52f, 0.72f, 1};
constexpr Color kBoxFace{1, 1, 1, 1};
constexpr Color kCancelFace{0.90f, 0.32f, 0.30f, 1};
constexpr Color kWhite{1, 1, 1, 1};

// Segments a to g of a seven-segment digit, as bits 0 to 6 (a top, then clockwise, g the middle).
constexpr std::uint8_t kSegments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};

Rect around(Vec2 centre, Size size) {
    return {centre.x - size.width / 2, centre.y - size.height / 2, centre.x + size.width / 2,
            centre.y + size.height / 2};
}

Vec2 middle(Rect r) { return {(r.minX + r.maxX) / 2, (r.minY + r.maxY) / 2}; }

void box(std::vector<Patch>& out, Rect r, Color c) {
    out.push_back({{{{r.minX, r.minY}, {r.maxX, r.minY}, {r.maxX, r.maxY}, {r.minX, r.maxY}}}, c});
}

// A bar of this thickness from a to b.
void bar(std::vector<Patch>& out, Vec2 a, Vec2 b, float thickness, Color c) {
    const Vec2 along = b - a;
    const float length = along.length();
    const Vec2 side{-along.y / length * thickness / 2, along.x / length * thickness / 2};
    out.push_back({{{a - side, b - side, b + side, a + side}}, c});
}

// The point at `radius` from `centre`, `turn` of a full turn clockwise from twelve o'clock.
Vec2 onCircle(Vec2 centre, float radius, double turn) {
    const double angle = turn * 2 * std::numbers::pi;
    return {centre.x + radius * float(std::sin(angle)), centre.y + radius * float(std::cos(angle))};
}

// The part of a disc from `fromTurn` to `toTurn` (clockwise from twelve), as a fan of thin wedges;
// each reaches half a wedge into the next, so that no seam shows where a browser smooths their edges.
void wedge(std::vector<Patch>& out, Vec2 centre, float radius, double fromTurn, double toTurn, Color c) {
    const int steps = std::max(1, int(std::ceil((toTurn - fromTurn) * kClockSegments)));
    const double step = (toTurn - fromTurn) / steps;
    for (int k = 0; k < steps; ++k) {
        const Vec2 a = onCircle(centre, radius, fromTurn + step * k);
        const Vec2 b = onCircle(centre, radius, std::min(toTurn, fromTurn + step * (k + 1.5)));
        out.push_back({{{centre, b, a, a}}, c});
    }
}

void digit(std::vector<Patch>& out, int d, Rect r, Color c) {
    const float s = r.width() * 0.25f;  // stroke
    const float mid = (r.minY + r.maxY) / 2;
    // A row a case, laid out by hand.
    // clang-format off
    const Rect segments[7] = {
        {r.minX, r.maxY - s, r.maxX, r.maxY},        // a
        {r.maxX - s, mid, r.maxX, r.maxY},           // b
        {r.maxX - s, r.minY, r.maxX, mid},           // c
        {r.minX, r.minY, r.maxX, r.minY + s},        // d
        {r.minX, r.minY, r.minX + s, mid},           // e
        {r.minX, mid, r.minX + s, r.maxY},           // f
        {r.minX, mid - s / 2, r.maxX, mid + s / 2},  // g
    };
    // clang-format on
    for (int k = 0; k < 7; ++k)
        if (kSegments[d] & (1 << k)) box(out, segments[k], c);
}

Vec2 questionCell(int k) { return {kQuestionFirstX + kQuestionCell * float(k), kQuestionY}; }

// first × second = [ ][ ], the signs with the digits' stroke.
void question(std::vector<Patch>& out, const Challenge& c, const std::vector<int>& typed) {
    const float stroke = kQuestionGlyph.width * 0.25f, arm = kQuestionGlyph.width / 2;
    digit(out, c.first, around(questionCell(0), kQuestionGlyph), kInk);
    // The times sign spans a digit's width, a square on its middle.
    const Vec2 times = questionCell(1), diagonal{arm, arm};
    bar(out, times - diagonal, times + diagonal, stroke, kInk);
    bar(out, times + Vec2{-diagonal.x, diagonal.y}, times + Vec2{diagonal.x, -diagonal.y}, stroke, kInk);
    digit(out, c.second, around(questionCell(2), kQuestionGlyph), kInk);
    const Vec2 equals = questionCell(3);
    bar(out, equals + Vec2{-arm, stroke}, equals + Vec2{arm, stroke}, stroke, kInk);
    bar(out, equals - Vec2{arm, stroke}, equals + Vec2{arm, -stroke}, stroke, kInk);
    for (int k = 0; k < kAnswerDigits; ++k) {
        const Rect r = around(questionCell(4 + k), kAnswerBox);
        box(out, r, kInk);
        box(out, {r.minX + kAnswerBoxEdge, r.minY + kAnswerBoxEdge, r.maxX - kAnswerBoxEdge, r.maxY - kAnswerBoxEdge},
            kBoxFace);
        if (k < int(typed.size()))
            digit(out, typed[std::size_t(k)], around(questionCell(4 + k), kQuestionGlyph), kKeyEdge);
    }
}

void keys(std::vector<Patch>& out) {
    for (int d = 0; d <= 9; ++d) {
        const Rect r = GrownUpGate::keyBox(d);
        box(out, {r.minX, r.minY - kKeyShadow, r.maxX, r.maxY - kKeyShadow}, kKeyEdge);
        box(out, r, kKeyFace);
        digit(out, d, around(middle(r), kKeyGlyph), kInk);
    }
}

// The wait as a kitchen timer: the coloured wedge is the time left of its length, second by second.
void clock(std::vector<Patch>& out, Seconds left, Seconds length) {
    const double passed = std::clamp(1 - std::ceil(left) / length, 0.0, 1.0);
    wedge(out, kClockAt, kClockRadius, 0, 1, kInk);
    wedge(out, kClockAt, kClockRadius - kClockRim, 0, 1, kBoxFace);
    if (passed < 1) wedge(out, kClockAt, kClockRadius - kClockRim, passed, 1, kKeyFace);
    for (int k = 0; k < kClockMarks; ++k) {
        const double turn = double(k) / kClockMarks;
        const float outer = kClockRadius - kClockRim;
        bar(out, onCircle(kClockAt, outer - kClockMark.height, turn), onCircle(kClockAt, outer, turn), kClockMark.width,
            kInk);
    }
    bar(out, kClockAt, onCircle(kClockAt, kClockHandLength, passed), kClockHandWidth, kInk);
    wedge(out, kClockAt, kClockHub, 0, 1, kInk);
}

}  // namespace

bool GrownUpGate::ask(std::string_view url) {
    if (up_) return false;
    constexpr auto span = std::uint32_t(kLargestFactor - kSmallestFactor + 1);
    challenge_.first = kSmallestFactor + int(random_() % span);
    challenge_.second = kSmallestFactor + int(random_() % span);
    url_ = std::string(url);
    typed_.clear();
    up_ = true;
    return true;
}

Seconds GrownUpGate::steady(Seconds now) const {
    if (read_ && now > lastReading_) steadyNow_ += now - lastReading_;
    read_ = true;
    lastReading_ = now;
    return steadyNow_;
}

Seconds GrownUpGate::waitLeft(Seconds now) const { return std::max(0.0, waitUntil_ - steady(now)); }

int GrownUpGate::remembered(Seconds now) const {
    const Seconds since = steady(now) - lastStrike_;
    const double forgotten = std::floor(since / kForgetOneAfter);
    return forgotten >= strikes_ ? 0 : strikes_ - int(forgotten);
}

void GrownUpGate::cancel() {
    up_ = false;
    typed_.clear();
}

void GrownUpGate::noteWrong(Seconds now) {
    strikes_ = std::min(kMostRemembered, remembered(now) + 1);
    lastStrike_ = steady(now);
    waitLength_ = kWaits[strikes_ - 1];
    waitUntil_ = lastStrike_ + waitLength_;
    keep(now);
}

Outcome GrownUpGate::key(int digit, Seconds now) {
    if (!up_ || digit < 0 || digit > 9 || waitLeft(now) > 0) return Outcome::Nothing;
    typed_.push_back(digit);
    if (int(typed_.size()) < kAnswerDigits) return Outcome::Typed;
    int answer = 0;
    for (int t : typed_) answer = answer * 10 + t;
    cancel();
    if (answer != challenge_.answer()) {
        noteWrong(now);
        return Outcome::Wrong;
    }
    // A grown-up is here: what went before is forgotten.
    strikes_ = 0;
    keep(now);
    return Outcome::Passed;
}

Outcome GrownUpGate::press(Vec2 point, Seconds now) {
    if (!up_) return Outcome::Nothing;
    if (cancelBox().contains(point)) {
        cancel();
        return Outcome::Cancelled;
    }
    for (int d = 0; d <= 9; ++d)
        if (keyBox(d).contains(point)) return key(d, now);
    return Outcome::Nothing;
}

Rect GrownUpGate::keyBox(int digit) {
    const int slot = digit == 0 ? 9 : digit - 1;
    return around({kKeyFirstX + kKeyStep * float(slot % 5), kKeyRowY[slot / 5]}, kKey);
}

Rect GrownUpGate::cancelBox() { return around(kCancelAt, kCancel); }

std::vector<Patch> GrownUpGate::drawing(Seconds now) const {
    std::vector<Patch> out;
    if (!up_) return out;
    box(out, kScreen, kShade);
    box(out,
        {kPanel.minX - kPanelBorder, kPanel.minY - kPanelBorder, kPanel.maxX + kPanelBorder,
         kPanel.maxY + kPanelBorder},
        kBorder);
    box(out, kPanel, kCream);
    if (const Seconds left = waitLeft(now); left > 0) {
        clock(out, left, waitLength_);
    } else {
        question(out, challenge_, typed_);
        keys(out);
    }
    const Rect c = cancelBox();
    box(out, c, kCancelFace);
    const float inset = c.width() * 0.25f;
    bar(out, {c.minX + inset, c.minY + inset}, {c.maxX - inset, c.maxY - inset}, kCancelStroke, kWhite);
    bar(out, {c.minX + inset, c.maxY - inset}, {c.maxX - inset, c.minY + inset}, kCancelStroke, kWhite);
    return out;
}

std::uint32_t gateSeed() {
    if (const char* fixed = std::getenv("COOKABOO_GATE_SEED")) return std::uint32_t(std::strtoul(fixed, nullptr, 10));
    return std::random_device{}();
}

}  // namespace ck::gate
