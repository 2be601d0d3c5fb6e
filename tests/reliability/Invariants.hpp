// What must hold all along a game, whatever the child does: checked from the
// trace as it is written and from the engine's object counts.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/Session.hpp"

namespace reliability {

struct Violation {
    std::string rule;  // a short name, the same for the same fault
    std::string detail;
    double time = 0;
};

class InvariantChecker {
public:
    // Watches the session's trace from now on.
    explicit InvariantChecker(ck::headless::Session& session);
    ~InvariantChecker();
    // Call after every frame.
    void afterFrame();
    const std::optional<Violation>& violation() const { return violation_; }
    // How often each scene became the running one.
    const std::map<std::string, int>& scenesEntered() const { return entered_; }

    // Counts the engine holds now.
    struct Counts {
        long nodes = 0, actions = 0, listeners = 0, textures = 0;
        // The texture cache keeps what it loaded, so it only has to stay bounded.
        bool sameScene(const Counts& o) const {
            return nodes == o.nodes && actions == o.actions && listeners == o.listeners;
        }
    };
    Counts counts() const;

private:
    void onLine(std::string_view line);
    void fail(std::string rule, std::string detail);

    ck::headless::Session& session_;
    std::optional<Violation> violation_;
    double lastTime_ = 0;

    struct Loop {
        std::string file;
        const ck::Scene* owner;
    };
    std::map<unsigned, Loop> loops_;
    // Counts when each scene was entered, by scene name and fade.
    std::map<std::string, Counts> enterCounts_;
    std::map<std::string, int> entered_;
    bool homeBuiltThisFrame_ = false;
    std::vector<std::string> musicThisFrame_;
    std::string sceneAtFrameStart_;
    std::string lastReplaceFade_;
};

}  // namespace reliability
