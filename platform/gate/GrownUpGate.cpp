// The gate's sum, its keys and its drawing: a shaded screen, a panel with the
// sum in seven-segment digits and two answer boxes, ten number keys and a cross.
#include "platform/gate/GrownUpGate.hpp"

namespace ck::gate {

namespace {

// Each number of the sum: two digits, so the answer always has two as well (22 to 78).
constexpr int kSmallest = 11;
constexpr int kLargest = 39;
constexpr int kAnswerDigits = 2;

constexpr Rect kScreen{0, 0, 1096, 640};
constexpr Rect kPanel{228, 70, 868, 570};
constexpr float kPanelBorder = 8;
// The sum's row: eight cells (two digits, plus, two digits, equals, two answer boxes).
constexpr float kSumY = 470;
constexpr float kSumFirstX = 324;
constexpr float kSumCell = 64;
constexpr Size kSumGlyph{44, 84};
constexpr Size kAnswerBox{56, 100};
// Number keys: 1 to 5 on the upper row, 6 to 9 and 0 on the lower.
constexpr float kKeyRowY[2] = {320, 190};
constexpr float kKeyFirstX = 316;
constexpr float kKeyStep = 116;
constexpr Size kKey{100, 100};
constexpr Size kKeyGlyph{36, 60};
constexpr float kKeyShadow = 6;
constexpr Vec2 kCancelAt{832, 534};
constexpr Size kCancel{56, 56};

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
    return {centre.x - size.width / 2, centre.y - size.height / 2, centre.x + size.width / 2, centre.y + size.height / 2};
}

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

void digit(std::vector<Patch>& out, int d, Rect r, Color c) {
    const float s = r.width() * 0.25f;  // stroke
    const float mid = (r.minY + r.maxY) / 2;
    const Rect segments[7] = {
        {r.minX, r.maxY - s, r.maxX, r.maxY},            // a
        {r.maxX - s, mid, r.maxX, r.maxY},               // b
        {r.maxX - s, r.minY, r.maxX, mid},               // c
        {r.minX, r.minY, r.maxX, r.minY + s},            // d
        {r.minX, r.minY, r.minX + s, mid},               // e
        {r.minX, mid, r.minX + s, r.maxY},               // f
        {r.minX, mid - s / 2, r.maxX, mid + s / 2},      // g
    };
    for (int k = 0; k < 7; ++k)
        if (kSegments[d] & (1 << k)) box(out, segments[k], c);
}

Vec2 sumCell(int k) { return {kSumFirstX + kSumCell * float(k), kSumY}; }

// A two-digit number in the sum's row, from cell `firstCell` on.
void number(std::vector<Patch>& out, int n, int firstCell) {
    digit(out, n / 10, around(sumCell(firstCell), kSumGlyph), kInk);
    digit(out, n % 10, around(sumCell(firstCell + 1), kSumGlyph), kInk);
}

}  // namespace

bool GrownUpGate::ask(std::string_view url) {
    if (up_) return false;
    constexpr auto span = std::uint32_t(kLargest - kSmallest + 1);
    challenge_.first = kSmallest + int(random_() % span);
    challenge_.second = kSmallest + int(random_() % span);
    url_ = std::string(url);
    typed_.clear();
    up_ = true;
    return true;
}

void GrownUpGate::cancel() {
    up_ = false;
    typed_.clear();
}

Outcome GrownUpGate::press(Vec2 point) {
    if (!up_) return Outcome::Nothing;
    if (cancelBox().contains(point)) {
        cancel();
        return Outcome::Cancelled;
    }
    for (int d = 0; d <= 9; ++d) {
        if (!keyBox(d).contains(point)) continue;
        typed_.push_back(d);
        if (int(typed_.size()) < kAnswerDigits) return Outcome::Typed;
        int answer = 0;
        for (int t : typed_) answer = answer * 10 + t;
        cancel();
        return answer == challenge_.answer() ? Outcome::Passed : Outcome::Wrong;
    }
    return Outcome::Nothing;
}

Rect GrownUpGate::keyBox(int digit) {
    const int slot = digit == 0 ? 9 : digit - 1;
    return around({kKeyFirstX + kKeyStep * float(slot % 5), kKeyRowY[slot / 5]}, kKey);
}

Rect GrownUpGate::cancelBox() { return around(kCancelAt, kCancel); }

std::vector<Patch> GrownUpGate::drawing() const {
    std::vector<Patch> out;
    if (!up_) return out;
    box(out, kScreen, kShade);
    box(out, {kPanel.minX - kPanelBorder, kPanel.minY - kPanelBorder, kPanel.maxX + kPanelBorder, kPanel.maxY + kPanelBorder},
        kBorder);
    box(out, kPanel, kCream);

    // first + second = [ ][ ]
    number(out, challenge_.first, 0);
    const float arm = kSumGlyph.width / 2, stroke = kSumGlyph.width * 0.25f;
    const Vec2 plus = sumCell(2), equals = sumCell(5);
    bar(out, plus - Vec2{arm, 0}, plus + Vec2{arm, 0}, stroke, kInk);
    bar(out, plus - Vec2{0, arm}, plus + Vec2{0, arm}, stroke, kInk);
    number(out, challenge_.second, 3);
    bar(out, equals + Vec2{-arm, stroke}, equals + Vec2{arm, stroke}, stroke, kInk);
    bar(out, equals - Vec2{arm, stroke}, equals + Vec2{arm, -stroke}, stroke, kInk);
    for (int k = 0; k < kAnswerDigits; ++k) {
        const Rect r = around(sumCell(6 + k), kAnswerBox);
        box(out, r, kInk);
        box(out, {r.minX + 4, r.minY + 4, r.maxX - 4, r.maxY - 4}, kBoxFace);
        if (k < int(typed_.size())) digit(out, typed_[std::size_t(k)], around(sumCell(6 + k), kSumGlyph), kKeyEdge);
    }

    for (int d = 0; d <= 9; ++d) {
        const Rect r = keyBox(d);
        box(out, {r.minX, r.minY - kKeyShadow, r.maxX, r.maxY - kKeyShadow}, kKeyEdge);
        box(out, r, kKeyFace);
        digit(out, d, around({(r.minX + r.maxX) / 2, (r.minY + r.maxY) / 2}, kKeyGlyph), kInk);
    }

    const Rect c = cancelBox();
    box(out, c, kCancelFace);
    const float inset = c.width() * 0.25f;
    bar(out, {c.minX + inset, c.minY + inset}, {c.maxX - inset, c.maxY - inset}, 8, kWhite);
    bar(out, {c.minX + inset, c.maxY - inset}, {c.maxX - inset, c.minY + inset}, 8, kWhite);
    return out;
}

}  // namespace ck::gate
