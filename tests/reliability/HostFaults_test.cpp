// The headless host against the real binary, as a packager or a script author piping the trace would use it:
// no output over an input (nor over an alias of another output), every echoed value escaped, honest statuses
// when the trace's disk, folder or size limit fails, and a trace that arrives promptly and whole.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/Headless.hpp"

namespace {

namespace fs = std::filesystem;

// A build without SDL refuses every screenshot line for that reason alone.
#ifdef COOKABOO_NO_SCREENSHOTS
constexpr bool kScreenshots = false;
#else
constexpr bool kScreenshots = true;
#endif

fs::path scratch(const std::string& stem) {
    static int counter = 0;
    fs::path dir = fs::temp_directory_path() /
                   ("cookaboo-" + stem + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    fs::create_directories(dir);
    return dir;
}

std::string slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string placed(std::string text, const fs::path& dir) {
    for (auto at = text.find("DIR"); at != std::string::npos; at = text.find("DIR", at + 1))
        text.replace(at, 3, dir.string());
    return text;
}

// The game run through the shell, with `redirects` (standard input and any descriptor) after its arguments.
support::Process runShell(const std::vector<std::string>& args, const std::string& redirects,
                          const std::string& before = "") {
    const fs::path dir = scratch("shell");
    const std::string command = before + support::gameCommand(args) + " " + redirects + " >'" + (dir / "out").string() +
                                "' 2>'" + (dir / "err").string() + "'";
    const int raw = std::system(("(" + command + ")").c_str());
    support::Process p;
    p.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    p.out = slurp(dir / "out");
    p.err = slurp(dir / "err");
    fs::remove_all(dir);
    return p;
}

bool runsDirectly() {
    const std::string direct = support::gameCommand({});
    return direct[direct.find_first_not_of(' ')] == '\'';
}

// Every line of a trace is a whole JSON object; returns how many there are.
std::size_t wholeLines(const std::string& trace) {
    EXPECT_TRUE(trace.empty() || trace.back() == '\n') << "cut short: ..." << trace.substr(trace.size() - 80);
    std::size_t lines = 0;
    for (std::size_t at = 0, end; (end = trace.find('\n', at)) != std::string::npos; at = end + 1, ++lines)
        EXPECT_TRUE(nlohmann::json::accept(trace.substr(at, end - at))) << trace.substr(at, 80);
    return lines;
}

// The built assets copied, and a folder of links to that copy: a write through a link reaches the copied
// file (and a failing check damages only the copy, never the build's own).
fs::path linkedAssets(const fs::path& dir) {
    const fs::path copied = dir / "copied", links = dir / "assets";
    fs::copy(support::builtAssets(), copied, fs::copy_options::recursive);
    fs::create_directory(links);
    for (const auto& entry : fs::directory_iterator(copied))
        fs::create_symlink(entry.path(), links / entry.path().filename());
    return links;
}

struct Refusal {
    const char* what;
    std::vector<std::string> args;  // after --headless --scene Home; "DIR" is a scratch folder
    std::string script;             // standard input when the case reads it, else DIR/s.txt
    std::string redirects;          // the shell's, after the arguments
    std::string start;              // the one-line message begins so
};

// On Home: the back key opens the quit dialog, and its Yes ends the game at 2 s.
const std::string kQuitByYes = "at 1 key back\nat 2 tap 350 515\n";

TEST(HostFaults, AnOutputOverAnyInputOrOverAnAliasOfAnotherOutputIsRefusedBeforeAnythingRuns) {
    const fs::path dir = scratch("clash");
    const fs::path assets = linkedAssets(dir);
    fs::create_directory(dir / "d");
    fs::create_symlink(dir / "notyet.json", dir / "link.json");
    const fs::path built = support::builtAssets();
    // A row a case, laid out by hand.
    // clang-format off
    const Refusal cases[] = {
        {"the trace onto the file behind standard input", {"--script", "-", "--trace", "DIR/s.txt"}, "at 1 dump\n",
         "<'DIR/s.txt'", "cookaboo: --trace \"DIR/s.txt\" is the script's own file (read from standard input): "
         "the trace would overwrite it"},
        {"a screenshot onto the file behind standard input", {"--script", "-"}, "at 1 screenshot DIR/s.txt\n",
         "<'DIR/s.txt'", "cookaboo: script line 1: screenshot \"DIR/s.txt\" is the script's own file (read from"},
        {"a screenshot onto the script", {"--script", "DIR/s.txt"}, "at 1 screenshot DIR/./s.txt\n", "</dev/null",
         "cookaboo: script line 1: screenshot \"DIR/./s.txt\" is the script's own file"},
        {"a screenshot onto a picture of the asset folder", {"--script", "DIR/s.txt", "--assets", "DIR/assets"},
         "at 1 screenshot DIR/assets/h_play.png\n", "</dev/null",
         "cookaboo: script line 1: screenshot \"DIR/assets/h_play.png\" is a file of the asset folder \"DIR/assets\""},
        {"a screenshot onto a picture of a denser set", {"--script", "DIR/s.txt", "--assets", "DIR/assets"},
         "at 1 screenshot DIR/assets/3x/h_play.png\n", "</dev/null",
         "cookaboo: script line 1: screenshot \"DIR/assets/3x/h_play.png\" is a file of the asset folder"},
        {"the trace onto a sound of the asset folder", {"--assets", "DIR/assets", "--trace", "DIR/assets/Click_6.mp3"},
         "", "</dev/null", "cookaboo: --trace \"DIR/assets/Click_6.mp3\" is a file of the asset folder \"DIR/assets\": "
         "the trace would overwrite it"},
        {"a screenshot onto /dev/fd/N, the trace's descriptor-to-be", {"--script", "DIR/s.txt", "--trace", "DIR/t.json"},
         "at 1 screenshot /dev/fd/3\n", "</dev/null 3>&-",
         "cookaboo: script line 1: screenshot \"/dev/fd/3\" names a descriptor the run was not given"},
        {"a screenshot onto /proc/self/fd/N", {"--script", "DIR/s.txt", "--trace", "DIR/t.json"},
         "at 1 screenshot /proc/self/fd/3\n", "</dev/null 3>&-",
         "cookaboo: script line 1: screenshot \"/proc/self/fd/3\" names a descriptor the run was not given"},
        {"the trace through a link to a file not made yet, a screenshot onto that file",
         {"--script", "DIR/s.txt", "--trace", "DIR/link.json"}, "at 1 screenshot DIR/notyet.json\n", "</dev/null",
         "cookaboo: script line 1: screenshot \"DIR/notyet.json\" is where the trace goes"},
        {"two spellings of a file not made yet", {"--script", "DIR/s.txt", "--trace", "DIR/t.json"},
         "at 1 screenshot DIR/d/../t.json\n", "</dev/null",
         "cookaboo: script line 1: screenshot \"DIR/d/../t.json\" is where the trace goes"},
        {"a screenshot after the quit dialog's Yes", {"--script", "DIR/s.txt"},
         kQuitByYes + "at 3 screenshot DIR/late.png\n", "</dev/null",
         "cookaboo: script line 3: the game ended at 2.000 s, before this screenshot could be taken"},
        {"a point past the largest float, in y", {"--script", "-"}, "at 1 tap 5 1e39\n", "<'DIR/s.txt'",
         "cookaboo: script line 1: bad point \"5 1e39\""},
    };
    // clang-format on
    for (const Refusal& c : cases) {
        if (!kScreenshots && c.script.find("screenshot") != std::string::npos) continue;
        std::ofstream(dir / "s.txt") << placed(c.script, dir);
        std::vector<std::string> args{"--headless", "--scene", "Home"};
        for (const std::string& a : c.args) args.push_back(placed(a, dir));
        auto p = runShell(args, placed(c.redirects, dir));
        EXPECT_EQ(p.status, 2) << c.what << ": " << p.err;
        EXPECT_EQ(p.err.rfind(placed(c.start, dir), 0), 0u) << c.what << ": " << p.err;
        EXPECT_EQ(std::count(p.err.begin(), p.err.end(), '\n'), 1) << c.what << ", one message: " << p.err;
        EXPECT_EQ(slurp(dir / "s.txt"), placed(c.script, dir)) << c.what << ": the script is as it was";
        for (const char* made : {"t.json", "notyet.json", "late.png"})
            EXPECT_FALSE(fs::exists(dir / made)) << c.what << ": nothing written";
    }
    for (const char* file : {"h_play.png", "3x/h_play.png", "Click_6.mp3"})
        EXPECT_TRUE(slurp(assets / file) == slurp(built / file)) << file << " is as it was";
    fs::remove_all(dir);
}

TEST(HostFaults, TheTraceOntoTheGamesOwnProgramIsRefused) {
    if (!runsDirectly()) GTEST_SKIP() << "under an emulator the program running is the emulator";
    // A copy of the program, so that a failing check destroys only the copy.
    const fs::path dir = scratch("program");
    const fs::path program = dir / "cookaboo";
    fs::copy_file(support::gameBinary(), program);
    fs::permissions(program, fs::perms::owner_all);
    const std::string bytes = slurp(program);
    std::string command = support::gameCommand({"--headless", "--scene", "Home", "--assets", support::builtAssets(),
                                                "--trace", (dir / "." / "cookaboo").string()});
    command.replace(command.find(support::gameBinary()), support::gameBinary().size(), program.string());
    const int raw = std::system((command + " </dev/null 2>'" + (dir / "err").string() + "'").c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 2);
    EXPECT_EQ(slurp(dir / "err"), "cookaboo: --trace \"" + (dir / "." / "cookaboo").string() +
                                      "\" is the game's own program: the trace would overwrite it\n");
    EXPECT_TRUE(slurp(program) == bytes) << "the program is as it was";
    fs::remove_all(dir);
}

struct Allowed {
    const char* what;
    std::vector<std::string> args;
    std::string script;  // DIR/s.txt
    std::string redirects;
    std::string err;  // standard error, whole
};

TEST(HostFaults, OutputsThatOverwriteNothingRun) {
    const fs::path dir = scratch("allowed");
    // A row a case, laid out by hand.
    // clang-format off
    const Allowed cases[] = {
        {"the trace and a screenshot both to /dev/null", {"--script", "DIR/s.txt", "--trace", "/dev/null"},
         "at 1 screenshot /dev/null\n", "</dev/null", ""},
        {"a screenshot onto a descriptor the run was given", {"--script", "DIR/s.txt", "--trace", "DIR/t.json"},
         "at 1 screenshot /dev/fd/7\n", "</dev/null 7>'DIR/given.png'", ""},
        {"a single line after the quit dialog's Yes", {"--script", "DIR/s.txt"}, kQuitByYes + "at 3 tap 5 5\n",
         "</dev/null",
         "cookaboo: warning: the game ended at 2.000 s; script line 3 came after and did nothing\n"},
    };
    // clang-format on
    for (const Allowed& c : cases) {
        if (!kScreenshots && c.script.find("screenshot") != std::string::npos) continue;
        std::ofstream(dir / "s.txt") << c.script;
        std::vector<std::string> args{"--headless", "--scene", "Home"};
        for (const std::string& a : c.args) args.push_back(placed(a, dir));
        auto p = runShell(args, placed(c.redirects, dir));
        EXPECT_EQ(p.status, 0) << c.what << ": " << p.err;
        EXPECT_EQ(p.err, c.err) << c.what;
    }
    if (kScreenshots) {
        EXPECT_EQ(slurp(dir / "given.png").substr(1, 3), "PNG") << "the given descriptor took the shot";
    }
    fs::remove_all(dir);
}

TEST(HostFaults, AnEmptyValueIsRefusedNamingItsOption) {
    for (const char* option : {"--trace", "--script", "--scene", "--assets", "--density"}) {
        auto p = support::runGame({"--headless", option, ""});
        EXPECT_EQ(p.status, 2) << option;
        EXPECT_EQ(p.err.rfind(std::string("cookaboo: ") + option + " is", 0), 0u) << p.err;
        EXPECT_EQ(p.out, "") << option << ": nothing ran";
    }
}

TEST(HostFaults, EveryValueEchoedInAMessageReachesTheTerminalEscaped) {
    const fs::path dir = scratch("escaped");
    const std::string clear = "\x1b[2J\x9b\x07\n";  // clears the screen; a C1 introducer, a bell, a line end
    fs::create_directory(dir / clear);              // an asset folder without a single picture
    const std::string shownClear = "\\x1b[2J\\x9b\\x07\\x0a";
    // clang-format off
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--script", "DIR/s.txt"}, "\\x1b[2J"},  // a screenshot into a missing folder: a line holds no line end
        {{"--assets", "DIR/none" + clear}, shownClear},
        {{"--script", "DIR/none" + clear}, shownClear},
        {{"--trace", "DIR/none/" + clear}, shownClear},
        {{"--scene", clear}, shownClear},
        {{"--density", clear}, shownClear},
        {{"--" + clear}, shownClear},
        {{"--assets", "DIR/" + clear}, shownClear},  // a picture missing from it
    };
    // clang-format on
    std::ofstream(dir / "s.txt") << "at 1 screenshot " << dir.string() << "/none/\x1b[2J.png\n";
    for (const auto& [given, shownAs] : cases) {
        if (!kScreenshots && given.back() == "DIR/s.txt") continue;
        std::vector<std::string> args{"--headless", "--scene", "Home"};
        for (const std::string& a : given) args.push_back(placed(a, dir));
        auto p = support::runGame(args);
        EXPECT_NE(p.status, 0) << given[0];
        const std::string first = p.err.substr(0, p.err.find('\n'));
        EXPECT_NE(first.find(shownAs), std::string::npos) << given[0] << ": " << first;
        EXPECT_TRUE(std::none_of(p.err.begin(), p.err.end(),
                                 [](char c) {
                                     return (static_cast<unsigned char>(c) < 0x20 && c != '\n') ||
                                            static_cast<unsigned char>(c) == 0x9b;
                                 }))
            << given[0] << ": a control byte reached the terminal";
    }
    fs::remove_all(dir);
}

// Script lines that keep the game running for hours of game time, writing a dump every second.
std::string manyDumps(int seconds) {
    std::string script;
    for (int t = 1; t <= seconds; ++t) script += "at " + std::to_string(t) + " dump\n";
    return script;
}

TEST(HostFaults, ATraceThatCannotBeWrittenWholeEndsTheRunWithStatusTwoAndALineSayingSo) {
    const fs::path dir = scratch("fsize");
    std::ofstream(dir / "s.txt") << manyDumps(20000);
    // SIGXFSZ would kill the game mid-line: it is ignored, the write fails, and the trace ends at its last whole line.
    auto p = runShell(
        {"--headless", "--scene", "Home", "--script", (dir / "s.txt").string(), "--trace", (dir / "t.json").string()},
        "</dev/null", "ulimit -f 64; ");
    EXPECT_EQ(p.status, 2) << p.err;
    EXPECT_EQ(p.err, "cookaboo: cannot write trace \"" + (dir / "t.json").string() + "\": File too large\n");
    EXPECT_GT(wholeLines(slurp(dir / "t.json")), 10u);
    fs::remove_all(dir);
}

TEST(HostFaults, AScreenshotThatFailsLeavesNothingBehindAndOneThatIsWrittenLeavesOnlyItself) {
    if (!kScreenshots) GTEST_SKIP() << "this build takes no screenshots";
    const fs::path dir = scratch("shot");
    std::ofstream(dir / "s.txt") << "at 1 screenshot " << (dir / "shot.png").string() << "\n";
    std::ofstream(dir / "shot.png") << "the last one";
    auto failed = runShell({"--headless", "--scene", "Home", "--script", (dir / "s.txt").string()}, "</dev/null",
                           "ulimit -f 8; ");
    EXPECT_EQ(failed.status, 2);
    EXPECT_EQ(failed.err, "cookaboo: script line 1: cannot write screenshot \"" + (dir / "shot.png").string() +
                              "\": File too large\n");
    EXPECT_EQ(slurp(dir / "shot.png"), "the last one") << "what was there stays";
    auto written = runShell({"--headless", "--scene", "Home", "--script", (dir / "s.txt").string()}, "</dev/null");
    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(slurp(dir / "shot.png").substr(1, 3), "PNG");
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir)) left.push_back(entry.path().filename());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"s.txt", "shot.png"})) << "no temporary file is left";
    fs::remove_all(dir);
}

