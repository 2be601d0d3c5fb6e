// The director runs the frame: it owns the running scene and the fade
// between scenes, steps actions and particles, delivers input, and holds the
// services and the texture cache. There is one per process (`director()`).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets.hpp"
#include "engine/Layer.hpp"
#include "engine/Services.hpp"
#include "engine/Texture.hpp"
#include "engine/Touch.hpp"
#include "engine/View.hpp"

namespace ck {

// Told about every change of scene (hosts trace them).
class SceneObserver {
public:
    virtual ~SceneObserver() = default;
    virtual void sceneRun(const Scene&) {}
    virtual void sceneReplaceRequested(const Scene&, Seconds) {}
    virtual void sceneEntered(const Scene&) {}
};

// Asked before a scene is made, by a host whose pictures arrive while the game runs (a web page).
class SceneGate {
public:
    virtual ~SceneGate() = default;
    // Whether every file the scene `make` builds needs is in.
    virtual bool ready(SceneMaker make) = 0;
};

struct Services {
    Audio* audio = nullptr;
    AdClient* ads = nullptr;
    Platform* platform = nullptr;
    // Where pictures are read; null: plain files in the director's asset folder.
    const AssetReader* assets = nullptr;
};

class Director {
public:
    // Pictures are read through services.assets, or else as plain files from `assetDir`.
    Director(Services services, std::string assetDir);
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    static Director* current();

    // --- Scenes ---------------------------------------------------------------
    void runWithScene(std::unique_ptr<Scene> scene);
    // Replaces the running scene through a fade of `fade` seconds (out to black,
    // then in). Takes effect at the end of the frame; a later request in the same
    // frame or during a running fade replaces the earlier one.
    void replaceScene(std::unique_ptr<Scene> scene, Seconds fade);
    // Runs `go` (which makes the scene of `make` and replaces the running one with it) at once, or,
    // while the gate says its files are not in, at the first frame they are; the running scene
    // takes no input meanwhile. A later call takes the place of a waiting one.
    void whenSceneReady(SceneMaker make, std::function<void()> go);
    // The scene the game waits for (null when none).
    SceneMaker waitingScene() const { return waiting_ ? waitingMake_ : nullptr; }
    void setSceneGate(SceneGate* gate) { gate_ = gate; }
    // The scene that acts: during a fade the incoming one.
    Scene* runningScene() const;
    // During a fade, the frozen scene on its way out.
    Scene* outgoingScene() const { return fading_ ? outgoing_.get() : nullptr; }
    bool inTransition() const { return fading_; }
    // 0..1 through the fade (0.5 is all black).
    float transitionProgress() const;
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    // --- View and timing ------------------------------------------------------
    View& view() { return *view_; }
    void setView(View* view) { view_ = view ? view : &ownView_; }
    void setDisplayStats(bool on) { stats_ = on; }
    bool isDisplayingStats() const { return stats_; }
    void setAnimationInterval(Seconds interval) { interval_ = interval; }
    Seconds animationInterval() const { return interval_; }
    // Background and foreground: while stopped, nothing moves and no input arrives.
    // Stopping ends every touch in progress as a cancelled touch, since its release will never come.
    void stopAnimation();
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    // --- The frame ------------------------------------------------------------
    // One frame of dt seconds: the fade, then actions and particles, then a requested replacement.
    void tick(Seconds dt);
    std::uint64_t frames() const { return frames_; }
    // Seconds the game has run: the frames' time, without the time spent in the background.
    Seconds playTime() const { return playTime_; }

    // --- Input (design space) ---------------------------------------------------
    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    // Every claimed touch ends as cancelled: its listeners return to rest and nothing is activated.
    void cancelAllTouches();
    void keyReleased(int keyCode);

    // --- Services ---------------------------------------------------------------
    Audio& audio() { return *services_.audio; }
    AdClient& ads() { return *services_.ads; }
    Platform& platform() { return *services_.platform; }
    TextureCache& textures() { return textures_; }
    void setSceneObserver(SceneObserver* observer) { observer_ = observer; }

    // Every node of a tree in drawing order (children with negative z before their parent).
    static void collectInDrawOrder(Node& root, std::vector<Node*>& out);

private:
    bool acceptsInput() const;
    void startPendingReplacement();
    void goOnIfSceneReady();

    Services services_;
    FolderAssets folder_;
    TextureCache textures_;
    View ownView_;
    View* view_ = &ownView_;
    SceneObserver* observer_ = nullptr;
    SceneGate* gate_ = nullptr;
    SceneMaker waitingMake_ = nullptr;
    std::function<void()> waiting_;

    std::unique_ptr<Scene> running_;
    std::unique_ptr<Scene> outgoing_;
    std::unique_ptr<Scene> pending_;
    Seconds pendingFade_ = 0;
    bool fading_ = false;
    Seconds fadeDuration_ = 0, fadeElapsed_ = 0;

    bool stats_ = false;
    bool animating_ = true;
    bool ended_ = false;
    Seconds interval_ = 1.0 / 60;
    std::uint64_t frames_ = 0;
    Seconds playTime_ = 0;

    // A listener is reached only while its node lives: a node removed with a finger on it takes its claims along.
    struct Claim {
        int touchId;
        TouchListener* listener;
        std::weak_ptr<void> node;  // the listener's node's lifetime
        Vec2 location;             // where the touch was last seen
        bool live() const { return !node.expired(); }
    };
    // Takes the claims of touch `id` out, in order, before any of their handlers runs (one may start a new touch).
    std::vector<Claim> takeClaims(int id);
    // Ends the claims of touch `id` as cancelled (a touch that begins again before its end).
    void cancelClaims(int id);
    std::vector<Claim> claims_;
    std::vector<Node*> scratch_;
};

// The director of the process.
Director& director();

}  // namespace ck
