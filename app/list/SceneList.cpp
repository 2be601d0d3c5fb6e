// Prints the app's scene table, one class name a line in the table's order: the build
// writes it to scenes.txt for what reads the scene list outside C++ (the site's packs).
#include <iostream>

#include "app/Launch.hpp"

int main() {
    for (const SceneEntry& entry : sceneTable()) std::cout << entry.name << '\n';
    return 0;
}
