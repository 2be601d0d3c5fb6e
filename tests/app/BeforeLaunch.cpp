// A program outside the game that loads the native library and sends
// messages before any launch, as a platform's own code may: each call must
// simply return. Prints "returned" once all have.
#include <cstdio>
#include <string>

#include "app/Exports.hpp"

int main() {
    const char* words[] = {"cacheSlot2", "showSlot2", "rateUs", "icon1", "Vibrate", "no such word", ""};
    for (const char* word : words) {
        const std::string message(word);
        privateMessage(&message);
    }
    privateMessage(nullptr);
    std::printf("returned, music flag %d\n", getMusicState());
    return 0;
}
