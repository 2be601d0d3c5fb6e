/*
 * Steps the game at a fixed 1/60 s a frame, with its sound, advertisements and platform requests
 * going to recording services that share one trace. The caller delivers the commands due in the
 * current frame, then calls runFrame, and repeats until finished() holds. What is traced during a
 * frame carries that frame's end time.
 */
#include "platform/headless/Session.hpp"

#include <new>

#include "engine/Shown.hpp"
#include "platform/headless/Screenshot.hpp"

namespace ck::headless {

Session::Session(std::FILE* traceOut, const std::string& assetDir, SceneFactory first, int density)
    : trace(traceOut),
      checkedAudio(audio, assetDir),
      game({&checkedAudio, &pacedAds, &platform}, assetDir),
      tracer_(trace) {
    // Density and observer are set before launch, so both are in force when the first scene
    // starts.
    director.textures().setDensity(density);
    director.setSceneObserver(&tracer_);
    trace.setTime(0);
    game.launch(first);
    // Launch events stand at 0; commands for frame 1 are stamped 1/60 s, written as 0.016666.
    trace.setTime(frameEnd());
}

Session::~Session() {
    // tracer_ is destroyed before the game that owns the director, which must not keep a pointer
    // to it.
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
    case K::Press:
        director.touchBegan(0, c.point);
        break;
    case K::Release:
        director.touchEnded(0, c.point);
        break;
    case K::Key:
        director.keyReleased(c.keyCode);
        break;
    case K::Background:
        game.enterBackground();
        break;
    case K::Foreground:
        game.enterForeground();
        break;
    case K::Dump:
        dumpScene(director, trace);
        break;
    case K::Screenshot:
        try {
            if (!writeScreenshot(director, c.file, error)) return false;
        } catch (const std::bad_alloc&) {
            error = "cannot write screenshot " + shown(c.file) + ": out of memory";
            return false;
        }
        break;
    case K::Ads:
        ads.force(c.placement, c.ready);
        break;
    // Changes nothing in the game; ending the run is left to the caller.
    case K::Quit:
        break;
    }
    return true;
}

void Session::runFrame() {
    game.frame(kFrameSeconds);
    // Counted up only after the game has run, so the frame's events keep its own end time. After
    // the first call frame_ is 2 and the trace stands at 2/60 s.
    ++frame_;
    trace.setTime(frameEnd());
    trace.frameDone();
}

}  // namespace ck::headless
