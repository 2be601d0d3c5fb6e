// Plays recipe two's stages as a child does, and reads their traces.
#include "tests/recipe2/StageRun.hpp"

#include <gtest/gtest.h>

#include <map>

namespace r2 {

namespace {

// Turns a stage's table of items into tap times, a script of taps and dumps, and a check of the
// resulting trace. scheduleOf walks the table and derives the times; childPlays, playWithDumps and
// expectLooks each call it afresh, so they agree only while given the same plan and start. A
// caller takes a plan from planOf, runs it through playWithDumps, then hands the same plan and
// looks with the trace to expectLooks, which applies these tolerances.
constexpr float kPlaceTolerance = 0.6f;
constexpr float kTurnTolerance = 0.6f;
constexpr float kScaleTolerance = 0.02f;

}  // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. A scene without an entry throws std::out_of_range.
const Plan& planOf(const std::string& scene) {
    // Tap points are the items' working points, where each stands at rest.
    static const std::map<std::string, Plan> plans = {
        {"Play3",
         {"Play3",
          2.0,
          {{"chickenPlate", {833, 193}, 10.0},
           {"vinegarBottle", {483, 150}, 6.0},
           {"cornflourPlate", {833, 90}, 12.8},
           {"soyBottle", {553, 140}, 6.0},
           {"saltShaker", {633, 120}, 6.5}},
          {"nextButton", {1018, 590}}}},
        {"Play4",
         {"Play4",
          2.0,
          {{"bottleBack", {473, 190}, 7.0},
           {"bowlFront", {873, 120}, 9.0},
           {"spoon", {283, 310}, 3.0},
           {"gingerPaste", {553, 130}, 7.0},
           {"garlicPaste", {643, 130}, 7.0},
           {"pineapple", {733, 160}, 7.0},
           {"spoon", {283, 310}, 5.0}},
          {"nextButton", {1018, 590}}}},
        {"Play5", {"Play5", 2.0, {{"potFront", {243, 240}, 22.5}}, {"forwardButton", {1018, 590}}}},
    };
    return plans.at(scene);
}

Schedule scheduleOf(const Plan& plan, double t0) {
    Schedule s;
    double ready = t0 + plan.firstReady;
    for (const Step& step : plan.steps) {
        const double tap = ready + kChildReacts;
        s.tapAt.push_back(tap);
        s.startAt.push_back(frameStart(tap));
        // The hold counts from the frame start that belongs to the tap, not from the tap itself.
        // In Play3 the chicken is tapped at 2.02 s; if its step begins at s, the vinegar is ready
        // at s + 10 and tapped at s + 10.02.
        ready = s.startAt.back() + step.holds;
    }
    s.forwardAt = ready + kChildReacts;
    return s;
}

Script childPlays(const Plan& plan, int steps, double t0) {
    const Schedule schedule = scheduleOf(plan, t0);
    // Zero gives an empty script; a count above the plan's steps would index past both vectors.
    const int count = steps < 0 ? int(plan.steps.size()) : steps;
    Script script;
    for (int k = 0; k < count; ++k) script.tap(schedule.tapAt[k], plan.steps[k].at);
    if (steps < 0) script.tap(schedule.forwardAt, plan.forward.at);
    return script;
}

std::vector<std::string> soundsAt(const Trace& run, double t) {
    std::vector<std::string> out;
    for (const Json& e : eventsAt(run, t, "sound", "play")) out.push_back(e["file"]);
    return out;
}

std::vector<std::string> messagesAt(const Trace& run, double t) {
    std::vector<std::string> out;
    for (const Json& e : eventsAt(run, t, "message")) out.push_back(e["name"]);
    return out;
}

Trace playWithDumps(const Plan& plan, std::span<const Look> looks) {
    const Schedule schedule = scheduleOf(plan);
    Script script = childPlays(plan, int(plan.steps.size()));
    // expectLooks finds its dump by this same sum, so the two expressions must stay alike.
    for (const Look& look : looks) script.dump(schedule.startAt.at(std::size_t(look.step)) + look.after);
    return support::runHeadless(plan.scene, script.text());
}

void expectLooks(const Plan& plan, const Trace& run, std::span<const Look> looks) {
    const Schedule schedule = scheduleOf(plan);
    for (const Look& look : looks) {
        const Step& step = plan.steps.at(std::size_t(look.step));
        SCOPED_TRACE(std::string(look.node) + ", " + std::to_string(look.after) + " s into step " +
                     std::to_string(look.step + 1) + " (" + step.item + ")");
        const Json& n = nodeAt(run, schedule.startAt.at(std::size_t(look.step)) + look.after, look.node);
        // Tests whether the field is set, not its value, so an expected 0 is still checked.
        if (look.x) {
            EXPECT_NEAR(n["x"].get<float>(), *look.x, kPlaceTolerance);
        }
        if (look.y) {
            EXPECT_NEAR(n["y"].get<float>(), *look.y, kPlaceTolerance);
        }
        if (look.rot) {
            EXPECT_NEAR(n["rot"].get<float>(), *look.rot, kTurnTolerance);
        }
        if (look.sx) {
            EXPECT_NEAR(n["sx"].get<float>(), *look.sx, kScaleTolerance);
        }
        if (look.sy) {
            EXPECT_NEAR(n["sy"].get<float>(), *look.sy, kScaleTolerance);
        }
        if (look.visible) {
            EXPECT_EQ(n["visible"].get<bool>(), *look.visible);
        }
    }
}

}  // namespace r2
