// The recording director of the game's unit tests.
#include "tests/support/Recorder.hpp"

#include <unistd.h>

#include <cstdlib>
#include <sstream>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace gametest {

// open_memstream keeps the addresses of buffer_ and size_ and writes through them later, so the
// object must stay where it was built.
MemoryFile::MemoryFile() : file_(open_memstream(&buffer_, &size_)) {}

MemoryFile::~MemoryFile() {
    // Closing may still write to the buffer, so it is freed only afterwards.
    if (file_) std::fclose(file_);
    std::free(buffer_);
}

std::string MemoryFile::text() {
    // buffer_ and size_ are brought up to date only by a flush or a close.
    std::fflush(file_);
    return std::string(buffer_, size_);
}

Recorder::Recorder() {
    static int counter = 0;
    dir = std::filesystem::temp_directory_path() /
          ("cookaboo-game-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(dir);
    director_ = std::make_unique<ck::Director>(ck::Services{&audio_, &ads_, &platform_}, dir.string());
}

Recorder::~Recorder() {
    // The director goes first, while the fakes it was given still exist and before its folder is
    // deleted.
    director_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

std::vector<Json> Recorder::take() {
    trace_.flush();
    const std::string all = out_.text();
    // text() returns the whole output each time; read_ marks where the previous call stopped.
    std::istringstream lines(all.substr(read_));
    read_ = all.size();
    std::vector<Json> events;
    for (std::string line; std::getline(lines, line);) events.push_back(Json::parse(line));
    return events;
}

ck::Scene* Recorder::runScene() {
    auto scene = ck::Scene::create("Test");
    ck::Scene* raw = scene.get();
    director_->runWithScene(std::move(scene));
    // Drops the events of starting the scene, so the next take() begins after them.
    take();
    return raw;
}

void Recorder::frames(int n) {
    for (int i = 0; i < n; ++i) director_->tick(kFrame);
}

void Recorder::writePicture(const std::string& file, int w, int h) {
    std::vector<unsigned char> rgba(std::size_t(w) * h * 4, 200);
    stbi_write_png((dir / file).c_str(), w, h, 4, rgba.data(), w * 4);
}

}  // namespace gametest
