// Two hundred round trips Home → Selection → a recipe's first stage → back
// key → Home: memory and the engine's object counts come back to their level.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "tests/reliability/Invariants.hpp"
#include "tests/support/Headless.hpp"

namespace {

using ck::headless::Command;
using ck::headless::Session;

long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}

int roundTrips() {
    const char* v = std::getenv("COOKABOO_SOAK_ROUNDS");
    return v ? std::atoi(v) : 200;
}

bool sanitized() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#else
    return false;
#endif
}

struct Driver {
    Session session{nullptr, support::builtAssets(), nullptr};
    reliability::InvariantChecker checker{session};

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            session.runFrame();
            checker.afterFrame();
        }
    }
    std::string running() const {
        const ck::Scene* s = session.director.runningScene();
        return s ? s->name() : "";
    }
    // Runs until `scene` is the running scene and its fade is over.
    void waitFor(const std::string& scene) {
        for (int i = 0; i < 600 && (running() != scene || session.director.inTransition()); ++i) frames(1);
        ASSERT_EQ(running(), scene);
        ASSERT_FALSE(session.director.inTransition());
    }
    void tapNode(const std::string& name) {
        ck::Node* node = session.director.runningScene()->findByName(name);
        ASSERT_NE(node, nullptr) << name;
        ck::Rect b = node->boundingBox();
        Command tap{Command::Kind::Tap};
        tap.point = node->parent()->nodeToWorld().apply({(b.minX + b.maxX) / 2, (b.minY + b.maxY) / 2});
        std::string error;
        session.deliver(tap, error);
        frames(1);
    }
    void backKey() {
        Command key{Command::Kind::Key};
        key.keyCode = ck::headless::kBackKey;
        std::string error;
        session.deliver(key, error);
        frames(1);
    }
};

TEST(Soak, RoundTripsLeaveMemoryAndObjectCountsWhereTheyWere) {
    const char* kStages[] = {"Play", "Play3", "Play6"};
    Driver d;
    d.waitFor("Home");
    reliability::InvariantChecker::Counts baseline;
    long baselineMemory = 0;
    const int rounds = roundTrips();
    for (int round = 1; round <= rounds; ++round) {
        const int recipe = (round - 1) % 3;
        d.tapNode("playButton");
        d.waitFor("Selection");
        d.tapNode("recipeButton" + std::to_string(recipe + 1));
        d.waitFor(kStages[recipe]);
        d.frames(60);  // a second in the stage
        d.backKey();
        d.waitFor("Home");
        ASSERT_FALSE(d.checker.violation()) << d.checker.violation()->rule << ": " << d.checker.violation()->detail;
        // After one visit to each recipe every picture of these scenes is in the cache.
        if (round == 3) {
            baseline = d.checker.counts();
            baselineMemory = residentBytes();
        } else if (round > 3) {
            auto now = d.checker.counts();
            ASSERT_EQ(now.nodes, baseline.nodes) << "round " << round;
            ASSERT_EQ(now.actions, baseline.actions) << "round " << round;
            ASSERT_EQ(now.listeners, baseline.listeners) << "round " << round;
            ASSERT_EQ(now.textures, baseline.textures) << "round " << round;
        }
    }
    const long grown = residentBytes() - baselineMemory;
    std::cout << rounds << " round trips; resident memory after round 3: " << baselineMemory / 1024
              << " KiB, grown since by " << grown / 1024 << " KiB\n";
    // The sanitizers keep freed memory in quarantine, so memory is judged in the plain build only.
    if (!sanitized()) {
        EXPECT_LT(grown, 4L << 20);
    }
}

}  // namespace