// The game started in the background with its trace going to `trace` ("-": a pipe this test reads).
struct Running {
    pid_t pid = -1;
    int pipe = -1;  // the trace's reading end, with "-"
    fs::path err;

    // The script, when read from standard input: a dump, the longest rest allowed (about 116 days of game time)
    // and a dump at its end.
    Running(const std::vector<std::string>& args, const fs::path& errFile) : err(errFile) {
        const fs::path idle = errFile.parent_path() / "idle.txt";
        std::ofstream(idle) << "at 1 dump\nat 10000000 dump\n";
        int ends[2];
        EXPECT_EQ(::pipe(ends), 0);
        pid = ::fork();
        if (pid == 0) {
            ::dup2(ends[1], STDOUT_FILENO);
            const int errFd = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(errFd, STDERR_FILENO);
            ::close(ends[0]);
            ::execl("/bin/sh", "sh", "-c", ("exec " + support::gameCommand(args) + " <'" + idle.string() + "'").c_str(),
                    nullptr);
            ::_exit(127);
        }
        ::close(ends[1]);
        pipe = ends[0];
    }
    // Waits (up to a minute) for something to read; what came, "" at the end or when nothing came.
    std::string read() const {
        pollfd ready{pipe, POLLIN, 0};
        char bytes[65536];
        if (::poll(&ready, 1, 60'000) != 1) return "";
        const ssize_t n = ::read(pipe, bytes, sizeof bytes);
        return n > 0 ? std::string(bytes, std::size_t(n)) : "";
    }
    std::string readToEnd() const {
        std::string all;
        for (std::string more; !(more = read()).empty();) all += more;
        return all;
    }
    bool alive() { return status < 0 && !reaped(WNOHANG); }
    int wait() {
        if (status < 0) reaped(0);
        ::close(pipe);
        return status;
    }

private:
    int status = -1;
    bool reaped(int options) {
        int raw = 0;
        if (::waitpid(pid, &raw, options) != pid) return false;
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        return true;
    }
};

TEST(HostFaults, ATraceToAPipeArrivesFrameByFrame) {
    // Home at rest: a few lines, then nothing to fill a block with until the last dump, days of game time on.
    const fs::path dir = scratch("prompt");
    Running game({"--headless", "--scene", "Home", "--script", "-", "--trace", "-"}, dir / "err");
    const std::string trace = game.read();
    EXPECT_NE(trace.find("\"scene\":\"Home\""), std::string::npos) << trace.substr(0, 200);
    EXPECT_EQ(trace.find("\"t\":10000000."), std::string::npos) << "the trace came only at the end";
    ::kill(game.pid, SIGKILL);
    game.wait();
    fs::remove_all(dir);
}

TEST(HostFaults, ARunKilledWhileItsTraceGoesToAPipeLeavesWholeLines) {
    const fs::path dir = scratch("pipe");
    std::ofstream(dir / "s.txt") << manyDumps(200000);
    Running game({"--headless", "--scene", "Home", "--script", (dir / "s.txt").string(), "--trace", "-"}, dir / "err");
    std::string trace;
    for (std::string more; trace.size() < 100'000 && !(more = game.read()).empty();) trace += more;
    ::kill(game.pid, SIGKILL);
    trace += game.readToEnd();
    EXPECT_EQ(game.wait(), 128 + SIGKILL);
    EXPECT_GT(wholeLines(trace), 10u);
    fs::remove_all(dir);
}

TEST(HostFaults, SigtermOrSigintEndsTheRunWithTheTraceFileWrittenWholeToThatMoment) {
    for (int signal : {SIGTERM, SIGINT}) {
        const fs::path dir = scratch("stop");
        std::ofstream(dir / "s.txt") << manyDumps(200000);
        const fs::path file = dir / "t.json";
        Running game({"--headless", "--scene", "Home", "--script", (dir / "s.txt").string(), "--trace", file.string()},
                     dir / "err");
        // A file is written in large blocks: wait for the first.
        while (game.alive() && (!fs::exists(file) || fs::file_size(file) == 0)) ::usleep(10'000);
        ASSERT_TRUE(game.alive()) << slurp(dir / "err");
        ::kill(game.pid, signal);
        EXPECT_EQ(game.wait(), 128 + signal);
        const std::string err = slurp(dir / "err");
        const std::string said =
            std::string("cookaboo: stopped by ") + (signal == SIGTERM ? "SIGTERM" : "SIGINT") + " at ";
        ASSERT_EQ(err.rfind(said, 0), 0u) << err;
        const std::string trace = slurp(file);
        EXPECT_GT(wholeLines(trace), 10u);
        // Every frame up to the stop is there: the last dump is the one of the last whole second before it.
        const double stoppedAt = std::stod(err.substr(said.size()));
        const auto lastLine = trace.find_last_of('\n', trace.size() - 2) + 1;
        const double last = nlohmann::json::parse(trace.substr(lastLine))["t"].get<double>();
        EXPECT_GE(last, stoppedAt - 1.0) << err;
        EXPECT_LE(last, stoppedAt) << err;
        fs::remove_all(dir);
    }
}

TEST(HostFaults, ATraceWhoseFolderIsRemovedEndsTheRunWithStatusTwoAndALineSayingSo) {
    const fs::path dir = scratch("gone");
    std::ofstream(dir / "s.txt") << manyDumps(200000);
    fs::create_directory(dir / "traces");
    const fs::path file = dir / "traces" / "t.json";
    Running game({"--headless", "--scene", "Home", "--script", (dir / "s.txt").string(), "--trace", file.string()},
                 dir / "err");
    while (game.alive() && !fs::exists(file)) ::usleep(10'000);
    fs::remove_all(dir / "traces");
    EXPECT_EQ(game.wait(), 2);
    EXPECT_EQ(slurp(dir / "err"),
              "cookaboo: cannot write trace \"" + file.string() + "\": it was removed while the game ran\n");
    fs::remove_all(dir);
}

}  // namespace
