// A director wired to the headless host's recording fakes, with no scene and
// a folder of tiny pictures: what the bridge and the effects call, as events.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Director.hpp"
#include "platform/record/RecordingServices.hpp"
#include "platform/record/Trace.hpp"

namespace gametest {

using Json = nlohmann::json;

// A FILE* that writes into memory.
class MemoryFile {
public:
    MemoryFile();
    ~MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    std::FILE* file() const { return file_; }
    std::string text();

private:
    char* buffer_ = nullptr;
    std::size_t size_ = 0;
    std::FILE* file_ = nullptr;
};

class Recorder {
public:
    Recorder();
    ~Recorder();
    ck::Director& director() { return *director_; }
    ck::record::RecordingAds& ads() { return ads_; }

    // The events recorded since the last call.
    std::vector<Json> take();
    // A scene run as the first scene, for nodes whose actions should step.
    ck::Scene* runScene();
    // Runs n frames of 1/60 s.
    void frames(int n);

    // Writes a w x h PNG named `file` into the picture folder.
    void writePicture(const std::string& file, int w, int h);
    std::filesystem::path dir;

private:
    MemoryFile out_;
    ck::record::Trace trace_{out_.file()};
    ck::record::RecordingAudio audio_{trace_};
    ck::record::RecordingAds ads_{trace_};
    ck::record::RecordingPlatform platform_{trace_};
    std::unique_ptr<ck::Director> director_;
    std::size_t read_ = 0;
};

constexpr double kFrame = 1.0 / 60;

}  // namespace gametest
