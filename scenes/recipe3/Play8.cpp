// Recipe three, stage three: the rice's row of the serving stage.
#include "scenes/recipe3/Play8.hpp"

#include "scenes/front/Selection.hpp"

// The banner starts half a second after the last spoonful lifts; the next button leaves in the tap's frame.
const ServingDish Play8::kDish{
    .spoonful = "r3S3_dish_used.png",
    .dish = "r3S3_dish.png",
    .dishAt = {633, 154},
    .beforeFinale = 0.5,
    .forwardButton = "nextButton",
    .forwardLeavesAtOnce = true,
    .recipes = &Selection::createScene,
};
