// The web host: the game on a page's canvas. It starts the game through the
// core every host shares (director, view, native start, launch handler), runs one
// frame per animation frame of the browser, and turns the page's touches,
// mouse, keys, Back and visibility into the game's input and lifecycle. The game
// also waits (as in the background) while the page stands upright and while the
// browser has taken the WebGL context away.
#pragma once

#include <emscripten/html5.h>

#include <memory>
#include <string>

#include "app/AdPacing.hpp"
#include "app/Launch.hpp"
#include "engine/Renderer.hpp"
#include "platform/core/Game.hpp"
#include "platform/record/RecordingServices.hpp"
#include "platform/record/SceneTrace.hpp"
#include "platform/record/Trace.hpp"
#include "platform/web/TouchIds.hpp"
#include "platform/web/WebAudio.hpp"
#include "platform/web/WebGlBackend.hpp"
#include "platform/web/WebPlatform.hpp"

namespace ck::web {

class WebHost {
public:
    // Opens WebGL on the canvas; check ready() before launch().
    WebHost(std::string canvasSelector, std::string assetDir);
    ~WebHost();
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;

    bool ready() const { return backend_.ready(); }
    const std::string& problem() const { return backend_.problem(); }

    // Native start and the launch handler, with `first` as the first scene (null: the splash).
    void launch(SceneFactory first);
    // One frame at the page's clock (milliseconds); false once the game has ended.
    bool frame(double nowMs);

    // The browser's Back: the game's back key, or, while the grown-up gate is up, its cancel.
    void back();
    // A press on the grown-up gate's element, in design space.
    void pressGate(Vec2 design) { platform_.pressGate(design); }
    // Writes the running scene's tree to the trace, as the headless dump does.
    void dump();

private:
    void listen();
    void fitCanvas();
    // Why the game waits; any one of them freezes it, as the background does.
    enum Hold : unsigned { kPageHidden = 1, kUpright = 2, kContextLost = 4 };
    void setHold(Hold reason, bool on);
    Seconds step(double nowMs);
    Vec2 toDesign(long x, long y) const;
    // Tells the page which scene the game waits for (its cue shows, its packs come first).
    void showWaiting();
    bool finished() const { return platform_.exitStatus().has_value() || game_.director.hasEnded(); }

    static EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* host);
    static EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* host);
    static EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void* host);
    static EM_BOOL onVisibility(int type, const EmscriptenVisibilityChangeEvent* e, void* host);
    static EM_BOOL onResize(int type, const EmscriptenUiEvent* e, void* host);
    static EM_BOOL onContextLost(int type, const void* reserved, void* host);
    static EM_BOOL onContextRestored(int type, const void* reserved, void* host);

    std::string canvas_;
    record::Trace trace_;
    WebAudio audio_;
    record::RecordingAds ads_;
    pacing::PacedAds pacedAds_{ads_};
    WebPlatform platform_;
    core::Game game_;
    record::SceneTracer tracer_;
    WebGlBackend backend_;
    Renderer renderer_;

    // A scene is made once the page has unpacked every pack its row names.
    class PackGate : public SceneGate {
    public:
        bool ready(SceneMaker make) override;
    };
    PackGate gate_;

    TouchIds fingers_;
    bool mouseDown_ = false;
    unsigned holds_ = 0;
    bool launched_ = false;
    bool homeIn_ = false;                // the title's packs are unpacked
    SceneMaker shownWaiting_ = nullptr;  // the scene the page was last told the game waits for
    double clock_ = 0;                   // game seconds since launch
    double lastMs_ = -1;                 // the page's clock at the last frame
};

}  // namespace ck::web
