#include "platform/headless/Host.hpp"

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

namespace ck::headless {

namespace {

constexpr int kBadInput = 2;

int badInput(const std::string& message) {
    std::cerr << "cookaboo: " << message << "\n";
    return kBadInput;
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

// Lines left when the game ended by itself: a dump or a screenshot that never came fails the run,
// other lines are named in one warning. Returns the exit status they call for.
int reportUnreached(const std::vector<Command>& commands, std::size_t first, double endedAt) {
    char when[32];
    std::snprintf(when, sizeof when, "%.3f s", endedAt);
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

}  // namespace

int run(const Options& options) {
    // Everything is checked before anything runs.
    ParseResult script;
    if (!options.scriptPath.empty()) {
        const std::string name = options.scriptPath == "-" ? "standard input" : shown(options.scriptPath);
        if (options.scriptPath == "-") {
            script = parseScript(stdin);
        } else {
            std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(options.scriptPath.c_str(), "r"),
                                                               &std::fclose);
            if (!in) return badInput("cannot read script " + name + ": " + std::strerror(errno));
            script = parseScript(in.get());
        }
        if (script.error && script.error->line == 0)
            return badInput("cannot read script " + name + ": " + script.error->message);
        if (script.error)
            return badInput("script line " + std::to_string(script.error->line) + ": " + script.error->message);
    }
    if (std::string error = assetFolderProblem(options.assetDir); !error.empty()) return badInput(error);
    SceneFactory first = nullptr;
    if (std::string error; !core::findFirstScene(options.scene, first, error)) return badInput(error);
    if (std::string error = outputClash(options, script.commands); !error.empty()) return badInput(error);

    std::FILE* traceFile = nullptr;
    const std::string traceName = options.tracePath == "-" ? "standard output" : shown(options.tracePath);
    if (options.tracePath == "-") {
        traceFile = stdout;
    } else if (!options.tracePath.empty()) {
        traceFile = openTrace(options.tracePath);
        if (!traceFile) return badInput("cannot write trace " + traceName + ": " + std::strerror(errno));
    }

    int status = 0;
    int traceError = 0;
    {
        Session* current = nullptr;
        // A fatal error (a broken picture) still leaves the trace written so far.
        auto previousFatal = setFatalHandler([&current](const std::string&) {
            if (current) current->trace.flush();
        });
        Session session(traceFile, options.assetDir, first, options.density);
        current = &session;

        const auto& commands = script.commands;
        std::size_t next = 0;
        bool quit = false;
        while (!quit && !session.finished() && next < commands.size()) {
            // Lines due by the end of this frame arrive at its start.
            while (next < commands.size() && commands[next].time <= session.frameEnd() + 1e-9) {
                const Command& c = commands[next++];
                std::string error;
                if (c.kind == Command::Kind::Quit) quit = true;
                if (!session.deliver(c, error)) {
                    session.trace.flush();
                    std::cerr << "cookaboo: script line " << c.line << ": " << error << "\n";
                    status = kBadInput;
                    quit = true;
                }
                if (quit || session.finished()) break;
            }
            // A trace that cannot be written ends the run: nothing after it would be seen.
            if (session.trace.writeError()) break;
            if (!quit && !session.finished()) session.runFrame();
        }
        session.trace.flush();
        traceError = session.trace.writeError();
        if (status == 0 && !traceError && session.finished() && next < commands.size())
            status = reportUnreached(commands, next, session.frameEnd());
        if (status == 0) status = session.exitStatus();
        current = nullptr;
        setFatalHandler(std::move(previousFatal));
    }
    // The last lines are written when the session ends; the close is checked as well.
    if (traceFile) {
        errno = 0;
        bool failed = std::ferror(traceFile) != 0;
        failed = (traceFile == stdout ? std::fflush(traceFile) : std::fclose(traceFile)) != 0 || failed;
        if (failed && !traceError) traceError = errno ? errno : EIO;
    }
    if (traceError) {
        badInput("cannot write trace " + traceName + ": " + std::strerror(traceError));
        if (status == 0) status = kBadInput;
    }
    return status;
}

}  // namespace ck::headless
