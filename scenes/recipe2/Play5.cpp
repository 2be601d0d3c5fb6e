// Recipe two, stage three: the chicken's row of the serving stage.
#include "scenes/recipe2/Play5.hpp"

#include "scenes/front/Selection.hpp"

// The forward button leaves from its own action; at the applause the dish, its plate and the banner pulse.
const ServingDish Play5::kDish{
    .spoonful = "r2S3_dish_used.png",
    .dish = "r2S3_dish.png",
    .dishAt = {633, 150},
    .beforeFinale = servingStage::kBetweenSpoonfuls,
    .forwardButton = "forwardButton",
    .wholeDishPulses = true,
    .recipes = &Selection::createScene,
};
