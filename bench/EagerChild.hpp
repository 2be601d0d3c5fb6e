// An eager child for the benchmarks: plays any scene headless by tapping, each
// frame, the first item that takes the tap, so every stage that exists is played
// through without a script of its own; its accepted taps become a fixed script.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Types.hpp"
#include "platform/headless/Session.hpp"

namespace bench {

// A tap delivered at the start of frame `frame` (frames count from 1, as the session's do).
struct Tap {
    long frame = 0;
    ck::Vec2 at;
};

// The route through scenes that are menus rather than stages: on its n-th visit
// to `scene` the child taps the item of the n-th row for that scene. A scene
// with rows but none left for the visit ends the play.
struct RouteRow {
    std::string_view scene;
    std::string_view item;
};

class EagerChild {
public:
    // Watches the session's trace to tell a tap that was taken from one that was not.
    EagerChild(ck::headless::Session& session, std::vector<RouteRow> route = {});
    ~EagerChild();
    EagerChild(const EagerChild&) = delete;
    EagerChild& operator=(const EagerChild&) = delete;

    // At the start of the current frame: taps items until one takes it; true when one did.
    bool act();
    // Delivers a tap recorded before; true when it was taken again.
    bool replay(ck::Vec2 at);
    // The route has no row left for the scene now running.
    bool routeEnded() const { return routeEnded_; }
    // The running scene has asked for the next one (a way out was tapped or a callback left).
    bool sceneLeaving() const;
    const std::vector<Tap>& taps() const { return taps_; }

private:
    struct Candidate {
        std::string name;
        ck::Vec2 at;
    };
    void noteScene();
    std::vector<Candidate> candidates() const;
    bool tap(ck::Vec2 at);

    ck::headless::Session& session_;
    std::vector<RouteRow> route_;
    std::vector<Tap> taps_;
    // What the trace showed while a tap was delivered.
    bool sawPlay_ = false, sawReplace_ = false;

    // The scene instance being played and what the child did in it.
    const void* scene_ = nullptr;
    bool leaving_ = false;
    bool routeTapped_ = false;
    bool routeEnded_ = false;
    std::string_view routeItem_;
    std::map<std::string, int> visits_;
    std::map<std::string, int> taken_;       // item name: accepted taps in this scene
    std::map<std::string, long> lastTaken_;  // item name: frame of its last accepted tap
};

// Items the child never taps: the way back to the title.
inline constexpr std::string_view kNeverTapped[] = {"homeButton"};
// A tapped item rests this many frames before the child tries it again.
inline constexpr long kItemRestFrames = 30;

}  // namespace bench
