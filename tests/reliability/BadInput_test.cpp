// A broken install gets one clear error: a missing or damaged picture names
// the file and the game stops with status 3.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/Headless.hpp"

namespace {

namespace fs = std::filesystem;

// A copy of the built assets (as links) with one picture missing or cut short.
struct BrokenAssets {
    fs::path dir;
    BrokenAssets(const std::string& picture, bool truncate) {
        static int counter = 0;
        dir = fs::temp_directory_path() /
              ("cookaboo-broken-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::create_directories(dir);
        for (const auto& entry : fs::directory_iterator(support::builtAssets())) {
            if (!entry.is_regular_file() || entry.path().filename() == picture) continue;
            fs::create_symlink(entry.path(), dir / entry.path().filename());
        }
        if (truncate) {
            std::ifstream in(fs::path(support::builtAssets()) / picture, std::ios::binary);
            std::string head(200, '\0');
            in.read(head.data(), std::streamsize(head.size()));
            std::ofstream(dir / picture, std::ios::binary) << head;
        }
    }
    ~BrokenAssets() { fs::remove_all(dir); }
};

struct Case {
    const char* scene;
    const char* picture;
    bool truncate;
};

TEST(BadInput, AMissingOrDamagedPictureStopsTheGameWithOneMessageNamingIt) {
    const Case cases[] = {
        {"Play", "a_home.png", false},
        {"Play", "r3S1_bottle.png", true},
        {"Home", "h_play.png", true},
        {"splashScene", "splash.jpg", false},
    };
    for (const Case& c : cases) {
        BrokenAssets assets(c.picture, c.truncate);
        auto p = support::runGame({"--headless", "--assets", assets.dir.string(), "--scene", c.scene, "--script", "-"},
                                  "at 0.5 dump\n");
        EXPECT_EQ(p.status, 3) << c.picture;
        EXPECT_NE(p.err.find(std::string("\"") + c.picture + "\""), std::string::npos) << p.err;
        EXPECT_EQ(std::count(p.err.begin(), p.err.end(), '\n'), 1) << "one message: " << p.err;
    }
}

}  // namespace
