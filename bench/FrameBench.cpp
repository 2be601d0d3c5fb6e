// Frame cost of every stage at its heaviest moment: the engine update alone,
// building the draw list alone, submitting it through SDL's software renderer,
// and the engine's whole draw against the same triangles submitted raw.
// Stages come from the scene table, so a new stage is measured as soon as it exists.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "bench/RawFloor.hpp"
#include "bench/SoftwareTarget.hpp"
#include "bench/StagePlan.hpp"
#include "engine/Director.hpp"

namespace {

using Clock = std::chrono::steady_clock;

// The update is measured over the frames that lead up to the heaviest moment (a stage
// may leave right after it), this many at most, then the stage is brought back.
constexpr long kUpdateWindow = 120;

const bench::StagePlan& planOf(const std::string& stage) {
    static std::map<std::string, bench::StagePlan> plans;
    auto found = plans.find(stage);
    if (found == plans.end()) found = plans.emplace(stage, bench::planStage(stage)).first;
    return found->second;
}

// The stage being measured and its drawing target. One director lives at a time,
// so the stage is held until a benchmark of another stage needs one.
struct Held {
    std::unique_ptr<bench::StageMoment> moment;
    std::unique_ptr<bench::SoftwareTarget> target;
};

Held& heldAtMoment(const std::string& stage) {
    static Held held;
    if (!held.moment || held.moment->plan().stage != stage) {
        held.target.reset();
        held.moment.reset();
        const bench::StagePlan& plan = planOf(stage);
        held.moment = std::make_unique<bench::StageMoment>(plan);
        const ck::Size design = held.moment->director().view().designSize();
        held.target = std::make_unique<bench::SoftwareTarget>(int(design.width), int(design.height));
    } else if (held.moment->framesRun() != held.moment->plan().heaviestFrame) {
        held.moment->rewind();
    }
    return held;
}

void describe(benchmark::State& state, Held& held) {
    ck::Director& director = held.moment->director();
    const ck::DrawList& frame = held.target->renderer().buildFrame(director);
    state.counters["quads"] = double(frame.quadCount());
    state.counters["batches"] = double(frame.batches().size());
    state.counters["particles"] = double(held.moment->liveParticles());
    state.counters["moment_s"] = double(held.moment->plan().heaviestFrame) / 60;
}

void update(benchmark::State& state, const std::string& stage) {
    Held& held = heldAtMoment(stage);
    describe(state, held);
    bench::StageMoment& moment = *held.moment;
    const long heaviest = moment.plan().heaviestFrame;
    const long from = heaviest - std::min(kUpdateWindow, heaviest);
    moment.rewind(from);
    for (auto _ : state) {
        if (moment.framesRun() >= heaviest) {
            state.PauseTiming();
            moment.rewind(from);
            state.ResumeTiming();
        }
        moment.tick();
    }
}

void build(benchmark::State& state, const std::string& stage) {
    Held& held = heldAtMoment(stage);
    describe(state, held);
    ck::Director& director = held.moment->director();
    for (auto _ : state) benchmark::DoNotOptimize(held.target->renderer().buildFrame(director).quadCount());
}

void submit(benchmark::State& state, const std::string& stage) {
    Held& held = heldAtMoment(stage);
    describe(state, held);
    ck::Director& director = held.moment->director();
    // Drawn once so every texture is with the backend; then the same list again and again.
    held.target->renderer().drawFrame(director);
    const ck::DrawList frame = bench::boundCopy(held.target->renderer().buildFrame(director));
    for (auto _ : state) {
        held.target->backend().submit(frame);
        held.target->finish();
    }
}

// The engine's whole draw (scene graph to pixels) and the raw floor, in turns, so noise hits both alike.
void overhead(benchmark::State& state, const std::string& stage) {
    Held& held = heldAtMoment(stage);
    describe(state, held);
    ck::Director& director = held.moment->director();
    ck::Renderer& renderer = held.target->renderer();
    renderer.drawFrame(director);
    bench::RawFloor floor(held.target->sdl(), renderer.buildFrame(director));
    Clock::duration engine{}, raw{};
    bool engineFirst = true;
    for (auto _ : state) {
        for (int turn = 0; turn < 2; ++turn) {
            const bool doEngine = (turn == 0) == engineFirst;
            const auto start = Clock::now();
            if (doEngine) {
                renderer.drawFrame(director);
            } else {
                floor.submit();
            }
            held.target->finish();
            (doEngine ? engine : raw) += Clock::now() - start;
        }
        engineFirst = !engineFirst;
    }
    const double engineUs = std::chrono::duration<double, std::micro>(engine).count();
    const double rawUs = std::chrono::duration<double, std::micro>(raw).count();
    state.counters["engine_us"] = benchmark::Counter(engineUs, benchmark::Counter::kAvgIterations);
    state.counters["raw_us"] = benchmark::Counter(rawUs, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = rawUs > 0 ? engineUs / rawUs : 0;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    for (const std::string& stage : bench::stageNames()) {
        // The update last: it moves the stage about, the others bring it back to the moment.
        for (auto [part, fn] :
             {std::pair{"build", &build}, {"submit", &submit}, {"overhead", &overhead}, {"update", &update}})
            benchmark::RegisterBenchmark(("stage/" + stage + "/" + part).c_str(),
                                         [fn = fn, stage](benchmark::State& s) { fn(s, stage); })
                ->UseRealTime()
                ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
