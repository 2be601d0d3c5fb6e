#include "scenes/front/Selection.hpp"

void Selection::build() {}
