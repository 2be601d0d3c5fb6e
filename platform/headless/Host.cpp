#include "platform/headless/Host.hpp"

#include <signal.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <vector>

#include "engine/Errors.hpp"
#include "engine/Shown.hpp"
#include "platform/core/Game.hpp"
#include "platform/headless/Outputs.hpp"
#include "platform/headless/Session.hpp"
#include "platform/headless/Stop.hpp"

namespace ck::headless {

namespace {

constexpr int kBadInput = 2;
// A trace in a file is looked for where it was opened once a game second: its folder may be removed.
constexpr long kTraceLookFrames = 60;

// Returns the status as well as printing, so that a check can report and leave in one statement.
int badInput(const std::string& message) {
    std::cerr << "cookaboo: " << message << "\n";
    return kBadInput;
}

std::string secondsText(double t) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f s", t);
    return text;
}

// Why the asset folder cannot be used, or "".
std::string assetFolderProblem(const std::string& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0)
        return S_ISDIR(info.st_mode) ? "" : "asset folder " + shown(folder) + " is not a folder";
    if (errno == ENOENT) return "asset folder " + shown(folder) + " does not exist";
    if (errno == ENAMETOOLONG) return "asset folder " + shown(folder) + ": the path is longer than the system allows";
    return "asset folder " + shown(folder) + ": " + std::strerror(errno);
}

// Reads the script named by the options, if any; a status of 2, said in words, when it cannot be used.
int readScript(const Options& options, ParseResult& script) {
    if (options.scriptPath.empty()) return 0;
    const bool fromInput = options.scriptPath == "-";
    const std::string name = fromInput ? "standard input" : shown(options.scriptPath);
    if (fromInput) {
        script = parseScript(stdin);
    } else {
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(options.scriptPath.c_str(), "r"), &std::fclose);
        if (!in) return badInput("cannot read script " + name + ": " + std::strerror(errno));
        script = parseScript(in.get());
    }
    if (script.error && script.error->line == 0)
        return badInput("cannot read script " + name + ": " + script.error->message);
    if (script.error)
        return badInput("script line " + std::to_string(script.error->line) + ": " + script.error->message);
    return 0;
}

// Everything is checked before anything runs: the script, the asset folder, the first scene, the outputs.
int checkRun(const Options& options, ParseResult& script, SceneFactory& first) {
    if (int status = readScript(options, script)) return status;
    if (std::string error = assetFolderProblem(options.assetDir); !error.empty()) return badInput(error);
    if (std::string error; !core::findFirstScene(options.scene, first, error)) return badInput(error);
    if (std::string error = outputClash(options, script.commands); !error.empty()) return badInput(error);
    return 0;
}

// The trace of a run, and what went wrong with it.
struct TraceOut {
    std::FILE* file = nullptr;
    std::string name;  // as messages show it
    bool regular = false;
    struct stat opened {};
    std::string problem;  // why it could not be written whole; "" when it was
};

int openTraceOf(const Options& options, TraceOut& out) {
    out.name = options.tracePath == "-" ? "standard output" : shown(options.tracePath);
    if (options.tracePath == "-") {
        out.file = stdout;
    } else if (!options.tracePath.empty()) {
        out.file = openTrace(options.tracePath);
        if (!out.file) return badInput("cannot write trace " + out.name + ": " + std::strerror(errno));
        out.regular = ::fstat(::fileno(out.file), &out.opened) == 0 && S_ISREG(out.opened.st_mode);
    }
    return 0;
}

// Whether a trace written to a file can still be found where it was opened.
bool traceStillThere(const Options& options, const TraceOut& out) {
    struct stat now {};
    return !out.regular || (::stat(options.tracePath.c_str(), &now) == 0 && now.st_dev == out.opened.st_dev &&
                            now.st_ino == out.opened.st_ino);
}

// Lines left when the game ended by itself: a dump or a screenshot that never came fails the run,
// other lines are named in one warning. Returns the exit status they call for.
int reportUnreached(const std::vector<Command>& commands, std::size_t first, double endedAt) {
    const std::string when = secondsText(endedAt);
    int status = 0;
    std::vector<int> others;
    for (std::size_t i = first; i < commands.size(); ++i) {
        const Command& c = commands[i];
        const bool output = c.kind == Command::Kind::Dump || c.kind == Command::Kind::Screenshot;
        if (output && status == 0) {
            status =
                badInput("script line " + std::to_string(c.line) + ": the game ended at " + when + ", before this " +
                         (c.kind == Command::Kind::Dump ? "dump" : "screenshot") + " could be taken");
        } else if (!output) {
            others.push_back(c.line);
        }
    }
    if (others.empty()) return status;
    constexpr std::size_t kNamed = 10;
    std::string lines;
    for (std::size_t i = 0; i < others.size() && i < kNamed; ++i) lines += (i ? ", " : "") + std::to_string(others[i]);
    if (others.size() > kNamed) lines += " and " + std::to_string(others.size() - kNamed) + " more";
    std::cerr << "cookaboo: warning: the game ended at " << when << "; script line" << (others.size() > 1 ? "s " : " ")
              << lines << " came after and did nothing\n";
    return status;
}

