// The built asset folder against the asset list, and the asset list against every file name the game's code uses.
// A missing, misnamed, undecodable or wrongly sized file fails here, before any scene tries to load it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Assets.hpp"
#include "engine/PictureCheck.hpp"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace fs = std::filesystem;

namespace {

const fs::path kRepo = COOKABOO_REPO;
const fs::path kBuilt = COOKABOO_BUILT_ASSETS;
const fs::path kAndroidRes = COOKABOO_ANDROID_RES;
constexpr int kHintCount = 27;

struct Asset {
    std::string name;
    int width = 0, height = 0;
    bool isSound() const { return name.ends_with(".mp3"); }
};

std::vector<Asset> readManifest() {
    std::ifstream in(kRepo / "assets" / "manifest.tsv");
    std::vector<Asset> assets;
    for (std::string row; std::getline(in, row);) {
        if (row.empty() || row[0] == '#') continue;
        std::istringstream fields(row);
        Asset a;
        std::getline(fields, a.name, '\t');
        fields >> a.width >> a.height;
        assets.push_back(a);
    }
    return assets;
}

const std::vector<Asset>& manifest() {
    static const std::vector<Asset> assets = readManifest();
    return assets;
}

std::vector<unsigned char> readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every "*.png", "*.jpg" and "*.mp3" literal in the game's code, and the hint banners it builds as "n_" + k + ".png".
std::set<std::string> namesTheCodeUses() {
    std::set<std::string> names;
    for (int k = 1; k <= kHintCount; ++k) names.insert("n_" + std::to_string(k) + ".png");
    const std::regex literal(R"re("([A-Za-z0-9_\-]+\.(png|jpg|mp3))")re");
    for (const char* folder : {"app", "toolkit", "scenes"}) {
        if (!fs::exists(kRepo / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(kRepo / folder)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".hpp" && ext != ".h")) continue;
            std::ifstream in(entry.path());
            const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            for (std::sregex_iterator m(text.begin(), text.end(), literal), end; m != end; ++m) names.insert((*m)[1]);
        }
    }
    return names;
}

