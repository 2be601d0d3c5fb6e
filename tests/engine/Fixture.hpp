// A director with silent services and a folder of tiny pictures, for engine tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Action.hpp"
#include "engine/Director.hpp"
#include "engine/Node.hpp"

namespace enginetest {

// Writes a solid w x h PNG named `file` into `dir`.
void writePicture(const std::filesystem::path& dir, const std::string& file, int w, int h);

class EngineFixture {
public:
    EngineFixture();
    ~EngineFixture();
    ck::Director& director() { return *director_; }
    // Runs n frames of 1/60 s.
    void frames(int n);
    // A scene with a name, run as the first scene; returns it.
    ck::Scene* runScene(const std::string& name = "Test");

    std::filesystem::path dir;

private:
    ck::SilentAudio audio_;
    ck::NoAds ads_;
    ck::NoPlatform platform_;
    std::unique_ptr<ck::Director> director_;
};

constexpr double kFrame = 1.0 / 60;

// A running scene with one node to run actions on, and the frames in which marks fired.
struct ActionFixture : EngineFixture {
    ck::Scene* scene = runScene();
    ck::Node* node = scene->addChild(ck::Node::create());
    std::vector<std::uint64_t> firedAt;  // frame numbers
    ck::ActionPtr mark() {
        return ck::call([this] { firedAt.push_back(director().frames()); });
    }
};

}  // namespace enginetest
