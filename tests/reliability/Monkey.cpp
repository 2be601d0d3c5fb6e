/*
 * Plays random sessions until the wanted game time is used up or a violation turns up, recording
 * the commands it delivers with their times. The failing session's script can then go through
 * replay, which runs it in a fresh session, through shrink, which drops commands while the same
 * rule still breaks, and through toScriptText for a readable form. Playing and replaying share
 * advance, so both check after each frame. A run's random draws come from one generator, so adding
 * or reordering a draw changes what a given seed plays.
 */
#include "tests/reliability/Monkey.hpp"

#include <cmath>
#include <cstdio>
#include <random>
#include <sstream>

#include "engine/Menu.hpp"
#include "engine/Sprite.hpp"

namespace reliability {

using ck::headless::Command;
using ck::headless::Session;
using K = Command::Kind;

namespace {

// Per frame, the chance that the child does something; then the mix of what. The child
// takes turns between patient spells (tapping things, which gets a recipe cooked) and
// wild ones (back keys, other keys, leaving the app).
constexpr double kActPerFrame = 1.0 / 12;
struct Mix {
    double tapItem, tapAnywhere, backKeys, otherKey;  // the rest: a trip to the background
};
// The shares must add up to less than 1 to leave room for background trips: patient adds up to
// 0.99 and leaves 1%, wild to 0.93 and leaves 7%.
constexpr Mix kPatient{0.85, 0.13, 0.0, 0.01};
constexpr Mix kWild{0.45, 0.2, 0.2, 0.08};
constexpr double kPatientSpell = 150, kWildSpell = 15;  // mean lengths, seconds
constexpr double kFromSplash = 1.0 / 3;
// A session ends when the game quits, or when the platform ends the process (mean length, seconds).
constexpr double kSessionMean = 120;
constexpr double kYesTapKept = 0.1;  // most taps on the quit dialog's yes are let go, or sessions would be short
constexpr double kBackgroundForMax = 3.0;
constexpr long kFramesPerDump = 60;  // a traced run dumps the scene each second

// Holds a copy of the name and a point, not the node, so it stays usable if a tap makes the scene
// drop that node.
struct Target {
    ck::Vec2 at;
    std::string name;
};

// Visible sprites and menu items of the scene, with their centres in design space.
void collectTargets(const ck::Node& node, std::vector<Target>& out) {
    // A hidden node hides its whole subtree, so nothing below it is offered as a target.
    if (!node.isVisible()) return;
    for (const ck::Node* c : node.sortedChildren()) {
        if (!c->isVisible()) continue;
        // Nodes without a picture or with no width are no targets themselves, but the recursion
        // below still looks at their children.
        if (!c->pictureName().empty() && c->contentSize().width > 0) {
            ck::Rect b = c->boundingBox();
            ck::Vec2 centre{(b.minX + b.maxX) / 2, (b.minY + b.maxY) / 2};
            // The box is read as being in the parent's space, hence the parent's transform and not
            // the child's. A box from x 100 to 300 gives 200 before it.
            out.push_back({node.nodeToWorld().apply(centre), c->name()});
        }
        collectTargets(*c, out);
    }
}

// The check comes after the frame, so that the trace lines of that frame are judged together and
// the per-frame notes are cleared before the next.
void advance(Session& s, InvariantChecker& checker) {
    s.runFrame();
    checker.afterFrame();
}

}  // namespace

MonkeyResult runMonkey(std::uint64_t seed, double gameSeconds, const std::string& assetDir, std::FILE* traceOut) {
    MonkeyResult result;
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> unit(0, 1);
    const auto scenes = sceneTable();
    while (result.gameSeconds < gameSeconds && !result.violation) {
        ++result.sessions;
        // A third of the sessions start from the splash; the rest anywhere, so late stages get played too.
        std::string first;
        // Truncating picks an index from 0 to size - 1; the remainder guards against a product
        // that rounds up to size. An empty name stands for the splash.
        if (unit(rng) >= kFromSplash)
            first = std::string(scenes[std::size_t(unit(rng) * scenes.size()) % scenes.size()].name);
        Session session(traceOut, assetDir, first.empty() ? nullptr : findScene(first));
        // Declared after the session, so it is destroyed first and can still unhook itself from a
        // live trace.
        InvariantChecker checker(session);
        std::vector<Command> script;
        // Negative while the app is in front; otherwise the session time at which it comes back.
        double foregroundAt = -1;
        bool wild = false;
        std::exponential_distribution<double> patientSpell(1.0 / kPatientSpell), wildSpell(1.0 / kWildSpell);
        // Sessions start patient. Going by the draws alone, the first wild spell comes before the
        // session's end with a chance of 120 / (120 + 150), about 44%.
        double spellEnds = patientSpell(rng);
        // Stamps the command with the current frame end, delivers it and records it, so replay can
        // hand it over at the same point between two frames.
        auto act = [&](Command c) {
            c.time = session.frameEnd();
            c.line = int(script.size()) + 1;
            std::string error;
            session.deliver(c, error);
            script.push_back(c);
        };
        const double sessionEnds = std::exponential_distribution<double>(1.0 / kSessionMean)(rng);
        while (!session.finished() && session.frameEnd() < sessionEnds &&
               result.gameSeconds + session.frameEnd() < gameSeconds) {
            if (session.frameEnd() >= spellEnds) {
                wild = !wild;
                spellEnds = session.frameEnd() + (wild ? wildSpell(rng) : patientSpell(rng));
            }
            const Mix& mix = wild ? kWild : kPatient;
            // While the app is in the background neither branch acts until the return is due, so
            // no taps or keys are sent in between.
            if (foregroundAt >= 0 && session.frameEnd() >= foregroundAt) {
                act({K::Foreground});
                foregroundAt = -1;
            } else if (foregroundAt < 0 && unit(rng) < kActPerFrame) {
                // One draw is held against running sums. A patient 0.90 is past 0.85 but below
                // 0.98, so it taps anywhere; the back key range is then empty.
                double pick = unit(rng);
                if (pick < mix.tapItem) {
                    std::vector<Target> targets;
                    // With no running scene or no visible target the action is dropped, and the
                    // frame still runs.
                    if (const ck::Scene* scene = session.director.runningScene()) collectTargets(*scene, targets);
                    if (!targets.empty()) {
                        const Target& t = targets[std::size_t(unit(rng) * targets.size()) % targets.size()];
                        // A patient child leaves the home button alone; nobody quits often.
                        bool letGo =
                            (t.name == "yesItem" && unit(rng) >= kYesTapKept) || (t.name == "homeButton" && !wild);
                        if (!letGo) {
                            Command c{K::Tap};
                            c.point = t.at;
                            act(c);
                            ++result.taps;
                        }
                    }
                } else if (pick < mix.tapItem + mix.tapAnywhere) {
                    Command c{K::Tap};
                    c.point = {float(unit(rng) * 1096), float(unit(rng) * 640)};
                    act(c);
                    ++result.taps;
                } else if (pick < mix.tapItem + mix.tapAnywhere + mix.backKeys) {
                    // Gives 1 to 3 presses, all delivered before the next frame runs, so the game
                    // meets several back keys at once.
                    int times = 1 + int(unit(rng) * 3);
                    for (int i = 0; i < times; ++i) {
                        Command c{K::Key};
                        c.keyCode = ck::headless::kBackKey;
                        act(c);
                        ++result.keys;
                    }
                } else if (pick < mix.tapItem + mix.tapAnywhere + mix.backKeys + mix.otherKey) {
                    Command c{K::Key};
                    c.keyCode = 1 + int(unit(rng) * 100);
                    act(c);
                    ++result.keys;
                } else {
                    act({K::Background});
                    foregroundAt = session.frameEnd() + unit(rng) * kBackgroundForMax;
                    ++result.backgrounds;
                }
            }
            // A delivery can itself write trace lines that break a rule, so look before running
            // another frame.
            if (checker.violation()) break;
            if (traceOut && session.frame() % kFramesPerDump == 0)
                ck::record::dumpScene(session.director, session.trace);
            advance(session, checker);
            if (checker.violation()) break;
        }
        // Added for the failing session too, so the total covers all the time played.
        result.gameSeconds += session.frameEnd();
        for (auto& [name, n] : checker.scenesEntered()) result.scenesEntered[name] += n;
        if (checker.violation()) {
            result.violation = checker.violation();
            result.firstScene = first;
            result.script = std::move(script);
        }
    }
    return result;
}

std::optional<Violation> replay(const std::string& firstScene, const std::vector<Command>& script,
                                const std::string& assetDir) {
    Session session(nullptr, assetDir, firstScene.empty() ? nullptr : findScene(firstScene));
    InvariantChecker checker(session);
    // Runs one second past the last command, so a fault that shows a little later is still caught:
    // a last command at 3.0 plays on to 4.0.
    const double end = script.empty() ? 0 : script.back().time + 1.0;
    std::size_t next = 0;
    while (!session.finished() && session.frameEnd() <= end + 1e-9) {
        // Hands over all commands due by now before the frame runs, which keeps commands of one
        // frame together. The small tolerance absorbs rounding in the times.
        while (next < script.size() && script[next].time <= session.frameEnd() + 1e-9) {
            std::string error;
            session.deliver(script[next++], error);
            if (session.finished()) break;
        }
        if (checker.violation()) break;
        if (!session.finished()) advance(session, checker);
        if (checker.violation()) break;
    }
    return checker.violation();
}

std::vector<Command> shrink(const std::string& firstScene, std::vector<Command> script, const std::string& rule,
                            const std::string& assetDir) {
    return shrink(std::move(script), [&](const std::vector<Command>& candidate) {
        auto v = replay(firstScene, candidate, assetDir);
        // A candidate that breaks another rule counts as not failing, so the search cannot drift
        // to a different fault. Each candidate costs a full replay.
        return v && v->rule == rule;
    });
}

std::vector<Command> shrink(std::vector<Command> script,
                            const std::function<bool(const std::vector<Command>&)>& stillFails) {
    // Take out ever smaller chunks while the same fault remains.
    for (std::size_t chunk = script.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t start = 0; start + chunk <= script.size();) {
            // Kept commands retain their times, so taking out a chunk leaves a gap and does not
            // move later input forward.
            std::vector<Command> candidate(script.begin(), script.begin() + long(start));
            candidate.insert(candidate.end(), script.begin() + long(start + chunk), script.end());
            // After a successful cut start stays, because the next chunk has slid into its place;
            // otherwise it steps past the chunk that is needed.
            if (stillFails(candidate))
                script = std::move(candidate);
            else
                start += chunk;
        }
        if (chunk == 1) break;
    }
    return script;
}

