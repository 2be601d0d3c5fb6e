// The web build's entry: starts the host on the page's canvas, runs it on the
// browser's animation frames, and gives the page its calls into the game.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/Errors.hpp"
#include "platform/core/Game.hpp"
#include "platform/web/WebHost.hpp"

EM_JS(void, jsFatal, (const char* message), { Module.ck.fatal(UTF8ToString(message)); });

// The page's ?scene=NAME, as the headless host's --scene; empty for the splash.
EM_JS(char*, jsSceneParameter, (), {
    var name = new URLSearchParams(window.location.search).get("scene") || "";
    var size = lengthBytesUTF8(name) + 1;
    var out = _malloc(size);
    stringToUTF8(name, out, size);
    return out;
});

namespace {

constexpr const char* kCanvas = "#canvas";
// Where the file packager puts the built asset folder in the module's file system.
constexpr const char* kAssetDir = "/assets";

std::unique_ptr<ck::web::WebHost>& host() {
    static std::unique_ptr<ck::web::WebHost> theHost;
    return theHost;
}

EM_BOOL frame(double nowMs, void*) { return host()->frame(nowMs) ? EM_TRUE : EM_FALSE; }

std::string sceneParameter() {
    char* raw = jsSceneParameter();
    std::string name(raw);
    std::free(raw);
    return name;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void cookaboo_back() {
    if (host()) host()->back();
}

EMSCRIPTEN_KEEPALIVE void cookaboo_dump() {
    if (host()) host()->dump();
}

// A press on the grown-up gate's element, at a point of the design space.
EMSCRIPTEN_KEEPALIVE void cookaboo_gate_press(float x, float y) {
    if (host()) host()->pressGate({x, y});
}
}

int main() {
    // A missing picture stops the game with its message on the page as well as in the console.
    ck::setFatalHandler([](const std::string& message) { jsFatal(message.c_str()); });

    SceneFactory first = nullptr;
    if (std::string error; !ck::core::findFirstScene(sceneParameter(), first, error)) {
        jsFatal(error.c_str());
        return 2;
    }
    host() = std::make_unique<ck::web::WebHost>(kCanvas, kAssetDir);
    if (!host()->ready()) {
        jsFatal(host()->problem().c_str());
        return 1;
    }
    host()->launch(first);
    emscripten_request_animation_frame_loop(&frame, nullptr);
    return 0;
}
