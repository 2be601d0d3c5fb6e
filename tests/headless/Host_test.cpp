// The headless host's contract: script lines, errors, the trace and the dump.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <istream>
#include <memory>

#include <unistd.h>

#include "platform/headless/Script.hpp"
#include "tests/engine/Fixture.hpp"
#include "tests/support/Headless.hpp"

using namespace ck::headless;

namespace {

TEST(Script, ParsesEveryKindOfLine) {
    auto r = parseScript(
        "# a comment\n"
        "\n"
        "at 0 tap 10 20\n"
        "at 0.5 press 1.5 2.5   # trailing comment\n"
        "at 0.5 release 1 2\n"
        "at 1 key back\n"
        "at 1 key 42\n"
        "at 2 background\n"
        "at 2.25 foreground\n"
        "at 3 dump\n"
        "at 3 screenshot out.png\n"
        "at 3 ads home ready\n"
        "at 3 ads gameover empty\n"
        "at 4 quit\n");
    ASSERT_FALSE(r.error) << r.error->message;
    ASSERT_EQ(r.commands.size(), 12u);
    using K = Command::Kind;
    EXPECT_EQ(r.commands[0].kind, K::Tap);
    EXPECT_EQ(r.commands[0].line, 3);
    EXPECT_EQ(r.commands[1].point, (ck::Vec2{1.5f, 2.5f}));
    // The word back is turned into a key code, while a number is taken as it stands.
    EXPECT_EQ(r.commands[3].keyCode, kBackKey);
    EXPECT_EQ(r.commands[4].keyCode, 42);
    EXPECT_EQ(r.commands[6].time, 2.25);
    EXPECT_EQ(r.commands[8].file, "out.png");
    EXPECT_EQ(r.commands[9].placement, "home");
    EXPECT_TRUE(r.commands[9].ready);
    EXPECT_FALSE(r.commands[10].ready);
    EXPECT_EQ(r.commands[11].kind, K::Quit);
}

struct BadLine {
    std::string script;
    int line;
};

TEST(Script, AMalformedLineIsAnErrorNamingItsNumber) {
    // A row a case, laid out by hand.
    // clang-format off
    const BadLine cases[] = {
        {"at 1 tap 10\n", 1},
        {"at 1 tap 10 twenty\n", 1},
        {"at x dump\n", 1},
        {"at -1 dump\n", 1},
        {"tap 1 2\n", 1},
        {"at 1 dump\nat 1 jump\n", 2},
        {"at 1 key\n", 1},
        {"at 1 key forward\n", 1},
        {"at 1 ads home maybe\n", 1},
        {"at 1 screenshot\n", 1},
        {"at 1 quit now\n", 1},
        {"# ok\nat 2 dump\nat 1 dump\n", 3},
        {"at 1 dump extra\n", 1},
        {"at 10000000.5 dump\n", 1},
        {"at 1 dump\nat 1e308 quit\n", 2},
        {"at 1 dump\n# a note\nat 2 tap 1 " + std::string(5000, '2') + "\n", 3},
        {"at 1 dump#not a comment\n", 1},
    };
    // clang-format on
    for (const BadLine& c : cases) {
        auto r = parseScript(c.script);
        // This has to stop the test, because the next line reads through the error.
        ASSERT_TRUE(r.error) << c.script;
        EXPECT_EQ(r.error->line, c.line) << c.script;
        // One bad line costs the whole script: the good dump before a bad second line is dropped
        // too, so no caller can run half a script.
        EXPECT_TRUE(r.commands.empty());
    }
}

TEST(Script, AHashStartsACommentOnlyAtTheLineStartOrAfterWhiteSpace) {
    auto r = parseScript(
        "#at 1 dump\n"
        "at 1 screenshot a#b.png\n"
        "at 2 screenshot c.png#d\n"
        "\tat 3 screenshot e.png\t# a note\n");
    ASSERT_FALSE(r.error) << r.error->message;
    ASSERT_EQ(r.commands.size(), 3u);
    EXPECT_EQ(r.commands[0].file, "a#b.png");
    EXPECT_EQ(r.commands[1].file, "c.png#d");
    EXPECT_EQ(r.commands[2].file, "e.png");
    // The hash follows a space and so begins a comment, which leaves the command without its file
    // name.
    EXPECT_TRUE(parseScript("at 4 screenshot #f.png\n").error) << "a screenshot needs its file";
}

TEST(Script, TheLatestTimeAllowedIsTenMillionSeconds) {
    auto r = parseScript("at 10000000 quit\n");
    ASSERT_FALSE(r.error) << r.error->message;
    // The bound itself is allowed; half a second more is among the malformed lines above.
    EXPECT_EQ(r.commands.at(0).time, 1e7);
    EXPECT_EQ(ScriptLimits{}.latestTime, 1e7);
    EXPECT_EQ(ScriptLimits{}.lineBytes, 4096u);
}

TEST(Script, ALongLineIsNamedByItsNumberAndNotEchoedBack) {
    const ScriptLimits limits;
    // The command takes 9 bytes and spaces fill the rest. The line's end is not counted towards
    // the limit.
    const std::string full = "at 1 dump" + std::string(limits.lineBytes - 9, ' ');
    EXPECT_FALSE(parseScript(full + "\n").error) << "a line of exactly the limit is fine";
    // The added 9 makes the second line one byte too long.
    auto r = parseScript("at 1 dump\n" + full + "9\n");
    ASSERT_TRUE(r.error);
    EXPECT_EQ(r.error->line, 2);
    // The refused line has over 4,000 bytes, so a message under 100 cannot contain it.
    EXPECT_LT(r.error->message.size(), 100u) << r.error->message;
}

// A well-formed script of exactly `bytes` bytes: one dump, then comment lines as long as a line may be.
std::string scriptOfSize(std::size_t bytes) {
    // Each comment line takes lineBytes + 1 bytes with its end, and bare line ends fill what is
    // left. For 16 MiB that is 10 bytes of dump, 4094 lines of 4097 bytes and 4088 line ends. The
    // size asked for must be at least 10, or the subtraction at the end wraps round.
    const std::size_t lineBytes = ScriptLimits{}.lineBytes;
    std::string text = "at 1 dump\n";
    while (text.size() + lineBytes + 1 <= bytes) text += "#" + std::string(lineBytes - 1, '-') + "\n";
    return text + std::string(bytes - text.size(), '\n');
}

struct BoundCase {
    const char* what;
    std::string text;
    int refusedAt;  // -1: accepted; 0: the script as a whole; else the line named
};

TEST(Script, ALineAndAScriptUpToTheirBoundsAreTakenAndOneByteMoreIsRefused) {
    const ScriptLimits limits;
    // The rows' names and the exact message sizes speak of this figure, so a changed limit shows
    // here first.
    ASSERT_EQ(limits.scriptBytes, std::size_t(16) << 20);
    // The size leaves out the line's end and must be at least 9, the length of the command.
    auto dumpLine = [](std::size_t bytes) { return "at 1 dump" + std::string(bytes - 9, ' ') + "\n"; };
    // A row a case, laid out by hand.
    // clang-format off
    const BoundCase cases[] = {
        {"a line of 4,096 bytes", "at 0.5 dump\n" + dumpLine(limits.lineBytes), -1},
        {"a line of 4,097 bytes", "at 0.5 dump\n" + dumpLine(limits.lineBytes + 1), 2},
        {"a script of 16 MiB", scriptOfSize(limits.scriptBytes), -1},
        {"a script of 16 MiB and a byte", scriptOfSize(limits.scriptBytes + 1), 0},
    };
    // clang-format on
    for (const BoundCase& c : cases) {
        auto r = parseScript(c.text);
        if (c.refusedAt < 0) {
            EXPECT_FALSE(r.error) << c.what << ": " << r.error->message;
            EXPECT_FALSE(r.commands.empty()) << c.what;
            continue;
        }
        ASSERT_TRUE(r.error) << c.what;
        EXPECT_EQ(r.error->line, c.refusedAt) << c.what;
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the message begins with these words.
        EXPECT_EQ(r.error->message.rfind("longer than", 0), 0u) << c.what << ": " << r.error->message;
    }
}

TEST(Script, ATimeThatIsNoNumberOrWithoutEndIsRefused) {
    // Taken, such a time would never come due and the host would run on for ever.
    for (const char* time : {"nan", "inf", "-inf", "infinity", "-nan"}) {
        // A NaN compares false with every number, so a check that only asks whether a time is too
        // small or too large would let it through.
        auto r = parseScript(std::string("at ") + time + " dump\n");
        ASSERT_TRUE(r.error) << time;
        EXPECT_EQ(r.error->message, std::string("bad time \"") + time + "\"");
    }
}

// Lines without end, made as they are read, in little memory.
struct EndlessLines : std::streambuf {
    // The text must hold at least one character, since each refill hands out its first.
    std::string line;
    explicit EndlessLines(std::string text) : line(std::move(text)) {}
    int_type underflow() override {
        // Each time the reader runs out, the same text is handed out again, so the stream never
        // reports an end.
        setg(line.data(), line.data(), line.data() + line.size());
        return traits_type::to_int_type(line[0]);
    }
};

// A stream whose reading fails, as a file stream's does on an I/O error.
struct FailingRead : std::streambuf {
    // The istream catches this and sets its bad bit, since its exceptions are off by default. A
    // parser that watched only for the end of input would take the failure for a short script.
    int_type underflow() override { throw std::ios_base::failure("read error"); }
};

TEST(Script, AnEndlessScriptStopsAtItsBoundAndAReadErrorIsAnError) {
    ScriptLimits small;
    // A small bound keeps the test quick; the message below names it as 64 x 1024 = 65536.
    small.scriptBytes = 64 * 1024;
    // The blank line yields no command at all, so the bound has to hold for the bytes read and not
    // for the commands gathered.
    for (const char* line : {"at 1 dump\n", "\n"}) {
        EndlessLines endless(line);
        std::istream in(&endless);
        auto r = parseScript(in, small);
        ASSERT_TRUE(r.error) << line;
        EXPECT_EQ(r.error->line, 0) << "the script as a whole";
        EXPECT_EQ(r.error->message, "longer than 65536 bytes");
        EXPECT_TRUE(r.commands.empty());
    }

    FailingRead failing;
    std::istream broken(&failing);
    auto r = parseScript(broken);
    ASSERT_TRUE(r.error);
    EXPECT_EQ(r.error->line, 0);

    // Opening a folder for reading succeeds on Linux and only the reading fails, so the parser has
    // to notice the error itself.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> folder(std::fopen("/", "r"), &std::fclose);
    ASSERT_TRUE(folder);
    auto fromFolder = parseScript(folder.get());
    ASSERT_TRUE(fromFolder.error) << "a folder cannot be read as a script";
    EXPECT_EQ(fromFolder.error->line, 0);
}

struct HostTest : ::testing::Test {
    // The process id keeps test processes that run side by side from sharing, and deleting, one
    // another's folder.
    std::filesystem::path assets =
        std::filesystem::temp_directory_path() / ("cookaboo-host-assets-" + std::to_string(::getpid()));
    HostTest() {
        std::filesystem::create_directories(assets);
        // The one picture the splash needs is made here, so these tests do not depend on the
        // game's own assets.
        enginetest::writePicture(assets, "splash.jpg", 1096, 640);
    }
    ~HostTest() override { std::filesystem::remove_all(assets); }
};

TEST_F(HostTest, BadInputEndsWithStatusTwoAndAClearMessageBeforeAnythingRuns) {
    auto badLine = support::runGame({"--headless", "--assets", assets.string(), "--script", "-", "--trace", "-"},
                                    "at 1 dump\nat 2 fly\n");
    EXPECT_EQ(badLine.status, 2);
    EXPECT_NE(badLine.err.find("line 2"), std::string::npos) << badLine.err;
    // The trace goes to standard output, so an empty output shows that not even the good first
    // line was carried out.
    EXPECT_TRUE(badLine.out.empty()) << "nothing ran";

    auto badScene = support::runGame({"--headless", "--assets", assets.string(), "--scene", "Play9"});
    EXPECT_EQ(badScene.status, 2);
    EXPECT_NE(badScene.err.find("\"Play9\""), std::string::npos) << badScene.err;

    auto badAssets = support::runGame({"--headless", "--assets", "/nonexistent/cookaboo"});
    EXPECT_EQ(badAssets.status, 2);
    EXPECT_NE(badAssets.err.find("/nonexistent/cookaboo"), std::string::npos) << badAssets.err;

    auto badOption = support::runGame({"--headless", "--fast"});
    EXPECT_EQ(badOption.status, 2);
}

TEST_F(HostTest, TheTraceHasTimesEventsAndADumpOfTheRunningScene) {
    auto run = support::runHeadless("", "at 0.5 dump\nat 1.0 tap 548 320\nat 1.2 key back\n", assets.string());
    EXPECT_EQ(run.status, 0);
    // Without events the loop below would check nothing and pass.
    ASSERT_FALSE(run.events.empty());
    for (const auto& e : run.events) {
        ASSERT_TRUE(e.contains("t") && e["t"].is_number()) << e.dump();
        ASSERT_TRUE(e.contains("ev") && e["ev"].is_string()) << e.dump();
    }
    EXPECT_EQ(run.all("log").at(0)["tag"], "main");
    EXPECT_EQ(run.all("ad", "init").size(), 1u);
    EXPECT_EQ(run.all("scene", "run").at(0)["scene"], "splashScene");

    auto dumps = run.dumps();
    ASSERT_EQ(dumps.size(), 1u);
    const auto& dump = dumps[0];
    EXPECT_NEAR(dump["t"].get<double>(), 0.5, 1e-3);
    EXPECT_EQ(dump["scene"], "splashScene");
    const support::Json* layer = &dump["nodes"][0];
    ASSERT_EQ((*layer)["children"].size(), 1u);
    const auto& splash = (*layer)["children"][0];
    EXPECT_EQ(splash["picture"], "splash.jpg");
    // The picture is placed by its centre: 548 and 320 are half of 1096 and 640, and its box
    // covers the whole screen.
    EXPECT_EQ(splash["x"], 548);
    EXPECT_EQ(splash["y"], 320);
    EXPECT_EQ(splash["z"], 1);
    EXPECT_EQ(splash["visible"], true);
    EXPECT_EQ(splash["opacity"], 255);
    EXPECT_EQ(splash["box"], (support::Json{0, 0, 1096, 640}));
    for (const char* key : {"name", "sx", "sy", "rot", "children"}) EXPECT_TRUE(splash.contains(key)) << key;
    // The tap and the key come after the dump, so the proof that they did nothing is that no scene
    // was replaced in the whole run.
    EXPECT_TRUE(run.all("scene", "replace").empty()) << "taps and keys do nothing on the splash";
}

TEST_F(HostTest, TheRunEndsAtQuitAndTimeIsInFramesOfOneSixtieth) {
    auto run = support::runHeadless("", "at 0.1 dump\nat 0.2 quit\nat 0.3 dump\n", assets.string());
    auto dumps = run.dumps();
    // The dump at 0.3 comes after the quit at 0.2 and must leave no trace.
    ASSERT_EQ(dumps.size(), 1u);
    // 0.1 s is six frames of one sixtieth, so the dump bears the time at which the sixth frame
    // ends.
    EXPECT_NEAR(dumps[0]["t"].get<double>(), 6.0 / 60, 1e-4);
}

}  // namespace