struct Played {
    std::size_t next = 0;  // the first line not delivered
    int status = 0;
};

// Plays the script frame by frame: lines due by the end of a frame arrive at its start. It stops when the
// lines are done, the game ends, a line fails, the trace cannot be written or a stop signal comes.
Played play(Session& session, const std::vector<Command>& commands, const Options& options, TraceOut& out) {
    Played played;
    bool quit = false;
    while (!quit && !session.finished() && played.next < commands.size()) {
        while (played.next < commands.size() && commands[played.next].time <= session.frameEnd() + 1e-9) {
            const Command& c = commands[played.next++];
            std::string error;
            if (c.kind == Command::Kind::Quit) quit = true;
            if (!session.deliver(c, error)) {
                session.trace.flush();
                std::cerr << "cookaboo: script line " << c.line << ": " << error << "\n";
                played.status = kBadInput;
                quit = true;
            }
            if (quit || session.finished()) break;
        }
        // A trace that cannot be written ends the run: nothing after it would be seen.
        if (session.trace.writeError() || stopSignal()) break;
        if (session.frame() % kTraceLookFrames == 0 && !traceStillThere(options, out)) {
            out.problem = "it was removed while the game ran";
            break;
        }
        if (!quit && !session.finished()) session.runFrame();
    }
    return played;
}

// One game, from its launch to its end; the trace's last lines are written as it ends.
int playSession(const Options& options, SceneFactory first, const std::vector<Command>& commands, TraceOut& out) {
    Session* current = nullptr;
    // A fatal error (a broken picture) still leaves the trace written so far.
    auto previousFatal = setFatalHandler([&current](const std::string&) {
        if (current) current->trace.flush();
    });
    int status = 0;
    {
        Session session(out.file, options.assetDir, first, options.density);
        current = &session;
        const Played played = play(session, commands, options, out);
        status = played.status;
        session.trace.flush();
        // A write that a stop signal broke off is no fault of the trace's.
        const int writeError = session.trace.writeError();
        if (writeError && out.problem.empty() && !(writeError == EINTR && stopSignal()))
            out.problem = std::strerror(writeError);
        if (status == 0 && out.problem.empty() && !stopSignal() && session.finished() && played.next < commands.size())
            status = reportUnreached(commands, played.next, session.frameEnd());
        if (status == 0) status = session.exitStatus();
        if (int signal = stopSignal())
            std::cerr << "cookaboo: stopped by " << (signal == SIGTERM ? "SIGTERM" : "SIGINT") << " at "
                      << secondsText(session.frameEnd()) << "; the trace holds every frame before\n";
        current = nullptr;
    }
    setFatalHandler(std::move(previousFatal));
    return status;
}

// The close is checked as well, and the trace looked for where it was opened.
void closeTrace(const Options& options, TraceOut& out) {
    if (!out.file) return;
    if (!traceStillThere(options, out) && out.problem.empty()) out.problem = "it was removed while the game ran";
    errno = 0;
    bool failed = std::ferror(out.file) != 0;
    failed = (out.file == stdout ? std::fflush(out.file) : std::fclose(out.file)) != 0 || failed;
    if (failed && out.problem.empty()) out.problem = std::strerror(errno ? errno : EIO);
}

}  // namespace

int run(const Options& options) {
    ParseResult script;
    SceneFactory first = nullptr;
    if (int status = checkRun(options, script, first)) return status;
    TraceOut trace;
    if (int status = openTraceOf(options, trace)) return status;
    catchStopSignals();
    int status = playSession(options, first, script.commands, trace);
    closeTrace(options, trace);
    if (!trace.problem.empty()) {
        badInput("cannot write trace " + trace.name + ": " + trace.problem);
        if (status == 0) status = kBadInput;
    }
    if (int signal = stopSignal()) endBySignal(signal);
    releaseStopSignals();
    return status;
}

}  // namespace ck::headless
