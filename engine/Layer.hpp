// Scenes and layers: a scene is the root of what is on screen; a layer is
// where a scene's code lives and where key releases arrive.
#pragma once

#include <memory>
#include <string>

#include "engine/Node.hpp"

namespace ck {

class Layer : public Node {
public:
    // The keypad switch: with it on, key releases reach keyReleased.
    void setKeypadEnabled(bool on) { keypad_ = on; }
    bool isKeypadEnabled() const { return keypad_; }
    bool takesKeys() const override { return keypad_; }

private:
    bool keypad_ = false;
};

class Scene : public Node {
public:
    static std::unique_ptr<Scene> create(std::string name = {}) {
        auto scene = std::make_unique<Scene>();
        scene->setName(std::move(name));
        return scene;
    }
};

// Makes a scene (each scene class has one).
using SceneMaker = std::unique_ptr<Scene> (*)();

}  // namespace ck
