// The director: the running scene and the fade between scenes, the frame, and
// input delivered topmost first.
#include "engine/Director.hpp"

#include <algorithm>
#include <cassert>

#include "engine/Errors.hpp"

namespace ck {

namespace {
Director* g_director = nullptr;
}  // namespace

// folder_ has to stay declared before textures_, which is handed it when the host gives no reader.
Director::Director(Services services, std::string assetDir)
    : services_(services), folder_(std::move(assetDir)), textures_(services.assets ? *services.assets : folder_) {
    g_director = this;
}

Director::~Director() {
    // Scenes go first: their nodes point at textures and services.
    waiting_ = nullptr;
    pending_.reset();
    outgoing_.reset();
    running_.reset();
    // A director made later has already taken the place, and must keep it when this one goes.
    if (g_director == this) g_director = nullptr;
}

Director* Director::current() { return g_director; }

Director& director() {
    if (!g_director) fatal("no director is running");
    return *g_director;
}

// Swaps at once, without a fade. The old scene is destroyed here, so this must not be called from
// one of its own callbacks.
void Director::runWithScene(std::unique_ptr<Scene> scene) {
    running_ = std::move(scene);
    claims_.clear();
    if (observer_ && running_) observer_->sceneRun(*running_);
}

void Director::replaceScene(std::unique_ptr<Scene> scene, Seconds fade) {
    if (!scene) return;
    if (observer_) observer_->sceneReplaceRequested(*scene, fade);
    // Only parked, because the caller is often a callback of the running scene, which has to
    // outlive it. With no running scene there is nothing to protect, and the new one starts
    // straight away.
    pending_ = std::move(scene);
    pendingFade_ = fade;
    if (!running_) startPendingReplacement();
}

void Director::whenSceneReady(SceneMaker make, std::function<void()> go) {
    if (!gate_ || gate_->ready(make)) {
        waiting_ = nullptr;
        go();
        return;
    }
    waitingMake_ = make;
    waiting_ = std::move(go);
}

void Director::goOnIfSceneReady() {
    if (!waiting_ || !gate_->ready(waitingMake_)) return;
    // Moved out and cleared before it runs, so `go` can register another wait without it being
    // wiped afterwards.
    auto go = std::move(waiting_);
    waiting_ = nullptr;
    go();
}

Scene* Director::runningScene() const { return running_.get(); }

float Director::transitionProgress() const {
    if (!fading_) return 0;
    // A fade of zero length counts as complete, which also avoids dividing by zero. 1.5 s into a 2
    // s fade gives 0.75.
    return fadeDuration_ > 0 ? float(std::min<Seconds>(1, fadeElapsed_ / fadeDuration_)) : 1.0f;
}

void Director::startPendingReplacement() {
    if (!pending_) return;
    claims_.clear();
    if (fading_) {
        // A new request during a fade takes the place of the scene that was coming in.
        running_ = std::move(pending_);
    } else {
        outgoing_ = std::move(running_);
        running_ = std::move(pending_);
        // The first scene has nothing to fade from, so it counts as entered right away; otherwise
        // tick() reports it when the fade ends.
        fading_ = outgoing_ != nullptr;
    }
    fadeDuration_ = pendingFade_;
    // Also restarts the clock when the incoming scene was swapped in the middle of a fade.
    fadeElapsed_ = 0;
    if (!fading_ && observer_) observer_->sceneEntered(*running_);
}

void Director::collectInDrawOrder(Node& root, std::vector<Node*>& out) {
    // Most nodes are leaves: their order needs no look at the sorted list.
    if (root.childCount() == 0) {
        out.push_back(&root);
        return;
    }
    const auto& kids = root.sortedChildren();
    std::size_t i = 0;
    // Relies on the children being sorted by rising z. With z of -1, 0 and 2 the order is -1, the
    // parent, 0, 2, each child bringing its whole subtree.
    for (; i < kids.size() && kids[i]->localZ() < 0; ++i) collectInDrawOrder(*kids[i], out);
    out.push_back(&root);
    for (; i < kids.size(); ++i) collectInDrawOrder(*kids[i], out);
}

void Director::tick(Seconds dt) {
    if (!animating_ || ended_) return;
    ++frames_;
    playTime_ += dt;

    if (fading_) fadeElapsed_ += dt;
    // Runs before the walk over the nodes, so a replacement requested by `go` still takes effect
    // at the end of this same frame.
    goOnIfSceneReady();

    Node::beginPass();
    const std::uint64_t pass = Node::currentPass();
    Node::inPass_ = true;
    if (running_) {
        scratch_.clear();
        collectInDrawOrder(*running_, scratch_);
        // A copy: callbacks may add nodes, which wait for the next frame.
        std::vector<Node*> nodes;
        // Swapping leaves scratch_ free for input calls made from a callback, and swapping back
        // keeps its storage for the next frame.
        nodes.swap(scratch_);
        for (Node* n : nodes) {
            n->stepActions(dt, pass);
            n->update(dt);
        }
        nodes.swap(scratch_);
    }
    Node::inPass_ = false;
    // Waits until the walk is over, since `nodes` holds plain pointers.
    Node::flushRemovals();

    // The small tolerance absorbs rounding: ten steps of 0.1 add up to slightly less than 1 and
    // would otherwise cost one more frame.
    if (fading_ && fadeElapsed_ + 1e-9 >= fadeDuration_) {
        fading_ = false;
        outgoing_.reset();
        if (observer_ && running_) observer_->sceneEntered(*running_);
    }
    // Comes after the fade's end, so a request made in the fade's last frame starts a new fade out
    // of the scene just entered, instead of replacing it unseen.
    startPendingReplacement();
}

bool Director::acceptsInput() const { return animating_ && !ended_ && !fading_ && running_ && !waiting_; }

void Director::touchBegan(int id, Vec2 location) {
    if (!acceptsInput()) return;
    // The same id beginning again means its release was missed, so the old claims end first. Their
    // handlers may end the game, hence the second check.
    cancelClaims(id);
    if (ended_) return;
    scratch_.clear();
    collectInDrawOrder(*running_, scratch_);
    std::vector<Claim> asked;
    // Topmost-drawn first.
    for (auto it = scratch_.rbegin(); it != scratch_.rend(); ++it)
        for (auto& l : (*it)->touchListeners())
            if (l->enabled) asked.push_back({id, l.get(), (*it)->lifetime(), location});
    Touch touch{id, location};
    for (Claim& c : asked) {
        // A handler asked before may have removed this listener's node.
        if (!c.live()) continue;
        bool claimed = c.listener->began && c.listener->began(touch);
        // A handler may have ended the game (a replacement waits for the frame's end).
        if (ended_) return;
        // A listener that claims without swallowing lets those below it be asked too, so one touch
        // can hold several claims. A node gone during its own handler gets none.
        if (claimed && c.live()) {
            const bool swallow = c.listener->swallow;
            claims_.push_back(std::move(c));
            if (swallow) break;
        }
    }
}

void Director::touchMoved(int id, Vec2 location) {
    if (!acceptsInput()) return;
    Touch touch{id, location};
    for (Claim& c : claims_)
        if (c.touchId == id) c.location = location;
    // Handlers may change claims_, so the loop runs over a copy. The locations are stored before
    // that, because a later cancel reports the last one.
    auto claims = claims_;
    for (const Claim& c : claims)
        if (c.touchId == id && c.live() && c.listener->moved) c.listener->moved(touch);
}

std::vector<Director::Claim> Director::takeClaims(int id) {
    std::vector<Claim> claims;
    for (const Claim& c : claims_)
        if (c.touchId == id) claims.push_back(c);
    std::erase_if(claims_, [id](const Claim& c) { return c.touchId == id; });
    return claims;
}

void Director::touchEnded(int id, Vec2 location) {
    if (!acceptsInput()) {
        // A release that arrives while input is refused drops its claims without calling any
        // handler.
        std::erase_if(claims_, [id](const Claim& c) { return c.touchId == id; });
        return;
    }
    Touch touch{id, location};
    for (const Claim& c : takeClaims(id))
        if (c.live() && c.listener->ended) c.listener->ended(touch);
}

void Director::cancelClaims(int id) {
    for (const Claim& c : takeClaims(id))
        if (c.live() && c.listener->cancelled) c.listener->cancelled(Touch{c.touchId, c.location});
}

void Director::stopAnimation() {
    // Cleared before the cancelling, so a cancelled handler cannot begin a new touch:
    // acceptsInput() already refuses it.
    animating_ = false;
    cancelAllTouches();
}

void Director::cancelAllTouches() {
    // Taken out first: a handler may start a new touch.
    std::vector<Claim> claims;
    claims.swap(claims_);
    for (const Claim& c : claims)
        if (c.live() && c.listener->cancelled) c.listener->cancelled(Touch{c.touchId, c.location});
}

void Director::keyReleased(int keyCode) {
    if (!acceptsInput()) return;
    scratch_.clear();
    collectInDrawOrder(*running_, scratch_);
    std::vector<Node*> layers;
    for (Node* n : scratch_)
        if (n->takesKeys()) layers.push_back(n);
    // Unlike touches, a key goes to the layers in drawing order, bottom first, and none can
    // swallow it; only the game's end stops the round.
    for (Node* n : layers) {
        n->keyReleased(keyCode);
        if (ended_) return;
    }
}

}  // namespace ck
