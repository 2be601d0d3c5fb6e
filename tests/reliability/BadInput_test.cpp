// Bad input gets one clear error and a non-zero status from the real binary:
// a missing, huge or non-regular picture names the file (status 3) when named, a damaged one when first drawn;
// an unreadable, endless or far-reaching script and a trace or screenshot that
// cannot be written stop the headless host (status 2). Every fixture is made here, small.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

#include "tests/support/Headless.hpp"

namespace {

namespace fs = std::filesystem;

fs::path scratchDir(const std::string& stem) {
    static int counter = 0;
    fs::path dir = fs::temp_directory_path() /
                   ("cookaboo-" + stem + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    fs::create_directories(dir);
    return dir;
}

// A PNG of a signature and a header chunk alone: it claims its size and holds no pixels.
std::string pngHeaderClaiming(std::uint32_t width, std::uint32_t height) {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    auto put32 = [&png](std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) png += char((v >> shift) & 0xff);
    };
    put32(13);
    png += "IHDR";
    put32(width);
    put32(height);
    png += std::string("\x08\x00\x00\x00\x00", 5);  // 8-bit grey, no interlace
    put32(0);                                        // the checksum is never read
    return png;
}

enum class Break { Missing, CutShort, HugeHeader, LargeHeader, Pipe };

// A copy of the built assets (as links) with one picture missing, cut short, replaced by a header or by a named pipe.
struct BrokenAssets {
    fs::path dir = scratchDir("broken");
    BrokenAssets(const std::string& picture, Break how) {
        for (const auto& entry : fs::directory_iterator(support::builtAssets())) {
            if (!entry.is_regular_file() || entry.path().filename() == picture) continue;
            fs::create_symlink(entry.path(), dir / entry.path().filename());
        }
        const fs::path target = dir / picture;
        switch (how) {
            case Break::Missing: break;
            case Break::CutShort: {
                std::ifstream in(fs::path(support::builtAssets()) / picture, std::ios::binary);
                std::string head(200, '\0');
                in.read(head.data(), std::streamsize(head.size()));
                std::ofstream(target, std::ios::binary) << head;
                break;
            }
            case Break::HugeHeader: std::ofstream(target, std::ios::binary) << pngHeaderClaiming(60000, 60000); break;
            case Break::LargeHeader: std::ofstream(target, std::ios::binary) << pngHeaderClaiming(23170, 23170); break;
            case Break::Pipe: ::mkfifo(target.c_str(), 0600); break;
        }
    }
    ~BrokenAssets() { fs::remove_all(dir); }
};

// A build without SDL (the 64-bit ARM one) refuses every screenshot line for that reason alone.
#ifdef COOKABOO_NO_SCREENSHOTS
constexpr bool kScreenshots = false;
#else
constexpr bool kScreenshots = true;
#endif

struct PictureCase {
    const char* scene;
    const char* picture;
    Break how;
    const char* start;   // the message begins with this, then the file's name
    const char* reason;  // and holds this
};

// A screenshot draws the scene, so every picture in view is decoded (the bottle has slid in by 3 s).
const char* const kDrawnScript = "at 3 screenshot SHOT\n";

TEST(BadInput, AMissingDamagedHugeOrNonRegularPictureStopsTheGameWithOneMessageNamingIt) {
    const char* load = "cookaboo: cannot load picture";
    const char* decode = "cookaboo: cannot decode picture";
    const PictureCase cases[] = {
        {"Play", "a_home.png", Break::Missing, load, "No such file or directory"},
        {"Play", "r3S1_bottle.png", Break::CutShort, decode, "cut short"},
        {"Home", "h_play.png", Break::CutShort, decode, "cut short"},
        {"splashScene", "splash.jpg", Break::Missing, load, "No such file or directory"},
        {"Home", "h_play.png", Break::HugeHeader, load, "too large, 60000 x 60000 pixels"},
        {"Play", "a_home.png", Break::LargeHeader, load, "too large, 23170 x 23170 pixels"},
        {"Home", "h_play.png", Break::Pipe, load, "not a regular file"},
    };
    for (const PictureCase& c : cases) {
        if (!kScreenshots && c.how == Break::CutShort) continue;  // found only when drawn
        BrokenAssets assets(c.picture, c.how);
        std::string script = kDrawnScript;
        script.replace(script.find("SHOT"), 4, (assets.dir / "shot.png").string());
        auto p = support::runGame({"--headless", "--assets", assets.dir.string(), "--scene", c.scene, "--script", "-"},
                                  script);
        EXPECT_EQ(p.status, 3) << c.picture;
        EXPECT_EQ(p.err.rfind(std::string(c.start) + " \"" + c.picture + "\"", 0), 0u) << p.err;
        EXPECT_NE(p.err.find(c.reason), std::string::npos) << p.err;
        EXPECT_EQ(std::count(p.err.begin(), p.err.end(), '\n'), 1) << "one message: " << p.err;
    }
}

TEST(BadInput, APictureDamagedPastItsHeaderStopsTheGameOnlyWhenFirstDrawn) {
    // Named by the scene but never drawn: the game plays on.
    BrokenAssets assets("h_play.png", Break::CutShort);
    auto p = support::runGame({"--headless", "--assets", assets.dir.string(), "--scene", "Home", "--script", "-"},
                              "at 0.5 dump\n");
    EXPECT_EQ(p.status, 0) << p.err;
    EXPECT_EQ(p.err, "");
}

struct HostCase {
    const char* what;
    std::vector<std::string> args;  // after --headless; "DIR" is a scratch folder
    std::string input;              // standard input
    const char* start;              // the message begins so
};

TEST(BadInput, AnUnreadableEndlessOrFarReachingScriptAndAnUnwritableOutputStopTheHostWithStatusTwo) {
    const fs::path dir = scratchDir("bad-input");
    const std::string longLine = "at 1 dump\n# fine\nat 2 tap " + std::string(100 * 1024, '7') + " 1\n";
    const HostCase cases[] = {
        {"a folder as the script", {"--script", "DIR"}, "", "cookaboo: cannot read script \"DIR\": Is a directory"},
        {"an endless script", {"--script", "/dev/zero"}, "", "cookaboo: script line 1: longer than 4096 bytes"},
        {"a line of 100 KiB", {"--script", "-"}, longLine, "cookaboo: script line 3: longer than 4096 bytes"},
        {"a time of 1e308 s", {"--script", "-"}, "at 1e308 quit\n",
         "cookaboo: script line 1: time \"1e308\" is later than the latest allowed, 10000000 s"},
        {"a time of 1e9 s", {"--script", "-"}, "at 1 dump\nat 1e9 dump\n", "cookaboo: script line 2: time \"1e9\""},
        {"a trace on a full disk", {"--script", "-", "--trace", "/dev/full"}, "at 1 dump\n",
         "cookaboo: cannot write trace \"/dev/full\": No space left on device"},
        {"a screenshot on a full disk", {"--script", "-"}, "at 1 screenshot /dev/full\n",
         "cookaboo: script line 1: cannot write screenshot \"/dev/full\": No space left on device"},
        {"a screenshot in a missing folder", {"--script", "-"}, "at 1 screenshot DIR/none/shot.png\n",
         "cookaboo: script line 1: cannot write screenshot \"DIR/none/shot.png\""},
    };
    auto placed = [&dir](std::string text) {
        for (auto at = text.find("DIR"); at != std::string::npos; at = text.find("DIR"))
            text.replace(at, 3, dir.string());
        return text;
    };
    for (const HostCase& c : cases) {
        if (!kScreenshots && c.input.find("screenshot") != std::string::npos) continue;
        std::vector<std::string> args{"--headless", "--scene", "Home"};
        for (const std::string& a : c.args) args.push_back(placed(a));
        auto p = support::runGame(args, placed(c.input));
        EXPECT_EQ(p.status, 2) << c.what;
        EXPECT_EQ(p.err.rfind(placed(c.start), 0), 0u) << c.what << ": " << p.err;
        EXPECT_EQ(std::count(p.err.begin(), p.err.end(), '\n'), 1) << c.what << ", one message: " << p.err;
        EXPECT_LT(p.err.size(), 200u) << c.what << ": the line is not echoed back";
    }
    fs::remove_all(dir);
}

TEST(BadInput, AHashInsideAWordIsPartOfTheScreenshotsFileName) {
    if (!kScreenshots) GTEST_SKIP() << "this build takes no screenshots";
    const fs::path dir = scratchDir("hash");
    const std::string shot = (dir / "a#b.png").string();
    auto p = support::runGame({"--headless", "--scene", "Home", "--script", "-"},
                              "#at 0.1 screenshot " + (dir / "a").string() + "\nat 0.1 screenshot " + shot +
                                  " # the shot\n\tat 0.2 quit\t# the end\n");
    EXPECT_EQ(p.status, 0) << p.err;
    EXPECT_TRUE(fs::is_regular_file(shot));
    EXPECT_FALSE(fs::exists(dir / "a"));
    fs::remove_all(dir);
}

}  // namespace
