/*
 * Gives each test a director over its own temporary folder of solid pictures, and lets tests start
 * a scene and advance it in fixed steps. The constructor writes the pictures before it builds the
 * director on that folder, and the destructor drops the director before deleting the files.
 */
#include "tests/engine/Fixture.hpp"

#include <unistd.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace enginetest {

void writePicture(const std::filesystem::path& dir, const std::string& file, int w, int h) {
    std::vector<unsigned char> rgba(std::size_t(w) * h * 4, 200);
    stbi_write_png((dir / file).c_str(), w, h, 4, rgba.data(), w * 4);
}

EngineFixture::EngineFixture() {
    static int counter = 0;
    // The process id separates test programs running side by side, and the counter separates
    // fixtures within one process.
    dir = std::filesystem::temp_directory_path() /
          ("cookaboo-engine-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(dir);
    writePicture(dir, "box100x50.png", 100, 50);
    writePicture(dir, "box40x40.png", 40, 40);
    writePicture(dir, "box20x10.png", 20, 10);
    director_ = std::make_unique<ck::Director>(ck::Services{&audio_, &ads_, &platform_}, dir.string());
}

EngineFixture::~EngineFixture() {
    director_.reset();
    // With an error code a failed removal does not throw, which would end the program from inside
    // a destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

void EngineFixture::frames(int n) {
    for (int i = 0; i < n; ++i) director_->tick(kFrame);
}

ck::Scene* EngineFixture::runScene(const std::string& name) {
    auto scene = ck::Scene::create(name);
    // Taken before the move, which leaves the unique_ptr empty.
    ck::Scene* raw = scene.get();
    director_->runWithScene(std::move(scene));
    return raw;
}

}  // namespace enginetest