std::string toScriptText(const std::vector<Command>& script) {
    std::ostringstream out;
    for (const Command& c : script) {
        // The middle of the frame the command arrived in, so rounding cannot move it to another frame.
        const long frame = std::lround(c.time * 60);
        // A command at 2.0 is frame 120 and is written as 119.5 / 60, which gives 1.99167.
        char t[32];
        std::snprintf(t, sizeof t, "%.5f", (double(frame) - 0.5) / 60);
        out << "at " << t << ' ';
        switch (c.kind) {
        case K::Tap:
            // Coordinates get the stream's default six significant digits, so 512.3457 is written
            // as 512.346.
            out << "tap " << c.point.x << ' ' << c.point.y;
            break;
        case K::Press:
            out << "press " << c.point.x << ' ' << c.point.y;
            break;
        case K::Release:
            out << "release " << c.point.x << ' ' << c.point.y;
            break;
        case K::Key:
            // The back key is written by name, other keys by their number.
            if (c.keyCode == ck::headless::kBackKey)
                out << "key back";
            else
                out << "key " << c.keyCode;
            break;
        case K::Background:
            out << "background";
            break;
        case K::Foreground:
            out << "foreground";
            break;
        case K::Dump:
            out << "dump";
            break;
        case K::Screenshot:
            out << "screenshot " << c.file;
            break;
        case K::Ads:
            out << "ads " << c.placement << (c.ready ? " ready" : " empty");
            break;
        case K::Quit:
            out << "quit";
            break;
        }
        out << '\n';
    }
    return out.str();
}

}  // namespace reliability
