// Writes the random player's traces, one file a seed, for the trace check:
//     monkey_traces ASSET_DIR OUT_DIR MINUTES
// Seeds 1 to 12, as the random-play suite plays them, each for MINUTES of game time.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/reliability/Monkey.hpp"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: monkey_traces ASSET_DIR OUT_DIR MINUTES\n");
        return 2;
    }
    const double seconds = std::atof(argv[3]) * 60;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        const std::string file = std::string(argv[2]) + "/seed" + std::to_string(seed) + ".trace";
        std::FILE* out = std::fopen(file.c_str(), "w");
        if (!out) {
            std::fprintf(stderr, "monkey_traces: cannot write \"%s\"\n", file.c_str());
            return 2;
        }
        const reliability::MonkeyResult result = reliability::runMonkey(seed, seconds, argv[1], out);
        if (std::fclose(out) != 0 || result.violation) {
            std::fprintf(stderr, "monkey_traces: seed %llu: %s\n", (unsigned long long)seed,
                         result.violation ? result.violation->rule.c_str() : "cannot finish the trace");
            return 1;
        }
    }
    return 0;
}
