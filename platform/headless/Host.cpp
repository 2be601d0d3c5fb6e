/*
 * Takes one headless game from its options to an exit status. The script is parsed whole, and the
 * asset folder and first scene are checked, before the trace file is opened, so a bad argument
 * leaves an existing trace file as it was. The loop then hands the due commands to the Session and
 * runs one frame at a time, until a quit, the game's end, the last command or a failed trace
 * write. Trouble with the trace, whether during the run or at the final close, is folded into the
 * status last.
 */
#include "platform/headless/Host.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>

#include "engine/Errors.hpp"
#include "platform/core/Game.hpp"
#include "platform/headless/Session.hpp"

namespace ck::headless {

namespace {

constexpr int kBadInput = 2;

// Returns the status as well as printing, so that a check can report and leave in one statement.
int badInput(const std::string& message) {
    std::cerr << "cookaboo: " << message << "\n";
    return kBadInput;
}

}  // namespace

int run(const Options& options) {
    // Everything is checked before anything runs.
    ParseResult script;
    if (!options.scriptPath.empty()) {
        const std::string name = options.scriptPath == "-" ? "standard input" : "\"" + options.scriptPath + "\"";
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
    std::error_code ec;
    // With the error code overload, a path that cannot be examined counts as no directory instead
    // of throwing.
    if (!std::filesystem::is_directory(options.assetDir, ec))
        return badInput("asset folder \"" + options.assetDir + "\" does not exist");
    SceneFactory first = nullptr;
    if (std::string error; !core::findFirstScene(options.scene, first, error)) return badInput(error);

    std::FILE* traceFile = nullptr;
    const std::string traceName = options.tracePath == "-" ? "standard output" : "\"" + options.tracePath + "\"";
    if (options.tracePath == "-") {
        traceFile = stdout;
    } else if (!options.tracePath.empty()) {
        traceFile = std::fopen(options.tracePath.c_str(), "w");
        if (!traceFile) return badInput("cannot write trace " + traceName + ": " + std::strerror(errno));
    }

    int status = 0;
    int traceError = 0;
    {
        // The handler can fire while the Session is still being built or torn down, so it goes
        // through this pointer, which is set only between those two.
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
        // The run ends with the commands: after the last one its frame still runs, then the loop
        // stops. To let the game go on until 10 s, a script needs a line such as "at 10 quit".
        while (!quit && !session.finished() && next < commands.size()) {
            // Lines due by the end of this frame arrive at its start.
            while (next < commands.size() && commands[next].time <= session.frameEnd() + 1e-9) {
                // The 1e-9 above absorbs rounding in the frame times: a line at 0.05 belongs to
                // frame 3, which ends at 3/60 s.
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
        // The status of a refused command wins over the game's own.
        if (status == 0) status = session.exitStatus();
        current = nullptr;
        setFatalHandler(std::move(previousFatal));
    }
    // The last lines are written when the session ends; the close is checked as well.
    if (traceFile) {
        // Cleared so that a stale value is not taken for the cause; EIO stands in when the failing
        // call sets none.
        errno = 0;
        bool failed = std::ferror(traceFile) != 0;
        // The close stands first in the "or" because it must run even when ferror has already
        // reported a failure. Standard output is not owned here, so it is only flushed.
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