// Walks the MPEG audio frames of an MP3 and returns its playing time in seconds (0 when it is not an MP3).
// The first frame of a LAME file is an information frame holding the encoder's delay and padding, which are
// taken off so the result is the length of the sound itself.
double mp3Seconds(const std::vector<unsigned char>& b) {
    static const int kBitrates[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int kRates[] = {44100, 48000, 32000, 0};
    std::size_t at = 0;
    if (b.size() > 10 && b[0] == 'I' && b[1] == 'D' && b[2] == '3')
        at = 10 + ((b[6] & 0x7f) << 21 | (b[7] & 0x7f) << 14 | (b[8] & 0x7f) << 7 | (b[9] & 0x7f));
    long frames = 0, trimmed = 0;
    int rate = 0;
    while (at + 4 <= b.size()) {
        // MPEG-1 layer III frames only: that is what lame writes at 44.1 kHz.
        if (b[at] != 0xff || (b[at + 1] & 0xfe) != 0xfa) return 0;
        const int kbps = kBitrates[b[at + 2] >> 4];
        rate = kRates[(b[at + 2] >> 2) & 3];
        if (kbps == 0 || rate == 0) return 0;
        const std::size_t length = 144 * kbps * 1000 / rate + ((b[at + 2] >> 1) & 1);
        const bool mono = (b[at + 3] >> 6) == 3;
        const std::size_t tag = at + 4 + (mono ? 17 : 32);
        if (frames == 0 && tag + 144 < b.size() &&
            (std::equal(b.begin() + tag, b.begin() + tag + 4, "Info") ||
             std::equal(b.begin() + tag, b.begin() + tag + 4, "Xing"))) {
            const std::size_t d = tag + 141;
            trimmed = (b[d] << 4 | b[d + 1] >> 4) + ((b[d + 1] & 0x0f) << 8 | b[d + 2]);
            frames = -1;  // the information frame plays no sound
        }
        ++frames;
        at += length;
    }
    return frames > 0 ? static_cast<double>(frames * 1152 - trimmed) / rate : 0;
}

TEST(Assets, TheListNamesEachFileOnceWithASizeForEveryPicture) {
    std::set<std::string> seen;
    for (const Asset& a : manifest()) {
        EXPECT_TRUE(seen.insert(a.name).second) << a.name << " is listed twice";
        if (a.isSound())
            EXPECT_EQ(a.width + a.height, 0) << a.name;
        else
            EXPECT_TRUE(a.width > 0 && a.height > 0) << a.name << " has no size";
    }
    EXPECT_EQ(seen.size(), 125u + 6u) << "the game has 125 pictures and 6 sounds";
}

TEST(Assets, EveryNameTheCodeUsesIsInTheList) {
    std::set<std::string> listed;
    for (const Asset& a : manifest()) listed.insert(a.name);
    for (const std::string& name : namesTheCodeUses())
        EXPECT_TRUE(listed.contains(name)) << name << " is not in assets/manifest.tsv";
}

// Each set a host may pick: the listed size in the folder itself, twice and three times it in 2x/ and 3x/.
TEST(Assets, EveryPictureIsBuiltAndDecodesAtItsListedSizeTimesItsDensity) {
    const std::vector<std::pair<int, fs::path>> sets{{1, kBuilt}, {2, kBuilt / "2x"}, {3, kBuilt / "3x"}};
    for (const auto& [density, folder] : sets) {
        for (const Asset& a : manifest()) {
            if (a.isSound()) continue;
            const fs::path file = folder / a.name;
            if (!fs::exists(file)) {
                ADD_FAILURE() << a.name << " was not built into " << folder;
                continue;
            }
            int w = 0, h = 0, channels = 0;
            stbi_uc* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
            EXPECT_NE(pixels, nullptr) << file << ": " << stbi_failure_reason();
            stbi_image_free(pixels);
            EXPECT_EQ(w, a.width * density) << file;
            EXPECT_EQ(h, a.height * density) << file;
        }
    }
}

// The game refuses a picture that fails its check, and any file past the bound of its kind: every built one passes.
TEST(Assets, EveryBuiltFileIsWholeByItsCheckAndWithinTheBoundOfItsKind) {
    for (const fs::path& folder : {kBuilt, kBuilt / "2x", kBuilt / "3x"})
        for (const Asset& a : manifest()) {
            const fs::path file = folder / a.name;
            if (!fs::exists(file)) continue;  // sounds come once; a missing picture fails the test above
            EXPECT_LE(fs::file_size(file), a.isSound() ? ck::kMostSoundBytes : ck::kMostPictureBytes) << file;
            if (!a.isSound()) {
                EXPECT_EQ(ck::pictureDamage(readBytes(file)), "") << file;
            }
        }
}

// The players may not read yet and play in every language, so a hint says what to do by pictures alone.
TEST(Assets, NoHintSourceHoldsAWord) {
    int sources = 0;
    for (int k = 1; k <= kHintCount; ++k) {
        const fs::path svg = kRepo / "assets" / "hints" / ("n_" + std::to_string(k) + ".svg");
        const auto bytes = readBytes(svg);
        const std::string text(bytes.begin(), bytes.end());
        if (text.empty()) {
            ADD_FAILURE() << svg << " is missing or empty";
            continue;
        }
        ++sources;
        EXPECT_EQ(text.find("<text"), std::string::npos) << svg << " holds a <text> element";
    }
    EXPECT_EQ(sources, kHintCount);
}

// The lengths the game is designed around: loops long enough not to nag, clicks short enough to be heard often.
TEST(Assets, EverySoundIsAnMp3OfItsIntendedLength) {
    const std::map<std::string, std::pair<double, double>> lengths{
        {"bg_music.mp3", {20, 40}},  {"click.mp3", {0.1, 0.2}}, {"Click_6.mp3", {0.2, 0.3}},
        {"m_click.mp3", {0.1, 0.2}}, {"cooking.mp3", {4, 8}},   {"clap2.mp3", {3, 5}}};
    int sounds = 0;
    for (const Asset& a : manifest()) {
        if (!a.isSound()) continue;
        ++sounds;
        const fs::path file = kBuilt / a.name;
        const double seconds = fs::exists(file) ? mp3Seconds(readBytes(file)) : 0;
        if (seconds <= 0 || !lengths.contains(a.name)) {
            ADD_FAILURE() << a.name
                          << (fs::exists(file) ? " is empty or not an MP3, or has no intended length here"
                                               : " was not built");
            continue;
        }
        const auto [shortest, longest] = lengths.at(a.name);
        EXPECT_GE(seconds, shortest - 0.005) << a.name;
        EXPECT_LE(seconds, longest + 0.005) << a.name;
    }
    EXPECT_EQ(sounds, 6);
}

// Limits that come from where the stages put things: a hint waits above the screen at scale 1, the cooking place
// slides in from the left edge, and the sound switch hides just past the right edge.
TEST(Assets, PicturesStayWithinTheirStageLimits) {
    struct Limit {
        std::regex names;
        int maxWidth, maxHeight;
    };
    const std::vector<Limit> limits{
        {std::regex(R"(n_\d+\.png)"), 800, 180},
        {std::regex(R"(a_stove\.png|a_pot_back\.png|a_pot_front\.png)"), 314, 640},
        {std::regex(R"(a_spoon\.png)"), 234, 640},
        {std::regex(R"(sound_o(n|ff)\.png)"), 84, 84},
        {std::regex(R"(.*\.(png|jpg))"), 1096, 640},
    };
    for (const Asset& a : manifest()) {
        for (const Limit& limit : limits) {
            if (!std::regex_match(a.name, limit.names)) continue;
            EXPECT_LE(a.width, limit.maxWidth) << a.name;
            EXPECT_LE(a.height, limit.maxHeight) << a.name;
        }
    }
}

struct Rgba {
    std::vector<stbi_uc> pixels;
    int width = 0, height = 0;
    int alpha(int x, int y) const { return pixels[std::size_t((y * width + x) * 4 + 3)]; }
};

Rgba loadRgba(const fs::path& file) {
    Rgba image;
    int channels = 0;
    stbi_uc* data = stbi_load(file.c_str(), &image.width, &image.height, &channels, 4);
    if (data) image.pixels.assign(data, data + std::size_t(image.width * image.height * 4));
    stbi_image_free(data);
    return image;
}

// A drawing cut off by its picture's edge shows as a flat line on screen: these pictures draw
// wholly inside themselves, their outermost rows and columns clear, at every density.
TEST(Assets, FreeStandingPicturesKeepTheirDrawingInsideTheirEdges) {
    const std::vector<std::string> freeStanding{"h_text.png"};
    for (const fs::path& folder : {kBuilt, kBuilt / "2x", kBuilt / "3x"}) {
        for (const std::string& name : freeStanding) {
            const fs::path file = folder / name;
            const Rgba image = loadRgba(file);
            ASSERT_FALSE(image.pixels.empty()) << file;
            const int w = image.width, h = image.height;
            int onTheEdge = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    if ((x == 0 || y == 0 || x == w - 1 || y == h - 1) && image.alpha(x, y) != 0) ++onTheEdge;
            EXPECT_EQ(onTheEdge, 0) << file << ": drawn pixels on the edge";
        }
    }
}

}  // namespace

