// The web host's start-up, frame and event routing. Events arrive between
// frames and go straight to the director, as the desktop's do.
#include "platform/web/WebHost.hpp"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstring>

#include "app/Launch.hpp"
#include "engine/Errors.hpp"
#include "engine/Texture.hpp"
#include "toolkit/DesignSpace.hpp"

// The picture set the page fetched for its screen (index.html picks it before the module loads).
EM_JS(int, jsPictureDensity, (), { return Module.ck.density || 1; });

EM_JS(void, jsTraceLine, (const char* line, int length), { Module.ck.traceLine(UTF8ToString(line, length)); });
// Whether every pack the scene needs is unpacked.
EM_JS(bool, jsSceneReady, (const char* scene), { return Module.ck.sceneReady(UTF8ToString(scene)); });
// The scene the game waits for ("" for none): the page shows its waiting cue and fetches that scene's packs first.
EM_JS(void, jsWaitFor, (const char* scene), { Module.ck.waitFor(UTF8ToString(scene)); });
EM_JS(void, jsHoldSound, (int held), { Module.ck.audio.hold(!!held); });

namespace {

// A stalled tab or a breakpoint must not throw the game seconds ahead; a slow phone's frame while
// pictures decode (a quarter second) is still real time the child sees pass.
constexpr ck::Seconds kLongestFrame = 0.25;
// The canvas follows the device's pixels up to 3 a CSS pixel, the densest set of pictures.
constexpr double kMostPixelsPerPoint = 3.0;
// The splash builds the title after 1.5 s; while the title's pack is still arriving, the game's
// clock stops just short of that.
constexpr ck::Seconds kClockBeforeHomeArrives = 1.45;
constexpr const char* kHome = "Home";

// The scene's name in the game's scene table (as the site's packs name their scenes); empty if not there.
std::string_view nameOf(ck::SceneMaker make) {
    for (const SceneEntry& e : sceneTable())
        if (e.create == make) return e.name;
    return {};
}

bool isBackKey(const char* key) { return std::strcmp(key, "Escape") == 0 || std::strcmp(key, "Backspace") == 0; }

}  // namespace

namespace ck::web {

WebHost::WebHost(std::string canvasSelector, std::string assetDir)
    : canvas_(std::move(canvasSelector)),
      trace_(nullptr),
      audio_(trace_, assetDir),
      ads_(trace_),
      platform_(trace_, gate::gateSeed()),
      game_({&audio_, &pacedAds_, &platform_}, assetDir),
      tracer_(trace_),
      backend_(canvas_),
      renderer_(backend_) {
    trace_.onLine = [](std::string_view line) { jsTraceLine(line.data(), int(line.size())); };
    game_.director.setSceneObserver(&tracer_);
    game_.director.setSceneGate(&gate_);
    game_.director.textures().setDensity(std::clamp(jsPictureDensity(), kLowestDensity, kHighestDensity));
}

WebHost::~WebHost() {
    game_.director.setSceneGate(nullptr);
    game_.director.setSceneObserver(nullptr);
}

bool WebHost::PackGate::ready(SceneMaker make) {
    const std::string name(nameOf(make));
    return name.empty() || jsSceneReady(name.c_str());
}

void WebHost::showWaiting() {
    const SceneMaker waiting = game_.director.waitingScene();
    if (waiting == shownWaiting_) return;
    shownWaiting_ = waiting;
    jsWaitFor(waiting ? std::string(nameOf(waiting)).c_str() : "");
}

void WebHost::launch(SceneFactory first) {
    fitCanvas();
    listen();
    trace_.setTime(0);
    game_.launch(first);
    launched_ = true;
    if (holds_) game_.enterBackground();
    EmscriptenVisibilityChangeEvent visibility;
    if (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS && visibility.hidden)
        setHold(kPageHidden, true);
}

void WebHost::listen() {
    const char* canvas = canvas_.c_str();
    emscripten_set_touchstart_callback(canvas, this, EM_TRUE, &WebHost::onTouch);
    emscripten_set_touchmove_callback(canvas, this, EM_TRUE, &WebHost::onTouch);
    emscripten_set_touchend_callback(canvas, this, EM_TRUE, &WebHost::onTouch);
    emscripten_set_touchcancel_callback(canvas, this, EM_TRUE, &WebHost::onTouch);
    emscripten_set_mousedown_callback(canvas, this, EM_TRUE, &WebHost::onMouse);
    emscripten_set_mousemove_callback(canvas, this, EM_TRUE, &WebHost::onMouse);
    // A press that brings up the grown-up gate is let go over the gate's element: the page hears it.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &WebHost::onMouse);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &WebHost::onKey);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, &WebHost::onVisibility);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &WebHost::onResize);
    emscripten_set_webglcontextlost_callback(canvas, this, EM_TRUE, &WebHost::onContextLost);
    emscripten_set_webglcontextrestored_callback(canvas, this, EM_TRUE, &WebHost::onContextRestored);
}

void WebHost::fitCanvas() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(canvas_.c_str(), &cssWidth, &cssHeight);
    if (cssWidth <= 0 || cssHeight <= 0) return;
    const double scale = std::clamp(emscripten_get_device_pixel_ratio(), 1.0, kMostPixelsPerPoint);
    emscripten_set_canvas_element_size(canvas_.c_str(), int(cssWidth * scale + 0.5), int(cssHeight * scale + 0.5));
    // Touches come in CSS pixels of the canvas; the design space is stretched over exactly that.
    game_.view.setFrameSize({float(cssWidth), float(cssHeight)});
    // Upright, the page shows the turn picture over the canvas and the game waits.
    setHold(kUpright, cssHeight > cssWidth);
}

