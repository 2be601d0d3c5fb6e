// What the headless and web hosts write of the scenes: every change of scene as it
// happens, and the running scene's node tree when a dump is asked for.
#pragma once

#include "engine/Director.hpp"
#include "platform/record/Trace.hpp"

namespace ck::record {

// Writes every change of scene to the trace.
class SceneTracer : public SceneObserver {
public:
    explicit SceneTracer(Trace& trace) : trace_(trace) {}
    void sceneRun(const Scene& s) override;
    void sceneReplaceRequested(const Scene& s, Seconds fade) override;
    void sceneEntered(const Scene& s) override;

private:
    Trace& trace_;
};

// Writes the running scene's node tree as a dump event.
void dumpScene(Director& director, Trace& trace);

}  // namespace ck::record