// --- The phone's launcher icon ---------------------------------------------------

namespace {

struct LauncherBucket {
    const char* name;
    float pixelsPerDp;
};
constexpr LauncherBucket kLauncherBuckets[] = {
    {"mdpi", 1}, {"hdpi", 1.5f}, {"xhdpi", 2}, {"xxhdpi", 3}, {"xxxhdpi", 4}};
// Each picture and its size in dp: the adaptive icon's layers, and the older phones' icons.
const std::pair<const char*, int> kLauncherPictures[] = {{"ic_launcher_background", 108},
                                                         {"ic_launcher_foreground", 108},
                                                         {"ic_launcher_monochrome", 108},
                                                         {"ic_launcher", 48},
                                                         {"ic_launcher_round", 48}};

std::string readText(const fs::path& p) {
    const std::vector<unsigned char> bytes = readBytes(p);
    return {bytes.begin(), bytes.end()};
}

TEST(LauncherIcon, EveryDensityBucketHasTheLayersAndTheSquareAndRoundIconsAtTheirSizes) {
    for (const LauncherBucket& bucket : kLauncherBuckets) {
        for (const auto& [name, dp] : kLauncherPictures) {
            const fs::path file = kAndroidRes / ("mipmap-" + std::string(bucket.name)) / (std::string(name) + ".png");
            const Rgba image = loadRgba(file);
            ASSERT_FALSE(image.pixels.empty()) << file << " is missing or does not decode";
            EXPECT_EQ(image.width, int(dp * bucket.pixelsPerDp)) << file;
            EXPECT_EQ(image.height, int(dp * bucket.pixelsPerDp)) << file;
        }
    }
}

// A launcher's mask keeps at least the middle 66 dp circle of a layer: the art stays inside it.
TEST(LauncherIcon, TheForegroundsArtStaysInsideTheCircleEveryMaskKeepsAndTheRoundIconHasClearCorners) {
    const Rgba fore = loadRgba(kAndroidRes / "mipmap-xxxhdpi" / "ic_launcher_foreground.png");
    ASSERT_EQ(fore.width, 432);
    const float centre = fore.width / 2.0f, keptRadius = 33 * 4;
    int outside = 0;
    for (int y = 0; y < fore.height; ++y)
        for (int x = 0; x < fore.width; ++x)
            if (std::hypot(x + 0.5f - centre, y + 0.5f - centre) > keptRadius && fore.alpha(x, y) > 0) ++outside;
    EXPECT_EQ(outside, 0) << "pixels of the foreground outside the kept circle";
    EXPECT_EQ(fore.alpha(int(centre), int(centre)), 255) << "the foreground has art in its middle";
    const Rgba background = loadRgba(kAndroidRes / "mipmap-xxxhdpi" / "ic_launcher_background.png");
    ASSERT_FALSE(background.pixels.empty());
    EXPECT_EQ(background.alpha(0, 0), 255) << "the background layer fills its square";
    const Rgba round = loadRgba(kAndroidRes / "mipmap-xxxhdpi" / "ic_launcher_round.png");
    ASSERT_FALSE(round.pixels.empty());
    EXPECT_EQ(round.alpha(0, 0), 0);
    EXPECT_EQ(round.alpha(round.width / 2, round.height / 2), 255);
}

// Pixels of `image` with any alpha farther than `radius` pixels from its centre.
int drawnOutside(const Rgba& image, float radius) {
    const float centre = image.width / 2.0f;
    int outside = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (std::hypot(x + 0.5f - centre, y + 0.5f - centre) > radius && image.alpha(x, y) > 0) ++outside;
    return outside;
}

// Pixels of `image` nearer than `radius` to its centre that are not fully drawn.
int clearInside(const Rgba& image, float radius) {
    const float centre = image.width / 2.0f;
    int clear = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (std::hypot(x + 0.5f - centre, y + 0.5f - centre) < radius && image.alpha(x, y) < 255) ++clear;
    return clear;
}

// The round icon is a disc of 23 dp (a pixel of edge for smoothing): its box's rounded corners, which a
// rounded square would fill, are clear, and the whole disc is drawn.
TEST(LauncherIcon, TheRoundIconIsADiscAndNotARoundedSquare) {
    const Rgba round = loadRgba(kAndroidRes / "mipmap-xxxhdpi" / "ic_launcher_round.png");
    ASSERT_EQ(round.width, 192);
    EXPECT_EQ(drawnOutside(round, 23 * 4 + 1), 0) << "pixels of the round icon outside its disc";
    EXPECT_EQ(clearInside(round, 23 * 4 - 1), 0) << "pixels inside the round icon's disc left clear";
}

// A themed launcher tints the monochrome layer's shape: it keeps to the circle every mask keeps, as the
// foreground does, and has the plate's rim and the dish in it.
TEST(LauncherIcon, TheMonochromeLayerStaysInsideTheKeptCircleInOneColour) {
    const Rgba mono = loadRgba(kAndroidRes / "mipmap-xxxhdpi" / "ic_launcher_monochrome.png");
    ASSERT_EQ(mono.width, 432);
    EXPECT_EQ(drawnOutside(mono, 33 * 4), 0) << "pixels of the monochrome layer outside the kept circle";
    EXPECT_EQ(mono.alpha(216, 216 - 29 * 4), 255) << "the plate's rim";
    EXPECT_GT(mono.alpha(216, 216), 0) << "the dish in the middle";
    int coloured = 0;
    for (std::size_t i = 0; i < mono.pixels.size(); i += 4)
        if (mono.pixels[i + 3] > 0 && (mono.pixels[i] | mono.pixels[i + 1] | mono.pixels[i + 2]) != 0) ++coloured;
    EXPECT_EQ(coloured, 0) << "pixels of the monochrome layer in a colour other than its one";
}

// The store's icon: 512 x 512, every pixel drawn (the store rounds the corners itself).
TEST(LauncherIcon, TheStoreIconIsAFullSquareOf512Pixels) {
    const Rgba icon = loadRgba(fs::path(COOKABOO_STORE_ICON));
    ASSERT_FALSE(icon.pixels.empty()) << COOKABOO_STORE_ICON << " is missing or does not decode";
    EXPECT_EQ(icon.width, 512);
    EXPECT_EQ(icon.height, 512);
    EXPECT_EQ(clearInside(icon, 512), 0) << "pixels of the store icon not fully drawn";
}

TEST(LauncherIcon, TheManifestAndTheAdaptiveIconsNameThePicturesTheBuildMakes) {
    const fs::path res = kRepo / "android" / "app" / "src" / "main" / "res";
    const std::string manifest = readText(kRepo / "android" / "app" / "src" / "main" / "AndroidManifest.xml");
    EXPECT_NE(manifest.find("android:icon=\"@mipmap/ic_launcher\""), std::string::npos);
    EXPECT_NE(manifest.find("android:roundIcon=\"@mipmap/ic_launcher_round\""), std::string::npos);
    for (const char* adaptive : {"ic_launcher.xml", "ic_launcher_round.xml"}) {
        const std::string xml = readText(res / "mipmap-anydpi-v26" / adaptive);
        EXPECT_NE(xml.find("<background android:drawable=\"@mipmap/ic_launcher_background\""), std::string::npos)
            << adaptive;
        EXPECT_NE(xml.find("<foreground android:drawable=\"@mipmap/ic_launcher_foreground\""), std::string::npos)
            << adaptive;
        EXPECT_NE(xml.find("<monochrome android:drawable=\"@mipmap/ic_launcher_monochrome\""), std::string::npos)
            << adaptive;
    }
    const std::string gradle = readText(kRepo / "android" / "app" / "build.gradle");
    EXPECT_NE(gradle.find("build/android-res"), std::string::npos) << "Gradle does not add the built icons";
}

}  // namespace
