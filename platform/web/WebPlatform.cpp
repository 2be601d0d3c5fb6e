// Links, the log and the end of the game on a web page; the page side is in js/module/.
#include "platform/web/WebPlatform.hpp"

#include <emscripten/emscripten.h>

#include <cmath>
#include <string>
#include <vector>

// The page side of these calls is in js/module/gestures.js, gate.js and trace.js.
EM_JS(void, jsOpenUrl, (const char* url), { Module.ck.openUrl(UTF8ToString(url)); });
EM_JS(void, jsEnded, (int status), { Module.ck.ended(status); });
// The gate's shapes, twelve numbers each (four corners, then the colour), and its question and keys for the tests.
EM_JS(void, jsShowGate, (const float* shapes, int count, const char* state),
      { Module.ck.showGate(HEAPF32.slice(shapes >> 2, (shapes >> 2) + count * 12), JSON.parse(UTF8ToString(state))); });
EM_JS(void, jsHideGate, (), { Module.ck.hideGate(); });

namespace ck::web {

namespace {

std::string point(Vec2 p) { return "[" + std::to_string(p.x) + "," + std::to_string(p.y) + "]"; }
Vec2 centre(Rect r) { return {(r.minX + r.maxX) / 2, (r.minY + r.maxY) / 2}; }

// The page's clock (the one its frames are timed by), in seconds.
Seconds pageSeconds() { return emscripten_get_now() / 1000; }

}  // namespace

WebPlatform::WebPlatform(record::Trace& trace, std::uint32_t gateSeed) : RecordingPlatform(trace), gate_(gateSeed) {
    gate_.keepIn(store_, pageSeconds());
}

void WebPlatform::openUrl(std::string_view url) {
    RecordingPlatform::openUrl(url);
    if (gate_.ask(url)) showGate();
}

void WebPlatform::frame() {
    // The clock's wedge moves once a second, and the question comes when the wait is over.
    if (gate_.isUp() && std::ceil(gate_.waitLeft(pageSeconds())) != shownWait_) showGate();
}

void WebPlatform::showGate() {
    const Seconds now = pageSeconds();
    shownWait_ = std::ceil(gate_.waitLeft(now));
    std::vector<float> shapes;
    for (const gate::Patch& p : gate_.drawing(now)) {
        for (Vec2 c : p.corners) shapes.insert(shapes.end(), {c.x, c.y});
        shapes.insert(shapes.end(), {p.color.r, p.color.g, p.color.b, p.color.a});
    }
    std::string keys;
    for (int d = 0; d <= 9; ++d) keys += (d ? "," : "") + point(centre(gate::GrownUpGate::keyBox(d)));
    const std::string state = "{\"first\":" + std::to_string(gate_.challenge().first) +
                              ",\"second\":" + std::to_string(gate_.challenge().second) +
                              ",\"wait\":" + std::to_string(int(shownWait_)) + ",\"keys\":[" + keys +
                              "],\"cancel\":" + point(centre(gate::GrownUpGate::cancelBox())) + "}";
    jsShowGate(shapes.data(), int(shapes.size() / 12), state.c_str());
}

void WebPlatform::pressGate(Vec2 design) {
    switch (gate_.press(design, pageSeconds())) {
    case gate::Outcome::Nothing:
        break;
    case gate::Outcome::Typed:
        showGate();
        break;
    case gate::Outcome::Cancelled:
    case gate::Outcome::Wrong:
        jsHideGate();
        break;
    case gate::Outcome::Passed:
        jsHideGate();
        jsOpenUrl(gate_.url().c_str());
        break;
    }
}

void WebPlatform::cancelGate() {
    if (!gate_.isUp()) return;
    gate_.cancel();
    jsHideGate();
}

// Kept in the page's trace only: the console is for what a parent can act on.
void WebPlatform::log(std::string_view tag, std::string_view text) { RecordingPlatform::log(tag, text); }

void WebPlatform::exitProcess(int status) {
    const bool first = !exitStatus();
    RecordingPlatform::exitProcess(status);
    if (first) jsEnded(status);
}

}  // namespace ck::web
