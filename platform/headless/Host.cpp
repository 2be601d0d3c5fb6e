#include "platform/headless/Host.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/Errors.hpp"
#include "platform/core/Game.hpp"
#include "platform/headless/Session.hpp"

namespace ck::headless {

namespace {

constexpr int kBadInput = 2;

int badInput(const std::string& message) {
    std::cerr << "cookaboo: " << message << "\n";
    return kBadInput;
}

}  // namespace

int run(const Options& options) {
    // Everything is checked before anything runs.
    ParseResult script;
    if (!options.scriptPath.empty()) {
        if (options.scriptPath == "-") {
            script = parseScript(std::cin);
        } else {
            std::ifstream in(options.scriptPath);
            if (!in) return badInput("cannot read script \"" + options.scriptPath + "\"");
            script = parseScript(in);
        }
        if (script.error)
            return badInput("script line " + std::to_string(script.error->line) + ": " + script.error->message);
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(options.assetDir, ec))
        return badInput("asset folder \"" + options.assetDir + "\" does not exist");
    SceneFactory first = nullptr;
    if (std::string error; !core::findFirstScene(options.scene, first, error)) return badInput(error);

    std::FILE* traceFile = nullptr;
    if (options.tracePath == "-") {
        traceFile = stdout;
    } else if (!options.tracePath.empty()) {
        traceFile = std::fopen(options.tracePath.c_str(), "w");
        if (!traceFile) return badInput("cannot write trace \"" + options.tracePath + "\"");
    }

    int status = 0;
    {
        Session* current = nullptr;
        // A fatal error (a broken picture) still leaves the trace written so far.
        auto previousFatal = setFatalHandler([&current](const std::string&) {
            if (current) current->trace.flush();
        });
        Session session(traceFile, options.assetDir, first);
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
            if (!quit && !session.finished()) session.runFrame();
        }
        if (status == 0) status = session.exitStatus();
        current = nullptr;
        setFatalHandler(std::move(previousFatal));
    }
    if (traceFile && traceFile != stdout) std::fclose(traceFile);
    return status;
}

}  // namespace ck::headless
