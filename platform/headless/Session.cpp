#include "platform/headless/Session.hpp"

#include "engine/Application.hpp"
#include "engine/Inspect.hpp"
#include "platform/headless/Screenshot.hpp"

namespace ck::headless {

class Session::SceneTracer : public SceneObserver {
public:
    explicit SceneTracer(Trace& trace) : trace_(trace) {}
    void sceneRun(const Scene& s) override { trace_.begin("scene").field("op", "run").field("scene", s.name()).end(); }
    void sceneReplaceRequested(const Scene& s, Seconds fade) override {
        trace_.begin("scene").field("op", "replace").field("scene", s.name()).field("fade", fade).end();
    }
    void sceneEntered(const Scene& s) override {
        trace_.begin("scene").field("op", "enter").field("scene", s.name()).end();
    }

private:
    Trace& trace_;
};

Session::Session(std::FILE* traceOut, const std::string& assetDir, SceneFactory first, int density)
    : trace(traceOut), director({&audio, &pacedAds, &platform}, assetDir), tracer_(std::make_unique<SceneTracer>(trace)) {
    director.textures().setDensity(density);
    director.setSceneObserver(tracer_.get());
    director.setView(&view);
    trace.setTime(0);
    nativeStart();
    app_ = Application::instance();
    setFirstScene(first);
    if (app_) app_->didFinishLaunching();
    trace.setTime(frameEnd());
}

Session::~Session() {
    director.setSceneObserver(nullptr);
    trace.flush();
}

bool Session::deliver(const Command& c, std::string& error) {
    using K = Command::Kind;
    switch (c.kind) {
        case K::Tap:
            director.touchBegan(0, c.point);
            director.touchEnded(0, c.point);
            break;
        case K::Press: director.touchBegan(0, c.point); break;
        case K::Release: director.touchEnded(0, c.point); break;
        case K::Key: director.keyReleased(c.keyCode); break;
        case K::Background:
            if (app_) app_->didEnterBackground();
            break;
        case K::Foreground:
            if (app_) app_->willEnterForeground();
            break;
        case K::Dump: dumpScene(director, trace); break;
        case K::Screenshot:
            if (!writeScreenshot(director, c.file, error)) return false;
            break;
        case K::Ads: ads.force(c.placement, c.ready); break;
        case K::Quit: break;
    }
    return true;
}

void Session::runFrame() {
    director.tick(kFrameSeconds);
    ++frame_;
    trace.setTime(frameEnd());
}

void dumpScene(Director& director, Trace& trace) {
    Scene* scene = director.runningScene();
    std::string nodes = "[";
    if (scene) {
        bool first = true;
        for (const Node* child : scene->sortedChildren()) {
            if (!first) nodes += ',';
            first = false;
            appendNodeJson(nodes, *child);
        }
    }
    nodes += ']';
    trace.begin("dump")
        .field("scene", scene ? std::string_view(scene->name()) : std::string_view())
        .raw("nodes", nodes)
        .end();
}

}  // namespace ck::headless