Seconds WebHost::step(double nowMs) {
    Seconds dt = lastMs_ < 0 ? 0 : std::min((nowMs - lastMs_) / 1000.0, kLongestFrame);
    lastMs_ = nowMs;
    if (!homeIn_) homeIn_ = jsSceneReady(kHome);
    if (!homeIn_) dt = std::clamp(kClockBeforeHomeArrives - clock_, 0.0, dt);
    return dt;
}

bool WebHost::frame(double nowMs) {
    if (finished()) return false;
    const Seconds dt = step(nowMs);
    clock_ += dt;
    trace_.setTime(clock_);
    // The game waits beneath the grown-up gate and goes on where it was.
    platform_.frame();
    game_.hold({.clock = platform_.gateUp()});
    game_.frame(dt);
    if (finished()) return false;
    showWaiting();
    if (!holds_) renderer_.drawFrame(game_.director);
    return true;
}

Vec2 WebHost::toDesign(long x, long y) const { return game_.view.screenToDesign({float(x), float(y)}); }

void WebHost::back() {
    if (platform_.gateUp())
        platform_.cancelGate();
    else
        game_.director.keyReleased(design::kBackKey);
}

void WebHost::dump() { record::dumpScene(game_.director, trace_); }

void WebHost::setHold(Hold reason, bool on) {
    const bool wasHeld = holds_ != 0;
    holds_ = on ? (holds_ | reason) : (holds_ & ~unsigned(reason));
    const bool held = holds_ != 0;
    if (held == wasHeld) return;
    jsHoldSound(held);
    // Before the launch only the reason is kept; launch() sends the game to the background then.
    if (!launched_) return;
    if (held)
        game_.enterBackground();
    else
        game_.enterForeground();
}

EM_BOOL WebHost::onTouch(int type, const EmscriptenTouchEvent* e, void* self) {
    auto& host = *static_cast<WebHost*>(self);
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        const Vec2 p = host.toDesign(t.targetX, t.targetY);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            host.game_.director.touchBegan(host.fingers_.begin(t.identifier), p);
        } else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
            if (const int id = host.fingers_.find(t.identifier); id >= 0) host.game_.director.touchMoved(id, p);
        } else if (const int id = host.fingers_.end(t.identifier); id >= 0) {
            host.game_.director.touchEnded(id, p);
        }
    }
    // Taken: no scrolling, no zoom and no mouse events made up from the touch.
    return EM_TRUE;
}

EM_BOOL WebHost::onMouse(int type, const EmscriptenMouseEvent* e, void* self) {
    auto& host = *static_cast<WebHost*>(self);
    const Vec2 p = host.toDesign(e->targetX, e->targetY);
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        if (host.mouseDown_) return EM_TRUE;
        host.mouseDown_ = true;
        host.game_.director.touchBegan(kMouseTouch, p);
    } else if (!host.mouseDown_) {
        return EM_FALSE;
    } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        host.game_.director.touchMoved(kMouseTouch, p);
    } else if (e->buttons == 0) {
        host.mouseDown_ = false;
        host.game_.director.touchEnded(kMouseTouch, p);
    }
    return EM_TRUE;
}

EM_BOOL WebHost::onKey(int, const EmscriptenKeyboardEvent* e, void* self) {
    auto& host = *static_cast<WebHost*>(self);
    if (host.platform_.gateUp()) {
        // Keys belong to the gate while it is up; the back key cancels it.
        if (isBackKey(e->key)) host.platform_.cancelGate();
        return EM_TRUE;
    }
    host.game_.director.keyReleased(isBackKey(e->key) ? design::kBackKey : int(e->keyCode));
    return isBackKey(e->key) ? EM_TRUE : EM_FALSE;
}

EM_BOOL WebHost::onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
    static_cast<WebHost*>(self)->setHold(kPageHidden, e->hidden);
    return EM_FALSE;
}

EM_BOOL WebHost::onResize(int, const EmscriptenUiEvent*, void* self) {
    static_cast<WebHost*>(self)->fitCanvas();
    return EM_FALSE;
}

// Taken (the default prevented), so the browser offers the context back.
EM_BOOL WebHost::onContextLost(int, const void*, void* self) {
    static_cast<WebHost*>(self)->setHold(kContextLost, true);
    return EM_TRUE;
}

// Everything on the GPU is gone: the renderer has the backend make its program and buffers
// again and sends every texture again; the game goes on where it was.
EM_BOOL WebHost::onContextRestored(int, const void*, void* self) {
    auto& host = *static_cast<WebHost*>(self);
    if (!host.backend_.restore()) {
        fatal(host.backend_.problem());
    }
    host.renderer_.rebuildTextures();
    host.setHold(kContextLost, false);
    return EM_TRUE;
}

}  // namespace ck::web
