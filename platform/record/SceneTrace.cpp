/*
 * Writes scene changes as events when the observer is told of them, and on request the running
 * scene's nodes as one JSON array. A replacement's request and the entering of a scene are
 * separate events.
 */
#include "platform/record/SceneTrace.hpp"

#include "engine/Inspect.hpp"

namespace ck::record {

void SceneTracer::sceneRun(const Scene& s) { trace_.begin("scene").field("op", "run").field("scene", s.name()).end(); }

void SceneTracer::sceneReplaceRequested(const Scene& s, Seconds fade) {
    trace_.begin("scene").field("op", "replace").field("scene", s.name()).field("fade", fade).end();
}

void SceneTracer::sceneEntered(const Scene& s) {
    trace_.begin("scene").field("op", "enter").field("scene", s.name()).end();
}

void dumpScene(Director& director, Trace& trace) {
    Scene* scene = director.runningScene();
    std::string nodes = "[";
    // With no running scene the dump is still written, with an empty scene name and `[]` for
    // nodes.
    if (scene) {
        bool first = true;
        for (const Node* child : scene->sortedChildren()) {
            if (!first) nodes += ',';
            first = false;
            appendNodeJson(nodes, *child);
        }
    }
    nodes += ']';
    // The array goes in through raw, because field would quote it as a string.
    trace.begin("dump")
        .field("scene", scene ? std::string_view(scene->name()) : std::string_view())
        .raw("nodes", nodes)
        .end();
}

}  // namespace ck::record
