/*
 * Shows one picture for a fixed time, then moves on to Home. init() starts a timed action on the
 * picture, and the end of that action calls leave().
 */
#include "app/SplashScene.hpp"

#include "app/Exports.hpp"
#include "engine/Action.hpp"
#include "engine/Director.hpp"
#include "engine/Sprite.hpp"
#include "scenes/front/Home.hpp"
#include "toolkit/DesignSpace.hpp"

namespace {
using design::kCentre;
constexpr ck::Seconds kShowFor = 1.5;
constexpr ck::Seconds kFadeToHome = 0.8;
}  // namespace

std::unique_ptr<ck::Scene> splashScene::createScene() {
    auto scene = ck::Scene::create("splashScene");
    auto layer = ck::makeNoThrow<splashScene>();
    // If the layer is null or init() fails, the scene is still returned, but empty.
    if (layer && layer->init()) scene->addChild(std::move(layer), 0);
    return scene;
}

bool splashScene::init() {
    auto picture = ck::Sprite::create("splash.jpg");
    // Taken before addChild() below, since the move leaves `picture` null.
    spritebg = picture.get();
    picture->setPosition(kCentre);
    // A move to where it already stands: the picture holds still for 1.5 s.
    picture->runAction(ck::seq(ck::moveTo(kShowFor, kCentre), ck::call([this] { leave(); })));
    addChild(std::move(picture), 1);
    return true;
}

void splashScene::leave() { ck::director().replaceScene(Home::createScene(), kFadeToHome); }
