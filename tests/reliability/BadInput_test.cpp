// Bad input gets one clear error and a non-zero status from the real binary:
// a missing, huge or non-regular picture names the file (status 3) when named, a damaged one when first drawn;
// an unreadable, endless or far-reaching script and a trace or screenshot that
// cannot be written stop the headless host (status 2). Every fixture is made here, small.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

// The test's own PNG writer: the build without SDL (64-bit ARM) has none to share.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/Crc32.hpp"
#include "engine/PictureHeader.hpp"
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
    put32(0);                                       // the checksum is never read
    return png;
}

enum class Break { Missing, CutShort, HugeHeader, LargeHeader, Pipe, BitFlip, Oversized, WrongDensity, MidiHead };

// A copy of the built assets (as links) with one file missing, cut short, replaced by a header or by a named pipe,
// one bit flipped, grown (sparse) past any of ours, or, in the 2x set, the 1x picture in place of its own.
struct BrokenAssets {
    fs::path dir = scratchDir("broken");
    BrokenAssets(const std::string& picture, Break how) {
        const fs::path built = support::builtAssets();
        for (const auto& entry : fs::directory_iterator(built)) {
            if (!entry.is_regular_file() || entry.path().filename() == picture) continue;
            fs::create_symlink(entry.path(), dir / entry.path().filename());
        }
        for (const char* set : {"2x", "3x"}) {
            if (how != Break::WrongDensity || set != std::string("2x")) {
                fs::create_directory_symlink(built / set, dir / set);
                continue;
            }
            fs::create_directory(dir / set);
            for (const auto& entry : fs::directory_iterator(built / set))
                fs::create_symlink(entry.path().filename() == picture ? built / picture : entry.path(),
                                   dir / set / entry.path().filename());
        }
        const fs::path target = dir / picture;
        if (how == Break::BitFlip || how == Break::Oversized || how == Break::WrongDensity)
            fs::copy_file(built / picture, target);
        switch (how) {
        case Break::Missing:
            break;
        case Break::WrongDensity:
            break;
        case Break::BitFlip: {
            std::fstream file(target, std::ios::binary | std::ios::in | std::ios::out);
            const auto middle = std::streamoff(fs::file_size(target) / 2);
            char byte = 0;
            file.seekg(middle).get(byte);
            file.seekp(middle).put(char(byte ^ 0x10));
            break;
        }
        case Break::Oversized:
            fs::resize_file(target, std::uintmax_t(1) << 30);
            break;  // sparse: no disk spent
        case Break::CutShort: {
            std::ifstream in(fs::path(support::builtAssets()) / picture, std::ios::binary);
            std::string head(200, '\0');
            in.read(head.data(), std::streamsize(head.size()));
            std::ofstream(target, std::ios::binary) << head;
            break;
        }
        case Break::HugeHeader:
            std::ofstream(target, std::ios::binary) << pngHeaderClaiming(60000, 60000);
            break;
        case Break::LargeHeader:
            std::ofstream(target, std::ios::binary) << pngHeaderClaiming(23170, 23170);
            break;
        case Break::Pipe:
            ::mkfifo(target.c_str(), 0600);
            break;
        case Break::MidiHead:  // 20 bytes a MIDI decoder once spun on for good
            std::ofstream(target, std::ios::binary) << std::string("MThd\0\0\0\6\0\1\0\1\0\x60MTrk\0\0", 20);
            break;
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
    const char* density = "1";
    const char* shotAt = "3";  // the screenshot's time: the splash is drawn only in the first second
};

// A screenshot draws the scene, so every picture in view is decoded (the bottle has slid in by 3 s).
const char* const kDrawnScript = "at TIME screenshot SHOT\n";

TEST(BadInput, AMissingDamagedHugeOversizedOrNonRegularPictureStopsTheGameWithOneMessageNamingIt) {
    const char* load = "cookaboo: cannot load picture";
    const char* decode = "cookaboo: cannot decode picture";
    // A row a case, laid out by hand.
    // clang-format off
    const PictureCase cases[] = {
        {"Play", "a_home.png", Break::Missing, load, "No such file or directory"},
        {"Play", "r3S1_bottle.png", Break::CutShort, decode, "cut short"},
        {"Home", "h_play.png", Break::CutShort, decode, "cut short"},
        {"splashScene", "splash.jpg", Break::Missing, load, "No such file or directory"},
        {"Home", "h_play.png", Break::HugeHeader, load, "too large, 60000 x 60000 pixels"},
        {"Play", "a_home.png", Break::LargeHeader, load, "too large, 23170 x 23170 pixels"},
        {"Home", "h_play.png", Break::Pipe, load, "not a regular file"},
        {"Home", "h_play.png", Break::BitFlip, decode, "damaged: chunk \"IDAT\" at byte 51 fails its checksum"},
        {"splashScene", "splash.jpg", Break::BitFlip, decode, "damaged: it fails its checksum", "1", "0.5"},
        {"Home", "h_play.png", Break::Oversized, load, "too large a file, 1073741824 bytes (at most 2097152)"},
        {"Home", "h_play.png", Break::WrongDensity, load, "200 x 120 pixels, not 2 times the 1x picture's 200 x 120",
         "2"},
    };
    // clang-format on
    for (const PictureCase& c : cases) {
        if (!kScreenshots && (c.how == Break::CutShort || c.how == Break::BitFlip)) continue;  // found only when drawn
        BrokenAssets assets(c.picture, c.how);
        std::string script = kDrawnScript;
        script.replace(script.find("SHOT"), 4, (assets.dir / "shot.png").string());
        script.replace(script.find("TIME"), 4, c.shotAt);
        auto p = support::runGame({"--headless", "--assets", assets.dir.string(), "--scene", c.scene, "--script", "-",
                                   "--density", c.density},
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

// h_play.png with one bit flipped in its pixel data and the chunk's CRC made anew: only the Adler-32 of the
// compressed data (or the data itself) shows the damage.
std::string resealedFlip() {
    std::ifstream in(fs::path(support::builtAssets()) / "h_play.png", std::ios::binary);
    std::string png(std::istreambuf_iterator<char>(in), {});
    auto number = [&png](std::size_t at) {
        return std::uint32_t(std::uint8_t(png[at])) << 24 | std::uint32_t(std::uint8_t(png[at + 1])) << 16 |
               std::uint32_t(std::uint8_t(png[at + 2])) << 8 | std::uint8_t(png[at + 3]);
    };
    std::size_t at = 8;
    while (png.compare(at + 4, 4, "IDAT") != 0) at += 12 + number(at);
    const std::uint32_t length = number(at);
    png[at + 8 + length / 2] ^= 0x10;
    const std::uint32_t crc =
        ck::crc32(std::span(reinterpret_cast<const std::uint8_t*>(png.data()) + at + 4, length + 4));
    for (int i = 0; i < 4; ++i) png[at + 8 + length + std::size_t(i)] = char(crc >> (24 - 8 * i));
    return png;
}

std::string corpusFile(const char* name) {
    std::ifstream in(fs::path(COOKABOO_PNG_CORPUS) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(BadInput, APictureOfAnotherKindOrDamagedAsLibpngFindsItStopsTheGameNamingIt) {
    if (!kScreenshots) GTEST_SKIP() << "a damaged picture is found when drawn, and this build draws nothing";
    using namespace std::string_literals;
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"a BMP",
         "BM\x3a\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\1\0\0\0\1\0\0\0\1\0\x18\0\0\0\0\0\4\0\0\0\x13\x0b\0\0\x13\x0b\0\0\0\0\0\0\0\0\0\0\x80\x80\x80\0"s},
        {"a GIF", "GIF89a\1\0\1\0\x80\0\0\xff\xff\xff\0\0\0!\xf9\4\1\0\0\0\0,\0\0\0\0\1\0\1\0\0\2\2D\1\0;"s},
        {"a PPM", "P6\n1 1\n255\n\x80\x80\x80"s},
        {"a PGM", "P5\n1 1\n255\n\x80"s},
        {"a TGA", "\0\0\2\0\0\0\0\0\0\0\0\0\1\0\1\0\x18\0\x80\x80\x80"s},
        {"a PSD", "8BPS\0\1\0\0\0\0\0\0\0\3\0\0\0\1\0\0\0\1\0\x08\0\3\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x80\x80\x80"s},
        {"an HDR", "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 1 +X 1\n\x80\x80\x80\x80"s},
        {"a bit flipped, its chunk resealed", resealedFlip()},
        {"libpng's badadler.png", corpusFile("testpngs/crashers/badadler.png")},
        {"libpng's empty_ancillary_chunks.png", corpusFile("testpngs/crashers/empty_ancillary_chunks.png")},
        {"libpng's bad_iCCP.png", corpusFile("testpngs/crashers/bad_iCCP.png")},
        {"libpng's badpal/small-palette-8.png", corpusFile("testpngs/badpal/small-palette-8.png")},
        {"libpng's badpal/test-palette-1.png", corpusFile("testpngs/badpal/test-palette-1.png")},
    };
    for (const auto& c : cases) {
        BrokenAssets assets("h_play.png", Break::Missing);
        std::ofstream(assets.dir / "h_play.png", std::ios::binary) << c.bytes;
        const std::string script = "at 0.5 screenshot " + (assets.dir / "shot.png").string() + "\n";
        auto p = support::runGame({"--headless", "--assets", assets.dir.string(), "--scene", "Home", "--script", "-"},
                                  script);
        EXPECT_EQ(p.status, 3) << c.what << ": " << p.err;
        EXPECT_EQ(p.err.rfind("cookaboo: cannot ", 0), 0u) << c.what << ": " << p.err;
        EXPECT_NE(p.err.find(" picture \"h_play.png\" from " + assets.dir.string() + ": "), std::string::npos)
            << c.what << ": " << p.err;
        EXPECT_EQ(std::count(p.err.begin(), p.err.end(), '\n'), 1) << c.what << ": one message: " << p.err;
        EXPECT_FALSE(fs::exists(assets.dir / "shot.png")) << c.what;
    }
}

// Sanitizers reserve far more address space than any bound on it would leave.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

// Assets whose h_play.png is a grey 4096 x 4096 picture, the largest allowed: 22 KB of file, 64 MB of pixels.
struct GiantPicture : BrokenAssets {
    GiantPicture() : BrokenAssets("h_play.png", Break::Missing) {
        std::vector<std::uint8_t> grey(std::size_t(ck::kMaxPictureSide) * ck::kMaxPictureSide, 0x80);
        std::ofstream png(dir / "h_play.png", std::ios::binary);
        auto write = [](void* to, void* data, int size) {
            static_cast<std::ofstream*>(to)->write(static_cast<char*>(data), size);
        };
        const int side = int(ck::kMaxPictureSide);
        EXPECT_TRUE(stbi_write_png_to_func(write, &png, side, side, 1, grey.data(), side));
    }
    // Takes a screenshot of Home (at 0.5 s, into shot.png) with `kib` of address space; the status and the
    // standard error.
    std::pair<int, std::string> screenshotWithin(int kib) const {
        const fs::path err = dir / "err.txt";
        const std::string shot = "echo 'at 0.5 screenshot " + (dir / "shot.png").string() + "' | ";
        const int raw = std::system(
            ("ulimit -v " + std::to_string(kib) + "; " + shot +
             support::gameCommand({"--headless", "--assets", dir.string(), "--scene", "Home", "--script", "-"}) +
             " 2>'" + err.string() + "'")
                .c_str());
        std::ifstream in(err);
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw),
                std::string(std::istreambuf_iterator<char>(in), {})};
    }
};

bool runsCapped() {
    const std::string direct = support::gameCommand({});
    return kScreenshots && !kSanitized && direct[direct.find_first_not_of(' ')] == '\'';
}

TEST(BadInput, MemoryRunningOutWhileAPictureIsDecodedStopsTheGameWithOneMessageNamingIt) {
    if (!runsCapped()) GTEST_SKIP() << "needs screenshots and a plain build run directly";
    // More than the 96 MB of address space left to the game (it plays Home in 50).
    const GiantPicture assets;
    const auto [status, message] = assets.screenshotWithin(98304);
    EXPECT_EQ(status, 3) << message;
    EXPECT_EQ(message,
              "cookaboo: cannot load picture \"h_play.png\" from " + assets.dir.string() + ": out of memory\n");
}

// With 140 MB the picture decodes (64 MB) but its texture (64 MB more) cannot be made: drawn without it, the
// screenshot would show Home with no play button, and say nothing.
TEST(BadInput, ATextureTheRendererCannotMakeStopsTheGameNamingThePictureAndNoScreenshotIsWritten) {
    if (!runsCapped()) GTEST_SKIP() << "needs screenshots and a plain build run directly";
    const GiantPicture assets;
    const auto [status, message] = assets.screenshotWithin(140 * 1024);
    EXPECT_EQ(status, 3) << message;
    EXPECT_EQ(message,
              "cookaboo: cannot draw picture \"h_play.png\": cannot make a 4096x4096 texture: Out of memory\n");
    EXPECT_FALSE(fs::exists(assets.dir / "shot.png"));
}

struct HostCase {
    const char* what;
    std::vector<std::string> args;  // after --headless; "DIR" is a scratch folder
    std::string input;              // standard input
    std::string start;              // the message begins so
};

// On Home: the back key opens the quit dialog, and its Yes ends the game at 2 s.
const std::string kQuitByYes = "at 1 key back\nat 2 tap 350 515\n";

TEST(BadInput, AnUnreadableEndlessOrFarReachingScriptAndAnUnwritableOrClashingOutputStopTheHostWithStatusTwo) {
    const fs::path dir = scratchDir("bad-input");
    std::ofstream(dir / "script.txt") << "at 1 dump\n";
    const std::string longLine = "at 1 dump\n# fine\nat 2 tap " + std::string(100 * 1024, '7') + " 1\n";
    std::string pastTheLimit;
    while (pastTheLimit.size() < 6000) pastTheLimit += "folder/";
    // A row a case, laid out by hand.
    // clang-format off
    const HostCase cases[] = {
        {"a folder as the script", {"--script", "DIR"}, "", "cookaboo: cannot read script \"DIR\": Is a directory"},
        {"an endless script of NULs", {"--script", "/dev/zero"}, "", "cookaboo: script line 1: holds a NUL byte"},
        {"a line of 100 KiB", {"--script", "-"}, longLine, "cookaboo: script line 3: longer than 4096 bytes"},
        {"a time of 1e308 s", {"--script", "-"}, "at 1e308 quit\n",
         "cookaboo: script line 1: time \"1e308\" is later than the latest allowed, 10000000 s"},
        {"a time of 1e9 s", {"--script", "-"}, "at 1 dump\nat 1e9 dump\n", "cookaboo: script line 2: time \"1e9\""},
        {"a time of nan", {"--script", "-"}, "at nan dump\n", "cookaboo: script line 1: bad time \"nan\""},
        {"a time of inf", {"--script", "-"}, "at 1 dump\nat inf dump\n", "cookaboo: script line 2: bad time \"inf\""},
        {"a time of -inf", {"--script", "-"}, "at -inf dump\n", "cookaboo: script line 1: bad time \"-inf\""},
        {"a trace on a full disk", {"--script", "-", "--trace", "/dev/full"}, "at 1 dump\n",
         "cookaboo: cannot write trace \"/dev/full\": No space left on device"},
        {"a screenshot on a full disk", {"--script", "-"}, "at 1 screenshot /dev/full\n",
         "cookaboo: script line 1: cannot write screenshot \"/dev/full\": No space left on device"},
        {"a screenshot in a missing folder", {"--script", "-"}, "at 1 screenshot DIR/none/shot.png\n",
         "cookaboo: script line 1: cannot write screenshot \"DIR/none/shot.png\""},
        {"the trace on the script's own file", {"--script", "DIR/script.txt", "--trace", "DIR/./script.txt"}, "",
         "cookaboo: --trace \"DIR/./script.txt\" is the script's own file: the trace would overwrite it"},
        {"a NUL inside a line", {"--script", "-"}, std::string("at 1 dump\nat 2 du\0mp\n", 21),
         "cookaboo: script line 2: holds a NUL byte"},
        {"a screenshot on the trace's file", {"--script", "-", "--trace", "DIR/trace.txt"},
         "at 1 screenshot DIR/trace.txt\n",
         "cookaboo: script line 1: screenshot \"DIR/trace.txt\" is where the trace goes"},
        {"a screenshot on standard output, where the trace goes", {"--script", "-", "--trace", "-"},
         "at 1 screenshot /dev/stdout\n",
         "cookaboo: script line 1: screenshot \"/dev/stdout\" is where the trace goes"},
        {"a dump after the quit dialog's Yes", {"--script", "-"}, kQuitByYes + "at 3 dump\nat 4 dump\n",
         "cookaboo: script line 3: the game ended at 2.000 s, before this dump could be taken"},
        {"a file as the asset folder", {"--assets", "DIR/script.txt"}, "",
         "cookaboo: asset folder \"DIR/script.txt\" is not a folder"},
        {"an asset folder past the system's limit", {"--assets", pastTheLimit}, "",
         "cookaboo: asset folder \"" + pastTheLimit.substr(0, 60) +
             "...\" (6006 bytes): the path is longer than the system allows"},
        {"a point past the largest float", {"--script", "-"}, "at 1 tap 1e39 5\n",
         "cookaboo: script line 1: bad point \"1e39 5\""},
    };
    // clang-format on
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
        EXPECT_EQ(p.err.find('\0'), std::string::npos) << c.what << ": a NUL is never echoed";
    }
    std::ifstream script(dir / "script.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(script), {}), "at 1 dump\n") << "the script is as it was";
    fs::remove_all(dir);
}

struct HarmlessCase {
    const char* what;
    std::vector<std::string> args;  // "ASSETS" is the asset folder
    std::string input;              // standard input
    const char* out;                // standard output holds this
    std::string err;                // standard error is this, whole
    const char* broken = nullptr;   // an asset of the copy the run reads, and how it is broken
    Break how = Break::Missing;
};

TEST(BadInput, AHarmlessOddityRunsWithStatusZeroAndAtMostOneWordEach) {
    // A row a case, laid out by hand.
    // clang-format off
    const HarmlessCase cases[] = {
        {"a byte-order mark at the start", {"--script", "-", "--trace", "-"}, "\xef\xbb\xbf" "at 1 dump\n",
         "\"ev\":\"dump\"", ""},
        {"--help", {"--help"}, "", "usage: cookaboo [--headless]", ""},
        {"lines after the quit dialog's Yes", {"--script", "-"}, kQuitByYes + "at 3 tap 5 5\nat 4 key back\n", "",
         "cookaboo: warning: the game ended at 2.000 s; script lines 3, 4 came after and did nothing\n"},
        {"a missing sound, played twice", {"--script", "-", "--assets", "ASSETS"},
         "at 1 tap 448 100\nat 3 tap 448 100\n",
         "", "cookaboo: cannot play sound \"Click_6.mp3\": No such file or directory\n", "Click_6.mp3"},
        {"a sound bigger than any of ours", {"--script", "-", "--assets", "ASSETS"}, "at 1 tap 448 100\n", "",
         "cookaboo: cannot play sound \"Click_6.mp3\": too large a file, 1073741824 bytes (at most 1048576)\n",
         "Click_6.mp3", Break::Oversized},
        {"20 bytes starting \"MThd\" as the music", {"--script", "-", "--assets", "ASSETS"}, "at 1 dump\n", "",
         "cookaboo: cannot play music \"bg_music.mp3\": not an MP3 file\n", "bg_music.mp3", Break::MidiHead},
    };
    // clang-format on
    for (const HarmlessCase& c : cases) {
        std::optional<BrokenAssets> assets;
        if (c.broken) assets.emplace(c.broken, c.how);
        std::vector<std::string> args{"--headless", "--scene", "Home"};
        for (const std::string& a : c.args) args.push_back(a == "ASSETS" ? assets->dir.string() : a);
        auto p = support::runGame(args, c.input);
        EXPECT_EQ(p.status, 0) << c.what << ": " << p.err;
        EXPECT_NE(p.out.find(c.out), std::string::npos) << c.what << ": " << p.out.substr(0, 200);
        EXPECT_EQ(p.err, c.err) << c.what;
    }
}

TEST(BadInput, ATracePipeWithNoReaderIsWaitedForInWords) {
    const fs::path dir = scratchDir("pipe");
    const fs::path pipe = dir / "trace";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::FILE* game =
        ::popen((support::gameCommand({"--headless", "--scene", "Home", "--trace", pipe.string()}) + " </dev/null 2>&1")
                    .c_str(),
                "r");
    ASSERT_NE(game, nullptr);
    // A generous bound, so a start that hangs without a word fails instead of stopping the suite.
    pollfd said{::fileno(game), POLLIN, 0};
    char line[256] = {};
    EXPECT_EQ(::poll(&said, 1, 60'000), 1) << "no word while waiting for the pipe's reader";
    if (said.revents & POLLIN) {
        EXPECT_NE(std::fgets(line, sizeof line, game), nullptr);
    }
    EXPECT_EQ(std::string(line), "cookaboo: waiting for a program to read the trace pipe \"" + pipe.string() + "\"\n");
    // The reader comes, in any case, and the game goes on.
    std::ifstream reader(pipe);
    const std::string trace(std::istreambuf_iterator<char>(reader), {});
    EXPECT_NE(trace.find("\"scene\":\"Home\""), std::string::npos) << trace;
    EXPECT_EQ(::pclose(game), 0);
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
