// The nine cooking stages as a child plays them: the items in turn, how long
// each step holds the stage, and the tap points where a stage's items overlap.
#include <map>
#include <stdexcept>

#include "tests/support/StageDriver.hpp"

namespace support {

namespace {
constexpr Point kForwardButton{1018, 590};
}  // namespace

const Plan& planOf(const std::string& scene) {
    // Recipe one taps points the driver finds at rest. Recipes two and three tap the
    // items' working points: inside the item's box at rest and outside the boxes tested
    // before it (the spoon above the pot's rim, the pot left of the spoon, a plate below its heap).
    static const std::map<std::string, Plan> plans = {
        {"Play",
         {.scene = "Play",
          .firstReady = 3.0,
          .steps = {{.item = "bottle", .holds = 6.0},
                    {.item = "rawPlate", .holds = 7.0},
                    {.item = "spoon", .holds = 3.0},
                    {.item = "potFront", .holds = 15.0}},
          .forward = {.item = "nextButton"}}},
        {"Play1",
         {.scene = "Play1",
          .firstReady = 2.0,
          .steps = {{.item = "garlicPlate", .holds = 3.0},
                    {.item = "chiliPlate", .holds = 3.0},
                    {.item = "cookedPile", .holds = 8.5},
                    {.item = "tomatoPlate", .holds = 3.0},
                    {.item = "spoon", .holds = 5.0}},
          .forward = {.item = "nextButton"}}},
        {"Play2",
         {.scene = "Play2",
          .steps = {{.item = "potFront", .holds = 14.0}, {.item = "garnishPlate", .holds = 11.0}},
          .forward = {.item = "nextButton"}}},
        {"Play3",
         {.scene = "Play3",
          .firstReady = 2.0,
          .steps = {{"chickenPlate", Point{833, 193}, 10.0},
                    {"vinegarBottle", Point{483, 150}, 6.0},
                    {"cornflourPlate", Point{833, 90}, 12.8},
                    {"soyBottle", Point{553, 140}, 6.0},
                    {"saltShaker", Point{633, 120}, 6.5}},
          .forward = {"nextButton", kForwardButton}}},
        {"Play4",
         {.scene = "Play4",
          .firstReady = 2.0,
          .steps = {{"bottleBack", Point{473, 190}, 7.0},
                    {"bowlFront", Point{873, 120}, 9.0},
                    {"spoon", Point{283, 310}, 3.0},
                    {"gingerPaste", Point{553, 130}, 7.0},
                    {"garlicPaste", Point{643, 130}, 7.0},
                    {"pineapple", Point{733, 160}, 7.0},
                    {"spoon", Point{283, 310}, 5.0}},
          .forward = {"nextButton", kForwardButton}}},
        {"Play5",
         {.scene = "Play5",
          .firstReady = 2.0,
          .steps = {{"potFront", Point{243, 240}, 22.5}},
          .forward = {"forwardButton", kForwardButton}}},
        {"Play6",
         {.scene = "Play6",
          .firstReady = 2.0,
          .steps = {{"bottle", Point{713, 220}, 6.6},
                    {"riceBag", Point{853, 180}, 9.8},
                    {"spoon", Point{283, 380}, 3.0},
                    {"potFront", Point{170, 230}, 22.4}},
          .forward = {"nextButton", kForwardButton}}},
        {"Play7",
         {.scene = "Play7",
          .steps = {{"ricePlate", Point{803, 165}, 9.8},
                    {"carrotPlate", Point{483, 75}, 9.8},
                    {"potatoPlate", Point{643, 75}, 9.8},
                    {"peaPlate", Point{793, 68}, 9.8},
                    {"capsicumPlate", Point{943, 72}, 9.8},
                    {"spoon", Point{283, 380}, 3.0},
                    {"soyBottle", Point{483, 250}, 6.8},
                    {"saltShaker", Point{553, 220}, 6.8},
                    {"secondSpoon", Point{283, 380}, 6.0}},
          .forward = {"nextButton", kForwardButton}}},
        {"Play8",
         {.scene = "Play8", .steps = {{"potFront", Point{170, 230}, 19.5}}, .forward = {"nextButton", kForwardButton}}},
    };
    const auto found = plans.find(scene);
    if (found == plans.end()) throw std::runtime_error("no plan for the stage \"" + scene + "\"");
    return found->second;
}

}  // namespace support
