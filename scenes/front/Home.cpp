#include "scenes/front/Home.hpp"

void Home::build() {}
