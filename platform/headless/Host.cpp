#include "platform/headless/Host.hpp"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/Launch.hpp"
#include "engine/Application.hpp"
#include "engine/Director.hpp"
#include "engine/Errors.hpp"
#include "engine/Inspect.hpp"
#include "platform/headless/Fakes.hpp"
#include "platform/headless/Screenshot.hpp"
#include "platform/headless/Script.hpp"

namespace ck::headless {

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kBadInput = 2;

class SceneTracer : public SceneObserver {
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

int badInput(const std::string& message) {
    std::cerr << "cookaboo: " << message << "\n";
    return kBadInput;
}

void dump(Director& director, Trace& trace) {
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
    trace.begin("dump").field("scene", scene ? std::string_view(scene->name()) : std::string_view()).raw("nodes", nodes).end();
}

}  // namespace

int run(const Options& options) {
    // Everything is checked before anything runs.
    ParseResult script;
    if (!options.scriptPath.empty()) {
        if (options.scriptPath == "-") {
            script = parseScript(std::cin);
        } else {
            std::ifstream in(options.scriptPath);
            if (!in) return badInput("cannot read script \"" + options.scriptPath + "\"");
            script = parseScript(in);
        }
        if (script.error)
            return badInput("script line " + std::to_string(script.error->line) + ": " + script.error->message);
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(options.assetDir, ec))
        return badInput("asset folder \"" + options.assetDir + "\" does not exist");
    SceneFactory first = nullptr;
    if (!options.scene.empty()) {
        first = findScene(options.scene);
        if (!first) {
            std::string known;
            for (auto& e : sceneTable()) known += " " + std::string(e.name);
            return badInput("unknown scene \"" + options.scene + "\" (known:" + known + ")");
        }
    }

    std::FILE* traceFile = nullptr;
    if (options.tracePath == "-") {
        traceFile = stdout;
    } else if (!options.tracePath.empty()) {
        traceFile = std::fopen(options.tracePath.c_str(), "w");
        if (!traceFile) return badInput("cannot write trace \"" + options.tracePath + "\"");
    }

    int status = 0;
    {
        Trace trace(traceFile);
        RecordingAudio audio(trace);
        RecordingAds ads(trace);
        RecordingPlatform platform(trace);
        SceneTracer tracer(trace);
        auto previousFatal = setFatalHandler([&trace](const std::string&) { trace.flush(); });

        Director director({&audio, &ads, &platform}, options.assetDir);
        director.setSceneObserver(&tracer);
        View view;
        director.setView(&view);

        nativeStart();
        Application* app = Application::instance();
        setFirstScene(first);
        if (app) app->didFinishLaunching();

        auto finished = [&] { return platform.exitStatus() || director.hasEnded(); };
        std::size_t next = 0;
        const auto& commands = script.commands;
        bool quit = false;
        for (long frame = 1; !quit && !finished() && next < commands.size(); ++frame) {
            const double end = frame * kFrame;
            trace.setTime(end);
            // Lines due by the end of this frame arrive at its start.
            while (next < commands.size() && commands[next].time <= end + 1e-9 && !quit && !finished()) {
                const Command& c = commands[next++];
                switch (c.kind) {
                    case Command::Kind::Tap:
                        director.touchBegan(0, c.point);
                        director.touchEnded(0, c.point);
                        break;
                    case Command::Kind::Press: director.touchBegan(0, c.point); break;
                    case Command::Kind::Release: director.touchEnded(0, c.point); break;
                    case Command::Kind::Key: director.keyReleased(c.keyCode); break;
                    case Command::Kind::Background:
                        if (app) app->didEnterBackground();
                        break;
                    case Command::Kind::Foreground:
                        if (app) app->willEnterForeground();
                        break;
                    case Command::Kind::Dump: dump(director, trace); break;
                    case Command::Kind::Screenshot: {
                        std::string error;
                        if (!writeScreenshot(director, c.file, error)) {
                            trace.flush();
                            std::cerr << "cookaboo: script line " << c.line << ": screenshot: " << error << "\n";
                            status = kBadInput;
                            quit = true;
                        }
                        break;
                    }
                    case Command::Kind::Ads: ads.force(c.placement, c.ready); break;
                    case Command::Kind::Quit: quit = true; break;
                }
            }
            if (!quit && !finished()) director.tick(kFrame);
        }
        if (platform.exitStatus() && status == 0) status = *platform.exitStatus();
        setFatalHandler(std::move(previousFatal));
        trace.flush();
    }
    if (traceFile && traceFile != stdout) std::fclose(traceFile);
    return status;
}

}  // namespace ck::headless
