// The frame every scene after the splash is built on: the static factory and
// creation function, the head of the build (an optional advertisement
// message, then one swallowing touch listener), the back key at the end of
// the build, and the key handling of the scene's row in FrameRules.
#pragma once

#include <memory>

#include "engine/Director.hpp"
#include "engine/Touch.hpp"
#include "toolkit/FrameRules.hpp"

class SceneFrameBase : public ck::Layer {
public:
    void keyReleased(int keyCode) override;

protected:
    explicit SceneFrameBase(const FrameRules& rules) : rules_(rules) {}

    // The head of the build, the scene's own build, the back key.
    bool initFrame();
    virtual void build() = 0;
    // Handler for a beginning touch; what it does is the scene's own. The touch is never claimed,
    // so no move or end of it follows and menus beneath still take it.
    virtual void touchBegan(ck::Vec2 location) = 0;
    // The field holding the effect id of the scene's held sound (the cooking
    // loop or the applause), or null for a scene that keeps none.
    virtual const ck::EffectId* heldSound() const { return nullptr; }
    // Home's back key opens and closes the quit dialog instead.
    virtual void backKeyInHome() {}

    // The back key has been handled; the scene is on its way to Home.
    bool leaving = false;

private:
    const FrameRules& rules_;
};

template <class Derived>
class SceneFrame : public SceneFrameBase {
public:
    // A new scene holding one newly built instance; an empty scene if the build fails.
    static std::unique_ptr<ck::Scene> createScene() {
        auto scene = ck::Scene::create(std::string(Derived::kRules.sceneName));
        if (auto layer = create()) scene->addChild(std::move(layer), 0);
        return scene;
    }
    // The built layer, or null when it cannot be made.
    static std::unique_ptr<Derived> create() {
        auto layer = ck::makeNoThrow<Derived>();
        if (!layer || !layer->initFrame()) return nullptr;
        return layer;
    }

protected:
    SceneFrame() : SceneFrameBase(Derived::kRules) {}
};
