// Prints each store message of the bridge beside the link it opens, from the
// links' single source, for the phone services' JVM test to expect.
#include <iostream>
#include <string>

#include "app/StoreLinks.hpp"

int main() {
    std::cout << "rateUs " << store::gameListing() << "\n";
    std::cout << "moreGames " << store::developerPage() << "\n";
    for (int k = 1; k <= int(store::kCrossPromotedIds.size()); ++k)
        std::cout << "icon" << k << " " << store::crossPromoted(k) << "\n";
}
