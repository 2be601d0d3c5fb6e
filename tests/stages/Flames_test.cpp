// The stove's two flames of every stage: out for the first second (but Play7's, lit
// at once over the rice already boiling), then lit in turn every second, B first;
// the chicken's marinade (Play3) has no stove.
#include <gtest/gtest.h>

#include "tests/support/StageDriver.hpp"

namespace {

using namespace support;
using namespace support::trace;

struct Lit {
    double t;
    bool a, b;
};
// The same turns from the second on, for as long as the stage runs.
const Lit kTurns[] = {
    {1.5, false, true}, {2.5, true, false}, {3.5, false, true}, {4.5, true, false}, {11.5, false, true}};

struct Stove {
    const char* scene;
    bool litAtOnce;  // flame A lit in the first second
};
void PrintTo(const Stove& c, std::ostream* os) { *os << c.scene; }

class StageFlames : public ::testing::TestWithParam<Stove> {};

TEST_P(StageFlames, StayAsTheStageHasThemForASecondThenTakeTurnsEverySecond) {
    Script script;
    script.dump(0.5);
    for (const Lit& lit : kTurns) script.dump(lit.t);
    const support::Run run = support::runHeadless(GetParam().scene, script.text());
    EXPECT_EQ(nodeAt(run, 0.5, "flameA")["visible"].get<bool>(), GetParam().litAtOnce);
    EXPECT_FALSE(nodeAt(run, 0.5, "flameB")["visible"].get<bool>());
    for (const Lit& lit : kTurns) {
        EXPECT_EQ(nodeAt(run, lit.t, "flameA")["visible"].get<bool>(), lit.a) << "at " << lit.t;
        EXPECT_EQ(nodeAt(run, lit.t, "flameB")["visible"].get<bool>(), lit.b) << "at " << lit.t;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EveryStove, StageFlames,
                         ::testing::Values(Stove{"Play", false}, Stove{"Play1", false}, Stove{"Play2", false},
                                           Stove{"Play4", false}, Stove{"Play5", false}, Stove{"Play6", false},
                                           Stove{"Play7", true}, Stove{"Play8", false}),
                         [](const auto& info) { return std::string(info.param.scene); });
// clang-format on

TEST(StageFlames, ThePlateOfMarinatingChickenHasNoStove) {
    const support::Run run = support::runHeadless("Play3", Script().dump(1.5).text());
    EXPECT_EQ(support::findNode(dumpAt(run, 1.5), "flameA"), nullptr);
}

}  // namespace
